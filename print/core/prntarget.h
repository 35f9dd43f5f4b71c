#pragma once
// The print target windows without their widgets: the sizes and pages of
// the ordered check lists, the place of an entry, the choice they start
// from (the remembered numbers, the lesson-swap kinds offering only the
// entities changed since reading), the confirmed choice written back
// (PrnJunNo and the target list), the window they return to, and the text
// comparisons of their filters. The check list itself is common/prnjun.
#include <cstdint>
#include <string>
#include <vector>

#include "common/prnjun.h"

namespace hm {

// Window size, pages and columns. atOrigin: the window moves to 0, 0.
struct PrnTargetSize {
  double width = 0, height = 0;
  int pages = 1, columns = 1, perPage = 20;
  double pageButtonLeft = 0;  // when pages > 1
  bool atOrigin = false;
  // The class-and-teacher window: the class block's height and the
  // teachers per page (perPage holds the classes per page).
  double classBlockHeight = 0;
  int perPage2 = 0;
};
// The teacher window (20 rows a column) and the class and room windows (10
// rows); avail the widest the window may be. The page count is never less
// than the pages the entries need.
PrnTargetSize fPrnTargetSizeTea(int n, double avail);
PrnTargetSize fPrnTargetSizeCls(int n, double avail);
// The class-and-teacher window: classes in columns of 6 above teachers in
// columns of 12.
PrnTargetSize fPrnTargetSize12(int classes, int teachers, double avail);

// The lesson-group window: 20 rows a column, 1300 apart.
PrnTargetSize fPrnTargetSizeSen(int n, double avail);

// The subject window: 20 rows a column, 1500 apart.
PrnTargetSize fPrnTargetSizeLsn(int n, double avail);
// A confirmed subject choice: the ticked subjects (chosen[1..n]) numbered 1,
// 2, … in registration order, remembered, and the subject target list.
// Numbers that change mark the timetable changed (the file keeps them).
void sPrnLsnConfirm(const std::vector<int16_t>& chosen);

// The height that shows every row of a list of n entries, rows to a column,
// under the buttons: the designed heights of the teacher and subject windows
// cut their lower rows off.
double fPrnTargetRowsHeight(int n, int rows);

// The place of entry i (from 1) of a list laid out rows to a column:
// check box left and top, number box 400 to its left.
struct PrnTargetPlace {
  double checkLeft = 0, boxLeft = 0, top = 0;
  int page = 1;
};
PrnTargetPlace fPrnTargetPlace(int i, int perPage, int rows, double topOffset = 0);

// The remembered numbers of an entity kind (kPrnTeach, kPrnClass, kPrnRoom,
// kPrnLesson), index 0 unused.
std::vector<int16_t> fPrnStoredNumbers(int entity);
// The entities offered: all, or for the swap kinds 54 (teachers), 55
// (classes), 56 (rooms) those whose slot records differ from the file as
// read.
std::vector<bool> fPrnOffered(int entity, int16_t kind);
// A confirmed choice: the numbers remembered in the records and the
// entity's target list in number order. Numbers that change mark the
// timetable changed (the file keeps them).
void sPrnTargetConfirm(int entity, const PrnJunModel& m);

// Where a target window returns: the HTML window when its confirm caption
// is "HTMLへ", the text window while the text window drives it, else the
// print settings window, whose live preview is redrawn after an apply.
void sPrnTargetBack(bool applied);

// The remaining-pieces order (fmdcNokoriPrn): entries 1..count of the
// remaining-piece list sorted by teacher (0), subject (1) or class (2),
// equal keys keeping their order.
void sNokoriSort(int order);

// 受持科目ｸﾗｽ選択 of the teacher windows. fPrnTaughtTeachers: with the
// subjects and classes chosen in gData.TaisyoSelL / TaisyoSelC, the teachers
// that teach a chosen subject to a chosen class, in one lesson or one member
// row of a lesson group, in the order of the walk (class by class, lessons
// then groups; a teacher may come more than once). fPrnAskTaughtTeachers
// first asks for the subjects (frmAIL) and then the classes (frmAIC) with
// every room and teacher chosen; empty when either is cancelled, chooses
// nothing, or the dialogs are not there.
std::vector<int> fPrnTaughtTeachers();
std::vector<int> fPrnAskTaughtTeachers();

// Filters: text contains entry, ignoring case, kana type and width.
bool fPrnContains(const std::string& text, const std::string& entry);

}  // namespace hm
