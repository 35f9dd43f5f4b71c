/*
 * Checks the choice of a supervising teacher in three stages: the rows, columns and pages that the
 * list of names takes at a font size, the label and colour a teacher gets for the requested slot,
 * and what applying the choice records. The last two work from a request record passed as an
 * argument. They also depend on the lesson tables, so rebuild() runs before them.
 */
#include "engine/edits/koma/jisyu_sel.h"

#include <gtest/gtest.h>

#include "common/itte.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

class JisyuSel : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    sItteInit();
    gUndo.ItteMode = 1;
    week(5, 6);
  }
};

TEST_F(JisyuSel, PagesAndColumnsPerFontSize) {
  struct Case {
    int count, size;
    double maxW;
    double width, height;
    int R, C, pages;
  };
  // The figures agree with 34000 / R for each column plus 1668, and a total width of at least
  // 6668. At size 10, R = 20 gives 1700 a column: 100 names would need five columns, 5 * 1700 +
  // 1668 = 10168, over the limit of 6000. Two columns come to 5068 and hold 40 names a page, hence
  // 3 pages.
  const Case cases[] = {
      {16, 10, 20000, 6668, 5600, 20, 2, 1},
      {17, 10, 20000, 6668, 6600, 20, 1, 1},   // computed 3368, one column, widened
      {30, 7, 20000, 6668, 6600, 26, 2, 1},    // R = 26: two columns of 26 and 4
      {30, 13, 20000, 3 * 34000.0 / 14 + 1668, 6600, 14, 3, 1},  // 大: R = 14, three columns
      {100, 10, 6000, 6668, 6600, 20, 2, 3},   // narrow main window: pages of 40
      {16, 11, 20000, 6668, 5600, 20, 2, 1},   // a stored size outside 7, 10, 13 reads as 10
  };
  for (const Case& k : cases) {
    const JisyuLayout l = fJisyuLayout(k.count, k.size, k.maxW);
    EXPECT_NEAR(l.width, k.width, 0.01) << k.count << "/" << k.size;
    EXPECT_DOUBLE_EQ(l.height, k.height) << k.count << "/" << k.size;
    EXPECT_EQ(l.R, k.R) << k.count << "/" << k.size;
    EXPECT_EQ(l.C, k.C) << k.count << "/" << k.size;
    EXPECT_EQ(l.pages, k.pages) << k.count << "/" << k.size;
  }
  EXPECT_EQ(fFontRatioT(0), 10);
  EXPECT_EQ(fFontRatioT(13), 13);
}

TEST_F(JisyuSel, CategoriesOfTheTeachersAtTheSlot) {
  const int c = addClass(), c2 = addClass(), r = addRoom(), l = addSubject();
  const int busy = addTeacher(), homeroom = addTeacher(), own = addTeacher(), free = addTeacher(),
            teamBig = addTeacher();
  addJyugyo(c, r, l, busy, {1});
  placeJ(1, 1, 2, 3);
  // This lesson has no place in the week: teaching the class is enough for the 受け持ち label,
  // whatever the slot.
  addJyugyo(c, r, l, own, {1});
  // This teacher has no lesson at all; the grid value at the slot is enough to give 不可.
  gData.TeachTbl[homeroom].Grid.at(2, 3) = 57;
  // A group of 7 rows: only the teacher's own row's class counts.
  addGroup({row(c, r, l, 0, {}), row(c2, r, l, teamBig, {}), row(c2, r, l, 0, {}), row(c2, r, l, 0, {}),
            row(c2, r, l, 0, {}), row(c2, r, l, 0, {}), row(c2, r, l, 0, {})},
           {1});
  rebuild();
  JisyuReqRec q;
  q.Class = static_cast<int16_t>(c);
  q.Teach = static_cast<int16_t>(busy);
  q.Day = 2;
  q.Period = 3;
  q.Kind = 1;
  EXPECT_EQ(fJisyuCategory(q, busy).tip, "不可");
  EXPECT_FALSE(fJisyuCategory(q, busy).enabled);
  EXPECT_EQ(fJisyuCategory(q, homeroom).tip, "不可");
  EXPECT_EQ(fJisyuCategory(q, own).tip, "可・対象クラスの受け持ちあり");
  EXPECT_EQ(fJisyuCategory(q, own).color, 0x80C000);
  EXPECT_EQ(fJisyuCategory(q, free).tip, "可");
  EXPECT_EQ(fJisyuCategory(q, free).color, -1);
  EXPECT_EQ(UkemotiCHK(q, teamBig), 0);
  // An empty cell (no piece teacher) does not consult ordinary lessons.
  q.Teach = 0;
  EXPECT_EQ(UkemotiCHK(q, own), 0);
}

TEST_F(JisyuSel, TheRequestTakenAtOpeningIsRecordedWithTheOptionsBackAfterwards) {
  const int c = addClass(), r = addRoom(), l = addSubject(), t = addTeacher(), sup = addTeacher();
  const int j = addJyugyo(c, r, l, t, {1, 1});
  gData.JyugyoTbl[j].Jid = "国";
  placeJ(j, 1, 1, 1);
  placeJ(j, 2, 2, 1);
  rebuild();
  JisyuReqRec q;
  q.Class = static_cast<int16_t>(c);
  q.Room = static_cast<int16_t>(r);
  q.Lesson = static_cast<int16_t>(l);
  q.Teach = static_cast<int16_t>(t);
  q.Day = 2;
  q.Period = 1;
  q.Kind = 1;
  q.Index = static_cast<int16_t>(j);
  q.FirstKoma = 2;
  q.KomaHead = 2;
  q.KomaStat = 10;
  // Another opening filled the shared request for another slot meanwhile.
  JisyuReq = JisyuReqRec{};
  // Tells the two requests apart: the new lesson must land on day 2, taken from q, and not on day
  // 5.
  JisyuReq.Day = 5;
  gOpt.OPTMAX = 5;
  gOpt.ABC = 1;
  sJisyuSelApply(q, static_cast<int16_t>(sup));
  ASSERT_EQ(gData.JyugyoCnt, 2);
  EXPECT_EQ(gData.JyugyoTbl[2].Teach, sup);
  EXPECT_EQ(gData.JyugyoTbl[2].Day[1], 2);
  EXPECT_EQ(gOpt.OPTMAX, 5);
  EXPECT_EQ(gOpt.ABC, 1);
}

}  // namespace
}  // namespace hm
