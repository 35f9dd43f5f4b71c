// Lesson-group placement passes: subSikoS and subSaisikoS.
#include "common/komagrid.h"
#include "engine/runs/siko.h"
#include "engine/runs/siko_steps.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "platform/runtime.h"

namespace hm {

using namespace siko;

namespace {

SJyugyoRec& group(int16_t g) { return gData.SJyugyoTbl[g]; }

// KomaStat of the first piece of a normal group block.
constexpr int kGroupBlockFirst = 31;

// The week of 11 days pairs day d with day d + 6 (or d - 6); day 6 pairs with none.
bool fMemorySlot(int days, int16_t& memD, int16_t& memP, int16_t& day, int16_t& period) {
  // Day 4 leads to day 10 and day 9 to day 3. On success the memory is cleared, so a second call
  // for the same block returns false and the caller draws a candidate instead.
  if (days != 11 || memD < 1 || memD == 6 || memP < 1) return false;
  day = static_cast<int16_t>(memD < 7 ? memD + 6 : memD - 6);
  period = memP;
  memD = memP = 0;
  return true;
}

// First section: unplaced blocks with slot memory, placed normal pieces moved.
void sikoSFirst(Cursors& c) {
  // Works at the depth the caller has set; only the second section of subSikoS changes SIKO.
  const int days = gData.Nissuu;
  TeianMode = 5;
  c.reset();
  const int rows = fJunRowsS();
  for (int row = 1; row <= rows; ++row) {
    if (gRun.StopReq >= 1) break;
    const int16_t g = fJunS(row);
    if (g == 0 || fSkipS(g) || gRun.StopReq != 0) continue;
    int16_t memD = 0, memP = 0;
    for (int j = 1; j <= group(g).KomaCnt && j <= kMaxKoma;) {
      // A remembered slot serves only the second piece of a pair (1 and 2, 3 and 4), so it is
      // dropped at each odd piece.
      if (j % 2 == 1) memD = memP = 0;
      const SJyugyoRec& r = group(g);
      const int16_t B = r.BlockId[j];
      const int n = std::max<int>(fSJyuBlockLen(r, j), 1);
      if (r.Day[j] == 0) {
        TeianMode = 5;
        KomaNode req = fReq(2, g, B, n, 0, 0);
        int16_t day = 0, period = 0;
        const bool ok = fCandLoop(req, gKouho.KouhoTan, 1, true, day, period, [&](int16_t& d, int16_t& p) {
          if (!fMemorySlot(days, memD, memP, d, p) && !fDraw(c, n, 0, d, p)) return false;
          return !fTwoPieceSkip(group(g), n, B, d);
        });
        if (ok) {
          if (days == 11 && B % 2 == 1) memD = day, memP = period;
          sApplyDirect();
          --gData.NokoriSuu;
        }
        // Done after each block tried, placed or not, so the next block is searched against fresh
        // slot records.
        sKomaGridSET();
        j += n;
      } else if (r.Stat[j] == kStatGroup || (r.Stat[j] == kGroupBlockFirst && Rnd() > 0.5)) {
        // Ordinary group pieces come here each time, the first piece of a normal block about every
        // second time. This is a move, so NokoriSuu stays as it is.
        TeianMode = 1;
        // BlockId serves as the index of the block's first piece, so the request starts from the
        // slot where the block begins.
        KomaNode req = fReq(2, g, B, n, r.Day[B], r.Period[B]);
        int16_t day = 0, period = 0;
        if (fCandLoop(req, gKouho.KouhoTan, 1, true, day, period,
                      [&](int16_t& d, int16_t& p) { return fDraw(c, n, n == 1 ? g : 0, d, p); }))
          sApplyDirect();
        j += n;
      } else {
        ++j;
      }
    }
  }
  sKomaGridSET();
}

}  // namespace

int16_t subSikoS(int16_t type) {
  if (gData.SJyugyoCnt <= 0) return 0;
  const KomaGridQuickScope quick;
  const VerdictMemoScope memo;
  // The candidate lists are rebuilt once for the whole pass; the lesson passes also do it whenever
  // the teacher changes between rows.
  sKouhoWakuSET();
  const int16_t savedMode = TeianMode, savedSiko = gOpt.SIKO;
  Cursors c;
  if (type > 0) sikoSFirst(c);

  // Second section: every unplaced block once more at depth 4, free slots only.
  sTurnDue();
  TeianMode = 5;
  gOpt.SIKO = 4;
  c.reset();
  int count = 0;
  const int rows = fJunRowsS();
  for (int row = 1; row <= rows; ++row) {
    const int16_t g = fJunS(row);
    if (g == 0) continue;
    if (gRun.StopReq == 0 && !fSkipS(g)) {
      for (int j = 1; j <= group(g).KomaCnt && j <= kMaxKoma;) {
        const SJyugyoRec& r = group(g);
        // Either value at 0 makes the piece unplaced here; the first section looks at the day
        // alone.
        if (r.Day[j] != 0 && r.Period[j] != 0) {
          ++j;
          continue;
        }
        const int16_t B = r.BlockId[j];
        const int n = std::max<int>(fSJyuBlockLen(r, j), 1);
        KomaNode req = fReq(2, g, B, n, r.Day[j], r.Period[j]);
        int16_t day = 0, period = 0;
        const bool ok = fCandLoop(req, gKouho.KouhoTan, 1, false, day, period, [&](int16_t& d, int16_t& p) {
          if (!fDraw(c, n, n == 1 ? g : 0, d, p)) return false;
          // SoftRiyuOff at 1 waives the two-piece test, so slots that it would turn down become
          // open to the block.
          return gPlace.SoftRiyuOff == 1 || !fTwoPieceSkip(group(g), n, B, d);
        });
        if (ok) {
          sApplyDirect();
          --gData.NokoriSuu;
        }
        j += n;
      }
      // One rebuild per group is made here, against one per block in the first section.
      sKomaGridSET();
    }
    sTurnDue();
    // Counted after the attempts and also when the run is stopping or the group is skipped, so the
    // result covers each group in the order.
    count += fUnplaced(group(g));
  }

  sTurnDue();
  return fPassClose(savedMode, savedSiko, count);
}

int16_t subSaisikoS(int16_t arg) {
  (void)arg;
  const KomaGridQuickScope quick;
  const VerdictMemoScope memo;
  if (gData.SJyugyoCnt <= 0) return 0;
  PlaceRunState& pl = gPlace;
  TeianMode = 5;
  Cursors c;
  const bool restricted = pl.SubjectFilter > 0 || pl.ShiteiMode > 0;
  if (restricted) {
    pl.ChangeRec[1] = 0;
    // A restricted run starts with all three flags at 1, and at mode 2 the continue runs call no
    // lesson pass that would clear words 2 and 3. Left alone, they would hold the sum at 2 or more
    // and the cycles would not see 0.
    if (pl.ShiteiMode == 2) pl.ChangeRec[0] = pl.ChangeRec[2] = pl.ChangeRec[3] = 0;
  }
  const int rows = fJunRowsS();
  for (int row = 1; row <= rows; ++row) {
    sTurnDue();
    if (gRun.StopReq > 0) break;
    const int16_t g = fJunS(row);
    if (g == 0 || fSkipS(g) || gRun.StopReq != 0) continue;
    for (int i = 1; i <= group(g).KomaCnt && i <= kMaxKoma;) {
      const SJyugyoRec& r = group(g);
      const int16_t B = r.BlockId[i];
      const int n = std::max<int>(fSJyuBlockLen(r, i), 1);
      // About one placed ordinary piece in twenty is offered a new slot, which varies the
      // timetable between cycles without moving much of it.
      if (r.Day[i] != 0 && r.Stat[i] == kStatGroup && Rnd() > 0.95) {
        TeianMode = 1;
        KomaNode req = fReq(2, g, B, n, r.Day[B], r.Period[B]);
        int16_t day = 0, period = 0;
        if (fCandLoop(req, gKouho.KouhoTan, 2, false, day, period,
                      [&](int16_t& d, int16_t& p) { return fDraw(c, n, 0, d, p); }))
          sApplyDirect();
        i += n;
      } else if (r.Day[i] == 0) {
        // Records that an unplaced block was met, not that it stayed unplaced. Even if the scan
        // below places it, a restricted run needs one more cycle to find the flag at 0.
        if (restricted) pl.ChangeRec[1] = 1;
        TeianMode = 5;
        KomaNode req = fReq(2, g, B, n, 0, 0);
        if (fFreeScan(req)) --gData.NokoriSuu;
        i += n;
      } else {
        ++i;
      }
    }
  }
  sPassEnd();
  sKomaGridSET();
  sTurnDue();
  // Summed after the walk, since the flag in word 1 is settled only then; the continue runs read
  // word 0 at the end of each cycle.
  pl.ChangeRec[0] = static_cast<int16_t>(pl.ChangeRec[1] + pl.ChangeRec[2] + pl.ChangeRec[3]);
  TeianMode = 0;
  return 0;
}

}  // namespace hm
