// Bulk operations on lessons and lesson groups: the group list's layout and
// availability, the count answers, the unit-count changes of groups and
// lessons, the deletion by grade and the work at marked day-periods, each
// one undo step.
#include <gtest/gtest.h>

#include "common/itte.h"
#include "common/komagrid.h"
#include "engine/edits/lessons/sjyu_bulk.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"
#include "tests/common/school_builder.h"

namespace hm {
namespace {

// Exercises the commands that change many lessons or groups at once, on a small school of two
// classes, two subjects and two teachers. Each test adds its records through the builder, calls
// one apply function with choices and counts as its dialog would pass them, and compares the
// records before and after undo. The helpers turn a record's pieces into short texts, so a whole
// layout is compared in one line. In lessons the tens digit of a state is 1 when loose and 2 when
// fixed, in groups 3 and 4; the last digit is 0 for a single and 1, 2 or 3 for the head, middle or
// tail of a block.
class SJyuBulk : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    sItteInit();
    gNames.GakunenName[1] = "１年";
    gNames.GakunenName[2] = "２年";
    gNames.GakunenName[3] = "３年";
    c1 = b.addClass();
    c2 = b.addClass();
    gData.ClassTbl[c1].Gakunen = "１年";
    // The spaces around the grade are deliberate: the grade deletion has to offer ２年 for this
    // class all the same.
    gData.ClassTbl[c2].Gakunen = " ２年 ";
    r = b.addRoom();
    l = b.addSubject();
    l2 = b.addSubject();
    t = b.addTeacher();
    t2 = b.addTeacher();
  }
  static std::string stats(const JyugyoRec& x) {
    std::string s;
    for (int j = 1; j <= x.KomaCnt; ++j) s += (j > 1 ? " " : "") + std::to_string(x.Stat[j]);
    return s;
  }
  template <class Rec>
  static std::string ids(const Rec& x) {
    std::string s;
    for (int j = 1; j <= x.KomaCnt; ++j) s += (j > 1 ? " " : "") + std::to_string(x.BlockId[j]);
    return s;
  }
  // Writes day/period for each piece, so 0/0 is a piece that stands nowhere.
  template <class Rec>
  static std::string places(const Rec& x) {
    std::string s;
    for (int j = 1; j <= x.KomaCnt; ++j)
      s += (j > 1 ? " " : "") + std::to_string(x.Day[j]) + "/" + std::to_string(x.Period[j]);
    return s;
  }
  // Cells are day first, then period. A mark belongs to no class, so it hits the lessons and
  // groups of all classes at that time.
  static SlotGrid mark(std::initializer_list<std::pair<int, int>> cells) {
    SlotGrid g;
    for (auto [d, p] : cells) g.at(d, p) = 1;
    return g;
  }

  SchoolBuilder b{5, 6};
  int16_t c1 = 0, c2 = 0, r = 0, l = 0, l2 = 0, t = 0, t2 = 0;
};

// At 中 a column holds 20 rows, and the page count follows from the columns that fit the window. 30
// groups in a single column need 2 pages; 219 groups at 40 to a page need 6, the last holding 201
// to 219.
TEST_F(SJyuBulk, GroupListLayoutKeepsEveryGroupOnAReachablePage) {
  struct Case {
    int n, ratio;
    double w0, width, height;
    int pages;
    bool corner;
  } cases[] = {
      {16, 10, 20000, 7200, 7200, 1, false},
      {17, 10, 20000, 7200, 7400, 1, false},
      // Wider than the main window allows: to the corner, and one page where
      // the literal page count gave a second empty one.
      {100, 10, 11700, 11868, 7400, 1, true},
      // Literally rows 201..219 would lie on no page.
      {219, 10, 5000, 7200, 7400, 6, true},
      // Too narrow for one column: still one column a page.
      {30, 10, 3000, 7200, 7400, 2, true},
      {0, 10, 20000, 7200, 7200, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const SChoiceLayout lay = fSChoiceLayout(c.n, c.ratio, c.w0);
    EXPECT_EQ(lay.width, c.width);
    EXPECT_EQ(lay.height, c.height);
    EXPECT_EQ(lay.pages, c.pages);
    EXPECT_EQ(lay.toCorner, c.corner);
    EXPECT_EQ(lay.pageSwitch, c.pages > 1);
    EXPECT_GE(lay.columns, 1);
    // The page switch keeps its distance from the right edge whatever the width: 7200 puts it at
    // 5668.
    EXPECT_EQ(lay.pageSwitchLeft, c.width - 200 - 1332);
    // Checks that a group is never assigned to a page beyond the last one, where the user could
    // not get to it.
    for (int g = 1; g <= c.n; ++g) EXPECT_LE(fSChoiceRow(lay, g, 4, 9).page, lay.pages);
  }
  // 21 groups at 中: two columns; rows at 250 twips, columns at 1700.
  const SChoiceLayout lay = fSChoiceLayout(21, 10, 20000);
  // Group 20 takes the last row of the first column, at 19 * 250 + 1400 = 6150. Group 21 starts
  // the second column, back at 1400 from the top and 1700 further right.
  const SChoiceRow a = fSChoiceRow(lay, 20, 6, 9), z = fSChoiceRow(lay, 21, 7, 9);
  EXPECT_EQ(a.left, 700);
  EXPECT_EQ(a.top, 19 * 250 + 1400);
  EXPECT_EQ(z.left, 2400);
  EXPECT_EQ(z.top, 1400);
  // The third argument decides how far the base size of 9 shrinks: 6 keeps 9 points, 7 gives 7,
  // and 10 gives 5.5.
  EXPECT_EQ(a.points, 9);
  EXPECT_EQ(z.points, 7);
  EXPECT_EQ(fSChoiceRow(lay, 1, 10, 9).points, 5.5);
  // Sizes of the row boxes at 小, 中, 大, and a broken ratio read as 中.
  EXPECT_EQ(fSChoiceRow(fSChoiceLayout(1, 7, 20000), 1, 1, 9).width, 1170);
  EXPECT_EQ(fSChoiceRow(fSChoiceLayout(1, 13, 20000), 1, 1, 9).width, 2380);
  EXPECT_EQ(fSChoiceLayout(1, 0, 20000).rows, 20);
}

TEST_F(SJyuBulk, AvailabilityByMode) {
  gOpt.GCSFLG = 0;
  // The last number of a row is a bit mask of the pieces it takes part in, the lowest bit standing
  // for piece 1. 0b11 takes part in both.
  const int16_t allOpen = b.addGroup({{c1, r, l, t, 0b11}}, {1, 1});
  const int16_t onePlaced = b.addGroup({{c1, r, l, t, 0b11}}, {1, 1});
  SchoolBuilder::placeS(onePlaced, 1, 1, 1);
  const int16_t allPlaced = b.addGroup({{c1, r, l, t, 0b11}}, {1, 1});
  SchoolBuilder::placeS(allPlaced, 1, 1, 1);
  SchoolBuilder::placeS(allPlaced, 2, 1, 2);
  const int16_t noPieces = b.addGroup({{c1, r, l, t, 0}}, {});
  const int16_t noTeacher = b.addGroup({{c1, r, l, 0, 0b1}}, {1});
  const int16_t noRows = b.addGroup({}, {1});
  // The open piece is in an earlier row only: the last complete row decides.
  const int16_t lastRowDecides = b.addGroup({{c1, r, l, t, 0b10}, {c2, r, l, t2, 0b01}}, {1, 1});
  SchoolBuilder::placeS(lastRowDecides, 1, 2, 1);
  // Modes 3 and 4 accept each of these groups. Mode 5 wants a placed piece and mode 6 an open one,
  // so a partly placed group passes both and a group without pieces passes neither. A group with
  // no complete row counts as open.
  struct Case {
    int16_t g;
    bool m3, m4, m5, m6;
  } cases[] = {
      {allOpen, true, true, false, true},        {onePlaced, true, true, true, true},
      {allPlaced, true, true, true, false},      {noPieces, true, true, false, false},
      {noTeacher, true, true, false, true},      {noRows, true, true, false, true},
      {lastRowDecides, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.g);
    EXPECT_EQ(fSChoiceAvail(c.g, 3), c.m3);
    EXPECT_EQ(fSChoiceAvail(c.g, 4), c.m4);
    EXPECT_EQ(fSChoiceAvail(c.g, 5), c.m5);
    EXPECT_EQ(fSChoiceAvail(c.g, 6), c.m6);
  }
  // With GCSFLG at 0 a group whose row lacks a teacher is not offered in this list; the value 5
  // below lets the same group in. Being fully placed is no obstacle.
  EXPECT_FALSE(fSTChoiceAvail(noTeacher));
  EXPECT_TRUE(fSTChoiceAvail(allPlaced));
  gOpt.GCSFLG = 5;
  EXPECT_TRUE(fSTChoiceAvail(noTeacher));
}

TEST_F(SJyuBulk, CountAnswers) {
  // A text without a leading number and a negative number both count as 0, and 2コマ is read as 2.
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A number above the maximum
  // asks again, and only an empty answer cancels.
  struct Case {
    const char* text;
    int max;
    JisuAnswer::Kind kind;
    int units;
  } cases[] = {
      {"abc", 32, JisuAnswer::Accept, 0}, {"-3", 32, JisuAnswer::Accept, 0},   {"３", 32, JisuAnswer::Accept, 3},
      {"2.5", 32, JisuAnswer::Accept, 2}, {"3.5", 32, JisuAnswer::Accept, 4},  {" 32 ", 32, JisuAnswer::Accept, 32},
      {"33", 32, JisuAnswer::Again, 0},   {"99999", 32, JisuAnswer::Again, 0}, {"31", 30, JisuAnswer::Again, 0},
      {"30", 30, JisuAnswer::Accept, 30}, {"", 32, JisuAnswer::Cancel, 0},     {"2コマ", 30, JisuAnswer::Accept, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const JisuAnswer a = fJisuAnswer(c.text, c.max);
    EXPECT_EQ(a.kind, c.kind);
    // The units mean something only in an accepted answer, so they are not compared for the other
    // kinds.
    if (c.kind == JisuAnswer::Accept) {
      EXPECT_EQ(a.units, c.units);
    }
  }
}

TEST_F(SJyuBulk, GroupCountsCutOrRebuild) {
  // The cut can split a block, so the last remaining piece gets a new state. A head left alone
  // becomes a loose single, 30, even if it was fixed as 41. A middle piece becomes the tail and
  // stays fixed if it was: 32 gives 33 and 42 gives 43. A tail is already right.
  struct Case {
    int16_t before;
    int n;
    int16_t after;
  } cut[] = {{31, 1, 30}, {41, 1, 30}, {32, 2, 33}, {42, 2, 43}, {33, 3, 33}};
  for (const Case& c : cut) {
    SCOPED_TRACE(c.before);
    SJyugyoRec g;
    g.RowCnt = 1;
    g.KomaCnt = 4;
    for (int j = 1; j <= 4; ++j) {
      g.Stat[j] = 30;
      g.Day[j] = 2;
      g.Period[j] = static_cast<int16_t>(j);
      g.Rows[1].KomaMark.setChar(j, "○");
    }
    g.Stat[c.n] = c.before;
    sSJyuJisuSet(g, c.n);
    EXPECT_EQ(g.KomaCnt, c.n);
    EXPECT_EQ(g.Stat[c.n], c.after);
    EXPECT_EQ(g.Day[c.n], 2);  // placed pieces before the cut stay
    EXPECT_EQ(g.Day[c.n + 1], 0);
    // A cut piece loses its row marks as well. The empty mark is a full-width space, not an empty
    // text.
    EXPECT_EQ(g.Rows[1].KomaMark.charAt(c.n + 1), "　");
  }
  // An equal count rebuilds: all off, singles, unfixed, every row takes part.
  const int16_t g = b.addGroup({{c1, r, l, t, 0b01}, {c2, r, l, t2, 0b10}}, {2});
  SchoolBuilder::placeS(g, 1, 1, 1, true);
  std::vector<SenItem> chosen(gData.SJyugyoCnt + 2);
  chosen[g].ChkFlg = 1;
  std::vector<int16_t> counts(gData.SJyugyoCnt + 2, 0);
  // The group already has two pieces, in one fixed block. Asking for 2 again therefore changes no
  // count but still resets the layout.
  counts[g] = 2;
  const int32_t step = gUndo.ItteStep;
  sSJyuJisuApply(chosen, counts);
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  const SJyugyoRec& x = gData.SJyugyoTbl[g];
  EXPECT_EQ(places(x), "0/0 0/0");
  EXPECT_EQ(ids(x), "1 2");
  EXPECT_EQ(x.Stat[1], 30);
  EXPECT_EQ(x.Stat[2], 30);
  // Row 1 took part only in piece 1 and row 2 only in piece 2. After the rebuild both rows hold
  // both marks.
  EXPECT_EQ(x.Rows[1].KomaMark.charAt(2), "○");
  EXPECT_EQ(x.Rows[2].KomaMark.charAt(1), "○");
  // 0 removes every piece and every mark.
  counts[g] = 0;
  sSJyuJisuApply(chosen, counts);
  EXPECT_EQ(gData.SJyugyoTbl[g].KomaCnt, 0);
  for (int j = 1; j <= kMaxKoma; ++j) EXPECT_EQ(gData.SJyugyoTbl[g].Rows[1].KomaMark.charAt(j), "　");
  // Each apply was a step of its own. The first undo brings back the two loose singles, the second
  // the fixed block at 1/1 with state 41.
  sItteModosu();
  sItteModosu();
  EXPECT_EQ(gData.SJyugyoTbl[g].Day[1], 1);
  EXPECT_EQ(gData.SJyugyoTbl[g].Stat[1], 41);
}

TEST_F(SJyuBulk, LessonCountsLayBlocks) {
  // Full blocks of t come first, and what is left over becomes singles: 7 units in threes give 3 +
  // 3 + 1. With fewer units than one block there are only singles. The id of a piece is the number
  // of the first piece in its block, hence 1 1 1 4 4 4 7.
  struct Case {
    int n, t;
    const char* stats;
    const char* ids;
  } cases[] = {
      {4, 1, "10 10 10 10", "1 2 3 4"},
      {5, 2, "11 13 11 13 10", "1 1 3 3 5"},
      {7, 3, "11 12 13 11 12 13 10", "1 1 1 4 4 4 7"},
      {2, 3, "10 10", "1 2"},
      {0, 2, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + "x" + std::to_string(c.t));
    JyugyoRec x;
    x.KomaCnt = 6;
    for (int j = 1; j <= 6; ++j) {
      // Neighbouring pieces start on different days: 1 on day 2, 2 on day 3, 3 on day 1. Joined
      // into blocks they could not keep their places.
      x.Day[j] = static_cast<int16_t>(1 + j % 3);
      x.Period[j] = static_cast<int16_t>(j);
      x.Stat[j] = 20;
      x.BlockId[j] = x.BlockHead[j] = static_cast<int16_t>(j);
    }
    sJyuJisuSet(x, c.n, c.t);
    EXPECT_EQ(stats(x), c.stats);
    EXPECT_EQ(ids(x), c.ids);
    // Runs over all possible pieces, so leftovers of the earlier six beyond the new count would be
    // found too.
    for (int j = 1; j <= kMaxKoma; ++j) {
      EXPECT_EQ(x.Day[j], 0);  // no block spans two days: nothing stays placed
      EXPECT_EQ(x.KomaMark.charAt(j), j <= c.n ? "○" : "　");
      if (j <= c.n) {
        // BlockHead holds the piece's own number even inside a block, unlike BlockId, which the
        // pieces of a block share.
        EXPECT_EQ(x.BlockHead[j], j);
      }
    }
  }
}

TEST_F(SJyuBulk, LessonCountsChangeChosenSubjectsAndClassesInOneStep) {
  const int16_t a = b.addLesson(c1, r, l, t, {1, 1});
  const int16_t same = b.addLesson(c1, 0, l, 0, {2});  // no room, no teacher: changes all the same
  const int16_t otherClass = b.addLesson(c2, r, l, t, {1});
  const int16_t otherSubject = b.addLesson(c1, r, l2, t, {1});
  SchoolBuilder::placeJ(a, 1, 1, 1);
  sKomaGridSET();
  std::vector<SenItem> lsn(4), cls(4);
  // Both lists carry their count in entry 0 and the chosen numbers from entry 1. The counts are
  // looked up by subject number instead, so counts[l] belongs to subject l wherever it stands in
  // the list.
  lsn[0].ItemNo = 1, lsn[1].ItemNo = l;
  cls[0].ItemNo = 1, cls[1].ItemNo = c1;
  std::vector<int16_t> counts(4, 0);
  counts[l] = 3;
  // Puts something into entry 0, which is not a real lesson, to show that the operation clears it.
  gData.JyugyoTbl[0].Jid = "X";
  // These are copies, not references, so they still hold the old values after the operation.
  const JyugyoRec keep1 = gData.JyugyoTbl[otherClass], keep2 = gData.JyugyoTbl[otherSubject];
  sJyuJisuApply(lsn, cls, counts, 2);
  EXPECT_EQ(stats(gData.JyugyoTbl[a]), "11 13 10");
  EXPECT_EQ(stats(gData.JyugyoTbl[same]), "11 13 10");
  EXPECT_EQ(places(gData.JyugyoTbl[a]), "0/0 0/0 0/0");
  EXPECT_EQ(gData.JyugyoTbl[otherClass].KomaCnt, keep1.KomaCnt);
  EXPECT_EQ(gData.JyugyoTbl[otherSubject].KomaCnt, keep2.KomaCnt);
  EXPECT_EQ(Trim(gData.JyugyoTbl[0].Jid.view()), "");
  sItteModosu();
  EXPECT_EQ(gData.JyugyoTbl[a].KomaCnt, 2);
  EXPECT_EQ(gData.JyugyoTbl[a].Day[1], 1);
}

TEST_F(SJyuBulk, GradeDeletionRemovesRowsAndEmptiedGroups) {
  gData.ClassTbl[b.addClass()].Gakunen = "ほか";  // class 3: no offered grade
  const int16_t lessonGone = b.addLesson(c1, r, l, t, {1});
  const int16_t lessonKept = b.addLesson(c2, r, l, t, {1});
  const int16_t allOfGrade = b.addGroup({{c1, r, l, t, 1}, {c1, r, l2, t2, 1}}, {1});
  // Only the middle row belongs to the deleted grade. Row 3 therefore has to move up, together
  // with its texts.
  const int16_t mixed = b.addGroup({{c2, r, l, t, 1}, {c1, r, l, t, 1}, {c2, r, l2, t2, 1}}, {1});
  // Rows with class 0 belong to no grade, so a grade deletion must leave them alone.
  const int16_t meeting = b.addGroup({{0, 0, 0, t, 1}, {0, 0, 0, t2, 1}}, {1});
  const int16_t empty = b.addGroup({}, {1});
  SchoolBuilder::placeS(mixed, 1, 3, 2);
  SJyugyoRec& m = gData.SJyugyoTbl[mixed];
  m.TextA[1] = "A1", m.TextA[2] = "A2", m.TextA[3] = "A3";
  m.TextC[3] = "C3";
  const auto offered = fNenDelOffered();
  EXPECT_TRUE(offered[1]);
  EXPECT_TRUE(offered[2]);
  // ３年 has a name but no class, so it is not offered. The class in ほか does not change that.
  EXPECT_FALSE(offered[3]);
  std::array<bool, 20> ticks{};
  ticks[1] = true;
  sNenDel(ticks);
  const TimetableData& d = gData;
  ASSERT_EQ(d.JyugyoCnt, 1);
  EXPECT_EQ(d.JyugyoTbl[1].Class, c2);
  // No is the record's own index, so the lesson that moved from 2 to 1 is renumbered.
  EXPECT_EQ(d.JyugyoTbl[1].No, 1);
  (void)lessonGone, (void)lessonKept, (void)allOfGrade, (void)empty;
  ASSERT_EQ(d.SJyugyoCnt, 3);  // the all-of-grade group disappears, the rest move down
  const SJyugyoRec& x = d.SJyugyoTbl[1];
  EXPECT_EQ(x.No, 1);
  EXPECT_EQ(x.RowCnt, 2);
  EXPECT_EQ(Trim(x.TextA[1].view()), "A1");
  EXPECT_EQ(Trim(x.TextA[2].view()), "A3");  // the middle row's texts went with it
  EXPECT_EQ(Trim(x.TextC[2].view()), "C3");
  // Only the original third row had subject l2, which proves that the row itself moved and not
  // just its texts.
  EXPECT_EQ(x.Rows[2].Lesson, l2);
  EXPECT_EQ(x.Day[1], 3);                // a group that keeps rows keeps its places
  EXPECT_EQ(d.SJyugyoTbl[2].RowCnt, 2);  // class 0 rows stay
  EXPECT_EQ(d.SJyugyoTbl[2].No, 2);
  EXPECT_EQ(d.SJyugyoTbl[3].RowCnt, 0);  // a group without rows is never removed
  (void)meeting;
  sItteModosu();
  EXPECT_EQ(gData.JyugyoCnt, 2);
  EXPECT_EQ(gData.SJyugyoCnt, 4);
  EXPECT_EQ(Trim(gData.SJyugyoTbl[mixed].TextA[2].view()), "A2");
}

TEST_F(SJyuBulk, DeletionAtMarksMendsTheBlock) {
  // A block of three stands at periods 1 to 3 of day 1, and one period is deleted. Losing an end
  // leaves two neighbours, which form a block of two. Losing the middle leaves periods 1 and 3,
  // which do not touch, so both become singles.
  struct Case {
    int period;
    const char* places;
    const char* stats;
  } cases[] = {
      {1, "1/2 1/3", "11 13"},
      {2, "1/1 1/3", "10 10"},
      {3, "1/1 1/2", "11 13"},
  };
  for (bool fixed : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.period) + (fixed ? " fixed" : ""));
      // The cases share one fixture, so both tables are emptied by hand. Two entries are kept: the
      // unused entry 0 and one for the record to come.
      gData.JyugyoCnt = gData.SJyugyoCnt = 0;
      gData.JyugyoTbl.assign(2, {});
      gData.SJyugyoTbl.assign(2, {});
      const int16_t j = b.addLesson(c1, r, l, t, {3});
      SchoolBuilder::placeJ(j, 1, 1, 1, fixed);
      const int16_t g = b.addGroup({{c2, r, l, t, 0b111}, {c2, r, l2, t2, 0b101}}, {3});
      SchoolBuilder::placeS(g, 1, 1, 1, fixed);
      sKomaGridSET();
      sJDHDel(mark({{1, c.period}}));
      sKomaGridSET();
      const JyugyoRec& x = gData.JyugyoTbl[j];
      EXPECT_EQ(places(x), c.places);
      std::string want = c.stats;
      // Fixed pieces stay fixed through the mending, so only the tens digit differs: 11 13 becomes
      // 21 23, and 10 10 becomes 20 20.
      if (fixed) want = std::string(c.stats) == "11 13" ? "21 23" : "20 20";
      EXPECT_EQ(stats(x), want);
      const SJyugyoRec& y = gData.SJyugyoTbl[g];
      EXPECT_EQ(places(y), c.places);
      EXPECT_EQ(y.KomaCnt, 2);
      // Member marks drop the deleted position.
      const std::string second = c.period == 1 ? "　○" : c.period == 2 ? "○○" : "○　";
      EXPECT_EQ(std::string(y.Rows[2].KomaMark.charAt(1)) + std::string(y.Rows[2].KomaMark.charAt(2)), second);
      EXPECT_EQ(y.Rows[2].KomaMark.charAt(3), "　");
    }
  }
  // The only piece: the lesson stays with 0 units.
  gData.JyugyoCnt = 0;
  const int16_t one = b.addLesson(c1, r, l, t, {1});
  SchoolBuilder::placeJ(one, 1, 2, 2);
  sJDHDel(mark({{2, 2}}));
  // Unlike the grade deletion, this one removes pieces and not records, so the lesson is still
  // there to be given units again.
  EXPECT_EQ(gData.JyugyoCnt, 1);
  EXPECT_EQ(gData.JyugyoTbl[one].KomaCnt, 0);
}

TEST_F(SJyuBulk, TakeOffAtMarksTakesWholeBlocksAndHonoursMasks) {
  const int16_t two = b.addLesson(c1, r, l, t, {2});
  SchoolBuilder::placeJ(two, 1, 1, 1, true);
  const int16_t g = b.addGroup({{c1, r, l, t, 0b1}, {c2, r, l2, t2, 0b0}}, {1});
  SchoolBuilder::placeS(g, 1, 2, 2);
  sKomaGridSET();
  // The second piece only is marked: the whole block goes, unfixed.
  gOpt.OPTMASKT = 1;
  gData.TeachTbl[t2].Mask = 1;  // teacher of a row that takes no part in the piece
  sJDHHaz(mark({{1, 2}, {2, 2}}), true);
  EXPECT_EQ(places(gData.JyugyoTbl[two]), "0/0 0/0");
  // The states go from 21 and 23 to 11 and 13: the block is no longer fixed but still belongs
  // together.
  EXPECT_EQ(gData.JyugyoTbl[two].Stat[1], 11);
  EXPECT_EQ(gData.JyugyoTbl[two].Stat[2], 13);
  EXPECT_EQ(gData.SJyugyoTbl[g].Day[1], 2);  // protected by the masked teacher's row
  EXPECT_EQ(gData.JyugyoTbl[two].KomaCnt, 2);
  // Unticked: nothing is protected.
  sJDHHaz(mark({{2, 2}}), false);
  EXPECT_EQ(gData.SJyugyoTbl[g].Day[1], 0);
  // There were two take-offs, so two undos are needed before the lesson stands at its places
  // again, fixed as before.
  sItteModosu();
  sItteModosu();
  EXPECT_EQ(gData.JyugyoTbl[two].Day[2], 1);
  EXPECT_EQ(gData.JyugyoTbl[two].Stat[2], 23);
}

TEST_F(SJyuBulk, MarkCellsAndHits) {
  // A column is 600 / 5 = 120 wide and a row 700 / 6, about 116.7, high. The mark of 100 by 100 is
  // centred in its cell, which leaves 10 at each side and about 8.3 above and below.
  const JdhCell c = fJdhCell(600, 700, 5, 6, 2, 3);
  EXPECT_DOUBLE_EQ(c.width, 100);
  EXPECT_DOUBLE_EQ(c.height, 100);
  EXPECT_DOUBLE_EQ(c.left, 120 + 10);
  EXPECT_NEAR(c.top, 2 * 700.0 / 6 + (700.0 / 6 - 100) / 2, 1e-9);
  // 130 lies in the second column (120 to 240) and 250 in the third row (about 233 to 350), so the
  // hit is day 2, period 3.
  EXPECT_EQ((fJdhHit(600, 700, 5, 6, 130, 250)), (std::array<int, 2>{2, 3}));
  EXPECT_EQ((fJdhHit(600, 700, 5, 6, 599, 699)), (std::array<int, 2>{5, 6}));
  EXPECT_EQ((fJdhHit(600, 700, 5, 6, -1, 10)), (std::array<int, 2>{0, 0}));
  // The right edge no longer belongs to the grid: 599 still hits day 5, while 600 gives 0 and 0,
  // the answer for no cell.
  EXPECT_EQ((fJdhHit(600, 700, 5, 6, 600, 10)), (std::array<int, 2>{0, 0}));
}

}  // namespace
}  // namespace hm
