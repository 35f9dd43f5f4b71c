/*
 * Fills a KomaInfo from the lesson or member row its Index names, and tests lessons and groups
 * against the target selection. The fill functions read Index and overwrite the references, so the
 * caller sets Index first, after any sKomaInfoCLR, which zeroes it. The two checks share one
 * membership test over the four selection vectors in gData, and sTaisyoAllSET writes vectors of
 * that same layout.
 */
#include "engine/base/komainfo.h"

#include <algorithm>

#include "common/globals.h"

namespace hm {

namespace {

// A flag counts when it is exactly 1; a reference of 0 is never selected.
bool selected(const std::vector<int16_t>& sel, int ref) {
  return ref >= 1 && ref < static_cast<int>(sel.size()) && sel[ref] == 1;
}

}  // namespace

void sKomaInfoCLR(KomaInfo& info) {
  info.Index = 0;
  info.Teach = 0;
  info.Class = 0;
  info.Lesson = 0;
  info.Room = 0;
  info.RowAxis = 0;
  info.KomaStat = 0;
  info.Shift = 0;
  info.KanrenKind = 0;
  info.RoomLane = 1;
}

// An Index outside the table is not reported: the references then come from a value-initialised
// record, and Kind still becomes 1.
void sKomaInfoJyu(KomaInfo& info) {
  const TimetableData& d = gData;
  const bool ok = info.Index >= 1 && info.Index <= d.JyugyoCnt && info.Index < static_cast<int>(d.JyugyoTbl.size());
  const JyugyoRec empty{};
  const JyugyoRec& r = ok ? d.JyugyoTbl[info.Index] : empty;
  info.Class = r.Class;
  info.Room = r.Room;
  info.Lesson = r.Lesson;
  info.Teach = r.Teach;
  info.RoomLane = 1;
  info.Kind = 1;
}

void sKomaInfoSJyu(KomaInfo& info, int16_t row) {
  const TimetableData& d = gData;
  // RowCnt is not consulted here, so a row above it but within kMaxSRows is copied as stored. Row
  // 0 is accepted too.
  const bool ok = info.Index >= 1 && info.Index <= d.SJyugyoCnt && info.Index < static_cast<int>(d.SJyugyoTbl.size()) &&
                  row >= 0 && row <= kMaxSRows;
  const SRow empty{};
  const SRow& m = ok ? d.SJyugyoTbl[info.Index].Rows[row] : empty;
  info.Class = m.Class;
  info.Room = m.Room;
  info.Lesson = m.Lesson;
  info.Teach = m.Teach;
  info.RoomLane = 1;
  info.SRow = row;
  info.Kind = 2;
}

int16_t fJyuTaisyoCHK(int jyu) {
  const TimetableData& d = gData;
  if (jyu < 1 || jyu > d.JyugyoCnt || jyu >= static_cast<int>(d.JyugyoTbl.size())) return 0;
  const JyugyoRec& r = d.JyugyoTbl[jyu];
  // All four must pass, so a lesson with Room 0 yields 0 even when every entity is selected.
  return selected(d.TaisyoSelC, r.Class) && selected(d.TaisyoSelL, r.Lesson) && selected(d.TaisyoSelR, r.Room) &&
                 selected(d.TaisyoSelT, r.Teach)
             ? 1
             : 0;
}

int16_t fSJyuTaisyoCHK(int sjyu) {
  const TimetableData& d = gData;
  if (sjyu < 1 || sjyu > d.SJyugyoCnt || sjyu >= static_cast<int>(d.SJyugyoTbl.size())) return 0;
  const SJyugyoRec& g = d.SJyugyoTbl[sjyu];
  if (g.RowCnt < 0) return 0;
  bool c = false, r = false, l = false, t = false;
  const int rows = std::min<int>(g.RowCnt, kMaxSRows);
  // The four flags gather over the rows independently: a selected class in row 1 and a selected
  // teacher in row 2 both count. With RowCnt 0, row 0 is still examined.
  for (int row = 0; row <= rows; ++row) {
    const SRow& m = g.Rows[row];
    c = c || selected(d.TaisyoSelC, m.Class);
    r = r || selected(d.TaisyoSelR, m.Room);
    l = l || selected(d.TaisyoSelL, m.Lesson);
    t = t || selected(d.TaisyoSelT, m.Teach);
  }
  return c && r && l && t ? 1 : 0;
}

void sTaisyoAllSET(std::vector<int16_t>& sel, int n) {
  // The upper bound keeps n within the 16-bit count stored in element 0.
  n = std::clamp(n, 0, 32767);
  // The vector only grows; elements above n keep their values.
  if (static_cast<int>(sel.size()) < n + 1) sel.resize(n + 1, 0);
  for (int e = 1; e <= n; ++e) sel[e] = 1;
  sel[0] = static_cast<int16_t>(n);
}

}  // namespace hm
