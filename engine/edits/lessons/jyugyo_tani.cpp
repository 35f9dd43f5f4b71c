#include "engine/edits/lessons/jyugyo_tani.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "platform/text.h"

namespace hm {

namespace {

bool validLesson(int16_t jyu) {
  const TimetableData& d = gData;
  return jyu >= 1 && jyu <= d.JyugyoCnt && jyu < static_cast<int>(d.JyugyoTbl.size());
}

}  // namespace

int16_t fTaniRead(int listIndex, std::string_view text) {
  if (listIndex >= 0 || text.empty()) return static_cast<int16_t>(std::clamp(listIndex, 0, kMaxKoma));
  // Val reads the leading number; the blanks between its characters go first,
  // as typed counts like "1 2" are meant as 12.
  std::string narrow = Replace(toNarrow(text), " ", "");
  if (!narrow.empty() && (narrow[0] == '&')) narrow.clear();  // no hex or octal counts
  const double v = std::nearbyint(Val(narrow));  // the default rounding: half to even
  if (!(v >= 1)) return 0;
  if (v > kMaxKoma) return kMaxKoma;
  return static_cast<int16_t>(v);
}

namespace {

// The piece slots of a lesson or a group rewritten for a new count; the
// marks (one row for a lesson, every member row for a group) go through
// mark(j, "○" or "　"). single is the state of a new unplaced piece.
template <class Rec, class Mark>
void taniSlots(Rec& r, int16_t newCount, int16_t single, bool clearBlocks, Mark mark) {
  TimetableData& d = gData;
  const int oldN = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
  const int newN = std::clamp<int>(newCount, 0, kMaxKoma);
  // Only a placed piece holds a cell of the lesson's own grid; an unplaced
  // one (day and period 0) has none to give back.
  auto cellOk = [](int day, int period) {
    return day >= 1 && day < kGridDays && period >= 1 && period < kGridPeriods;
  };
  for (int j = newN + 1; j <= oldN; ++j)
    if (cellOk(r.Day[j], r.Period[j])) r.Grid.at(r.Day[j], r.Period[j]) = d.SchoolGrid.at(r.Day[j], r.Period[j]);
  r.KomaCnt = static_cast<int16_t>(newN);
  for (int j = 1; j <= kMaxKoma; ++j) {
    const bool inside = j <= newN;
    if (r.Stat[j] == 0 && inside) {
      r.Stat[j] = single;
    } else if (oldN < newN && j > oldN) {
      r.Stat[j] = static_cast<int16_t>(inside ? single : 0);
      r.Day[j] = r.Period[j] = 0;
    } else if (!inside) {
      r.Stat[j] = 0;
    }
    if (!inside) {
      mark(j, "　");
      if (clearBlocks) r.BlockId[j] = r.BlockHead[j] = 0;
      r.Day[j] = r.Period[j] = 0;
    } else {
      if (j > oldN || newN < oldN) mark(j, "○");
      if (r.BlockId[j] == 0) r.BlockId[j] = static_cast<int16_t>(j);
      if (r.BlockHead[j] == 0) r.BlockHead[j] = static_cast<int16_t>(j);
    }
  }
}

bool validGroup(int16_t g) {
  const TimetableData& d = gData;
  return g >= 1 && g <= d.SJyugyoCnt && g < static_cast<int>(d.SJyugyoTbl.size());
}

}  // namespace

void sJyuTaniSET(int16_t jyu, int16_t newCount) {
  if (!validLesson(jyu)) return;
  JyugyoRec& r = gData.JyugyoTbl[jyu];
  taniSlots(r, newCount, kStatLesson, true, [&r](int j, const char* m) { r.KomaMark.setChar(j, m); });
}

void sSJyuTaniSET(int16_t g, int16_t newCount) {
  if (!validGroup(g)) return;
  SJyugyoRec& s = gData.SJyugyoTbl[g];
  const int rows = std::clamp<int>(s.RowCnt, 0, kMaxSRows);
  // The block fields of dropped pieces are cleared along with the member
  // rows' marks, so a group without member rows keeps them.
  taniSlots(s, newCount, kStatGroup, rows >= 1, [&s, rows](int j, const char* m) {
    for (int row = 1; row <= rows; ++row) s.Rows[row].KomaMark.setChar(j, m);
  });
}

bool sSJyuTaniCHG(int16_t g, int16_t newCount) {
  if (!validGroup(g)) return false;
  const int16_t oldN = gData.SJyugyoTbl[g].KomaCnt;
  sItteStepOpen();
  sItteKiokuSJyu(g);
  sSJyuTaniSET(g, newCount);
  if (newCount < oldN) sKomaGridSET();
  return true;
}

bool sJyuTaniCHG(int16_t jyu, int16_t newCount) {
  if (!validLesson(jyu)) return false;
  const int16_t oldN = gData.JyugyoTbl[jyu].KomaCnt;
  if (newCount == oldN) return false;
  sItteStepOpen();
  sItteKiokuJyu(jyu);
  sJyuTaniSET(jyu, newCount);
  if (newCount < oldN) sKomaGridSET();
  return true;
}

}  // namespace hm
