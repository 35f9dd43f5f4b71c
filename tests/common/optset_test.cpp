/*
 * Checks how one numbered option set moves between gOpt and the settings store. The number in
 * gstrOptReg picks the section, so "2" means OPTION2. Saving writes that section; loading reads it
 * into gOpt and writes the values on to the plain OPTION section. The last two tests cover the
 * release of the options, which stays in memory, and the lesson id pairs kept in OPTJID.
 */
#include "common/optset.h"

#include <gtest/gtest.h>

#include "common/gridtext.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

class OptSet : public DataTest {};

TEST_F(OptSet, SaveWritesTheSetsKeysAsDecimalText) {
  gOpt.gstrOptReg = "2";
  gOpt.OPTMAX = 6;
  gOpt.OBIFLG = -4;
  sOptSetSave();
  EXPECT_EQ(get("OPTION2", "OPTMAX"), "6");
  EXPECT_EQ(get("OPTION2", "OBIFLG"), "-4");
  EXPECT_EQ(get("OPTION2", "OPTTRYLIMIT"), "0");
  // The exact total means that a key added to the set or dropped from it must be matched here.
  EXPECT_EQ(settings.size(), 24u);
}

// A key missing from the store keeps its value in memory (45), which is still written on to
// OPTION. The mask differs: when missing, it empties the grid. NOTNDM is loaded as 1, yet OPTION
// keeps its own 0.
TEST_F(OptSet, LoadKeepsMissingKeysAndLeavesNotndmInOption) {
  gOpt.gstrOptReg = "1";
  gOpt.OPTTRYLIMIT = 45;
  gOpt.OptMaskGrid.at(1, 1) = 1;
  put("OPTION1", "SIKO", "10");
  put("OPTION1", "NOTNDM", "1");
  put("OPTION1", "SetteiName", "夏");
  put("OPTION", "NOTNDM", "0");
  sOptSetLoad();
  EXPECT_EQ(gOpt.SIKO, 10);
  EXPECT_EQ(gOpt.NOTNDM, 1);
  EXPECT_EQ(gOpt.OPTTRYLIMIT, 45);
  EXPECT_EQ(gOpt.OptMaskGrid, SlotGrid{});  // no stored mask: empty
  EXPECT_EQ(gOpt.OptSetTitle, "夏");
  EXPECT_EQ(get("OPTION", "SIKO"), "10");
  EXPECT_EQ(get("OPTION", "OPTTRYLIMIT"), "45");
  EXPECT_EQ(get("OPTION", "NOTNDM"), "0");
}

TEST_F(OptSet, MaskSurvivesARestartAndAFileOfAnotherFrame) {
  gData.Nissuu = 5;
  gData.Jigensuu = 6;
  gOpt.gstrOptReg = "1";
  gOpt.OptMaskGrid.at(0, 0) = 1;
  // The marks sit at the origin and at the far corner of a 5 by 6 frame. Both must come back while
  // the frame is 0 by 0 and later 6 by 8, so the mask text cannot depend on Nissuu and Jigensuu.
  gOpt.OptMaskGrid.at(5, 6) = 1;
  const SlotGrid mask = gOpt.OptMaskGrid;
  sOptSetSave();
  sOptSetLoad();  // also writes OPTION

  // Restart: no timetable yet, the mask comes back from OPTION; then a file
  // of another frame is opened, which stores and reloads the current set.
  gOpt = OptionData{};
  gData.Nissuu = 0;
  gData.Jigensuu = 0;
  gOpt.OptMaskGrid = fSettingToMask(get("OPTION", "OPTMASK"));
  EXPECT_EQ(gOpt.OptMaskGrid, mask);
  gOpt.gstrOptReg = "1";
  sOptSetSave();
  gData.Nissuu = 6;
  gData.Jigensuu = 8;
  sOptSetLoad();
  EXPECT_EQ(gOpt.OptMaskGrid, mask);
}

TEST_F(OptSet, ReleaseAllChangesMemoryOnly) {
  gOpt.gstrOptReg = "4";
  gOpt.OPTMAX = -5;
  gOpt.OPTREN = 4;
  gOpt.OBIFLG = 0;
  gOpt.OPTRENBRK = 1;
  gOpt.ONAJI = 1;
  gOpt.OSIDASI = 1;
  gOpt.OptMaskGrid.at(2, 2) = 1;
  put("OPTION4", "OSIDASI", "0");
  sOptZenKaijo();
  // Releasing a number turns it negative and keeps its size: 4 becomes -4, while -5 and 0 stay as
  // they are. The on/off options go to 0.
  EXPECT_EQ(gOpt.OPTMAX, -5);
  EXPECT_EQ(gOpt.OPTREN, -4);
  EXPECT_EQ(gOpt.OBIFLG, 0);
  EXPECT_EQ(gOpt.OPTRENBRK, 0);
  EXPECT_EQ(gOpt.ONAJI, 0);
  EXPECT_EQ(gOpt.OSIDASI, 0);
  EXPECT_EQ(gOpt.OptMaskGrid, SlotGrid{});
  EXPECT_EQ(gOpt.OptSetTitle, "全解除");
  EXPECT_EQ(settings.size(), 1u) << "nothing written";
}

TEST_F(OptSet, LessonIdPairs) {
  sJIDOptLoad();
  EXPECT_EQ(gOpt.AtoBMAX, 0);

  gOpt.AtoBMAX = 2;
  // Rows and columns count from 1, so the first text of each row stays empty and strB2 is
  // JidPair[2][2].
  gOpt.JidPair[1] = {"", "A1", "B1"};
  gOpt.JidPair[2] = {"", "A2", "B2"};
  sJIDOptSave();
  EXPECT_EQ(get("OPTJID", "strB2"), "B2");
  gOpt = OptionData{};
  sJIDOptLoad();
  EXPECT_EQ(gOpt.AtoBMAX, 2);
  EXPECT_EQ(gOpt.JidPair[1][1], "A1");
  EXPECT_EQ(gOpt.JidPair[2][2], "B2");

  put("OPTJID", "AtoBMAX", "500");  // edited by hand
  sJIDOptLoad();
  EXPECT_EQ(gOpt.AtoBMAX, OptionData::kJidPairRows);
  put("OPTJID", "AtoBMAX", "-3");
  sJIDOptLoad();
  EXPECT_EQ(gOpt.AtoBMAX, 0);
}

}  // namespace
}  // namespace hm
