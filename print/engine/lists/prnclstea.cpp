/*
 * Draws the combined list of classes and teachers, classes first, in three forms: days across,
 * days across with all details, and days down. Each entry point makes a ClsTeaRun, which gathers
 * the rows of both kinds, works out how many days and rows fit a page, and then draws block of
 * days by block of days, row by row. The heading functions read ListDays and ListPerPage from
 * gPrnRun, so run sets them before the first heading. Heading and cells both take their measures
 * from sizes and have to agree on it to line up.
 */
#include "print/engine/lists/prnclstea.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/print/prnsettings.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/engine/lists/prnallrows.h"
#include "print/engine/prncell.h"
#include "print/engine/prndayhead.h"
#include "print/engine/prnframe.h"
#include "print/engine/lists/prnlist.h"
#include "print/engine/lists/prnlistgrid.h"
#include "print/engine/lists/prnlistkind.h"
#include "print/engine/prnpageset.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

// Counts how often b fits whole into a; a size of 0 or less gives 1 instead of a division by zero.
int floorDiv(double a, double b) { return b > 0 ? static_cast<int>(std::floor(a / b)) : 1; }

// The number of items switched on, which is the number of text lines a cell needs.
int linesOf(const ItemOrder& o) {
  int n = 0;
  for (int j = 1; j <= 4; ++j) n += o[static_cast<std::size_t>(j)] > 0;
  return n;
}

// The sizes of the list: rows as high as the larger item-line count.
PrnListSize sizes() {
  PrnListSize z = fPrnListSize(fPrnListKind(kPrnClass));
  // Classes and teachers share one grid, so both get the larger line count. It is at least 1, so a
  // row keeps its height with every item off.
  z.n = std::max({linesOf(gPrnSet.CPFlg), linesOf(gPrnSet.TPFlg), 1});
  // Replaces the class list's own height: with L = 200 and three lines a row is 640 high.
  z.H = z.L * z.n + 40;
  return z;
}

int countOf(const std::vector<int16_t>& list) {
  return list.empty() ? 0 : std::clamp<int>(list[0], 0, static_cast<int>(list.size()) - 1);
}

// One row (column) of the list: the entity, its kind and its layer (0 in
// the plain forms).
struct Row {
  // Chosen per row, since class and teacher rows stand in the same list and draw their names and
  // items differently.
  const PrnListKind* kind;
  int entity;
  int layer;
};

void markRows(int16_t first) { prnKeiMarkClsTea(first); }

// The all-details form's marks: over its rows, by entity change.
std::vector<AllRowRec> gAllRows;
// Rows 1 to this number are class rows and the rest are teacher rows. It stands at file level with
// gAllRows because the mark function is a plain pointer that receives just the first row.
int gAllClassRows = 0;
void markAllRows(int16_t first) { prnKeiMarkAllClsTea(gAllRows, gAllClassRows, first); }

class ClsTeaRun {
public:
  ClsTeaRun(PrintTarget& t, bool all, bool tate) : t_(t), all_(all), tate_(tate), f_(t) {}
  void run();

private:
  bool across(const Row& row, int r, int s);
  bool down(const Row& row, int c, int s);
  // The counts passed on are rows, not entities: in the all-details form an entity with three
  // layers counts three times.
  int head(int s) {
    const auto c = static_cast<int16_t>(classes_), te = static_cast<int16_t>(teachers_);
    return tate_ ? prnClsTeaListTateHead(t_, static_cast<int16_t>(s), c, te)
                 : prnClsTeaListHead(t_, static_cast<int16_t>(s), c, te);
  }

  PrintTarget& t_;
  bool all_, tate_;
  PrnFrame f_;
  std::vector<Row> rows_;
  int classes_ = 0, teachers_ = 0;  // rows of each kind
  bool stopped_ = false;
  // This and the next two fields remember where drawing ended, so that run can place the closing
  // comment below it.
  bool lastTeacher_ = false;        // the last row drawn was a teacher's
  int lastDays_ = 0, lastPeriod_ = 0;
  std::unique_ptr<PrnAllIndex> clsIndex_, teaIndex_;
};

void ClsTeaRun::run() {
  const PrintSettings& p = gPrnSet;
  PrintRunState& r = gPrnRun;
  const PrnListKind& cls = fPrnListKind(kPrnClass);
  const PrnListKind& tea = fPrnListKind(kPrnTeach);
  const std::vector<int16_t>& cl = r.TargetList[kPrnClass];
  const std::vector<int16_t>& tl = r.TargetList[kPrnTeach];
  if (all_) {
    // Rows of a kind without targets are not read from the copy.
    prnAllRowsCls(cl);
    prnAllRowsTea(tl);
    gAllRows.assign(1, AllRowRec{});
    // The order of this pair puts the class rows first, which gAllClassRows relies on.
    for (const auto& [list, kind, count] : {std::tuple{&r.AllRowListCls, &cls, countOf(cl)},
                                            std::tuple{&r.AllRowListTea, &tea, countOf(tl)}}) {
      if (count <= 0) continue;
      // Element 0 holds the row count; the clamp keeps it inside the list.
      const int n = std::clamp<int>((*list)[0].Entity, 0, static_cast<int>(list->size()) - 1);
      for (int i = 1; i <= n; ++i) {
        const AllRowRec& ro = (*list)[static_cast<std::size_t>(i)];
        rows_.push_back({kind, ro.Entity, ro.Layer});
        gAllRows.push_back(ro);
      }
      (kind == &cls ? classes_ : teachers_) = n;
    }
    gAllRows[0].Entity = static_cast<int16_t>(gAllRows.size() - 1);
    gAllClassRows = classes_;
    // Built once per run, so a cell looks its lessons up instead of scanning the tables again.
    clsIndex_ = std::make_unique<PrnAllIndex>(kPrnClass);
    teaIndex_ = std::make_unique<PrnAllIndex>(kPrnTeach);
  } else {
    classes_ = countOf(cl);
    teachers_ = countOf(tl);
    for (int i = 1; i <= classes_; ++i) rows_.push_back({&cls, cl[static_cast<std::size_t>(i)], 0});
    for (int i = 1; i <= teachers_; ++i) rows_.push_back({&tea, tl[static_cast<std::size_t>(i)], 0});
  }
  const int n = static_cast<int>(rows_.size());
  // The fit, page set-up and teacher totals of a teacher list of n rows.
  PrnListKind fit = tea;
  if (!tate_) fit.teacher = false;  // across: the plain list's fit
  if (!fPrnListStart(f_, t_, fit, tate_, n, sizes().n)) return;
  // The across form cleared the teacher flag for the fit, so the totals are counted here for the
  // teacher rows.
  if (!tate_) sTeachJisuCount();
  const PrnListSize z = sizes();
  const double SW = t_.ScaleWidth(), SH = t_.ScaleHeight();
  // Every count is at least 1 (and the days down at most the week's).
  if (tate_) {
    // Counts the period rows that fit and then whole days of z.P periods. With L = 200, three
    // lines (H = 640), 6 periods and a height of 15200, 2200 goes off the top, 13000 / 640 is 20.3
    // rows, and that gives 3 days.
    const int days = floorDiv((SH + t_.ScaleTop - 3 * z.L * z.n - 2 * z.L) / z.H, z.P);
    r.ListDays = CIntClamp(std::clamp(days, 1, std::max<int>(z.days, 1)));
    // One column goes to the day and period labels, hence the subtraction after the division.
    r.ListPerPage = CIntClamp(std::max(floorDiv(SW + t_.ScaleLeft - 3 * z.C - 1, z.W) - 1, 1));
    sPrnListSizeWarn(r.SizeWarnFlgClsTea, n, r.ListPerPage);
  } else {
    // The lower limit of 1 matters beyond the layout: the day loop below steps by ListDays and
    // would not advance with 0.
    r.ListDays = CIntClamp(std::max(floorDiv((SW + t_.ScaleLeft - z.C * p.Letters) / z.W, z.P), 1));
    // One row goes to the period labels. With L = 200, H = 640 and a height of 11480, 10879 / 640
    // gives 16, which leaves 15 rows.
    r.ListPerPage = CIntClamp(std::max(floorDiv(SH + t_.ScaleTop - 3 * z.L - 1, z.H) - 1, 1));
  }
  void (*mark)(int16_t) = all_ ? markAllRows : markRows;
  bool begun = false;
  // Each block of days goes through the whole row list again: a six-day week at 3 days a page
  // starts blocks at days 1 and 4.
  for (int s = 1; s <= z.days && !stopped_; s += r.ListDays) {
    t_.ForeColor = 0;
    int at = 0;
    for (int i = 1; i <= n; ++i) {
      ++at;
      // Taken once per run, for the very first row: the page is already open, so the row is marked
      // and the heading drawn without a page break.
      if (!begun) {
        begun = true;
        mark(static_cast<int16_t>(i));
        if (!f_.step([&] { return head(1); })) return;
      } else if (at > r.ListPerPage || i == 1) {
        // Comes at a full page and at the first row of each later block of days. A false result
        // ends the run at once, while stopped_ ends the drawing but still lets the closing comment
        // and finish run.
        if (!fPrnListBreak(f_, t_, mark, i, [&] { return head(s); }, stopped_)) return;
        if (stopped_) break;
        at = 1;
      }
      const Row& row = rows_[static_cast<std::size_t>(i - 1)];
      if (!(tate_ ? down(row, at, s) : across(row, at, s))) return;
    }
  }
  if (p.CMTFlg == 1) {
    if (!f_.step([&] { return t_.Print(""); })) return;
    const int lc = linesOf(p.CPFlg), lt = linesOf(p.TPFlg);
    if (tate_) {
      // The lowest row of the down form is the total row. For 2 days of 6 periods this gives 6 + 8
      // = 14 row heights, the same D * P + 2 that down uses for its totals.
      t_.CurrentY = (lastDays_ - 1) * z.H * z.P + (lastPeriod_ + 1) * z.H + 2 * z.L + 20;
    } else if (!all_ && lt > lc && !lastTeacher_) {
      // Rows are as high as the kind with more lines, so after a row of the other kind the missing
      // lines are added. With L = 200, four teacher lines, two class lines and a class row last,
      // the shift is 320.
      t_.CurrentY += z.L * (lt - lc - 0.5) + 20;
    } else if (!all_ && lc > lt && lastTeacher_) {
      t_.CurrentY += z.L * (lc - lt - 0.5) + 20;
    } else {
      t_.CurrentY += 20 - z.L / 2;
    }
    if (!f_.step([&] { return t_.Print(p.CMTTEXT); })) return;
  }
  f_.finish(true, false);
}

bool ClsTeaRun::across(const Row& row, int r, int s) {
  const PrintSettings& p = gPrnSet;
  const PrnListSize z = sizes();
  const PrnListKind& k = *row.kind;
  // Row 0 of the grid holds the period labels and two lines above it the title and days, so row 1
  // starts at H + 2 L.
  const double top = r * z.H + 2 * z.L;
  const int D = gPrnRun.ListDays;
  const int Dpage = std::min<int>(z.days, D);
  lastTeacher_ = k.teacher;
  // In the all-details form the name and total stand at an entity's first layer, and again at the
  // top of a page when its rows continue there.
  if (!all_ || r == 1 || row.layer == 1) {
    if (!fPrnListName(f_, t_, k, row.entity, z, 20, top + 20, top + z.L + 20)) return false;
    if (k.teacher &&
        !fPrnListTotal(f_, t_, row.entity, z, (1 + Dpage * z.P) * z.W + 20 + (p.Letters - 1) * z.C / 2, top + 20))
      return false;
  }
  AllItemRec item;
  // The second condition ends the last block at the week's end, when fewer than D days are left.
  for (int d = s, j = 1; d < s + D && d <= z.days; ++d, ++j) {
    for (int per = 1; per <= z.P; ++per) {
      // Column 0 holds the names. With 6 periods, period 1 of the second day shown falls in column
      // 7.
      const double x = ((j - 1) * z.P + per) * z.W;
      if (all_) {
        const PrnAllIndex& index = k.teacher ? *teaIndex_ : *clsIndex_;
        const std::vector<PrnAllElem>& el = index.at(row.entity, d, per);
        // Cleared for each slot, so a slot with fewer lessons than this layer draws an empty cell
        // and not the previous one's lesson.
        item = AllItemRec{};
        if (row.layer >= 1 && row.layer <= static_cast<int>(el.size()))
          sPrnAllItemOf(el[static_cast<std::size_t>(row.layer - 1)], item);
        if (!fPrnListItemCell(f_, t_, k, row.entity, item, linesOf(*k.order), d, per, z, x, top)) return false;
      } else if (!fPrnListCell(f_, t_, k, row.entity, d, per, z, x, top, k.teacher)) {
        return false;
      }
    }
    DoEvents();
  }
  return true;
}

bool ClsTeaRun::down(const Row& row, int c, int s) {
  const PrintSettings& p = gPrnSet;
  const PrnListSize z = sizes();
  const PrnListKind& k = *row.kind;
  const double x = z.W * c;
  const int D = gPrnRun.ListDays;
  // The two name positions follow the line count: 2 L and 4 L for one line, 2 L and 3 L for two, 3
  // L and 4 L for more, each plus 40.
  if (!fPrnListName(f_, t_, k, row.entity, z, x + 20, (z.n <= 2 ? 2 : 3) * z.L + 40,
                    (z.n == 2 ? 3 : 4) * z.L + 40))
    return false;
  if (k.teacher) {
    // The total goes below the label row and the D * P period rows, counted with the full ListDays
    // even when the last block has fewer days.
    const double base = (D * z.P + 2) * z.H;
    const double ty = z.n <= 1 ? base + z.L + 40 : base + 40 - (z.n > 2 ? z.L : 0);
    if (!fPrnListTotal(f_, t_, row.entity, z, x + (p.Letters - 1) * z.C / 2 + 40, ty)) return false;
  }
  lastDays_ = 0;
  lastPeriod_ = 0;
  for (int d = s, j = 1; d < s + D && d <= z.days; ++d, ++j) {
    lastDays_ = j;
    for (int per = 1; per <= z.P; ++per) {
      if (!fPrnListCell(f_, t_, k, row.entity, d, per, z, x, 2 * z.L + ((j - 1) * z.P + per) * z.H, k.teacher))
        return false;
    }
    // One past the last period; the placing of the closing comment in run counts on this value.
    lastPeriod_ = z.P + 1;
    DoEvents();
  }
  return true;
}

}  // namespace

int prnClsTeaListHead(PrintTarget& t, int16_t s, int16_t classes, int16_t teachers) {
  const PrintRunState& r = gPrnRun;
  const PrnListSize z = sizes();
  const int D = std::min<int>(z.days, r.ListDays);
  // The last page may hold fewer rows than fit, and the grid is drawn for those alone.
  const int R = fPrnListOnPage(classes + teachers, r.ListPerPage, r.PageNo);
  int rc = prnListGridTea(t, 0, 2 * z.L, z.P, z.W, z.H, D, R);
  if (rc == 0) rc = fPrnListTitle(t, "＜クラスと先生の授業一覧＞  ", z);
  if (rc != 0) return rc;
  // Day names are left out when OBIFLG is on, as the columns then carry the running numbers of
  // SlotNo instead of period labels.
  if (gOpt.OBIFLG <= 0)
    for (int k = 0; k < D && s + k <= z.days; ++k) {
      t.CurrentX = (z.P + 1) * z.W / 2 + k * z.P * z.W;
      t.CurrentY = z.L;
      if ((rc = prnDayHeadList(t, s + k, z.W * (1 + (k + 1) * z.P))) != 0) return rc;
    }
  const double y = z.n <= 1 ? 2 * z.L + 40 : 3 * z.L + 40;
  for (int j = 1; j <= D; ++j)
    for (int k = 1; k <= z.P; ++k) {
      std::string label;
      const int d = s + j - 1;
      // With OBIFLG on, a column without a positive slot number, or past the week's end, keeps an
      // empty label.
      if (gOpt.OBIFLG <= 0) label = Trim(gData.JigenLabel[static_cast<std::size_t>(k)]);
      else if (d <= z.days && r.SlotNo[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)] > 0)
        label = std::to_string(r.SlotNo[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)]);
      // Column k runs from k * W to (k + 1) * W, so the label starts near its middle, moved back
      // by half a letter.
      t.CurrentX = z.W * (k + 0.5) + (j - 1) * z.P * z.W + 20 - z.C / 2;
      t.CurrentY = y;
      if ((rc = prnCellText(t, label, z.W * ((j - 1) * z.P + k + 1))) != 0) return rc;
    }
  return 0;
}

int prnClsTeaListTateHead(PrintTarget& t, int16_t s, int16_t classes, int16_t teachers) {
  const PrintSettings& p = gPrnSet;
  const PrintRunState& r = gPrnRun;
  const PrnListSize z = sizes();
  const int D = r.ListDays;
  const int cols = fPrnListOnPage(classes + teachers, r.ListPerPage, r.PageNo);
  int rc = prnListGridTateTea(t, 0, 2 * z.L, z.P, z.W, z.H, D, cols);
  if (rc == 0) rc = fPrnListTitle(t, "＜クラスと先生の授業一覧＞    ", z);
  if (rc != 0) return rc;
  // Unlike z.n this can be 0, when both kinds have every item off.
  const int L = std::max(linesOf(p.CPFlg), linesOf(p.TPFlg));
  const double foot = (D * z.P + 1) * z.H;
  t.CurrentX = 40;
  // With L = 200 the label lies 460 below foot for one, two or three lines, 660 for four and 260
  // for none.
  t.CurrentY = L <= 1 ? foot + (L + 1) * z.L + 60 : L == 2 ? foot + 2 * z.L + 60 : foot + (L - 1) * z.L + 60;
  if ((rc = prnCellText(t, " 計", z.W)) != 0) return rc;
  // Shifts the period label past the day name, in step with letter count and font size: 3 letters
  // at size 9 give 209.
  const double indent = 20 + 7 * p.Letters * t.FontSize;
  for (int k = 1; k <= D && s + k - 1 <= z.days; ++k) {
    const int d = s + k - 1;
    const std::string day = gData.YoubiLabel[static_cast<std::size_t>(d)];
    for (int l = 1; l <= z.P; ++l) {
      const double y = 2 * z.L + ((k - 1) * z.P + l) * z.H + 20;
      const std::string period = Trim(gData.JigenLabel[static_cast<std::size_t>(l)]);
      if (gOpt.OBIFLG > 0) {
        const int no = r.SlotNo[static_cast<std::size_t>(d)][static_cast<std::size_t>(l)];
        // A slot without a number keeps its label cell blank.
        if (no <= 0) continue;
        t.CurrentX = indent;
        t.CurrentY = y;
        rc = prnCellText(t, std::to_string(no), z.W);
      } else if (L < 2) {
        t.CurrentX = 20;
        t.CurrentY = y;
        // With a single line per row, day and period share it, so the day name is cut one letter
        // shorter to make room.
        rc = prnCellText(t, fncMojiLine(day, p.Letters - 1, 1) + period, z.W);
      } else {
        t.CurrentX = 20;
        t.CurrentY = y;
        rc = prnCellText(t, fncMojiLine(day, p.Letters, 1), z.W);
        t.CurrentX = indent;
        t.CurrentY = y + z.L;
        // Drawn after the day name succeeded; a failure of either call reaches the common test
        // below.
        if (rc == 0) rc = prnCellText(t, period, z.W);
      }
      if (rc != 0) return rc;
    }
  }
  return 0;
}

// Each call uses a fresh run object, so no rows or positions carry over. There is no all-details
// form with days down, which is why down does not look at a row's layer.
void prnClsTeaList(PrintTarget& t, int16_t) { ClsTeaRun(t, false, false).run(); }
void prnClsTeaListAll(PrintTarget& t, int16_t) { ClsTeaRun(t, true, false).run(); }
void prnClsTeaListTate(PrintTarget& t, int16_t) { ClsTeaRun(t, false, true).run(); }

}  // namespace hm
