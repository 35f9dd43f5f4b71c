#pragma once
// Dialog services: message box, input box, file open/save dialog and colour
// dialog. The logic calls these; the windows install the Qt implementation and
// tests install ScriptedDialogs, which answers from a queue and records every
// dialog shown.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace hm {

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// Values follow the classic answer numbers so stored code tables stay readable.
enum class MsgAnswer : int { OK = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

struct MsgBoxRequest {
  std::string text;  // line breaks as "\r", "\n" or "\r\n"
  MsgButtons buttons = MsgButtons::OK;
  MsgIcon icon = MsgIcon::None;
  std::string title;
  int defaultButton = 1;  // 1, 2 or 3: which button is the default
};

struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string initialDir;
  std::string fileName;     // initial name
  std::string defaultExt;   // without the dot
  std::string filter;       // "description|pattern|description|pattern"
  int filterIndex = 1;
  bool overwritePrompt = true;
  bool fileMustExist = false;
};

// A font as the font dialog presets and returns it (the print sets' six
// font values). The dialog itself is platform/qt/font_dialog.h.
struct FontChoice {
  std::string name;
  double size = 10;
  bool bold = false, italic = false, strike = false, underline = false;
};

class DialogService {
public:
  virtual ~DialogService() = default;
  virtual MsgAnswer msgBox(const MsgBoxRequest& req) = 0;
  // Cancel gives "".
  virtual std::string inputBox(const std::string& prompt, const std::string& title, const std::string& def) = 0;
  // The chosen path, or "" when cancelled.
  virtual std::string fileDialog(const FileDialogRequest& req) = 0;
  // Returns false on Cancel, leaving color unchanged.
  virtual bool colorDialog(int32_t& color) = 0;
};

// The service in use (never null). Without one installed, every message box
// answers its default button (Retry/Cancel answers Cancel), input boxes give
// their default, file dialogs cancel.
DialogService& dialogs();
void setDialogService(DialogService* service);

// Convenience for the common call shape.
MsgAnswer MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                 const std::string& title = "", int defaultButton = 1);
std::string InputBox(const std::string& prompt, const std::string& title = "", const std::string& def = "");

// A scope in which a handler runs from inside the toolkit's own handling of a
// menu (a menu's opening): a modal box there would run its loop while the
// menu is half opened, and the menu's state does not survive that. A box asked
// for inside the scope is held and answered as its default button answers;
// the scope's owner shows the held boxes, in order, once the toolkit has
// returned. Scopes nest; the innermost one holds.
class MsgBoxHold {
public:
  MsgBoxHold();
  ~MsgBoxHold();
  MsgBoxHold(const MsgBoxHold&) = delete;
  MsgBoxHold& operator=(const MsgBoxHold&) = delete;
  // The boxes held so far, in the order they were asked for; taken once.
  std::vector<MsgBoxRequest> take();

private:
  friend MsgAnswer MsgBox(const std::string&, MsgButtons, MsgIcon, const std::string&, int);
  std::vector<MsgBoxRequest> held_;
  MsgBoxHold* outer_;
};
// Whether a hold is in force (no loop turn is taken then either).
bool fMsgBoxHolding();

// The answer a message box gives when its default button is pressed.
MsgAnswer defaultAnswer(MsgButtons buttons, int defaultButton);

// Test stand-in: answers from queues (falling back to the default button) and
// records every dialog.
class ScriptedDialogs : public DialogService {
public:
  struct Shown {
    std::string kind;  // "msgbox", "input", "file", "color"
    std::string text;
    std::string title;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
  };
  std::deque<MsgAnswer> msgAnswers;
  std::deque<std::string> inputAnswers;
  std::deque<std::string> fileAnswers;
  std::deque<int32_t> colorAnswers;  // a negative value means Cancel
  std::vector<Shown> shown;
  std::vector<FileDialogRequest> fileRequests;  // every file dialog as asked for, in order

  MsgAnswer msgBox(const MsgBoxRequest& req) override;
  std::string inputBox(const std::string& prompt, const std::string& title, const std::string& def) override;
  std::string fileDialog(const FileDialogRequest& req) override;
  bool colorDialog(int32_t& color) override;

  // Texts of the message boxes shown, in order.
  std::vector<std::string> messages() const;
};

// Installs a service for the life of a scope and restores the previous one.
class ScopedDialogService {
public:
  explicit ScopedDialogService(DialogService* s);
  ~ScopedDialogService();
  ScopedDialogService(const ScopedDialogService&) = delete;
  ScopedDialogService& operator=(const ScopedDialogService&) = delete;

private:
  DialogService* prev_;
};

}  // namespace hm
