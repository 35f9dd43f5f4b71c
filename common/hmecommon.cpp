/*
 * Turns error numbers into user messages, runs the failure dialogue and its retry loop, and parses
 * the parts of a timetable file that its readers share. The field readers take items from one
 * tokeniser strictly in file order, so each call starts where the previous one stopped. Failures
 * travel upwards as error numbers, with 0 meaning success. The date and time readers return a bool
 * instead and leave their output untouched when they refuse a text.
 */
#include "common/hmecommon.h"

#include "common/edition.h"
#include "common/helpers.h"
#include "common/hmetoken.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

// Numbers without a case of their own, such as the subscript and type mismatch errors of the
// timetable reader, end in the general message of the default branch.
std::string fHmeLoadFailText(int err) {
  switch (err) {
    case kErrFileNotFound:
      return "指定されたファイルが見つかりません。";
    case kErrFileOpen:
      return "指定されたファイルが使用中か、指定したフォルダが見つかりません。保存をやり直してください。";
    case kErrDeviceIO:
      return "デバイス I/O エラーが起きました。他のディスクを指定して、やり直してください。";
    case kErrDiskFull:
      return "ディスクの空き容量が不足しています。";
    case kErrPastEnd:
      return "時間割データが壊れています。正しく読み込めませんでした。";
    case kErrPermission:
      return "ディスクが準備されていません。";
    case kErrDeviceUnavailable:
    case kErrDiskNotReady:
      return "ディスクの準備ができていません。";
    case kErrPathAccess:
    case kErrPathNotFound:
      return "パスまたはフォルダが無効です。";
    case kErrHmeVersion:
      return "指定されたファイルは、データが壊れているか、文字コードが異なるため、読み込むことができません。";
    case kErrHmeKeyword:
      return "指定されたファイルは、データが壊れているか、ハルモのルカノ時間割 のファイルではありません。"
             "読み込むことができません。";
    default:
      return "読み込み中にエラーが起きました。データを正しく読み込めませんでした。";
  }
}

// The cases largely mirror those of the load messages, but the wording differs: kErrPermission
// here says that the disk cannot be written, while a failed load calls it not ready.
std::string fHmeSaveFailText(int err) {
  switch (err) {
    case kErrFileNotFound:
      return "指定されたファイルが見つかりません。保存をやり直してください。";
    case kErrFileOpen:
      return "指定されたファイルが使用中か、指定したフォルダが見つかりません。保存をやり直してください。";
    case kErrDeviceIO:
      return "デバイス I/O エラーが起きました。他のディスクを指定して、保存をやり直してください。";
    case kErrDiskFull:
      return "ディスクの空き容量が不足しています。保存をやり直してください。";
    case kErrDeviceUnavailable:
    case kErrDiskNotReady:
      return "ディスクの準備ができていません。";
    case kErrPermission:
      return "ディスクに書き込みできません。";
    case kErrPathAccess:
    case kErrPathNotFound:
      return "パスまたはフォルダが無効です。ディスクに書き込みできません。保存をやり直してください。";
    default:
      return "保存の作業中にエラーが起きました。エラー原因を取り除いて、保存をやり直してください。";
  }
}

bool fHmeRetryable(int err) {
  return err == kErrPermission || err == kErrDeviceUnavailable || err == kErrDiskNotReady;
}

bool fHmeFailRetry(const std::string& text, int err, const std::string& title) {
  sMousePtrSET(0);
  const bool retry = fHmeRetryable(err);
  const MsgAnswer a = MsgBox(text, retry ? MsgButtons::RetryCancel : MsgButtons::OK, MsgIcon::Exclamation, title);
  // Both conditions must hold, so a failure shown with only an OK button ends the caller's retry
  // loop.
  return retry && a == MsgAnswer::Retry;
}

int fHmeWriteRetry(const std::string& path, const std::string& text, int err, std::string (*failText)(int),
                   const std::string& title) {
  for (;;) {
    // An error handed in by the caller skips this write and goes straight to the dialogue.
    // Choosing Retry clears err, which is what lets the next turn reach the write.
    if (err == 0) err = fWriteTextCp932(path, text);
    if (err == 0) return 0;
    if (!fHmeFailRetry(failText(err), err, title)) break;
    err = 0;
  }
  DoEvents();
  return err;
}

namespace {

// Up to three numbers separated by sep (a date also takes "-"); n is how
// many there were. False for anything else.
bool splitNumbers(std::string_view t, char sep, int (&v)[3], int& n) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  n = 0;
  std::size_t p = 0;
  for (;;) {
    std::size_t q = p;
    // Each number has at most four digits, so x cannot overflow. A fifth digit is then met where a
    // separator is expected and fails the text.
    int x = 0;
    while (q < t.size() && q - p < 4 && t[q] >= '0' && t[q] <= '9') x = x * 10 + (t[q++] - '0');
    // An empty text, a doubled separator or a trailing one leaves no digits here. The test of n
    // also keeps a fourth number from being written past the end of v.
    if (q == p || n == 3) return false;
    v[n++] = x;
    if (q == t.size()) return true;
    if (t[q] != sep && !(sep == '/' && t[q] == '-')) return false;
    p = q + 1;
  }
}

}  // namespace

bool fHmeReadDate(std::string_view text, std::string& out) {
  int v[3] = {0, 0, 0}, n = 0;
  if (!splitNumbers(text, '/', v, n) || n != 3) return false;
  const int y = v[0], m = v[1], d = v[2];
  // February is given 29 days here; the leap year test below then refuses the 29th in ordinary
  // years. For example, 2000/2/29 passes because 2000 divides by 400, while 1900/2/29 fails.
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12 || d < 1 || d > kDays[m - 1]) return false;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (m == 2 && d == 29 && !leap) return false;
  out = FormatDate(y, m, d);
  return true;
}

bool fHmeReadTime(std::string_view text, std::string& out) {
  int v[3] = {0, 0, 0}, n = 0;
  // Seconds may be missing because v starts as zeros: "9:05" gives n = 2 and the time 9, 5, 0.
  if (!splitNumbers(text, ':', v, n) || n < 2 || v[0] > 23 || v[1] > 59 || v[2] > 59) return false;
  out = FormatTime(v[0], v[1], v[2]);
  return true;
}

// Leaves the enclosing function with the first error that is not 0. The do/while form makes it a
// single statement, so it can stand in an else branch without braces, as in the teacher's reader.
#define HME_FIELD(expr)          \
  do {                           \
    if (const int e_ = (expr)) { \
      return e_;                 \
    }                            \
  } while (0)

int fHmeReadFields(HmeTokenizer& t, ClassRec& r) {
  HME_FIELD(t.int16(r.HomeRoom));
  HME_FIELD(t.int16(r.Syuyou));
  HME_FIELD(t.text(r.Gakunen));
  HME_FIELD(t.text(r.Comment));
  HME_FIELD(t.text(r.Tannin));
  return t.int16(r.SheetMode);
}

int fHmeReadFields(HmeTokenizer& t, RoomRec& r) {
  HME_FIELD(t.int16(r.Reserved));
  HME_FIELD(t.int16(r.Syuyou));
  HME_FIELD(t.text(r.Gakunen));
  HME_FIELD(t.text(r.Comment));
  HME_FIELD(t.text(r.Tantou));
  return t.int16(r.SheetMode);
}

int fHmeReadFields(HmeTokenizer& t, LessonRec& r) {
  HME_FIELD(t.int16(r.UseRoom));
  HME_FIELD(t.int16(r.Syuyou));
  HME_FIELD(t.text(r.Gakunen));
  HME_FIELD(t.text(r.Comment));
  HME_FIELD(t.text(r.Extra));
  return t.int16(r.SheetMode);
}

int fHmeReadFields(HmeTokenizer& t, TeachRec& r) {
  std::string packed;
  HME_FIELD(t.int16(r.HomeClass));
  HME_FIELD(t.int16(r.Syuyou));
  HME_FIELD(t.text(r.Gakunen));
  HME_FIELD(t.text(r.Comment));
  HME_FIELD(t.text(r.HomeClassName));
  HME_FIELD(t.text(r.Koumu));
  HME_FIELD(t.text(r.Hijoukin));
  HME_FIELD(t.text(packed));
  // The tool edition keeps the packed text undecoded in Packed. Otherwise it is split into its
  // fields, and a bad number in it fails the whole record.
  if (gEdition.tool)
    r.Packed = packed;
  else
    HME_FIELD(fHmeTeachPackedRead(packed, r));
  HME_FIELD(t.int16(r.Renzoku));
  HME_FIELD(t.int16(r.DayMax));
  HME_FIELD(t.int16(r.Mask));
  return t.int16(r.SheetMode);
}

#undef HME_FIELD

// Endings are tested before the "総合" prefix, so "総合実習" gives "実習" and not "総合". The result points
// to a string literal and needs no freeing.
const char* fHmeGroupType(std::string_view name) {
  auto ends = [&](std::string_view s) { return name.size() >= s.size() && name.substr(name.size() - s.size()) == s; };
  for (const char* s : {"会議", "科会", "年会", "部会", "委員会"})
    if (ends(s)) return "会議";
  if (ends("実習")) return "実習";
  if (name.substr(0, std::string_view("総合").size()) == "総合") return "総合";
  return "同時展開";
}

void sHmeRowTextSplit(std::string_view text, SJyugyoRec& r, int k) {
  // Only trailing blanks are dropped on writing, so a blank text A keeps B
  // and C in their places.
  const std::string buf = RTrim(FixLen(text, 48));
  // With A blank and B filled, the leading blanks keep the length above 16, so B is still found at
  // character 17. TextA must be set before the other two because a blank B or C copies it.
  if (Len(buf) > 16) {
    r.TextA[k] = sCrLfCut(Mid(buf, 1, 16));
    const std::string b = sCrLfCut(Mid(buf, 17, 16));
    const std::string c = sCrLfCut(Mid(buf, 33));
    r.TextB[k] = b.empty() ? r.TextA[k].view() : std::string_view(b);
    r.TextC[k] = c.empty() ? r.TextA[k].view() : std::string_view(c);
  } else {
    const std::string all = sCrLfCut(buf);
    r.TextA[k] = all;
    r.TextB[k] = all;
    r.TextC[k] = all;
  }
}

// For example, "1-12memo" gives NoBreak 1, leaves NoSameClass alone, sets MinFree to 12 and Memo
// to "memo". A text of two or three characters sets only NoBreak. When a later number fails, the
// fields decoded before it keep their new values, so the caller must drop the record on an error.
int fHmeTeachPackedRead(const std::string& packed, TeachRec& r) {
  if (!packed.empty()) r.NoBreak = static_cast<int16_t>(fHmeLeadingNumber(Left(packed, 1)));
  if (Len(packed) >= 4) {
    const std::string c2 = Mid(packed, 2, 1);
    int32_t v = 0;
    if (c2 != "-") {
      if (const int e = fHmeParseInt(c2, INT16_MIN, INT16_MAX, v)) return e;
      r.NoSameClass = static_cast<int16_t>(v);
    }
    if (const int e = fHmeParseInt(Mid(packed, 3, 2), INT16_MIN, INT16_MAX, v)) return e;
    r.MinFree = static_cast<int16_t>(v);
  }
  if (Len(packed) > 4) r.Memo = Mid(packed, 5);
  return 0;
}

}  // namespace hm
