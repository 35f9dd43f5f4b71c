/*
 * Routes every dialog request to one replaceable service, or to a built-in one that answers
 * without showing anything. MsgBox first looks for an active MsgBoxHold, which stores the request
 * and answers at once; otherwise the request goes to dialogs(). Two file-level pointers hold the
 * current service and the innermost hold, and the scope classes save and restore them, so scopes
 * must end in the reverse order of their start.
 */
#include "platform/dialogs.h"

namespace hm {

namespace {

// Answers every box with its default button; used until the windows install
// theirs. Nobody can fix a failing disk here, so Retry/Cancel answers Cancel
// rather than retrying for ever.
class DefaultDialogs : public DialogService {
public:
  MsgAnswer msgBox(const MsgBoxRequest& req) override {
    if (req.buttons == MsgButtons::RetryCancel) return MsgAnswer::Cancel;
    return defaultAnswer(req.buttons, req.defaultButton);
  }
  std::string inputBox(const std::string&, const std::string&, const std::string& def) override { return def; }
  std::string fileDialog(const FileDialogRequest&) override { return ""; }
  bool colorDialog(int32_t&) override { return false; }
};

// Neither pointer owns its object: an installed service must stay alive until it is replaced.
DialogService* g_service = nullptr;
MsgBoxHold* g_hold = nullptr;

}  // namespace

DialogService& dialogs() {
  static DefaultDialogs fallback;
  return g_service ? *g_service : fallback;
}

void setDialogService(DialogService* service) { g_service = service; }

MsgAnswer defaultAnswer(MsgButtons buttons, int defaultButton) {
  // Turns the button number from 1 into an index from 0; anything below 1 counts as the first
  // button. For YesNoCancel, 2 gives i = 1 and so No, while 3 gives Cancel.
  const int i = defaultButton < 1 ? 0 : defaultButton - 1;
  switch (buttons) {
    case MsgButtons::OK: return MsgAnswer::OK;
    case MsgButtons::OKCancel: return i == 0 ? MsgAnswer::OK : MsgAnswer::Cancel;
    case MsgButtons::YesNo: return i == 0 ? MsgAnswer::Yes : MsgAnswer::No;
    case MsgButtons::YesNoCancel: return i == 0 ? MsgAnswer::Yes : i == 1 ? MsgAnswer::No : MsgAnswer::Cancel;
    case MsgButtons::RetryCancel: return i == 0 ? MsgAnswer::Retry : MsgAnswer::Cancel;
  }
  return MsgAnswer::OK;
}

MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title,
                 int defaultButton) {
  MsgBoxRequest req;
  req.text = text;
  req.buttons = buttons;
  req.icon = icon;
  req.title = title;
  req.defaultButton = defaultButton;
  // A held box never reaches the service, so ScriptedDialogs does not record it either. Input,
  // file and colour dialogs are not held.
  if (g_hold) {
    g_hold->held_.push_back(req);
    return defaultAnswer(req.buttons, req.defaultButton);
  }
  return dialogs().msgBox(req);
}

MsgBoxHold::MsgBoxHold() : outer_(g_hold) { g_hold = this; }
// Boxes not fetched with take() by now are lost; they do not pass to the outer hold.
MsgBoxHold::~MsgBoxHold() { g_hold = outer_; }

std::vector<MsgBoxRequest> MsgBoxHold::take() {
  std::vector<MsgBoxRequest> out;
  out.swap(held_);
  return out;
}

bool fMsgBoxHolding() { return g_hold != nullptr; }

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& def) {
  return dialogs().inputBox(prompt, title, def);
}

MsgAnswer ScriptedDialogs::msgBox(const MsgBoxRequest& req) {
  shown.push_back({"msgbox", req.text, req.title, req.buttons, req.icon});
  if (msgAnswers.empty()) return defaultAnswer(req.buttons, req.defaultButton);
  MsgAnswer a = msgAnswers.front();
  msgAnswers.pop_front();
  return a;
}

std::string ScriptedDialogs::inputBox(const std::string& prompt, const std::string& title, const std::string& def) {
  shown.push_back({"input", prompt, title, MsgButtons::OKCancel, MsgIcon::None});
  if (inputAnswers.empty()) return def;
  std::string a = inputAnswers.front();
  inputAnswers.pop_front();
  return a;
}

std::string ScriptedDialogs::fileDialog(const FileDialogRequest& req) {
  shown.push_back({"file", req.fileName, req.title, MsgButtons::OKCancel, MsgIcon::None});
  fileRequests.push_back(req);
  if (fileAnswers.empty()) return "";
  std::string a = fileAnswers.front();
  fileAnswers.pop_front();
  return a;
}

bool ScriptedDialogs::colorDialog(int32_t& color) {
  shown.push_back({"color", "", "", MsgButtons::OKCancel, MsgIcon::None});
  if (colorAnswers.empty()) return false;
  int32_t a = colorAnswers.front();
  colorAnswers.pop_front();
  // The entry is already used up here, so a negative one counts as one answered dialog and leaves
  // color untouched.
  if (a < 0) return false;
  color = a;
  return true;
}

std::vector<std::string> ScriptedDialogs::messages() const {
  std::vector<std::string> out;
  for (const auto& s : shown)
    if (s.kind == "msgbox") out.push_back(s.text);
  return out;
}

// prev_ is initialized before the body runs and so keeps the earlier service. A null s brings back
// the built-in answers for the scope.
ScopedDialogService::ScopedDialogService(DialogService* s) : prev_(g_service) { g_service = s; }
ScopedDialogService::~ScopedDialogService() { g_service = prev_; }

}  // namespace hm
