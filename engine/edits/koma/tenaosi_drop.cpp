// The drop of a grabbed piece on a grid cell or on the remaining-piece strip,
// and the change of teacher, class or room that a drop on another row makes.
#include <algorithm>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/itte.h"
#include "common/jyugyobun.h"
#include "common/komagrid.h"
#include "common/occupancy.h"
#include "common/refresh.h"
#include "engine/checks/slot/masks.h"
#include "engine/checks/slot/riyu_codes.h"
#include "engine/base/ido_list.h"
#include "engine/base/komainfo.h"
#include "engine/edits/koma/komaope.h"
#include "engine/edits/koma/koumoku_chg.h"
#include "engine/edits/koma/tenaosi.h"
#include "platform/dialogs.h"

namespace hm {

namespace {

const JyugyoRec* lessonAt(int idx) {
  const TimetableData& d = gData;
  return idx >= 1 && idx <= d.JyugyoCnt && idx < static_cast<int>(d.JyugyoTbl.size()) ? &d.JyugyoTbl[idx] : nullptr;
}
SJyugyoRec* groupAt(int idx) {
  TimetableData& d = gData;
  return idx >= 1 && idx <= d.SJyugyoCnt && idx < static_cast<int>(d.SJyugyoTbl.size()) ? &d.SJyugyoTbl[idx] : nullptr;
}

bool takesPart(const SRow& row, int piece) { return fKomaMarkOn(fKomaMarkBits(row.KomaMark), piece); }

void refuse(std::string_view text) { MsgBox(std::string(text), MsgButtons::OK, MsgIcon::None, std::string(kRiyuDropTitle)); }

void clearBoth() {
  sKomaInfoCLR(GrabInfo);
  sKomaInfoCLR(DropInfo);
}

void rebuildAndRefresh() {
  sKomaGridSET();
  sAllFormReDisp();
}

// The codes whose refusal the user is told; any other refused code is silent.
bool toldRefusal(int code, DropRules rules) {
  switch (code) {
    case 42:
      return !rules.aux;
    case 10: case 11: case 21: case 27: case 30: case 31: case 32: case 33: case 34: case 35:
    case 38: case 39: case 40: case 52: case 99:
      return true;
    default:
      return false;
  }
}

// Where the drop lands: the row item and the piece at the target slot.
bool locate(const DropPlace& at) {
  const TimetableData& d = gData;
  if (at.view == kRowNone) return false;
  DropInfo.Day = static_cast<int16_t>(at.day);
  DropInfo.Period = static_cast<int16_t>(at.period);
  DropInfo.RowAxis = GrabInfo.RowAxis;
  int kind = 0, e = 1;
  switch (at.view) {
    case kRowTeach:
      if (at.entity < 1 || at.entity > d.TeachCnt) return false;
      DropInfo.Teach = at.entity;
      kind = 4;
      break;
    case kRowClass:
      if (at.entity < 1 || at.entity > d.ClassCnt) return false;
      DropInfo.Class = at.entity;
      kind = 1;
      break;
    case kRowSubject:
      if (at.entity < 1 || at.entity > d.LessonCnt) return false;
      DropInfo.Lesson = at.entity;
      kind = 3;
      break;
    default:
      if (at.entity < 1 || at.entity > d.RoomCnt) return false;
      DropInfo.Room = at.entity;
      DropInfo.RoomLane = static_cast<int16_t>(at.lane);
      kind = 2;
      e = at.lane;
      break;
  }
  const bool inWeek = at.day >= 1 && at.day <= kMaxDays && at.period >= 1 && at.period <= kMaxPeriods;
  const SlotRef ref = inWeek ? fSlotRef(kind, at.entity, slotIndex(at.day, at.period)) : SlotRef{};
  if (!ref || e < 1 || e > std::min<int>(ref.slot->SlotCnt, kSlotEntries)) {
    DropInfo.Kind = 0;
    DropInfo.Index = 0;
    if (at.view != kRowSubject) DropInfo.Lesson = 0;
    if (at.view != kRowClass) DropInfo.Class = GrabInfo.Class;
    if (at.view != kRowRoom) DropInfo.Room = GrabInfo.Room;
    if (at.view != kRowTeach) DropInfo.Teach = GrabInfo.Teach;
    return true;
  }
  const int stat = ref.no->SlotStat[e];
  DropInfo.KomaStat = static_cast<int16_t>(stat);
  DropInfo.Index = ref.slot->SlotIdx[e];
  DropInfo.FirstKoma = ref.no->FirstKoma[e];
  DropInfo.KomaHead = ref.slot->SlotHead[e];
  int16_t c = 0, r = 0, l = 0, t = 0;
  if (stat > 28) {
    DropInfo.Kind = 2;
    if (const SJyugyoRec* g = groupAt(DropInfo.Index)) {
      const int rows = std::clamp<int>(g->RowCnt, 0, kMaxSRows);
      int m = 0;
      for (int i = 1; i <= rows && m == 0; ++i) {
        const SRow& row = g->Rows[i];
        const int who = at.view == kRowTeach    ? row.Teach
                        : at.view == kRowClass   ? row.Class
                        : at.view == kRowSubject ? row.Lesson
                                                 : row.Room;
        if (who == at.entity && takesPart(row, DropInfo.KomaHead)) m = i;
      }
      if (m == 0) m = 1;
      DropInfo.SRow = static_cast<int16_t>(m);
      c = g->Rows[m].Class, r = g->Rows[m].Room, l = g->Rows[m].Lesson, t = g->Rows[m].Teach;
    }
  } else {
    DropInfo.Kind = 1;
    if (const JyugyoRec* j = lessonAt(DropInfo.Index)) c = j->Class, r = j->Room, l = j->Lesson, t = j->Teach;
  }
  if (at.view != kRowSubject) DropInfo.Lesson = l;
  if (at.view != kRowClass) DropInfo.Class = c;
  if (at.view != kRowRoom) DropInfo.Room = r;
  if (at.view != kRowTeach) DropInfo.Teach = t;
  return true;
}

// The mask message of a drop, or "" when neither piece is masked.
std::string maskText() {
  const TimetableData& d = gData;
  auto flag = [](const auto& tbl, int i) { return i >= 1 && i < static_cast<int>(tbl.size()) && tbl[i].Mask == 1; };
  const KomaInfo &g = GrabInfo, &t = DropInfo;
  auto either = [&](auto chk) {
    return chk(g.Index, g.KomaStat, g.KomaHead) >= 1 || chk(t.Index, t.KomaStat, t.KomaHead) >= 1;
  };
  if (gOpt.OPTMASKT == 1 && (either(chkTeaMASK) || flag(d.TeachTbl, t.Teach))) return "先生マスクされています";
  if (gOpt.OPTMASKC == 1 && (either(chkClsMASK) || flag(d.ClassTbl, t.Class))) return "クラスマスクされています";
  if (gOpt.OPTMASKL == 1 && (either(chkLsnMASK) || flag(d.LessonTbl, t.Lesson))) return "科目マスクされています";
  return "";
}

std::string refusalText(int code, DropRules rules) {
  if (rules.aux && code == 39) return "同じクラスの授業がこの日にあります";
  return std::string(fRiyuDropText(code));
}

// Takes a remaining block that the change wrote on the drop cell off it
// again: the verdict did not place it (the undo step of the change holds it).
void unplaceGrabbed() {
  auto clear = [](auto& rec) {
    for (int k = 1; k <= std::min<int>(rec.KomaCnt, kMaxKoma); ++k)
      if (rec.BlockId[k] == GrabInfo.FirstKoma) rec.Day[k] = rec.Period[k] = 0;
  };
  if (GrabInfo.Kind == 1 && lessonAt(GrabInfo.Index)) clear(gData.JyugyoTbl[GrabInfo.Index]);
  else if (GrabInfo.Kind == 2) {
    if (SJyugyoRec* g = groupAt(GrabInfo.Index)) clear(*g);
  }
}

int hojoRow(int view) { return view == kRowTeach ? DropInfo.Class : DropInfo.Teach; }

// Period at which the grabbed block starts when its piece lands on period.
int blockStart(int period) { return period - (GrabInfo.KomaHead - GrabInfo.FirstKoma); }

// Writes the target into an unplaced grabbed block, its first piece at the
// target period. A block that would run past the day stays unplaced: the
// verdict of that cell refuses it.
template <class Rec>
void placeUnplaced(Rec& rec) {
  if (GrabInfo.FirstKoma < 1 || GrabInfo.FirstKoma > kMaxKoma || rec.Day[GrabInfo.FirstKoma] != 0) return;
  const TimetableData& d = gData;
  int last = 0;
  for (int k = 1; k <= std::min<int>(rec.KomaCnt, kMaxKoma); ++k)
    if (rec.BlockId[k] == GrabInfo.FirstKoma) last = k;
  if (DropInfo.Day < 1 || DropInfo.Day > d.Nissuu || DropInfo.Period < 1 ||
      DropInfo.Period + last - GrabInfo.FirstKoma > d.Jigensuu)
    return;
  for (int k = 1; k <= std::min<int>(rec.KomaCnt, kMaxKoma); ++k)
    if (rec.BlockId[k] == GrabInfo.FirstKoma) {
      rec.Day[k] = DropInfo.Day;
      rec.Period[k] = static_cast<int16_t>(DropInfo.Period + k - GrabInfo.FirstKoma);
    }
}

// The state the record holds for the grabbed piece (a remaining piece keeps
// its block state there, while the grab read none from a slot).
template <class Rec>
int grabbedStat(const Rec& rec) {
  const int k = GrabInfo.KomaHead;
  return k >= 1 && k <= std::min<int>(rec.KomaCnt, kMaxKoma) ? rec.Stat[k] : 0;
}

template <class Marks>
int maruOutside(const Marks& mark, const auto& rec) {
  int n = 0;
  for (int k = 1; k <= std::min<int>(rec.KomaCnt, kMaxKoma); ++k)
    if (rec.BlockId[k] != GrabInfo.FirstKoma && mark.charAt(k) == "○") ++n;
  return n;
}

enum class ChangeEnd { Done, Continue, SplitRefused, Unchanged };

// The change of teacher, class or room by a drop on another row.
ChangeEnd sKoumokuDropCHG(int view) {
  const int16_t item = view == kRowTeach    ? kItemTeach
                       : view == kRowClass   ? kItemClass
                       : view == kRowSubject ? kItemSubject
                                             : kItemRoom;
  auto rowItem = [item](const KomaInfo& k) -> int {
    return item == kItemTeach ? k.Teach : item == kItemClass ? k.Class : item == kItemSubject ? k.Lesson : k.Room;
  };
  const int oldValue = rowItem(GrabInfo);
  const int newValue = rowItem(DropInfo);
  const int shift = GrabInfo.Shift;
  const bool split = gOpt.GCSFLGS != 0 && shift != 0;
  auto itemOf = [item](const auto& r) -> int {
    return item == kItemTeach ? r.Teach : item == kItemClass ? r.Class : item == kItemSubject ? r.Lesson : r.Room;
  };
  auto sameItems = [](const auto& r) {
    return r.Class == GrabInfo.Class && r.Room == GrabInfo.Room && r.Lesson == GrabInfo.Lesson &&
           r.Teach == GrabInfo.Teach;
  };

  if (GrabInfo.Kind == 1) {
    const JyugyoRec* jp = lessonAt(GrabInfo.Index);
    if (!jp) return ChangeEnd::Done;
    sItteStepOpen();
    sItteKiokuJyu(GrabInfo.Index);
    const JyugyoRec& j = gData.JyugyoTbl[GrabInfo.Index];
    int weight = 0;
    const int stat = grabbedStat(j);
    if (sameItems(j)) weight = maruOutside(j.KomaMark, j) + (stat >= 11 && stat <= 13 ? 1 : 0);
    if (split && weight > 0) {
      int32_t lesson = GrabInfo.Index;
      int16_t at = shift == 1 ? GrabInfo.FirstKoma : GrabInfo.KomaHead;
      const int16_t none = shift == 1 ? fJyugyoBunGroup(lesson, at) : fJyugyoBunKoma(lesson, at);
      if (none == 0) {
        GrabInfo.Index = lesson;
        GrabInfo.FirstKoma = GrabInfo.KomaHead = at;
        // The change judges the new lesson by what the slot tables hold.
        sKomaGridSET();
      }
    }
    // Only the part that changes hands goes onto the drop cell: what a split
    // leaves in the old lesson stays among the remaining pieces.
    placeUnplaced(gData.JyugyoTbl[GrabInfo.Index]);
    sJyuKoumokuCHG(static_cast<int16_t>(GrabInfo.Index), item, static_cast<int16_t>(oldValue),
                   static_cast<int16_t>(newValue));
  } else {
    SJyugyoRec* g = groupAt(GrabInfo.Index);
    if (!g) return ChangeEnd::Done;
    sItteStepOpen();
    sItteKiokuSJyu(GrabInfo.Index);
    const int m = std::clamp<int>(GrabInfo.SRow, 1, kMaxSRows);
    const SRow& row = g->Rows[m];
    int weight = 0;
    if (sameItems(row)) {
      int all = 0;
      for (int k = 1; k <= kMaxKoma; ++k)
        if (row.KomaMark.charAt(k) == "○") ++all;
      const int stat = grabbedStat(*g);
      // A piece of a block leaves a part behind when the piece alone goes
      // (Ctrl); with Shift the whole block goes, and a row that takes part
      // in nothing else changes whole instead of leaving a row of no pieces.
      const bool pieceOfBlock = shift != 1 && stat >= 31 && stat <= 33 && all > 1;
      weight = maruOutside(row.KomaMark, *g) + (pieceOfBlock ? 1 : 0);
    }
    const auto sidx = static_cast<int16_t>(GrabInfo.Index);
    if (split && weight > 0 && itemOf(row) == oldValue) {
      // Refused before anything is written, so an unplaced block does not
      // stand at the target without a verdict.
      if (g->RowCnt >= kMaxSRowsSplit) {
        MsgBox("これ以上分割できません。処理を中断します", MsgButtons::OK, MsgIcon::Exclamation, "分割可能数を超過しました");
        return ChangeEnd::SplitRefused;
      }
      placeUnplaced(*g);
      const int n = g->RowCnt + 1;
      g->Rows[n] = g->Rows[m];
      g->TextA[n] = g->TextA[m];
      g->TextB[n] = g->TextB[m];
      g->TextC[n] = g->TextC[m];
      g->RowCnt = static_cast<int16_t>(n);
      // The new row takes row m's own marks for the dragged part.
      for (int k = 1; k <= kMaxKoma; ++k) {
        const bool part = shift == 1 ? (k <= g->KomaCnt && g->BlockId[k] == GrabInfo.FirstKoma) : k == GrabInfo.KomaHead;
        if (part) g->Rows[m].KomaMark.setChar(k, "　");
        else g->Rows[n].KomaMark.setChar(k, "　");
      }
      sKomaGridSET();  // the new member row enters the slot tables
      sSJyuKoumokuCHG(sidx, item, static_cast<int16_t>(oldValue), static_cast<int16_t>(newValue), static_cast<int16_t>(n));
    } else {
      // Only a row that changes hands writes an unplaced block on the drop
      // cell; otherwise the piece stays among the remaining ones.
      std::vector<int> rows;
      if (split && weight > 0) {
        // The member row no longer holds the grabbed item: nothing to change.
      } else if (split) {
        if (itemOf(row) == oldValue) rows.push_back(m);
      } else {
        for (int r = 1; r <= std::clamp<int>(g->RowCnt, 0, kMaxSRows); ++r)
          if (itemOf(g->Rows[r]) == oldValue) rows.push_back(r);
      }
      if (rows.empty()) return ChangeEnd::Unchanged;
      placeUnplaced(*g);
      for (int r : rows)
        sSJyuKoumokuCHG(sidx, item, static_cast<int16_t>(oldValue), static_cast<int16_t>(newValue), static_cast<int16_t>(r));
    }
  }
  return GrabInfo.Day != 0 || GrabInfo.Period != 0 ? ChangeEnd::Done : ChangeEnd::Continue;
}

bool namesRecord() {
  return (GrabInfo.Kind == 1 && lessonAt(GrabInfo.Index)) || (GrabInfo.Kind == 2 && groupAt(GrabInfo.Index));
}

}  // namespace

DropResult sKomaDrop(const DropPlace& at, DropRules rules) {
  DropResult res;
  if (gData.BusyState > 0) return res;
  if (!namesRecord()) {
    clearBoth();
    res.end = DropEnd::NoAction;
    return res;
  }
  const IdoRoomRule roomRule = rules.aux ? IdoRoomRule::Aux : IdoRoomRule::Overview;
  // A remaining piece from here on.
  if (GrabInfo.Day < 1 || GrabInfo.Period < 1) GrabInfo.Day = GrabInfo.Period = 0;

  const SlotGrid& mask = gOpt.OptMaskGrid;
  const int md = std::clamp(at.day, 0, kMaxDays), mp = std::clamp(at.period, 0, kMaxPeriods);
  if (mask.at(0, 0) != 0 && mask.at(md, mp) >= 1) {
    refuse("提案マスクされています");
    sKomaInfoCLR(GrabInfo);
    res.end = DropEnd::Refused;
    return res;
  }
  if (!locate(at)) {
    if (rules.aux && at.view == kRowTeach) sKomaInfoCLR(GrabInfo);
    else if (rules.aux && at.view != kRowNone) sKomaInfoCLR(DropInfo);
    res.end = DropEnd::NotLocated;
    return res;
  }
  if (const std::string t = maskText(); !t.empty()) {
    refuse(t);
    sKomaInfoCLR(GrabInfo);
    res.end = DropEnd::Refused;
    return res;
  }
  if (DropInfo.Day == GrabInfo.Day && DropInfo.Period == GrabInfo.Period && DropInfo.Index == GrabInfo.Index &&
      DropInfo.FirstKoma == GrabInfo.FirstKoma && DropInfo.KomaHead == GrabInfo.KomaHead) {
    sKomaInfoCLR(GrabInfo);
    sAllFormReDisp();
    res.end = DropEnd::OwnPlace;
    return res;
  }

  const bool ownRow = at.view == kRowTeach     ? DropInfo.Teach == GrabInfo.Teach
                      : at.view == kRowClass   ? DropInfo.Class == GrabInfo.Class
                      : at.view == kRowSubject ? DropInfo.Lesson == GrabInfo.Lesson
                                               : DropInfo.Room == GrabInfo.Room;
  bool changedRemaining = false;  // a remaining piece whose item changed, written on the drop cell
  if (!ownRow) {
    if (MsgBox("授業の受け持ち先生や対象クラスまたは使用教室を変更しますか？", MsgButtons::YesNo, MsgIcon::None,
               "ＡＩ手直し") != MsgAnswer::Yes) {
      clearBoth();
      res.end = DropEnd::Declined;
      return res;
    }
    const ChangeEnd c = sKoumokuDropCHG(at.view);
    if (c == ChangeEnd::Unchanged) {
      clearBoth();
      rebuildAndRefresh();
      res.end = DropEnd::NoAction;
      return res;
    }
    changedRemaining = true;
    if (c != ChangeEnd::Continue) {
      if (c == ChangeEnd::Done && at.day >= 1 && at.period >= 1 && at.day <= kMaxDays && at.period <= kMaxPeriods)
        gRiyuGrid[slotIndex(at.day, at.period)] = kRiyuNoFrame;
      clearBoth();
      rebuildAndRefresh();
      res.end = c == ChangeEnd::Done ? DropEnd::Changed : DropEnd::Refused;
      return res;
    }
  }

  // Verdicts for where the block will start.
  int16_t freeCnt = 0, pushCnt = 0;
  sDragTeian(freeCnt, pushCnt);
  const bool offGrid = at.day < 1 || at.period < 1;
  const int start = offGrid ? 0 : blockStart(at.period);
  int code = 0;
  if (!offGrid) code = start < 1 || start > kMaxPeriods || at.day > kMaxDays ? int{kRiyuNoFrame} : int{gRiyuGrid[slotIndex(at.day, start)]};

  res.end = DropEnd::NoAction;
  if (offGrid && rules.aux) {
    // No slot under the pointer: no verdict was searched for it. (On the
    // overview grid a block dropped on its row's name cell is taken off.)
    if (changedRemaining) unplaceGrabbed();
    res.hojoRow = hojoRow(at.view);
    clearBoth();
    rebuildAndRefresh();
    return res;
  }
  KomaNode req = fGrabRequest();
  req.TDay = static_cast<int16_t>(offGrid ? 0 : at.day);
  req.TPeriod = static_cast<int16_t>(offGrid ? 0 : start);
  switch (fRiyuDropAction(code)) {
    case RiyuDrop::Place:
      sOsidasiListSET(req, roomRule);
      sItteStepOpen();
      sIdoListRun();
      res.end = DropEnd::Moved;
      break;
    case RiyuDrop::AskKakutei:
      if (MsgBox(std::string(fRiyuDropText(code)), MsgButtons::YesNo, MsgIcon::None, std::string(kRiyuDropTitle)) ==
          MsgAnswer::Yes) {
        sOsidasiListSET(req, roomRule);
        sItteStepOpen();
        for (int i = IdoCount; i >= 1; --i) {
          const KomaNode& e = IdoList[i];
          if (e.Kind == 1) sItteKiokuJyu(e.Idx);
          else sItteKiokuSJyu(e.Idx);
          if (e.TDay <= 0 || e.TPeriod <= 0) continue;
          const auto first = static_cast<int16_t>(e.TPeriod - (e.KomaNo - e.BlockHead));
          if (e.Kind == 1) sKomaIreKakutei(2, e.Idx, e.BlockHead, e.BlockLen, e.TDay, first);
          else sKomaIreKakuteiSJ(2, e.Idx, e.BlockHead, e.BlockLen, e.TDay, first);
        }
        res.end = DropEnd::Duplicated;
      }
      break;
    case RiyuDrop::Refuse:
      if (toldRefusal(code, rules)) {
        refuse(refusalText(code, rules));
        res.end = DropEnd::Refused;
      }
      break;
  }
  if (changedRemaining && res.end != DropEnd::Moved && res.end != DropEnd::Duplicated) unplaceGrabbed();
  res.hojoRow = hojoRow(at.view);
  clearBoth();
  rebuildAndRefresh();
  return res;
}

DropResult sNokoriDrop(int view) {
  DropResult res;
  if (gData.BusyState > 0) return res;
  DropInfo.Class = GrabInfo.Class;
  DropInfo.Room = GrabInfo.Room;
  DropInfo.Teach = GrabInfo.Teach;
  DropInfo.RowAxis = GrabInfo.RowAxis;
  DropInfo.Day = DropInfo.Period = 0;
  DropInfo.Index = 0;
  DropInfo.Lesson = 0;
  DropInfo.Kind = 0;
  TeianMode = 2;
  sOsidasiListSET(fGrabRequest());
  sItteStepOpen();
  sIdoListRun();
  res.hojoRow = view == kRowTeach ? DropInfo.Class : DropInfo.Teach;
  GrabInfo.Class = GrabInfo.Teach = GrabInfo.Room = GrabInfo.Lesson = GrabInfo.RowAxis = 0;
  DropInfo.Class = DropInfo.Teach = DropInfo.Room = DropInfo.RowAxis = 0;
  rebuildAndRefresh();
  res.end = DropEnd::Moved;
  return res;
}

}  // namespace hm
