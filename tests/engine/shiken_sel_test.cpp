// The exam check lists' reading and writing without their windows: the
// subjects offered to a grade, the group's rows and names from the chosen
// subjects and standby teachers, the supervising teachers ticked at opening,
// and the completion with its options.
#include "engine/exam/shiken_sel.h"

#include <gtest/gtest.h>

#include "common/datainit.h"
#include "common/filecmd.h"
#include "common/komagrid.h"
#include "common/runlog.h"
#include "common/runui.h"
#include "engine/runs/kouho_waku.h"
#include "engine/runs/lhr_set.h"
#include "engine/runs/sakusei.h"
#include "common/shiken.h"
#include "common/sinkiapply.h"
#include "engine/exam/shiken_end.h"
#include "engine/exam/shiken_sheet.h"
#include "platform/forms.h"
#include "platform/text.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

// Plays the exam dialogs without opening them. exam() turns hand-made lessons into the grade's
// exam frame, a left click through sShikenRelease then creates or reopens a group, and the
// form-show hook gets each dialog's name and does what the user would do in it. Choices travel in
// the global lists of gSen and results land in gData, gShiken and gOpt. Because that state
// outlives a test, SetUp and TearDown both reset it, and exam() has to run before a test reads its
// exam class from gShiken.
class ShikenSel : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    sDataInit();
    gShiken = ShikenState{};
    gSen = SenState{};
    week(3, 2);
    // Both classes belong to the same grade, so the source lessons of either one count for the
    // single exam class that exam() makes.
    for (int k = 0; k < 2; ++k) gData.ClassTbl[addClass()].Gakunen = "１年";
    // Nine subjects are one more than the eight taught in the second half of the offer test, which
    // leaves number 9 as the one that must be missing.
    const char* subjects[9] = {"数学", "英語", "国語", "理科", "社会", "音楽", "美術", "体育", "技術"};
    for (const char* s : subjects) {
      const int16_t l = addSubject();
      gData.LessonTbl[l].Name = s;
      gData.LessonTbl[l].Ryaku1 = s;
      gData.LessonTbl[l].Ryaku2 = s;
    }
    const char* teachers[3] = {"A", "B", "C"};
    for (const char* t : teachers) gData.TeachTbl[addTeacher()].Name = t;
  }
  void TearDown() override {
    // Some hooks capture locals of their test by reference, so a hook left installed would reach
    // dead variables when the next test opens a form.
    setFormShowHook(nullptr);
    gShiken = ShikenState{};
    gSen = SenState{};
    CheckTest::TearDown();
  }
  // Source lessons (class, subject, teacher), then the exam frame.
  void exam(std::vector<std::array<int, 3>> lessons) {
    // Room 0 means the source lesson has no room. The lessons have to exist before the two calls
    // below, which build the grade's frame and set the lessons aside as the exam's source.
    for (const auto& l : lessons) addJyugyo(l[0], 0, l[1], l[2], {1});
    sShikenGakunenSET();
    sMotoJyugyoSET();
  }
  // Builds a list as a dialog hands it over: entry 0 carries the count, and the chosen items
  // follow from index 1 with their positions. ordered({1, 2}) gives count 2, then item 1 at
  // position 1 and item 2 at position 2.
  static std::vector<SenItem> ordered(std::vector<int> items) {
    std::vector<SenItem> o(items.size() + 2);
    o[0].ItemNo = static_cast<int16_t>(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) o[k + 1] = {static_cast<int16_t>(items[k]), static_cast<int16_t>(k + 1), 1, 0};
    return o;
  }
};

TEST_F(ShikenSel, SubjectsOfferedAreThoseTheGradeWasTaughtUnlessFewerThanFour) {
  // Three different subjects are taught here, so the offer falls back to all nine. The second half
  // teaches eight, and then exactly those are offered.
  exam({{1, 1, 1}, {2, 2, 2}, {1, 3, 3}});
  const int x = gShiken.ShikenGakunen[1].ShikenCls;
  // False counts as a cancelled dialog. The click still returns the number of the new group, which
  // is all that fTSLessonOffer needs.
  setFormShowHook([](const std::string&, bool) { return false; });
  const int16_t g = sShikenRelease(x, 1, 1, 1);
  std::vector<bool> on = fTSLessonOffer(g);
  // Subjects are numbered from 1, so the count skips entry 0.
  EXPECT_EQ(std::count(on.begin() + 1, on.end(), true), 9);

  gShiken = ShikenState{};
  gData.ClassCnt = 2;  // the exam class goes: the next frame makes it anew
  gData.RoomCnt = 0;
  gData.JyugyoCnt = 0;
  gData.SJyugyoCnt = 0;
  std::vector<std::array<int, 3>> eight;
  // The subjects alternate between the classes: 1 goes to class 2, 2 to class 1, and so on. The
  // offer is complete only if it gathers from both classes of the grade.
  for (int s = 1; s <= 8; ++s) eight.push_back({1 + s % 2, s, 1});
  exam(eight);
  const int y = gShiken.ShikenGakunen[1].ShikenCls;
  const int16_t h = sShikenRelease(y, 1, 1, 1);
  on = fTSLessonOffer(h);
  for (int s = 1; s <= 8; ++s) EXPECT_TRUE(on[s]) << s;
  EXPECT_FALSE(on[9]);
}

TEST_F(ShikenSel, ChosenSubjectsAndStandbyTeachersMakeTheRows) {
  // A taught 数学, B 数学 and 英語, C 英語 to the grade.
  exam({{1, 1, 1}, {2, 1, 2}, {1, 2, 2}, {2, 2, 3}});
  const int x = gShiken.ShikenGakunen[1].ShikenCls;
  const int room = gShiken.ShikenGakunen[1].ShikenRoom;
  std::vector<std::string> order;
  // One call of the hook does the work of two dialogs. Writing the subjects fills SenWorkT with
  // the teachers who taught them, already in position order, and writing those teachers then
  // builds the group's rows, so the two writes cannot change places.
  setFormShowHook([&](const std::string& name, bool) {
    order.push_back(name);
    if (name == "frmTSLessonSEL") {
      sTSLessonWrite(ordered({1, 2}));
      std::vector<int> pos;
      for (int t = 1; t <= 3; ++t) pos.push_back(gSen.SenWorkT[t].JunNo);
      EXPECT_EQ(pos, (std::vector<int>{1, 2, 3}));
      sTSTeachWrite(fSenOrdered(gSen.SenWorkT, 3, 5));
    }
    return true;
  });
  const int16_t g = sShikenRelease(x, 1, 2, 1);
  // This is a reference, so the checks after the reopening read the new contents of the same
  // group.
  const SJyugyoRec& s = gData.SJyugyoTbl[g];
  EXPECT_EQ(Trim(s.Name.view()), "１年数学英語");
  EXPECT_EQ(Trim(s.Ryaku1.view()), "数学英語");
  ASSERT_EQ(s.RowCnt, 3);
  // Pairs of subject and teacher by row. Row 1 takes 数学 with A and row 2 英語 with B; there is no
  // third subject, so row 3 repeats 英語 for C.
  const int want[3][2] = {{1, 1}, {2, 2}, {2, 3}};
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(s.Rows[r].Lesson, want[r - 1][0]) << r;
    EXPECT_EQ(s.Rows[r].Teach, want[r - 1][1]) << r;
    EXPECT_EQ(s.Rows[r].Class, x) << r;
    EXPECT_EQ(s.Rows[r].Room, room) << r;
    EXPECT_EQ(s.Rows[r].KomaMark.charAt(1), "○") << r;
    EXPECT_EQ(Trim(s.TextA[r].view()), "待機") << r;
  }
  // Complete, the group is at its period, once per row of the exam class.
  EXPECT_EQ(gData.KomaSlotC[x][slotIndex(2, 1)].SlotCnt, 3);
  EXPECT_EQ(gData.KomaSlotC[x][slotIndex(2, 1)].SlotIdx[1], g);

  // Reopened with only 数学 chosen: two rows stay, both 数学; its teachers
  // arrive ticked without positions.
  setFormShowHook([&](const std::string& name, bool) {
    if (name == "frmTSLessonSEL") {
      std::vector<SenItem> w(gData.LessonCnt + 2);
      int16_t n = 0;
      sTSLessonReopenTick(w, n);
      // Subjects are counted, not rows: the three rows hold 数学 once and 英語 twice, which makes 2.
      EXPECT_EQ(n, 2);
      sTSLessonWrite(ordered({1}));
      EXPECT_EQ(gSen.SenWorkT[1].ChkFlg, 1);
      EXPECT_EQ(gSen.SenWorkT[1].JunNo, 0);
    }
    return true;
  });
  sShikenRelease(x, 1, 2, 1);
  EXPECT_EQ(Trim(s.Name.view()), "１年数学");
  // This time the hook writes only subjects and no teachers, so the three rows stay and each of
  // them receives the one remaining subject.
  EXPECT_EQ(s.RowCnt, 3);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(s.Rows[r].Lesson, 1) << r;
}

TEST_F(ShikenSel, SupervisorsStartTickedButHomeroomAndDummy) {
  gData.TeachTbl[1].Name = "担任";
  gData.TeachTbl[2].Name = "ダミー";
  // The name has to match as a whole. 担任2 merely begins with 担任, so it is ticked, and as the first
  // ticked teacher it gets position 1.
  gData.TeachTbl[3].Name = "担任2";
  std::vector<SenItem> w;
  int16_t n = 0;
  sTTeachPreTick(w, n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(w[1].ChkFlg, 0);
  EXPECT_EQ(w[2].ChkFlg, 0);
  EXPECT_EQ(w[3].JunNo, 1);
}

TEST_F(ShikenSel, CompletionSharesSetsTheOptionsAndEndsTheExamMode) {
  exam({{1, 1, 1}, {2, 2, 2}});
  gFileCmd.SinkiMode = 2;
  // Limits come out of the completion as zero or negative: 5 becomes -5, -3 stays -3, and 0 stays
  // 0. The mix of signs shows that a value already negative is not turned back to positive.
  gData.TeachTbl[1].DayMax = 5;
  gData.TeachTbl[2].DayMax = -3;
  gData.TeachTbl[3].MinFree = 2;
  gData.TeachTbl[3].NoSameClass = 1;
  gOpt.OPTMAX = 6;
  gOpt.OPTREN = -4;
  gOpt.OPT1JKN = 0;
  gOpt.gstrOptReg = "2";
  gSen.SenListT = ordered({1, 2, 3});
  gSen.SenWorkC.assign(gData.ClassCnt + 2, {});
  int16_t n = 0;
  // Ticks both classes of the grade. The completion turns these ticks into SenListC with count 2
  // and empties the working list.
  for (int c = 1; c <= 2; ++c) sSenTick(gSen.SenWorkC, n, c);
  sShikenKanryou(1, n, true);
  EXPECT_GT(gData.JyugyoCnt, 0);
  EXPECT_EQ(gSen.SenListC[0].ItemNo, 2);
  EXPECT_TRUE(gSen.SenWorkC.empty());
  EXPECT_EQ(gOpt.SIKO, 6);
  EXPECT_EQ(gOpt.ONAJI, 0);
  EXPECT_EQ(gOpt.OPTMAX, -6);
  EXPECT_EQ(gOpt.OPTREN, -4);
  EXPECT_EQ(gOpt.OPT1JKN, 0);
  EXPECT_EQ(gOpt.gstrOptReg, "0");
  // The options are checked in the stored settings too, since changing gOpt alone would not last
  // beyond the session.
  EXPECT_EQ(get("USER", "gstrOptReg"), "0");
  EXPECT_EQ(get("OPTION0", "SIKO"), "6");
  EXPECT_EQ(gData.TeachTbl[1].DayMax, -5);
  EXPECT_EQ(gData.TeachTbl[2].DayMax, -3);
  EXPECT_EQ(gData.TeachTbl[3].MinFree, -2);
  EXPECT_EQ(gData.TeachTbl[3].NoSameClass, 0);
  EXPECT_EQ(gFileCmd.SinkiMode, 0);
  EXPECT_EQ(dialogs.messages().back(), "試験時間割のデータを登録しました。作成をおこなって時間割を完成させてください");

  // Cancelled: the message still, no lesson, no option touched.
  gData.JyugyoCnt = 0;
  // 4 differs from the 6 that a real completion writes, so an option touched by the cancelled run
  // would show.
  gOpt.SIKO = 4;
  gFileCmd.SinkiMode = 2;
  dialogs.shown.clear();
  sShikenKanryou(2, 0, true);
  EXPECT_EQ(gData.JyugyoCnt, 0);
  EXPECT_EQ(gOpt.SIKO, 4);
  EXPECT_EQ(gFileCmd.SinkiMode, 0);
  EXPECT_EQ(dialogs.shown.at(0).title, "登録終了");
}

TEST_F(ShikenSel, CreationPlacesTheSupervisionInExamPeriodsOnly) {
  exam({{1, 1, 1}, {2, 2, 2}, {1, 2, 3}});
  const int x = gShiken.ShikenGakunen[1].ShikenCls;
  // The grade sits exams at (1, 1), (2, 2) and (3, 1) only.
  for (int d = 1; d <= 3; ++d)
    for (int p = 1; p <= 2; ++p) sShikenRelease(x, 2, d, p);
  for (const auto& [d, p] : {std::pair{1, 1}, {2, 2}, {3, 1}}) sShikenRelease(x, 2, d, p);
  gSen.SenListT = ordered({1, 2, 3});
  gSen.SenWorkC.assign(gData.ClassCnt + 2, {});
  int16_t n = 0;
  for (int c = 1; c <= 2; ++c) sSenTick(gSen.SenWorkC, n, c);
  sShikenKanryou(1, n, true);
  ASSERT_EQ(gData.JyugyoCnt, 6);
  sLogSet("");
  HeadlessRunUi ui;
  // Declared after ui and therefore destroyed before it, so the pointer it was given stays valid
  // for its whole life.
  ScopedRunUi scoped{&ui};
  subLHRSet();
  sKouhoWakuSET();
  EXPECT_EQ(subSakusei(0), 0);
  int placed = 0;
  for (int i = 1; i <= gData.JyugyoCnt; ++i) {
    const JyugyoRec& j = gData.JyugyoTbl[i];
    // Day 0 marks a lesson the run left unplaced. That is allowed here, so only placed lessons are
    // checked, and the count after the loop makes sure there was at least one.
    if (j.Day[1] == 0) continue;
    ++placed;
    // The right clicks also switched the grade's ordinary classes, which is why the lesson's own
    // class must be open at that cell.
    EXPECT_EQ(gData.ClassTbl[j.Class].Grid.at(j.Day[1], j.Period[1]), 1) << i;
    EXPECT_TRUE((j.Day[1] == 1 && j.Period[1] == 1) || (j.Day[1] == 2 && j.Period[1] == 2) ||
                (j.Day[1] == 3 && j.Period[1] == 1))
        << i;
  }
  EXPECT_GT(placed, 0);
}

}  // namespace
}  // namespace hm
