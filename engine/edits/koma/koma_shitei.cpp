/*
 * Changes the state and position of many pieces at once by editing the lesson and group records
 * alone. Fixing and unfixing shift a state by 10, while taking off sets day and period to 0 and
 * leaves the state as it is. Lessons and groups share the same templates and differ in table and
 * base state. What a take-off had to keep is added to a HazusiMet that is never cleared here, so
 * one object can serve a series of calls before its message is shown.
 */
#include "engine/edits/koma/koma_shitei.h"

#include <algorithm>

#include "common/globals.h"
#include "common/runui.h"
#include "engine/checks/slot/masks.h"
#include "engine/runs/kouho_waku.h"
#include "engine/base/place_state.h"
#include "engine/runs/sakusei.h"
#include "platform/dialogs.h"

namespace hm {

namespace {

// The clamp keeps the loops inside the piece arrays whatever KomaCnt holds; a negative count gives
// no pieces.
template <class Rec>
int fPieces(const Rec& r) {
  return std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
}

template <class Rec>
bool fAtSlot(const Rec& r, int j) {
  return r.Day[j] >= 1 && r.Period[j] >= 1;
}

// States of one kind: base 10 (lesson) or 30 (group); fixed states are base + 10.
bool fIn(int16_t stat, int base) { return stat >= base && stat <= base + 3; }

// Shifting by 10 keeps the last digit: a lesson piece at 12 goes to 22 and back, a group piece at
// 31 goes to 41 and back. Fixing twice changes nothing more, as 22 lies outside 10..13.
template <class Rec>
void sFixUnfix(Rec& r, ShiteiOp op, int base) {
  const int n = fPieces(r);
  for (int j = 1; j <= n; ++j) {
    if (!fAtSlot(r, j)) continue;
    if (op == ShiteiOp::Fix && fIn(r.Stat[j], base)) r.Stat[j] = static_cast<int16_t>(r.Stat[j] + 10);
    else if (op == ShiteiOp::Unfix && fIn(r.Stat[j], base + 10)) r.Stat[j] = static_cast<int16_t>(r.Stat[j] - 10);
  }
}

// Takes off whole blocks: a block with a masked piece or a fixed piece keeps
// every piece where it is. Pieces without a block id stand alone.
template <class Rec>
void sTakeOff(Rec& r, int kind, int idx, int base, HazusiMet& met) {
  const int n = fPieces(r);
  // Block id 0 never matches another piece. With ids 1, 1, 0, 0 the first two pieces form a block
  // and the last two are a block each.
  auto sameBlock = [&r](int i, int j) { return i == j || (r.BlockId[j] != 0 && r.BlockId[i] == r.BlockId[j]); };
  for (int j = 1; j <= n; ++j) {
    // Each block is judged once, at its first piece.
    bool seen = false;
    for (int i = 1; i < j && !seen; ++i) seen = sameBlock(i, j);
    if (seen) continue;
    bool masked = false, fixed = false;
    for (int i = j; i <= n; ++i) {
      if (!sameBlock(i, j)) continue;
      // A piece that is both masked and fixed counts as masked only. Both flags are set for a
      // block when one piece is masked and another, unmasked one is fixed.
      if (fKomaMasked(kind, idx, i)) masked = true;
      else if (fIn(r.Stat[i], base + 10)) fixed = true;
    }
    met.masked = met.masked || masked;
    met.fixed = met.fixed || fixed;
    if (masked || fixed) continue;
    for (int i = j; i <= n; ++i) {
      if (!sameBlock(i, j)) continue;
      r.Day[i] = 0;
      r.Period[i] = 0;
    }
  }
}

}  // namespace

// An idx outside the table counts as not masked. The piece number j is not tested, so callers must
// pass one within the piece arrays.
bool fKomaMasked(int kind, int idx, int j) {
  const TimetableData& d = gData;
  int16_t stat = 0, day = 0, period = 0;
  if (kind == 1) {
    if (idx < 1 || idx > d.JyugyoCnt || idx >= static_cast<int>(d.JyugyoTbl.size())) return false;
    const JyugyoRec& r = d.JyugyoTbl[idx];
    stat = r.Stat[j], day = r.Day[j], period = r.Period[j];
  } else {
    if (idx < 1 || idx > d.SJyugyoCnt || idx >= static_cast<int>(d.SJyugyoTbl.size())) return false;
    const SJyugyoRec& r = d.SJyugyoTbl[idx];
    stat = r.Stat[j], day = r.Day[j], period = r.Period[j];
  }
  // Cell (0, 0) of the grid is the switch for the whole proposal mask. An unplaced piece skips
  // this test and goes on to the entity masks.
  const SlotGrid& m = gOpt.OptMaskGrid;
  if (m.at(0, 0) != 0 && day >= 1 && day <= kMaxDays && period >= 1 && period <= kMaxPeriods &&
      m.at(day, period) > 0)
    return true;
  // The entity masks tell a group by its state; a state outside both kinds
  // still names the kind the piece belongs to.
  const int s = kind == 2 ? std::max<int>(stat, kStatGroup) : std::clamp<int>(stat, 1, 29);
  return chkTeaMASK(idx, s, j) != 0 || chkClsMASK(idx, s, j) != 0 || chkLsnMASK(idx, s, j) != 0;
}

void sShiteiJyu(int16_t lesson, ShiteiOp op, HazusiMet& met) {
  TimetableData& d = gData;
  if (lesson < 1 || lesson > d.JyugyoCnt || lesson >= static_cast<int>(d.JyugyoTbl.size())) return;
  JyugyoRec& r = d.JyugyoTbl[lesson];
  if (op == ShiteiOp::TakeOff) sTakeOff(r, 1, lesson, kStatLesson, met);
  else sFixUnfix(r, op, kStatLesson);
}

void sShiteiSJyu(int16_t group, ShiteiOp op, HazusiMet& met) {
  TimetableData& d = gData;
  if (group < 1 || group > d.SJyugyoCnt || group >= static_cast<int>(d.SJyugyoTbl.size())) return;
  SJyugyoRec& r = d.SJyugyoTbl[group];
  if (op == ShiteiOp::TakeOff) sTakeOff(r, 2, group, kStatGroup, met);
  else sFixUnfix(r, op, kStatGroup);
}

void sTanKomaHazusi(HazusiMet& met) {
  TimetableData& d = gData;
  const int cnt = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  for (int l = 1; l <= cnt; ++l) {
    JyugyoRec& r = d.JyugyoTbl[l];
    const int n = fPieces(r);
    for (int j = 1; j <= n; ++j) {
      // The mask is tested first, so a masked piece sets masked and not other. Just state 10 goes
      // off: 11..13 belong to blocks, and moving one of their pieces alone would tear the block.
      if (fKomaMasked(1, l, j)) met.masked = true;
      else if (r.Stat[j] != kStatLesson) met.other = true;
      else {
        r.Day[j] = 0;
        r.Period[j] = 0;
      }
    }
  }
}

void sTanKomaKaijo() {
  TimetableData& d = gData;
  const int cnt = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  for (int l = 1; l <= cnt; ++l) {
    JyugyoRec& r = d.JyugyoTbl[l];
    const int n = fPieces(r);
    for (int j = 1; j <= n; ++j)
      if (fAtSlot(r, j) && r.Stat[j] == kStatLessonFixed) r.Stat[j] = kStatLesson;
  }
}

// The case with both flags must come first, or one of the two reasons would go unsaid. The flag
// other is not read here and brings up no message by itself.
void sHazusiMsg(const HazusiMet& met, bool all) {
  auto info = [](const char* title, const char* text) { MsgBox(text, MsgButtons::OK, MsgIcon::Information, title); };
  if (met.fixed && met.masked)
    info("マスクが有効で確定授業があります",
         all ? "マスクされた授業や確定授業は駒はずしできませんでした。マスクを無効にし、確定授業は通常授業に変えてから作業して下さい"
             : "マスクされた授業や確定授業は駒はずしできませんでした。マスクを外したり通常授業に変えてから作業して下さい");
  else if (met.fixed)
    info("確定授業があります", "確定授業は駒はずしできませんでした。通常授業に変えてから作業して下さい");
  else if (met.masked)
    info("マスクが有効です", all ? "マスクされた授業は駒はずしできませんでした。オプションのマスクを無効にしてから作業して下さい"
                                 : "マスクされた授業は駒はずしできませんでした。マスクを外してから作業して下さい");
}

void sShiteiRun(int16_t limit, const std::string& prefix) {
  sKouhoWakuSET();
  // The limit is set in two places before the run, and both are cleared after it, so that a later
  // ordinary run is not held to the chosen pieces.
  gRunUi.SakuseiTarget = prefix;
  gRunUi.SakuseiLimit = limit;
  gPlace.ShiteiMode = limit;
  subSakuseiZoku(0);
  gRunUi.SakuseiTarget.clear();
  gRunUi.SakuseiLimit = 0;
  gPlace.ShiteiMode = 0;
}

}  // namespace hm
