// Tooltip of the overview grid cell under the pointer and the related rows
// it brings into the auxiliary strip.
#include <algorithm>

#include "common/globals.h"
#include "common/occupancy.h"
#include "common/tiletext.h"
#include "platform/runtime.h"
#include "views/grids/gridshare.h"
#include "views/grids/tenall.h"
#include "views/grids/tenall_slot.h"

namespace hm {

namespace {

// KomaMark packs the pieces a member row belongs to. The bits are unpacked and the one for this
// piece is tested, so rows of one group can sit in different pieces.
bool takesPart(const SRow& row, int piece) { return fKomaMarkOn(fKomaMarkBits(row.KomaMark), piece); }

// Group numbers start at 1. A number must pass both the stored count and the real table size, so 0
// or a number past either gives null, which callers test before reading rows.
const SJyugyoRec* groupAt(int idx) {
  const TimetableData& g = gData;
  return idx >= 1 && idx <= g.SJyugyoCnt && idx < static_cast<int>(g.SJyugyoTbl.size()) ? &g.SJyugyoTbl[idx]
                                                                                         : nullptr;
}

// Same bounds as groupAt; null means the slot entry has no readable lesson.
const JyugyoRec* lessonAt(int idx) {
  const TimetableData& g = gData;
  return idx >= 1 && idx <= g.JyugyoCnt && idx < static_cast<int>(g.JyugyoTbl.size()) ? &g.JyugyoTbl[idx] : nullptr;
}

std::string lessonTip(int teach, int cls, int subject, int room) {
  return "先生:" + fMasterName(4, teach) + "、ｸﾗｽ:" + fMasterName(1, cls) + "、科目:" + fMasterName(3, subject) +
         "、教室:" + fMasterName(2, room);
}

std::string groupTip(int teach, int cls, int group, int subject, int room) {
  return "先生:" + fMasterName(4, teach) + "、ｸﾗｽ:" + fMasterName(1, cls) + "、科目:" + fMasterName(5, group) + "(" +
         fMasterName(3, subject) + ")、教室:" + fMasterName(2, room);
}

}  // namespace

// Entries are walked from the last to the first, so what entry 1 supplies overrides the rest. cls
// and teach are also inputs: mode 1 expects teach and mode 3 expects cls to be set by the caller,
// to find the matching member row. On the way the other side of the lessons, classes in mode 1 and
// teachers otherwise, is passed to sRecentRowSET.
void TenallGrid::sTipKomaGET(const TenallSlot& s, int mode, int16_t& cls, int16_t& room, int16_t& subject,
                             int16_t& teach, int16_t& lesson, int16_t& group) {
  int related = 0;
  // Entries count from 1. A count above kSlotEntries is held to the array, and 0 skips the loop
  // and leaves the references untouched.
  const int cnt = std::clamp<int>(s.slot->SlotCnt, 0, kSlotEntries);
  for (int e = cnt; e >= 1; --e) {
    const int stat = s.no->SlotStat[e];
    const int idx = s.slot->SlotIdx[e];
    // A status below 29 is a plain lesson, 29 and above a group. The number not in use becomes 0,
    // which pieceTip reads as absent.
    if (stat < 29) {
      lesson = static_cast<int16_t>(idx);
      group = 0;
      if (const JyugyoRec* j = lessonAt(idx)) {
        cls = j->Class, room = j->Room, subject = j->Lesson, teach = j->Teach;
      }
      if (mode == 1) {
        sRecentRowSET(v_.HojoRows, cls);
        related = cls;
      } else {
        sRecentRowSET(v_.HojoRows, teach);
        related = teach;
      }
      continue;
    }
    group = static_cast<int16_t>(idx);
    lesson = 0;
    const SJyugyoRec* grp = groupAt(idx);
    if (!grp) continue;
    // SlotHead tells which piece of the group stands in this slot; rows outside that piece are
    // passed over.
    const int piece = s.slot->SlotHead[e];
    bool matched = false;
    int lowest = 0;
    // Counting down lets the lowest matching row write last: if rows 2 and 5 both match, row 2
    // supplies the values.
    for (int m = std::clamp<int>(grp->RowCnt, 0, kMaxSRows); m >= 1; --m) {
      const SRow& row = grp->Rows[m];
      if (!takesPart(row, piece)) continue;
      lowest = m;
      if (mode == 1) {
        sRecentRowSET(v_.HojoRows, row.Class);
        if (row.Teach == teach) {
          cls = row.Class, room = row.Room, subject = row.Lesson;
          related = row.Class;
          matched = true;
        }
      } else {
        sRecentRowSET(v_.HojoRows, row.Teach);
        if (row.Class == cls) {
          room = row.Room, subject = row.Lesson, teach = row.Teach;
          related = row.Teach;
          matched = true;
        }
      }
    }
    // No row matched the teacher or class asked for, as can happen in the room view, which comes
    // in with cls 0. The lowest row taking part then fills all four values, while related keeps
    // what an earlier entry gave it.
    if (!matched && lowest > 0) {
      const SRow& row = grp->Rows[lowest];
      cls = row.Class, room = row.Room, subject = row.Lesson, teach = row.Teach;
    }
  }
  // Auxiliary grids do not drive the strip; they just take the numbers.
  if (related > 0 && !v_.Aux) sHojoReDisp(related, false);
}

std::string TenallGrid::fNokoriTipText(int pos) const {
  const auto& l = gData.NokoriList;
  // Record 0 is a header whose Idx holds the count, limited by the list's size: four records with
  // an Idx of 10 give positions 1 to 3.
  const int count = l.empty() ? 0 : std::clamp<int>(l[0].Idx, 0, static_cast<int>(l.size()) - 1);
  if (pos < 1 || pos > count) return "";
  const NokoriRec& e = l[pos];
  return e.Kind == 1 ? groupTip(e.Teach, e.Class, e.Idx, e.Lesson, e.Room) : lessonTip(e.Teach, e.Class, e.Lesson, e.Room);
}

// Describes entry 1 and counts the others: three entries add "、ほか 2". It does not go through
// sTipKomaGET, so recent rows and strip stay as they are.
std::string TenallGrid::subjectTip(int e, int d, int p) const {
  const TimetableData& g = gData;
  TenallSlot sl;
  if (e < 1 || e > g.LessonCnt || !fEntitySlot(kTenallSubject, e, d, p, sl)) return "";
  const int cnt = std::clamp<int>(sl.slot->SlotCnt, 0, kSlotEntries);
  const std::string more = cnt >= 2 ? "、ほか " + std::to_string(cnt - 1) : std::string();
  const int idx = sl.slot->SlotIdx[1];
  if (sl.no->SlotStat[1] < 29) {
    const JyugyoRec* j = lessonAt(idx);
    return j ? lessonTip(j->Teach, j->Class, j->Lesson, j->Room) + more : std::string();
  }
  const SJyugyoRec* grp = groupAt(idx);
  if (!grp) return "";
  // The lowest member row of the subject taking part in the piece, else the last.
  const int rows = std::clamp<int>(grp->RowCnt, 0, kMaxSRows);
  int member = rows;
  for (int m = 1; m <= rows; ++m)
    if (grp->Rows[m].Lesson == e && takesPart(grp->Rows[m], sl.slot->SlotHead[1])) {
      member = m;
      break;
    }
  const SRow& mr = grp->Rows[member];
  return groupTip(mr.Teach, mr.Class, idx, mr.Lesson, mr.Room) + more;
}

std::string TenallGrid::fPic1TipText() {
  // Screen positions are shifted by the scroll: Xstart 5 with iDropCol 3 is column 7.
  const int col = v_.iDropCol >= 1 ? static_cast<int>(v_.Xstart + v_.iDropCol - 1) : 0;
  // Negative results become 0; on an empty slot, day 0 selects the tip of the row's own item.
  const int d = std::max<int>(gGrid.dayOf(col), 0), p = std::max<int>(gGrid.periodOf(col), 0);
  // The auxiliary grids read the head row as data row 1 whatever the scroll.
  int r = v_.Aux ? std::max<int>(v_.iDropRow >= 1 ? static_cast<int>(v_.Ystart + v_.iDropRow - 1) : 0, 1)
                 : std::max<int>(static_cast<int>(v_.Ystart + v_.iDropRow - 1), 1);
  const TimetableData& g = gData;
  TenallSlot sl;
  // Reads sl by reference, so fEntitySlot must have filled it before this or pieceTip is called.
  auto note = [&sl]() -> std::string {
    return sl.slot->SlotCnt >= 2 ? "、ほか " + std::to_string(sl.slot->SlotCnt - 1) : std::string();
  };
  int16_t cls = 0, room = 0, subject = 0, teach = 0, lesson = 0, group = 0;
  auto pieceTip = [&](int stat) -> std::string {
    if (stat < 29) return lesson != 0 ? lessonTip(teach, cls, subject, room) + note() : std::string();
    return group != 0 ? groupTip(teach, cls, group, subject, room) + note() : std::string();
  };

  // The row's kind and item: the related-information grid's rows each have
  // their own (a row beyond its list leaves the text to the caller).
  const GridRow row = fGridRow(v_, r);
  const int view = v_.Related ? row.view : v_.ViewKind;
  if (v_.Related && view < 0) return "";
  if (v_.Related && view == kTenallSubject) return subjectTip(row.entity, d, p);
  // From here r is an item number, not a grid row; in the plain teacher and class views the two
  // are the same.
  if (v_.Related) r = row.entity;

  if (view == kTenallTeach || view == kTenallClass) {
    const bool teachView = view == kTenallTeach;
    if (r > (teachView ? g.TeachCnt : g.ClassCnt) || !fEntitySlot(view, r, d, p, sl)) return "";
    const int stat1 = sl.no->SlotStat[1];
    if (stat1 == 0) {
      if (d == 0) return teachView ? fTeachTipText(static_cast<int16_t>(r)) : fClassTipText(static_cast<int16_t>(r));
      if (teachView) return sl.code == kSlotForbidden ? "先生禁制" : "";
      return sl.code == kSlotNone ? "授業なし" : "";
    }
    // Must be set before the call, because sTipKomaGET compares member rows with it.
    if (teachView) teach = static_cast<int16_t>(r);
    else cls = static_cast<int16_t>(r);
    sTipKomaGET(sl, teachView ? 1 : 3, cls, room, subject, teach, lesson, group);
    return pieceTip(stat1);
  }

  // Room view: the row's room and occupant.
  if (!v_.Related && r >= static_cast<int>(v_.RoomRows.size())) return "";
  const int rm = v_.Related ? row.entity : v_.RoomRows[r].Room, k = v_.Related ? 1 : v_.RoomRows[r].Lane;
  if (rm < 1 || rm > g.RoomCnt || !fEntitySlot(kTenallRoom, rm, d, p, sl)) return "";
  sTipKomaGET(sl, 4, cls, room, subject, teach, lesson, group);
  if (sl.no->SlotStat[1] == 0) {
    if (v_.Aux) return "";
    if (d == 0) return fRoomTipText(static_cast<int16_t>(rm));
    return sl.code == kSlotNone ? "授業なし" : "";
  }
  // A lane past the slot's entries has no text: lane 3 with two entries gives "".
  if (k < 1 || k > std::min<int>(sl.slot->SlotCnt, kSlotEntries)) return "";
  // sTipKomaGET favours entry 1, so the entry of lane k is read again here.
  const int stat = sl.no->SlotStat[k];
  const int idx = sl.slot->SlotIdx[k];
  std::string tip;
  if (stat < 29) {
    lesson = static_cast<int16_t>(idx);
    if (const JyugyoRec* j = lessonAt(idx)) {
      teach = j->Teach, cls = j->Class, subject = j->Lesson, room = j->Room;
      tip = lessonTip(teach, cls, subject, room) + note();
    }
  } else if (const SJyugyoRec* grp = groupAt(idx)) {
    // A result below 1 leaves the numbers from sTipKomaGET in the text.
    const int member = fRoomSeatMember(*grp, *sl.slot, *sl.no, rm, k);
    if (member >= 1) {
      const SRow& row = grp->Rows[member];
      teach = row.Teach, cls = row.Class, subject = row.Lesson, room = row.Room;
    }
    tip = groupTip(teach, cls, idx, subject, room) + note();
  }
  // Text and teacher are already in locals, so events handled here cannot change them. The strip
  // is then redrawn for this lane's teacher, after the choice sTipKomaGET made from the whole
  // slot.
  DoEvents();
  if (teach > 0 && !v_.Aux) sHojoReDisp(teach, false);
  return tip;
}

}  // namespace hm
