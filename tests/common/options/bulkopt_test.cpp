// Per-teacher and per-subject options in bulk without their windows: the
// sizing, the tick rule and number boxes, what the writer stores, the
// switch, the search and the closing questions.
#include "common/options/bulkopt.h"

#include <gtest/gtest.h>

#include "common/itte.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

// Drives the bulk option code through plain BulkOpt values and checks their state, the stored
// records and the recorded dialogs. The fixture starts from a school to which nothing was added,
// teachers or subjects fills it, and open picks the option number before it loads the entries.
// From there a test ticks or edits E, stores with sBulkPUT, sBulkApply or sBulkSwitch, and reads
// gData back. Tables, option numbers and undo history are shared globals, so an open must follow
// the data it is to show.
class BulkOptTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    SchoolBuilder b(5, 6);
    (void)b;
  }
  static void teachers(int n) {
    SchoolBuilder b(5, 6);
    for (int i = 0; i < n; ++i) gData.TeachTbl[b.addTeacher()].Name = "先生" + std::to_string(i + 1);
  }
  static void subjects(int n) {
    SchoolBuilder b(5, 6);
    for (int i = 0; i < n; ++i) gData.LessonTbl[b.addSubject()].Name = "科目" + std::to_string(i + 1);
  }
  // The option number has to be set first: sBulkOpen is handed the kind but no option.
  BulkOpt open(BulkKind k, int option, double avail = 20000) {
    sBulkOptNoSET(k, option);
    BulkOpt b;
    bool guide = false;
    sBulkOpen(b, k, avail, guide);
    return b;
  }
};

TEST_F(BulkOptTest, SizesAndPages) {
  struct Row {
    BulkKind k;
    int n;
    double avail;
    double width, height;
    int pages;
  };
  const Row rows[] = {
      {BulkKind::Teacher, 45, 20000, 7400, 7300, 1},   // 6768 raised
      {BulkKind::Teacher, 16, 20000, 7400, 6300, 1},
      {BulkKind::Subject, 10, 20000, 8200, 6000, 1},   // 6668 raised
      {BulkKind::Teacher, 181, 8000, 7400, 7300, 4},   // 3 columns of 20
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.n);
    if (r.k == BulkKind::Teacher) teachers(r.n);
    else subjects(r.n);
    BulkOpt b = open(r.k, 1, r.avail);
    EXPECT_EQ(b.Width, r.width);
    EXPECT_EQ(b.Height, r.height);
    EXPECT_EQ(b.Pages, r.pages);
    EXPECT_EQ(b.PageSwitch, r.pages > 1);
    if (r.pages == 4) {
      // Three columns of 20 make 60 a page, so 180 is the last entry of page 3 and 181 opens page
      // 4. Entry 21 heads the second column.
      EXPECT_EQ(b.PerPage, 60);
      EXPECT_EQ(fBulkPlace(b, 180).page, 3);
      EXPECT_EQ(fBulkPlace(b, 181).page, 4);
      EXPECT_EQ(fBulkPlace(b, 21).left, 2400);
      EXPECT_EQ(fBulkPlace(b, 21).boxLeft, 2000);
      EXPECT_EQ(fBulkPlace(b, 2).top, 1550);
    }
  }
  EXPECT_EQ(fBulkAvailWidth(8300, 30000), 8000);
  // The 181 teachers of the last row are still loaded, so both records exist.
  gData.TeachTbl[1].Name = "一二三四五六";
  gData.TeachTbl[2].Name = "一二三四五六七八九";
  BulkOpt b = open(BulkKind::Teacher, 1);
  // Both sizes fit a base of 7.8 points less a shrink for long names: 7.8 - 2 = 5.8 for six
  // characters, 7.8 - 3.5 = 4.3 for nine.
  EXPECT_NEAR(fBulkPlace(b, 1).fontPoints, 5.8, 1e-9);
  EXPECT_NEAR(fBulkPlace(b, 2).fontPoints, 4.3, 1e-9);
}

TEST_F(BulkOptTest, TeacherTickRuleAndNumberBoxes) {
  teachers(3);
  gData.TeachTbl[1].DayMax = 0;
  BulkOpt b = open(BulkKind::Teacher, 3);
  EXPECT_EQ(b.E[1].Box, "0");
  EXPECT_TRUE(fTeaOptTick(b, 1, true)) << "the box takes the default and the focus";
  EXPECT_EQ(b.E[1].Box, "5");  // |OPTMAX| of the default options
  EXPECT_TRUE(b.E[1].BoxEnabled);

  // A full-width digit is accepted and rewritten in half width; false means nothing was refused.
  b.E[1].Box = "３";
  EXPECT_FALSE(fTeaOptBoxCHK(b, 1));
  EXPECT_EQ(b.E[1].Box, "3");
  // A refused entry returns true and falls back to 1. The list is cleared on each pass, so the one
  // dialog found belongs to the value at hand.
  for (const char* bad : {"7", "-1", "x"}) {
    b.E[1].Box = bad;
    dialogs.shown.clear();
    EXPECT_TRUE(fTeaOptBoxCHK(b, 1)) << bad;
    EXPECT_EQ(b.E[1].Box, "1");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "入力エラー");
    EXPECT_EQ(dialogs.shown[0].text, std::string(bad) == "x" ? "数字で入力してください"
                                                            : "時限数は１～一日の時限数までの範囲で指定してください");
  }
  b.E[1].Box = "0";
  EXPECT_FALSE(fTeaOptBoxCHK(b, 1));
  EXPECT_FALSE(b.E[1].Ticked) << "0 typed unticks";
  EXPECT_FALSE(b.E[1].BoxEnabled);

  // sBulkGET reloads the same BulkOpt for the new option; without it E would still hold the
  // numbers of option 3.
  sBulkOptNoSET(BulkKind::Teacher, 4);
  sBulkGET(b);
  EXPECT_TRUE(fTeaOptTick(b, 2, true));
  EXPECT_EQ(b.E[2].Box, "1");
}

TEST_F(BulkOptTest, TeacherWritesOneUndoStepOnlyAfterAChange) {
  teachers(3);
  // t points into the table itself, so the checks below see what was stored as long as nothing
  // rebuilds the table.
  TeachRec* t = gData.TeachTbl.data();
  t[1].MinFree = 2;
  t[2].MinFree = 2;
  // A negative number is an option that is off but remembers its value: -4 is a limit of 4 not in
  // force.
  t[3].DayMax = -4;
  const int32_t step = gUndo.ItteStep;

  BulkOpt b = open(BulkKind::Teacher, 3);
  EXPECT_FALSE(sBulkPUT(b)) << "no change, no step";
  EXPECT_EQ(gUndo.ItteStep, step);
  fTeaOptTick(b, 1, true);
  ASSERT_TRUE(sBulkPUT(b));
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_EQ(t[1].DayMax, 5);
  EXPECT_EQ(t[3].DayMax, -4) << "an untouched teacher keeps its number, off";

  // Ticked by select all while its box is on no page shown: the default.
  b.Page = 2;
  sBulkAll(b, true);
  sBulkPUT(b);
  // The result is 5 and not 4: the number remembered as -4 is not revived.
  EXPECT_EQ(t[3].DayMax, 5);

  b = open(BulkKind::Teacher, 2);
  fTeaOptTick(b, 1, true);
  sBulkPUT(b);
  EXPECT_EQ(t[1].NoBreak, 1);
  // NoBreak and MinFree exclude each other: ticking the first turns the second off by flipping 2
  // to -2.
  EXPECT_EQ(t[1].MinFree, -2);

  b = open(BulkKind::Teacher, 4);
  EXPECT_FALSE(b.E[1].Ticked);
  EXPECT_EQ(b.E[1].Box, "0");
  fTeaOptTick(b, 2, true);  // box holds 2 already
  EXPECT_EQ(b.E[2].Box, "2");
  sBulkPUT(b);
  EXPECT_EQ(t[2].MinFree, 2);
  EXPECT_EQ(t[2].NoBreak, 0);

  // Option 0 is stored as text: a tick writes 非常勤 and unticking empties the field.
  t[2].Hijoukin = "非常勤";
  b = open(BulkKind::Teacher, 0);
  fTeaOptTick(b, 1, true);
  fTeaOptTick(b, 2, false);
  sBulkPUT(b);
  EXPECT_EQ(t[1].Hijoukin, "非常勤");
  EXPECT_EQ(t[2].Hijoukin, "");
  EXPECT_EQ(t[3].Hijoukin, "");
}

TEST_F(BulkOptTest, SubjectSwitchWritesAsOneStepThatUndoRestores) {
  subjects(3);
  gData.LessonTbl[2].NoCount = 1;
  BulkOpt b = open(BulkKind::Subject, 3);
  sLsnOptTick(b, 1, true);
  sBulkApply(b);
  EXPECT_EQ(gData.LessonTbl[1].TwoPerDay, 1);
  EXPECT_EQ(gData.LessonTbl[2].TwoPerDay, 0);
  EXPECT_EQ(b.OpenState, 1);

  b = open(BulkKind::Subject, 0);
  sLsnOptTick(b, 1, true);
  sLsnOptTick(b, 2, false);
  // The switch stores the pending ticks before it moves on, so they land in option 0 and not in
  // option 1.
  sBulkSwitch(b, +1);
  EXPECT_EQ(gUi.LsnOptNo, 1);
  EXPECT_EQ(gData.LessonTbl[1].NoCount, 1);
  EXPECT_EQ(gData.LessonTbl[2].NoCount, 0);
  EXPECT_FALSE(b.Changed);
  // One undo brings back both subjects, which shows that the switch stored them together.
  sItteModosu();
  EXPECT_EQ(gData.LessonTbl[1].NoCount, 0);
  EXPECT_EQ(gData.LessonTbl[2].NoCount, 1);
  // Two back from option 1 is -1, which wraps to 3, the last of the four subject options.
  sBulkSwitch(b, -2);  // wraps
  EXPECT_EQ(gUi.LsnOptNo, 3);
}

TEST_F(BulkOptTest, QuestionsAndTheNameSearch) {
  subjects(3);
  gData.LessonTbl[2].Name = "理科A";
  BulkOpt b = open(BulkKind::Subject, 0);
  EXPECT_TRUE(fBulkMayClose(b)) << "unchanged: no question";
  EXPECT_TRUE(dialogs.shown.empty());
  dialogs.msgAnswers = {MsgAnswer::No};
  EXPECT_FALSE(fBulkCancel(b)) << "cancel always asks";
  EXPECT_EQ(dialogs.shown.at(0).title, "設定・変更のキャンセル");

  // Spaces around the typed word do not count, so this finds 理科A.
  dialogs.inputAnswers = {"  理科 "};
  sBulkSearch(b);
  EXPECT_TRUE(b.E[2].Ticked);
  EXPECT_FALSE(b.E[1].Ticked);
  dialogs.shown.clear();
  dialogs.inputAnswers = {" 国 "};
  sBulkSearch(b);
  // The input prompt is recorded too, so a miss leaves two entries: the prompt and the message.
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].text, "[ 国 ]を含む科目が見つかりませんでした");

  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::No};
  // The search ticked subject 2, so there is now a change to lose and closing asks; No keeps the
  // window open.
  EXPECT_FALSE(fBulkMayClose(b));
  EXPECT_EQ(dialogs.shown.at(0).text, "個別オプションの変更をキャンセルしますか");
}

}  // namespace
}  // namespace hm
