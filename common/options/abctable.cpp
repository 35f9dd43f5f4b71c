/*
 * Turns the rows of gOpt.AbcTbl into grid texts and applies double-clicks and list choices to
 * them. Deleting a row or switching it off or on takes effect within the double-click, while a
 * subject cell only opens the list and leaves its place in AbcEdit for sAbcCommit to write later.
 * Esc runs through the same commit with the value the cell had at opening. The sign of A carries
 * the off state, so A is reduced to its magnitude before it serves as a subject number.
 */
#include "common/options/abctable.h"

#include <algorithm>
#include <cstdlib>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/namelist.h"
#include "common/optset.h"
#include "platform/text.h"

namespace hm {

namespace {

// Widening to int first lets -32768 be negated; the result is then held to 32767.
int16_t mag(int16_t v) { return static_cast<int16_t>(std::min(std::abs(static_cast<int>(v)), 32767)); }

bool validRow(int r) { return r >= 1 && r <= kAbcRows; }

// The subject of a subject column (2 A, 3 B, 4 C).
int16_t& subject(AbcRec& row, int c) { return c == 2 ? row.A : c == 3 ? row.B : row.C; }

// Every change of the table can be undone; the first push of a step keeps
// the state before it.
void remember(bool& stepOpened) {
  // One user action may call this twice, as when a double-click adds a row and then edits it; both
  // snapshots fall into one undo step. Call it before the write, or the snapshot holds the new
  // state.
  if (!stepOpened) sItteStepOpen();
  stepOpened = true;
  sItteKiokuOpt();
}

}  // namespace

// A count of 0 gives 2 grid rows, 99 gives 101, and 100 also gives 101 because no blank row
// follows. A count out of range is corrected in gOpt itself.
int fAbcGridRows() {
  int16_t& n = gOpt.AbcCnt;
  if (n >= kAbcRows) {
    n = kAbcRows;
    return kAbcRows + 1;
  }
  if (n < 0) n = 0;
  return n + 2;
}

std::string fAbcSubjectName(int k) {
  if (k < 1 || k > gData.LessonCnt || k >= static_cast<int>(gData.LessonTbl.size())) return "";
  return Trim(gData.LessonTbl[k].Name);
}

std::vector<std::string> fAbcListItems() {
  int longest = 0;
  std::vector<std::string> items = fNameListItems(NameKind::Lesson, longest);
  items.at(0) = " ";
  return items;
}

std::array<std::string, 5> fAbcRowTexts(int r) {
  std::array<std::string, 5> t;
  if (!validRow(r) || r > gOpt.AbcCnt) return t;
  AbcRec& row = gOpt.AbcTbl[r];
  const int cnt = gData.LessonCnt;
  // The mark is set before the clearing below: with 10 subjects, A = 12 shows 無効 now and is 0 at
  // the next call.
  if (row.A < 0 || row.A > cnt) t[1] = "無効";
  if (mag(row.A) > cnt) row.A = 0;
  if (row.B > cnt) row.B = 0;
  if (row.C > cnt) row.C = 0;
  t[2] = fAbcSubjectName(mag(row.A));
  t[3] = fAbcSubjectName(row.B);
  t[4] = fAbcSubjectName(row.C);
  return t;
}

std::string fAbcCellText(int r, int c) {
  if (!validRow(r) || c < 2 || c > 4) return "";
  AbcRec& row = gOpt.AbcTbl[r];
  return fAbcSubjectName(c == 2 ? mag(row.A) : subject(row, c));
}

AbcAction sAbcDblClick(AbcEdit& e, int r, int c) {
  AbcAction action;
  if (r < 1 || c < 0 || c > 4) return action;
  // Must run before the table is touched, so that the option set receives the state before this
  // edit.
  sOptSetSave();
  if (gData.LessonCnt > 0)
    for (int16_t& m : e.ColMemory)
      if (m == 0) m = 1;

  OptionData& o = gOpt;
  bool stepOpened = false;
  if (r > o.AbcCnt) {
    sMousePtrSET(11);
    remember(stepOpened);
    r = std::min(r, kAbcRows);
    o.AbcCnt = static_cast<int16_t>(r);
    sMousePtrSET(0);
    action.Redraw = true;
  }
  if (!validRow(r)) return action;
  AbcRec& row = o.AbcTbl[r];
  switch (c) {
    case 0: {
      remember(stepOpened);
      // With 3 rows, deleting row 1 moves rows 2 and 3 up, clears row 3 and leaves a count of 2.
      for (int k = r; k < o.AbcCnt; ++k) {
        o.AbcTbl[k].A = o.AbcTbl[k + 1].A;
        o.AbcTbl[k].B = o.AbcTbl[k + 1].B;
        o.AbcTbl[k].C = o.AbcTbl[k + 1].C;
      }
      if (validRow(o.AbcCnt)) {
        AbcRec& last = o.AbcTbl[o.AbcCnt];
        last.A = last.B = last.C = 0;
      }
      o.AbcCnt = static_cast<int16_t>(std::max(o.AbcCnt - 1, 0));
      action.Redraw = true;
      return action;
    }
    case 1:
      remember(stepOpened);
      // Read from the sign before the flip: A = 5 reports 1 and becomes -5, the next double-click
      // reports -1 and restores 5.
      action.Toggled = row.A >= 0 ? 1 : -1;
      row.A = row.A >= 0 ? static_cast<int16_t>(-mag(row.A)) : mag(row.A);
      return action;
    default: {
      // Choosing a subject switches the row on again.
      if (row.A < 0) {
        remember(stepOpened);
        row.A = mag(row.A);
      }
      const int16_t v = subject(row, c);
      int16_t& memory = e.ColMemory[c - 2];
      e.OpenValue = v > 0 ? v : 0;
      if (v > 0) memory = v;
      // An empty cell proposes the column's remembered subject while OpenValue stays 0, so closing
      // the list stores the proposal and Esc leaves the cell empty.
      e.ListIndex = v > 0 ? v : memory;
      // The remembered subject may no longer exist; -1 selects nothing and makes sAbcCommit leave
      // the cell alone.
      if (e.ListIndex > gData.LessonCnt) e.ListIndex = -1;
      e.Row = r;
      e.Col = c;
      e.ListOpen = true;
      action.ListOpened = true;
      return action;
    }
  }
}

bool sAbcCommit(AbcEdit& e, int& r, int& c) {
  if (!e.ListOpen) return false;
  e.ListOpen = false;
  r = e.Row;
  c = e.Col;
  if (!validRow(r) || c < 2 || c > 4) return true;
  AbcRec& row = gOpt.AbcTbl[r];
  int16_t& cell = subject(row, c);
  const int16_t now = c == 2 ? mag(cell) : cell;
  // An unchanged choice opens no undo step. Index 0 is a valid choice and empties the cell.
  if (e.ListIndex >= 0 && e.ListIndex <= gData.LessonCnt && e.ListIndex != now) {
    bool stepOpened = false;
    remember(stepOpened);
    if (gOpt.AbcCnt < r) gOpt.AbcCnt = static_cast<int16_t>(r);
    cell = static_cast<int16_t>(e.ListIndex);
  }
  return true;
}

bool sAbcEsc(AbcEdit& e, int& r, int& c) {
  if (!e.ListOpen) return false;
  e.ListIndex = e.OpenValue;
  return sAbcCommit(e, r, c);
}

}  // namespace hm
