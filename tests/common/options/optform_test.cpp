// The placement options without their window: what each click stores and
// writes, the load with the band option, and the enabled states.
#include "common/options/optform.h"

#include <gtest/gtest.h>

#include "common/gridtext.h"
#include "common/startup.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

// Drives an OptForm without a window and compares the form's arrays, the global gOpt and the
// stored settings after each step. Tests set gOpt first, then call sOptFormLoad, which fills the
// form and also corrects gOpt where options conflict. Several number options carry their on/off
// state in the sign: -5 is off with 5 remembered. The fixture's lunch break matters because the
// load disables kCheckRENBRK without one.
class OptFormTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    gData.Nissuu = 5;
    gData.Jigensuu = 6;
    gData.HiruYasumi = 4;
  }
};

TEST_F(OptFormTest, EachClickWritesItsKeyAtOnceAndARestartReadsTheSameValues) {
  gOpt.OPTREN = 0;
  gOpt.OPTMAX = 5;
  gOpt.OPTTRYLIMIT = 4;
  gOpt.OPTRENBRK = 1;
  OptForm f;
  sOptFormLoad(f);
  // The load can write keys itself, as it does with the band on, so the store is emptied to leave
  // only what the clicks write.
  settings.clear();

  struct Row {
    OptCtl c;
    bool tick;
    const char* key;
    const char* text;
    bool refresh;
  };
  // The rows build on each other. OPTTRYLIMIT goes 4, -4, then 30, because the remembered 4 is too
  // short to be switched on again.
  const Row rows[] = {
      {kCheckREN, true, "OPTREN", "3", true},          // a 0 becomes 3
      {kCheckJIKAN, false, "OPTMAX", "-5", true},      // off, the number kept
      {kCheckJIKAN, true, "OPTMAX", "5", true},
      {kCheckTryLIMIT, false, "OPTTRYLIMIT", "-4", false},
      {kCheckTryLIMIT, true, "OPTTRYLIMIT", "30", false},  // 5 seconds or less becomes 30
      {kCheckRENBRK, true, "OPTRENBRK", "0", true},     // stored inverted
      {kCheckNIDO, false, "ONAJI", "0", true},
      {kCheckGOZEN, true, "OPTGOZEN", "1", false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(fOptCheckClick(f, r.c, r.tick), r.refresh) << r.key << " " << r.text;
    EXPECT_EQ(get("OPTION", r.key), r.text);
  }
  EXPECT_EQ(f.BoxText[kTextRen - kText1JKN], "3");
  EXPECT_EQ(f.BoxText[kTextTRY - kText1JKN], "30");

  EXPECT_TRUE(fOptCheckClick(f, kCheckMASK, true));
  EXPECT_EQ(gOpt.OptMaskGrid.at(0, 0), 1);
  EXPECT_EQ(gOpt.OptMaskGrid.at(0, 1), 1);
  EXPECT_EQ(get("OPTION", "OPTMASK"), fMaskToSetting(gOpt.OptMaskGrid));
  sOptSikoClick(f, 10);
  EXPECT_EQ(get("OPTION", "SIKO"), "10");

  // With gOpt wiped, values other than the defaults must come from the settings. The copy keeps
  // the mask for the last comparison.
  const OptionData before = gOpt;
  gOpt = OptionData{};
  sSettingsLoad([] {});
  EXPECT_EQ(gOpt.OPTREN, 3);
  EXPECT_EQ(gOpt.OPTMAX, 5);
  EXPECT_EQ(gOpt.OPTTRYLIMIT, 30);
  EXPECT_EQ(gOpt.OPTRENBRK, 0);
  EXPECT_EQ(gOpt.ONAJI, 0);
  EXPECT_EQ(gOpt.OPTGOZEN, 1);
  EXPECT_EQ(gOpt.SIKO, 10);
  EXPECT_EQ(gOpt.OptMaskGrid, before.OptMaskGrid);
}

TEST_F(OptFormTest, LoadWithTheBandOnSuspendsTheSameDayRuleOnceAndForAll) {
  gOpt.OBIFLG = 4;
  gOpt.ONAJI = 1;
  gOpt.ABC = 1;
  gOpt.NOTNDM = 1;
  gOpt.OPTTCLSREN = 1;
  OptForm f;
  sOptFormLoad(f);
  EXPECT_TRUE(f.Checked[kCheckObi]);
  for (OptCtl c : {kCheckNIDO, kCheckABC, kCheckNoTndm, kCheckJIKAN, kCheckREN, kCheck1Jikan, kCheckCLREN,
                   kCheckNARABI, kLabel2_0})
    EXPECT_FALSE(f.Enabled[c]) << c;
  EXPECT_TRUE(f.Enabled[kTextObi]);
  EXPECT_TRUE(f.Enabled[kCheckNIDOBI]);
  EXPECT_EQ(gOpt.ONAJI, -1);
  EXPECT_TRUE(f.Checked[kCheckNIDO]);  // suspended, not off
  // Unlike ONAJI, which remembers its choice as -1, these three are set to 0 and written, so their
  // earlier 1 is lost.
  for (const char* key : {"ABC", "NOTNDM", "OPTTCLSREN"}) EXPECT_EQ(get("OPTION", key), "0") << key;
  EXPECT_EQ(gOpt.ABC + gOpt.NOTNDM + gOpt.OPTTCLSREN, 0);
  EXPECT_EQ(get("OPTION", "OBIFLG"), "4");

  // A second load (a set switch, a file save) must not turn the rule back on.
  OptForm again;
  sOptFormLoad(again);
  EXPECT_EQ(gOpt.ONAJI, -1);

  // Releasing the band turns OBIFLG from 4 to -4 and ONAJI from -1 back to 1. The three cleared
  // options stay 0, and kCommandABC stays disabled.
  EXPECT_TRUE(fOptCheckClick(again, kCheckObi, false));
  EXPECT_EQ(gOpt.ONAJI, 1);
  EXPECT_EQ(gOpt.OBIFLG, -4);
  EXPECT_EQ(get("OPTION", "OBIFLG"), "-4");
  EXPECT_EQ(gOpt.ABC + gOpt.NOTNDM + gOpt.OPTTCLSREN, 0);
  EXPECT_TRUE(again.Enabled[kCheckNIDO]);
  EXPECT_FALSE(again.Enabled[kCommandABC]);
  EXPECT_FALSE(again.Enabled[kTextObi]);
}

TEST_F(OptFormTest, LoadShowsMagnitudesAndTheStatesOfTheDependentControls) {
  gOpt.OPT1JKN = 0;
  gOpt.OPTREN = 4;
  gOpt.OPTTRYLIMIT = -45;
  gData.HiruYasumi = 0;
  put("USER", "gstrOptReg", "2");
  put("OPTION2", "SetteiName", "夏");
  OptForm f;
  f.BoxText[kTextTRY - kText1JKN] = "20";  // typed before
  sOptFormLoad(f);
  // A 0 has no number to remember, so the load makes it -1: off, with 1 shown in the box.
  EXPECT_EQ(gOpt.OPT1JKN, -1);
  EXPECT_FALSE(f.Checked[kCheck1Jikan]);
  EXPECT_FALSE(f.Enabled[kText1JKN]);
  EXPECT_EQ(f.BoxText[kText1JKN - kText1JKN], "1");
  EXPECT_TRUE(f.Checked[kCheckREN]);
  EXPECT_FALSE(f.Enabled[kCheckRENBRK]);  // no lunch break
  EXPECT_EQ(f.BoxText[kTextTRY - kText1JKN], "20");  // the limit is off: the text stays
  EXPECT_TRUE(f.Enabled[kTextTRY]);
  EXPECT_EQ(f.SetMarked, 2);
  EXPECT_EQ(f.SetCaption[1], "オプション１");
  EXPECT_EQ(f.SetCaption[2], "夏");
  EXPECT_EQ(f.Siko, 6);  // SIKO 4
  EXPECT_TRUE(f.GuideQueued);
  EXPECT_EQ(gUi.GuideCnt, 1);

  OptForm again;
  sOptFormLoad(again);
  EXPECT_FALSE(again.GuideQueued);  // once a run
}

TEST_F(OptFormTest, SearchDepthMapsToItsButtonAtLoad) {
  // The pairs sit at the edges of each range: up to 2 gives button 2, 3 to 6 gives 6, 7 to 10
  // gives 10, and 11 upwards gives 18.
  const std::pair<int16_t, int16_t> cases[] = {{1, 2}, {2, 2}, {3, 6}, {6, 6}, {7, 10}, {10, 10}, {11, 18}, {40, 18}};
  for (auto [siko, button] : cases) {
    gOpt.SIKO = siko;
    OptForm f;
    sOptFormLoad(f);
    EXPECT_EQ(f.Siko, button) << siko;
  }
}

}  // namespace
}  // namespace hm
