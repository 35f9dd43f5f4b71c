#pragma once
// Bulk operations on many lessons and lesson groups at once, without their
// windows:
//
//   lesson-group check list (frmSChoicee, frmSTChoice)
//     fSChoiceLayout / fSChoiceRow   columns and pages of the list
//     fSChoiceAvail                  which rows the chosen-group command can use
//     fSTChoiceAvail                 which rows have complete member rows
//   unit counts of lesson groups (frmSTChoice)
//     sSJyuJisuSet, sSJyuJisuApply   rebuild or cut the pieces of a group
//   unit counts of lessons (frmJTLessonSEL, frmJTClassSEL)
//     sJyuJisuSet, sJyuJisuApply     the pieces laid out anew in blocks
//   deleting the lessons of chosen grades (frmJSNenDSEL)
//     fNenDelOffered, sNenDel
//   lessons at marked day-periods (frmJDHDel, frmJDHHaz)
//     fJdhCell, fJdhHit              the cells of the mark picture
//     sJDHDel, sJDHHaz               deletion and take-off at the marks
//
// Every s…Apply / sNenDel / sJDH… opens one undo step and pushes what it
// changes before it changes anything; the callers rebuild the slot records
// (sKomaGridSET) and refresh the views afterwards.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/junlist.h"
#include "common/records.h"

namespace hm {

// ---- lesson-group check list ----

struct SChoiceLayout {
  int ratio = 10, rows = 20;
  int columns = 1, perPage = 20, pages = 1;
  double width = 7200, height = 7200;
  bool toCorner = false;    // the dialog moves to the screen's top left corner
  bool pageSwitch = false;  // 表示頁切替 shown (two or more pages)
  double pageSwitchLeft = 0;
};
// n groups at font ratio r (7, 10, 13; anything else reads as 10) under the
// widest width w0 the dialog may take. Every group lies on a page the page
// switch reaches, and a page holds at least one column.
SChoiceLayout fSChoiceLayout(int n, int ratio, double w0);

struct SChoiceRow {
  int page = 1;
  double left = 0, top = 0, width = 0, height = 0;
  double points = 9;  // font size
};
// Row g (1..n) with a trimmed caption of captionChars characters; the
// template row's font is templatePoints.
SChoiceRow fSChoiceRow(const SChoiceLayout& l, int g, int captionChars, double templatePoints);

// Caption of group g: its name cut to 12 characters, trimmed.
std::string fSChoiceCaption(int g);

// Whether the chosen-group command of mode 3..6 can use group g (an
// unusable row is shown struck through).
bool fSChoiceAvail(int g, int mode);
// Unit-count list: every member row (subjects beyond the list passed over)
// has its class, subject, room and teacher as the options require.
bool fSTChoiceAvail(int g);

// ---- unit counts of lesson groups ----

// Group g gets n pieces (0..32): n not below its count rebuilds every piece
// as an unplaced single in which every member row takes part; a lower n
// cuts the pieces after n, the last one left closing its block.
void sSJyuJisuSet(SJyugyoRec& g, int n);
// One undo step: every group whose chosen flag (ChkFlg) is 1 gets its count
// from newCount (index = group).
void sSJyuJisuApply(const std::vector<SenItem>& chosen, const std::vector<int16_t>& newCount);

// ---- unit counts of lessons ----

// Lesson r gets n pieces laid out in blocks of t (1..3): every piece first
// comes off the timetable, then the first t × ⌊n / t⌋ pieces form blocks and
// the rest stay singles.
void sJyuJisuSet(JyugyoRec& r, int n, int t);
// One undo step (also when nothing matches): every lesson whose subject is
// listed in lessons and whose class is listed in classes gets its subject's
// count from counts (index = subject). Lists are result lists: [0] the
// count, [1..] the indexes.
void sJyuJisuApply(const std::vector<SenItem>& lessons, const std::vector<SenItem>& classes,
                   const std::vector<int16_t>& counts, int t);

// ---- deleting the lessons of chosen grades ----

// Class c has grade name k (1..19).
bool fNenMatch(int c, int k);
// The boxes 1..19 that some lesson or member row makes available.
std::array<bool, 20> fNenDelOffered();
// One undo step: lessons and member rows of the ticked grades removed,
// groups left without rows removed, own numbers renumbered.
void sNenDel(const std::array<bool, 20>& ticked);

// ---- lessons at marked day-periods ----

struct JdhCell {
  double left = 0, top = 0, width = 0, height = 0;
};
// Cell (d, p) of a picture w × h for D days and P periods.
JdhCell fJdhCell(double w, double h, int days, int periods, int d, int p);
// The cell under (x, y): {day, period}, or {0, 0} outside every cell's pitch.
std::array<int, 2> fJdhHit(double w, double h, int days, int periods, double x, double y);

// One undo step each. marks: 1 = marked cell (day, period).
void sJDHDel(const SlotGrid& marks);
void sJDHHaz(const SlotGrid& marks, bool useMasks);

}  // namespace hm
