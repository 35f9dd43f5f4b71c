/*
 * Finds, for one lesson, the lowest-numbered other lesson with the same Class, Lesson and KomaCnt.
 * fJyugyoDupFind scans the global table on each call, while JyugyoDupIndex sorts the lessons into
 * keys in build() and answers find() from that map. Both use 1-based numbers up to the same
 * limited count.
 */
#include "engine/checks/hours/jyugyo_dup.h"

#include <algorithm>

#include "common/globals.h"

namespace hm {

namespace {

int16_t lessonCount() {
  // Slot 0 holds no counted lesson, so the last index caps the count; an empty table gives -1 and
  // the callers' loops do not run.
  const TimetableData& d = gData;
  return static_cast<int16_t>(std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1));
}

bool sameKey(const JyugyoRec& x, const JyugyoRec& y) {
  return x.Class == y.Class && x.Lesson == y.Lesson && x.KomaCnt == y.KomaCnt;
}

}  // namespace

int16_t fJyugyoDupFind(int16_t jyu) {
  const int16_t n = lessonCount();
  if (jyu > n || n < 2 || jyu < 0) return 0;
  const auto& t = gData.JyugyoTbl;
  for (int16_t i = 1; i <= n; ++i)
    if (i != jyu && sameKey(t[i], t[jyu])) return i;
  return 0;
}

uint64_t JyugyoDupIndex::keyOf(int16_t jyu) {
  const JyugyoRec& r = gData.JyugyoTbl[jyu];
  // The uint16_t casts keep a negative field from spreading into its neighbours: Class 2, Lesson
  // 3, KomaCnt 4 gives 0x200030004.
  return (static_cast<uint64_t>(static_cast<uint16_t>(r.Class)) << 32) |
         (static_cast<uint64_t>(static_cast<uint16_t>(r.Lesson)) << 16) | static_cast<uint16_t>(r.KomaCnt);
}

void JyugyoDupIndex::build() {
  first_.clear();
  count_ = lessonCount();
  first_.reserve(static_cast<std::size_t>(std::max<int>(count_, 0)));
  for (int16_t i = 1; i <= count_; ++i) {
    FirstTwo& f = first_[keyOf(i)];
    if (f.a == 0) f.a = i;
    else if (f.b == 0) f.b = i;
  }
}

int16_t JyugyoDupIndex::find(int16_t jyu) const {
  if (jyu > count_ || count_ < 2 || jyu < 0) return 0;
  const auto it = first_.find(keyOf(jyu));
  if (it == first_.end()) return 0;
  // Lessons 3, 7 and 9 of one key store a = 3, b = 7: find(3) gives 7, find(9) gives 3. A lone
  // lesson gets b, which is 0.
  return it->second.a != jyu ? it->second.a : it->second.b;
}

}  // namespace hm
