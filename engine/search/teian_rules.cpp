/*
 * Each entry point picks a handler from the slot's reason code, and the handler reads the
 * occupants of the piece's classes, teachers or room through slot views. A handler acts only on
 * the occupancy shapes it knows, and any other shape ends in drop(), which takes the trial's root
 * node back. On a match it builds nodes for the occupants, changes the occupancy tables, runs the
 * search and lets result() judge by whether NodeCount grew. The tables are shared state, so each
 * change is undone before the handler returns. All checks therefore come before the first change,
 * and a dropped trial has nothing to restore.
 */
#include "engine/search/teian_rules.h"

#include <array>

#include "common/globals.h"
#include "engine/checks/slot/riyu_codes.h"

namespace hm::srch {

namespace {

int16_t d16(const TeianTrial& x) { return static_cast<int16_t>(x.d); }
int16_t p16(const TeianTrial& x) { return static_cast<int16_t>(x.p); }

// The plain attempt: primary out and the moving piece in, search, result,
// back. Further pieces, if any, are the caller's.
void attemptSwap(TeianTrial& x, KomaNode& o) {
  // The note is made while o still stands at its place, and it is forgotten only after the swap is
  // undone, so the out set knows of o for the whole time it is away.
  x.out.note(o, x.d, fBlockStart(o, x.p));
  sKariIrekae(x.W, o, d16(x), p16(x));
  x.search(o);
  x.result();
  sKariModosu(x.W, o, d16(x), p16(x));
  x.out.forget(o);
}

// ---------------------------------------------------------------------------
// A lesson moves

void lessonClassBusy(TeianTrial& x) {
  // Handles two shapes of a busy class. With a single occupant, that occupant is searched for
  // while the teacher's occupant, if there is one, waits. With a doubled entry and a free teacher,
  // one group fills the class twice, so a single node stands for both entries.
  const SlotView C = x.cls(x.c), T = x.tea(x.t);
  if (C.cnt == 1 && T.cnt <= 1 && x.W.BlockLen == 1 && C.movable() && T.movable()) {
    // An occupant with the moving piece's own Idx ends the trial, since the piece cannot push
    // itself out.
    if (!C.atHead() || C.idx == x.W.Idx || T.idx == x.W.Idx || !T.atHead()) return x.drop();
    KomaNode o = fOccupant(C);
    KomaNode f = T.cnt == 1 ? fOccupant(T) : KomaNode{};
    if (T.cnt == 1) x.pend(f);
    attemptSwap(x, o);
    // f left before the swap, so it returns only after attemptSwap has undone it.
    if (T.cnt == 1) x.out.putBack(f);
    return;
  }
  if (C.doubled() && T.empty() && x.W.BlockLen == 1 && C.normalGroup()) {
    if (!C.atHead() || C.idx == x.W.Idx) return x.drop();
    KomaNode o = fOccupant(C);
    return attemptSwap(x, o);
  }
  x.drop();
}

// Works only when the room's one lesson is also the lesson of the piece's own teacher and the
// class is free. Taking out that one block then clears room and teacher together, so no further
// piece has to wait.
void lessonRoomFull(TeianTrial& x) {
  const SlotView R = fSlotView(kRoom, x.r, x.d, x.p), T = x.tea(x.t), C = x.cls(x.c);
  // The index is checked against the table before use. Outside the range the pointer stays null,
  // and the condition below then drops the trial instead of reading through it.
  const JyugyoRec* roomLesson =
      R.idx >= 1 && R.idx < static_cast<int>(gData.JyugyoTbl.size()) ? &gData.JyugyoTbl[R.idx] : nullptr;
  if (!(R.cnt == 1 && T.cnt == 1 && roomLesson && roomLesson->Teach == x.t && C.empty() && x.W.BlockLen == 1 &&
        R.movable()))
    return x.drop();
  if (!R.atHead() || R.idx == x.W.Idx) return x.drop();
  KomaNode o = fOccupant(R);
  // Both block starts are worked out before anything moves, so the same values serve for taking
  // out and for putting back.
  const int16_t oStart = fBlockStart(o, x.p), wStart = fBlockStart(x.W, x.p);
  sBlockOut(o, x.d, oStart);
  sBlockIn(x.W, x.d, wStart);
  x.search(o);
  x.result();
  sBlockOut(x.W, x.d, wStart);
  sBlockIn(o, x.d, oStart);
}

// A two-period block whose teacher is busy: the teacher's occupant at the
// block's first period is searched for; what else stands in the block's two
// periods waits on PendList.
void lessonTeacherBusyPair(TeianTrial& x) {
  // h is the first period of the block when the piece's own period lies at p. With BlockHead 1,
  // KomaNo 2 and p = 4, h is 3 and the block covers periods 3 and 4.
  const int h = x.p + x.W.BlockHead - x.W.KomaNo;
  const int P = gData.Jigensuu;
  // The second period must lie within the school day and within the grid before the slots at h + 1
  // are read.
  if (h < 1 || h + 1 > P || h + 1 >= kGridPeriods) return x.drop();
  const SlotView Ch = x.cls(x.c, h), Ch1 = x.cls(x.c, h + 1);
  const SlotView Th = x.tea(x.t, h), Th1 = x.tea(x.t, h + 1);
  if (!Ch.movable() || !Ch1.movable() || Th.idx == x.W.Idx || !Th.movable() || !Th1.movable()) return x.drop();
  // With nothing at h there is no piece to push out.
  if (Th.empty()) return x.drop();
  // The nodes are read while all blocks still stand. A teacher's block that covers both periods
  // shows up in Th and Th1, so o and th1 may be the same block.
  KomaNode o = fOccupant(Th);
  KomaNode th1 = Th1.empty() ? KomaNode{} : fOccupant(Th1);
  KomaNode ch = Ch.empty() ? KomaNode{} : fOccupant(Ch);
  KomaNode ch1 = Ch1.empty() ? KomaNode{} : fOccupant(Ch1);
  if (!Th1.empty()) x.pend(th1);
  if (!Ch.empty()) x.pend(ch);
  if (!Ch1.empty()) x.pend(ch1);

  // The block is placed from h, not from x.p, because the trial slot may be its second period.
  const int16_t oStart = fBlockStart(o, h);
  x.out.note(o, x.d, oStart);
  sBlockOut(o, x.d, oStart);
  sBlockIn(x.W, x.d, h);
  x.search(o);
  x.result();
  sBlockOut(x.W, x.d, h);
  sBlockIn(o, x.d, oStart);
  x.out.forget(o);
  if (!Ch.empty()) x.out.putBack(ch);
  if (!Ch1.empty()) x.out.putBack(ch1);
  if (!Th1.empty()) x.out.putBack(th1);
}

// Mirrors lessonClassBusy with the roles exchanged: the teacher's occupant is searched for and the
// class's occupant waits. A two-period piece goes to the pair handler, but only if the class is
// busy at this slot too.
void lessonTeacherBusy(TeianTrial& x) {
  const SlotView C = x.cls(x.c), T = x.tea(x.t);
  if (T.cnt == 1 && C.cnt <= 1 && x.W.BlockLen == 1 && T.movable() && C.movable()) {
    if (!C.atHead() || T.idx == x.W.Idx || !T.atHead()) return x.drop();
    KomaNode o = fOccupant(T);
    // The class occupant waits too, even when it is the teacher's occupant
    // itself: the search then meets it as the piece it has just placed.
    KomaNode f = C.empty() ? KomaNode{} : fOccupant(C);
    if (!C.empty()) x.pend(f);
    attemptSwap(x, o);
    if (!C.empty()) x.out.putBack(f);
    return;
  }
  if (T.cnt == 1 && C.cnt >= 1 && x.W.BlockLen == 2) return lessonTeacherBusyPair(x);
  x.drop();
}

// ---------------------------------------------------------------------------
// A lesson group moves

// Rules 1 and 2 at a busy class: one class occupant, the rest of the pair free.
bool groupOneClass(TeianTrial& x, const RowEnts& e) {
  // Returns true once the shape fits, even if the trial was then dropped, so that the caller
  // stops. Trying a further rule after a drop could take a second node off NodeCount. False means
  // nothing was touched and the next rule may look.
  const SlotView C1 = x.cls(e.c[1]);
  if (!(x.rows->n <= 2 && C1.cnt == 1 && x.tea(e.t[1]).empty() && x.cls(e.c[2]).empty() && x.tea(e.t[2]).empty() &&
        x.W.BlockLen == 1 && C1.movable()))
    return false;
  if (!C1.atHead() || C1.idx == x.W.Idx) {
    x.drop();
  } else {
    KomaNode o = fOccupant(C1);
    attemptSwap(x, o);
  }
  return true;
}

// Rule 3: the first class holds another group twice (two of its member rows).
bool groupDoubledClass(TeianTrial& x, const RowEnts& e) {
  // One group holds the class through two rows, so a single node and a single swap clear both
  // entries. The return value means the same as in groupOneClass.
  const SlotView C1 = x.cls(e.c[1]), C2 = x.cls(e.c[2]);
  if (!(x.rows->n <= 2 && C1.doubled() && C2.empty() && x.tea(e.t[1]).empty() && x.tea(e.t[2]).empty() &&
        x.W.BlockLen == 1 && C1.singleNormalOrNothing() && C2.singleNormalOrNothing()))
    return false;
  if (!C1.atHead() || C1.idx == x.W.Idx) {
    x.drop();
  } else {
    KomaNode o = fOccupant(C1);
    attemptSwap(x, o);
  }
  return true;
}

// Rule 4: both classes busy. Both occupants leave; the second class's and the
// rows' further occupants wait on PendList while the first is searched for.
void groupTwoClasses(TeianTrial& x, const RowEnts& e) {
  const SlotView C1 = x.cls(e.c[1]), C2 = x.cls(e.c[2]);
  const SlotView T1 = x.tea(e.t[1]), T2 = x.tea(e.t[2]);
  if (!(x.rows->n == 2 && (C1.cnt == 1 || C1.doubled()) && C2.cnt == 1 && x.W.BlockLen == 1 && C1.singleNormal() &&
        C2.movable() && T1.cnt <= 1 && T2.cnt <= 1))
    return x.drop();
  const RowEnts in = fRowsInOrder(*x.rows);
  const std::array<SlotView, 6> cand = {x.cls(in.c[3]), x.cls(in.c[4]), T1, T2, x.tea(in.t[3]), x.tea(in.t[4])};
  // Every waiting candidate is tested here, before the first one leaves, so a drop needs no
  // undoing.
  for (const SlotView& v : cand)
    if (!v.empty() && (!v.singleNormal() || v.idx == x.W.Idx || !v.atHead())) return x.drop();
  if (!C1.atHead() || C1.idx == x.W.Idx || C2.idx == x.W.Idx || !C2.atHead()) return x.drop();

  KomaNode o1 = fOccupant(C1), o2 = fOccupant(C2);
  std::array<KomaNode, 6> nodes{};
  // One group can hold both classes. Equal Kind, Idx and BlockHead mean one block, which must
  // leave through the single swap, as the double swap would take it out twice.
  const bool one = o1.Kind == o2.Kind && o1.Idx == o2.Idx && o1.BlockHead == o2.BlockHead;
  x.out.note(o1, x.d, fBlockStart(o1, x.p));
  x.out.note(o2, x.d, fBlockStart(o2, x.p));
  // Only the list entry is made here, not x.pend, because the swap below takes o2 out of the
  // tables.
  fPendPush(o2);
  for (int i = 0; i < 6; ++i) {
    if (cand[i].empty()) continue;
    nodes[i] = fOccupant(cand[i]);
    x.pend(nodes[i]);
  }
  if (one)
    sKariIrekae(x.W, o1, d16(x), p16(x));
  else
    sKariIrekae2(x.W, o1, o2, d16(x), p16(x));
  // With a longer occupant no search runs. NodeCount then still equals count0, and result() drops
  // the trial.
  if (o1.BlockLen == 1 && o2.BlockLen == 1) x.search(o1);
  x.result();
  if (one)
    sKariModosu(x.W, o1, d16(x), p16(x));
  else
    sKariModosu2(x.W, o1, o2, d16(x), p16(x));
  x.out.forget(o1);
  x.out.forget(o2);
  for (int i = 5; i >= 0; --i)
    if (!cand[i].empty()) x.out.putBack(nodes[i]);
}

// The rules are tried in a fixed order and the first that fits decides: one busy class with the
// rows in order, the same with the rows exchanged, a doubled class, then two busy classes. The
// last one drops the trial itself if it does not fit either.
void groupClassBusy(TeianTrial& x) {
  if (x.rows->n > 4) return x.drop();
  if (groupOneClass(x, fRowsInOrder(*x.rows))) return;
  if (groupOneClass(x, fRowsExchanged(*x.rows))) return;
  const RowEnts back = fRowsBack(*x.rows);
  if (groupDoubledClass(x, back)) return;
  groupTwoClasses(x, back);
}

// The first shape has one teacher busy, with up to one occupant waiting in each class. If it does
// not fit, the exchanged row order is tried, for a teacher held by one piece or by a doubled
// group.
void groupTeacherBusy(TeianTrial& x) {
  if (x.rows->n > 2) return x.drop();
  const RowEnts e = fRowsInOrder(*x.rows);
  const SlotView T1 = x.tea(e.t[1]), C1 = x.cls(e.c[1]), C2 = x.cls(e.c[2]);
  if (T1.cnt == 1 && C1.cnt <= 1 && C2.cnt <= 1 && x.tea(e.t[2]).empty() && x.W.BlockLen == 1 && T1.movable()) {
    for (const SlotView* v : {&C1, &C2})
      if (!v->empty() && (!v->singleNormal() || v->idx == x.W.Idx || !v->atHead())) return x.drop();
    if (!T1.atHead() || T1.idx == x.W.Idx) return x.drop();
    KomaNode o = fOccupant(T1);
    KomaNode f1 = C1.empty() ? KomaNode{} : fOccupant(C1);
    KomaNode f2 = C2.empty() ? KomaNode{} : fOccupant(C2);
    // The swap comes first here; the class occupants leave after it.
    x.out.note(o, x.d, fBlockStart(o, x.p));
    sKariIrekae(x.W, o, d16(x), p16(x));
    if (!C1.empty()) x.pend(f1);
    if (!C2.empty()) x.pend(f2);
    x.search(o);
    x.result();
    sKariModosu(x.W, o, d16(x), p16(x));
    x.out.forget(o);
    if (!C2.empty()) x.out.putBack(f2);
    if (!C1.empty()) x.out.putBack(f1);
    return;
  }
  // Reached only when the first shape failed, and nothing has been moved up to here.
  const RowEnts ex = fRowsExchanged(*x.rows);
  const SlotView X1 = x.tea(ex.t[1]);
  const bool restFree = x.tea(ex.t[2]).empty();
  if (X1.cnt == 1 && x.cls(ex.c[1]).empty() && restFree && x.cls(ex.c[2]).empty() && x.W.BlockLen == 1 &&
      X1.movable()) {
    if (!X1.atHead() || X1.idx == x.W.Idx) return x.drop();
    KomaNode o = fOccupant(X1);
    return attemptSwap(x, o);
  }
  if (X1.doubled() && x.W.BlockLen == 1 && X1.normalGroup() && restFree) {
    if (!X1.atHead() || X1.idx == x.W.Idx) return x.drop();
    KomaNode o = fOccupant(X1);
    return attemptSwap(x, o);
  }
  x.drop();
}

}  // namespace

// Any code other than a full room or a full teacher is treated as a busy class, so the caller must
// pass only codes for which that holds.
void sTeianRuleJ(TeianTrial& x, int code) {
  if (code == kRiyuRoomFull)
    lessonRoomFull(x);
  else if (code == kRiyuTeachFull)
    lessonTeacherBusy(x);
  else
    lessonClassBusy(x);
}

// A full room is never cured for a group, so its trial is dropped at once.
void sTeianRuleS(TeianTrial& x, int code) {
  if (code == kRiyuRoomFull)
    x.drop();
  else if (code == kRiyuTeachFull)
    groupTeacherBusy(x);
  else
    groupClassBusy(x);
}

}  // namespace hm::srch
