/*
 * Rewrites the digits of SheetMode across whole tables: each entry point checks its value, then
 * hands forSheets a function from old state to new, which is applied to the records in place.
 */
#include "common/sheetstate.h"

#include <algorithm>

#include "common/globals.h"

namespace hm {

namespace {

// Calls f on SheetMode of records 1..count of the chosen kinds, in the order
// classes, rooms, subjects, teachers.
template <class F>
void forSheets(bool c, bool r, bool l, bool t, F f) {
  TimetableData& d = gData;
  auto walk = [&](auto& tbl, int cnt) {
    const int n = std::min<int>(cnt, static_cast<int>(tbl.size()) - 1);
    for (int i = 1; i <= n; ++i) tbl[i].SheetMode = f(tbl[i].SheetMode);
  };
  if (c) walk(d.ClassTbl, d.ClassCnt);
  if (r) walk(d.RoomTbl, d.RoomCnt);
  if (l) walk(d.LessonTbl, d.LessonCnt);
  if (t) walk(d.TeachTbl, d.TeachCnt);
}

// Rounds down, so a negative value never yields tens digit 0: -3 gives -1, where plain division
// would give 0 and be taken as "show".
int floorDiv10(int v) { return v >= 0 ? v / 10 : -((-v + 9) / 10); }

}  // namespace

void sSyousaiModeSET(int16_t value, std::string_view kind) {
  const int u = value % 10;
  const int t = floorDiv10(value);
  const bool setMode = u == 0 || u == 1;
  const bool setHide = t == 0 || t == 1;
  gData.DataChanged = 1;
  const bool all = kind.empty();
  // The digits change independently: value 21 has tens digit 2, which is ignored, so state 10
  // becomes 11.
  forSheets(all || kind == "C", all || kind == "R", all || kind == "L", all || kind == "T", [&](int16_t s) {
    int v = s;
    if (setMode) v = (v / 10) * 10 + u;
    if (setHide) v = t * 10 + v % 10;
    return static_cast<int16_t>(v);
  });
}

void sSyousaiKakusuALL(int16_t value) {
  gData.DataChanged = 1;
  if (value != 0 && value != 10) return;
  // The mode digit survives: state 11 with value 0 becomes 1.
  forSheets(true, true, true, true, [&](int16_t s) { return static_cast<int16_t>(s % 10 == 1 ? value + 1 : value); });
}

void sSyousaiTenaosiALL(int16_t value) {
  gData.DataChanged = 1;
  if (value != 0 && value != 1) return;
  // The hide digit survives: state 10 with value 1 becomes 11.
  forSheets(true, true, true, true, [&](int16_t s) { return static_cast<int16_t>(s < 10 ? value : value + 10); });
}

}  // namespace hm
