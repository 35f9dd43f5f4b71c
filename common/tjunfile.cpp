/*
 * Turns pairs of position and name into the text of a teacher order file and back, and words the
 * box for a failure. A save passes through fTJunText to the code page 932 writer; a read goes from
 * the code page 932 reader into fTJunParse. Names take their file form in both directions, so a
 * saved name and a read one can be compared directly. Saving and reading only return an error
 * number: showing fTJunErrorBox, acting on its answer and storing the path are separate calls for
 * the window to make.
 */
#include "common/tjunfile.h"

#include "common/crlfcut.h"
#include "common/globals.h"
#include "common/hmetoken.h"
#include "platform/text.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace hm {

namespace {

// The position is the index plus 1, so the names A, B become 1,A and 2,B.
std::vector<TJunPair> numbered(const std::vector<std::string>& names) {
  std::vector<TJunPair> pairs;
  for (std::size_t p = 0; p < names.size(); ++p) pairs.push_back({static_cast<int16_t>(p + 1), names[p]});
  return pairs;
}

}  // namespace

std::string fTJunName(std::string_view name) { return Trim(fQuoteWide(name)); }

std::string fTJunText(const std::vector<TJunPair>& pairs) {
  std::string t = "\"TJunDATA:\"," + std::to_string(pairs.size()) + "\r\n";
  for (const TJunPair& p : pairs) t += std::to_string(p.Pos) + ",\"" + fTJunName(p.Name) + "\"\r\n";
  return t;
}

std::string fTJunText(const std::vector<std::string>& names) { return fTJunText(numbered(names)); }

int fTJunSave(const std::string& path, const std::vector<TJunPair>& pairs) {
  return fWriteTextCp932(path, fTJunText(pairs));
}

int fTJunSave(const std::string& path, const std::vector<std::string>& names) {
  return fTJunSave(path, numbered(names));
}

int fTJunParse(const std::string& utf8, std::vector<TJunPair>& pairs) {
  pairs.clear();
  HmeTokenizer tk(utf8);
  int16_t n = 0;
  HME_TRY(tk.keyword("TJunDATA:", &n));
  // A pair is added only after both its fields were read, so an error leaves just the complete
  // lines. A count of 0 or less succeeds with no pairs.
  for (int i = 0; i < n; ++i) {
    TJunPair p;
    HME_TRY(tk.int16(p.Pos));
    HME_TRY(tk.text(p.Name));
    p.Name = fTJunName(p.Name);
    pairs.push_back(std::move(p));
  }
  return 0;
}

int fTJunRead(const std::string& path, std::vector<TJunPair>& pairs) {
  // Emptied here too, because a file that cannot be read returns before fTJunParse would do it.
  pairs.clear();
  std::string text;
  if (const int e = fReadTextCp932(path, text)) return e;
  return fTJunParse(text, pairs);
}

MsgAnswer fTJunErrorBox(int err, bool saving) {
  const char* msg = nullptr;
  bool retry = false;
  switch (err) {
    case kErrFileNotFound:
      msg = saving ? "指定されたファイルが見つかりません。保存をやり直してください。"
                   : "指定されたファイルが見つかりません。";
      break;
    case kErrFileOpen:
      msg = saving ? "指定されたファイルが使用中か、指定したフォルダが見つかりません。保存をやり直してください。"
                   : "指定されたファイルが使用中か、指定したフォルダが見つかりません。";
      break;
    case kErrDeviceIO:
      msg = saving ? "デバイス I/O エラーが起きました。他のディスクを指定して、保存をやり直してください。"
                   : "デバイス I/O エラーが起きました。他のディスクを指定して、やり直してください。";
      break;
    case kErrDiskFull:
      msg = saving ? "ディスクの空き容量が不足しています。保存をやり直してください。"
                   : "ディスクの空き容量が不足しています。";
      break;
    case kErrDeviceUnavailable:
    case kErrDiskNotReady:
      msg = "ディスクの準備ができていません。";
      retry = true;
      break;
    case kErrPathAccess:
    case kErrPathNotFound:
      msg = saving ? "パスまたはフォルダが無効です。ディスクに書き込みできません。保存をやり直してください。"
                   : "パスまたはフォルダが無効です。ディスクに書き込みできません。";
      break;
    default:
      break;
  }
  // msg is still null for errors the switch does not name. A permission error gets its own text
  // only when saving, a wrong marker only when reading; the other way round both end in the
  // general text with a plain OK.
  if (!msg && saving && err == kErrPermission) {
    msg = "ディスクに書き込みできません。";
    retry = true;
  }
  if (!msg && !saving && err == kErrHmeKeyword) {
    msg = "ファイルが壊れているか、先生順テキストファイルではありません。";
    retry = true;
  }
  if (!msg)
    msg = saving ? "保存の作業中にエラーが起きました。エラー原因を取り除いて、保存をやり直してください。"
                 : "読み込み中にエラーが起きました。エラー原因を取り除いてやり直してください。";
  return MsgBox(msg, retry ? MsgButtons::RetryCancel : MsgButtons::OK, MsgIcon::Exclamation, "エラー");
}

std::string fTJunLastPath() { return GetSetting(kAppName, "Recent", "TJFile", kTJunDefaultName); }

void sTJunLastPathSET(const std::string& path) { SaveSetting(kAppName, "Recent", "TJFile", path); }

}  // namespace hm
