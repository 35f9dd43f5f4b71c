// The number boxes of the placement options: entries as typed, refusals and Esc.
#include "common/options/optnumbox.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

// Types text into a loaded form's boxes and runs fOptBoxCHK, which stores the number in gOpt and
// the settings, refuses it with one message, or skips a disabled box. The fixture's six periods
// set the upper limits of the period boxes. Its options are positive, hence switched on, before
// sOptFormLoad runs, so their boxes start enabled. Messages shown up to then are dropped so that
// the tests count only those of the boxes.
class OptBoxTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    gData.Nissuu = 5;
    gData.Jigensuu = 6;
    gOpt.OPTMAX = 5;
    gOpt.OPTREN = 4;
    gOpt.OPT1JKN = 1;
    sOptFormLoad(f);
    dialogs.shown.clear();
  }
  OptForm f;
};

TEST_F(OptBoxTest, EntriesAreCheckedAsTypedAndRoundedHalfToEven) {
  struct Case {
    OptBox box;
    const char* typed;
    OptBoxResult result;
    // A pointer to member lets one loop check a different option for each row.
    int16_t OptionData::*option;
    int16_t value;        // the option afterwards
    const char* message;  // of a refusal
  };
  // Order matters, since a refusal must leave the value of the row before: OPTMAX goes 3, 2, 4 and
  // stays 4 through "7" and "ab". With six periods kBoxDAY takes up to 6, but kBox1JKN must stay
  // below 6, so 5 is its highest entry.
  const Case cases[] = {
      {kBoxDAY, "３", OptBoxResult::Stored, &OptionData::OPTMAX, 3, ""},
      {kBoxDAY, "2.5", OptBoxResult::Stored, &OptionData::OPTMAX, 2, ""},
      {kBoxDAY, "3.5", OptBoxResult::Stored, &OptionData::OPTMAX, 4, ""},
      {kBoxDAY, "7", OptBoxResult::Refused, &OptionData::OPTMAX, 4, "時限数は１～一日の時限数までの範囲で指定してください"},
      {kBoxDAY, "ab", OptBoxResult::Refused, &OptionData::OPTMAX, 4, "数字で入力してください"},
      {kBox1JKN, "6", OptBoxResult::Refused, &OptionData::OPT1JKN, 1, "時限数は１日の時限数より少ない範囲で指定してください"},
      {kBox1JKN, "x", OptBoxResult::Refused, &OptionData::OPT1JKN, 1, "半角数字で入力してください"},
      {kBox1JKN, "5", OptBoxResult::Stored, &OptionData::OPT1JKN, 5, ""},
      {kBoxObi, "29", OptBoxResult::Stored, &OptionData::OBIFLG, 29, ""},
      {kBoxObi, "30", OptBoxResult::Refused, &OptionData::OBIFLG, 29, "あける時限数は１～２９までの範囲で指定してください"},
      {kBoxObi, "0", OptBoxResult::Refused, &OptionData::OBIFLG, 29, "あける時限数は１～２９までの範囲で指定してください"},
      {kBoxTRY, "4", OptBoxResult::Refused, &OptionData::OPTTRYLIMIT, 0, "制限時間は、５～６００秒の範囲で指定してください"},
      {kBoxTRY, "601", OptBoxResult::Refused, &OptionData::OPTTRYLIMIT, 0, "制限時間は、５～６００秒の範囲で指定してください"},
  };
  for (const Case& c : cases) {
    dialogs.shown.clear();
    f.BoxText[c.box] = c.typed;
    EXPECT_EQ(fOptBoxCHK(f, c.box), c.result) << c.typed;
    EXPECT_EQ(gOpt.*c.option, c.value) << c.typed;
    if (c.result == OptBoxResult::Refused) {
      ASSERT_EQ(dialogs.shown.size(), 1u) << c.typed;
      EXPECT_EQ(dialogs.shown[0].text, c.message);
      EXPECT_EQ(dialogs.shown[0].title, "入力エラー");
    } else {
      EXPECT_TRUE(dialogs.shown.empty()) << c.typed;
    }
  }
  EXPECT_EQ(f.BoxText[kBoxDAY], "ab");  // the text stays for the user to mend
  // This entry also replaces the 4 stored in the loop, which is why OPTMAX reads "3" in the
  // settings below.
  f.BoxText[kBoxDAY] = "３";
  fOptBoxCHK(f, kBoxDAY);
  EXPECT_EQ(f.BoxText[kBoxDAY], "3");  // written back half-width
  // Each box writes its key as it stores, a refusal none: the entry
  // outlives the program whatever the close's answer.
  EXPECT_EQ(get("OPTION", "OPT1JKN"), "5");
  EXPECT_EQ(get("OPTION", "OPTMAX"), "3");
  EXPECT_EQ(get("OPTION", "OBIFLG"), "29");
  EXPECT_EQ(get("OPTION", "OPTTRYLIMIT"), "<none>");
}

TEST_F(OptBoxTest, TheTimeLimitFollowsItsCheckBox) {
  f.BoxText[kBoxTRY] = "45";
  EXPECT_EQ(fOptBoxCHK(f, kBoxTRY), OptBoxResult::Stored);
  EXPECT_EQ(gOpt.OPTTRYLIMIT, -45);  // unticked: kept for the next tick, not on
  // The tick only flips the sign, since 45 is long enough to be kept. From then on an entry is
  // stored positive, as 60 is.
  fOptCheckClick(f, kCheckTryLIMIT, true);
  EXPECT_EQ(gOpt.OPTTRYLIMIT, 45);
  f.BoxText[kBoxTRY] = "60";
  fOptBoxCHK(f, kBoxTRY);
  EXPECT_EQ(gOpt.OPTTRYLIMIT, 60);
}

TEST_F(OptBoxTest, DisabledBoxesAreNotCheckedAndEscPutsTheNumberBack) {
  fOptCheckClick(f, kCheckREN, false);
  f.BoxText[kBoxRen] = "zz";
  EXPECT_EQ(fOptBoxCHK(f, kBoxRen), OptBoxResult::Skipped);
  EXPECT_TRUE(dialogs.shown.empty());

  f.BoxText[kBoxDAY] = "9";
  EXPECT_EQ(fOptBoxEsc(f, kBoxDAY), kCheckJIKAN);
  EXPECT_EQ(f.BoxText[kBoxDAY], "5");
  EXPECT_EQ(gOpt.OPTMAX, 5);
  // The 9 would have been refused with six periods. Esc has put back 5 from gOpt, so the check
  // that follows passes and changes nothing.
  EXPECT_EQ(fOptBoxCHK(f, kBoxDAY), OptBoxResult::Stored);
  EXPECT_EQ(gOpt.OPTMAX, 5);
}

}  // namespace
}  // namespace hm
