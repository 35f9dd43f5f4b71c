#pragma once
// Dialog service over Qt's standard dialogs, with Japanese button texts.
#include "platform/dialogs.h"

#include <string>
#include <utility>
#include <vector>

class QAbstractButton;
class QFileDialog;
class QMessageBox;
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

// The width in pixels a top-level window needs to show a title whole: the
// title in the window face, bold as title bars draw it, beside the window's
// icon and its three buttons. centred: for a window manager that sets the
// title in the middle of the bar, the three buttons' share is needed on both
// sides of it.
int fTitleBarNeed(const QString& title, bool centred = false);

// Fills a message box with a request's title, text, icon and buttons and
// makes it wide enough for its title; gives each button with its answer.
struct MsgBoxButton {
  QAbstractButton* button;
  MsgAnswer answer;
};
// defaultTitle stands for a request that names no title.
std::vector<MsgBoxButton> sMsgBoxBuild(QMessageBox& box, const MsgBoxRequest& req,
                                       const std::string& defaultTitle = {});

// Makes the file list of Qt's own file dialog give sizes and dates in
// Japanese, whatever the machine's locale, in columns wide enough for them.
void sFileDialogJapanese(QFileDialog& dlg);

// Sets Qt's own file dialog up for a request: Japanese list, mode, folder,
// name, extension and filters.
void sFileDialogSET(QFileDialog& dlg, const FileDialogRequest& req);

// "description|pattern|description|pattern" -> Qt's "description (pattern);;…";
// a description that already ends in "(pattern)" stays as it is.
std::string qtFileFilter(const std::string& filter);

}  // namespace hm
