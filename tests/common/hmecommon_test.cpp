/*
 * Checks the small readers and the failure dialog that the timetable-file code shares. The date,
 * time and teacher readers are given good and bad texts, to see both the value and what stays
 * untouched when a text is refused or too short. The dialog test scripts the user's answers and
 * looks at the boxes shown.
 */
#include "common/hmecommon.h"

#include <gtest/gtest.h>

#include <string>

#include "common/hmetoken.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace hm {
namespace {

TEST(HmeCommon, HeaderDateAndTime) {
  struct Case {
    const char* text;
    bool date;  // read as a date, else as a time
    const char* want;  // nullptr: refused
  };
  // Accepted values are padded to full width, and missing seconds become 00. 2000 is a leap year
  // because it divides by 400; 1900 is not.
  const Case cases[] = {
      {"2024/02/29", true, "2024/02/29"},  {"2023/02/29", true, nullptr},   {"2000/2/29", true, "2000/02/29"},
      {"1900/02/29", true, nullptr},       {" 2024-4-1 ", true, "2024/04/01"}, {"2024/04/31", true, nullptr},
      {"2024/04", true, nullptr},          {"2024/04/01/1", true, nullptr}, {"2024/0a/01", true, nullptr},
      {"9:05", false, "09:05:00"},         {"23:59:59", false, "23:59:59"}, {"24:00", false, nullptr},
      {"12:60", false, nullptr},           {"12", false, nullptr},         {"12-30", false, nullptr},
  };
  for (const Case& c : cases) {
    // The marker shows that a refused text leaves the output alone.
    std::string out = "<kept>";
    const bool ok = c.date ? fHmeReadDate(c.text, out) : fHmeReadTime(c.text, out);
    EXPECT_EQ(ok, c.want != nullptr) << c.text;
    EXPECT_EQ(out, c.want ? c.want : "<kept>") << c.text;
  }
}

TEST(HmeCommon, TeacherPackedText) {
  TeachRec r;
  r.NoSameClass = 7;
  // Character 1 is NoBreak, 2 is NoSameClass, 3 and 4 are MinFree ("03" gives 3), and the rest is
  // the memo.
  ASSERT_EQ(fHmeTeachPackedRead("1-03memo", r), 0);
  EXPECT_EQ(r.NoBreak, 1);
  EXPECT_EQ(r.NoSameClass, 7);  // "-" leaves it
  EXPECT_EQ(r.MinFree, 3);
  EXPECT_EQ(r.Memo, "memo");

  TeachRec s;
  s.MinFree = 5;
  ASSERT_EQ(fHmeTeachPackedRead("1", s), 0);  // too short for the rest
  EXPECT_EQ(s.NoBreak, 1);
  EXPECT_EQ(s.MinFree, 5);
  EXPECT_EQ(fHmeTeachPackedRead("01x3", s), kErrHmeTypeMismatch);
}

TEST(HmeCommon, RetryOnlyForAFailureThatMayComeRight) {
  ScriptedDialogs dialogs;
  setDialogService(&dialogs);
  // The second answer is Retry as well, so the false result there comes from the kind of error and
  // not from the answer.
  dialogs.msgAnswers = {MsgAnswer::Retry, MsgAnswer::Retry, MsgAnswer::Cancel};
  EXPECT_TRUE(fHmeFailRetry("x", kErrDiskNotReady, "エラー"));
  EXPECT_FALSE(fHmeFailRetry("x", kErrFileNotFound, "エラー"));  // an OK box never retries
  EXPECT_FALSE(fHmeFailRetry("x", kErrPermission, "エラー"));
  setDialogService(nullptr);
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::RetryCancel);
  EXPECT_EQ(dialogs.shown[1].buttons, MsgButtons::OK);
  EXPECT_EQ(dialogs.shown[1].title, "エラー");
}

}  // namespace
}  // namespace hm
