#pragma once
// A teacher's change of homeroom class carried into the homeroom-type
// lessons (LHR, moral education, integrated studies …, common/tannin.h) of
// the old and the new class, in lessons and in lesson-group member rows.
#include <cstdint>

namespace hm {

// Runs inside the caller's undo step (it pushes all lessons and all lesson
// groups first); the caller has stored the new HomeClass and rebuilds and
// refreshes afterwards. Homeroom-type lessons and rows of the old class taught
// by the teacher lose their teacher (0; their pieces stay where they are);
// those of the new class taught by anyone else get the teacher through the
// item change, which judges their placed blocks again. All the old class's
// lessons are let go before any of the new class's is taken on, so the
// teacher's old homeroom periods never keep a new one off its slot. A class
// of 0 matches nothing.
void sTanninJyugyoCHG(int32_t teacher, int16_t oldClass, int16_t newClass);

}  // namespace hm
