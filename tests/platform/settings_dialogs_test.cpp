/*
 * Checks the settings functions against an in-memory store, and the dialog functions against
 * scripted answers or no service at all. Both go through an installed backend: the fixture sets
 * and removes the store, while ScopedDialogService binds the scripted dialogs to a scope.
 */
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/settings.h"

namespace hm {
namespace {

// Each test gets a fresh fixture and so starts with an empty store. TearDown detaches the store
// while it still exists, as the settings functions work through the pointer handed over in SetUp.
class SettingsTest : public ::testing::Test {
protected:
  void SetUp() override { setSettingsStore(&store); }
  void TearDown() override { setSettingsStore(nullptr); }
  MemorySettingsStore store;
};

TEST_F(SettingsTest, SectionAndKeyNamesAreCaseInsensitive) {
  SaveSetting("devidada2018", "OPTION", "SIKO", "6");
  EXPECT_EQ(GetSetting("devidada2018", "option", "siko"), "6");
  SaveSetting("devidada2018", "Option", "Siko", "10");
  EXPECT_EQ(GetSetting("devidada2018", "OPTION", "SIKO"), "10");
  // Both saves went to one entry, although their names differ in case.
  EXPECT_EQ(store.size(), 1u);
  // The application name is not folded: another program's settings stay apart.
  EXPECT_EQ(GetSetting("harumonen", "OPTION", "SIKO", "x"), "x");
}

TEST_F(SettingsTest, NumericReadsKeepTheDefaultForMissingOrBadValues) {
  struct Case {
    const char* stored;  // nullptr: key absent
    int16_t expected;
  };
  // 40000 is a number but does not fit int16_t, so it counts as bad and gives the default 4;
  // blanks around 12 do no harm.
  const Case cases[] = {{nullptr, 4}, {"7", 7}, {"-5", -5}, {"abc", 4}, {"", 4}, {"40000", 4}, {" 12 ", 12}};
  for (const Case& c : cases) {
    store.clear();
    if (c.stored) SaveSetting("app", "S", "K", c.stored);
    EXPECT_EQ(GetSettingInt("app", "S", "K", 4), c.expected) << (c.stored ? c.stored : "(absent)");
  }
}

TEST_F(SettingsTest, DeleteRemovesKeyOrWholeSection) {
  SaveSetting("app", "Recent", "File1", "a");
  SaveSetting("app", "Recent", "File2", "b");
  // A section whose name merely begins with the deleted one; it must survive the section delete
  // below.
  SaveSetting("app", "RecentX", "File1", "c");
  DeleteSetting("app", "recent", "file1");
  EXPECT_EQ(GetSetting("app", "Recent", "File1", "-"), "-");
  EXPECT_EQ(GetSetting("app", "Recent", "File2"), "b");
  DeleteSetting("app", "RECENT");
  EXPECT_EQ(GetSetting("app", "Recent", "File2", "-"), "-");
  EXPECT_EQ(GetSetting("app", "RecentX", "File1"), "c");
}

TEST(DialogsTest, ScriptedAnswersThenDefaultButton) {
  ScriptedDialogs d;
  ScopedDialogService use(&d);
  d.msgAnswers = {MsgAnswer::No};
  EXPECT_EQ(MsgBox("保存しますか", MsgButtons::YesNoCancel, MsgIcon::Question, "題"), MsgAnswer::No);
  // The one scripted answer is used up, so the default button decides: the third of Yes, No,
  // Cancel. The next call names no default and gets the first button, Retry.
  EXPECT_EQ(MsgBox("二つ目", MsgButtons::YesNoCancel, MsgIcon::Question, "", 3), MsgAnswer::Cancel);
  EXPECT_EQ(MsgBox("三つ目", MsgButtons::RetryCancel), MsgAnswer::Retry);
  ASSERT_EQ(d.messages().size(), 3u);
  EXPECT_EQ(d.shown[0].title, "題");
  EXPECT_EQ(d.messages()[1], "二つ目");

  d.inputAnswers = {""};
  EXPECT_EQ(InputBox("秒数", "", "300"), "");  // Cancel gives ""
  EXPECT_EQ(InputBox("秒数", "", "300"), "300");

  int32_t color = 5;
  // In the script -1 plays a cancelled colour dialog: the call returns false and leaves the
  // caller's colour alone.
  d.colorAnswers = {-1, 0x123456};
  EXPECT_FALSE(dialogs().colorDialog(color));
  EXPECT_EQ(color, 5);
  EXPECT_TRUE(dialogs().colorDialog(color));
  EXPECT_EQ(color, 0x123456);
}

TEST(DialogsTest, WithoutAServiceEveryBoxAnswersItsDefault) {
  // The last argument picks the second button, No, as the default.
  EXPECT_EQ(MsgBox("x", MsgButtons::YesNo, MsgIcon::None, "", 2), MsgAnswer::No);
  EXPECT_EQ(MsgBox("x", MsgButtons::OKCancel), MsgAnswer::OK);
  EXPECT_EQ(MsgBox("disk", MsgButtons::RetryCancel), MsgAnswer::Cancel);  // never retries for ever
  FileDialogRequest r;
  EXPECT_EQ(dialogs().fileDialog(r), "");
}

}  // namespace
}  // namespace hm
