// The lesson table's commands on the lesson array: sort, 未設定チェック,
// the teacher search and the bring-into-view rule.
#include "engine/edits/lessons/jyugyo_cmd.h"

#include <gtest/gtest.h>

#include "common/itte.h"
#include "common/komagrid.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"
#include "platform/text.h"

namespace hm {
namespace {

class JyuCmd : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sItteInit();
    for (int i = 0; i < 3; ++i) cls[i] = b.addClass();
    r = b.addRoom();
    l = b.addSubject();
    t = b.addTeacher();
    t2 = b.addTeacher();
  }
  SchoolBuilder b{5, 6};
  int16_t cls[3]{}, r = 0, l = 0, t = 0, t2 = 0;
};

TEST_F(JyuCmd, SortByClassIsStableAndOneUndoStep) {
  for (int16_t c : {cls[1], cls[0], cls[0], int16_t{0}}) {
    const int16_t j = b.addLesson(c, r, l, t, {1});
    gData.JyugyoTbl[j].Jid = std::to_string(j);
  }
  const int32_t step = gUndo.ItteStep;
  sJyuSort(JyuSortKey::Class);
  std::vector<std::string> order;
  for (int i = 1; i <= 4; ++i) order.push_back(Trim(gData.JyugyoTbl[i].Jid.view()));
  EXPECT_EQ(order, (std::vector<std::string>{"4", "2", "3", "1"}));
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  sItteModosu();
  EXPECT_EQ(Trim(gData.JyugyoTbl[1].Jid.view()), "1");
  EXPECT_EQ(Trim(gData.JyugyoTbl[4].Jid.view()), "4");
}

TEST_F(JyuCmd, MisetteiScanWrapsAndTheCurrentLessonIsTestedLast) {
  for (int i = 1; i <= 10; ++i) b.addLesson(cls[0], r, l, t, {1});
  EXPECT_EQ(fJyuMisetteiFind(4), 0);
  gData.JyugyoTbl[4].KomaCnt = 0;  // the current lesson's units are not tested
  EXPECT_EQ(fJyuMisetteiFind(4), 0);
  gData.JyugyoTbl[2].Room = 0;
  EXPECT_EQ(fJyuMisetteiFind(4), 2);
  gData.JyugyoTbl[9].Teach = 7;  // past the teacher table
  EXPECT_EQ(fJyuMisetteiFind(4), 9);
  gData.JyugyoTbl[2].Room = r;
  gData.JyugyoTbl[9].Teach = t;
  gData.JyugyoTbl[4].Lesson = 0;
  EXPECT_EQ(fJyuMisetteiFind(4), 4);
}

TEST_F(JyuCmd, TeacherSearchStopsAtTheEnds) {
  b.addLesson(cls[0], r, l, t2, {1});
  for (int i = 2; i <= 4; ++i) b.addLesson(cls[0], r, l, t, {1});
  EXPECT_EQ(fJyuTeachFind(1, t2, 1), 0);  // the teacher's only lesson is lesson 1
  EXPECT_EQ(fJyuTeachFind(1, t, 1), 2);
  EXPECT_EQ(fJyuTeachFind(4, t, -1), 3);
  EXPECT_EQ(fJyuTeachFind(2, t, -1), 0);
  EXPECT_EQ(fJyuTeachFind(4, t, 1), -1);  // already on the last lesson
  EXPECT_EQ(fJyuTeachFind(1, t, -1), -1);
  EXPECT_EQ(fJyuTeachFind(1, 0, 1), -1);
  EXPECT_EQ(fJyuTeachFind(1, 9, 1), -1);
}

TEST_F(JyuCmd, BringIntoView) {
  // r, n, d, t → top
  EXPECT_EQ(fJyuViewTop(30, 42, 10, 1), 23);  // two rows stay visible below
  EXPECT_EQ(fJyuViewTop(5, 42, 10, 1), 1);
  EXPECT_EQ(fJyuViewTop(41, 42, 10, 1), 37);  // the entry row: half the view above it
  EXPECT_EQ(fJyuViewTop(41, 42, 9, 1), 38);   // 37.5
  EXPECT_EQ(fJyuViewTop(41, 42, 11, 1), 36);  // 36.5
  EXPECT_EQ(fJyuViewTop(41, 42, 10, 35), 35); // in view already
}

}  // namespace
}  // namespace hm
