// The numbered option sets of the placement option window: naming, the
// release-all and going back, and the release kept out of section OPTION.
#include "common/options/optsetsel.h"

#include <gtest/gtest.h>

#include "common/gridtext.h"
#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/options/optform.h"
#include "common/startup.h"
#include "tests/common/hme_fixture.h"

namespace hm {
namespace {

class OptSetSelTest : public HmeTest {
protected:
  std::string caption(int i) {
    OptForm f;
    sOptFormLoad(f);
    return f.SetCaption[i];
  }
  int inputs() const {
    int n = 0;
    for (const auto& s : dialogs.shown) n += s.kind == "input";
    return n;
  }
};

TEST_F(OptSetSelTest, ASetWithoutANameAsksForOneUntilItHasOne) {
  dialogs.inputAnswers = {""};  // Cancel
  OptSetResult r = sOptSetSelect(1, true);
  ASSERT_EQ(inputs(), 1);
  EXPECT_EQ(dialogs.shown[0].title, "オプション設定名変更");
  EXPECT_EQ(dialogs.shown[0].text, "六文字以下でオプション設定名を入力してください");
  EXPECT_FALSE(r.renamed);
  EXPECT_EQ(caption(1), "オプション１");

  sOptSetSelect(0, true);
  dialogs.inputAnswers = {"   "};  // blanks only: an empty name, asked again next time
  sOptSetSelect(1, true);
  EXPECT_EQ(inputs(), 2);
  EXPECT_EQ(caption(1), "");

  sOptSetSelect(0, true);
  dialogs.inputAnswers = {" 一二三四五六七 "};
  r = sOptSetSelect(1, true);
  EXPECT_TRUE(r.renamed);
  EXPECT_EQ(r.fontPoints, 8);
  EXPECT_EQ(get("OPTION1", "SetteiName"), "一二三四五六七");
  EXPECT_EQ(gOpt.OptSetTitle, "一二三四五六七");
  sOptSetSelect(0, true);
  sOptSetSelect(1, true);
  EXPECT_EQ(inputs(), 3);  // named now

  // Hidden, the window asks nothing.
  sOptSetSelect(2, false);
  EXPECT_EQ(inputs(), 3);
}

TEST_F(OptSetSelTest, FontSizeOfTheSetButtonsFollowsTheNameLength) {
  const std::pair<const char*, double> cases[] = {
      {"六文字の名前", 9}, {"七文字の名前だ", 8}, {"八文字の名前です", 7}, {"九文字の名前ですよ", 6.5}, {"abcdefghijkl", 6.5}};
  for (auto [name, pt] : cases) EXPECT_EQ(fOptSetFontPoints(name), pt) << name;
}

TEST_F(OptSetSelTest, ReleaseAllAndBackBringsTheSetAsItWasLeft) {
  put("OPTION2", "SetteiName", "二");
  gOpt.gstrOptReg = "2";
  gOpt.OPTMAX = 5;
  gOpt.ONAJI = 1;
  gOpt.OptMaskGrid.at(0, 0) = 1;
  gOpt.OptMaskGrid.at(2, 3) = 1;
  const OptionData set2 = gOpt;
  settings.write(kAppName, "OPTION", "OPTMAX", "5");

  OptSetResult r = sOptSetSelect(4, true);
  EXPECT_TRUE(r.guideQueued);
  EXPECT_EQ(gUi.GuideCnt, 1);
  EXPECT_EQ(gOpt.OPTMAX, -5);
  EXPECT_EQ(gOpt.ONAJI, 0);
  EXPECT_EQ(gOpt.OptMaskGrid, SlotGrid{});
  EXPECT_EQ(gOpt.OptSetTitle, "全解除");
  EXPECT_EQ(get("USER", "gstrOptReg"), "4");
  EXPECT_EQ(get("USER", "gstrPRVOptReg"), "2");
  EXPECT_EQ(get("OPTION", "OPTMAX"), "5");  // the release is in memory only

  sOptSetDblClick(4);
  EXPECT_EQ(gOpt.gstrOptReg, "2");
  EXPECT_EQ(get("USER", "gstrOptReg"), "2");
  EXPECT_EQ(gOpt.OPTMAX, set2.OPTMAX);
  EXPECT_EQ(gOpt.ONAJI, set2.ONAJI);
  EXPECT_EQ(gOpt.OptMaskGrid, set2.OptMaskGrid);
  EXPECT_EQ(gOpt.OptSetTitle, "二");

  // Its guide comes at every selection.
  gUi.GuideCnt = 0;
  sOptSetSelect(4, true);
  EXPECT_EQ(gUi.GuideCnt, 1);
}

TEST_F(OptSetSelTest, AFileReadWhileReleasedKeepsTheReleaseOutOfTheSettings) {
  put("USER", "gstrOptReg", "0");
  put("OPTION", "OPTMAX", "5");
  put("OPTION", "ONAJI", "1");
  put("OPTION", "OPTREN", "4");
  sSettingsLoad([] {});
  sOptSetSelect(4, false);
  ASSERT_EQ(fDataLoad(goldenPath()), 0);
  EXPECT_EQ(gOpt.gstrOptReg, "4");
  EXPECT_LT(gOpt.OPTMAX, 0);  // still released
  EXPECT_EQ(gOpt.ONAJI, 0);
  EXPECT_EQ(gOpt.OptSetTitle, "全解除");
  EXPECT_EQ(get("OPTION0", "SIKO"), "6");  // the file's options wait in set 0
  EXPECT_EQ(get("OPTION", "OPTMAX"), "5");
  EXPECT_EQ(get("OPTION", "ONAJI"), "1");

  // The next start falls back to set 0 and finds its options, not the release.
  gOpt = OptionData{};
  sSettingsLoad([] {});
  EXPECT_EQ(gOpt.gstrOptReg, "0");
  EXPECT_EQ(gOpt.OPTMAX, 5);
  EXPECT_EQ(gOpt.ONAJI, 1);
  EXPECT_EQ(gOpt.OPTREN, 4);
}

TEST_F(OptSetSelTest, SavingWhileReleasedWritesTheRememberedSetsOptions) {
  ASSERT_EQ(fDataLoad(goldenPath()), 0);
  gOpt.gstrOptReg = "0";
  gOpt.OBIFLG = 3;
  gOpt.ONAJI = 1;
  sOptSetSelect(4, false);
  EXPECT_EQ(gOpt.OBIFLG, -3);
  ASSERT_EQ(fDataSave(path("out.hme")), 0);
  EXPECT_EQ(gOpt.gstrOptReg, "0");
  // Loaded as the option window would: the band is on, so the same-day rule
  // waits suspended.
  EXPECT_EQ(gOpt.OBIFLG, 3);
  EXPECT_EQ(gOpt.ONAJI, -1);
}

}  // namespace
}  // namespace hm
