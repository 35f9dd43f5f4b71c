/*
 * Prints the remaining-piece list as one table that runs over as many pages as it needs. Row 0 of
 * a page holds the title and page number, row 1 the headings, and the entries follow from row 2,
 * with e as the row last used. Each entry takes its ID and group from the group or lesson record
 * it points to, but its names from its own fields. A failed step returns at once without finish; a
 * stop leaves the loop and still reaches it.
 */
#include "print/engine/prnnokori.h"

#include <algorithm>
#include <array>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/engine/prncell.h"
#include "print/engine/prnframe.h"
#include "print/engine/prnpageset.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

// Column positions in units of ColUnit: lesson ID, group, teacher, subject,
// class, room, by Ryaku.
constexpr std::array<std::array<int, 6>, 3> kCols = {{
    {0, 8, 16, 24, 32, 40},
    {0, 8, 16, 21, 26, 31},
    {0, 8, 16, 20, 24, 28},
}};
constexpr std::array<const char*, 6> kHeads = {"授業ＩＤ", "選択授業", "先生名　　　", "科目名　", "クラス名　", "教室名　"};

}  // namespace

void prnNOKORI(PrintTarget& t, int16_t) {
  const TimetableData& d = gData;
  const PrintSettings& p = gPrnSet;
  PrintRunState& r = gPrnRun;
  PrnFrame f(t);
  f.okOnly();
  r.FitSize = p.FontSize;
  if (prnPageSet(t) != 0) return;

  // A Ryaku outside 0 to 2 drops the four name columns; only ID and group are printed then, placed
  // by the first set of columns.
  const bool named = p.Ryaku >= 0 && p.Ryaku <= 2;
  const std::array<int, 6>& cols = kCols[static_cast<std::size_t>(named ? p.Ryaku : 0)];
  const auto text = [&](double x, double y, const std::string& s) {
    t.CurrentX = x;
    t.CurrentY = y;
    return f.step([&] { return t.Print(s); });
  };
  // The page head's texts, each set into the room up to right.
  const auto fitted = [&](double x, double y, const std::string& s, double right) {
    t.CurrentX = x;
    t.CurrentY = y;
    return f.step([&] { return prnCellText(t, s, right); });
  };
  const auto head = [&] {
    const double U = r.ColUnit, R = r.RowHeight;
    const double pageX = t.ScaleLeft + (t.Width() - t.ScaleLeft) * 2 / 3;
    t.ForeColor = 0;
    if (!fitted(U, 0, "＜残り駒＞", pageX)) return false;
    if (!fitted(pageX, 0, Str(f.pageNumber()) + " ページ", fPrnPageRight(t))) return false;
    // Each heading up to the next column, the room's up to the page's edge.
    for (std::size_t c = 0; c < (named ? 6u : 2u); ++c)
      if (!fitted(cols[c] * U, R, kHeads[c], c + 1 < cols.size() ? cols[c + 1] * U : fPrnPageRight(t))) return false;
    return true;
  };
  if (!head()) return;

  // Element 0 is no entry: its Idx holds the number of entries. An empty list still prints the
  // head and the total.
  const int n = d.NokoriList.empty() ? 0
                                     : std::clamp<int>(d.NokoriList[0].Idx, 0, static_cast<int>(d.NokoriList.size()) - 1);
  // A page holds at least one entry, however small the page.
  const auto lastRow = [&] { return std::max<int>(r.RowsPerPage, 2); };
  int e = 1;
  bool stopped = false;
  for (int i = 1; i <= n && !stopped; ++i) {
    if (e == lastRow()) {
      const PrnFrame::Break b = f.pageBreak();
      if (b == PrnFrame::Break::Fail) return;
      if (b == PrnFrame::Break::Stop) {
        stopped = true;
        break;
      }
      if (!head()) return;
      e = 1;
    }
    DoEvents();
    ++e;
    const NokoriRec& en = d.NokoriList[static_cast<std::size_t>(i)];
    const double U = r.ColUnit, y = e * static_cast<double>(r.RowHeight);
    // Kind 1 points to a member row of a lesson group, by group number and row; other kinds point
    // to a single lesson, which has no group name to print. An index outside its table leaves
    // these columns blank, and the names below are still printed.
    if (en.Kind == 1) {
      t.ForeColor = 0;
      if (en.Idx >= 0 && en.Idx < static_cast<int>(d.SJyugyoTbl.size())) {
        const SJyugyoRec& g = d.SJyugyoTbl[static_cast<std::size_t>(en.Idx)];
        const int row = std::clamp<int>(en.Row, 0, kMaxSRows);
        const SRow& sr = g.Rows[static_cast<std::size_t>(row)];
        prnColorCell(t, sr.Class, sr.Room, sr.Lesson, sr.Teach);
        if (!text(cols[0] * U, y, Trim(g.TextA[static_cast<std::size_t>(row)].view()))) return;
        prnColorSen(t, en.Idx);
        if (!text(cols[1] * U, y, Trim(g.Name.view()))) return;
      }
    } else if (en.Idx >= 0 && en.Idx < static_cast<int>(d.JyugyoTbl.size())) {
      const JyugyoRec& j = d.JyugyoTbl[static_cast<std::size_t>(en.Idx)];
      prnColorCell(t, j.Class, j.Room, j.Lesson, j.Teach);
      if (!text(cols[0] * U, y, Trim(j.Jid.view()))) return;
    }
    if (named) {
      prnColorTea(t, en.Teach);
      if (!text(cols[2] * U, y, fPrnEntityName(kPrnTeach, en.Teach, p.Ryaku))) return;
      prnColorLsn(t, en.Lesson);
      if (!text(cols[3] * U, y, fPrnEntityName(kPrnLesson, en.Lesson, p.Ryaku))) return;
      prnColorCls(t, en.Class);
      if (!text(cols[4] * U, y, fPrnEntityName(kPrnClass, en.Class, p.Ryaku))) return;
      prnColorRom(t, en.Room);
      if (!text(cols[5] * U, y, fPrnEntityName(kPrnRoom, en.Room, p.Ryaku))) return;
    }
    t.ForeColor = 0;
  }
  // The total and the memo close the list: not under a preview page that
  // has more entries after it.
  if (!stopped) {
    // The figure is the stored NokoriSuu, not a count of the rows printed above.
    ++e;
    const double y = e * static_cast<double>(r.RowHeight);
    if (!fitted(4.0 * r.ColUnit, y, "残り駒の総合計数", 14.0 * r.ColUnit)) return;
    if (!text(14.0 * r.ColUnit, y, Str(d.NokoriSuu) + " ")) return;
  }
  f.finish(false, !stopped);
}

}  // namespace hm
