/*
 * Searches depth first for new places for a displaced piece, pushing other pieces out where
 * needed. sOsidasiTansaku gets a verdict grid for the piece and walks it day by day: a free slot
 * ends a chain or passes on to a waiting piece, while a blocked slot goes to a handler chosen by
 * verdict and kind. A handler examines the occupants and either drops the recorded move or calls
 * attempt, which swaps the pieces in the occupancy tables, recurses and swaps them back. All
 * levels share gSearch, so each one must undo its depth, table and PendList changes before
 * returning.
 */
#include "engine/search/osidasi.h"

#include <algorithm>

#include "common/globals.h"
#include "common/helpers.h"
#include "engine/base/place_state.h"
#include "engine/checks/slot/riyu_codes.h"
#include "engine/search/search_rows.h"
#include "engine/search/search_util.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "platform/runtime.h"

namespace hm {

namespace {

using namespace srch;

// One level of the search: the piece it works for and the move it has just
// recorded at slot (d, p).
struct Level {
  KomaNode P;
  int d = 0, p = 0;
  // These two marks tell later whether deeper levels added anything, and from where to drop.
  int16_t countAfter = 0;   // NodeCount just after the move was recorded
  int16_t serialAfter = 0;  // NodeSerial just after the move was recorded
  // A lesson's class, room and teacher; a group's taking-part rows.
  int c = 0, r = 0, t = 0;
  TakingRows rows;

  void drop() const { sMoveDrop(serialAfter); }
  // An unchanged NodeCount means no deeper level kept a node, so this move leads nowhere. If the
  // count was 12 after recording and is 14 now, the move stays as the start of what follows it.
  void dropIfNothing() const {
    if (gSearch.NodeCount == countAfter) drop();
  }
};

// Fails when the same lesson or group already moved higher up in the chain.
bool fMoveStackOk(const KomaNode& P) {
  const SearchState& s = gSearch;
  // This level's own entry is left out of the comparison. Only Kind and Idx are compared, so
  // another block of the same lesson counts as a repeat too.
  const int top = std::min<int>(s.SearchDepth - 1, kMaxLevel);
  for (int i = 1; i <= top; ++i)
    if (s.MoveStack[i].Kind == P.Kind && s.MoveStack[i].Idx == P.Idx) return false;
  return true;
}

void searchDeeper(KomaNode& o) {
  ++gSearch.SearchDepth;
  sOsidasiTansaku(o);
  --gSearch.SearchDepth;
}

// The attempt with primary occupant o: o out and P in, search for o (unless
// the rule skips it), drop P's move when nothing was found, P out and o back.
void attempt(Level& L, KomaNode& o, bool search = true) {
  // The swap is undone on every path. With search false nothing can be added, so P's move is
  // always dropped.
  sKariIrekae(L.P, o, static_cast<int16_t>(L.d), static_cast<int16_t>(L.p));
  if (search) searchDeeper(o);
  L.dropIfNothing();
  sKariModosu(L.P, o, static_cast<int16_t>(L.d), static_cast<int16_t>(L.p));
}

SlotView clsView(const Level& L, int c) { return fSlotView(kCls, c, L.d, L.p); }
SlotView teaView(const Level& L, int t) { return fSlotView(kTea, t, L.d, L.p); }

// ---------------------------------------------------------------------------
// A lesson pushes

void lessonClassBusy(Level& L) {
  const SlotView C = clsView(L, L.c), T = teaView(L, L.t);
  if (C.cnt == 1 && T.empty() && C.movable()) {
    // The move was recorded before the handler was called, so every refusal has to take it out
    // again.
    if (!C.atHead() || C.idx == L.P.Idx) return L.drop();
    KomaNode o = fOccupant(C);
    return attempt(L, o);
  }
  if (C.doubled() && T.empty() && C.normalGroup()) {
    if (!C.atHead() || C.idx == L.P.Idx) return L.drop();
    KomaNode o = fOccupant(C);
    return attempt(L, o);
  }
  L.drop();
}

void lessonRoomFull(Level& L) {
  const SlotView R = fSlotView(kRoom, L.r, L.d, L.p), T = teaView(L, L.t), C = clsView(L, L.c);
  const JyugyoRec* roomLesson =
      R.idx >= 1 && R.idx < static_cast<int>(gData.JyugyoTbl.size()) ? &gData.JyugyoTbl[R.idx] : nullptr;
  // The room's occupant must be taught by this same teacher and be the teacher's only entry here,
  // so that pushing out one piece frees room and teacher together.
  if (!(R.cnt == 1 && T.cnt == 1 && roomLesson && roomLesson->Teach == L.t && C.empty() && R.movable()))
    return L.drop();
  if (!R.atHead() || R.idx == L.P.Idx) return L.drop();
  KomaNode o = fOccupant(R);
  if (o.BlockLen != 1 || o.Kind != 1) return L.drop();
  attempt(L, o);
}

void lessonTeacherBusy(Level& L) {
  const SlotView C = clsView(L, L.c), T = teaView(L, L.t);
  if (!(C.empty() && T.cnt == 1 && T.movable())) return L.drop();
  KomaNode o = fOccupant(T);
  // The block length is known only once the occupant's node has been built.
  if (o.BlockLen != 1) return L.drop();
  attempt(L, o);
}

// ---------------------------------------------------------------------------
// A lesson group pushes

// Rules 1 and 2 at a busy class: one class occupant, the rest of the pair free.
bool groupOneClass(Level& L, const RowEnts& e) {
  const SlotView C1 = clsView(L, e.c[1]);
  if (!(L.rows.n <= 2 && C1.cnt == 1 && teaView(L, e.t[1]).empty() && clsView(L, e.c[2]).empty() &&
        teaView(L, e.t[2]).empty() && C1.movable()))
    return false;
  if (!C1.atHead() || C1.idx == L.P.Idx) {
    L.drop();
  } else {
    KomaNode o = fOccupant(C1);
    attempt(L, o);
  }
  return true;
}

// Rule 3: two busy classes. The second class's occupant and every further
// occupant of the rows wait on PendList while the first class's occupant is
// searched for.
void groupTwoClasses(Level& L) {
  SearchState& s = gSearch;
  const RowEnts e = fRowsBack(L.rows);
  const SlotView C1 = clsView(L, e.c[1]), C2 = clsView(L, e.c[2]);
  const SlotView T1 = teaView(L, e.t[1]), T2 = teaView(L, e.t[2]);
  // PendList must be empty on entry, because the end of this function resets it to empty and would
  // lose anything that was waiting.
  if (!((C1.cnt == 1 || C1.doubled()) && (C2.cnt == 1 || C2.doubled()) && C1.singleNormal() && C2.movable() &&
        T1.cnt <= 1 && T2.cnt <= 1 && s.PendCount == 0 && s.PendList[0].Idx == 0))
    return L.drop();

  // When one piece occupies both classes, it is handled once, as T.
  const bool useN = !samePiece(C2, C1);
  // Further candidates: classes of rows 3 and 4, then the teachers of rows 1..4.
  const RowEnts in = fRowsInOrder(L.rows);
  std::array<SlotView, 6> cand = {clsView(L, in.c[3]), clsView(L, in.c[4]), T1, T2,
                                  teaView(L, in.t[3]), teaView(L, in.t[4])};
  std::array<bool, 6> used{};
  for (int i = 0; i < 6; ++i) {
    const SlotView& v = cand[i];
    if (v.empty()) continue;
    // The first two candidates are classes, where a doubled slot is allowed; a teacher must have
    // exactly one occupant.
    const bool ok = i == 0 || i == 1 ? (v.cnt == 1 || v.doubled()) : v.cnt == 1;
    if (!ok) return L.drop();
    // A piece can turn up under several classes and teachers. It may be taken out and queued only
    // once, or the occupancy tables would not balance when it is put back.
    bool dup = samePiece(v, C1) || (useN && samePiece(v, C2));
    for (int j = 0; j < i && !dup; ++j) dup = used[j] && samePiece(v, cand[j]);
    if (dup) continue;
    if (!v.singleNormal() || v.idx == L.P.Idx || !v.atHead()) return L.drop();
    used[i] = true;
  }
  // The last test before the tables are touched; up to here a refusal needs only to drop the move.
  if (!C1.atHead() || C1.idx == L.P.Idx || (useN && C2.idx == L.P.Idx) || !C2.atHead()) return L.drop();

  KomaNode T = fOccupant(C1);
  KomaNode N = useN ? fOccupant(C2) : KomaNode{};
  std::array<KomaNode, 6> nodes{};
  OutSet out;
  // T is noted but not taken out, because attempt does that itself. The others leave the tables
  // here and wait their turn.
  out.note(T, L.d, fBlockStart(T, L.p));
  if (useN) {
    fPendPush(N);
    out.takeOut(N, L.d, fBlockStart(N, L.p));
  }
  for (int i = 0; i < 6; ++i) {
    if (!used[i]) continue;
    nodes[i] = fOccupant(cand[i]);
    fPendPush(nodes[i]);
    out.takeOut(nodes[i], L.d, fBlockStart(nodes[i], L.p));
  }
  // The search takes waiting pieces from the end of PendList, so N, pushed first, is placed last.
  // If T or N is longer than one piece, no search is made and the move is dropped.
  attempt(L, T, T.BlockLen == 1 && (!useN || N.BlockLen == 1));
  out.forget(T);
  // Pieces go back in the reverse of the order in which they were taken out.
  for (int i = 5; i >= 0; --i)
    if (used[i]) out.putBack(nodes[i]);
  if (useN) out.putBack(N);
  s.PendCount = 0;
  s.PendList[0].Idx = 0;
}

void groupClassBusy(Level& L) {
  const SearchState& s = gSearch;
  if (L.rows.n > 4) return L.drop();
  // Groups of three or four rows can only match groupTwoClasses, which needs PendList empty.
  if (L.rows.n >= 3 && !(s.PendCount == 0 && s.PendList[0].Idx == 0)) return L.drop();
  if (groupOneClass(L, fRowsInOrder(L.rows))) return;
  if (groupOneClass(L, fRowsExchanged(L.rows))) return;
  groupTwoClasses(L);
}

// Rules 1 and 2 at a busy teacher: one teacher occupant, the rest free.
bool groupOneTeacher(Level& L, const RowEnts& e) {
  const SlotView T1 = teaView(L, e.t[1]);
  if (!(T1.cnt == 1 && clsView(L, e.c[1]).empty() && clsView(L, e.c[2]).empty() && teaView(L, e.t[2]).empty() &&
        T1.movable()))
    return false;
  // As with a busy class, true means settled and false leaves the move recorded for the next rule.
  if (!T1.atHead() || T1.idx == L.P.Idx) {
    L.drop();
  } else {
    KomaNode o = fOccupant(T1);
    attempt(L, o);
  }
  return true;
}

void groupTeacherBusy(Level& L) {
  if (L.rows.n > 2) return L.drop();
  if (groupOneTeacher(L, fRowsInOrder(L.rows))) return;
  const RowEnts e = fRowsExchanged(L.rows);
  if (groupOneTeacher(L, e)) return;
  const SlotView T1 = teaView(L, e.t[1]);
  if (T1.doubled() && T1.normalGroup() && teaView(L, e.t[2]).empty() && clsView(L, e.c[1]).empty() &&
      clsView(L, e.c[2]).empty()) {
    if (!T1.atHead() || T1.idx == L.P.Idx) return L.drop();
    KomaNode o = fOccupant(T1);
    return attempt(L, o);
  }
  L.drop();
}

// ---------------------------------------------------------------------------

// The entry tests of a level; false ends it before anything is recorded.
bool fLevelMayRun(const KomaNode& P) {
  SearchState& s = gSearch;
  const OptionData& o = gOpt;
  // SIKO is retuned only at depth 2. With 30 pieces unplaced and 50 seconds left, 50 is below both
  // 60 and 120, so a SIKO of 6 drops to 5 and a higher one to 6. With few pieces left it returns
  // to its starting value, or to 2 above that for the last three.
  if (s.SearchDepth == 2 && TeianMode != 2) {
    const int left = gPlace.TimeLeft;
    const int32_t nokori = gData.NokoriSuu;
    if (left < 2 * nokori && left < 120 && o.SIKO >= 6 && nokori > 20)
      sSikoSet(o.SIKO == 6 ? 5 : 6);
    else if (nokori > 3 && nokori < 10)
      sSikoSet(s.SikoStart);
    else if (nokori > 0 && nokori < 4)
      sSikoSet(s.SikoStart + 2);
  }
  const int siko = o.SIKO;
  if (s.SearchDepth > siko || s.SearchDepth > kMaxLevel || s.SearchDepth < 1 || gRun.StopReq == kStopRequested)
    return false;

  // The allowed depth shrinks as chain ends pile up and as ticks pass on the slot.
  const int A = s.ChainHitTotal;
  const double B = s.SearchTickSlot;
  // With siko 10, TEIAN 0, OPTCHOU 1, 12 chain ends and no ticks, two deductions of 3 leave a
  // limit of 4, so depth 5 is refused. A single tick costs 4 levels.
  double limit = siko;
  limit -= (o.OPTCHOU <= 0 && A > 3) ? 3 : 0;
  limit -= (o.TEIAN == 0 && A > 20) ? 3 : 0;
  limit -= (o.TEIAN == 0 && A > 10) ? 3 : 0;
  limit -= A > 5 ? 3 : 0;
  limit -= A > 30 ? 2 : 0;
  limit -= A > 40 ? 2 : 0;
  limit -= 4 * B;
  limit -= A < 3 ? B / 4 : 0;
  limit -= B > s.TeianDay ? 3 : 0;
  if (s.SearchDepth > limit) return false;

  if (fJyunkanCHK(P) == 1) return false;
  // With siko 10 the level is refused from the second chain end on a slot, or from the twelfth
  // when TEIAN is 1.
  if (s.ChainHitSlot >= siko / 10.0 + 1 + 10 * o.TEIAN) return false;
  // At siko 16 this begins at 2 ticks. With OPTCHOU below 1 the search ends here; otherwise it
  // goes on, and the flag keeps the pointer from being set again at each level.
  if (B >= siko / 16.0 + 1) {
    if (o.OPTCHOU < 1) return false;
    if (!gLongThinkPointer) {
      sMousePtrSET(99);
      gLongThinkPointer = true;
    }
  }
  if (s.SearchTickTotal > siko + (o.OPTCHOU == 1 ? 40 : 10)) return false;
  return true;
}

}  // namespace

void sOsidasiTansaku(KomaNode& piece) {
  SearchState& s = gSearch;
  // Comes before the entry tests so that a stop requested during this turn is seen at once.
  DoEventsDue();
  Level L;
  // Works on a copy, so an early return leaves the caller's piece untouched.
  L.P = piece;
  if (!fLevelMayRun(L.P)) return;

  // The grid is computed once per level. It holds for the whole walk only because each attempt
  // restores the occupancy tables before the next slot.
  RiyuGrid G;
  if (L.P.Kind == 1) {
    chkKomaireGridJ(L.P, G);
    if (L.P.Idx >= 1 && L.P.Idx < static_cast<int>(gData.JyugyoTbl.size())) {
      const JyugyoRec& j = gData.JyugyoTbl[L.P.Idx];
      L.c = j.Class, L.r = j.Room, L.t = j.Teach;
    }
  } else {
    chkKomaireGridS(L.P, G);
    L.rows.build(L.P.Idx, L.P.KomaNo);
  }

  const int D = std::clamp<int>(gData.Nissuu, 0, kMaxDays);
  const int P = std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods);
  for (int d = 1; d <= D; ++d) {
    for (int p = 1; p <= P; ++p) {
      // Chain ends are counted per slot of the depth 2 level, and deeper levels add to the same
      // count.
      if (s.SearchDepth == 2) s.ChainHitSlot = 0;
      L.d = d, L.p = p;
      const int code = G[slotIndex(d, p)];
      if (code == kRiyuOk) {
        if (s.PendCount <= 0) {
          // A chain end.
          incSat(s.ChainHitTotal);
          incSat(s.ChainHitSlot);
          if (!fMoveRecord(L.P, d, p)) continue;
          // The higher levels of the stack do not change during this walk, so a repeat here would
          // recur at every slot and the level ends. L.serialAfter is not set on this path, hence
          // the current serial.
          if (!fMoveStackOk(L.P)) {
            sMoveDrop(s.NodeSerial);
            return;
          }
          continue;
        }
        // The chain goes on with the piece waiting last on PendList.
        if (s.PendCount > kMoveStackMax) return;
        // A copy, so that what the deeper level writes back does not reach PendList.
        KomaNode q = s.PendList[s.PendCount];
        if (q.Idx == L.P.Idx && q.Kind == L.P.Kind) return;
        if (!fMoveRecord(L.P, d, p)) continue;
        L.countAfter = s.NodeCount;
        L.serialAfter = s.NodeSerial;
        const int16_t start = fBlockStart(L.P, p);
        // P must stand in the tables while the next piece is searched for, or that piece could be
        // given the same slot.
        sBlockIn(L.P, d, start);
        ++s.SearchDepth;
        // With two waiting, entry 2 is searched for while the deeper level sees a count of 1; that
        // level then takes entry 1, and only below it does a free slot end the chain.
        --s.PendCount;
        // The last waiting piece gets extra depth. With SIKO at its start value of 6 and the new
        // depth also 6, SIKO becomes 9, so this piece may still push others out.
        if (s.PendCount == 0 && s.SearchDepth >= gOpt.SIKO && gOpt.SIKO == s.SikoStart) sSikoSet(gOpt.SIKO + 3);
        sOsidasiTansaku(q);
        if (s.PendCount == 0 && gOpt.SIKO > s.SikoStart) sSikoSet(gOpt.SIKO - 3);
        ++s.PendCount;
        --s.SearchDepth;
        L.dropIfNothing();
        sBlockOut(L.P, d, start);
        continue;
      }
      if (code != kRiyuClsFull && code != kRiyuSentaku && code != kRiyuRoomFull && code != kRiyuTeachFull) continue;
      // Pushing needs one more level below this one: at a depth equal to SIKO, the deeper call
      // would be refused at its entry. Only single-piece blocks push.
      if (!(s.NodeCount < kNodeCapPush && L.P.BlockLen == 1 && s.SearchDepth < gOpt.SIKO)) continue;
      if (!fMoveRecord(L.P, d, p)) continue;
      L.countAfter = s.NodeCount;
      L.serialAfter = s.NodeSerial;
      // Unlike at a chain end, a repeat here drops the move and the walk goes on.
      if (!fMoveStackOk(L.P)) {
        L.drop();
        continue;
      }
      if (L.P.Kind == 1) {
        if (code == kRiyuRoomFull)
          lessonRoomFull(L);
        else if (code == kRiyuTeachFull)
          lessonTeacherBusy(L);
        else
          lessonClassBusy(L);
      } else {
        // A group has no push-out rule for a full room, so the move is dropped at once.
        if (code == kRiyuRoomFull)
          L.drop();
        else if (code == kRiyuTeachFull)
          groupTeacherBusy(L);
        else
          groupClassBusy(L);
      }
    }
  }
  piece = L.P;
}

}  // namespace hm
