#pragma once
// Dialog service over Qt's standard dialogs, with Japanese button texts.
#include "platform/dialogs.h"

class QWidget;

namespace hm {

class QtDialogs : public DialogService {
public:
  MsgAnswer msgBox(const MsgBoxRequest& req) override;
  std::string inputBox(const std::string& prompt, const std::string& title, const std::string& def) override;
  std::string fileDialog(const FileDialogRequest& req) override;
  bool colorDialog(int32_t& color) override;
};

// "description|pattern|description|pattern" -> Qt's "description (pattern);;…".
std::string qtFileFilter(const std::string& filter);

}  // namespace hm
