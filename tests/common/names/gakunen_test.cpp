/*
 * Runs sGakunenAutoSET over a table of class names and checks the grade text derived from each
 * name. A grade that is already set stays, as 特別 does for 1組.
 */
#include "common/names/gakunen.h"

#include <gtest/gtest.h>

#include "tests/common/names/names_fixture.h"

namespace hm {
namespace {

using GakunenAuto = NamesTest;

TEST_F(GakunenAuto, GradesFromClassNames) {
  struct Case {
    const char* name;
    const char* grade;  // as set beforehand
    const char* want;
  };
  // A school mark chooses the prefix and limits the number: H3A gives 高３年, but H5A gives nothing.
  // A marked number also needs something after it, so M1 stays empty while M1A gives 中１年. A name
  // without a number becomes ほか, and an empty name stays without a grade.
  const Case cases[] = {
      {"1", "", "１年"},        {"1組", "", "１年"},       {"１組", "", "１年"},   {"Ⅰ年A組", "", "１年"},
      {"7組", "", "７年"},      {"Ⅵ", "", "６年"},        {"M1A", "", "中１年"},  {"中2-1", "", "中２年"},
      {"中1", "", ""},          {"M1", "", ""},            {"M4A", "", ""},        {"H3A", "", "高３年"},
      {"普2-1", "", "高２年"},  {"商４組", "", "高４年"},  {"H5A", "", ""},        {"T1A", "", "短１年"},
      {"短3", "", ""},          {"T3A", "", ""},           {"S2A", "", "２年"},    {"専5-1", "", "５年"},
      {"S6A", "", ""},          {"A組", "", "ほか"},       {"特別支援", "", "ほか"}, {"ひまわり", "", "ほか"},
      {" ｍⅢ組 ", "", "中３年"}, {"", "", ""},             {"1組", "特別", "特別"}, {"H1", "", ""},
  };
  const int n = static_cast<int>(std::size(cases));
  gData.ClassCnt = static_cast<int16_t>(n);
  gData.ClassTbl.assign(n + 1, ClassRec{});
  for (int i = 0; i < n; ++i) {
    gData.ClassTbl[i + 1].Name = cases[i].name;
    gData.ClassTbl[i + 1].Gakunen = cases[i].grade;
  }
  for (int run = 1; run <= 2; ++run) {  // the second run changes nothing
    sGakunenAutoSET();
    for (int i = 0; i < n; ++i) EXPECT_EQ(gData.ClassTbl[i + 1].Gakunen, cases[i].want) << cases[i].name;
  }
}

}  // namespace
}  // namespace hm
