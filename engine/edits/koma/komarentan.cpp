/*
 * Regroups a range of pieces by rewriting Stat and BlockId, either into one block or into singles.
 * Both public functions run the same walk: it judges the whole range first, then goes through it
 * upwards, taking a placed piece's block off before rewriting the piece. Blocks that reach beyond
 * the range are mended at its two ends.
 */
#include "engine/edits/koma/komarentan.h"

#include <algorithm>

#include "common/globals.h"
#include "engine/edits/koma/komaope.h"

namespace hm {

namespace {

// One walk for both kinds; base is 0 for a lesson and 20 for a group, added
// to the lesson states 10..13 and 20..23.
template <class Rec, class Table, class TakeOff>
void renTan(Table& tbl, int16_t idx, int16_t from, int16_t to, int16_t undo, int base, TakeOff takeOff) {
  if (idx < 0 || idx >= static_cast<int>(tbl.size())) return;
  if (from < 1 || to > kMaxKoma || from > to) return;
  auto rec = [&]() -> Rec& { return tbl[idx]; };
  const int kSingle = 10 + base, kFirst = 11 + base, kMiddle = 12 + base, kLast = 13 + base;
  const int kFixedSingle = 20 + base;

  // Judged before the loop, which rewrites these very states. One fixed piece among unfixed ones
  // clears both flags, and everything ends as singles.
  bool allUnfixed = true, allFixed = true;
  for (int i = from; i <= to; ++i) {
    if (rec().Stat[i] != kSingle) allUnfixed = false;
    if (rec().Stat[i] != kFixedSingle) allFixed = false;
  }

  // Must run before single or join, since the take-off is addressed by the old BlockId. Length 0
  // takes the whole block, so its later pieces are no longer placed and start no second take-off.
  auto off = [&](int i, int16_t len) {
    if (rec().Day[i] >= 1 && rec().Period[i] >= 1) {
      if (undo < 2) ++undo;
      takeOff(undo, idx, rec().BlockId[i], len);
    }
  };
  auto single = [&](int i) {
    rec().Stat[i] = static_cast<int16_t>(kSingle);
    rec().BlockId[i] = static_cast<int16_t>(i);
  };
  auto join = [&](int i) {
    Rec& r = rec();
    if (i == from) {
      r.Stat[i] = static_cast<int16_t>(kFirst);
      r.BlockId[i] = static_cast<int16_t>(i);
    } else {
      r.Stat[i] = static_cast<int16_t>(i == to ? kLast : kMiddle);
      r.BlockId[i] = r.BlockId[i - 1];
    }
  };
  // The rest of a block cut by the range after its end ...
  auto tailRepair = [&](int i) {
    Rec& r = rec();
    if (i != to || i >= r.KomaCnt || i + 1 > kMaxKoma) return;
    // Block 2..5 with states 11, 12, 12, 13, range ending at 3: piece 4 becomes 11, and 4 and 5
    // get BlockId 4. Range ending at 4: piece 5 is left alone and becomes a single.
    const int x = i + 1;
    if (r.Stat[x] == kMiddle) {
      const int16_t old = r.BlockId[x];
      r.Stat[x] = static_cast<int16_t>(kFirst);
      for (int j = x; j <= std::min<int>(r.KomaCnt, kMaxKoma) && r.BlockId[j] == old; ++j)
        r.BlockId[j] = static_cast<int16_t>(x);
    } else if (r.Stat[x] == kLast) {
      single(x);
    }
  };
  // ... and before its start.
  auto headRepair = [&](int i) {
    Rec& r = rec();
    if (i != from || i <= 1) return;
    // Only the state changes here: the pieces before the cut still have their first piece, so
    // their BlockId stays right.
    const int y = i - 1;
    if (r.Stat[y] == kFirst) r.Stat[y] = static_cast<int16_t>(kSingle);
    else if (r.Stat[y] == kMiddle) r.Stat[y] = static_cast<int16_t>(kLast);
  };

  for (int i = from; i <= to; ++i) {
    // Read before the take-off, which turns fixed states into unfixed ones.
    const int s = rec().Stat[i];
    if (s == kSingle) {
      off(i, 1);
      if (allUnfixed) join(i);
    } else if (s == kFixedSingle) {
      off(i, 1);
      if (allFixed) join(i);
      else single(i);
    } else if (s == kFirst || s == kFirst + 10) {
      off(i, 0);
      single(i);
      tailRepair(i);
    } else if (s == kMiddle || s == kMiddle + 10) {
      off(i, 0);
      single(i);
      tailRepair(i);
      headRepair(i);
    } else if (s == kLast || s == kLast + 10) {
      off(i, 0);
      single(i);
      headRepair(i);
    }
  }
}

}  // namespace

void sKomaRenTanCHG(int16_t lesson, int16_t fromPiece, int16_t toPiece, int16_t undo) {
  renTan<JyugyoRec>(gData.JyugyoTbl, lesson, fromPiece, toPiece, undo, 0,
                    [](int16_t u, int16_t i, int16_t b, int16_t n) { sKomaHazusi(u, i, b, n); });
}

void sKomaRenTanCHGSJ(int16_t group, int16_t fromPiece, int16_t toPiece, int16_t undo) {
  renTan<SJyugyoRec>(gData.SJyugyoTbl, group, fromPiece, toPiece, undo, 20,
                     [](int16_t u, int16_t i, int16_t b, int16_t n) { sKomaHazusiSJ(u, i, b, n); });
}

}  // namespace hm
