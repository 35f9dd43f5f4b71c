/*
 * Narrows teachers, then subjects, then classes to those that still have a lesson, and deletes the
 * lessons whose three references were all chosen. The steps share gJunList: the subject list needs
 * the teacher choice, the class list needs both, and the deletion reads all three. Tables are
 * indexed from 1, and fCount bounds each stored count before it serves as a limit.
 */
#include "engine/edits/wizards/jyugyo_jdel.h"

#include <algorithm>

#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "platform/forms.h"
#include "platform/text.h"

namespace hm {

namespace {

// Caps a stored count at the last usable index, as element 0 is not an entry: a count of 40 over a
// vector of 31 gives 30, and an empty vector gives 0.
template <class T>
int fCount(const std::vector<T>& tbl, int cnt) {
  return std::clamp(cnt, 0, std::max(0, static_cast<int>(tbl.size()) - 1));
}

bool fIn(int i, int n) { return i >= 1 && i <= n; }

const JyugyoRec& lesson(int j) { return gData.JyugyoTbl[static_cast<std::size_t>(j)]; }

int fLessonCount() { return fCount(gData.JyugyoTbl, gData.JyugyoCnt); }

// The text in after follows each name, while sepBetween puts 、 only between names of the same
// call; the join between teachers and subjects in fJDelLblTeachLessons comes from the trailing 、
// of fJDelLblTeach.
template <class T>
void sNamesAppend(std::string& out, const std::vector<T>& tbl, int cnt, const std::vector<SenItem>& chosen,
                  const char* after, bool sepBetween) {
  bool first = true;
  for (int i = 1; i <= fCount(tbl, cnt); ++i) {
    if (!fJDelChosen(chosen, i)) continue;
    if (sepBetween && !first) out += "、";
    out += Trim(tbl[static_cast<std::size_t>(i)].Name.view());
    out += after;
    first = false;
  }
}

}  // namespace

bool fJDelChosen(const std::vector<SenItem>& list, int i) {
  return i >= 1 && i < static_cast<int>(list.size()) && list[static_cast<std::size_t>(i)].ChkFlg == 1;
}

std::vector<bool> fJDelTeachersTickable() {
  const TimetableData& d = gData;
  const int nT = fCount(d.TeachTbl, d.TeachCnt);
  std::vector<bool> ok(static_cast<std::size_t>(nT + 1), false);
  for (int j = 1; j <= fLessonCount(); ++j)
    if (fIn(lesson(j).Teach, nT)) ok[static_cast<std::size_t>(lesson(j).Teach)] = true;
  return ok;
}

std::vector<bool> fJDelSubjectsTickable() {
  const TimetableData& d = gData;
  const int nS = fCount(d.LessonTbl, d.LessonCnt);
  std::vector<bool> ok(static_cast<std::size_t>(nS + 1), false);
  for (int j = 1; j <= fLessonCount(); ++j) {
    const JyugyoRec& r = lesson(j);
    if (fJDelChosen(gJunList.JunTea, r.Teach) && fIn(r.Lesson, nS)) ok[static_cast<std::size_t>(r.Lesson)] = true;
  }
  return ok;
}

std::vector<bool> fJDelClassesTickable() {
  const TimetableData& d = gData;
  const int nC = fCount(d.ClassTbl, d.ClassCnt), nS = fCount(d.LessonTbl, d.LessonCnt);
  std::vector<bool> ok(static_cast<std::size_t>(nC + 1), false);
  for (int j = 1; j <= fLessonCount(); ++j) {
    const JyugyoRec& r = lesson(j);
    // Both choices must hold for the same lesson: a class taught the subject only by an unchosen
    // teacher stays untickable.
    if (fJDelChosen(gJunList.JunTea, r.Teach) && fIn(r.Lesson, nS) && fJDelChosen(gJunList.JunLsn, r.Lesson) &&
        fIn(r.Class, nC))
      ok[static_cast<std::size_t>(r.Class)] = true;
  }
  return ok;
}

bool fJDelMatch(const JyugyoRec& r) {
  const TimetableData& d = gData;
  return fIn(r.Class, fCount(d.ClassTbl, d.ClassCnt)) && fIn(r.Lesson, fCount(d.LessonTbl, d.LessonCnt)) &&
         fIn(r.Teach, fCount(d.TeachTbl, d.TeachCnt)) && fJDelChosen(gJunList.JunCls, r.Class) &&
         fJDelChosen(gJunList.JunLsn, r.Lesson) && fJDelChosen(gJunList.JunTea, r.Teach);
}

std::string fJDelLblTeach() {
  std::string out = " ";
  sNamesAppend(out, gData.TeachTbl, gData.TeachCnt, gJunList.JunTea, "、", false);
  return out;
}

std::string fJDelLblTeachers() {
  std::string out = " ";
  sNamesAppend(out, gData.TeachTbl, gData.TeachCnt, gJunList.JunTea, "", true);
  return out;
}

std::string fJDelLblTeachLessons() {
  std::string out = fJDelLblTeach();
  sNamesAppend(out, gData.LessonTbl, gData.LessonCnt, gJunList.JunLsn, "", true);
  return out;
}

int sJyugyoDelete() {
  TimetableData& d = gData;
  sItteStepOpen();
  sItteKiokuJyu(0);
  if (!d.JyugyoTbl.empty()) {
    d.JyugyoTbl[0].Jid.clear();
    d.JyugyoTbl[0].Jid2.clear();
    d.JyugyoTbl[0].JidRyaku.clear();
  }
  // Keeps the survivors in their order in place; the freed tail is blanked
  // so no stale lesson lingers past the count.
  const int n = fLessonCount();
  int kept = 0;
  // kept never exceeds j, so a survivor is copied only onto a slot already examined. With five
  // lessons of which 2 and 4 match, 3 moves to 2, 5 moves to 3, slots 4 and 5 are blanked and the
  // result is 2.
  for (int j = 1; j <= n; ++j) {
    if (fJDelMatch(lesson(j))) continue;
    ++kept;
    if (kept != j) d.JyugyoTbl[static_cast<std::size_t>(kept)] = lesson(j);
  }
  for (int j = kept + 1; j <= n; ++j) d.JyugyoTbl[static_cast<std::size_t>(j)] = JyugyoRec{};
  // The count is lowered before the slot records and views are redone, so that they work from the
  // shortened table.
  d.JyugyoCnt = static_cast<int16_t>(kept);
  callForms("frmJyugyo", "grdJyu_ALL");
  sKomaGridSET();
  sAllFormReDisp();
  return n - kept;
}

}  // namespace hm
