#include "engine/edits/koma/kakutei_click.h"

#include <algorithm>
#include <string>

#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/occupancy.h"
#include "engine/checks/slot/komairechk.h"
#include "engine/edits/koma/komaope.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kErrTitle = "確定授業の配置エラー";
constexpr const char* kDupTitle = "確定授業の重複配置";
constexpr const char* kAsk = "がすでに配置されています。同じ時間に重複して授業を配置してよろしいですか？";

template <class Rec>
std::string nameOf(const std::vector<Rec>& tbl, int i) {
  return i >= 0 && i < static_cast<int>(tbl.size()) ? RTrim(tbl[i].Name.view()) : std::string();
}
std::string clsName(int i) { return nameOf(gData.ClassTbl, i); }
std::string teaName(int i) { return nameOf(gData.TeachTbl, i); }
std::string lesName(int i) { return nameOf(gData.LessonTbl, i); }

bool fixedState(int s) { return (s >= 20 && s <= 23) || (s >= 40 && s <= 43); }
// The record whose entries a question leaves out: the lesson or the group
// being fixed (its own pieces are no other lesson).
struct Own {
  int16_t idx = 0;
  bool group = false;
};
bool ownEntry(const SlotRef& r, int pos, Own own) {
  return r.slot->SlotIdx[pos] == own.idx && (r.no->SlotStat[pos] >= 30) == own.group;
}

const SRow* memberRow(int16_t g, bool byClass, int16_t ref) {
  const auto& t = gData.SJyugyoTbl;
  if (g < 0 || g >= static_cast<int>(t.size())) return nullptr;
  const SJyugyoRec& rec = t[g];
  const int rows = std::clamp<int>(rec.RowCnt, 0, kMaxSRows);
  for (int row = 1; row <= rows; ++row)
    if ((byClass ? rec.Rows[row].Class : rec.Rows[row].Teach) == ref) return &rec.Rows[row];
  return &rec.Rows[1];
}

const JyugyoRec* lessonAt(int i) {
  const auto& t = gData.JyugyoTbl;
  return i >= 0 && i < static_cast<int>(t.size()) ? &t[i] : nullptr;
}

void addFound(std::string& text, const std::string& found) {
  if (text.empty()) text = found;
  else if (text.size() < 6 || text.compare(text.size() - 6, 6, "など") != 0) text += "など";
}

// One question text: the fixed lessons and lesson groups in the slot list
// of class cls (kind 1) or teacher tea (kind 4) at slot s, named from the
// class's or the teacher's side; "など" once for more than one.
void addFixedOf(int kind, int16_t clsRef, int16_t teaRef, Own own, int s, std::string& text) {
  const bool byClass = kind == 1;
  SlotRef r = fSlotRef(kind, byClass ? clsRef : teaRef, s);
  if (!r) return;
  const int cnt = std::clamp<int>(r.slot->SlotCnt, 0, kSlotEntries);
  for (int pos = 1; pos <= cnt; ++pos) {
    const int st = r.no->SlotStat[pos];
    if (!fixedState(st) || ownEntry(r, pos, own)) continue;
    const int16_t idx = r.slot->SlotIdx[pos];
    int16_t cls = 0, subject = 0, teach = 0;
    if (st < 30) {
      if (const JyugyoRec* o = lessonAt(idx)) cls = o->Class, subject = o->Lesson, teach = o->Teach;
    } else if (const SRow* m = memberRow(idx, byClass, byClass ? clsRef : teaRef)) {
      cls = m->Class, subject = m->Lesson, teach = m->Teach;
    }
    const std::string what = lesName(subject) + (st < 30 ? "の確定授業" : "の確定の選択授業");
    addFound(text, byClass ? clsName(clsRef) + "クラスに" + teaName(teach) + "先生の" + what
                           : teaName(teaRef) + "先生に" + clsName(cls) + "クラスの" + what);
  }
}

// The fixed lessons and lesson groups of the lesson's class and teacher at
// periods period .. period + n - 1 of the day, as the two question texts.
void fixedAlready(const JyugyoRec& L, int16_t jyu, int n, int day, int period, std::string& cls,
                  std::string& tea) {
  for (int q = period; q <= period + n - 1 && q <= gData.Jigensuu && q <= kMaxPeriods; ++q) {
    addFixedOf(1, L.Class, L.Teach, {jyu, false}, slotIndex(day, q), cls);
    addFixedOf(4, L.Class, L.Teach, {jyu, false}, slotIndex(day, q), tea);
  }
}

int roomCap(int16_t room) {
  const auto& rooms = gData.RoomTbl;
  return room >= 0 && room < static_cast<int>(rooms.size()) ? rooms[room].Syuyou : 0;
}

// The room's slot is full (the record's own pieces left out); whether it
// holds a fixed piece.
struct RoomSlot {
  bool full = false;
  int fixed = 0;
};
RoomSlot roomSlot(int16_t room, Own own, int day, int period) {
  RoomSlot res;
  SlotRef r = fSlotRef(2, room, slotIndex(day, period));
  if (!r) return res;
  const int cnt = std::clamp<int>(r.slot->SlotCnt, 0, kSlotEntries);
  int others = 0;
  for (int pos = 1; pos <= cnt; ++pos) {
    if (ownEntry(r, pos, own)) continue;
    ++others;
    if (fixedState(r.no->SlotStat[pos])) ++res.fixed;
  }
  res.full = others > 0 && others >= roomCap(room);
  return res;
}

// The room question of a lesson: the room's slot at the clicked period is
// full and holds a fixed piece.
bool roomFull(const JyugyoRec& L, int16_t jyu, int day, int period) {
  const RoomSlot r = roomSlot(L.Room, {jyu, false}, day, period);
  return r.full && r.fixed > 0;
}

// The piece a click on a cell of code c means (a free cell: the piece of the
// current unit column, else piece 1; a taken cell: the piece standing there)
// and the first piece and length of its block.
struct ClickedBlock {
  int piece = 1, first = 0, n = 0;
  int last() const { return first + n - 1; }
};

// The questions before a block is fixed where others are fixed already:
// the classes and teachers (oneEnd closes the text naming only one side),
// then the full rooms; false when one of them is cancelled.
template <class FullRooms>
bool fDupAccepted(const std::string& cls, const std::string& tea, const char* oneEnd, FullRooms fullRooms) {
  MsgAnswer ans = MsgAnswer::OK;
  if (!cls.empty() && !tea.empty())
    ans = MsgBox(cls + "と、" + tea + kAsk, MsgButtons::OKCancel, MsgIcon::None, kDupTitle);
  else if (!cls.empty() || !tea.empty())
    ans = MsgBox((cls.empty() ? tea : cls) + kAsk + oneEnd, MsgButtons::OKCancel, MsgIcon::None, kDupTitle);
  if (ans == MsgAnswer::Cancel) return false;
  const std::string rooms = fullRooms();
  if (rooms.empty()) return true;
  return MsgBox(rooms + "の教室の同時収容数がすでに一杯です。同じ時間に重複して授業を配置してよろしいですか？。",
                MsgButtons::OKCancel, MsgIcon::None, kDupTitle) != MsgAnswer::Cancel;
}

// Fixed pieces of the block (states fixedLo .. fixedLo + 3) become normal.
template <class Rec>
void sUnfixBlock(Rec& w, int first, int last, int fixedLo) {
  for (int j = first; j <= last; ++j)
    if (w.Stat[j] >= fixedLo && w.Stat[j] <= fixedLo + 3) w.Stat[j] = static_cast<int16_t>(w.Stat[j] - 10);
}

template <class Rec>
ClickedBlock clickedBlock(const Rec& r, int K, int c, int curCol, int day, int period) {
  ClickedBlock b;
  if (c <= 1 || c == 9) {
    if (curCol >= 7 && curCol - 6 <= K) b.piece = curCol - 6;
  } else {
    for (int j = 1; j <= K; ++j)
      if (r.Day[j] == day && r.Period[j] == period) {
        b.piece = j;
        break;
      }
  }
  for (int j = 1; j <= K; ++j)
    if (r.BlockId[j] == r.BlockId[b.piece]) {
      if (b.first == 0) b.first = j;
      ++b.n;
    }
  return b;
}

// One change of the clicked record as one undo step (keep records the
// record first); the click then moves on to the next unit column.
template <class Keep, class Change, class MoveOn>
void sClickChange(KakuteiClick& res, Keep keep, Change change, MoveOn moveOn) {
  sItteStepOpen();
  keep();
  change();
  res.changed = true;
  moveOn();
}

// A click on a placed block: a normal one (states normalLo .. + 3) comes
// off, a fixed one (normalLo + 10 .. + 13) becomes normal; 17 is a swap
// target, where nothing can be placed.
template <class Rec, class Keep, class TakeOff, class MoveOn>
void sPlacedClick(KakuteiClick& res, int c, int normalLo, Rec& w, const ClickedBlock& b, Keep keep, TakeOff takeOff,
                  MoveOn moveOn) {
  if (c >= normalLo && c <= normalLo + 3) {
    sClickChange(res, keep, takeOff, moveOn);
  } else if (c >= normalLo + 10 && c <= normalLo + 13) {
    sClickChange(
        res, keep,
        [&] {
          sUnfixBlock(w, b.first, b.last(), normalLo + 10);
          sKomaGridSET();
        },
        moveOn);
  } else if (c == 17) {
    MsgBox("振替先に授業を配置することはできません", MsgButtons::OK, MsgIcon::None, kErrTitle);
  }
}


}  // namespace

bool fHomeroomSubject(int16_t subject) {
  const std::string n = Trim(lesName(subject));
  return n == "LHR" || n == "ＬＨＲ" || n == "学活" || n == "がっかつ";
}

KakuteiClick sKakuteiClick(int16_t jyu, int curCol, int day, int period) {
  KakuteiClick res;
  TimetableData& t = gData;
  if (jyu < 1 || jyu > t.JyugyoCnt || jyu >= static_cast<int>(t.JyugyoTbl.size())) return res;
  if (day < 1 || day > std::min<int>(t.Nissuu, kMaxDays) || period < 1 ||
      period > std::min<int>(t.Jigensuu, kMaxPeriods))
    return res;
  const JyugyoRec& L = t.JyugyoTbl[jyu];
  const int K = std::min<int>(L.KomaCnt, kMaxKoma);
  if (K < 1) return res;

  const int c = L.Grid.at(day, period);
  const ClickedBlock block = clickedBlock(L, K, c, curCol, day, period);
  const int first = block.first, n = block.n, last = block.last();
  auto moveOn = [&] {
    res.moveOn = true;
    res.nextCol = static_cast<int16_t>(last >= K ? 7 : first + n + 6);
  };
  res.repaint = true;

  if (c == 1 || c == 9 || c == 57) {
    if (c == 57 && !fHomeroomSubject(L.Lesson)) {
      MsgBox("ＬＨＲの時間に他の授業を配置することはできません", MsgButtons::OK, MsgIcon::None, kErrTitle);
      return res;
    }
    const int16_t chk = fKomaIreCHK(JyuRefs::of(L), static_cast<int16_t>(first), static_cast<int16_t>(n),
                                    static_cast<int16_t>(day), static_cast<int16_t>(period));
    if (chk == 10 || chk == 20 || chk == 30 || chk == 40) {
      MsgBox(fKomaIreCHKMsg(chk), MsgButtons::OK, MsgIcon::Exclamation, kKomaIreTitle);
      moveOn();
      return res;
    }
    std::string cls, tea;
    fixedAlready(L, jyu, n, day, period, cls, tea);
    if (!fDupAccepted(cls, tea, "。", [&] {
          return roomFull(L, jyu, day, period) ? std::string(RTrim(t.RoomTbl[L.Room].Name.view())) : std::string();
        })) {
      res.repaint = false;
      return res;
    }
    sClickChange(
        res, [&] { sItteKiokuJyu(jyu); },
        [&] {
          sKomaIreKakutei(2, jyu, static_cast<int16_t>(first), static_cast<int16_t>(n), static_cast<int16_t>(day),
                          static_cast<int16_t>(period));
          sKomaGridSET();
        },
        moveOn);
    return res;
  }
  sPlacedClick(
      res, c, 10, t.JyugyoTbl[jyu], block, [&] { sItteKiokuJyu(jyu); },
      [&] { sKomaHazusi(2, jyu, static_cast<int16_t>(first), static_cast<int16_t>(n)); }, moveOn);
  return res;
}

KakuteiClick sKakuteiClickSJ(int16_t g, int curCol, int day, int period) {
  KakuteiClick res;
  TimetableData& t = gData;
  if (g < 1 || g > t.SJyugyoCnt || g >= static_cast<int>(t.SJyugyoTbl.size())) return res;
  if (day < 1 || day > std::min<int>(t.Nissuu, kMaxDays) || period < 1 ||
      period > std::min<int>(t.Jigensuu, kMaxPeriods))
    return res;
  const SJyugyoRec& G = t.SJyugyoTbl[g];
  const int K = std::min<int>(G.KomaCnt, kMaxKoma);
  if (K < 1) return res;
  const int rows = std::clamp<int>(G.RowCnt, 0, kMaxSRows);

  const int c = G.Grid.at(day, period);
  const ClickedBlock block = clickedBlock(G, K, c, curCol, day, period);
  const int first = block.first, n = block.n, last = block.last();
  auto moveOn = [&] {
    res.moveOn = true;
    res.nextCol = static_cast<int16_t>(last >= K ? 7 : first + n + 6);
  };
  res.repaint = true;

  if (c == 1 || c == 9 || c == 57) {
    if (c == 57 && rows > 0)
      for (int r = 1; r <= rows; ++r)
        if (!fHomeroomSubject(G.Rows[r].Lesson)) {
          MsgBox("ＬＨＲの時間に授業を配置することはできません", MsgButtons::OK, MsgIcon::None, kErrTitle);
          return res;
        }
    const int16_t chk = fKomaIreCHKSJ(g, static_cast<int16_t>(first), static_cast<int16_t>(n),
                                      static_cast<int16_t>(day), static_cast<int16_t>(period));
    // An LHR slot waives the lesson-time check, but never for a block that
    // would run past the day's last period.
    const bool lhrWaives = c == 57 && period + n - 1 <= std::min<int>(t.Jigensuu, kMaxPeriods);
    if (chk == 10 || chk == 20 || chk == 40 || (chk == 30 && !lhrWaives)) {
      MsgBox(fKomaIreCHKMsg(chk), MsgButtons::OK, MsgIcon::Exclamation, kKomaIreTitle);
      moveOn();
      return res;
    }
    std::string cls, tea, rooms, lastRoom;
    const Own own{g, true};
    for (int q = period; q <= period + n - 1 && q <= t.Jigensuu && q <= kMaxPeriods; ++q)
      for (int r = 1; r <= rows; ++r) {
        const SRow& row = G.Rows[r];
        if (!fKomaMarkOn(fKomaMarkBits(row.KomaMark), first)) continue;
        addFixedOf(1, row.Class, row.Teach, own, slotIndex(day, q), cls);
        addFixedOf(4, row.Class, row.Teach, own, slotIndex(day, q), tea);
        const RoomSlot rs = roomSlot(row.Room, own, day, q);
        if (!rs.full) continue;
        const std::string name = RTrim(nameOf(t.RoomTbl, row.Room));
        for (int k = 0; k < rs.fixed; ++k) {
          if (!rooms.empty() && name == lastRoom) continue;
          rooms += (rooms.empty() ? "" : "、") + name;
          lastRoom = name;
        }
      }
    if (!fDupAccepted(cls, tea, "", [&] { return rooms; })) {
      res.repaint = false;
      return res;
    }
    sClickChange(
        res, [&] { sItteKiokuSJyu(g); },
        [&] {
          sKomaIreKakuteiSJ(2, g, static_cast<int16_t>(first), static_cast<int16_t>(n), static_cast<int16_t>(day),
                            static_cast<int16_t>(period));
        },
        moveOn);
    return res;
  }
  sPlacedClick(
      res, c, 30, t.SJyugyoTbl[g], block, [&] { sItteKiokuSJyu(g); },
      [&] { sKomaHazusiSJ(2, g, static_cast<int16_t>(first), static_cast<int16_t>(n)); }, moveOn);
  return res;
}

}  // namespace hm
