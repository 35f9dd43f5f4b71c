#include "engine/edits/koma/koma_del.h"

#include <algorithm>

#include "common/globals.h"
#include "common/komagrid.h"

namespace hm {

namespace {

constexpr const char* kBlankMark = "　";

template <class Rec>
void clearPiece(Rec& r, int i) {
  r.Day[i] = r.Period[i] = r.Stat[i] = r.BlockId[i] = r.BlockHead[i] = 0;
}

// marks(i, from): position i takes the marks of position from (0: blank).
template <class Rec, class Marks>
void compact(Rec& r, int blockId, int koma, int len, Marks marks) {
  const int n = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  if (blockId < 1 || blockId > n) return;
  // Only a remaining block: a placed one is still entered in the slot tables.
  if (r.Day[blockId] > 0 && r.Period[blockId] > 0) return;
  if (len <= 0) len = static_cast<int>(std::count(r.BlockId.begin() + 1, r.BlockId.begin() + n + 1, blockId));
  if (len <= 0) return;
  if (blockId == n) {
    // The record's last piece: only its positions are emptied.
    int cleared = 0;
    for (int i = std::max(koma - len + 1, 1); i <= n; ++i, ++cleared) clearPiece(r, i);
    r.KomaCnt = static_cast<int16_t>(n - cleared);
    return;
  }
  int gone = 0;
  for (int i = blockId; i <= n; ++i) {
    if (r.BlockId[i] == blockId) ++gone;
    const int from = i + len;
    if (i < n - len + 1 && from <= kMaxKoma) {
      r.Day[i] = r.Day[from];
      r.Period[i] = r.Period[from];
      r.Stat[i] = r.Stat[from];
      r.BlockId[i] = static_cast<int16_t>(r.BlockId[from] - len);
      r.BlockHead[i] = static_cast<int16_t>(r.BlockHead[from] - len);
      marks(i, from);
    } else {
      clearPiece(r, i);
      marks(i, 0);
    }
  }
  r.KomaCnt = static_cast<int16_t>(n - gone);
}

}  // namespace

void subNokoriKomaDel(int16_t kind, int16_t idx, int16_t blockId, int16_t koma, int16_t len) {
  TimetableData& d = gData;
  if (kind == 1 && idx >= 1 && idx <= d.JyugyoCnt && idx < static_cast<int>(d.JyugyoTbl.size())) {
    JyugyoRec& r = d.JyugyoTbl[idx];
    // A lesson keeps its own marks where they are; only the freed ends go blank.
    compact(r, blockId, koma, len, [&r](int i, int from) {
      if (from == 0) r.KomaMark.setChar(i, kBlankMark);
    });
  } else if (kind == 2 && idx >= 1 && idx <= d.SJyugyoCnt && idx < static_cast<int>(d.SJyugyoTbl.size())) {
    SJyugyoRec& g = d.SJyugyoTbl[idx];
    const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
    compact(g, blockId, koma, len, [&g, rows](int i, int from) {
      for (int m = 1; m <= rows; ++m) {
        FixStr<32>& mk = g.Rows[m].KomaMark;
        mk.setChar(i, from == 0 ? std::string(kBlankMark) : std::string(mk.charAt(from)));
      }
    });
  } else {
    return;
  }
  sKomaGridSET();
}

}  // namespace hm
