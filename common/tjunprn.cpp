/*
 * Writes the teacher order file with the positions given and reads it back line by line into a
 * callback. A save builds the whole text first and leaves messages and retries to fHmeWriteRetry;
 * a load shows its own through loadRetry and may start again from the file. Lines are handed on as
 * they are read, so the receiver may already hold some of them when an error number comes back.
 */
#include "common/tjunprn.h"

#include "common/globals.h"
#include "common/hmecommon.h"
#include "common/hmetoken.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

std::string loadFailText(int err) {
  switch (err) {
    case kErrFileNotFound: return "指定されたファイルが見つかりません。";
    case kErrFileOpen: return "指定されたファイルが使用中か、指定したフォルダが見つかりません。";
    case kErrDeviceIO: return "デバイス I/O エラーが起きました。他のディスクを指定して、やり直してください。";
    case kErrDiskFull: return "ディスクの空き容量が不足しています。";
    case kErrDeviceUnavailable:
    case kErrDiskNotReady: return "ディスクの準備ができていません。";
    case kErrPathAccess:
    case kErrPathNotFound: return "パスまたはフォルダが無効です。ディスクに書き込みできません。";
    case kTJunNotOrderFile: return "ファイルが壊れているか、先生順テキストファイルではありません。";
    default: return "読み込み中にエラーが起きました。エラー原因を取り除いてやり直してください。";
  }
}

// True only when Retry was both offered and chosen; after a plain OK box it is false, which ends
// the loop in fTJunPrnLoad.
bool loadRetry(int err) {
  const bool retry = err == kErrDeviceUnavailable || err == kErrDiskNotReady || err == kTJunNotOrderFile;
  const MsgAnswer a =
      MsgBox(loadFailText(err), retry ? MsgButtons::RetryCancel : MsgButtons::OK, MsgIcon::Exclamation, "エラー");
  return retry && a == MsgAnswer::Retry;
}

// Double quotes inside the text are dropped, as one would end the field early: A"B is written as
// "AB".
std::string quoted(const std::string& s) { return "\"" + Replace(s, "\"", "") + "\""; }

}  // namespace

// count is written as given and not compared with lines; fTJunPrnLoad will expect exactly that
// many.
int16_t fTJunPrnSave(const std::string& path, int16_t count, const std::vector<TJunLine>& lines) {
  std::string text = quoted("TJunDATA:") + "," + std::to_string(count) + "\r\n";
  for (const TJunLine& l : lines) text += std::to_string(l.pos) + "," + quoted(Trim(l.name)) + "\r\n";
  return static_cast<int16_t>(fHmeWriteRetry(path, text, 0, fHmeSaveFailText, "エラー"));
}

int16_t fTJunPrnLoad(const std::string& path, const std::function<void(const TJunLine&)>& each) {
  std::string text;
  int16_t announced = 0;
  // Each pass reads the file anew, so a Retry sees a disk made ready in the meantime.
  for (;;) {
    int err = fReadTextCp932(path, text);
    if (err == 0) {
      HmeTokenizer t(text);
      std::string_view marker;
      err = t.item(marker);
      if (err == 0 && marker != "TJunDATA:") err = kTJunNotOrderFile;
      if (err == 0) err = t.int16(announced);
      if (err == 0) {
        for (int k = 0; k < announced; ++k) {
          TJunLine l;
          if ((err = t.int16(l.pos)) != 0) break;
          if ((err = t.text(l.name)) != 0) break;
          l.name = Trim(l.name);
          if (each) each(l);
        }
        if (err == 0) return 0;
        // The answer is not used: lines were perhaps handed on already, and another pass would
        // deliver them twice.
        loadRetry(err);
        return static_cast<int16_t>(err);
      }
    }
    if (!loadRetry(err)) return static_cast<int16_t>(err);
  }
}

std::string fTJunPrnRecent() { return GetSetting(kAppName, "Recent", "TJFile", "先生順データ.txt"); }

void sTJunPrnRecentSET(const std::string& path) { SaveSetting(kAppName, "Recent", "TJFile", path); }

}  // namespace hm
