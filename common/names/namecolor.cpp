#include "common/names/namecolor.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/globals.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr int kPaletteLast = 32;

// Colours the records still at 0 by runs of their names' first character,
// the run counter continuing from n.
template <class Rec>
int lastOf(const std::vector<Rec>& tbl, int cnt) {
  return std::min<int>(cnt, static_cast<int>(tbl.size()) - 1);
}

template <class Rec>
void colorByNameRuns(std::vector<Rec>& tbl, int cnt, int n) {
  std::string head;  // a name's first character is never empty: a blank name gives " "
  for (int i = 1; i <= lastOf(tbl, cnt); ++i) {
    Rec& r = tbl[i];
    if (r.Color != 0) continue;
    const std::string c(r.Name.charAt(1));
    if (c != head) {
      head = c;
      if (++n > kPaletteLast) n = 1;
    }
    r.Color = gNames.NameColor[n];
  }
}

template <class Rec>
void colorByGrade(std::vector<Rec>& tbl, int16_t cnt) {
  for (int i = 1; i <= lastOf(tbl, cnt); ++i) {
    Rec& r = tbl[i];
    r.Color = 0;
    const std::string g = Trim(r.Gakunen);
    if (g.empty()) continue;
    for (int j = 1; j <= 19; ++j) {
      if (gNames.GakunenName[j] == g) {
        r.Color = gNames.GakunenColor[j];
        break;
      }
    }
  }
  colorByNameRuns(tbl, cnt, 0);
}

// The group text is the comment field: the subject group of a subject, the
// department of a teacher.
template <class Rec>
void colorByGroup(std::vector<Rec>& tbl, int16_t cnt) {
  std::array<std::string, kPaletteLast + 1> groups;
  int n = 0;
  for (int i = 1; i <= lastOf(tbl, cnt); ++i) {
    Rec& r = tbl[i];
    r.Color = 0;
    const std::string g = Trim(r.Comment);
    if (g.empty()) continue;
    int k = 1;
    while (k <= n && groups[k] != g) ++k;
    if (k > n) {
      if (n < kPaletteLast) ++n;
      groups[n] = g;
      k = n;
    }
    r.Color = gNames.NameColor[k];
  }
  colorByNameRuns(tbl, cnt, n);
}

}  // namespace

void sColorAutoCls() { colorByGrade(gData.ClassTbl, gData.ClassCnt); }
void sColorAutoRom() { colorByGrade(gData.RoomTbl, gData.RoomCnt); }
void sColorAutoLsn() { colorByGroup(gData.LessonTbl, gData.LessonCnt); }
void sColorAutoTea() { colorByGroup(gData.TeachTbl, gData.TeachCnt); }

}  // namespace hm
