/*
 * Walks the single lessons and the group member rows twice: the first pass clears the teacher by
 * direct writes, the second assigns the teacher through the item-change functions. The placement
 * grid is rebuilt between the passes if the first one changed anything, because the second judges
 * placed blocks against it.
 */
#include "engine/edits/lessons/tannin_jyugyo.h"

#include <algorithm>

#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/tannin.h"
#include "engine/edits/koma/koumoku_chg.h"

namespace hm {

namespace {

// Accepts a lesson or a member row, since both carry Class and Lesson. The zero test keeps records
// without a class from matching a teacher who has no homeroom.
bool homeroomOf(const auto& x, int16_t cls) { return cls != 0 && x.Class == cls && fTanninKamoku(x.Lesson); }

}  // namespace

void sTanninJyugyoCHG(int32_t teacher, int16_t oldClass, int16_t newClass) {
  TimetableData& d = gData;
  // Both tables are pushed whole before the first write, as matches can lie anywhere in them.
  sItteKiokuJyu(0);
  sItteKiokuSJyu(0);
  const int lessons = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  const int groups = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  auto rowsOf = [](const SJyugyoRec& g) { return std::clamp<int>(g.RowCnt, 0, kMaxSRows); };

  // Letting go: a direct write, the pieces stay. The rebuild then takes them
  // off the teacher's slots before the new class's lessons are judged there.
  bool released = false;
  for (int i = 1; i <= lessons; ++i) {
    JyugyoRec& r = d.JyugyoTbl[i];
    if (r.Teach == teacher && homeroomOf(r, oldClass)) r.Teach = 0, released = true;
  }
  for (int g = 1; g <= groups; ++g) {
    SJyugyoRec& s = d.SJyugyoTbl[g];
    for (int m = 1; m <= rowsOf(s); ++m)
      if (s.Rows[m].Teach == teacher && homeroomOf(s.Rows[m], oldClass)) s.Rows[m].Teach = 0, released = true;
  }
  if (released) sKomaGridSET();

  // Taking on, with one rebuild at the end.
  const auto t = static_cast<int16_t>(teacher);
  // Stays alive until the function returns, so it spans the item changes of both loops.
  KoumokuBatch batch;
  for (int i = 1; i <= lessons; ++i) {
    const JyugyoRec& r = d.JyugyoTbl[i];
    if (r.Teach != teacher && homeroomOf(r, newClass)) sJyuKoumokuCHG(static_cast<int16_t>(i), kItemTeach, r.Teach, t);
  }
  for (int g = 1; g <= groups; ++g) {
    const SJyugyoRec& s = d.SJyugyoTbl[g];
    for (int m = 1; m <= rowsOf(s); ++m)
      if (s.Rows[m].Teach != teacher && homeroomOf(s.Rows[m], newClass))
        sSJyuKoumokuCHG(static_cast<int16_t>(g), kItemTeach, s.Rows[m].Teach, t, static_cast<int16_t>(m));
  }
}

}  // namespace hm
