/*
 * Turns the numeric result of a print or file write into message boxes and retries. The printer's
 * failure and the user's cancel are kept apart from file errors, which go to fTxtErrBox; its Retry
 * answer is what keeps the loops of fPrnBegin and fPrnEndReport going.
 */
#include "common/print/prnend.h"

#include "platform/files.h"

namespace hm {

MsgAnswer fTxtErrBox(int err) {
  const char* text = "保存の作業中にエラーが起きました。エラー原因を取り除いて、やり直してください。";
  MsgButtons buttons = MsgButtons::OK;
  switch (err) {
    case kErrFileNotFound: text = "指定されたファイルが見つかりません。"; break;
    case kErrFileOpen: text = "指定されたファイルが使用中か、指定したフォルダが見つかりません。"; break;
    case kErrDeviceIO: text = "デバイス I/O エラーが起きました。"; break;
    case kErrDiskFull: text = "ディスクの空き容量が不足しています。"; break;
    case kErrDeviceUnavailable:
    case kErrDiskNotReady:
      text = "ディスクの準備ができていません。";
      buttons = MsgButtons::RetryCancel;
      break;
    case kErrPermission:
      text = "ディスクに書き込みできません。";
      buttons = MsgButtons::RetryCancel;
      break;
    case kErrPathAccess:
    case kErrPathNotFound: text = "パスまたはフォルダが無効です。ディスクに書き込みできません。"; break;
    // An unlisted code keeps the general text and the single OK button, so it can never answer
    // Retry and the calling loop ends.
    default: break;
  }
  return MsgBox(text, buttons, MsgIcon::Exclamation, "エラー");
}

int fPrnBegin(PrintTarget& t) {
  for (;;) {
    const int rc = t.Print(" ");
    // The tests short-circuit: the box must stay last, or it would appear for a success too.
    if (rc == 0 || rc == kPrinterError || rc == kPrintCancelled || fTxtErrBox(rc) != MsgAnswer::Retry) return rc;
  }
}

int fPrnEndReport(PrintTarget& t, int rc, const std::string& prnErrMsg) {
  // The user's own cancel is no failure to tell.
  if (rc == kPrintCancelled) {
    t.Abort();
    return rc;
  }
  // The printer keeps a whole document whose file could not be saved, so a
  // further EndDoc saves it again.
  while (rc != 0 && rc != kPrinterError && fTxtErrBox(rc) == MsgAnswer::Retry) rc = t.EndDoc();
  // Tested after the loop, because a retried EndDoc can itself end in kPrinterError.
  if (rc == kPrinterError) MsgBox(prnErrMsg, MsgButtons::OK, MsgIcon::None, "プリンタエラー");
  if (rc != 0) t.Abort();
  else MsgBox("印刷が終了しました", MsgButtons::OK, MsgIcon::None, "印刷終了");
  return rc;
}

}  // namespace hm
