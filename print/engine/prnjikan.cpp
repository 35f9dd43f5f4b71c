/*
 * Draws the weekly timetable sheets of teachers, classes and rooms, either in full or just the
 * slots changed since the file was read. runSheets describes the kind in a SheetKind, and
 * SheetRun::run takes the chosen entities from gPrnRun.TargetList, has each sheet placed and draws
 * it with sheet, which calls slot for every cell and then totals. Position and lesson counts
 * travel between these methods in pos_. A false from any of them means the run is over, and the
 * PrnFrame member cleans up on the way out.
 */
#include "print/engine/prnjikan.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/itteview.h"
#include "common/print/prnsettings.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/engine/prncell.h"
#include "print/engine/prncmp.h"
#include "print/engine/prndayhead.h"
#include "print/engine/prnframe.h"
#include "print/engine/prnrun.h"
#include "print/engine/prnsheet.h"

namespace hm {

namespace {

enum class Item { Subject, Teacher, Class, Room, Id };

// What differs between the three kinds of sheet. It refers to the settings and slot tables of the
// globals instead of holding them, and SheetRun in turn keeps a reference to it, so it has to
// outlive the run.
struct SheetKind {
  int entity;  // kPrnTeach, kPrnClass or kPrnRoom
  // Entry j holds the cell line on which item j prints, counted from 1; 0 or less leaves the item
  // out. Items with the same number share a line.
  const ItemOrder& order;
  const char* title;
  const char* word;
  const char* blank;
  KomaSlotRows& slots;
  KomaSlotNoRows& slotNos;
  // Entry 0 is a filler, since the order entries start at 1.
  std::array<Item, 5> items;  // the item of order entries 1..4
  // The swap prints: only slots changed against the records as read.
  const KomaSlotRows* readSlots = nullptr;
  const KomaSlotNoRows* readSlotNos = nullptr;
  // Judged by readSlots alone, so both read pointers must be set or cleared together.
  bool swap() const { return readSlots != nullptr; }
};

const SlotGrid* gridOf(int entity, int e) {
  const TimetableData& d = gData;
  const auto pick = [e](const auto& tbl) -> const SlotGrid* {
    return e >= 0 && e < static_cast<int>(tbl.size()) ? &tbl[static_cast<std::size_t>(e)].Grid : nullptr;
  };
  switch (entity) {
    case kPrnTeach: return pick(d.TeachTbl);
    case kPrnClass: return pick(d.ClassTbl);
    default: return pick(d.RoomTbl);
  }
}

// Item::Id has no entity and would come out as a room; slot deals with it before asking here.
int entityOf(Item it) {
  switch (it) {
    case Item::Teacher: return kPrnTeach;
    case Item::Subject: return kPrnLesson;
    case Item::Class: return kPrnClass;
    default: return kPrnRoom;
  }
}

// The name of the form Ryaku picks; any value but 0, 1, 2 prints nothing.
std::string cellName(int entity, int index, int ryaku) {
  // The test has to stand before the lookup, because fPrnEntityName gives the full name for an
  // unknown form.
  if (ryaku < 0 || ryaku > 2) return "";
  return fPrnEntityName(entity, index, ryaku);
}

// One run of sheets: the drawing calls go through the frame's error tail.
class SheetRun {
public:
  SheetRun(PrintTarget& t, const SheetKind& k) : t_(t), k_(k), f_(t) {}
  void run();

private:
  bool print(const std::string& s, PrintEnd end = PrintEnd::NewLine) {
    return f_.step([&] { return t_.Print(s, end); });
  }
  // A line of a cell, set into the cell.
  bool cellPrint(const std::string& s, double cellRight, PrintEnd end = PrintEnd::NewLine) {
    return f_.step([&] { return prnCellText(t_, s, cellRight, end); });
  }
  void at(double x, double y) {
    t_.CurrentX = x;
    t_.CurrentY = y;
  }
  // Brings a printer size into the proportion of the target: where Height is half of ScaleHeight,
  // size 10 becomes 5.
  double scaled(double size) const { return size * t_.Height() / t_.ScaleHeight(); }
  bool pageHead();
  bool sheet(int e);
  bool slot(int e, int d, int p);
  bool totals();

  PrintTarget& t_;
  const SheetKind& k_;
  PrnFrame f_;
  // Kept from sheet to sheet: the corner of the sheet, the start-of-page sign and the running
  // lesson counts.
  PrnSheetPos pos_;
  // The number of lines in a cell, which is the number of items switched on.
  int n_ = 0;
  // cw_ and rh_ are the width and height of a cell, C_ the width of one letter, R_ the height of
  // one text line, and off_ an extra distance down for single lines. sheet sets them before
  // anything reads them.
  double cw_ = 0, rh_ = 0, R_ = 0, C_ = 0, off_ = 0;
  // The size the totals print in: that of the page set-up at first, later the shrunken size of the
  // latest page title.
  double titleSize_ = 0;
};

void SheetRun::run() {
  const PrintSettings& p = gPrnSet;
  PrintRunState& r = gPrnRun;
  // Adds to n_ without clearing it, so a SheetRun is good for a single run.
  for (int j = 1; j <= 4; ++j) n_ += k_.order[static_cast<std::size_t>(j)] > 0;
  prnSheetPageSet(t_, n_);
  titleSize_ = t_.FontSize;
  f_.busy();
  const std::vector<int16_t>& list = r.TargetList[static_cast<std::size_t>(k_.entity)];
  // Entry 0 holds the number of targets and the targets follow from 1. The smaller bound wins: a
  // list of 3, 7, 9 claims three but yields the two sheets 7 and 9.
  const int count = list.empty() ? 0 : std::min<int>(list[0], static_cast<int>(list.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const int16_t placed = prnSheetNext(t_, n_, i, pos_, &f_);
    // Below 0 the run is broken off and the frame's destructor cleans up; 0 ends the loop but
    // still leads to the normal finish.
    if (placed < 0) return;
    if (placed == 0) break;
    if (!sheet(list[static_cast<std::size_t>(i)])) return;
    if (k_.entity != kPrnTeach) DoEvents();
  }
  if (k_.entity == kPrnTeach) DoEvents();
  // With KOBETU 0 the memo comes once, after the last sheet; with KOBETU 1 totals puts it under
  // each sheet. That is why finish is told to leave it out.
  if (p.KOBETU == 0 && p.CMTFlg == 1) {
    t_.ForeColor = 0;
    if (!print("") || !print(p.CMTTEXT)) return;
  }
  f_.finish(true, false);
}

bool SheetRun::pageHead() {
  const PrintSettings& p = gPrnSet;
  const double left = t_.ScaleLeft, sw = t_.ScaleWidth();
  // With left 0 and a width of 10000 the title starts at 1667 and the page number at 8000.
  at(left + (sw - left) / 6, pos_.y0);
  titleSize_ = fPrnTitleShrink(scaled(gPrnRun.FitSize), Len(gPrnRun.PageTitle), t_.Width());
  t_.FontSize = titleSize_;
  // The title ends where the page number begins.
  const bool numbered = p.gintNNoPage == 0 || p.gintNNoPageP != 0;
  const double pageX = left + 4 * (sw - left) / 5;
  if (p.KOBETU == 0 && (p.gintNNoPage == 0 || p.gintNNoPageN != 0) &&
      !cellPrint(gPrnRun.PageTitle, numbered ? pageX : fPrnPageRight(t_)))
    return false;
  t_.FontSize = 0.5 * scaled(gPrnRun.FitSize);
  at(pageX, pos_.y0);
  if (numbered && !cellPrint(Str(f_.pageNumber()) + " ページ", fPrnPageRight(t_))) return false;
  // Moves the sheet itself down below the heading, by a full line when cells have several lines
  // and by half a line otherwise.
  pos_.y0 = n_ > 1 ? static_cast<int32_t>(pos_.y0 + R_) : static_cast<int32_t>(std::nearbyint(pos_.y0 + R_ / 2));
  t_.FontSize = scaled(gPrnRun.FitSize);
  return true;
}

bool SheetRun::sheet(int e) {
  const PrintSettings& p = gPrnSet;
  const PrintRunState& r = gPrnRun;
  const int D = gData.Nissuu, P = gData.Jigensuu, L = p.Letters;
  C_ = r.ColUnit;
  R_ = r.RowHeight;
  // Each cell has 40 units beside its text: letters 200 wide with Letters 5 give 1040, and three
  // lines of 240 give a height of 760.
  cw_ = C_ * L + 40;
  rh_ = R_ * n_ + 40;
  t_.ForeColor = 0;
  // Has to come after R_ is set, which pageHead uses, and before x0 and y0 are read, because
  // pageHead shifts pos_.y0.
  if (pos_.pageStart == 0 && !pageHead()) return false;
  const double x0 = pos_.x0, y0 = pos_.y0;
  if (!f_.step([&] { return prnSheetGrid(t_, x0, y0 + R_, D, P, cw_, rh_); })) return false;
  // The title lines end at the sheet's right rule; the kind title leaves the
  // word its place.
  const double sheetRight = x0 + (D + 1) * cw_;
  if (p.KOBETU == 1 && (p.gintNNoPage == 0 || p.gintNNoPageN != 0)) {
    at(x0 + C_, y0 - R_);
    if (!cellPrint(r.PageTitle, sheetRight)) return false;
  }
  at(x0 + C_, y0);
  // A single line is lowered when the row has room to spare. FitSize 10 needs 240 units: a line
  // height of 400 offers 300 and gives an offset of 132, while 300 offers 225 and gives none.
  off_ = R_ * 0.75 > r.FitSize * 20.0 + 40 ? std::nearbyint(R_ * 0.33) : 0;
  // Narrow sheets drop the kind title, and the narrowest the word too. Five days of 5 letters make
  // 25 and show both; five of 3 make 15 and show the word at the left edge.
  if (L * D > 17 && p.gintNNoPage == 0) {
    if (!cellPrint(k_.title, x0 + 10 * C_)) return false;
    at(x0 + 10 * C_, y0);
  }
  // The blank variant takes the word's place on the line, so the name that follows starts behind
  // it either way.
  if (L * D > 7 &&
      !cellPrint(p.gintNNoPage == 0 || p.gintNNoPageT != 0 ? k_.word : k_.blank, sheetRight, PrintEnd::Semicolon))
    return false;
  prnColorOf(t_, k_.entity, e);
  if (p.RyakuM >= 0 && p.RyakuM <= 2 && !cellPrint(fPrnEntityName(k_.entity, e, p.RyakuM), sheetRight)) return false;
  t_.ForeColor = 0;
  for (int d = 1; d <= D; ++d) {
    at(x0 + d * cw_ + 20, n_ > 1 ? y0 + 2 * R_ + 40 : y0 + R_ + 40 + off_);
    if (!f_.step([&] { return prnDayHeadSheet(t_, d, x0 + (d + 1) * cw_); })) return false;
  }
  for (int q = 1; q <= P; ++q) {
    at(x0 + 0.35 * C_ * L, n_ > 1 ? y0 + q * rh_ + 2 * R_ + 20 : y0 + q * rh_ + R_ + 20 + off_);
    if (!cellPrint(Trim(gData.JigenLabel[static_cast<std::size_t>(q)]), x0 + cw_)) return false;
  }
  for (int d = 1; d <= D; ++d)
    for (int q = 1; q <= P; ++q)
      if (!slot(e, d, q)) return false;
  // A diagonal crosses out the cells whose grid value is 0 or at least 90; 1 to 89 stay open. An
  // entity outside its table has no grid and gets no diagonals.
  if (p.Naname == 0) {
    const SlotGrid* g = gridOf(k_.entity, e);
    for (int d = 1; d <= D && g; ++d)
      for (int q = 1; q <= P; ++q) {
        const int v = g->at(d, q);
        if (v != 0 && v < 90) continue;
        if (!f_.step([&] {
              const auto w = [](double v) { return std::nearbyint(v); };
              return t_.Line(w(x0 + d * cw_), w(y0 + R_ + q * rh_), w(x0 + (d + 1) * cw_), w(y0 + R_ + (q + 1) * rh_),
                             0);
            }))
          return false;
      }
  }
  // The second drawing puts the rules on top of whatever the texts and diagonals left on them.
  if (!f_.step([&] { return prnSheetGrid(t_, x0, y0 + R_, D, P, cw_, rh_); })) return false;
  return totals();
}

bool SheetRun::slot(int e, int d, int q) {
  const TimetableData& data = gData;
  const PrintSettings& p = gPrnSet;
  const double x0 = pos_.x0, y0 = pos_.y0;
  const KomaSlot* s = nullptr;
  const KomaSlotNo* sn = nullptr;
  if (e >= 0 && e < static_cast<int>(k_.slots.size()) && e < static_cast<int>(k_.slotNos.size())) {
    s = &k_.slots[static_cast<std::size_t>(e)][static_cast<std::size_t>(slotIndex(d, q))];
    sn = &k_.slotNos[static_cast<std::size_t>(e)][static_cast<std::size_t>(slotIndex(d, q))];
  }
  // An entity outside the slot tables counts as having an empty slot, so sn may be read wherever
  // filled is true.
  const bool filled = s && s->SlotCnt > 0;
  if (k_.swap()) {
    // Class and room totals count every occupied slot, changed or not.
    if (filled && k_.entity != kPrnTeach) ++pos_.count1;
    static const KomaSlotRow kNoSlots{};
    static const KomaSlotNoRow kNoSlotNos{};
    const auto eu = static_cast<std::size_t>(e);
    // An entity without a record from the reading is compared with empty slots, so each of its
    // occupied slots shows as changed.
    const bool known = e >= 0 && eu < k_.readSlots->size() && eu < k_.readSlotNos->size();
    if (!s || prnJikanCmpSlot(k_.slots[eu], known ? (*k_.readSlots)[eu] : kNoSlots, k_.slotNos[eu],
                              known ? (*k_.readSlotNos)[eu] : kNoSlotNos, d, q) == 0)
      return true;
  }
  // Swap prints of classes and rooms have counted this slot above, and counting here again would
  // double it. A teacher's swap print reaches this point with changed slots alone, so its total
  // covers just those.
  if (filled && !(k_.swap() && k_.entity != kPrnTeach)) {
    if (k_.entity != kPrnTeach) {
      ++pos_.count1;
    } else {
      // Kind 1 goes to the main total and kind 2 to the second one; a slot of any other kind is in
      // neither.
      const int kind = prnKomaCountKind(*s, *sn, e);
      if (kind == 1) ++pos_.count1;
      if (kind == 2) ++pos_.count2;
    }
  }
  // The first entry of the slot decides what is printed. Its state also tells which table x
  // belongs to: 30 and above SJyugyoTbl, below that JyugyoTbl.
  const int stat = filled ? sn->SlotStat[1] : 0;
  const bool group = stat >= 30;
  const int x = filled ? s->SlotIdx[1] : 0;
  const int m = filled ? s->SlotHead[1] : 0;
  std::string star = filled ? prnStarMark(stat) : "";
  bool bold = p.FontBold, italic = p.FontItalic;
  if (filled && p.IttePrint > 0 &&
      fItteHenkouCHK(group ? 2 : 1, static_cast<int16_t>(x), 0, static_cast<int16_t>(d), static_cast<int16_t>(q)) > 0) {
    // Flipped rather than set, so the piece stands out whether the print is normally bold or
    // plain.
    bold = !bold;
    italic = !italic;
  }
  t_.FontBold = bold;
  t_.FontItalic = italic;
  if (k_.swap() && !filled) {
    // An emptied slot: the cross, in the colour in force.
    at(x0 + d * cw_ + 20, y0 + R_ + q * rh_ + 20);
    if (!print("×")) return false;
  }

  const JyugyoRec* les = !group && x >= 0 && x < static_cast<int>(data.JyugyoTbl.size())
                             ? &data.JyugyoTbl[static_cast<std::size_t>(x)]
                             : nullptr;
  const SJyugyoRec* grp = group && x >= 0 && x < static_cast<int>(data.SJyugyoTbl.size())
                              ? &data.SJyugyoTbl[static_cast<std::size_t>(x)]
                              : nullptr;
  // The first member row that belongs to this entity and is marked for piece m. Rows count from 1,
  // so 0 means none was found.
  int row = 0;
  if (grp && m >= 1 && m <= kMaxKoma) {
    const int rows = std::clamp<int>(grp->RowCnt, 0, kMaxSRows);
    for (int rr = 1; rr <= rows && row == 0; ++rr) {
      const SRow& sr = grp->Rows[static_cast<std::size_t>(rr)];
      if (fSRowField(sr, k_.entity) == e && sr.KomaMark.charAt(m) == "○") row = rr;
    }
  }
  const int L = std::max<int>(p.Letters, 1);
  const double R = R_;
  const bool blackIds = k_.swap() && k_.entity == kPrnRoom;
  const double cellRight = x0 + (d + 1) * cw_;
  for (int k = 1; k <= n_; ++k) {
    at(x0 + d * cw_ + kPrnCellInset, y0 + q * rh_ + k * R + 20 + off_);
    // star is empty after the first line, so the mark stands once in the cell and the first line's
    // text follows it.
    if (!f_.step([&] { return prnSmallText(t_, star); })) return false;
    if (!filled) continue;
    // The swap prints put the lesson ID last on its line.
    static constexpr std::array<int, 4> kSheetOrder = {1, 2, 3, 4}, kSwapOrder = {1, 2, 4, 3};
    for (int j : k_.swap() ? kSwapOrder : kSheetOrder) {
      const Item it = k_.items[static_cast<std::size_t>(j)];
      // Black is the ground colour of an ID: prnColorCell may leave the colour untouched, and the
      // colour of the previous name would otherwise show through.
      if (it == Item::Id) t_.ForeColor = 0;
      if (k_.order[static_cast<std::size_t>(j)] != k) continue;
      bool ok = true;
      if (les) {
        if (it == Item::Id) {
          if (!blackIds) prnColorCell(t_, les->Class, les->Room, les->Lesson, les->Teach);
          ok = cellPrint(fncMojiLine(std::string(les->Jid.view()), L, 1), cellRight);
        } else {
          const int ent = entityOf(it);
          const int idx = it == Item::Subject ? les->Lesson
                          : it == Item::Teacher ? les->Teach
                          : it == Item::Class  ? les->Class
                                               : les->Room;
          prnColorOf(t_, ent, idx);
          ok = cellPrint(fncMojiLine(cellName(ent, idx, p.Ryaku), L, 1), cellRight);
        }
      } else if (grp) {
        const SRow* sr = row ? &grp->Rows[static_cast<std::size_t>(row)] : nullptr;
        if (it == Item::Id) {
          // Without a matching member row there is no ID text to choose, and the place stays
          // empty.
          if (sr) {
            if (!blackIds) prnColorCell(t_, sr->Class, sr->Room, sr->Lesson, sr->Teach);
            ok = cellPrint(fncMojiLine(std::string(grp->TextA[static_cast<std::size_t>(row)].view()), L, 1), cellRight);
          }
        } else if (p.Senflg == 1) {
          // Senflg 1 lists names from the group's member rows. Otherwise the subject gives way to
          // the group's own name, and the other items come from the entity's own row.
          ok = f_.step([&] { return prnSenUchiwake(t_, static_cast<int>(R + 40), x, entityOf(it), m, k_.entity, e); });
        } else if (it == Item::Subject) {
          prnColorSen(t_, x);
          ok = cellPrint(fncMojiLine(cellName(5, x, p.Ryaku), L, 1), cellRight);
        } else if (sr) {
          const int ent = entityOf(it);
          const int idx = fSRowField(*sr, ent);
          prnColorOf(t_, ent, idx);
          ok = cellPrint(fncMojiLine(cellName(ent, idx, p.Ryaku), L, 1), cellRight);
        }
      }
      if (!ok) return false;
    }
  }
  // What is drawn after the slot, such as the totals, is then plain on teacher sheets and swap
  // prints.
  if (k_.entity == kPrnTeach || k_.swap()) {
    t_.FontBold = false;
    t_.FontItalic = false;
  }
  return true;
}

bool SheetRun::totals() {
  const PrintSettings& p = gPrnSet;
  const double x0 = pos_.x0, y0 = pos_.y0;
  const int P = gData.Jigensuu;
  const double kept = t_.FontSize;
  t_.FontSize = titleSize_;
  // Black whatever colour the last lesson ID left.
  t_.ForeColor = 0;
  // Just below the grid, which starts one line under y0 and has a heading row above its P period
  // rows.
  const double y = y0 + (P + 1) * rh_ + R_ + 20;
  at(x0 + C_, y);
  if (p.gintNNoPage == 0 && !print("合計")) return false;
  at(x0 + 4 * C_, y);
  if (p.gintNNoPage == 0) {
    std::string s = Str(pos_.count1) + "  時間";
    // The second count appears for teachers alone, when it is not 0 and OPTLCNT is not 1: 18 and 2
    // read as 18 hours plus 2 others.
    if (k_.entity == kPrnTeach && pos_.count2 != 0 && gOpt.OPTLCNT != 1)
      s = Str(pos_.count1) + "  時間　＋他　" + Str(pos_.count2) + "  時間";
    if (!print(s)) return false;
  } else if (!print(" ")) {
    return false;
  }
  if (p.KOBETU == 1 && p.CMTFlg == 1) {
    t_.ForeColor = 0;
    at(x0 + C_, y0 + (P + 1) * rh_ + 2 * R_ + 20);
    if (!print(p.CMTTEXT)) return false;
  }
  if (p.Pagesizeflg2 < 1 && (!print(" ") || !print(" "))) return false;
  // The next sheet's texts rely on the body size, not the title size used here.
  t_.FontSize = kept;
  pos_.count1 = 0;
  return true;
}

// The sheet of an entity kind; swap: against the slot records as read.
void runSheets(PrintTarget& t, int entity, bool swap) {
  TimetableData& d = gData;
  const PrintSettings& p = gPrnSet;
  // The kinds differ in the items behind entries 2 and 4: a teacher's sheet shows class and room,
  // a class's teacher and room, a room's teacher and class.
  const auto make = [&]() -> SheetKind {
    switch (entity) {
      case kPrnTeach:
        return {kPrnTeach, p.TPFlg, "<先生の時間割>", "先生名  ", "　　　  ", d.KomaSlotT, d.KomaSlotNoT,
                {Item::Subject, Item::Subject, Item::Class, Item::Id, Item::Room}, &d.LoadedSlotT, &d.LoadedSlotNoT};
      case kPrnClass:
        return {kPrnClass, p.CPFlg, "<クラスの時間割>", "クラス名  ", "　　　　  ", d.KomaSlotC, d.KomaSlotNoC,
                {Item::Subject, Item::Subject, Item::Teacher, Item::Id, Item::Room}, &d.LoadedSlotC, &d.LoadedSlotNoC};
      default:
        return {kPrnRoom, p.RPFlg, "<教室の時間割>", "教室名  ", "　　　  ", d.KomaSlotR, d.KomaSlotNoR,
                {Item::Subject, Item::Subject, Item::Teacher, Item::Id, Item::Class}, &d.LoadedSlotR, &d.LoadedSlotNoR};
    }
  };
  SheetKind k = make();
  // make fills in the read records for every kind, so a plain print has to clear them or it would
  // leave out the unchanged slots.
  if (!swap) {
    k.readSlots = nullptr;
    k.readSlotNos = nullptr;
  }
  // The SheetRun lives for this statement, so its frame has cleaned up before k goes away.
  SheetRun(t, k).run();
}

}  // namespace

void prnTeaJikan(PrintTarget& t, int16_t) { runSheets(t, kPrnTeach, false); }
void prnClsJikan(PrintTarget& t, int16_t) { runSheets(t, kPrnClass, false); }
void prnRomJikan(PrintTarget& t, int16_t) { runSheets(t, kPrnRoom, false); }
void prnFurikaeTea(PrintTarget& t, int16_t) { runSheets(t, kPrnTeach, true); }
void prnFurikaeCls(PrintTarget& t, int16_t) { runSheets(t, kPrnClass, true); }
void prnFurikaeRom(PrintTarget& t, int16_t) { runSheets(t, kPrnRoom, true); }

}  // namespace hm
