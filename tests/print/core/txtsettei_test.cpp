// The text-output window's rules without widgets.
#include <gtest/gtest.h>

#include "common/print/pvfile.h"
#include "print/core/txtsettei.h"
#include "tests/common/data_fixture.h"
#include "tests/common/work_folder.h"

namespace hm {
namespace {

TEST(TxtSetteiTest, KindsAtLoadAndEnabling) {
  // Some numbers are replaced at load: 0 becomes 1, and both 9 and 38 become 5, while 37 comes
  // back unchanged.
  EXPECT_EQ(fTxtKindAtLoad(0), 1);
  EXPECT_EQ(fTxtKindAtLoad(9), 5);
  EXPECT_EQ(fTxtKindAtLoad(38), 5);
  EXPECT_EQ(fTxtKindAtLoad(37), 37);
  EXPECT_EQ(fTxtKinds().size(), 17u);
  EXPECT_STREQ(fTxtKind(36)->taisyo, " 授業設定出力");
  // A kind may have no taisyo text, so whoever reads it has to allow for a null pointer.
  EXPECT_EQ(fTxtKind(6)->taisyo, nullptr);

  TxtEnable e = fTxtEnable(4, false, 0, true, false);
  EXPECT_TRUE(e.items[0]);
  EXPECT_FALSE(e.items[1]);
  EXPECT_FALSE(e.chkTate);
  EXPECT_TRUE(e.common && e.optionMoji && !e.commandDate && !e.gakuji);
  e = fTxtEnable(12, true, 1, false, true);
  EXPECT_TRUE(e.items[3] && e.chkTate && !e.checkPrnALL && !e.checkSuchi && e.commandDate);
  e = fTxtEnable(37, false, 0, true, true);
  EXPECT_TRUE(e.gakuji && e.optSenM && !e.optSen && !e.common && !e.optionMoji);
  e = fTxtEnable(6, false, 0, true, true);
  EXPECT_FALSE(e.gakuji || e.items[0] || e.items[1] || e.common);
}

// The expected numbers fit a frame height of h − 6480 with a floor of 1000 (9000 gives 2520, 7000
// would give 520 and gets 1000), a frame width of w − 600 with a floor of 600, and a preview 380
// lower than its frame.
TEST(TxtSetteiTest, PreviewFrameFollowsTheWindow) {
  struct Case {
    double w, h, frameH, frameW, previewH;
  };
  for (const Case& c : {Case{10300, 6000, 1000, 9700, 620}, Case{10300, 7000, 1000, 9700, 620},
                        Case{10300, 9000, 2520, 9700, 2140}, Case{10300, 8460, 1980, 9700, 1600},
                        Case{700, 4000, 1000, 600, 620}}) {
    const TxtPreviewBox b = fTxtPreviewBox(c.w, c.h, 500);
    EXPECT_EQ(b.frameH, c.frameH) << c.h;
    EXPECT_EQ(b.frameW, c.frameW) << c.h;
    EXPECT_EQ(b.previewH, c.previewH) << c.h;
    EXPECT_EQ(b.previewW, b.frameW - 360);
  }
}

TEST(TxtSetteiTest, LeadCharacter) {
  EXPECT_TRUE(fTxtLeadAccepted("※"));
  EXPECT_TRUE(fTxtLeadAccepted(" x "));
  EXPECT_FALSE(fTxtLeadAccepted(""));
  EXPECT_FALSE(fTxtLeadAccepted("a,b"));
  EXPECT_FALSE(fTxtLeadAccepted("\""));
  EXPECT_EQ(fTxtLeadCaption("※"), "他(指定文字：※ )");
}

class TxtSetteiData : public DataTest {
protected:
  // The work folder is a member, so it still exists here and goes only when the fixture is
  // destroyed.
  void TearDown() override {
    sPreViewKill();
    DataTest::TearDown();
  }
  ScopedWorkFolder work;
};

TEST_F(TxtSetteiData, PreviewTextStartsEveryLineWithCR) {
  sPreViewKill();
  // With the preview killed the function returns a prompt instead of file text. In both cases a CR
  // stands before each line, and the CR LF that ends the file adds no empty line.
  EXPECT_EQ(fTxtPreviewText(),
            "\rプレビューするには、オプションを設定してから「現在の設定でプレビューを表示(更新)」のボタンをクリックします");
  ASSERT_EQ(fPreViewWrite("一行目\r\n二行目\r\n"), 0);
  EXPECT_EQ(fTxtPreviewText(), "\r一行目\r二行目");
}

}  // namespace
}  // namespace hm
