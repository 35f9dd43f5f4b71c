#pragma once
// Dialog service over Qt's standard dialogs, with Japanese button texts.
#include <string>
#include <utility>

#include "platform/dialogs.h"

class QString;
class QWidget;

namespace hm {

class QtDialogs : public DialogService {
public:
  // defaultTitle: the title of a message or input box that names none, the
  // program's own. (Qt's application display name would also be appended to
  // every window caption, so the programs do not set one.)
  explicit QtDialogs(std::string defaultTitle = {}) : defaultTitle_(std::move(defaultTitle)) {}
  MsgAnswer msgBox(const MsgBoxRequest& req) override;
  std::string inputBox(const std::string& prompt, const std::string& title, const std::string& def) override;
  std::string fileDialog(const FileDialogRequest& req) override;
  bool colorDialog(int32_t& color) override;

private:
  QString titleOr(const std::string& title) const;

  std::string defaultTitle_;
};

// "description|pattern|description|pattern" -> Qt's "description (pattern);;…".
std::string qtFileFilter(const std::string& filter);

}  // namespace hm
