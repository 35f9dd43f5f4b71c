/*
 * Turns table indexes, flags and colours into the text and fore colour of one cell and draws it on
 * a PrintTarget. Names and records come from gData, the choices from gPrnSet and gOpt; a caller
 * places the pen, calls a colour setter and then prints, for most lines through prnCellText. An
 * index outside its table gives an empty name or a null record, and a negative one leaves the
 * colour alone. prnSenUchiwake joins these steps for the member rows of a lesson group.
 */
#include "print/engine/prncell.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "platform/text.h"
#include "platform/text_fit.h"

namespace hm {

namespace {

template <class Rec>
std::string nameOf(const std::vector<Rec>& tbl, int index, int ryaku) {
  if (index < 0 || index >= static_cast<int>(tbl.size())) return "";
  const Rec& r = tbl[static_cast<std::size_t>(index)];
  if (ryaku == 1) return Trim(r.Ryaku1.view());
  if (ryaku == 2) return Trim(r.Ryaku2.view());
  return Trim(r.Name.view());
}

// An index within count but past the end of tbl changes nothing, while one above count takes the
// black branch. With sw 1, count 5 and five records, index 5 keeps the colour and index 6 gives
// black.
template <class Rec>
void colorBySwitch(PrintTarget& t, int32_t sw, const std::vector<Rec>& tbl, int count, int index) {
  if (sw == 1 && index <= count) {
    if (index < 0 || index >= static_cast<int>(tbl.size())) return;
    t.ForeColor = tbl[static_cast<std::size_t>(index)].Color;
  } else {
    if (index < 0) return;
    t.ForeColor = 0;
  }
}

// Looks at neither the UseColor switches nor the counts, so a lesson ID can be coloured while the
// names of the same kind print black.
template <class Rec>
void colorOf(PrintTarget& t, const std::vector<Rec>& tbl, int index) {
  if (index < 0 || index >= static_cast<int>(tbl.size())) return;
  t.ForeColor = tbl[static_cast<std::size_t>(index)].Color;
}

// The text without the blanks, half-width or full-width, it ends in.
std::string inkOf(const std::string& text) {
  static constexpr std::string_view kWide = "\xE3\x80\x80";  // "　"
  std::string_view s = text;
  // A full-width blank is three bytes in UTF-8 and must go as a whole, or half a character would
  // remain. The loop lets both kinds of blank follow each other in any order.
  for (;;) {
    if (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    else if (s.size() >= kWide.size() && s.substr(s.size() - kWide.size()) == kWide) s.remove_suffix(kWide.size());
    else break;
  }
  return std::string(s);
}

}  // namespace

std::string prnStarMark(int stat) {
  if (gPrnSet.PRNStar == 0) return "";
  return (stat >= 20 && stat <= 23) || (stat >= 40 && stat <= 43) ? "☆" : "";
}

int prnSmallText(PrintTarget& target, std::string& text) {
  const double s = target.FontSize;
  target.FontSize = s / 2.25;
  const int rc = target.Print(text, PrintEnd::Semicolon);
  target.FontSize = s;
  // Emptied so that a caller can repeat the call for each line of a cell and get the mark on the
  // first line alone.
  text.clear();
  return rc;
}

int prnCellText(PrintTarget& t, const std::string& text, double cellRight, PrintEnd end) {
  const double size = t.FontSize;
  // 7 pt on the paper: a preview's picture sets its sizes in the same
  // proportion to the printer's as every other size of the print.
  const double floor = t.ScaleHeight() > 0 ? kFitFontFloor * t.Height() / t.ScaleHeight() : kFitFontFloor;
  // The blanks a heading ends in ("先生名　　　") draw nothing: they need no
  // room, and stay when the letters fit.
  const std::string ink = inkOf(text);
  // The room runs from the pen, not from the cell's left rule, so a mark or word already printed
  // on the line is taken into account.
  const std::string shown = fFontToFit(t, ink, cellRight - kPrnCellInset - t.CurrentX, floor);
  // When the letters were not cut, the original text goes out with its blanks, so that with
  // Semicolon the next text starts behind them.
  const int rc = t.Print(shown == ink ? text : shown, end);
  t.FontSize = size;
  return rc;
}

std::string htmColorCode(int32_t color) {
  // The low byte is red, so the bytes are written in reverse: 0x00FF8000 becomes "#0080FF". The
  // mask drops the top byte, which also keeps a negative colour to six digits; the quotes belong
  // to the result.
  const auto c = static_cast<uint32_t>(color) & 0xFFFFFFu;
  char buf[16];
  std::snprintf(buf, sizeof buf, "\"#%02X%02X%02X\"", c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu);
  return buf;
}

std::string fPrnEntityName(int kind, int index, int ryaku) {
  const TimetableData& d = gData;
  switch (kind) {
    case 1: return nameOf(d.TeachTbl, index, ryaku);
    case 2: return nameOf(d.LessonTbl, index, ryaku);
    case 3: return nameOf(d.ClassTbl, index, ryaku);
    case 4: return nameOf(d.RoomTbl, index, ryaku);
    case 5: return nameOf(d.SJyugyoTbl, index, ryaku);
    default: return "";
  }
}

int prnSenUchiwake(PrintTarget& target, int /*lineHeight*/, int group, int itemKind, int piece, int rowKind,
                   int rowEntity) {
  const TimetableData& d = gData;
  const PrintSettings& p = gPrnSet;
  const auto field = [](const SRow& row, int kind) -> int {
    switch (kind) {
      case 1: return row.Teach;
      case 2: return row.Lesson;
      case 3: return row.Class;
      case 4: return row.Room;
      default: return -1;
    }
  };
  // At least 1, because L is both a cutting length and a factor of the font size below.
  const int L = std::max<int>(p.Letters, 1);
  std::string t;
  // The item index of the last row taken. It starts at 0, so rows with index 0 are passed over
  // until another item has been taken; after that it drops a repeat that directly follows its
  // like, not one further down.
  int q = 0;
  std::string beginning;
  if (group >= 0 && group < static_cast<int>(d.SJyugyoTbl.size()) && piece >= 1 && piece <= kMaxKoma) {
    const SJyugyoRec& g = d.SJyugyoTbl[static_cast<std::size_t>(group)];
    const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
    const bool rowKnown = rowKind >= 1 && rowKind <= 4;
    for (int r = 1; r <= rows; ++r) {
      const SRow& row = g.Rows[static_cast<std::size_t>(r)];
      // With SenMeiflg set, the rows of the entity whose sheet is being printed are the ones
      // listed; a rowKind outside 1..4 switches this filter off.
      if (p.SenMeiflg != 0 && rowKnown && field(row, rowKind) != rowEntity) continue;
      if (row.KomaMark.charAt(piece) != "○") continue;
      const int e = field(row, itemKind);
      if (e == q) continue;
      const std::string name = fPrnEntityName(itemKind, e, p.Ryaku);
      const std::string cut = fncMojiLine(name, L, 1);
      // Teachers and subjects are listed by their cut names with "、" between them. Classes and
      // rooms are too while SenClsflg is 0; otherwise they go on to the compressed form below,
      // which has no separator.
      if (itemKind == 1 || itemKind == 2 || p.SenClsflg == 0) {
        q = e;
        if (!t.empty()) t += "、";
        t += cut;
        continue;
      }
      // The shared beginning is worked out from the previous and the present name, and tried again
      // at later rows for as long as it is empty. Once found it stays for the rest of the list.
      if (beginning.empty() && q != 0) beginning = fncClsHead(fPrnEntityName(itemKind, q, p.Ryaku), name);
      std::string part;
      if (t.empty()) {
        part = cut;
      } else {
        part = fncClsTail(name, beginning);
        // An item that an earlier row already holds for this same entity adds nothing to the text,
        // though q still moves on to it.
        for (int r2 = 1; r2 < r && rowKnown; ++r2) {
          const SRow& o = g.Rows[static_cast<std::size_t>(r2)];
          if (field(o, itemKind) == e && field(o, rowKind) == rowEntity) {
            part.clear();
            break;
          }
        }
      }
      q = e;
      t += Trim(part);
    }
  }
  prnColorSen(target, group);
  const int len = Len(t);
  if (p.Senflg == 1 && len > L) {
    const double x = target.CurrentX;
    const double s = target.FontSize;
    // Up to 2 L columns the text shrinks onto one line; beyond that the size stays just under half
    // and the rest goes to a second line. With L 4 and size 10, 6 columns print at 6.57, and 10
    // columns at 4.9 as 8 and 2.
    target.FontSize = len < 2 * L ? L * s / len - 0.1 : s / 2 - 0.1;
    int rc = target.Print(fncMojiLine(t, 2 * L, 1));
    if (rc == 0 && len > 2 * L) {
      // The second line starts under the first, not at the x the first Print left.
      target.CurrentX = x;
      rc = target.Print(fncMojiLine(t, 2 * L, 2));
    }
    target.FontSize = s;
    return rc;
  }
  return target.Print(fncMojiLine(t, L, 1));
}

void prnColorCls(PrintTarget& t, int i) { colorBySwitch(t, gData.UseColorC, gData.ClassTbl, gData.ClassCnt, i); }
void prnColorRom(PrintTarget& t, int i) { colorBySwitch(t, gData.UseColorR, gData.RoomTbl, gData.RoomCnt, i); }
void prnColorLsn(PrintTarget& t, int i) { colorBySwitch(t, gData.UseColorL, gData.LessonTbl, gData.LessonCnt, i); }
void prnColorSen(PrintTarget& t, int i) {
  colorBySwitch(t, gData.UseColorS, gData.SJyugyoTbl, gData.SJyugyoCnt, i);
}
void prnColorTea(PrintTarget& t, int i) { colorBySwitch(t, gData.UseColorT, gData.TeachTbl, gData.TeachCnt, i); }

void prnColorOf(PrintTarget& t, int kind, int index) {
  switch (kind) {
    case 1: prnColorTea(t, index); break;
    case 2: prnColorLsn(t, index); break;
    case 3: prnColorCls(t, index); break;
    default: prnColorRom(t, index); break;
  }
}

int fSRowField(const SRow& row, int kind) {
  switch (kind) {
    case 1: return row.Teach;
    case 2: return row.Lesson;
    case 3: return row.Class;
    default: return row.Room;
  }
}

// These kinds are numbered differently from those of fSRowField: 3 is the subject here but the
// class there, so the two functions cannot stand in for each other.
int fSRowOfRowKind(const SRow& r, int rowKind) {
  switch (rowKind) {
    case 1: return r.Class;
    case 2: return r.Room;
    case 3: return r.Lesson;
    case 4: return r.Teach;
    default: return -1;
  }
}

const JyugyoRec* fPrnLessonAt(int idx) {
  const auto& t = gData.JyugyoTbl;
  return idx >= 0 && idx < static_cast<int>(t.size()) ? &t[static_cast<std::size_t>(idx)] : nullptr;
}

// The pointer leads into gData's own vector, so it must not be kept across a change of the table's
// size.
const SJyugyoRec* fPrnGroupAt(int idx) {
  const auto& t = gData.SJyugyoTbl;
  return idx >= 0 && idx < static_cast<int>(t.size()) ? &t[static_cast<std::size_t>(idx)] : nullptr;
}

void prnColorCell(PrintTarget& t, int cls, int room, int subject, int teacher) {
  const TimetableData& d = gData;
  switch (gOpt.JidColorSrc) {
    case 0: t.ForeColor = 0; break;
    case 1: colorOf(t, d.ClassTbl, cls); break;
    case 2: colorOf(t, d.RoomTbl, room); break;
    case 3: colorOf(t, d.LessonTbl, subject); break;
    case 4: colorOf(t, d.TeachTbl, teacher); break;
    default: break;
  }
}

}  // namespace hm
