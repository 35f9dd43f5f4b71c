#include "engine/checks/hours/jcount_label.h"

#include "common/globals.h"
#include "engine/checks/hours/jcount.h"
#include "platform/text.h"

namespace hm {

namespace {

template <class Rec>
std::string nameOf(const std::vector<Rec>& tbl, int16_t cnt, int16_t i) {
  if (i < 1 || i > cnt || i >= static_cast<int>(tbl.size())) return "";
  return Trim(tbl[i].Name.view());
}

JCountLabel label(int16_t result, int16_t basic, int16_t needed, std::string name, const char* tail) {
  JCountLabel l;
  l.red = result >= 1;
  l.caption = name.empty() ? "" : name + tail;
  l.count = Str(basic) + " / " + Str(needed);
  return l;
}

}  // namespace

JCountLabel fTeaJCountLabel(int16_t teacher, bool groups) {
  int16_t basic = 0, group = 0, needed = 0, avail = 0;
  const int16_t r = subTeaJCount(teacher, basic, group, needed, avail);
  return label(r, groups ? group : basic, needed, nameOf(gData.TeachTbl, gData.TeachCnt, teacher), "先生の授業");
}

JCountLabel fClsJCountLabel(int16_t cls, bool groups) {
  int16_t basic = 0, group = 0, needed = 0, avail = 0;
  const int16_t r = subClsJCount(cls, basic, group, needed, avail);
  return label(r, groups ? group : basic, needed, nameOf(gData.ClassTbl, gData.ClassCnt, cls), " の授業");
}

}  // namespace hm
