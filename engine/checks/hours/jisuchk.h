#pragma once
// Lesson-hour checks before a creation run. Each looks for lessons that can
// never all be placed under the day-based options and writes its findings as
// lines of the creation log (runlog.h); none changes any data. They run only
// while gRun.DetailCheck is set.
//
//   fClsJisuCHK  per class and subject under ONAJI: more blocks than days;
//                ends with fAbcJisuCHK when ABC is on
//   fAbcJisuCHK  per class and row of the same-day subject table (ABC)
//   fTeaJisuCHK  per teacher, class and subject under ONAJI: more blocks than
//                the days the teacher can teach at all; stops on StopReq = 1
//                and shows its progress in the progress window's label
//
// All three return 0. Each walks the data once to build its indexes, so the
// work is close to linear in lessons and group pieces instead of growing with
// subjects x classes x (lessons + groups).
#include <cstdint>

namespace hm {

int16_t fClsJisuCHK();
int16_t fAbcJisuCHK();
int16_t fTeaJisuCHK();

}  // namespace hm
