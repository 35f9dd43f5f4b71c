/*
 * Checks how a reason code is turned into a tooltip, a drop action and a refusal text.
 */
#include "engine/checks/slot/riyu_codes.h"

#include "tests/common/data_fixture.h"

namespace hm {
namespace {

using RiyuTest = DataTest;

TEST_F(RiyuTest, TooltipsDependOnTheSearchMode) {
  struct Case {
    int code, mode;
    std::string_view text;
  };
  // Code 22 shows why the mode matters: in mode 5 the other lesson is pushed out, in mode 1 the
  // swap is reported impossible. Codes without a tooltip, such as 51, give an empty text.
  const Case cases[] = {
      {0, 2, "クリックすると提案内容を表示します"},
      {20, 2, "現在入っている他の授業を押し出します"},
      {22, 5, "現在入っている他の授業を押し出します"},
      {22, 1, "他の授業があり、この授業を振替できません"},
      {24, 1, "他の授業があり、この授業を振替できません"},
      {24, 5, "使用する教室に現在入っている他の授業を押し出します"},
      {38, 2, "同じクラスの授業が連続するためここには配置できません"},
      {99, 1, "ここには授業が入りません"},
      {51, 2, ""},
      {41, 2, ""},
  };
  for (const Case& k : cases) EXPECT_EQ(fRiyuTipText(k.code, k.mode), k.text) << k.code << " mode " << k.mode;
  gOpt.OSIDASI = 0;
  EXPECT_EQ(fRiyuTipText(27, 2), "現在入っている他の選択授業を押し出します");
  gOpt.OSIDASI = 1;
  EXPECT_EQ(fRiyuTipText(27, 2), "選択授業があります");
}

TEST_F(RiyuTest, DropPlacesReachableSlotsAndRefusesTheRest) {
  for (int code : {0, 20, 22, 24, 62, 63}) EXPECT_EQ(fRiyuDropAction(code), RiyuDrop::Place) << code;
  EXPECT_EQ(fRiyuDropAction(25), RiyuDrop::AskKakutei);
  EXPECT_EQ(fRiyuDropAction(30), RiyuDrop::Refuse);
  EXPECT_EQ(fRiyuDropText(38), "同じクラスの授業が連続します");
  EXPECT_EQ(fRiyuDropText(40), "２単位のうち一つは午前に配置しなければなりません");
  // Code 27 depends on OSIDASI: with 1 the drop is refused with a text, with 0 the piece is
  // placed, in step with its two tooltips.
  gOpt.OSIDASI = 1;
  EXPECT_EQ(fRiyuDropAction(27), RiyuDrop::Refuse);
  EXPECT_EQ(fRiyuDropText(27), "選択授業があります");
  gOpt.OSIDASI = 0;
  EXPECT_EQ(fRiyuDropAction(27), RiyuDrop::Place);
}

}  // namespace
}  // namespace hm
