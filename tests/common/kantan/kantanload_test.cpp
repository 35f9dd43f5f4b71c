// Reading and writing ".hmx" files.
#include <gtest/gtest.h>

#include <random>

#include "common/kantan/kantanload.h"
#include "common/kantan/kantanpage.h"
#include "common/kantan/kantansave.h"
#include "tests/common/kantan/kantan_fixture.h"
#include "tests/common/slot_compare.h"

namespace hm {
namespace {

using KantanLoad = KantanTest;

TEST_F(KantanLoad, ListsMakeOneRowPerEntryAndTheLastEntryCarriesOn) {
  sKantanLoad(file("a.hmx", {"１年:国語,数学:先生Ａ:4:::", "１年:国語,数学,理科:先生Ａ,先生Ｄ:3:::"}));
  ASSERT_EQ(rows().size(), 5u);
  EXPECT_EQ(subject(rows()[0].Lesson), "国語");
  EXPECT_EQ(subject(rows()[1].Lesson), "数学");
  for (int i : {0, 1}) {
    EXPECT_EQ(teacher(rows()[i].Teach), "先生Ａ");
    EXPECT_EQ(rows()[i].Tani, 4);
    EXPECT_EQ(rows()[i].ClassBun, "1,2,3,4");
    EXPECT_EQ(rows()[i].Jid, subject(rows()[i].Lesson));
    EXPECT_EQ(rows()[i].Incomplete, 0);
  }
  // Unknown names are added; the third row takes the last teacher.
  EXPECT_EQ(subject(rows()[4].Lesson), "理科");
  EXPECT_EQ(teacher(rows()[3].Teach), "先生Ｄ");
  EXPECT_EQ(teacher(rows()[4].Teach), "先生Ｄ");
  EXPECT_EQ(gData.LessonCnt, 3);
  EXPECT_EQ(gData.TeachCnt, 4);
  EXPECT_GE(gData.KomaSlotL.size(), 4u);
  EXPECT_EQ(gData.LessonTbl[3].Syuyou, 1);
  EXPECT_EQ(gData.LessonTbl[3].No, 3);
}

TEST_F(KantanLoad, GradeFields) {
  struct Case {
    const char* line;
    int16_t grade;
    int16_t incomplete;
    const char* split;
  } cases[] = {
      {"1年:国語:先生Ａ:4:::", 1, 0, "1,2,3,4"},
      {":国語:先生Ａ:4:::", 16, 1, ""},          // ほか has no class here
      {"学年なし:国語:先生Ａ:4:::", 0, 0, "1"},   // the class without a grade
      {"中学1年:国語:先生Ａ:4:::", 0, 1, "1"},    // unknown name: grade 0, incomplete
      {"２年:国語:先生Ａ", 2, 1, "1,2"},           // three fields: units 0
  };
  for (const Case& c : cases) {
    sKantanLoad(file("g.hmx", {c.line}));
    ASSERT_EQ(rows().size(), 1u) << c.line;
    EXPECT_EQ(rows()[0].Gakunen, c.grade) << c.line;
    EXPECT_EQ(rows()[0].Incomplete, c.incomplete) << c.line;
    EXPECT_EQ(rows()[0].ClassBun, c.split) << c.line;
  }
  EXPECT_EQ(rows()[0].TaniText, "０");
}

TEST_F(KantanLoad, BrokenLineStopsWithEarlierRowsKept) {
  for (const char* bad : {"１年:国語", ""}) {
    dialogs.shown.clear();
    sKantanLoad(file("b.hmx", {"１年:国語:先生Ａ:4:::", bad, "１年:数学:先生Ａ:4:::"}));
    EXPECT_EQ(rows().size(), 1u);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].rfind("授業設定データファイルが読み込めません。", 0), 0u);
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
  }
  dialogs.shown.clear();
  sKantanLoad((dir / "none.hmx").string());
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(dialogs.shown.at(0).title, "ファイルオープンエラー");
}

TEST_F(KantanLoad, GroupsLessonIdAndCounters) {
  sKantanLoad(file("g.hmx", {"２年:国語,数学:先生Ｂ,担任:2②:芸術:1-2:ID:with:colon", "２年:国語:ダミー:5:芸術:2:",
                             "１年:国語:先生Ａ:99:::"}));
  ASSERT_EQ(rows().size(), 4u);
  EXPECT_EQ(rows()[0].Jid, "ID:with:colon");
  EXPECT_EQ(rows()[0].SNo, 1);
  EXPECT_EQ(rows()[1].SNo, 1);
  // The repeated group takes units and split of its first row.
  EXPECT_EQ(rows()[2].Tani, 2);
  EXPECT_EQ(rows()[2].TaniText, "2②");
  EXPECT_EQ(rows()[2].ClassBun, "1-2");
  EXPECT_EQ(gKantanN.KantanSName, (std::vector<std::string>{"", "芸術"}));
  EXPECT_EQ(gKantanN.KantanTanninCnt, 1);
  EXPECT_EQ(gKantanN.KantanDummyCnt, 1);
  // Units past 32 are clamped and logged.
  EXPECT_EQ(rows()[3].Tani, 32);
  EXPECT_NE(sLogText().find("単位数「99」"), std::string::npos);
}

// Random small files of known and new names in lists, groups and broken
// lines: after every read the slot records of the subjects and teachers are
// what growing them name by name gave (the rows held before as they were,
// one empty row for each name added, none taken away when more were held),
// and they are so already when a broken line's message is shown.
TEST_F(KantanLoad, SlotRecordsAfterAReadAreThoseGrownNameByName) {
  struct Watch : ScriptedDialogs {
    int unfit = 0;
    MsgAnswer msgBox(const MsgBoxRequest& req) override {
      const TimetableData& d = gData;
      unfit += d.KomaSlotL.size() < d.LessonCnt + 1u || d.KomaSlotNoL.size() < d.LessonCnt + 1u ||
               d.KomaSlotT.size() < d.TeachCnt + 1u || d.KomaSlotNoT.size() < d.TeachCnt + 1u;
      return ScriptedDialogs::msgBox(req);
    }
  } watch;
  ScopedDialogService scoped(&watch);
  std::mt19937 rng(85);
  auto pick = [&](int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
  auto names = [&](const char* stem) {
    std::string list;
    for (int e = 0, n = 1 + pick(3); e < n; ++e) list += (e ? "," : "") + std::string(stem) + std::to_string(pick(6));
    return list;
  };
  const TimetableData base = gData;
  for (int round = 0; round < 200 && !HasFailure(); ++round) {
    gData = base;
    TimetableData& d = gData;
    // Rows that hold something, and a teacher table longer than its names.
    sSlotEntryAdd(d.KomaSlotL[1][3], d.KomaSlotNoL[1][3], 1, 1, 1, 21);
    sSlotRowsFit(d.KomaSlotT, d.KomaSlotNoT, d.TeachCnt + pick(4));
    sSlotEntryAdd(d.KomaSlotT.back()[7], d.KomaSlotNoT.back()[7], 2, 1, 1, 11);
    std::vector<std::string> text;
    for (int l = 0, n = 1 + pick(6); l < n; ++l) {
      const char* grades[] = {"１年", "２年", ""};
      text.push_back(pick(8) == 0 ? "１年:国語"
                                  : std::string(grades[pick(3)]) + ":" + names(pick(2) ? "国語" : "科目") + ":" +
                                        names(pick(2) ? "先生Ａ" : "先生") + ":2:" + (pick(3) ? "" : "選択") + "::");
    }
    DerivedSnapshot expected = DerivedSnapshot::take();
    const int16_t lessons = d.LessonCnt, teachers = d.TeachCnt;
    sKantanLoad(file("r.hmx", text));
    for (int c = lessons; c <= d.LessonCnt; ++c) sSlotRowsFit(expected.s[2], expected.n[2], c);
    for (int c = teachers; c <= d.TeachCnt; ++c) sSlotRowsFit(expected.s[3], expected.n[3], c);
    EXPECT_EQ(derivedDiff(DerivedSnapshot::take(), expected, true), "") << "round " << round;
  }
  EXPECT_GT(watch.shown.size(), 10u);
  EXPECT_EQ(watch.unfit, 0);
}

TEST_F(KantanLoad, WrittenAndReadBackGiveTheSameRows) {
  sKantanLoad(file("a.hmx", {"１年:国語,数学:先生Ａ,先生Ｃ:4②:選択:1-2,3-4:X1", "学年なし:国語:先生Ｂ:3:::",
                             "２年:数学:担任:①:::", ":国語:先生Ａ:2:::"}));
  const std::vector<KantanNRec> before = rows();
  const std::string out = (dir / "out.hmx").string();
  ASSERT_EQ(fKantanSave(out), 0);
  EXPECT_EQ(lines(out)[2], "学年なし:国語:先生Ｂ:3::1:国語");
  sKantanLoad(out);
  EXPECT_EQ(rows(), before);
}

TEST_F(KantanLoad, SaveFailureKeepsTheOldFileAndBusyIsNoSuccess) {
  sKantanLoad(file("a.hmx", {"１年:国語:先生Ａ:4:::"}));
  dialogs.msgAnswers = {MsgAnswer::OK};
  EXPECT_EQ(fKantanSave((dir / "no" / "such" / "x.hmx").string()), kErrPathNotFound);
  EXPECT_EQ(dialogs.shown.at(0).title, "エラー");
  gKantanN.SaveBusy = 1;
  EXPECT_EQ(fKantanSave((dir / "y.hmx").string()), kKantanSaveBusy);
  EXPECT_FALSE(fFileExists((dir / "y.hmx").string()));
}

TEST_F(KantanLoad, PageStoreMovesTheGradeToTheEnd) {
  sKantanLoad(file("a.hmx", {"１年:国語:先生Ａ:4:::", "２年:国語:先生Ａ:4:::", "１年:数学:先生Ａ:4:::"}));
  sKantanPageStore(1, {{2, 1, "3③", 0, "1,2", "J"}, {1, 2, "40", 0, "3", ""}});
  ASSERT_EQ(rows().size(), 3u);
  EXPECT_EQ(rows()[0].Gakunen, 2);
  EXPECT_EQ(rows()[1].BlockLen, 3);
  EXPECT_EQ(rows()[2].Tani, 32);
  sKantanPageStore(1, {});
  EXPECT_EQ(rows().size(), 1u);
}

}  // namespace
}  // namespace hm
