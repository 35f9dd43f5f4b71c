/*
 * Lays out the lesson-group check list and decides which groups it offers, and makes bulk changes
 * to the lessons and lesson groups in gData: unit counts, deletion by grade, and deletion or
 * removal of pieces at marked day-periods. The bulk changes open one undo step and remember the
 * records before touching them, and set DataChanged at the end. Records, rows and pieces count
 * from 1. A piece is spread over Day, Period, Stat, BlockId and BlockHead and one character of
 * each mark string, so these must be shifted and cleared together. The last digit of Stat tells
 * its place in a block: 1 first, 2 middle, 3 last, 0 alone.
 */
#include "engine/edits/lessons/sjyu_bulk.h"

#include <algorithm>
#include <cmath>

#include "common/checklist.h"
#include "common/globals.h"
#include "common/itte.h"
#include "common/junsort.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kMaru = "○";
constexpr const char* kBlank = "　";

int clampCount(int v, int hi) { return std::clamp(v, 0, hi); }

// An index must lie within both the stored count and the vector, since the two can differ; 0 means
// no reference and is refused.
template <class Tbl>
bool inTable(const Tbl& tbl, int cnt, int i) {
  return i >= 1 && i <= cnt && i < static_cast<int>(tbl.size());
}

// Keeps row loops inside the fixed row arrays even when the stored count is out of range.
int rowsOf(const SJyugyoRec& g) { return clampCount(g.RowCnt, kMaxSRows); }

// One undo step holding every lesson and every group.
void sStepAllRecords() {
  sItteStepOpen();
  sItteKiokuJyu(0);
  sItteKiokuSJyu(0);
}

}  // namespace

// ---- lesson-group check list ----

SChoiceLayout fSChoiceLayout(int n, int ratio, double w0) {
  // The lesson-group kind of the reordering dialogs has this list's
  // arithmetic: one layout for both.
  JunSort s;
  s.Kind = JunKind::Group;
  // A negative n counts as an empty list, and a ratio other than the three list sizes falls back
  // to the middle one.
  s.N = std::max(n, 0);
  s.Ratio = ratio == kListSmall || ratio == kListLarge ? ratio : kListMiddle;
  s.Page = 1;
  sJunLayout(s, w0);
  SChoiceLayout l;
  l.ratio = s.Ratio;
  l.rows = s.Rows;
  l.columns = s.Columns;
  l.perPage = s.PerPage;
  l.pages = s.Pages;
  l.width = s.Width;
  l.height = s.Height;
  l.toCorner = s.ToTopLeft;
  l.pageSwitch = s.PageSwitch;
  // Reckoned from the width the dialog ends with: a narrow list widened to
  // 7200 would otherwise put the page switch over the instruction.
  l.pageSwitchLeft = l.width - 200 - kJunPageSwitchW;
  return l;
}

SChoiceRow fSChoiceRow(const SChoiceLayout& l, int g, int captionChars, double templatePoints) {
  SChoiceRow row;
  // Both are raised to at least 1 because the cell and page reckoning divides by them.
  const int per = std::max(l.perPage, 1), rows = std::max(l.rows, 1);
  const CheckListCell c = fCheckListCell(g, per, rows);
  // Small rows are packed one column closer.
  const double rp = l.ratio == kListSmall ? rows - 1 : rows;
  row.page = fCheckListPage(g, per);
  row.left = c.column * 1700.0 / rp * 20 + 700;
  row.top = c.row * 250.0 / rows * 20 + 1400;
  const CheckListBox box = fCheckListBox(l.ratio, 1600, 220);
  row.width = box.width;
  row.height = box.height;
  // The deductions add up: a caption of 7 characters loses 2 points, one of 10 loses 3.5.
  row.points = templatePoints * box.fontScale - (captionChars > 6 ? 2 : 0) - (captionChars > 9 ? 1.5 : 0);
  return row;
}

std::string fSChoiceCaption(int g) {
  const TimetableData& d = gData;
  if (!inTable(d.SJyugyoTbl, d.SJyugyoCnt, g)) return "";
  return Trim(Left(d.SJyugyoTbl[g].Name.view(), 12));
}

// Modes other than 5 and 6 offer each group. Mode 5 refuses a group with an incomplete row or with
// no row to examine, while mode 6 lets both through. Rows whose subject lies beyond the subject
// table are passed over.
bool fSChoiceAvail(int g, int mode) {
  if (mode != 5 && mode != 6) return true;
  const TimetableData& d = gData;
  if (!inTable(d.SJyugyoTbl, d.SJyugyoCnt, g)) return true;
  const SJyugyoRec& s = d.SJyugyoTbl[g];
  const int pieces = clampCount(s.KomaCnt, kMaxKoma);
  bool incomplete = false, examined = false, open = false, allOpen = false;
  for (int r = 1; r <= rowsOf(s); ++r) {
    const SRow& m = s.Rows[r];
    if (m.Lesson > d.LessonCnt) continue;
    // A missing room or teacher does not make a row incomplete when GCSFLG2 or GCSFLG is 5; class
    // and subject are needed in any case.
    const bool complete =
        m.Class >= 1 && m.Lesson >= 1 && (m.Room >= 1 || gOpt.GCSFLG2 == 5) && (m.Teach >= 1 || gOpt.GCSFLG == 5);
    if (!complete) {
      incomplete = true;
      break;
    }
    examined = true;
    int opens = 0;
    for (int j = 1; j <= pieces; ++j)
      if (s.Day[j] == 0 && m.KomaMark.charAt(j) == kMaru) ++opens;
    open = opens > 0;
    allOpen = opens == pieces;
  }
  if (mode == 5) return !(incomplete || !examined || allOpen);
  return !(!incomplete && examined && !open);
}

// One incomplete row refuses the group. A group with no rows, or one outside the table, passes.
bool fSTChoiceAvail(int g) {
  const TimetableData& d = gData;
  if (!inTable(d.SJyugyoTbl, d.SJyugyoCnt, g)) return true;
  const SJyugyoRec& s = d.SJyugyoTbl[g];
  for (int r = 1; r <= rowsOf(s); ++r) {
    const SRow& m = s.Rows[r];
    if (m.Lesson > d.LessonCnt) continue;
    if (m.Class < 1 || m.Lesson < 1 || (m.Room < 1 && gOpt.GCSFLG2 != 5) || (m.Teach < 1 && gOpt.GCSFLG != 5))
      return false;
  }
  return true;
}

// ---- unit counts of lesson groups ----

void sSJyuJisuSet(SJyugyoRec& g, int n) {
  // The new count is brought into 0 to kMaxKoma first, so the loops below cannot leave the piece
  // arrays.
  n = clampCount(n, kMaxKoma);
  const int p = clampCount(g.KomaCnt, kMaxKoma);
  if (n >= p) {
    // An equal or larger count resets all pieces, not only the added ones: they lose their places
    // and become single blocks marked in each row. A smaller count leaves pieces 1 to n where they
    // are.
    for (int j = 1; j <= n; ++j) {
      g.Day[j] = g.Period[j] = 0;
      g.Stat[j] = kStatGroup;
      g.BlockId[j] = g.BlockHead[j] = static_cast<int16_t>(j);
      for (int r = 1; r <= rowsOf(g); ++r) g.Rows[r].KomaMark.setChar(j, kMaru);
    }
  } else {
    for (int j = n + 1; j <= kMaxKoma; ++j) {
      g.Day[j] = g.Period[j] = g.Stat[j] = g.BlockId[j] = g.BlockHead[j] = 0;
      for (int r = 1; r <= rowsOf(g); ++r) g.Rows[r].KomaMark.setChar(j, kBlank);
    }
    if (n >= 1) {
      // The new last piece closes the block it was cut in.
      int16_t& s = g.Stat[n];
      if (s == 31 || s == 41)
        s = 30;
      else if (s == 32)
        s = 33;
      else if (s == 42)
        s = 43;
    }
  }
  g.KomaCnt = static_cast<int16_t>(n);
}

void sSJyuJisuApply(const std::vector<SenItem>& chosen, const std::vector<int16_t>& newCount) {
  TimetableData& d = gData;
  sItteStepOpen();
  sItteKiokuSJyu(0);
  for (int g = 1; g <= d.SJyugyoCnt && g < static_cast<int>(d.SJyugyoTbl.size()); ++g) {
    if (g >= static_cast<int>(chosen.size()) || chosen[g].ChkFlg != 1) continue;
    // A chosen group without an entry in newCount gets 0, which removes all its pieces.
    const int n = g < static_cast<int>(newCount.size()) ? newCount[g] : 0;
    sSJyuJisuSet(d.SJyugyoTbl[g], n);
  }
  d.DataChanged = 1;
}

// ---- unit counts of lessons ----

void sJyuJisuSet(JyugyoRec& r, int n, int t) {
  n = clampCount(n, kMaxKoma);
  t = std::clamp(t, 1, 3);
  // Every piece comes off first: the new blocks never span two days, and a
  // piece cut now never comes back later with an old place.
  for (int j = 1; j <= kMaxKoma; ++j) r.Day[j] = r.Period[j] = 0;
  r.KomaCnt = static_cast<int16_t>(n);
  for (int j = 1; j <= kMaxKoma; ++j) r.KomaMark.setChar(j, j <= n ? kMaru : kBlank);
  // Only full blocks of t are formed and the rest stay single. With n = 7 and t = 3, pieces 1 to 6
  // make two blocks and 7 stands alone; with t = 1 there are no blocks.
  const int inBlocks = t > 1 ? t * (n / t) : 0;
  for (int j = 1; j <= kMaxKoma; ++j) {
    if (j > n) {
      r.BlockId[j] = r.BlockHead[j] = r.Stat[j] = 0;
      continue;
    }
    r.BlockId[j] = r.BlockHead[j] = static_cast<int16_t>(j);
    r.Stat[j] = kStatLesson;
    if (j <= inBlocks) {
      const int m = j % t;
      if (m == 1) {
        r.Stat[j] = 11;
      } else {
        r.Stat[j] = m == 0 ? 13 : 12;
        // The id is handed on from the piece before, so it must run in ascending order. For n = 5
        // and t = 2 the states of pieces 1 to 4 are 11, 13, 11, 13 and the ids of all five are 1,
        // 1, 3, 3, 5. BlockHead stays each piece's own number.
        r.BlockId[j] = r.BlockId[j - 1];
      }
    }
  }
}

void sJyuJisuApply(const std::vector<SenItem>& lessons, const std::vector<SenItem>& classes,
                   const std::vector<int16_t>& counts, int t) {
  TimetableData& d = gData;
  sItteStepOpen();
  sItteKiokuJyu(0);
  if (!d.JyugyoTbl.empty()) {
    JyugyoRec& blank = d.JyugyoTbl[0];
    blank.Jid = "";
    blank.Jid2 = "";
    blank.JidRyaku = "";
  }
  auto listed = [](const std::vector<SenItem>& list, int idx) {
    for (int i = 1; i <= fJunCount(list); ++i)
      if (fJunItem(list, i) == idx) return true;
    return false;
  };
  for (int l = 1; l <= d.JyugyoCnt && l < static_cast<int>(d.JyugyoTbl.size()); ++l) {
    JyugyoRec& r = d.JyugyoTbl[l];
    // A lesson changes only when both its subject and its class are in the chosen lists; one
    // without a subject is left alone.
    if (r.Lesson < 1 || !listed(lessons, r.Lesson) || !listed(classes, r.Class)) continue;
    const int n = r.Lesson < static_cast<int>(counts.size()) ? counts[r.Lesson] : 0;
    sJyuJisuSet(r, n, t);
  }
  d.DataChanged = 1;
}

// ---- deleting the lessons of chosen grades ----

bool fNenMatch(int c, int k) {
  const TimetableData& d = gData;
  if (!inTable(d.ClassTbl, d.ClassCnt, c) || k < 1 || k > 19) return false;
  // Grades are compared by trimmed name. An empty grade name matches nothing, so classes without a
  // grade do not fall under an unused entry.
  const std::string name = Trim(gNames.GakunenName[k]);
  return !name.empty() && Trim(d.ClassTbl[c].Gakunen) == name;
}

namespace {
// The first matching grade wins when two carry the same name; 0 means that the class has none.
int fNenOf(int c) {
  for (int k = 1; k <= 19; ++k)
    if (fNenMatch(c, k)) return k;
  return 0;
}
}  // namespace

std::array<bool, 20> fNenDelOffered() {
  const TimetableData& d = gData;
  std::array<bool, 20> on{};
  for (int l = 1; l <= d.JyugyoCnt && l < static_cast<int>(d.JyugyoTbl.size()); ++l)
    if (d.JyugyoTbl[l].Class >= 1) on[fNenOf(d.JyugyoTbl[l].Class)] = true;
  for (int g = 1; g <= d.SJyugyoCnt && g < static_cast<int>(d.SJyugyoTbl.size()); ++g) {
    const SJyugyoRec& s = d.SJyugyoTbl[g];
    for (int r = 1; r <= rowsOf(s); ++r)
      if (s.Rows[r].Class >= 1) on[fNenOf(s.Rows[r].Class)] = true;
  }
  // Slot 0 collected the classes without a grade, which cannot be ticked, so it is cleared before
  // the result goes out.
  on[0] = false;
  return on;
}

void sNenDel(const std::array<bool, 20>& ticked) {
  TimetableData& d = gData;
  sStepAllRecords();
  auto chosen = [&](int c) {
    const int k = fNenOf(c);
    // Requiring k of at least 1 keeps lessons without a class or with an unknown grade, whatever
    // ticked[0] holds.
    return k >= 1 && ticked[k];
  };
  d.JyugyoCnt = static_cast<int16_t>(std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1));
  // Runs backwards, so the records that close a gap have already been examined and none is
  // skipped.
  for (int l = d.JyugyoCnt; l >= 1; --l) {
    if (!chosen(d.JyugyoTbl[l].Class)) continue;
    for (int q = l; q < d.JyugyoCnt; ++q) d.JyugyoTbl[q] = d.JyugyoTbl[q + 1];
    --d.JyugyoCnt;
  }
  // Numbers follow positions again after the gaps are closed.
  for (int l = 1; l <= d.JyugyoCnt; ++l) d.JyugyoTbl[l].No = static_cast<int16_t>(l);

  d.SJyugyoCnt = static_cast<int16_t>(std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1));
  for (int g = d.SJyugyoCnt; g >= 1; --g) {
    SJyugyoRec& s = d.SJyugyoTbl[g];
    if (s.RowCnt < 1) continue;
    s.RowCnt = static_cast<int16_t>(rowsOf(s));
    for (int r = s.RowCnt; r >= 1; --r) {
      if (!chosen(s.Rows[r].Class)) continue;
      // The ID texts belong to their row and move with it.
      for (int q = r; q < s.RowCnt; ++q) {
        s.Rows[q] = s.Rows[q + 1];
        s.TextA[q] = s.TextA[q + 1];
        s.TextB[q] = s.TextB[q + 1];
        s.TextC[q] = s.TextC[q + 1];
      }
      s.Rows[s.RowCnt] = SRow{};
      s.TextA[s.RowCnt] = s.TextB[s.RowCnt] = s.TextC[s.RowCnt] = "";
      --s.RowCnt;
    }
    // A group goes only once its last row has gone; one with rows of other grades stays with
    // those.
    if (s.RowCnt > 0) continue;
    for (int q = g; q < d.SJyugyoCnt; ++q) d.SJyugyoTbl[q] = d.SJyugyoTbl[q + 1];
    --d.SJyugyoCnt;
  }
  for (int g = 1; g <= d.SJyugyoCnt; ++g) d.SJyugyoTbl[g].No = static_cast<int16_t>(g);
  d.DataChanged = 1;
}

// ---- lessons at marked day-periods ----

JdhCell fJdhCell(double w, double h, int days, int periods, int d, int p) {
  JdhCell c;
  if (days < 1 || periods < 1) return c;
  // Each day has a share of w / days and its cell is a little narrower, centred in the share. With
  // w = 6000 and 5 days the share is 1200 and the cell 1000, so day 2 starts at 1200 + 100 = 1300.
  // Periods work the same way down the height.
  const double cw = w / (days + 1), a = w / days, ch = h / (periods + 1), b = h / periods;
  c.left = (d - 1) * a + (a - cw) / 2;
  c.top = (p - 1) * b + (b - ch) / 2;
  c.width = cw;
  c.height = ch;
  return c;
}

// Reverses fJdhCell by whole shares, so the margin around a cell counts as the cell: with shares
// of 1200, x = 1250 is day 2 although its cell starts at 1300. A point outside the grid, the right
// and bottom edges included, gives 0, 0.
std::array<int, 2> fJdhHit(double w, double h, int days, int periods, double x, double y) {
  if (days < 1 || periods < 1 || w <= 0 || h <= 0) return {0, 0};
  const double a = w / days, b = h / periods;
  const double d = std::floor(x / a) + 1, p = std::floor(y / b) + 1;
  // The range is tested while the values are still doubles, so a far-off coordinate is refused
  // before the conversion to int.
  if (d < 1 || d > days || p < 1 || p > periods) return {0, 0};
  return {static_cast<int>(d), static_cast<int>(p)};
}

namespace {

// An unplaced piece has day and period 0 and never matches; the bounds also guard the grid access.
bool atMark(const SlotGrid& marks, int day, int period) {
  return day >= 1 && day <= kMaxDays && period >= 1 && period <= kMaxPeriods && marks.at(day, period) != 0;
}

// Piece j deleted from r; marks(f) visits every mark string of the record.
template <class Rec, class Marks>
void delPiece(Rec& r, int j, Marks marks) {
  const int n = clampCount(r.KomaCnt, kMaxKoma);
  const int s = r.Stat[j], u = s % 10, base = s - u;
  if ((u == 1 || u == 2) && j + 1 <= n) {
    const int nx = r.Stat[j + 1];
    if (nx - base == 2 || nx - base == 3) r.Stat[j + 1] = static_cast<int16_t>(base);
  } else if (u == 3 && j >= 2) {
    const int pv = r.Stat[j - 1];
    // Deleting the last piece makes the one before it the end of the block: 11, 12, 13 becomes 11,
    // 13, and 11, 13 becomes a single 10.
    if (pv % 10 == 1)
      r.Stat[j - 1] = static_cast<int16_t>(pv - 1);
    else if (pv % 10 == 2)
      r.Stat[j - 1] = static_cast<int16_t>(pv + 1);
  }
  for (int q = j; q < n; ++q) {
    r.Day[q] = r.Day[q + 1];
    r.Period[q] = r.Period[q + 1];
    r.Stat[q] = r.Stat[q + 1];
    r.BlockId[q] = r.BlockId[q + 1];
    r.BlockHead[q] = r.BlockHead[q + 1];
  }
  // After the shift slot n holds a leftover copy, or the deleted piece itself when j is n, and is
  // cleared.
  r.Day[n] = r.Period[n] = r.Stat[n] = r.BlockId[n] = r.BlockHead[n] = 0;
  r.KomaCnt = static_cast<int16_t>(n - 1);
  marks([&](FixStr<32>& m) {
    for (int q = j; q < n; ++q) {
      const std::string next(m.charAt(q + 1));
      m.setChar(q, next);
    }
    m.setChar(n, kBlank);
  });
}

template <class Rec, class Marks>
void delAtMarks(Rec& r, const SlotGrid& marks, Marks eachMark) {
  const int n = clampCount(r.KomaCnt, kMaxKoma);
  if (n < 1) return;
  // From the last piece down, because a deletion shifts later pieces into lower places that would
  // otherwise be missed.
  for (int j = n; j >= 1; --j)
    if (atMark(marks, r.Day[j], r.Period[j])) delPiece(r, j, eachMark);
  // Block ids follow the states again, so a block cut in two becomes two.
  for (int j = 1; j <= r.KomaCnt; ++j) {
    r.BlockHead[j] = static_cast<int16_t>(j);
    const int u = r.Stat[j] % 10;
    // A piece with last digit 0 or 1 opens a block and the others take the id before them: states
    // 10, 11, 13 give ids 1, 2, 2.
    r.BlockId[j] = static_cast<int16_t>(u == 0 || u == 1 || j == 1 ? j : r.BlockId[j - 1]);
  }
}

// Each kind of mask counts only while its own option is 1. A reference outside its table, such as
// 0 for none, is not masked.
bool maskedEntity(int c, int l, int t) {
  const TimetableData& d = gData;
  if (gOpt.OPTMASKT == 1 && inTable(d.TeachTbl, d.TeachCnt, t) && d.TeachTbl[t].Mask == 1) return true;
  if (gOpt.OPTMASKC == 1 && inTable(d.ClassTbl, d.ClassCnt, c) && d.ClassTbl[c].Mask == 1) return true;
  return gOpt.OPTMASKL == 1 && inTable(d.LessonTbl, d.LessonCnt, l) && d.LessonTbl[l].Mask == 1;
}

bool slotMasked(int day, int period) {
  const SlotGrid& m = gOpt.OptMaskGrid;
  // Cell 0, 0 of the mask grid is its switch: while it is 0, no day-period is masked.
  return m.at(0, 0) != 0 && day >= 1 && day <= kMaxDays && period >= 1 && period <= kMaxPeriods &&
         m.at(day, period) > 0;
}

template <class Rec, class Masked>
void hazAtMarks(Rec& r, const SlotGrid& marks, bool useMasks, Masked entityMasked) {
  const int n = clampCount(r.KomaCnt, kMaxKoma);
  auto off = [&](int q) {
    r.Day[q] = r.Period[q] = 0;
    const int s = r.Stat[q];
    // States 20 to 23 fall to 10 to 13 and 40 to 43 to 30 to 33, so the place within the block is
    // kept; other states stay as they are.
    if ((s >= 20 && s <= 23) || (s >= 40 && s <= 43)) r.Stat[q] = static_cast<int16_t>(s - 10);
  };
  for (int j = n; j >= 1; --j) {
    if (!atMark(marks, r.Day[j], r.Period[j])) continue;
    if (useMasks && (slotMasked(r.Day[j], r.Period[j]) || entityMasked())) continue;
    const int u = r.Stat[j] % 10;
    if (u >= 1 && u <= 3) {
      const int16_t id = r.BlockId[j];
      // The whole block comes off together, including pieces at unmarked day-periods. Their day
      // and period become 0, so the outer loop does not match them again.
      for (int q = 1; q <= n; ++q)
        if (r.BlockId[q] == id) off(q);
    } else {
      off(j);
    }
  }
}

}  // namespace

// Removes the marked pieces altogether, so KomaCnt falls; sJDHHaz only takes them off their places
// and keeps the count.
void sJDHDel(const SlotGrid& marks) {
  TimetableData& d = gData;
  sStepAllRecords();
  for (int l = 1; l <= d.JyugyoCnt && l < static_cast<int>(d.JyugyoTbl.size()); ++l) {
    JyugyoRec& r = d.JyugyoTbl[l];
    delAtMarks(r, marks, [&](auto f) { f(r.KomaMark); });
  }
  for (int g = 1; g <= d.SJyugyoCnt && g < static_cast<int>(d.SJyugyoTbl.size()); ++g) {
    SJyugyoRec& s = d.SJyugyoTbl[g];
    delAtMarks(s, marks, [&](auto f) {
      // A group's pieces are shared by its rows while each row has its own mark string, so the
      // deletion must shift the string of every row.
      for (int r = 1; r <= rowsOf(s); ++r) f(s.Rows[r].KomaMark);
    });
  }
  d.DataChanged = 1;
}

void sJDHHaz(const SlotGrid& marks, bool useMasks) {
  TimetableData& d = gData;
  sStepAllRecords();
  for (int l = 1; l <= d.JyugyoCnt && l < static_cast<int>(d.JyugyoTbl.size()); ++l) {
    JyugyoRec& r = d.JyugyoTbl[l];
    hazAtMarks(r, marks, useMasks, [&] { return maskedEntity(r.Class, r.Lesson, r.Teach); });
  }
  for (int g = 1; g <= d.SJyugyoCnt && g < static_cast<int>(d.SJyugyoTbl.size()); ++g) {
    SJyugyoRec& s = d.SJyugyoTbl[g];
    // Any member row protects the piece, whether it takes part in it or not.
    hazAtMarks(s, marks, useMasks, [&] {
      for (int r = 1; r <= rowsOf(s); ++r)
        if (maskedEntity(s.Rows[r].Class, s.Rows[r].Lesson, s.Rows[r].Teach)) return true;
      return false;
    });
  }
  d.DataChanged = 1;
}

}  // namespace hm
