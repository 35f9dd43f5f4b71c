/*
 * Holds the reading and editing behind the class, subject, teacher and room sheets, with SheetKind
 * choosing the table. An edit usually finds its record, opens an undo step and pushes the record
 * through step, writes, and then repaints the tile or the other forms; the push must precede the
 * write, since it saves the record as it stands. Blocking a slot in a class, room or teacher grid
 * can also take the placed lesson off. Proposals are not searched here: the chosen piece is left
 * in gSearch.TeianKoma and TeianMode, and TeachClick::Proposal tells the caller so.
 */
#include "engine/edits/sheets/sheet_edit.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/names/clsrommake.h"
#include "common/options/optmark.h"
#include "common/refresh.h"
#include "common/runui.h"
#include "common/sheetstate.h"
#include "common/tannin.h"
#include "engine/checks/slot/masks.h"
#include "engine/checks/jviews/tilezoku.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "engine/base/search_nodes.h"
#include "engine/edits/koma/koma_shitei.h"
#include "engine/base/komainfo.h"
#include "engine/edits/koma/koumoku_chg.h"
#include "engine/edits/koma/slot_hazusi.h"
#include "engine/edits/lessons/tannin_jyugyo.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/text.h"

namespace hm {

namespace {

// The mark in a member row's KomaMark at the position of a piece: the row takes part in that
// piece.
const char* const kMaru = "○";

bool isClass(SheetKind k) { return k == SheetKind::Class; }
// Class and room grids hold 0 for "no lesson here" and the school week's
// value otherwise; subject and teacher grids hold 90 where forbidden.
bool classLike(SheetKind k) { return k == SheetKind::Class || k == SheetKind::Room; }

// Subjects have no branch, so a subject sheet changes its marks without moving any placed lesson.
void takeOff(SheetKind k, int rec, int day, int period) {
  const auto r = static_cast<int16_t>(rec), d = static_cast<int16_t>(day), p = static_cast<int16_t>(period);
  if (k == SheetKind::Class) subKomaHazusiCls(r, d, p, 2);
  else if (k == SheetKind::Room) subKomaHazusiRom(r, d, p, 2);
  else if (k == SheetKind::Teach) subKomaHazusiTea(r, d, p, 2);
}

// The stored week is cut to the grid's capacity, so loops up to days() and periods() stay inside
// every SlotGrid.
int days() { return std::clamp<int>(gData.Nissuu, 0, kMaxDays); }
int periods() { return std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods); }

bool inWeek(int day, int period) { return day >= 1 && day <= days() && period >= 1 && period <= periods(); }

// Pieces that may be moved: 10 to 13 for lessons, 30 to 33 for lesson groups. The ranges 20 to 23
// and 40 to 43 are their fixed counterparts.
bool normalStat(int s) { return (s >= 10 && s <= 13) || (s >= 30 && s <= 33); }

// Looks a record up by number and gives null outside 1..cnt or beyond the table, so record 0 is
// not reachable this way. The pointer goes straight into the vector and must not be kept across
// anything that may move the table.
template <class Rec>
Rec* recOf(std::vector<Rec>& tbl, int cnt, int i) {
  return i >= 1 && i <= cnt && i < static_cast<int>(tbl.size()) ? &tbl[i] : nullptr;
}

ClassRec* cls(int i) { return recOf(gData.ClassTbl, gData.ClassCnt, i); }
LessonRec* les(int i) { return recOf(gData.LessonTbl, gData.LessonCnt, i); }
TeachRec* tea(int i) { return recOf(gData.TeachTbl, gData.TeachCnt, i); }
RoomRec* rom(int i) { return recOf(gData.RoomTbl, gData.RoomCnt, i); }

// Calls f with the record of the sheet (nothing outside 1..count).
template <class F>
void withRec(SheetKind k, int i, F f) {
  // f is compiled once for each of the four record types, so it may use only members they share
  // unless it branches on the type with if constexpr.
  switch (k) {
    case SheetKind::Class:
      if (ClassRec* r = cls(i)) f(*r);
      break;
    case SheetKind::Lesson:
      if (LessonRec* r = les(i)) f(*r);
      break;
    case SheetKind::Teach:
      if (TeachRec* r = tea(i)) f(*r);
      break;
    case SheetKind::Room:
      if (RoomRec* r = rom(i)) f(*r);
      break;
  }
}

void push(SheetKind k, int rec) {
  switch (k) {
    case SheetKind::Class: sItteKiokuCls(rec); break;
    case SheetKind::Lesson: sItteKiokuLes(rec); break;
    case SheetKind::Teach: sItteKiokuTea(rec); break;
    case SheetKind::Room: sItteKiokuRoom(rec); break;
  }
}

// Call it before the write it covers. Two calls make two undo steps, which some setters below use
// on purpose.
void step(SheetKind k, int rec) {
  sItteStepOpen();
  push(k, rec);
}

// The record's tile while its list is open.
void tileRepaint(SheetKind k, int rec) {
  const UiState& u = gUi;
  const char* list = nullptr;
  switch (k) {
    case SheetKind::Class: list = u.ClassAOpen == 1 ? "frmClassA" : nullptr; break;
    case SheetKind::Lesson: list = u.LessonAOpen == 1 ? "frmLessonA" : nullptr; break;
    case SheetKind::Teach: list = u.TeachAOpen == 1 ? "frmTeachA" : nullptr; break;
    case SheetKind::Room: list = u.RoomAOpen == 1 ? "frmRoomA" : nullptr; break;
  }
  if (list) callForms(list, "Picture1_Paint", {static_cast<int32_t>(rec)});
}

const char* kindWord(SheetKind k) {
  switch (k) {
    case SheetKind::Class: return "クラス";
    case SheetKind::Lesson: return "科目";
    case SheetKind::Teach: return "先生";
    default: return "教室";
  }
}

std::string trimmedName(const FixStr<16>& n) { return Trim(n); }

// Halves go to the even neighbour under the default rounding mode: 2.5 becomes 2 and 3.5 becomes
// 4.
int32_t roundEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

const SheetFrame& fSheetFrame(SheetKind k) {
  // The class sheet's grid opens 2500 × 3900 below the shared minimum (not
  // 2720 × 3980) and its resize divides by 4.25 / 2.55: kept as designed, so
  // that a stored size opens every kind of sheet as it always did.
  static const SheetFrame kClass{3980, 2720, 3900, 2500, 1600, 850, 2250, 1560, 1400, 120, 0, 2300, 4.25, 2.55, 0.91, 0.82};
  static const SheetFrame kLesson{3980, 2720, 3980, 2720, 1600, 900, 2600, 1920, 1780, 120, 0, 2700, 4.2, 2.5, 0.96, 0.92};
  // The teacher sheet keeps one right margin both ways, so that a stored
  // grid width does not shrink at every opening.
  static const SheetFrame kTeach{3980, 2720, 3980, 2720, 1700, 950, 2850, 2200, 2040, 160, 0, 3100, 4.2, 2.5, 0.91, 0.82};
  static const SheetFrame kRoom{3980, 2720, 3980, 2720, 1600, 850, 2250, 1560, 1400, 120, 0, 2300, 4.2, 2.5, 0.91, 0.82};
  switch (k) {
    case SheetKind::Class: return kClass;
    case SheetKind::Lesson: return kLesson;
    case SheetKind::Teach: return kTeach;
    default: return kRoom;
  }
}

int fSheetCount(SheetKind k) {
  const TimetableData& d = gData;
  switch (k) {
    case SheetKind::Class: return d.ClassCnt;
    case SheetKind::Lesson: return d.LessonCnt;
    case SheetKind::Teach: return d.TeachCnt;
    default: return d.RoomCnt;
  }
}

// The remembered number may be out of date, so it is pulled into the present list: 12 with 8
// records gives 8, and 0 gives 1. An empty list gives 0.
int fSheetOpenIndex(SheetKind k) {
  int i = 0;
  switch (k) {
    case SheetKind::Class: i = SheetClassNo; break;
    case SheetKind::Lesson: i = SheetLessonNo; break;
    case SheetKind::Teach: i = SheetTeachNo; break;
    case SheetKind::Room: i = SheetRoomNo; break;
  }
  const int n = fSheetCount(k);
  return n < 1 ? 0 : std::clamp(i, 1, n);
}

// A size under the minimum is replaced by the opening size, not by the minimum, and each direction
// is judged alone. For the class sheet the result can therefore still lie below the minimum.
void sSheetGridAtOpen(SheetKind k, int32_t& width, int32_t& height) {
  const SheetFrame& f = fSheetFrame(k);
  if (height < f.gridMinH) height = f.gridOpenH;
  if (width < f.gridMinW) width = f.gridOpenW;
}

// Takes the smaller of the sizes that fit across and down, and at least 1. With w 4200, 5 days and
// divisor 4.2 the width allows 10; with h 2540, 6 periods and divisor 2.5 the height allows about
// 8.33, which wins.
double fSheetCellFont(double w, double h, int nDays, int nPeriods, double divX, double divY) {
  if (nDays < 1 || nPeriods < 1) return 1;
  double s = w / 20 / divX / nDays;
  const double t = (h - 40) / 20 / divY / nPeriods;
  if (t < s) s = t;
  return std::max(s, 1.0);
}

// Points into the live record, so writing through it edits the timetable without any undo step;
// the caller opens that first. Null when the number names no record.
SlotGrid* fSheetGrid(SheetKind k, int rec) {
  SlotGrid* g = nullptr;
  withRec(k, rec, [&](auto& r) { g = &r.Grid; });
  return g;
}

int16_t* fSheetMode(SheetKind k, int rec) {
  int16_t* m = nullptr;
  withRec(k, rec, [&](auto& r) { m = &r.SheetMode; });
  return m;
}

std::string fSheetName(SheetKind k, int rec) {
  std::string n;
  withRec(k, rec, [&](auto& r) { n = trimmedName(r.Name); });
  return n;
}

int32_t fSheetColor(SheetKind k, int rec) {
  int32_t c = 0;
  withRec(k, rec, [&](auto& r) { c = r.Color; });
  return c;
}

bool fSheetColorOn(SheetKind k) {
  const TimetableData& d = gData;
  switch (k) {
    case SheetKind::Class: return d.UseColorC >= 1;
    case SheetKind::Lesson: return d.UseColorL >= 1;
    case SheetKind::Teach: return d.UseColorT >= 1;
    default: return d.UseColorR >= 1;
  }
}

// Accepts record 0, day 0 and period 0, which exist in the arrays. A caller that needs a real
// lesson slot has to test inWeek itself.
const KomaSlot* fSheetSlot(SheetKind k, int rec, int day, int period) {
  const TimetableData& d = gData;
  const KomaSlotRows& v = k == SheetKind::Class    ? d.KomaSlotC
                                      : k == SheetKind::Lesson ? d.KomaSlotL
                                      : k == SheetKind::Teach  ? d.KomaSlotT
                                                               : d.KomaSlotR;
  if (rec < 0 || rec >= static_cast<int>(v.size()) || day < 0 || day >= kGridDays || period < 0 ||
      period >= kGridPeriods)
    return nullptr;
  return &v[rec][slotIndex(day, period)];
}

const KomaSlotNo* fSheetSlotNo(SheetKind k, int rec, int day, int period) {
  const TimetableData& d = gData;
  const KomaSlotNoRows& v = k == SheetKind::Class    ? d.KomaSlotNoC
                                        : k == SheetKind::Lesson ? d.KomaSlotNoL
                                        : k == SheetKind::Teach  ? d.KomaSlotNoT
                                                                 : d.KomaSlotNoR;
  if (rec < 0 || rec >= static_cast<int>(v.size()) || day < 0 || day >= kGridDays || period < 0 ||
      period >= kGridPeriods)
    return nullptr;
  return &v[rec][slotIndex(day, period)];
}

SheetGeom fSheetGeom(SheetKind k, double w, double h, int nDays, int nPeriods) {
  SheetGeom g;
  // Left before the divisions below, which need at least one day and one period.
  if (nDays < 1 || nPeriods < 1) return g;
  const SheetFrame& f = fSheetFrame(k);
  g.ColW = roundEven((w - 20) / nDays);
  g.RowH = roundEven((h - 20) / nPeriods);
  g.KomaW = roundEven(w / nDays * f.imageX);
  g.KomaH = roundEven(h / nPeriods * f.imageY);
  return g;
}

// Zero-based positions: with ColW 1000, x from 0 to just under 1000 is day 1 and 1000 is day 2.
// Beyond the last column or row the result is false, though day and period have then been written,
// so they count only after true.
bool fSheetSlotAt(const SheetGeom& g, double x, double y, int nDays, int nPeriods, int& day, int& period) {
  if (g.ColW <= 0 || g.RowH <= 0 || x < 0 || y < 0) return false;
  day = static_cast<int>(std::floor(x / g.ColW)) + 1;
  period = static_cast<int>(std::floor(y / g.RowH)) + 1;
  return day >= 1 && day <= nDays && period >= 1 && period <= nPeriods;
}

// Positions start at 1 here: with extent 1000 and 5 headings, 1 to 200 give 1, 201 gives 2 and
// 1000 gives 5. Anything outside gives 0.
int fSheetHeadIndex(double pos, double extent, int n) {
  if (n < 1 || extent <= 0 || pos < 1 || pos > extent) return 0;
  const int i = static_cast<int>(std::floor((pos - 1) / (extent / n))) + 1;
  return i >= 1 && i <= n ? i : 0;
}

// Converts a stored grid value to the number of the cell to draw. Both forbidden values share one
// cell, 33 on subject sheets and 41 on teacher and room sheets, and 99 becomes 49; class sheets
// draw the value as it is.
int fSheetSetCell(SheetKind k, int value) {
  if (k != SheetKind::Class && (value == kSlotForbidden || value == kSlotForbidden2))
    return k == SheetKind::Lesson ? 33 : 41;
  if (k != SheetKind::Class && value == 99) return 49;
  return value;
}

// The placed piece's status has priority; the grid value is used only when the status has no cell
// of its own.
int fSheetAdjustCell(SheetKind k, int stat, int value) {
  if (const int c = fKomaStatCell(stat); c >= 0) return c;
  if (stat == kSlotForbidden || stat == kSlotForbidden2) return k == SheetKind::Lesson ? 33 : 41;
  if (stat == 99) return 49;
  return fSheetSetCell(k, value);
}

// Toggles one slot and returns the cell to draw, or -1 when the record or slot does not exist.
// Class and room slots switch between 0 and the school week's value; subject and teacher slots
// switch between forbidden and that value. Where blocking a slot would displace a lesson, the user
// is asked first.
int sSheetSlotClick(SheetKind k, int rec, int day, int period) {
  SlotGrid* grid = fSheetGrid(k, rec);
  if (!grid || !inWeek(day, period)) return -1;
  const int16_t school = gData.SchoolGrid.at(day, period);
  step(k, rec);
  int16_t& v = grid->at(day, period);
  int cell = 0;
  if (classLike(k)) {
    if (v == 0) {
      v = school;
    } else {
      const KomaSlot* s = fSheetSlot(k, rec, day, period);
      if (!s || s->SlotCnt <= 0) {
        v = 0;
      } else if (MsgBox("この時間に配置されている授業を残り駒にして変更しますか？", MsgButtons::OKCancel, MsgIcon::None,
                        "確認") == MsgAnswer::OK) {
        v = 0;
        takeOff(k, rec, day, period);
      }
    }
    // Fetched anew instead of through v, so it shows what the grid holds after a take-off, or the
    // unchanged value after a refusal.
    cell = fSheetGrid(k, rec)->at(day, period);
  } else if (k == SheetKind::Teach) {
    const KomaSlot* sl = fSheetSlot(k, rec, day, period);
    // Lifting a ban needs no question, as it displaces nothing; only the opposite direction looks
    // at the placed lessons.
    if (v == kSlotForbidden || v == kSlotForbidden2) {
      v = school;
      cell = school;
    } else if (!sl || sl->SlotCnt <= 0) {
      v = kSlotForbidden;
      cell = 41;
    } else if (MsgBox("この時間に配置されている授業を残り駒にして禁制時間にしますか？", MsgButtons::OKCancel,
                      MsgIcon::None, "確認") == MsgAnswer::OK) {
      v = kSlotForbidden;
      subKomaHazusiTea(static_cast<int16_t>(rec), static_cast<int16_t>(day), static_cast<int16_t>(period), 2);
      cell = 41;
    } else {
      cell = school;
    }
    // Teachers leave here: their list is refreshed as a whole form, not through the single-tile
    // repaint the other kinds use below.
    if (gUi.TeachAOpen == 1) sOtherFormReDisp("frmTeachS");
    return cell;
  } else {
    if (v == kSlotForbidden || v == kSlotForbidden2) {
      v = school;
      cell = fSheetSetCell(k, school);
    } else {
      v = kSlotForbidden;
      cell = fSheetSetCell(k, kSlotForbidden);
    }
  }
  tileRepaint(k, rec);
  return cell;
}

void sSheetTeachOpen(SheetKind k, int rec, int day, int period) {
  const KomaSlot* s = fSheetSlot(k, rec, day, period);
  const KomaSlotNo* no = fSheetSlotNo(k, rec, day, period);
  if (!s || !no || !inWeek(day, period) || s->SlotCnt <= 0) return;
  if (gOpt.RENDO != 1 &&
      MsgBox("クリックした授業の先生ウインドウを開きますか？", MsgButtons::OKCancel, MsgIcon::None, "表示の連動指定") !=
          MsgAnswer::OK)
    return;
  // The entries as they stand now: an opened sheet may repaint and rebuild.
  const KomaSlot entries = *s;
  const KomaSlotNo stats = *no;
  const TimetableData& d = gData;
  // Groups already handled on a class sheet, where several entries can belong to the same group.
  std::vector<int> done;
  int lastGroup = 0;
  auto open = [](int t) {
    // A lesson without a teacher holds 0 and opens nothing.
    if (t >= 1) subTeachSOpen(static_cast<int16_t>(t));
  };
  const int n = std::clamp<int>(entries.SlotCnt, 0, kSlotEntries);
  for (int e = 1; e <= n; ++e) {
    const int st = stats.SlotStat[e];
    const int idx = entries.SlotIdx[e];
    if ((st >= 10 && st <= 13) || (st >= 20 && st <= 23)) {
      if (idx >= 1 && idx <= d.JyugyoCnt && idx < static_cast<int>(d.JyugyoTbl.size())) open(d.JyugyoTbl[idx].Teach);
    } else if ((st >= 30 && st <= 33) || (st >= 40 && st <= 43)) {
      if (idx < 1 || idx > d.SJyugyoCnt || idx >= static_cast<int>(d.SJyugyoTbl.size())) continue;
      if (isClass(k)) {
        if (std::find(done.begin(), done.end(), idx) != done.end()) continue;
        done.push_back(idx);
      }
      if (k == SheetKind::Room) {
        if (idx == lastGroup) continue;  // the same group twice in a row
        lastGroup = idx;
      }
      // Copied by value for the same reason as the entries: opening a teacher's sheet inside the
      // loop may change the table under a reference.
      const SJyugyoRec g = d.SJyugyoTbl[idx];
      const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
      // On a class sheet only the member rows marked for this piece count: with SlotHead 3, those
      // with the circle at position 3. The other sheets open the teacher of every row.
      for (int r = 1; r <= rows; ++r)
        if (!isClass(k) || g.Rows[r].KomaMark.charAt(entries.SlotHead[e]) == kMaru) open(g.Rows[r].Teach);
    }
  }
}

// Describes the slot's first entry and leaves out the item the sheet itself shows. hoverNo and
// hoverKind (1 lesson, 2 lesson group) are set when a class or teacher sheet shows a piece and
// zeroed for a class sheet outside its list; otherwise they keep their old values, so the caller
// must not take them as fresh.
std::string fSheetTipText(SheetKind k, int rec, int day, int period, int16_t& hoverNo, int16_t& hoverKind) {
  if (rec < 1 || rec > fSheetCount(k)) {
    if (isClass(k)) hoverNo = hoverKind = 0;
    return "";
  }
  const KomaSlot* s = fSheetSlot(k, rec, day, period);
  const KomaSlotNo* no = fSheetSlotNo(k, rec, day, period);
  if (!s || !no) return "";
  const TimetableData& d = gData;
  const int n = s->SlotCnt;
  // Counts the entries not described: three entries add "、ほか 2", a single one adds nothing.
  const std::string more = n < 2 ? "" : "、ほか " + std::to_string(n - 1);
  const int st = n >= 1 ? no->SlotStat[1] : 0;
  const int e = n >= 1 ? s->SlotIdx[1] : 0;
  auto name = [](const auto& tbl, int i) {
    return i >= 0 && i < static_cast<int>(tbl.size()) ? Trim(tbl[i].Name) : std::string();
  };
  // Without a piece there is text only for a slot holding exactly kSlotForbidden, and only on
  // subject and teacher sheets.
  if (st == 0) {
    const SlotGrid* g = fSheetGrid(k, rec);
    if (!g || g->at(day, period) != kSlotForbidden) return "";
    if (k == SheetKind::Lesson) return "科目禁制：ここから授業を配置できません";
    return k == SheetKind::Teach ? "先制禁制:ここには授業が配置できません" : "";
  }
  const bool teach = k == SheetKind::Teach;
  if (st <= 28) {
    if (e < 0 || e >= static_cast<int>(d.JyugyoTbl.size())) return "";
    const JyugyoRec& j = d.JyugyoTbl[e];
    if (isClass(k) || teach) {
      hoverNo = static_cast<int16_t>(e);
      hoverKind = 1;
    }
    if (k == SheetKind::Room)
      return "先生:" + name(d.TeachTbl, j.Teach) + "、ｸﾗｽ:" + name(d.ClassTbl, j.Class) + "、科目:" +
             name(d.LessonTbl, j.Lesson) + more;
    if (teach)
      return "ｸﾗｽ:" + name(d.ClassTbl, j.Class) + "、科目:" + name(d.LessonTbl, j.Lesson) + "、教室:" +
             name(d.RoomTbl, j.Room) + more;
    if (isClass(k))
      return "先生:" + name(d.TeachTbl, j.Teach) + "、科目:" + name(d.LessonTbl, j.Lesson) + "、教室:" +
             name(d.RoomTbl, j.Room) + more;
    return "先生:" + name(d.TeachTbl, j.Teach) + "、ｸﾗｽ:" + name(d.ClassTbl, j.Class) + "、教室:" +
           name(d.RoomTbl, j.Room) + more;
  }
  if (e < 0 || e >= static_cast<int>(d.SJyugyoTbl.size())) return "";
  const SJyugyoRec& g = d.SJyugyoTbl[e];
  const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
  // Prefers the member row that takes part in this piece and belongs to the sheet's own record. If
  // none qualifies, row 1 speaks for the group.
  int row = 1;
  for (int r = 1; r <= rows; ++r) {
    const SRow& m = g.Rows[r];
    const int own = isClass(k) ? m.Class : teach ? m.Teach : k == SheetKind::Room ? m.Room : m.Lesson;
    if (m.KomaMark.charAt(s->SlotHead[1]) == kMaru && own == rec) {
      row = r;
      break;
    }
  }
  const SRow& m = g.Rows[row];
  if (k == SheetKind::Room)
    return "先生:" + name(d.TeachTbl, m.Teach) + "、ｸﾗｽ:" + name(d.ClassTbl, m.Class) + "、科目:" + Trim(g.Name) + "(" +
           name(d.LessonTbl, m.Lesson) + ")" + more;
  if (teach) {
    hoverNo = static_cast<int16_t>(e);
    hoverKind = 2;
    return "ｸﾗｽ:" + name(d.ClassTbl, m.Class) + "、科目:" + Trim(g.Name) + "(" + name(d.LessonTbl, m.Lesson) +
           ")、教室:" + name(d.RoomTbl, m.Room) + more;
  }
  if (isClass(k)) {
    hoverNo = static_cast<int16_t>(e);
    hoverKind = 2;
    return "先生:" + name(d.TeachTbl, m.Teach) + "、科目:" + Trim(g.Name) + "(" + name(d.LessonTbl, m.Lesson) +
           ")、教室:" + name(d.RoomTbl, m.Room) + more;
  }
  return "先生:" + name(d.TeachTbl, m.Teach) + "、ｸﾗｽ:" + name(d.ClassTbl, m.Class) + "、選択:" + Trim(g.Name) +
         "、教室:" + name(d.RoomTbl, m.Room) + more;
}

// Switches a whole day or a whole period in one undo step. The first pass picks one direction for
// the line and the second applies it. On a class sheet with school values 1, 1, 1, the cells 1, 0,
// 1 are first reset to 1, 1, 1, and the next click turns them to 0, 0, 0.
bool sSheetLineClick(SheetKind k, int rec, bool dayLine, int index) {
  if (!fSheetGrid(k, rec) || index < 1 || index > (dayLine ? days() : periods())) return false;
  step(k, rec);
  std::vector<std::pair<int, int>> cells;
  if (dayLine)
    for (int p = 1; p <= periods(); ++p) cells.emplace_back(index, p);
  else
    for (int dd = 1; dd <= days(); ++dd) cells.emplace_back(dd, index);
  const SlotGrid& school = gData.SchoolGrid;
  bool reset = false;
  for (auto [dd, p] : cells) {
    const int16_t v = fSheetGrid(k, rec)->at(dd, p);
    if (classLike(k) ? v != school.at(dd, p) : v == kSlotForbidden) reset = true;  // 91 is not counted
  }
  for (auto [dd, p] : cells) {
    // Re-read each time: a take-off rebuilds the slot records.
    int16_t& v = fSheetGrid(k, rec)->at(dd, p);
    // Restoring the school week's values leaves placed lessons alone.
    if (reset) {
      v = school.at(dd, p);
      continue;
    }
    const KomaSlot* s = fSheetSlot(k, rec, dd, p);
    const KomaSlotNo* no = fSheetSlotNo(k, rec, dd, p);
    const bool piece = s && no && s->SlotCnt >= 1;
    const int st = piece ? no->SlotStat[1] : 0;
    if (piece && !normalStat(st)) continue;  // a fixed first piece keeps its cell
    // Written before the take-off, because v refers into a record and is not used again after it.
    v = classLike(k) ? 0 : kSlotForbidden;
    if (piece && k != SheetKind::Lesson) takeOff(k, rec, dd, p);
  }
  return true;
}

// Runs one tool button: 0 copy, 1 paste, 2 forbid all, 3 back to the school week, 4 forbid periods
// 2 and 4. True means the tool did its work; an unknown number, a missing record or a paste
// without a copy gives false.
bool sSheetGridTool(SheetKind k, int rec, int tool) {
  SlotGrid* grid = fSheetGrid(k, rec);
  if (!grid) return false;
  UiState& u = gUi;
  // Each kind has its own buffer and flag, so a grid copied from a class sheet cannot be pasted
  // into a teacher's, where the values mean something else.
  SlotGrid& buf = k == SheetKind::Class    ? SheetCopyC
                  : k == SheetKind::Lesson ? SheetCopyL
                  : k == SheetKind::Teach  ? SheetCopyT
                                           : SheetCopyR;
  int16_t& copied = k == SheetKind::Class    ? u.SheetCopiedC
                    : k == SheetKind::Lesson ? u.SheetCopiedL
                    : k == SheetKind::Teach  ? u.SheetCopiedT
                                             : u.SheetCopiedR;
  switch (tool) {
    case 0:
      // Copying changes no record, hence no undo step and no repaint.
      buf = *grid;
      copied = 1;
      return true;
    case 1:
      if (copied != 1) {
        MsgBox(std::string("複写元の") + kindWord(k) + "で［複写］ボタンをクリックしてから貼付を行ってください",
               MsgButtons::OK, MsgIcon::Information, "複写が行われていません");
        return false;
      }
      step(k, rec);
      *grid = buf;
      break;
    case 2:
    case 3:
      step(k, rec);
      for (int dd = 1; dd <= days(); ++dd)
        for (int p = 1; p <= periods(); ++p) {
          fSheetGrid(k, rec)->at(dd, p) = tool == 2 ? int16_t(kSlotForbidden) : gData.SchoolGrid.at(dd, p);
          if (tool == 2 && k == SheetKind::Teach) {
            // Looked up again for each slot, since taking off the previous lesson rebuilds the
            // slot records.
            const KomaSlot* s = fSheetSlot(k, rec, dd, p);
            if (s && s->SlotCnt >= 1)
              subKomaHazusiTea(static_cast<int16_t>(rec), static_cast<int16_t>(dd), static_cast<int16_t>(p), 2);
          }
        }
      break;
    case 4:
      step(k, rec);
      for (int dd = 1; dd <= days(); ++dd) {
        grid->at(dd, 2) = kSlotForbidden;
        grid->at(dd, 4) = kSlotForbidden;
      }
      break;
    default:
      return false;
  }
  tileRepaint(k, rec);
  return true;
}

// Applies one block operation to the lessons that involve this record. It does so by filling the
// shared target selection and letting the usual target checks pick the lessons; teacher sheets
// have no such command.
bool sSheetAllKoma(SheetKind k, int rec, int index) {
  if (index < 3 || index > 6 || k == SheetKind::Teach) return false;
  TimetableData& d = gData;
  if (d.BusyState > kBusyIdle) {
    sBusyMessage();
    return false;
  }
  if (rec < 1 || rec > fSheetCount(k)) return false;
  const std::pair<std::vector<int16_t>*, int> sets[] = {
      {&d.TaisyoSelC, d.ClassCnt}, {&d.TaisyoSelR, d.RoomCnt}, {&d.TaisyoSelL, d.LessonCnt}, {&d.TaisyoSelT, d.TeachCnt}};
  // Resized to the present counts and emptied first, or an earlier selection would widen the
  // targets.
  for (const auto& [set, count] : sets) set->assign(std::max(count, 0) + 1, 0);
  sTaisyoAllSET(d.TaisyoSelT, d.TeachCnt);
  // The kinds other than the sheet's own are selected in full, so they exclude nothing and the
  // sheet's record alone narrows the choice.
  if (k != SheetKind::Class) sTaisyoAllSET(d.TaisyoSelC, d.ClassCnt);
  if (k != SheetKind::Lesson) sTaisyoAllSET(d.TaisyoSelL, d.LessonCnt);
  if (k != SheetKind::Room) sTaisyoAllSET(d.TaisyoSelR, d.RoomCnt);
  std::vector<int16_t>& own = isClass(k) ? d.TaisyoSelC : k == SheetKind::Room ? d.TaisyoSelR : d.TaisyoSelL;
  own[0] = 1;
  own[rec] = 1;
  sItteStepOpen();
  // Groups and lessons are pushed whole, because the operation may change any of them.
  sItteKiokuSJyu(0);
  sItteKiokuJyu(0);
  HazusiMet met;
  if (index <= 5) {
    // Indexes 3 to 5 map straight onto ShiteiOp values and run over both tables; 6 goes to
    // sShiteiRun instead.
    const auto op = static_cast<ShiteiOp>(index);
    for (int16_t g = 1; g <= d.SJyugyoCnt; ++g)
      if (fSJyuTaisyoCHK(g) != 0) sShiteiSJyu(g, op, met);
    for (int16_t l = 1; l <= d.JyugyoCnt; ++l)
      if (fJyuTaisyoCHK(l) != 0) sShiteiJyu(l, op, met);
  } else {
    sShiteiRun(1, fSheetName(k, rec) + "の");
  }
  // One rebuild after all the changes, then one refresh that draws from the rebuilt grid.
  sKomaGridSET();
  sAllFormReDisp();
  if (index == 5) sHazusiMsg(met, true);
  return true;
}

void sSheetUndo(bool redo) {
  if (gData.BusyState > kBusyIdle) return;
  if (redo) sItteModosiUndo();
  else sItteModosu();
}

// Takes over a name box (0) or one of the two abbreviation boxes (1, 2) when the focus leaves it.
// A changed name is carried on into the texts of other records that quote it and, where suitable,
// into the abbreviations.
void sSheetNameLeave(SheetKind k, int rec, int index, std::array<std::string, 3>& boxes) {
  if (index < 0 || index > 2) return;
  withRec(k, rec, [&](auto& r) {
    if (index > 0) {
      const std::string now = Trim(boxes[index]);
      const std::string old = index == 1 ? Trim(r.Ryaku1) : Trim(r.Ryaku2);
      // Both sides are trimmed, so added blanks alone neither count as a change nor open an undo
      // step.
      if (now != old) {
        step(k, rec);
        boxes[index] = now;
        if (index == 1) r.Ryaku1 = now;
        else r.Ryaku2 = now;
      }
      return;
    }
    const std::string now = Trim(boxes[0]);
    const std::string old = Trim(r.Name);
    if (now == old) return;
    step(k, rec);
    boxes[0] = now;
    r.Name = now;
    if constexpr (std::is_same_v<std::decay_t<decltype(r)>, ClassRec>) {
      // Teachers are matched by their homeroom class text alone; an empty old
      // name would match every teacher without a homeroom class.
      if (!old.empty()) {
        TimetableData& d = gData;
        for (int t = 1; t <= d.TeachCnt && t < static_cast<int>(d.TeachTbl.size()); ++t) {
          if (Trim(d.TeachTbl[t].HomeClassName) != old) continue;
          // Pushed into the step already open, so a single undo brings back the class name and
          // every teacher's text together.
          sItteKiokuTea(t);
          d.TeachTbl[t].HomeClassName = Trim(r.Name);
        }
      }
    }
    if constexpr (std::is_same_v<std::decay_t<decltype(r)>, TeachRec>) {
      // Classes 1..count only (not the template 0), and none for an unnamed teacher.
      if (!old.empty()) {
        TimetableData& d = gData;
        for (int c = 1; c <= d.ClassCnt && c < static_cast<int>(d.ClassTbl.size()); ++c) {
          if (Trim(d.ClassTbl[c].Tannin) != old) continue;
          sItteKiokuCls(c);
          d.ClassTbl[c].Tannin = Trim(r.Name);
        }
      }
    }
    // An abbreviation follows the name only while it still equals the old name, holds the default
    // 新規 or is empty; one typed by hand stays. The new one is the first 4 characters, so "ホームルーム"
    // gives "ホームル". The second box is looked at only when the first was replaced, and takes its
    // narrow form.
    if (boxes[1] == old || boxes[1] == "新規" || boxes[1].empty()) {
      boxes[1] = Left(sSpaceCut(now), 4);
      r.Ryaku1 = boxes[1];
      if (boxes[2] == toNarrow(old) || boxes[2] == "新規" || boxes[2].empty()) {
        boxes[2] = toNarrow(boxes[1]);
        r.Ryaku2 = Trim(boxes[2]);
      }
    }
  });
  tileRepaint(k, rec);
  if (isClass(k)) sClassJRePaint();
  if (k == SheetKind::Teach) sTeachJRePaint();
}

// index picks the field: on teacher sheets 0 is Koumu and 3 is Memo, on room sheets 0 is Tantou,
// and everything else is Comment.
void sSheetTextLeave(SheetKind k, int rec, const std::string& text, int index) {
  withRec(k, rec, [&](auto& r) {
    std::string* field = &r.Comment;
    if constexpr (std::is_same_v<std::decay_t<decltype(r)>, TeachRec>) {
      if (index == 0) field = &r.Koumu;
      if (index == 3) field = &r.Memo;
    }
    if constexpr (std::is_same_v<std::decay_t<decltype(r)>, RoomRec>) {
      if (index == 0) field = &r.Tantou;
    }
    // Leaving a box untouched must not open an undo step, so the comparison comes first.
    if (*field == text) return;
    step(k, rec);
    // The push may have moved the table: take the record again.
    withRec(k, rec, [&](auto& again) {
      if constexpr (std::is_same_v<std::decay_t<decltype(again)>, TeachRec>)
        (index == 0 ? again.Koumu : index == 3 ? again.Memo : again.Comment) = text;
      else if constexpr (std::is_same_v<std::decay_t<decltype(again)>, RoomRec>)
        (index == 0 ? again.Tantou : again.Comment) = text;
      else
        again.Comment = text;
    });
  });
  const UiState& u = gUi;
  // Class and subject tiles are repainted only while the matching Zokusei switch is on; a room's
  // text refreshes all forms.
  if ((isClass(k) && u.ZokuseiC == 1) || (k == SheetKind::Lesson && u.ZokuseiL == 1)) tileRepaint(k, rec);
  if (k == SheetKind::Room) sAllFormReDisp();
}

void sSheetGradeSet(SheetKind k, int rec, const std::string& grade) {
  withRec(k, rec, [&](auto& r) {
    if (r.Gakunen == grade) return;
    step(k, rec);
    r.Gakunen = grade;
  });
}

void sSheetLevelSet(SheetKind k, int rec, int level) {
  // Six places, one per level, each letter standing in its own: level 2 puts 高 third. fSheetLevel
  // relies on this placement to read the level back.
  static const char* const kMarks[] = {"小　　　　　", "　中　　　　", "　　高　　　",
                                       "　　　専　　", "　　　　大　", "　　　　　他"};
  if (level < 0 || level > 5) return;
  const char* const mark = kMarks[level];
  withRec(k, rec, [&](auto& r) {
    step(k, rec);
    r.GakuMark = mark;
  });
}

// A letter counts only in its own place, and the first match wins. Marks without any match are
// read as 5, the same as 他.
int fSheetLevel(const FixStr<6>& marks) {
  static const char* const kLetters[] = {"小", "中", "高", "専", "大", "他"};
  for (int i = 0; i < 6; ++i)
    if (marks.charAt(i + 1) == kLetters[i]) return i;
  return 5;
}

// The dialog runs before anything is touched, so Cancel or the same colour leaves no undo step.
// Returns whether the colour changed.
bool sSheetColorPick(SheetKind k, int rec) {
  if (rec < 1 || rec > fSheetCount(k)) return false;
  int32_t chosen = 0;
  if (!dialogs().colorDialog(chosen)) return false;  // Cancel keeps the colour
  bool changed = false;
  withRec(k, rec, [&](auto& r) {
    if (r.Color == chosen) return;
    step(k, rec);
    r.Color = chosen;
    changed = true;
  });
  tileRepaint(k, rec);
  return changed;
}

// The numbers 1 to 4 name the same fields as the array in sLessonCondSet; the two orders have to
// stay in step.
int16_t fLessonCond(int rec, int which) {
  const LessonRec* r = les(rec);
  if (!r) return 0;
  switch (which) {
    case 1: return r->NoCount;
    case 2: return r->TwoPerDay;
    case 3: return r->NoRenzoku;
    case 4: return r->Gozen;
    default: return 0;
  }
}

void sLessonCondSet(int rec, int which, int16_t value) {
  LessonRec* r = les(rec);
  if (!r || which < 1 || which > 4) return;
  step(SheetKind::Lesson, rec);
  // Fetched again, because the push may have moved the table and the pointers below need the
  // present record.
  r = les(rec);
  int16_t* f[] = {&r->NoCount, &r->TwoPerDay, &r->NoRenzoku, &r->Gozen};
  *f[which - 1] = value;
  sAllFormReDisp();
}

// Unlike sLessonCondSet it opens no undo step and repaints nothing; it merely marks the file as
// changed, and only when the value differs.
void sLessonNoCountPut(int rec, bool on) {
  LessonRec* r = les(rec);
  const int16_t v = on ? 1 : 0;
  if (!r || r->NoCount == v) return;
  r->NoCount = v;
  sFileChangeMark();
}

void sLessonUseRoomSet(int rec, int16_t room) {
  LessonRec* r = les(rec);
  if (!r || room < 0 || room > gData.RoomCnt || r->UseRoom == room) return;
  step(SheetKind::Lesson, rec);
  // Stores the subject's own default room. Lessons already registered change only after the
  // question below is answered with Yes, and the question is skipped while there are no lessons or
  // groups.
  les(rec)->UseRoom = room;
  tileRepaint(SheetKind::Lesson, rec);
  if (gData.JyugyoCnt + gData.SJyugyoCnt == 0) return;
  if (MsgBox("既に登録済みの授業も使用教室を変更しますか？", MsgButtons::YesNo, MsgIcon::None, "使用教室の変更") !=
      MsgAnswer::Yes)
    return;
  sLessonUseRoomCHG(static_cast<int16_t>(rec));
  sAllFormReDisp();
}

// Handles a click on a teacher sheet in adjustment mode. Masks are tested before the mode, so a
// masked slot refuses every mode, the ban toggle included. An empty slot reacts to mode 6 alone;
// the other modes need a piece and work on the slot's first entry.
TeachClick sTeachSheetAdjustClick(int rec, int day, int period) {
  const TeachRec* t = tea(rec);
  const KomaSlot* sl = fSheetSlot(SheetKind::Teach, rec, day, period);
  const KomaSlotNo* no = fSheetSlotNo(SheetKind::Teach, rec, day, period);
  if (!t || !sl || !no || !inWeek(day, period)) return TeachClick::None;
  const OptionData& o = gOpt;
  const int n = sl->SlotCnt;
  // An empty slot leaves all of these at 0, and the mask checks below are called with those zeros.
  const int e = n >= 1 ? sl->SlotIdx[1] : 0, m = n >= 1 ? sl->SlotHead[1] : 0;
  const int st = n >= 1 ? no->SlotStat[1] : 0, f = n >= 1 ? no->FirstKoma[1] : 0;
  auto refuse = [](const char* text) {
    MsgBox(text, MsgButtons::OK, MsgIcon::None, "マスクされています");
    return TeachClick::Refused;
  };
  // Cell (0, 0) of the mask grid is the main switch; the slot's own cell counts only while that is
  // 1.
  if (o.OptMaskGrid.at(0, 0) == 1 && o.OptMaskGrid.at(day, period) == 1) return refuse("提案マスクが有効なため、提案できません");
  if ((o.OPTMASKT > 0 && t->Mask > 0) || chkTeaMASK(e, st, m) != 0) return refuse("先生マスクが有効なため、提案できません");
  if (chkClsMASK(e, st, m) != 0) return refuse("クラスマスクが有効なため、提案できません");
  if (chkLsnMASK(e, st, m) != 0) return refuse("科目マスクが有効なため、提案できません");
  const int mode = gUi.TeachSheetAct;
  const auto r16 = static_cast<int16_t>(rec), d16 = static_cast<int16_t>(day), p16 = static_cast<int16_t>(period);
  if (n <= 0) {
    if (mode != 6) return TeachClick::None;
    step(SheetKind::Teach, rec);
    int16_t& v = tea(rec)->Grid.at(day, period);
    v = v == kSlotForbidden || v == kSlotForbidden2 ? gData.SchoolGrid.at(day, period) : int16_t(kSlotForbidden);
    tileRepaint(SheetKind::Teach, rec);
    return TeachClick::Toggled;
  }
  const bool normal = normalStat(st);
  const bool fixed = (st >= 20 && st <= 23) || (st >= 40 && st <= 43);
  auto info = [](const char* text, const char* title) { MsgBox(text, MsgButtons::OK, MsgIcon::None, title); };
  switch (mode) {
    case 1:
    case 2:
      if (fixed) {
        MsgBox(mode == 1 ? "確定授業は振替提案できません。通常授業に変えてから作業して下さい"
                         : "確定授業は移動提案できません。通常授業に変えてから作業して下さい",
               MsgButtons::OKCancel, MsgIcon::None, "確定授業です");
        return TeachClick::Refused;
      }
      if (!normal) return TeachClick::None;
      {
        const TimetableData& d = gData;
        // The node is cleared and filled from scratch, so nothing of an earlier proposal stays in
        // it. Kind is 1 for a lesson and 2 for a lesson group.
        KomaNode& k = gSearch.TeianKoma;
        k = KomaNode{};
        k.Kind = static_cast<int16_t>(st >= 30 ? 2 : 1);
        k.Idx = static_cast<int16_t>(e);
        k.BlockHead = static_cast<int16_t>(f);
        k.KomaNo = static_cast<int16_t>(m);
        int len = 0;
        auto count = [&](const auto& r) {
          // The block's length is the number of pieces whose BlockId equals the first piece's
          // number: ids 1, 1, 3 give 2 for f = 1 and 1 for f = 3.
          for (int j = 1; j <= std::clamp<int>(r.KomaCnt, 0, kMaxKoma); ++j) len += r.BlockId[j] == f ? 1 : 0;
        };
        if (k.Kind == 1 && e >= 0 && e < static_cast<int>(d.JyugyoTbl.size())) count(d.JyugyoTbl[e]);
        if (k.Kind == 2 && e >= 0 && e < static_cast<int>(d.SJyugyoTbl.size())) count(d.SJyugyoTbl[e]);
        k.BlockLen = static_cast<int16_t>(len);
        k.Day = d16;
        k.Period = p16;
        TeianMode = static_cast<int16_t>(mode);
      }
      return TeachClick::Proposal;
    case 3:
      if (fixed) MsgBox("確定授業は駒はずしできません。通常授業に変えてから作業して下さい", MsgButtons::OKCancel,
                        MsgIcon::None, "確定授業です");
      else if (normal) subKomaHazusiTea(r16, d16, p16, 1);
      sAllFormReDisp();
      return TeachClick::Changed;
    case 4:
      subKakuteiCHGTea(r16, d16, p16, 1);
      sAllFormReDisp();
      return TeachClick::Changed;
    case 5:
      info("上の残り駒をクリックしてください", "残り駒の駒入れ");
      return TeachClick::Refused;
    // Reached only with a lesson in the slot, since the toggle on an empty slot has already
    // returned above.
    case 6:
      info("この時限には授業があります", "禁制の変更ができません");
      return TeachClick::Refused;
    default:
      info("手直しモードを指定してください", "手直しモードが未指定です");
      return TeachClick::Refused;
  }
}

namespace {

// Returns false in every case, so a text handler can show the message and refuse the input in one
// return statement.
bool inputError(const char* text) {
  MsgBox(text, MsgButtons::OK, MsgIcon::None, "入力エラー");
  return false;
}

}  // namespace

void sTeachFlagSet(int rec, int which, bool on) {
  if (!tea(rec) || which < 0 || which > 2) return;
  step(SheetKind::Teach, rec);
  TeachRec& t = *tea(rec);
  if (which == 0) t.Hijoukin = on ? "非常勤" : "";
  if (which == 1) t.Renzoku = on ? 1 : 0;
  if (which == 2) {
    t.NoBreak = on ? 1 : 0;
    if (on && t.MinFree > 0) {  // the minimum's own box goes off: its own step
      step(SheetKind::Teach, rec);
      // The sign serves as the on/off switch and the size is remembered: 2 becomes -2 and can come
      // back as 2. The extra step means one undo restores the minimum and a second one the flag.
      tea(rec)->MinFree = static_cast<int16_t>(-tea(rec)->MinFree);
    }
  }
  sAllFormReDisp();
}

// DayMax keeps its number while switched off by turning negative: 6 becomes -6, and switching on
// gives 6 again. A teacher who has no number yet starts with the size of OPTMAX.
void sTeachDayMaxCheck(int rec, bool on) {
  if (!tea(rec)) return;
  step(SheetKind::Teach, rec);
  TeachRec& t = *tea(rec);
  if (on && t.DayMax == 0) t.DayMax = static_cast<int16_t>(std::abs(gOpt.OPTMAX));
  t.DayMax = static_cast<int16_t>(on ? std::abs(t.DayMax) : -std::abs(t.DayMax));
  sAllFormReDisp();
}

// The box text is rewritten in narrow characters even if it is then refused. True means the value
// is accepted, also when it equals the stored one and no undo step is opened.
bool sTeachDayMaxText(int rec, std::string& text) {
  if (!tea(rec)) return false;
  text = toNarrow(text);
  if (!IsNumeric(text)) return inputError("数字で入力してください");
  const double v = Val(text);
  int16_t n = 0;
  // Tested before and after the conversion, because rounding can leave the range: 0.4 is above 0
  // but becomes 0 and is refused.
  if (v <= 0 || v > periods() || !CInt(v, n) || n < 1) return inputError("時限数は１～一日の時限数までの範囲で指定してください");
  if (n == tea(rec)->DayMax) return true;
  step(SheetKind::Teach, rec);
  tea(rec)->DayMax = n;
  sAllFormReDisp();
  return true;
}

// A minimum of free periods and NoBreak exclude each other, so switching the minimum on clears
// NoBreak. A minimum of 0 starts at 1; switching off keeps the number as a negative value.
void sTeachMinFreeCheck(int rec, bool on) {
  if (!tea(rec)) return;
  step(SheetKind::Teach, rec);
  if (on) {
    if (tea(rec)->NoBreak == 1) step(SheetKind::Teach, rec);  // 休憩不要 goes off: its own step
    TeachRec& t = *tea(rec);
    t.NoBreak = 0;
    if (t.MinFree == 0) t.MinFree = 1;
    t.MinFree = static_cast<int16_t>(std::abs(t.MinFree));
  } else {
    tea(rec)->MinFree = static_cast<int16_t>(-std::abs(tea(rec)->MinFree));
  }
  sAllFormReDisp();
}

bool sTeachMinFreeText(int rec, std::string& text, bool zeroOk) {
  if (!tea(rec)) return false;
  text = toNarrow(text);
  if (!IsNumeric(text)) return inputError("半角数字で入力してください");
  const double v = Val(text);
  int16_t n = 0;
  // The limit is strictly below the day's periods and is checked again after rounding: with 6
  // periods, 5.6 passes the first test but becomes 6 and is refused. zeroOk lowers the bottom from
  // 1 to 0.
  if (v < (zeroOk ? 0 : 1) || v >= periods() || !CInt(v, n) || n >= periods() || n < (zeroOk ? 0 : 1))
    return inputError("時限数は１日の時限数より少ない範囲で指定してください");
  if (n == tea(rec)->MinFree) return true;
  // A typed minimum is an edit like any other: undone with the others.
  step(SheetKind::Teach, rec);
  tea(rec)->MinFree = n;
  sOtherFormReDisp("frmTeachS");
  return true;
}

void sTeachOnajiSet(int rec, bool on) {
  if (!tea(rec)) return;
  step(SheetKind::Teach, rec);
  tea(rec)->NoSameClass = on ? 1 : 0;
  sAllFormReDisp();
}

// The stored class name has priority over the stored number. If several classes carry the name the
// last one is taken; if none does the number is used, and a number outside the classes gives 0.
int16_t fTeachHomeroom(int rec) {
  const TeachRec* t = tea(rec);
  if (!t) return 0;
  const TimetableData& d = gData;
  int16_t h = t->HomeClass;
  const std::string name = Trim(t->HomeClassName);
  for (int c = 1; c <= d.ClassCnt && c < static_cast<int>(d.ClassTbl.size()); ++c)
    if (!name.empty() && Trim(d.ClassTbl[c].Name) == name) h = static_cast<int16_t>(c);
  return h < 0 || h > d.ClassCnt ? 0 : h;
}

// Pushes the teacher and the classes concerned before changing the teacher's HomeClass, then has
// the class side's homeroom text set and offers to carry the change into the lessons. An unchanged
// or unknown class does nothing.
void sTeachHomeroomSet(int rec, int16_t cls) {
  TeachRec* t = tea(rec);
  TimetableData& d = gData;
  if (!t || cls < 0 || cls > d.ClassCnt || cls == t->HomeClass) return;
  sItteStepOpen();
  sItteKiokuTea(rec);
  sItteKiokuCls(cls);
  int16_t old = tea(rec)->HomeClass;
  if (old >= 1 && old <= d.ClassCnt) sItteKiokuCls(old);
  else old = 0;
  tea(rec)->HomeClass = cls;
  tea(rec)->HomeClassName = cls >= 1 ? Trim(d.ClassTbl[cls].Name) : std::string();
  sItteKiokuCls(cls);
  int16_t o = old, n = cls;
  sTanninStrSET(o);
  sTanninStrSET(n);
  if (MsgBox("LHRや道徳などの担任の授業設定を変更しますか？\rＬＨＲ、学活、道徳、総合、総合的学習、課題研究が変更対象です。\r"
             "元担任クラスの授業の先生欄が「未設定」になる場合があるので、担任の変更がすべて終わったら「未設定チェック」を行ってください",
             MsgButtons::YesNo, MsgIcon::None, "登録済み授業の自動変更") == MsgAnswer::Yes) {
    // Relies on the new HomeClass being stored and on the undo step opened above. The rebuild
    // follows because the teachers of placed lessons may have changed.
    sTanninJyugyoCHG(rec, old, cls);
    sKomaGridSET();
  }
  sAllFormReDisp();
}

// Collects the teacher's entries in list order, 32 at most. The shared list is built only when it
// is empty, so whoever changes the remaining pieces has to reset it for this to be current.
std::vector<NokoriRec> sTeaNokoriSET(int teacher) {
  std::vector<NokoriRec> out;
  sMousePtrSET(11);
  TimetableData& d = gData;
  if (d.NokoriListSuu <= 0) sNokoriListSET();
  const int n = std::min<int>(d.NokoriListSuu, static_cast<int>(d.NokoriList.size()) - 1);
  for (int i = 1; i <= n && out.size() < 32; ++i)
    if (d.NokoriList[i].Teach == teacher) out.push_back(d.NokoriList[i]);
  sMousePtrSET(0);
  return out;
}

// Fills the columns of one list row; the ninth text stays empty. Kind 1 marks a lesson group,
// shown by its name, while a lesson shows its Jid. A block of 2 reads "２連" and a single piece
// leaves that column blank.
std::array<std::string, 9> fNokoriRowTexts(const NokoriRec& e, int r) {
  const TimetableData& d = gData;
  auto name = [](const auto& tbl, int i) {
    return i >= 0 && i < static_cast<int>(tbl.size()) ? Trim(tbl[i].Name) : std::string();
  };
  std::array<std::string, 9> t;
  t[0] = std::to_string(r);
  if (e.Kind == 1) t[1] = name(d.SJyugyoTbl, e.Idx);
  else if (e.Idx >= 0 && e.Idx < static_cast<int>(d.JyugyoTbl.size())) t[1] = Trim(d.JyugyoTbl[e.Idx].Jid);
  t[2] = e.Kind == 1 ? "選択" : "";
  t[3] = e.BlockLen >= 2 ? toWide(std::to_string(e.BlockLen)) + "連" : "";
  t[4] = name(d.ClassTbl, e.Class);
  t[5] = name(d.RoomTbl, e.Room);
  t[6] = name(d.LessonTbl, e.Lesson);
  t[7] = name(d.TeachTbl, e.Teach);
  return t;
}

// Moves by one and stays within 3 to 15: 15 enlarged remains 15, 3 reduced remains 3, and 20
// enlarged falls back to 15.
int fNokoriZoomSize(int size, bool larger) {
  if (larger) return size > 14 ? 15 : size + 1;
  return size < 4 ? 3 : size - 1;
}

// Scales a column with the font: width 1000 from size 10 to 11 gives 1100. An old size of 0 has no
// ratio, so the width is kept.
int32_t fNokoriZoomWidth(double width, int newSize, int oldSize) {
  if (oldSize == 0) return static_cast<int32_t>(width);
  return roundEven(width * newSize / oldSize);
}

TeachClick sTeaNokoriPick(int teacher, const std::vector<NokoriRec>& list, int row) {
  if (list.empty()) {
    MsgBox(fSheetName(SheetKind::Teach, teacher) + "先生には残り駒がありません", MsgButtons::OK, MsgIcon::None,
           "残り駒なし");
    return TeachClick::Refused;
  }
  if (row < 1 || row > static_cast<int>(list.size())) return TeachClick::None;
  const NokoriRec& e = list[row - 1];
  KomaNode k;
  // The list counts kinds from 0 and the search node from 1: lesson 0 becomes 1, lesson group 1
  // becomes 2.
  k.Kind = static_cast<int16_t>(e.Kind + 1);
  k.Idx = e.Idx;
  k.BlockHead = e.BlockId;
  k.KomaNo = e.Koma;
  k.BlockLen = e.BlockLen;
  // A remaining piece has no slot status, so a value from the group range (40) or the lesson range
  // (20) is passed according to its kind.
  if (chkTeaMASK(e.Idx, e.Kind == 1 ? 40 : 20, 0) != 0) {
    MsgBox("先生マスクが有効なため、提案できません", MsgButtons::OK, MsgIcon::None, "マスクされています");
    return TeachClick::Refused;
  }
  // The shared proposal state is written only after the mask test, so a refused pick leaves the
  // previous proposal untouched.
  TeianMode = 5;
  gSearch.TeianKoma = k;
  return TeachClick::Proposal;
}

// With RENDO 1, points the first loaded class sheet and the first loaded room sheet at the given
// items; further sheets of these kinds keep what they show. A number of 0 or less leaves its kind
// alone.
void sRendoDisp(int16_t cls, int16_t subject, int16_t room) {
  (void)subject;
  if (gOpt.RENDO != 1) return;
  bool clsDone = false, roomDone = false;
  for (const FormInfo& f : loadedForms()) {
    // Tested for each form, since the calls made for an earlier one may have closed it.
    if (!isFormLoaded(f.id)) continue;
    const bool isCls = f.className == "frmClassS", isRoom = f.className == "frmRoomS";
    if ((isCls && (clsDone || cls <= 0)) || (isRoom && (roomDone || room <= 0)) || (!isCls && !isRoom)) continue;
    const SheetKind k = isCls ? SheetKind::Class : SheetKind::Room;
    const int rec = isCls ? cls : room;
    // Set before the caption and paint calls, so the sheet is already in state 11 when it redraws.
    if (int16_t* m = fSheetMode(k, rec)) *m = 11;
    setFormWindowState(f.id, WindowStateNormal);
    callForm(f.id, isCls ? "lblClass.Caption" : "lblRoom.Caption", {Str(rec)});
    callForm(f.id, "Form_Paint");
    (isCls ? clsDone : roomDone) = true;
  }
}

// Gives class, subject and room of the slot's first entry, or zeros when there is none. For a
// lesson group, ownRow looks for the member row that is marked for this piece and taught by this
// teacher; without it, or without a match, row 1 is used.
void fTeachPieceItems(int rec, int day, int period, bool ownRow, int16_t& cls, int16_t& subject, int16_t& room) {
  cls = subject = room = 0;
  const KomaSlot* sl = fSheetSlot(SheetKind::Teach, rec, day, period);
  const KomaSlotNo* no = fSheetSlotNo(SheetKind::Teach, rec, day, period);
  if (!sl || !no || sl->SlotCnt < 1) return;
  const TimetableData& d = gData;
  const int e = sl->SlotIdx[1], st = no->SlotStat[1];
  if (st >= 1 && st <= 28) {
    if (e < 0 || e >= static_cast<int>(d.JyugyoTbl.size())) return;
    const JyugyoRec& j = d.JyugyoTbl[e];
    cls = j.Class, subject = j.Lesson, room = j.Room;
  } else if (st > 28) {
    if (e < 0 || e >= static_cast<int>(d.SJyugyoTbl.size())) return;
    const SJyugyoRec& g = d.SJyugyoTbl[e];
    int row = 1;
    if (ownRow)
      for (int r = 1; r <= std::clamp<int>(g.RowCnt, 0, kMaxSRows); ++r)
        if (g.Rows[r].KomaMark.charAt(sl->SlotHead[1]) == kMaru && g.Rows[r].Teach == rec) {
          row = r;
          break;
        }
    cls = g.Rows[row].Class, subject = g.Rows[row].Lesson, room = g.Rows[row].Room;
  }
}

bool sRoomCapacityText(int rec, std::string& text) {
  if (!rom(rec)) return false;
  if (!text.empty()) text = toNarrow(text);
  if (!IsNumeric(text)) {
    MsgBox("同時収容数は数字で入力してください");
    return false;
  }
  int16_t n = 0;
  // The range is tested on the rounded number: 10.4 becomes 10 and is accepted, 0.4 becomes 0 and
  // is refused.
  if (!CInt(Val(text), n) || n < 1 || n > 10) {
    MsgBox("同時収容数は１～１０で指定してください。通常のホームルームでは「１」を指定してください。");
    return false;
  }
  if (n != rom(rec)->Syuyou) {
    step(SheetKind::Room, rec);
    rom(rec)->Syuyou = n;
  }
  sAllFormReDisp();
  return true;
}

}  // namespace hm
