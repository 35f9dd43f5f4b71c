// The display options and the extra options without their windows: what
// each click writes, what a load leaves alone, and the rules between boxes.
#include "common/options/optview.h"

#include <gtest/gtest.h>

#include "common/options/optcs.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

// Runs the click functions of two option forms, OptVForm and OptCSForm, and compares the returned
// redraw flag, gOpt, the stored settings and the boxes. Both loads only show what gOpt holds: a
// value the window itself would not write stays as it is until its box is clicked. That is why
// tests put odd values into gOpt before loading and then expect an empty store. Some options use
// the sign for on and off, as the placement options do.
class OptViewTest : public DataTest {};

TEST_F(OptViewTest, EachClickWritesItsKeyAsDecimalTextAndALoadWritesNothing) {
  gOpt.SINTYOK = 5;  // a value this window never writes
  gOpt.GUIDEMSGB = 1;
  OptVForm f;
  sOptVLoad(f);
  EXPECT_TRUE(settings.size() == 0) << "a load is no click";
  EXPECT_EQ(gOpt.SINTYOK, 5);

  struct Row {
    OptVCtl c;
    bool tick;
    const char* key;
    const char* text;
    bool redraw;
  };
  // Order matters for ITTEVIEW, which two boxes share: ticking CheckItteVA gives 2, adding
  // CheckItteV gives 1, and clearing CheckItteVA gives 0. Redraw is reported only when the value
  // really changes.
  const Row rows[] = {
      {kVCheckRENDO, true, "RENDO", "1", false},
      {kVCheckTEIANV, false, "TEIANV", "0", false},
      {kVCheck1R, true, "TenaVFLGR", "1", false},
      {kVCheckColor, true, "OPTTEICOLOR", "1", false},
      {kVCheckRY, false, "JOHOV", "0", true},
      {kVCheckLCNT, true, "OPTLCNT", "1", true},
      {kVCheckDBL, true, "OPTDBLV", "1", true},
      {kVCheckTenAll, false, "AIRENDO", "0", false},
      {kVCheckSINTYOK, true, "SINTYOK", "1", false},  // 5 becomes 1
      {kVCheckSINTYOK, false, "SINTYOK", "-1", false},
      {kVCheckItteVA, true, "ITTEVIEW", "2", true},  // CheckItteV clear
      {kVCheckItteV, true, "ITTEVIEW", "1", true},
      {kVCheckItteV, true, "ITTEVIEW", "1", false},  // no change, no redraw
      {kVCheckItteVA, false, "ITTEVIEW", "0", true},
      {kVCheckGuide, true, "GUIDEMSG", "1", false},  // while CheckGuideB is ticked
  };
  for (const Row& r : rows) {
    EXPECT_EQ(fOptVCheckClick(f, r.c, r.tick), r.redraw) << r.key << " " << r.text;
    EXPECT_EQ(get("OPTION", r.key), r.text) << r.key;
  }
  EXPECT_EQ(get("OPTION", "GUIDEMSGB"), "0");
  EXPECT_FALSE(f.Checked[kVCheckGuideB]);
  EXPECT_FALSE(f.Enabled[kVCheck1R]) << "the kinds follow CheckTEIANV";
  // Disabling a kind does not clear its tick, so the choice is still there when CheckTEIANV is
  // ticked again.
  EXPECT_TRUE(f.Checked[kVCheck1R]);
  EXPECT_FALSE(f.Enabled[kVCheckItteV]);

  // AUTONUM travels in the file: memory only.
  fOptVCheckClick(f, kVCheckAutoNum, true);
  EXPECT_EQ(gOpt.AUTONUM, 1);
  EXPECT_EQ(get("OPTION", "AUTONUM"), "<none>");

  // The live-grid buttons change memory only, and only while it is on.
  fOptVCheckClick(f, kVCheckSINTYOK, true);
  // The tick just above wrote its key, so the store is emptied to show that the button click
  // writes none.
  settings.clear();
  sOptVOption2Click(f, 0);
  EXPECT_EQ(gOpt.SINTYOK, 2);
  EXPECT_TRUE(settings.size() == 0);
  fOptVCheckClick(f, kVCheckSINTYOK, false);
  sOptVOption2Click(f, 1);
  // Unticking turned 2 into -2, and the click on button 1 was ignored because the option is off.
  EXPECT_EQ(gOpt.SINTYOK, -2);
}

TEST_F(OptViewTest, ElectiveLabelsKeepTheirKindWhileOff) {
  gOpt.SSName = -2;
  OptVForm f;
  sOptVLoad(f);
  EXPECT_FALSE(f.Checked[kVCheckSSName]);
  EXPECT_EQ(f.Option3, 2);  // 科目の略称1
  EXPECT_FALSE(f.Option3Enabled);
  EXPECT_EQ(gOpt.SSName, -2);
  // The tick flips -2 to 2, so the kind chosen earlier returns without being picked again.
  EXPECT_TRUE(fOptVCheckClick(f, kVCheckSSName, true));
  EXPECT_EQ(get("OPTION", "SSName"), "2");
  EXPECT_TRUE(f.Option3Enabled);
  fOptVCheckClick(f, kVCheckSSName, false);
  EXPECT_EQ(get("OPTION", "SSName"), "-2");

  // A kind the window never writes selects none and stays until clicked.
  gOpt.SSName = -7;
  OptVForm g;
  sOptVLoad(g);
  EXPECT_EQ(g.Option3, 0);
  EXPECT_EQ(gOpt.SSName, -7);
  fOptVCheckClick(g, kVCheckSSName, true);
  // With no known kind to return to, the tick falls back to kind 1 instead of turning -7 into 7.
  EXPECT_EQ(gOpt.SSName, 1);
}

TEST_F(OptViewTest, TheBeginnerGuideClearsEveryShownOnceFlagAndTheLoadQueuesItsOwnOnce) {
  OptVForm f;
  sOptVLoad(f);
  EXPECT_TRUE(f.GuideQueued);
  EXPECT_EQ(gUi.GuideMsg[1], "表示などの動作についてのオプション条件を指定します");
  sOptVLoad(f);
  EXPECT_FALSE(f.GuideQueued);
  // Flag 3 is set by hand to show that the tick clears other guides' flags too, not just the one
  // of this window.
  gUi.GuideFlg[3] = 1;
  fOptVCheckClick(f, kVCheckGuideB, true);
  EXPECT_EQ(gUi.GuideFlg[3], 0);
  EXPECT_EQ(gUi.GuideFlg[kGuideFlgOptionV], 0);
  EXPECT_EQ(get("OPTION", "GUIDEMSGB"), "1");
  EXPECT_EQ(get("OPTION", "GUIDEMSG"), "0");
}

TEST_F(OptViewTest, ItteViewSetFollowsTheMenuWithoutWriting) {
  OptVForm f;
  // Two boxes show three states: both ticked for the last, only CheckItteVA for all, neither for
  // none. CheckItteV is usable only while the other is ticked.
  for (int16_t v : {kItteViewLast, kItteViewAll, kItteViewNone}) {
    gUndo.ItteView = v;
    sOptVItteViewSET(f);
    EXPECT_EQ(f.Checked[kVCheckItteVA], v != kItteViewNone);
    EXPECT_EQ(f.Checked[kVCheckItteV], v == kItteViewLast);
    EXPECT_EQ(f.Enabled[kVCheckItteV], v != kItteViewNone);
  }
  EXPECT_TRUE(settings.size() == 0);
}

TEST_F(OptViewTest, ExtraOptionsWriteFiveOrZeroAndTheMasksEnableTheirButtons) {
  gOpt.GCSFLG2 = 3;  // never written by the window: shown ticked, left alone
  OptCSForm f;
  sOptCSLoad(f);
  EXPECT_TRUE(f.Checked[kCSCheckRNULL]);
  EXPECT_FALSE(f.MaskCEnabled);
  EXPECT_EQ(gOpt.GCSFLG2, 3);
  EXPECT_TRUE(settings.size() == 0);
  EXPECT_EQ(gUi.GuideMsg[1], "キャンパスセット製品だけのオプション条件を指定します。");

  struct Row {
    OptCSCtl c;
    bool tick;
    const char* key;
    const char* text;
    bool redraw;
  };
  // The GCSFLG keys store 5 for on, the mask and IDOSEL keys 1. The second OPTMASKC row repeats a
  // tick, so the key is written again but no redraw is asked for.
  const Row rows[] = {
      {kCSCheckTNULL, true, "GCSFLG", "5", false},      {kCSCheckTNULL, false, "GCSFLG", "0", false},
      {kCSCheckBUNKATU, true, "GCSFLGS", "5", false},   {kCSCheckDGuide, true, "GCSFLGDG", "5", false},
      {kCSCheckMASKC, true, "OPTMASKC", "1", true},     {kCSCheckMASKC, true, "OPTMASKC", "1", false},
      {kCSCheckMASKL, false, "OPTMASKL", "0", false},   {kCSCheckIdoSel, true, "IDOSEL", "1", false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(fOptCSCheckClick(f, r.c, r.tick), r.redraw) << r.key;
    EXPECT_EQ(get("OPTION", r.key), r.text) << r.key;
  }
  EXPECT_TRUE(f.MaskCEnabled);
  EXPECT_FALSE(f.MaskLEnabled);

  // The related-information views switched CSv3.
  gOpt.CSv3 = 1;
  // The first call finds the changed CSv3, writes it and returns true. The second has nothing new
  // to take over and returns false.
  EXPECT_TRUE(fOptCSv3set(f));
  EXPECT_EQ(get("OPTION", "CSv3"), "1");
  EXPECT_FALSE(fOptCSv3set(f));
}

}  // namespace
}  // namespace hm
