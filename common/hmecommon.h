#pragma once
// Pieces the timetable file's readers and writers share: the messages of a
// failed read, the failure dialogue with its Retry for a disk that may come
// back, the header's date and time, the master records' lines and the
// teacher's packed text.
#include <string>
#include <string_view>

#include "common/hmetoken.h"
#include "common/records.h"

namespace hm {

// The message for a read that failed with err (a files.h or HmeErr number).
std::string fHmeLoadFailText(int err);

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

// A master record's line as both readers take it: No and the three names,
// then the level marks (kept, or read and dropped when keepMarks is false),
// then the fields of its kind up to the grid text, which the caller reads.
// The teacher's packed text is decoded on the way. 0 or the error number.
template <class Rec>
int fHmeReadNames(HmeTokenizer& t, Rec& r, bool keepMarks) {
  if (const int e = t.int16(r.No)) return e;
  if (const int e = t.text(r.Name)) return e;
  if (const int e = t.text(r.Ryaku1)) return e;
  if (const int e = t.text(r.Ryaku2)) return e;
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

}  // namespace hm
