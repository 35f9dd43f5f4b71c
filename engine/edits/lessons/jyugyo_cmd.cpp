/*
 * Works on the lesson array as a whole: one command reorders it under an undo step, while the
 * searches only read it and return a lesson number for the caller to move to. They share
 * lessonCount, which holds the count within the array so that every loop stays on existing
 * records.
 */
#include "engine/edits/lessons/jyugyo_cmd.h"

#include <algorithm>
#include <utility>

#include "common/globals.h"
#include "common/itte.h"
#include "platform/text.h"

namespace hm {

namespace {

int16_t keyOf(const JyugyoRec& r, JyuSortKey key) {
  switch (key) {
    case JyuSortKey::Class: return r.Class;
    case JyuSortKey::Subject: return r.Lesson;
    case JyuSortKey::Teacher: return r.Teach;
  }
  return 0;
}

bool refUnset(int16_t ref, int16_t cnt) { return ref <= 0 || ref > cnt; }

bool itemUnset(const JyugyoRec& r) {
  const TimetableData& t = gData;
  return refUnset(r.Class, t.ClassCnt) || refUnset(r.Room, t.RoomCnt) || refUnset(r.Lesson, t.LessonCnt) ||
         refUnset(r.Teach, t.TeachCnt);
}

int16_t lessonCount() {
  return static_cast<int16_t>(std::min<int>(gData.JyugyoCnt, static_cast<int>(gData.JyugyoTbl.size()) - 1));
}

}  // namespace

void sJyuSort(JyuSortKey key) {
  auto& tbl = gData.JyugyoTbl;
  const int count = lessonCount();
  sItteStepOpen();
  sItteKiokuJyu(0);
  // Neighbours change places only when the later key is smaller: lessons
  // with equal keys keep their order.
  for (int i = 1; i <= count - 1; ++i)
    for (int j = 1; j <= count - i; ++j)
      if (keyOf(tbl[j + 1], key) < keyOf(tbl[j], key)) std::swap(tbl[j], tbl[j + 1]);
}

bool fJyuMisettei(int16_t jyu) {
  if (jyu < 1 || jyu > lessonCount()) return false;
  const JyugyoRec& r = gData.JyugyoTbl[jyu];
  return r.KomaCnt <= 0 || itemUnset(r);
}

// From row 3 of 5 the scan visits 4, 5, 1, 2. Row 3 itself is tested last and for its four items
// only, so a lesson lacking just pieces is not reported there.
int16_t fJyuMisetteiFind(int16_t r) {
  const int c = lessonCount();
  for (int i = 2; i <= c; ++i) {
    int k = r + i - 1;
    if (k > c) k -= c;
    if (fJyuMisettei(static_cast<int16_t>(k))) return static_cast<int16_t>(k);
  }
  if (r >= 1 && r <= c && itemUnset(gData.JyugyoTbl[r])) return r;
  return 0;
}

int16_t fJyuTeachFind(int16_t from, int16_t teach, int step) {
  const int c = lessonCount();
  if (teach < 1 || teach > gData.TeachCnt) return -1;
  if (step > 0 ? from >= c : from < 2) return -1;
  for (int k = from + step; k >= 1 && k <= c; k += step)
    if (gData.JyugyoTbl[k].Teach == teach) return static_cast<int16_t>(k);
  return 0;
}

// With 20 rows, 10 shown, row 9 gives top 2, leaving two rows visible below it. Row 19 is too near
// the end for that rule; from top 1 it is out of view and gets top 15, about mid-window.
int fJyuViewTop(int r, int n, int d, int t) {
  if (r <= n - 2 && r > d - 3) return r - d + 3;
  if (r * 2 > d && (r < t || r > t + d - 1)) {
    return CIntClamp(r - d / 2.0 + 1);
  }
  return t;
}

}  // namespace hm
