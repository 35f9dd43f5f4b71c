#pragma once
// Pieces the timetable file's readers and writers share: the messages of a
// failed read, the failure dialogue with its Retry for a disk that may come
// back, the header's date and time, the master records' lines and the
// teacher's packed text.
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "common/crlfcut.h"
#include "common/hmetoken.h"
#include "common/records.h"

namespace hm {

// The message for a read that failed with err (a files.h or HmeErr number).
std::string fHmeLoadFailText(int err);
// The message for a write that failed with err (the timetable and the
// easy-setting files).
std::string fHmeSaveFailText(int err);

// A disk that is not ready or a refused access may come right; those
// failures offer Retry.
bool fHmeRetryable(int err);

// Shows text for the failure err (Retry/Cancel when it is retryable, else
// OK) with the hourglass off. True when the user chose to try again.
bool fHmeFailRetry(const std::string& text, int err, const std::string& title);

// Writes text to path (unless err, the failure of building the text, is set
// already) with the failure dialogue: Retry writes the whole file again.
// failText gives the message of a failure. 0, or the failure's number once
// the user gave up (after a turn of the message loop).
int fHmeWriteRetry(const std::string& path, const std::string& text, int err, std::string (*failText)(int),
                   const std::string& title);

// The header's "yyyy/mm/dd" (also with "-") and "hh:mm[:ss]", given back in
// the program's own patterns. False for a text that is no date or time.
bool fHmeReadDate(std::string_view text, std::string& out);
bool fHmeReadTime(std::string_view text, std::string& out);

// Name, Ryaku1 and Ryaku2 as the writer writes them: line breaks made blanks
// and the text trimmed.
template <class Rec>
void sHmeFlattenNames(Rec& r) {
  r.Name = sCrLfCut(r.Name.view());
  r.Ryaku1 = sCrLfCut(r.Ryaku1.view());
  r.Ryaku2 = sCrLfCut(r.Ryaku2.view());
}

// The own-number rule of the master tables: record i whose No names an
// earlier record that already carries that number takes its index instead
// (a later record has not been read yet when a reader applies it). True
// when No changed.
template <class Rec>
bool fHmeOwnNumberFix(std::vector<Rec>& tbl, int i) {
  const int k = tbl[i].No;
  if (k >= 0 && k < i && tbl[k].No == k) {
    tbl[i].No = static_cast<int16_t>(i);
    return true;
  }
  return false;
}

// The lesson type a group without one takes from its trimmed name.
const char* fHmeGroupType(std::string_view name);

// Member row k's lesson-ID text as the file holds it (texts A, B and C at
// characters 1, 17 and 33) into TextA/B/C(k): a text B or C that is blank
// takes text A, and a text of 16 characters or fewer fills all three.
void sHmeRowTextSplit(std::string_view text, SJyugyoRec& r, int k);

// A master record's line as both readers take it: No and the three names,
// then the level marks (kept, or read and dropped when keepMarks is false),
// then the fields of its kind up to the grid text, which the caller reads.
// The teacher's packed text is decoded on the way. 0 or the error number.
// The names are flattened as the writer writes them (sCrLfCut), so that a
// name with a line break reads as it will be saved.
template <class Rec>
int fHmeReadNames(HmeTokenizer& t, Rec& r, bool keepMarks) {
  if (const int e = t.int16(r.No)) return e;
  if (const int e = t.text(r.Name)) return e;
  if (const int e = t.text(r.Ryaku1)) return e;
  if (const int e = t.text(r.Ryaku2)) return e;
  sHmeFlattenNames(r);
  if (keepMarks) return t.text(r.GakuMark);
  std::string_view dropped;
  return t.item(dropped);
}
int fHmeReadFields(HmeTokenizer& t, ClassRec& r);
int fHmeReadFields(HmeTokenizer& t, RoomRec& r);
int fHmeReadFields(HmeTokenizer& t, LessonRec& r);
int fHmeReadFields(HmeTokenizer& t, TeachRec& r);

// The teacher's packed text: NoBreak, NoSameClass ("-" leaves it) and
// MinFree in characters 1, 2 and 3-4, then the memo. Fields the text does
// not reach keep their values. 0, or the error number (13 or 6) of a
// character 2 or characters 3-4 that are no number.
int fHmeTeachPackedRead(const std::string& packed, TeachRec& r);

// One line at a time: items separated by single commas, CR LF at the end.
class LineOut {
public:
  explicit LineOut(std::string& out) : out_(out) {}

  LineOut& num(long v) {
    sep();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
    return *this;
  }
  // A text between quotes; a double quote inside becomes "＂" so that it
  // cannot close the item early.
  LineOut& txt(std::string_view s) {
    sep();
    out_ += '"';
    out_ += fQuoteWide(s);
    out_ += '"';
    return *this;
  }
  // An item written as it stands (a date between number signs).
  LineOut& raw(std::string_view item) {
    sep();
    out_.append(item);
    return *this;
  }
  void end() {
    out_ += "\r\n";
    first_ = true;
  }

private:
  void sep() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  std::string& out_;
  bool first_ = true;
};


}  // namespace hm
