/*
 * Checks the shared helpers against the globals they work on: the nested hourglass count, path and
 * quote handling, the guide message queue and the teachers' hour totals. The fixture supplies the
 * data tables and records the dialogs, and each test fills just the parts its helper reads. Table
 * records count from 1, so the tables are sized beyond their counts.
 */
#include "common/helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime.h"
#include "tests/common/data_fixture.h"
#include "tests/platform/own_temp.h"

namespace hm {
namespace {

class Helpers : public DataTest {};

TEST_F(Helpers, HourglassIsNestedAndNeverBelowZero) {
  std::vector<int> other;
  // The hook holds a reference to the local vector, so it has to be taken out again before the
  // test returns.
  setMousePointerHook([&](int p) { other.push_back(p); });
  while (hourglassDepth() > 0) hourglassOff();
  const int base = 0;
  // 11 raises the count and 0 lowers it: two raises and one lowering leave 1. Of the two lowerings
  // at the end, the first reaches 0 and the second must not give -1.
  sMousePtrSET(11);
  sMousePtrSET(11);
  sMousePtrSET(0);
  EXPECT_EQ(hourglassDepth(), base + 1);
  sMousePtrSET(99);  // another pointer: set at once, count untouched
  EXPECT_EQ(hourglassDepth(), base + 1);
  sMousePtrSET(0);
  sMousePtrSET(0);
  EXPECT_EQ(hourglassDepth(), 0);
  EXPECT_EQ(other, std::vector<int>{99});
  setMousePointerHook(nullptr);
}

TEST_F(Helpers, FileUmuOpensFilesNotFolders) {
  const test::OwnTempDir temp("hm_helpers_test");
  const auto& dir = temp.path();
  const auto file = dir / "a b.hme";
  std::ofstream(file) << "x";
  EXPECT_TRUE(fFileUmu(file.string()));
  EXPECT_TRUE(fFileUmu(" \"" + file.string() + "\" "));
  EXPECT_FALSE(fFileUmu(dir.string()));
  EXPECT_FALSE(fFileUmu((dir / "missing.hme").string()));
  EXPECT_FALSE(fFileUmu(""));
}

TEST_F(Helpers, FolderFileSplit) {
  const std::string cwd = std::filesystem::current_path().string();
  struct Case {
    const char *path, *folder, *name;
  };
  // The folder comes without its closing separator, so a file in the root has an empty folder,
  // while a bare name gets the current directory.
  const Case cases[] = {{"C:\\data\\a.hme", "C:\\data", "a.hme"},
                        {"C:a.hme", "C:", "a.hme"},
                        {"/home/u/a.hme", "/home/u", "a.hme"},
                        {"/a.hme", "", "a.hme"},
                        {"a.hme", cwd.c_str(), "a.hme"}};
  for (const Case& c : cases) {
    std::string folder, name;
    sFolderFileGet(c.path, folder, name);
    EXPECT_EQ(folder, c.folder) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
  }
}

TEST_F(Helpers, QuoteCut) {
  // Quotes go only as a pair around the trimmed text: a lone quote cannot be its own partner.
  const std::pair<const char*, const char*> cases[] = {
      {"  \"a b\"  ", "a b"}, {"\"", "\""}, {"\"a", "\"a"}, {"\"\"", ""}, {" plain ", "plain"}};
  for (auto [in, out] : cases) EXPECT_EQ(fQuoteCut(in), out) << in;
}

TEST_F(Helpers, GuideQueueShowsEachMessageOnceThenStaysSilent) {
  EXPECT_TRUE(sGuideMsgSET(39, {"一", "二", "三"}));
  EXPECT_FALSE(sGuideMsgSET(39, {"again"}));  // shown-once flag set
  sGuideMsgDisp();
  sGuideMsgDisp();
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_EQ(dialogs.shown[0].title, "ガイドメッセージ(続きあり)");
  EXPECT_EQ(dialogs.shown[0].text, "一\r\rメッセージの続きが有ります");
  EXPECT_EQ(dialogs.shown[1].title, "ガイドメッセージ(続きあり)");
  EXPECT_EQ(dialogs.shown[2].title, "ガイドメッセージ");
  EXPECT_EQ(dialogs.shown[2].text.rfind("三\r\rガイドメッセージが不要な場合は", 0), 0u);
  EXPECT_EQ(gUi.GuideCnt, 0);

  sGuideFlgClear();
  EXPECT_TRUE(sGuideMsgSET(39, {""}));
  sGuideMsgDisp();
  EXPECT_EQ(dialogs.shown.back().text, "情報表示を確認して下さい");
  EXPECT_EQ(gUi.GuideCnt, 1);  // the queue stays
}

TEST_F(Helpers, TeacherHoursCountNoCountSubjectsUnlessExcluded) {
  TimetableData& d = gData;
  d.Nissuu = 1;
  d.Jigensuu = 3;
  d.TeachCnt = 1;
  d.TeachTbl.resize(3);
  d.LessonCnt = 2;
  d.LessonTbl.resize(4);
  d.LessonTbl[1].NoCount = 1;
  d.JyugyoCnt = 2;
  d.JyugyoTbl.resize(3);
  d.JyugyoTbl[1].Lesson = 1;
  d.JyugyoTbl[2].Lesson = 2;
  d.SJyugyoCnt = 1;
  d.SJyugyoTbl.resize(2);
  d.SJyugyoTbl[1].RowCnt = 2;
  // This row names a counted subject for another teacher. Taking it instead of teacher 1's own row
  // would give 2 counted hours and 1 uncounted.
  d.SJyugyoTbl[1].Rows[1].Teach = 5;
  d.SJyugyoTbl[1].Rows[1].Lesson = 2;
  d.SJyugyoTbl[1].Rows[2].Teach = 1;
  d.SJyugyoTbl[1].Rows[2].Lesson = 1;
  d.KomaSlotT.assign(3, KomaSlotRow{});
  d.KomaSlotNoT.assign(3, KomaSlotNoRow{});
  // idx is a lesson number for stat 10 and 20, but a group number for stat 40.
  auto put = [&](int p, int idx, int stat) {
    sSlotEntryAdd(d.KomaSlotT[1][slotIndex(1, p)], d.KomaSlotNoT[1][slotIndex(1, p)], idx, 1, 1, stat);
  };
  put(1, 1, 20);  // lesson of a NoCount subject
  put(2, 2, 10);  // counted lesson
  put(3, 1, 40);  // group: the teacher's row has the NoCount subject

  sTeachJisuCount();
  // Row 1 holds the counted hours (period 2), row 2 those of NoCount subjects (periods 1 and 3)
  // and row 0 the sum, 1 + 2 = 3. With OPTLCNT at 1, row 2 drops to 0 and the sum to 1.
  EXPECT_EQ(gOut.TeachJisu[1][1], 1);
  EXPECT_EQ(gOut.TeachJisu[2][1], 2);
  EXPECT_EQ(gOut.TeachJisu[0][1], 3);
  EXPECT_EQ(gOut.TeachJisu[0].size(), 3u);

  gOpt.OPTLCNT = 1;
  sTeachJisuCount();
  EXPECT_EQ(gOut.TeachJisu[2][1], 0);
  EXPECT_EQ(gOut.TeachJisu[0][1], 1);
}

}  // namespace
}  // namespace hm
