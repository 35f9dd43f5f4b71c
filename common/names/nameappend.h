#pragma once
// Appending master records the way the name readers and the class generator
// do it: the count grows by one, the table holds at least count + 1 rows, and
// the new record is the blank template whatever stood at its index before
// (a caller that replaces a kind sets the count to 0 and leaves the rows).
#include <cstdint>
#include <limits>
#include <vector>

#include "common/crlfcut.h"
#include "common/globals.h"
#include "common/records.h"
#include "platform/text.h"

namespace hm {

// The new record, or nullptr when the count cannot grow any further.
template <class Rec>
Rec* fNameAppend(std::vector<Rec>& tbl, int16_t& cnt) {
  if (cnt < 0) cnt = 0;
  if (cnt >= std::numeric_limits<int16_t>::max()) return nullptr;
  ++cnt;
  if (static_cast<int>(tbl.size()) < cnt + 1) tbl.resize(static_cast<std::size_t>(cnt) + 1);
  tbl[cnt] = Rec{};
  return &tbl[cnt];
}

// What every appended record takes besides its fields: the school's level
// marks, a copy of the school week and its index as own number.
template <class Rec>
void sNameRecFrame(Rec& r, int16_t idx) {
  r.GakuMark = gData.SchoolGakuMark;
  r.Grid = gData.SchoolGrid;
  r.No = idx;
}

// Empty short names come from the name: short 1 the trimmed name, short 2 its
// half-width form (cut to 8 by the field), in which a "＂" of the name stays
// full-width, as no name holds a double quote.
template <class Rec>
void sNameShortDefaults(Rec& r) {
  if (Trim(r.Ryaku1).empty()) r.Ryaku1 = Trim(r.Name);
  if (Trim(r.Ryaku2).empty()) r.Ryaku2 = fQuoteWide(toNarrow(Trim(r.Name)));
}

// The derived slot records of one kind: at least count + 1 rows, contents kept.
inline void sSlotRowsFit(KomaSlotRows& slot, KomaSlotNoRows& slotNo, int cnt) {
  const std::size_t need = static_cast<std::size_t>(cnt < 0 ? 0 : cnt) + 1;
  if (slot.size() < need) slot.resize(need);
  if (slotNo.size() < need) slotNo.resize(need);
}

}  // namespace hm
