#pragma once
// Fixture for the easy-setting tests: the name-file fixture with four
// first-grade classes and their rooms, two second-grade classes, one class
// without a grade, the subjects 国語 and 数学 and the teachers 先生Ａ..先生Ｃ.
#include "common/kantan/kantan.h"
#include "common/names/nameappend.h"
#include "common/runlog.h"
#include "tests/common/names/names_fixture.h"

namespace hm {

class KantanTest : public NamesTest {
protected:
  void SetUp() override {
    NamesTest::SetUp();
    gKantanN = KantanSetting{};
    sLogSet("");
    const char* cls[][2] = {{"1-1", "１年"}, {"1-2", "１年"}, {"1-3", "１年"}, {"1-4", "１年"},
                            {"2-1", "２年"}, {"2-2", "２年"}, {"特別", ""}};
    for (auto& c : cls) {
      ClassRec& r = *fNameAppend(gData.ClassTbl, gData.ClassCnt);
      r.Name = c[0];
      r.Gakunen = c[1];
      RoomRec& m = *fNameAppend(gData.RoomTbl, gData.RoomCnt);
      m.Name = c[0];
    }
    for (const char* s : {"国語", "数学"}) fNameAppend(gData.LessonTbl, gData.LessonCnt)->Name = s;
    for (const char* t : {"先生Ａ", "先生Ｂ", "先生Ｃ"}) fNameAppend(gData.TeachTbl, gData.TeachCnt)->Name = t;
    sSlotRowsFit(gData.KomaSlotL, gData.KomaSlotNoL, gData.LessonCnt);
    sSlotRowsFit(gData.KomaSlotT, gData.KomaSlotNoT, gData.TeachCnt);
  }
  void TearDown() override {
    gKantanN = KantanSetting{};
    NamesTest::TearDown();
  }
  std::vector<KantanNRec>& rows() { return gKantanN.KantanN; }
  std::string subject(int16_t i) { return Trim(gData.LessonTbl[i].Name); }
  std::string teacher(int16_t i) { return Trim(gData.TeachTbl[i].Name); }
};

}  // namespace hm
