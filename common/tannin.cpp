/*
 * Derives a class's home-teacher text from the teacher table and recognises homeroom-type subjects
 * by name, both on gData.
 */
#include "common/tannin.h"

#include <string>

#include "common/globals.h"
#include "platform/text.h"

namespace hm {

void sTanninStrSET(int16_t& cls) {
  TimetableData& d = gData;
  if (cls < 0 || cls >= static_cast<int>(d.ClassTbl.size())) return;
  std::string tannin;
  // Entry 0 is skipped, and an empty table gives -1, so the loop does not run.
  const int teachers = std::min<int>(d.TeachCnt, static_cast<int>(d.TeachTbl.size()) - 1);
  for (int t = 1; t <= teachers; ++t) {
    const TeachRec& rec = d.TeachTbl[t];
    if (rec.HomeClass != cls) continue;
    const std::string name = Trim(rec.Name.view());
    // Teachers A and B give "A、B"; leading blank names add no separator.
    if (Trim(tannin).empty()) tannin = name;
    else tannin = Trim(tannin) + "、" + name;
  }
  // Without a matching teacher this clears the old text.
  d.ClassTbl[cls].Tannin = tannin;
}

bool fTanninKamokuName(std::string_view name) {
  static constexpr std::string_view kNames[] = {"ＬＨＲ", "LHR", "学活", "学級活動", "道徳",
                                                 "総合", "総合的学習", "課題研究", "ＨＲ", "HR"};
  // The whole trimmed name must match, so "LHR1" does not.
  const std::string t = Trim(name);
  for (std::string_view n : kNames)
    if (t == n) return true;
  return false;
}

bool fTanninKamoku(int16_t subject) {
  const TimetableData& d = gData;
  if (subject < 0 || subject >= static_cast<int>(d.LessonTbl.size())) return false;
  return fTanninKamokuName(d.LessonTbl[subject].Name.view());
}

}  // namespace hm
