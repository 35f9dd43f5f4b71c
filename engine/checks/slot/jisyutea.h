#pragma once
// Whether a teacher may supervise a class's self-study (自習監督) at one
// period: the teacher rules of the placement check for one added period,
// without a piece of its own. The supervisor dialog reads 0 as "may take it"
// and any other code as a refusal.
//
//   52 teacher masked          53 / 54 the piece already there has a masked
//   51 proposal mask                   class / subject
//   10 teacher's forbidden period
//   22 the teacher already teaches then (and nothing else is broken)
//   32 daily limit   33 consecutive limit   35 free periods of the day
//
// The asked period is the one added period: the daily count is the other
// periods + 1, the run goes through it, the free periods are the others. A
// teacher outside 1..TeachCnt answers 0: there is nobody to check.
#include <cstdint>

namespace hm {

int16_t chkJisyuTea(int16_t teacher, int16_t day, int16_t period);

}  // namespace hm
