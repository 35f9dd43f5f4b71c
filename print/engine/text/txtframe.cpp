/*
 * Carries a text writer from the choice of target to the closing message. sTxtRun settles the path
 * and cut width, lets the writer's body fill a TxtOut and hands the finished string to
 * fTxtSaveRetry, which repeats save until it works or the user gives up.
 */
#include "print/engine/text/txtframe.h"

#include <new>

#include "common/filedlg.h"
#include "common/print/prnsettings.h"
#include "common/print/pvfile.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "print/engine/prnoutput.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

TxtSaveFn& saveHook() {
  static TxtSaveFn f;
  return f;
}

// A hook replaces both kinds of save and receives the path in either case. That is why sTxtRun
// fills in the preview path, although fPreViewWrite takes none.
int save(const std::string& path, std::string_view utf8, bool preview) {
  if (saveHook()) return saveHook()(path, utf8);
  return preview ? fPreViewWrite(utf8) : fWriteTextCp932(path, utf8);
}

// Whatever way a run leaves, its preview request is spent.
class PreviewSpent {
public:
  ~PreviewSpent() { gPrnRun.TextPreview = 0; }
};

}  // namespace

// open_ tells whether the line already has an item, so the first gets no comma. An empty item is
// just this call: t("a").e().n(3) gives "a",,3.
void TxtOut::sep() {
  if (open_) out_ += ',';
  open_ = true;
}

TxtOut& TxtOut::t(std::string_view text) {
  sep();
  out_ += '"';
  out_ += text;
  out_ += '"';
  return *this;
}

TxtOut& TxtOut::n(long value) {
  sep();
  out_ += std::to_string(value);
  return *this;
}

TxtOut& TxtOut::e() {
  sep();
  return *this;
}

void TxtOut::end() {
  out_ += "\r\n";
  open_ = false;
}

void setTxtSaveHook(TxtSaveFn f) { saveHook() = std::move(f); }

bool fTxtSaveRetry(const std::string& path, std::string_view utf8, bool preview) {
  for (;;) {
    const int e = save(path, utf8, preview);
    if (e == 0) return true;
    if (fTxtErrBox(e) != MsgAnswer::Retry) {
      DoEvents();
      return false;
    }
  }
}

void sTxtRun(const char* defaultName, const char* title, bool cuts, const std::function<void(TxtOut&)>& body) {
  PreviewSpent spent;
  ScopedCurDir keepDir;
  const bool preview = gPrnRun.TextPreview == 1;
  std::string path;
  if (preview) {
    path = fPreViewPath();
  } else {
    path = fFileDlg(-8, defaultName);
    if (path.empty()) return;
  }
  if (cuts) gPrnRun.WrapLetters = gPrnSet.Letters == 6 ? int16_t{99} : gPrnSet.Letters;
  TxtOut out;
  // Covers only the building of the text; nothing has been written when memory runs out here.
  try {
    out.line(title);
    body(out);
  } catch (const std::bad_alloc&) {
    fTxtErrBox(kErrOutOfMemory);
    DoEvents();
    return;
  }
  if (!fTxtSaveRetry(path, out.str(), preview)) return;
  if (preview) callForms(kFrmPrnSettei1, "sPVSet");
  else MsgBox("ファイルへの出力が終了しました", MsgButtons::OK, MsgIcon::None, "終了");
  DoEvents();
}

}  // namespace hm
