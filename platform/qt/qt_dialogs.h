#pragma once
// Dialog service over Qt's standard dialogs, with Japanese button texts.
#include "platform/dialogs.h"

#include <vector>

class QAbstractButton;
class QMessageBox;
class QString;
class QWidget;

namespace hm {

class QtDialogs : public DialogService {
public:
  MsgAnswer msgBox(const MsgBoxRequest& req) override;
  std::string inputBox(const std::string& prompt, const std::string& title, const std::string& def) override;
  std::string fileDialog(const FileDialogRequest& req) override;
  bool colorDialog(int32_t& color) override;
};

// The width in pixels a top-level window needs to show a title whole: the
// title in the window face, bold as title bars draw it, beside the window's
// icon and its three buttons.
int fTitleBarNeed(const QString& title);

// Fills a message box with a request's title, text, icon and buttons and
// makes it wide enough for its title; gives each button with its answer.
struct MsgBoxButton {
  QAbstractButton* button;
  MsgAnswer answer;
};
std::vector<MsgBoxButton> sMsgBoxBuild(QMessageBox& box, const MsgBoxRequest& req);

// "description|pattern|description|pattern" -> Qt's "description (pattern);;…".
std::string qtFileFilter(const std::string& filter);

}  // namespace hm
