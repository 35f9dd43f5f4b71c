#pragma once
// The end of the exam timetable's set-up, when the class dialog closes:
// completed (exit mode 1) the ordered classes are built from SenWorkC, the
// supervision is shared out (restricted or spread), the placement options are
// set for exams and stored as option set 0, and every teacher's daily limits
// are switched off; cancelled (exit mode 2) nothing of that. Either way the
// exam mode ends, the pick lists are erased and the user is told to run the
// creation.
#include <cstdint>

namespace hm {

// n: the highest position given in the class dialog (its counter N).
void sShikenKanryou(int exitMode, int16_t n, bool restricted);

// The option changes of a completed exam set-up, on the options and teachers
// in memory (part of sShikenKanryou).
void sShikenOptSET();

}  // namespace hm
