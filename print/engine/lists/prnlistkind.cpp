/*
 * Supplies the parts the list prints share: a descriptor for an entity kind, the measures of a
 * run, and the steps that start a run, change its page and draw names, totals, cells and titles.
 * Order matters, because fPrnListStart and fPrnListBreak leave RowHeight and ColUnit in gPrnRun
 * and fPrnListSize turns these into cell sizes, so sizes must be taken after the start. The cell
 * functions find their entries through the tables the descriptor points to. The bool drawing
 * functions return false when a print step fails, and the caller then has to end the run;
 * fPrnListTitle hands back the target's code instead.
 */
#include "print/engine/lists/prnlistkind.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/itteview.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "print/engine/lists/prnallrows.h"
#include "print/engine/prncell.h"
#include "print/engine/prnframe.h"
#include "print/engine/lists/prnlistgrid.h"
#include "print/engine/prnpageset.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

// An index below 0 or past the end gives nullptr, so raw indices from records can be passed and
// the result tested. The pointer leads into the table itself and is valid only until the table is
// resized.
template <class Rec>
const Rec* recOf(const std::vector<Rec>& tbl, int i) {
  return i >= 0 && i < static_cast<int>(tbl.size()) ? &tbl[static_cast<std::size_t>(i)] : nullptr;
}

int lessonField(const JyugyoRec& j, int entity) {
  switch (entity) {
    case kPrnTeach: return j.Teach;
    case kPrnLesson: return j.Lesson;
    case kPrnClass: return j.Class;
    default: return j.Room;
  }
}

// A cell name in the form Ryaku picks; any other value prints nothing.
std::string cellName(int entity, int index, int letters) {
  const int ryaku = gPrnSet.Ryaku;
  if (ryaku < 0 || ryaku > 2) return "";
  return fncMojiLine(fPrnEntityName(entity, index, ryaku), letters, 1);
}

// Subjects end in the default branch and give nullptr, just as an index outside the table does;
// diagonal then leaves the cell without a line.
const SlotGrid* ownGrid(int entity, int e) {
  const TimetableData& d = gData;
  switch (entity) {
    case kPrnClass: if (const auto* r = recOf(d.ClassTbl, e)) return &r->Grid; break;
    case kPrnRoom: if (const auto* r = recOf(d.RoomTbl, e)) return &r->Grid; break;
    case kPrnTeach: if (const auto* r = recOf(d.TeachTbl, e)) return &r->Grid; break;
    default: break;
  }
  return nullptr;
}

// An index outside its table gives an empty text, which fPrnListName still prints without
// shrinking.
std::string secondLine(int entity, int e) {
  const TimetableData& d = gData;
  switch (entity) {
    case kPrnClass: if (const auto* r = recOf(d.ClassTbl, e)) return Trim(r->Tannin); break;
    case kPrnRoom: if (const auto* r = recOf(d.RoomTbl, e)) return Trim(r->Tantou); break;
    case kPrnTeach: if (const auto* r = recOf(d.TeachTbl, e)) return Trim(r->HomeClassName); break;
    default:
      // The subject's used room, always by its full name.
      if (const auto* r = recOf(d.LessonTbl, e)) return fPrnEntityName(kPrnRoom, r->UseRoom, 0);
      break;
  }
  return "";
}

// The line through a cell where the entity has no lesson frame or is
// forbidden, unless Naname is set; color -1 the fore colour.
bool diagonal(PrnFrame& f, PrintTarget& t, const PrnListKind& k, int e, int d, int p, const PrnListSize& z, double x,
              double y, int32_t color) {
  // True means that no print step failed, not that a line was drawn, as the cell functions return
  // this result directly.
  if (gPrnSet.Naname != 0) return true;
  const SlotGrid* g = ownGrid(k.entity, e);
  if (!g) return true;
  // Values from 1 to 89 leave here without a line; 0 and anything from 90 up get one.
  const int v = g->at(d, p);
  if (v != 0 && v < 90) return true;
  return f.step([&] { return t.Line(x, y, x + z.W, y + z.H, color); });
}

}  // namespace

// The four descriptors are built once, at the first call, and hold pointers into gPrnSet and
// gData. Later changes to the item orders or slot tables are therefore seen without rebuilding
// them. The item array is indexed by item number, so places 0 and 3 are just fillers. Any entity
// that is not class, room or teacher gets the subject descriptor.
const PrnListKind& fPrnListKind(int entity) {
  TimetableData& d = gData;
  const PrintSettings& p = gPrnSet;
  static const PrnListKind cls{kPrnClass, &p.CPFlg, {0, kPrnLesson, kPrnTeach, 0, kPrnRoom},
                               "＜クラスの授業一覧＞  ", "＜クラスの授業一覧＞    ", "ｸﾗｽ名", "   　", false, false,
                               &d.KomaSlotC, &d.KomaSlotNoC, prnKeiMarkCls};
  static const PrnListKind rom{kPrnRoom, &p.RPFlg, {0, kPrnLesson, kPrnTeach, 0, kPrnClass},
                               "＜教室の授業一覧＞  ", "＜教室の授業一覧＞    ", "教室名", "　　　", true, false,
                               &d.KomaSlotR, &d.KomaSlotNoR, prnKeiMarkRom};
  static const PrnListKind tea{kPrnTeach, &p.TPFlg, {0, kPrnLesson, kPrnClass, 0, kPrnRoom},
                               "＜先生の授業一覧＞    ", "＜先生の授業一覧＞    ", "先生名", "　　　", true, true,
                               &d.KomaSlotT, &d.KomaSlotNoT, prnKeiMarkTea};
  static const PrnListKind lsn{kPrnLesson, &p.LPFlg, {0, kPrnTeach, kPrnClass, 0, kPrnRoom},
                               "＜科目の授業一覧＞  ", "＜科目の授業一覧＞    ", "科目名", "　　　", true, false,
                               &d.KomaSlotL, &d.KomaSlotNoL, prnKeiMarkLsn};
  switch (entity) {
    case kPrnClass: return cls;
    case kPrnRoom: return rom;
    case kPrnTeach: return tea;
    default: return lsn;
  }
}

PrnListSize fPrnListSize(const PrnListKind& k) {
  PrnListSize z;
  int n = 0;
  for (int j = 1; j <= 4; ++j) n += (*k.order)[static_cast<std::size_t>(j)] > 0;
  // With no item chosen a row still keeps the height of one text line.
  z.n = std::max(n, 1);
  z.P = gData.Jigensuu;
  z.days = gData.Nissuu;
  z.L = gPrnRun.RowHeight;
  z.C = gPrnRun.ColUnit;
  z.letters = std::max<int>(gPrnSet.Letters, 1);
  // With FitSize 10, Letters 4 and two items, L is 240 and C is 210, so W = 4 × 210 + 40 = 880 and
  // H = 2 × 240 + 40 = 520.
  z.W = z.C * gPrnSet.Letters + 40;
  z.H = z.L * z.n + 40;
  return z;
}

const std::vector<int16_t>& fPrnListTargets(const PrnListKind& k) {
  return gPrnRun.TargetList[static_cast<std::size_t>(k.entity)];
}

int fPrnListCount(const PrnListKind& k) {
  const std::vector<int16_t>& list = fPrnListTargets(k);
  // Element 0 holds the count and the entities follow from element 1. The clamp keeps positions 1
  // to count inside the vector: a list of size 5 whose element 0 says 9 counts as 4.
  return list.empty() ? 0 : std::clamp<int>(list[0], 0, static_cast<int>(list.size()) - 1);
}

int fPrnListCapacity(const PrnListKind& k) {
  // At least 1, so that a page always takes one entity before the next break.
  return std::max<int>(k.teacher ? gPrnRun.ListEntities : gPrnRun.ListPerPage, 1);
}

void sPrnListFont(PrintTarget& t) {
  PrintRunState& r = gPrnRun;
  // Scales the point size by the ratio of the target's real height to its coordinate height; a
  // surface half as high as its scale gets half the size. RowHeight and ColUnit below use the
  // unscaled FitSize, since they are in scale units.
  t.FontSize = r.FitSize * t.Height() / t.ScaleHeight();
  // 20 twips a point, rounded down: a size of 9.77 gives 195, hence RowHeight 235 and ColUnit 205.
  const double whole = std::floor(static_cast<double>(r.FitSize) * 20);
  r.RowHeight = CIntClamp(whole + 40);
  r.ColUnit = CIntClamp(whole + 10);
}

bool fPrnListStart(PrnFrame& f, PrintTarget& t, const PrnListKind& k, bool tate, int count, int items) {
  const PrintSettings& p = gPrnSet;
  // Here fPrnListSize is good for n only, because RowHeight and ColUnit are not set until
  // sPrnListFont runs below.
  const auto n = static_cast<int16_t>(items >= 0 ? items : fPrnListSize(k).n);
  const auto c = static_cast<int16_t>(count);
  if (p.Pagesizeflg == 1 || p.Widthsizeflg == 1) {
    if (tate) k.teacher ? prnFitListTateTea(c, n) : prnFitListTate(c, n);
    else k.teacher ? prnFitListTea(c, n) : prnFitList(c, n);
  } else {
    // Without a fit the size of the print set is taken as it is; either way FitSize must be
    // settled before sPrnListFont reads it.
    gPrnRun.FitSize = p.FontSize;
  }
  if (prnPageSet(t) != 0) return false;
  sPrnListFont(t);
  f.busy();
  if (k.teacher) sTeachJisuCount();
  return true;
}

bool fPrnListBreak(PrnFrame& f, PrintTarget& t, void (*mark)(int16_t), int i, const std::function<int()>& head,
                   bool& stopped) {
  const PrnFrame::Break b = f.pageBreak();
  if (b == PrnFrame::Break::Fail) return false;
  if (b == PrnFrame::Break::Stop) {
    // A stop is reported as success, so the caller has to test stopped after a true result and
    // draw nothing more.
    stopped = true;
    return true;
  }
  // The printer's page is set up by the break; a cleared preview here.
  if (gPrnRun.Mode != kPrnToPrinter) prnPageSet(t);
  // Font first, then marks, then head: the head takes its sizes from the RowHeight and ColUnit set
  // here, and its grid draws the thick lines from the marks.
  sPrnListFont(t);
  t.CurrentX = 0;
  t.CurrentY = 0;
  mark(static_cast<int16_t>(i));
  return f.step(head);
}

bool fPrnListName(PrnFrame& f, PrintTarget& t, const PrnListKind& k, int e, const PrnListSize& z, double x,
                  double yName, double ySecond, double xSecond) {
  const PrintSettings& p = gPrnSet;
  prnColorOf(t, k.entity, e);
  const double g = t.FontSize;
  const auto shrunk = [&](const std::string& s) {
    const int len = Len(s);
    // Eight characters with Letters 4 turn 10 points into 5. The factor is applied to the starting
    // size g, and a text that fits leaves the current size alone.
    if (len > p.Letters && len > 0) t.FontSize = g * p.Letters / len;
  };
  const std::string name = fPrnEntityName(k.entity, e, p.RyakuM);
  shrunk(name);
  t.CurrentX = x;
  // Must follow the shrinking, as it uses the new size: from 10 to 5 points the text moves down
  // 100 twips and so stays near the foot of its line.
  t.CurrentY = yName + 20 * (g - t.FontSize);
  if (!f.step([&] { return t.Print(name); })) return false;
  // Restored before the second line, because a short second text would otherwise keep the shrunken
  // size of the name.
  t.FontSize = g;
  if (z.n > 1) {
    const std::string second = secondLine(k.entity, e);
    shrunk(second);
    t.CurrentX = xSecond < 0 ? x : xSecond;
    t.CurrentY = ySecond;
    if (!f.step([&] { return t.Print(second); })) return false;
    t.FontSize = g;
  }
  t.ForeColor = 0;
  return true;
}

bool fPrnListTotal(PrnFrame& f, PrintTarget& t, int teacher, const PrnListSize& z, double x, double y) {
  // A negative number becomes a huge index here, so it falls under the same size test as one past
  // the end and counts as 0.
  const std::size_t eu = static_cast<std::size_t>(teacher);
  const auto jisu = [&](int row) {
    const std::vector<int16_t>& v = gOut.TeachJisu[static_cast<std::size_t>(row)];
    return eu < v.size() ? v[eu] : int16_t{0};
  };
  t.ForeColor = 0;
  t.CurrentX = x;
  t.CurrentY = y;
  // Row 0 is printed alone with one item line. With more, row 1 comes first and row 2 follows one
  // text row lower if it is above 0: 18 and 2 print as 18 over +2.
  const std::string first = fncMojiLine(std::to_string(jisu(z.n <= 1 ? 0 : 1)), z.letters, 1);
  if (!f.step([&] { return t.Print(first); })) return false;
  if (z.n < 2 || jisu(2) <= 0) return true;
  t.CurrentX = x;
  t.CurrentY = y + z.L;
  const std::string plus = fncMojiLine("+" + std::to_string(jisu(2)), z.letters, 1);
  return f.step([&] { return t.Print(plus); });
}

bool fPrnListCell(PrnFrame& f, PrintTarget& t, const PrnListKind& k, int e, int d, int p, const PrnListSize& z,
                  double x, double y, bool blackId) {
  const TimetableData& data = gData;
  const PrintSettings& ps = gPrnSet;
  const std::size_t eu = static_cast<std::size_t>(e);
  // Both tables must reach entity e; otherwise the slot is treated as empty and just the diagonal
  // is considered.
  const bool known = e >= 0 && eu < k.slots->size() && eu < k.slotNos->size();
  const int si = slotIndex(d, p);
  const KomaSlot* s = known ? &(*k.slots)[eu][static_cast<std::size_t>(si)] : nullptr;
  if (s && s->SlotCnt > 0) {
    const int stat = (*k.slotNos)[eu][static_cast<std::size_t>(si)].SlotStat[1];
    // From 30 up the entry is a group and xi indexes SJyugyoTbl; below that it indexes JyugyoTbl.
    // At most one of les and grp is therefore set, and both stay null for an index outside the
    // table.
    const bool group = stat >= 30;
    const int xi = s->SlotIdx[1];
    const int m = s->SlotHead[1];
    std::string star = prnStarMark(stat);
    bool bold = ps.FontBold, italic = ps.FontItalic;
    if (ps.IttePrint > 0 &&
        fItteHenkouCHK(group ? 2 : 1, static_cast<int16_t>(xi), 0, static_cast<int16_t>(d), static_cast<int16_t>(p)) > 0) {
      // Flipped rather than switched on, so a changed lesson stands out even when the print set is
      // already bold or italic.
      bold = !bold;
      italic = !italic;
    }
    t.FontBold = bold;
    t.FontItalic = italic;
    const JyugyoRec* les = group ? nullptr : recOf(data.JyugyoTbl, xi);
    const SJyugyoRec* grp = group ? recOf(data.SJyugyoTbl, xi) : nullptr;
    // The member row of this entity that takes part in the piece.
    const SRow* row = nullptr;
    int rowNo = 0;
    if (grp && m >= 1 && m <= kMaxKoma) {
      const int rows = std::clamp<int>(grp->RowCnt, 0, kMaxSRows);
      for (int r = 1; r <= rows && !row; ++r) {
        const SRow& sr = grp->Rows[static_cast<std::size_t>(r)];
        // The row must name this entity and carry the circle at place m, the group piece in this
        // slot. The first match wins, as the loop stops once row is set.
        if (fSRowField(sr, k.entity) == e && sr.KomaMark.charAt(m) == "○") {
          row = &sr;
          rowNo = r;
        }
      }
    }
    const ItemOrder& order = *k.order;
    const int L = z.letters;
    for (int line = 1; line <= z.n; ++line) {
      // Items 1, 2, 4, then black, then the lesson ID.
      for (int item : {1, 2, 4, 3}) {
        // Stands before the line test so that the ID turns black even after coloured items;
        // prnColorCell below replaces the black unless blackId is set.
        if (item == 3) t.ForeColor = 0;
        if (order[static_cast<std::size_t>(item)] != line) continue;
        t.CurrentX = x + 30;
        t.CurrentY = y + (line - 1) * z.L + 20;
        if (!f.step([&] { return prnSmallText(t, star); })) return false;
        std::string text;
        bool senUchiwake = false;
        if (item == 3) {
          if (les) {
            if (!blackId) prnColorCell(t, les->Class, les->Room, les->Lesson, les->Teach);
            text = fncMojiLine(std::string(les->Jid.view()), L, 1);
          } else if (row) {
            if (!blackId) prnColorCell(t, row->Class, row->Room, row->Lesson, row->Teach);
            text = fncMojiLine(std::string(grp->TextA[static_cast<std::size_t>(rowNo)].view()), L, 1);
          }
        } else {
          const int ent = k.item[static_cast<std::size_t>(item)];
          // The order of these tests decides what is shown: a single lesson first, then for a
          // group the breakdown if Senflg is 1, then the group's own name in place of a subject,
          // and last the field of the matching member row. If none applies the text stays empty.
          if (les) {
            prnColorOf(t, ent, lessonField(*les, ent));
            text = cellName(ent, lessonField(*les, ent), L);
          } else if (grp && ps.Senflg == 1) {
            senUchiwake = true;
          } else if (grp && ent == kPrnLesson) {
            prnColorSen(t, xi);
            text = cellName(5, xi, L);
          } else if (row) {
            prnColorOf(t, ent, fSRowField(*row, ent));
            text = cellName(ent, fSRowField(*row, ent), L);
          }
          if (senUchiwake) {
            // The breakdown does its own printing, so the common prnCellText call is skipped for
            // this item.
            if (!f.step([&] {
                  return prnSenUchiwake(t, static_cast<int>(z.L + 40), xi, ent, m, k.entity, e);
                }))
              return false;
            continue;
          }
        }
        if (!f.step([&] { return prnCellText(t, text, x + z.W); })) return false;
      }
    }
    // The target keeps its style between cells, so a flipped style would carry over into the
    // following text.
    t.FontBold = ps.FontBold;
    t.FontItalic = ps.FontItalic;
  }
  // Outside the test for an entry, so empty slots can get the line too.
  return diagonal(f, t, k, e, d, p, z, x, y, -1);
}

bool fPrnListItemCell(PrnFrame& f, PrintTarget& t, const PrnListKind& k, int e, const AllItemRec& item, int lines,
                      int d, int p, const PrnListSize& z, double x, double y, int leftItem) {
  const PrintSettings& ps = gPrnSet;
  // Kind 0 is a row with nothing in this slot, which leaves just the diagonal to consider.
  if (item.SrcKind != 0) {
    bool bold = ps.FontBold, italic = ps.FontItalic;
    if (ps.IttePrint > 0 &&
        fItteHenkouCHK(item.SrcKind, item.SrcIdx, 0, static_cast<int16_t>(d), static_cast<int16_t>(p)) > 0) {
      bold = !bold;
      italic = !italic;
    }
    t.FontBold = bold;
    t.FontItalic = italic;
    std::string star = item.Star;
    const ItemOrder& order = *k.order;
    for (int line = 1; line <= lines; ++line)
      for (int it : {1, 2, 4, 3}) {
        if (it == 3) t.ForeColor = 0;
        if (order[static_cast<std::size_t>(it)] != line) continue;
        // The default leftItem of 0 matches no item, so all of them then start at 30.
        t.CurrentX = x + (it == leftItem ? 20 : 30);
        t.CurrentY = y + (line - 1) * z.L + 20;
        if (!f.step([&] { return prnSmallText(t, star); })) return false;
        std::string text;
        if (it == 3) {
          prnColorCell(t, item.Class, item.Room, item.Lesson, item.Teach);
          text = fncMojiLine(item.Jid, z.letters, 1);
        } else {
          const int ent = k.item[static_cast<std::size_t>(it)];
          const int idx = ent == kPrnTeach    ? item.Teach
                          : ent == kPrnLesson ? item.Lesson
                          : ent == kPrnClass  ? item.Class
                                              : item.Room;
          prnColorOf(t, ent, idx);
          text = cellName(ent, idx, z.letters);
        }
        if (!f.step([&] { return prnCellText(t, text, x + z.W); })) return false;
      }
    t.FontBold = ps.FontBold;
    t.FontItalic = ps.FontItalic;
  }
  // Colour 0 is given outright because prnColorCell or prnColorOf may have left another fore
  // colour behind.
  return diagonal(f, t, k, e, d, p, z, x, y, 0);
}

int fPrnListTitle(PrintTarget& t, const std::string& title, const PrnListSize& z) {
  const PrintSettings& p = gPrnSet;
  const PrintRunState& r = gPrnRun;
  const double g0 = t.FontSize;
  t.FontSize = fPrnTitleShrink(g0, Len(r.PageTitle) + 12, t.Width());
  t.CurrentX = 2 * z.C;
  t.CurrentY = 0;
  // The title ends where the page number begins.
  const bool numbered = p.gintNNoPage == 0 || p.gintNNoPageP != 0;
  // Four fifths across the page: with ScaleLeft 0 and a width of 10000 the page number starts at
  // 8000.
  const double pageX = t.ScaleLeft + 4 * (t.ScaleWidth() - t.ScaleLeft) / 5;
  const double titleRight = numbered ? pageX : fPrnPageRight(t);
  int rc = 0;
  // With gintNNoPage at 0 the list title, the page title and the number all appear. Otherwise the
  // list title is dropped, and gintNNoPageN and gintNNoPageP switch the other two separately.
  if (p.gintNNoPage == 0) rc = prnCellText(t, title + r.PageTitle, titleRight);
  else if (p.gintNNoPageN != 0) rc = prnCellText(t, r.PageTitle, titleRight);
  if (rc == 0 && numbered) {
    t.CurrentX = pageX;
    t.CurrentY = 0;
    // A printer counts its own pages, while a preview takes the number from the run state.
    const int page = r.Mode == kPrnToPrinter ? t.Page() : r.PageNo;
    rc = prnCellText(t, Str(page) + " ページ", fPrnPageRight(t));
  }
  t.FontSize = g0;
  return rc;
}

void sPrnListSizeWarn(int16_t& flag, int teachers, int capacity) {
  const PrintSettings& p = gPrnSet;
  // Exactly as many teachers as the capacity still fit, so 40 on 40 stays quiet and 41 goes on.
  // Without a fit the size was chosen by the user and no warning is due.
  if (flag != 0 || teachers <= capacity || (p.Pagesizeflg != 1 && p.Widthsizeflg != 1)) return;
  flag = 1;
  if (p.Widthsizeflg == 0)
    MsgBox("文字サイズが小さくなりすぎるために、１ページに収めることができません。", MsgButtons::OK,
           MsgIcon::Exclamation);
}

}  // namespace hm
