/*
 * Applies the rules on how often, and on which days, a class may have one subject. The counts come
 * from slotCount, summed over a day for the twice-a-day rule and over the week for the two-unit
 * rules. Each week rule has two forms: a check that counts for itself, and a verdict on a
 * SubjWeekCount that the caller fills once with sSubjWeekCount and can reuse for several days.
 */
#include "engine/checks/slot/same_day.h"

#include "engine/checks/slot/check_util.h"
#include "engine/checks/slot/riyu_codes.h"

namespace hm {

using namespace chk;

namespace {

enum class Count { All, LessonsOnly, GroupsOnly };

// Occurrences of subject s in class slot (day, p) by the common rule.
int slotCount(const Rows& c, int day, int p, int s, int b, Count which) {
  const int cnt = c.count(day, p);
  if (cnt == 0) return 0;
  const KomaSlot& slot = c.s(day, p);
  const KomaSlotNo& no = c.n(day, p);
  int f = 0;
  int lastGroup = -1;
  for (int i = 1; i <= cnt; ++i) {
    const int idx = slot.SlotIdx[i];
    if (!isGroupStat(no.SlotStat[i])) {
      if (which == Count::GroupsOnly) continue;
      // The block being placed must not count against itself. Only lessons are compared with b;
      // group entries are not.
      if (no.FirstKoma[i] == b) continue;
      const JyugyoRec* j = lessonAt(idx);
      if (j && j->Lesson == s) ++f;
      continue;
    }
    // One group can fill several entries of a slot; once counted, its further entries are skipped
    // until another group is counted.
    if (which == Count::LessonsOnly || idx == lastGroup) continue;
    const SJyugyoRec* g = groupAt(idx);
    if (!g) continue;
    const int rows = rowCount(*g);
    for (int m = 1; m <= rows; ++m) {
      // The row must hold the subject and take part in this piece. Two such rows still count as
      // one occurrence, hence the break.
      if (g->Rows[m].Lesson == s && markOn(g->Rows[m].KomaMark, no.FirstKoma[i])) {
        ++f;
        lastGroup = idx;
        break;
      }
    }
  }
  return f;
}

int dayCount(const Rows& c, int day, int s, int b, Count which) {
  const int P = periods();
  int f = 0;
  for (int p = 1; p <= P; ++p) f += slotCount(c, day, p, s, b, which);
  return f;
}

bool bandOn() { return gOpt.OBIFLG > 0; }

}  // namespace

int16_t chkNidoJ(int subject, int cls, int day, int blockId, int base) {
  const Rows c = classRows(cls);
  if (!c || day < 1 || day > days()) return 0;
  // With base 0 two occurrences refuse, with base 1 it takes three. A nonzero ONAJIJS leaves
  // groups out of the count here, and lessons out of it in chkNidoS.
  const int f = dayCount(c, day, subject, blockId, gOpt.ONAJIJS != 0 ? Count::LessonsOnly : Count::All);
  return f >= base + 2 ? kRiyuNido : kRiyuOk;
}

int16_t chkNidoS(int subject, int cls, int day, int blockId, int base) {
  const Rows c = classRows(cls);
  if (!c || day < 1 || day > days()) return 0;
  const int f = dayCount(c, day, subject, blockId, gOpt.ONAJIJS != 0 ? Count::GroupsOnly : Count::All);
  return f >= base + 2 ? kRiyuNido : kRiyuOk;
}

bool fRenjitsuApplies(int subject) {
  const LessonRec* l = subjectAt(subject);
  return l && l->NoRenzoku == 1 && !bandOn();
}

bool fGozenApplies(int subject) {
  const LessonRec* l = subjectAt(subject);
  const int L = lunch();
  // A lunch value outside 1..periods gives no usable split into morning and afternoon, so the rule
  // is off.
  return l && l->Gozen == 1 && L >= 1 && L <= periods() && !bandOn();
}

namespace {

// Counts the week day by day; with stopAboveOne the count ends as soon as the
// total passes 1, which is all the two-unit rules need to know.
void countWeek(int subject, int cls, int blockId, SubjWeekCount& out, bool stopAboveOne) {
  out = SubjWeekCount{};
  const Rows c = classRows(cls);
  if (!c) return;
  const int D = days(), P = periods(), L = lunch();
  for (int d = 1; d <= D; ++d) {
    for (int p = 1; p <= P; ++p) {
      const int f = slotCount(c, d, p, subject, blockId, Count::All);
      out.Day[d] = static_cast<int16_t>(out.Day[d] + f);
      if (p > L) out.Afternoon = static_cast<int16_t>(out.Afternoon + f);
    }
    out.Total = static_cast<int16_t>(out.Total + out.Day[d]);
    // Stopping early leaves later days at zero. The verdicts still hold, because both need Total
    // to be exactly 1, and in that case the whole week has been counted.
    if (stopAboveOne && out.Total > 1) return;
  }
}

}  // namespace

void sSubjWeekCount(int subject, int cls, int blockId, SubjWeekCount& out) {
  countWeek(subject, cls, blockId, out, false);
}

int16_t fRenjitsuOf(const SubjWeekCount& w, int subject, int day) {
  if (!fRenjitsuApplies(subject)) return 0;
  const int D = days();
  if (w.Total != 1 || D <= 2 || day < 1 || day > D) return 0;
  if (w.Day[day] > 0) return kRiyuRenjitsu;
  // The week wraps round: with 5 days, a unit on day 5 refuses day 1 as well as day 4.
  const int before = day == 1 ? D : day - 1;
  const int after = day == D ? 1 : day + 1;
  return w.Day[before] > 0 || w.Day[after] > 0 ? kRiyuRenjitsu : kRiyuOk;
}

int16_t fGozenOf(const SubjWeekCount& w, int subject) {
  if (!fGozenApplies(subject)) return 0;
  // Judges only the unit already placed: Total 1 with Afternoon 1 means it lies after lunch. The
  // target slot is not an input.
  return w.Total == 1 && days() > 2 && w.Afternoon == 1 ? kRiyuGozen : kRiyuOk;
}

int16_t chkRenjitsu(int subject, int cls, int day, int blockId) {
  if (!fRenjitsuApplies(subject)) return 0;
  SubjWeekCount w;
  countWeek(subject, cls, blockId, w, true);
  return fRenjitsuOf(w, subject, day);
}

int16_t chkGozen(int subject, int cls, int blockId) {
  if (!fGozenApplies(subject)) return 0;
  SubjWeekCount w;
  countWeek(subject, cls, blockId, w, true);
  return fGozenOf(w, subject);
}

}  // namespace hm
