#pragma once
// Same-day counters of a subject for one class, read from the class's slot
// records. An occurrence of subject s with block id b is
//   - a lesson entry (KomaStat up to 28) whose lesson has subject s, unless the
//     entry's first piece equals b (the block id alone is compared, so another
//     lesson's block with the same first piece is left out as well);
//   - a group entry (29 and above) with a member row of subject s and "○" at
//     the entry's first piece, counted once per run of entries of one group
//     in a slot.
//
//   chkNidoJ / chkNidoS  36 when day d already holds base + 2 occurrences
//                        (the lesson form skips group entries while ONAJIJS
//                        is on, the group form skips lesson entries)
//   chkRenjitsu          37 when the subject's only other occurrence lies on
//                        day d or a neighbouring day (the week wraps)
//   chkGozen             40 when the subject's only other occurrence lies
//                        after the lunch break
//
// The counts follow the lesson records as they are at the call (a lesson's
// subject may change while its blocks are entered), so they are read from the
// slot records each time; a caller that asks for many days of one class and
// subject (a verdict grid) counts the week once with sSubjWeekCount and asks
// the *Of forms.
#include <array>
#include <cstdint>

#include "common/records.h"

namespace hm {

int16_t chkNidoJ(int subject, int cls, int day, int blockId, int base);
int16_t chkNidoS(int subject, int cls, int day, int blockId, int base);
int16_t chkRenjitsu(int subject, int cls, int day, int blockId);
int16_t chkGozen(int subject, int cls, int blockId);

// Occurrences per day (days 1..Nissuu) by the common rule, their total and
// the part after the lunch break.
struct SubjWeekCount {
  std::array<int16_t, kGridDays> Day{};
  int16_t Total = 0;
  int16_t Afternoon = 0;
};
void sSubjWeekCount(int subject, int cls, int blockId, SubjWeekCount& out);
// The answers of chkRenjitsu / chkGozen from a week already counted.
int16_t fRenjitsuOf(const SubjWeekCount& w, int subject, int day);
int16_t fGozenOf(const SubjWeekCount& w, int subject);
// Whether the rules apply at all (subject flag set, band timetable off, and
// for the morning rule a lunch break inside the day): a caller can skip the
// count when they do not.
bool fRenjitsuApplies(int subject);
bool fGozenApplies(int subject);

}  // namespace hm
