// Lesson placement passes: subSikoRenJ, subSikoJ, subSaisikoJ and subSaisikoOneJ.
#include <cmath>

#include "common/komagrid.h"
#include "engine/base/search_nodes.h"
#include "engine/runs/siko.h"
#include "engine/runs/siko_steps.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "platform/runtime.h"

namespace hm {

using namespace siko;

namespace {

JyugyoRec& lesson(int16_t l) { return gData.JyugyoTbl[l]; }

// Only ShiteiMode 1 counts here, while the group retry takes any mode above 0: the continue runs
// leave the lesson passes out at mode 2.
bool restrictedJ() { return gPlace.SubjectFilter > 0 || gPlace.ShiteiMode == 1; }

// Words 1 to 3 are flags set by the group retry, the consecutive pass and the lesson retry when
// they meet unplaced pieces. A restricted continue run ends when their sum in word 0 is 0, so each
// pass has to clear its own flag first and sum afterwards.
void changeRecSum() {
  auto& c = gPlace.ChangeRec;
  c[0] = static_cast<int16_t>(c[1] + c[2] + c[3]);
}

// From the second row on, a row whose lesson has another teacher than the
// previous row's rebuilds the candidate lists.
bool teacherChanged(int row) { return row >= 2 && fTeachOf(fJunJ(row)) != fTeachOf(fJunJ(row - 1)); }

// Slot memory of the long weeks: with 11 days a slot pairs with the day six
// later or earlier (day 6 with none), with 10 days (when allowed) five.
bool fMemorySlot(int days, bool tenDays, int16_t& memD, int16_t& memP, int16_t& day, int16_t& period) {
  // With 11 days, day 2 gives day 8 and day 8 gives day 2; with 10 days, day 3 gives day 8. A
  // remembered slot is spent by its first use, so the next call returns false and the caller has
  // to draw from the candidates. When nothing pairs, the memory is left as it is.
  if (days == 11 && memD >= 1 && memD != 6 && memP >= 1) {
    day = static_cast<int16_t>(memD < 7 ? memD + 6 : memD - 6);
  } else if (tenDays && days == 10 && memD > 0 && memP > 0) {
    day = static_cast<int16_t>(memD < 6 ? memD + 5 : memD - 5);
  } else {
    return false;
  }
  period = memP;
  memD = memP = 0;
  return true;
}

// The start of a re-trial pass over lessons: the improvement counts
// cleared, a restricted run's change flag reset, the depth lowered when
// little time is left. True for a restricted run.
bool saisikoStartJ(int16_t mode) {
  KaizenCnt1 = 0;
  KaizenCnt2 = 0;
  const bool restricted = restrictedJ();
  if (restricted) gPlace.ChangeRec[3] = 0;
  // Keeps the depth from before the lowering below. Callers save SIKO before they call this
  // function, so the lowered depth ends with the pass.
  gSearch.SikoStart = gOpt.SIKO;
  const int16_t left = fTimeLeft();
  if ((mode == 2 && left < 30) || (mode == 3 && left < 50)) gOpt.SIKO = fSikoLowered(gOpt.SIKO, 4);
  return restricted;
}

// The second section of the lesson passes: block(l, B, n) for every block of
// the rows' lessons whose first piece is unplaced; after each row its
// unplaced pieces are counted and the message loop may turn. Returns the
// count.
template <class Block>
int fUnplacedBlocksJ(Block block) {
  // A placed piece moves the walk on by one, an unplaced block by its whole length whether or not
  // it found a slot. An unplaced block of two at piece 3 is thus offered once, and the walk goes
  // on at piece 5.
  int count = 0;
  const int rows = fJunRowsJ();
  for (int row = 1; row <= rows; ++row) {
    const int16_t l = fJunJ(row);
    if (l == 0) continue;
    if (gRun.StopReq == 0 && !fSkipJ(l)) {
      for (int j = 1; j <= lesson(l).KomaCnt && j <= kMaxKoma;) {
        const JyugyoRec& r = lesson(l);
        if (r.Day[j] != 0) {
          ++j;
          continue;
        }
        const int16_t B = r.BlockId[j];
        const int n = std::max<int>(fJyuBlockLen(r, j), 1);
        block(l, B, n);
        j += n;
      }
    }
    // Stands outside the stop and skip tests, so the returned count also covers lessons that were
    // not tried.
    count += fUnplaced(lesson(l));
    sTurnDue();
  }
  return count;
}

// A placed normal single moves to another free candidate slot (TeianMode 1).
void moveSingle(int16_t l, int j, Cursors& c, int step, bool twoPiece) {
  // TeianMode stays at 1 on return, even when the block is longer than one piece and nothing is
  // done. Callers set it to 5 again before they place an unplaced block. NokoriSuu is not touched,
  // as the piece was already on the timetable.
  TeianMode = 1;
  const JyugyoRec& r = lesson(l);
  const int16_t B = r.BlockId[j];
  if (fJyuBlockLen(r, j) != 1) return;
  KomaNode req = fReq(1, l, B, 1, r.Day[j], r.Period[j]);
  int16_t day = 0, period = 0;
  if (fCandLoop(req, gKouho.KouhoTan, step, false, day, period, [&](int16_t& d, int16_t& p) {
        if (!fDraw(c, 1, 0, d, p)) return false;
        return !twoPiece || !fTwoPieceSkip(lesson(l), 1, B, d);
      }))
    sApplyDirect();
}

// First section of the consecutive pass: blocks of two or more are tried at depth 3 on the slots
// of KouhoRen, taken in list order by the cursor c.ren. Single pieces are stepped over.
void renFirst() {
  const int days = gData.Nissuu;
  const bool restricted = restrictedJ();
  gOpt.SIKO = 3;
  Cursors c;
  const int rows = fJunRowsJ();
  for (int row = 1; row <= rows; ++row) {
    if (gRun.StopReq >= 1) break;
    const int16_t l = fJunJ(row);
    if (teacherChanged(row)) {
      sKouhoWakuSET();
      c.ren = 1;
    }
    if (l != 0 && gRun.StopReq == 0 && !fSkipJ(l)) {
      int16_t memD = 0, memP = 0;
      for (int j = 1; j <= lesson(l).KomaCnt && j <= kMaxKoma;) {
        const JyugyoRec& r = lesson(l);
        if (r.Day[j] != 0) {
          ++j;
          continue;
        }
        // Set before the length is known, so an unplaced single also keeps a restricted run going,
        // though this pass does not place it.
        if (restricted) gPlace.ChangeRec[2] = 1;
        TeianMode = 5;
        const int16_t B = r.BlockId[j];
        const int n = std::max<int>(fJyuBlockLen(r, j), 1);
        if (n >= 2) {
          KomaNode req = fReq(1, l, B, n, 0, 0);
          int16_t day = 0, period = 0;
          const bool ok = fCandLoop(req, gKouho.KouhoRen, 1, false, day, period, [&](int16_t& d, int16_t& p) {
            const std::vector<KouhoWaku>& ren = gKouho.KouhoRen;
            const int cnt = fKouhoCount(ren);
            if (!fMemorySlot(days, true, memD, memP, d, p)) {
              if (cnt < 1) return false;
              if (c.ren < 1 || c.ren > cnt) c.ren = 1;
              d = ren[c.ren].Day;
              p = ren[c.ren].Period;
            }
            // The slot has already been copied to d and p, so the list may be rebuilt here. With
            // 12 candidates, taking the twelfth moves the cursor to 13, which rebuilds the list
            // and starts again at 1.
            if (++c.ren > cnt) {
              sKouhoWakuSET();
              c.ren = 1;
            }
            sTurnDue();
            return true;
          });
          if (ok) {
            // The block of piece 1 pairs in an 11-day week, the block of piece 5 in any.
            if ((days == 11 && B == 1) || B == 5) memD = day, memP = period;
            sApplyDirect();
            // One block lowers the count by one, whatever its length.
            --gData.NokoriSuu;
          }
        }
        j += n;
      }
    }
    sTurnDue();
  }
  sKomaGridSET();
}

// First section of subSikoJ: tries the unplaced blocks and shifts placed normal singles in the
// same walk, which can open slots for blocks that come later. The depth may be lowered here when
// little time is left; the second section works from the saved depth instead.
void sikoJFirst(int16_t type, Cursors& c) {
  const int days = gData.Nissuu;
  const int16_t left = fTimeLeft();
  if ((type == 2 && left < 25) || (type == 3 && left < 50)) gOpt.SIKO = fSikoLowered(gOpt.SIKO, 2);
  c.reset();
  const int rows = fJunRowsJ();
  for (int row = 1; row <= rows; ++row) {
    if (gRun.StopReq >= 1) break;
    const int16_t l = fJunJ(row);
    if (teacherChanged(row)) {
      sKouhoWakuSET();
      c.reset();
    }
    if (l != 0 && gRun.StopReq == 0 && !fSkipJ(l)) {
      int16_t memD = 0, memP = 0;
      for (int j = 1; j <= lesson(l).KomaCnt && j <= kMaxKoma;) {
        // Pieces pair as 1 and 2, 3 and 4, so a slot remembered from one pair must not reach the
        // next. In an 11-day week, piece 1 placed on day 2, period 3 makes piece 2 try day 8,
        // period 3 first.
        if (j % 2 == 1) memD = memP = 0;
        const JyugyoRec& r = lesson(l);
        const int n = std::max<int>(fJyuBlockLen(r, j), 1);
        if (r.Day[j] != 0) {
          if (r.Stat[j] == kStatLesson) {
            sTurnDue();
            moveSingle(l, j, c, 2, true);
            j += n;
          } else {
            ++j;
          }
          continue;
        }
        TeianMode = 5;
        const int16_t B = r.BlockId[j];
        KomaNode req = fReq(1, l, B, n, 0, 0);
        int16_t day = 0, period = 0;
        const bool ok = fCandLoop(req, gKouho.KouhoTan, 2, false, day, period, [&](int16_t& d, int16_t& p) {
          // The cursor draws only when no remembered slot is left; both kinds of slot still have
          // to pass the two-piece test below.
          if (!fMemorySlot(days, false, memD, memP, d, p) && !fDraw(c, n, 0, d, p)) return false;
          if (fTwoPieceSkip(lesson(l), n, B, d)) return false;
          sTurnDue();
          return true;
        });
        if (ok) {
          if (days == 11 && B % 2 == 1) memD = day, memP = period;
          sApplyDirect();
          --gData.NokoriSuu;
        }
        j += n;
      }
    }
    sTurnDue();
  }
  sKomaGridSET();
}

}  // namespace

int16_t subSikoRenJ(int16_t type) {
  if (gData.JyugyoCnt <= 0) return 0;
  const KomaGridQuickScope quick;
  const VerdictMemoScope memo;
  const bool restricted = restrictedJ();
  if (restricted) gPlace.ChangeRec[2] = 0;
  // Saved before renFirst, which sets both values and does not restore them.
  const int16_t savedMode = TeianMode, savedSiko = gOpt.SIKO;
  if (type > 1) renFirst();

  // Second section: blocks of two or more on free slots at depth 2.
  TeianMode = 5;
  gOpt.SIKO = 2;
  Cursors c;
  const int count = fUnplacedBlocksJ([&](int16_t l, int16_t B, int n) {
    if (restricted) gPlace.ChangeRec[2] = 1;
    if (n < 2) return;
    KomaNode req = fReq(1, l, B, n, 0, 0);
    int16_t day = 0, period = 0;
    if (fCandLoop(req, gKouho.KouhoTan, 2, false, day, period,
                  [&](int16_t& d, int16_t& p) { return fDraw(c, n, 0, d, p); })) {
      sApplyDirect();
      --gData.NokoriSuu;
    }
  });

  sTurnDue();
  changeRecSum();
  return fPassClose(savedMode, savedSiko, count);
}

int16_t subSikoJ(int16_t type) {
  if (gData.JyugyoCnt <= 0) return 0;
  const KomaGridQuickScope quick;
  const VerdictMemoScope memo;
  const int16_t savedMode = TeianMode, savedSiko = gOpt.SIKO;
  Cursors c;
  if (type == 2 || type == 3) sikoJFirst(type, c);

  // Second section: every unplaced block on a free slot, the slot records
  // rebuilt after each block.
  TeianMode = 5;
  // Built from the saved depth because sikoJFirst may have lowered the current one. A depth of 10
  // gives 4 for type 0 (10 / 3 + 1 = 4.33, rounded down) and 6 for type 2.
  gOpt.SIKO = static_cast<int16_t>(std::floor(savedSiko / 3.0 + 1) + type);
  c.reset();
  const int count = fUnplacedBlocksJ([&](int16_t l, int16_t B, int n) {
    KomaNode req = fReq(1, l, B, n, 0, 0);
    int16_t day = 0, period = 0;
    if (fCandLoop(req, gKouho.KouhoTan, 1, false, day, period, [&](int16_t& d, int16_t& p) {
          return fDraw(c, n, 0, d, p) && !fTwoPieceSkip(lesson(l), n, B, d);
        })) {
      sApplyDirect();
      --gData.NokoriSuu;
    }
    sKomaGridSET();
  });

  sTurnDue();
  return fPassClose(savedMode, savedSiko, count);
}

int16_t subSaisikoJ(int16_t mode) {
  if (gData.JyugyoCnt <= 0) return 0;
  const KomaGridQuickScope quick;
  const VerdictMemoScope memo;
  const int16_t savedMode = TeianMode, savedSiko = gOpt.SIKO;
  const bool restricted = saisikoStartJ(mode);
  Cursors c;
  const int rows = fJunRowsJ();
  for (int row = 1; row <= rows; ++row) {
    if (gRun.StopReq > 0) break;
    const int16_t l = fJunJ(row);
    if (teacherChanged(row)) {
      sKouhoWakuSET();
      c.reset();
    }
    if (l != 0 && gRun.StopReq == 0 && !fSkipJ(l)) {
      for (int j = 1; j <= lesson(l).KomaCnt && j <= kMaxKoma;) {
        // With nothing left to place, the rest of the walk only steps over pieces: no search is
        // made and no placed single is moved.
        if (gData.NokoriSuu <= 0) {
          ++j;
          continue;
        }
        const JyugyoRec& r = lesson(l);
        const int16_t B = r.BlockId[j];
        const int n = std::max<int>(fJyuBlockLen(r, j), 1);
        if (r.Day[j] == 0) {
          if (restricted) gPlace.ChangeRec[3] = 1;
          TeianMode = 5;
          KomaNode req = fReq(1, l, B, n, 0, 0);
          // Unlike fCandLoop, a successful fFreeScan is not followed by sApplyDirect; only the
          // count remains to be updated.
          if (fFreeScan(req)) --gData.NokoriSuu;
          j += n;
        } else if (r.Stat[j] == kStatLesson && Rnd() > 0.98) {
          // About one placed normal piece in fifty gets here, and only a block of length one is
          // then moved. The two-piece test is left out for these moves.
          sTurnDue();
          moveSingle(l, j, c, 2, false);
          j += n;
        } else {
          ++j;
        }
      }
    }
    sTurnDue();
  }

  sTurnDue();
  changeRecSum();
  fPassClose(savedMode, savedSiko, 0);
  return 0;
}

// Returns 0 without a search when the lesson or piece index is out of range. NokoriSuu is left
// alone on success too, since the block was taken out by the caller and its count is the caller's
// matter. The parameter lesson hides the helper of that name, so the record is read from gData
// directly.
int16_t subSaisikoOneJ(int16_t mode, int16_t& lesson, int16_t& piece) {
  if (gData.JyugyoCnt <= 0) return 0;
  const KomaGridQuickScope quick;
  const VerdictMemoScope memo;
  int16_t result = 0;
  const int16_t savedMode = TeianMode, savedSiko = gOpt.SIKO;
  const bool restricted = saisikoStartJ(mode);
  if (restricted) gPlace.ChangeRec[3] = 1;
  TeianMode = 5;
  if (lesson >= 1 && lesson < static_cast<int>(gData.JyugyoTbl.size()) && piece >= 1 && piece <= kMaxKoma) {
    const JyugyoRec& r = gData.JyugyoTbl[lesson];
    KomaNode req = fReq(1, lesson, r.BlockId[piece], std::max<int>(fJyuBlockLen(r, piece), 1), 0, 0);
    if (fFreeScan(req)) {
      result = 1;
      sKomaGridSET();
    }
  }
  sTurnDue();
  changeRecSum();
  gOpt.SIKO = savedSiko;
  TeianMode = savedMode;
  sKomaGridSET();
  return result;
}

}  // namespace hm
