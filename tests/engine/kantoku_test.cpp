// The sharing of exam supervision: the subject, the exam slots, both methods
// with their edge cases, and the running counts against literal versions of
// both methods built from the candidate tests.
#include "engine/exam/kantoku.h"

#include <gtest/gtest.h>

#include <random>

#include "common/datainit.h"
#include "common/senlist.h"
#include "common/shiken.h"
#include "platform/text.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

// Prepares a school of three days with two periods, which makes six slots. The exam state and the
// selection lists are globals of their own, so they are reset on both sides of a test.
class Kantoku : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    gShiken = ShikenState{};
    gSen = SenState{};
    week(3, 2);
  }
  void TearDown() override {
    gShiken = ShikenState{};
    gSen = SenState{};
    CheckTest::TearDown();
  }
  static void chooseTeachers(std::vector<int> ts) {
    // Entry 0 carries the number chosen and the choices start at 1. An empty choice still gets its
    // entry 0, with a count of 0.
    gSen.SenListT.assign(ts.size() + 2, {});
    gSen.SenListT[0].ItemNo = static_cast<int16_t>(ts.size());
    for (std::size_t k = 0; k < ts.size(); ++k) gSen.SenListT[k + 1].ItemNo = static_cast<int16_t>(ts[k]);
  }
  static void chooseClasses(std::vector<int> cs) {
    gSen.SenListC.assign(cs.size() + 2, {});
    gSen.SenListC[0].ItemNo = static_cast<int16_t>(cs.size());
    for (std::size_t k = 0; k < cs.size(); ++k) {
      gSen.SenListC[k + 1].ItemNo = static_cast<int16_t>(cs[k]);
      // A class takes part when its flag is above 0; the literal methods below skip it otherwise.
      gSen.SenListC[k + 1].ChkFlg = 1;
    }
  }
  // The source timetable: lessons (teacher, class) and one group of rows.
  static void source(std::vector<std::pair<int, int>> lessons, std::vector<std::pair<int, int>> groupRows = {}) {
    auto& mj = gShiken.MotoJyugyo;
    mj.assign(lessons.size() + 2, {});
    // As in the selection lists, entry 0 holds the count and the lessons follow from 1.
    mj[0].No = static_cast<int16_t>(lessons.size());
    for (std::size_t k = 0; k < lessons.size(); ++k) {
      mj[k + 1].Teach = static_cast<int16_t>(lessons[k].first);
      mj[k + 1].Class = static_cast<int16_t>(lessons[k].second);
    }
    auto& ms = gShiken.MotoSJyugyo;
    ms.assign(3, {});
    // One group is the most this helper makes. With no rows the count is 0, though the entry
    // behind it exists.
    ms[0].No = groupRows.empty() ? 0 : 1;
    ms[1].RowCnt = static_cast<int16_t>(groupRows.size());
    for (std::size_t k = 0; k < groupRows.size(); ++k) {
      ms[1].Rows[k + 1].Teach = static_cast<int16_t>(groupRows[k].first);
      ms[1].Rows[k + 1].Class = static_cast<int16_t>(groupRows[k].second);
    }
  }
  // Duties are appended as they are given, so the result is in the order of assignment and got[0]
  // is the first duty.
  static std::vector<int> teachersOf(int c) {
    std::vector<int> out;
    for (int i = 1; i <= gData.JyugyoCnt; ++i)
      if (gData.JyugyoTbl[i].Class == c) out.push_back(gData.JyugyoTbl[i].Teach);
    return out;
  }
};

TEST_F(Kantoku, SubjectIsFoundByTrimmedNameOrAppendedOnce) {
  const int16_t l = addSubject();
  // The trailing blank must not hide the subject; a comparison without trimming would append a
  // second one.
  gData.LessonTbl[l].Name = "試験監督 ";
  EXPECT_EQ(fKantokuLessonSET(), l);
  EXPECT_EQ(gData.LessonCnt, 1);
  gData.LessonTbl[l].Name = "数学";
  // The new subject has to advance this stamp by one, so its value is taken before the call.
  const int16_t stamp = gUndo.HenkouStampL;
  const int16_t k = fKantokuLessonSET();
  EXPECT_EQ(k, 2);
  EXPECT_EQ(Trim(gData.LessonTbl[k].Ryaku2.view()), "試験監督");
  EXPECT_EQ(gData.LessonTbl[k].Grid, gData.SchoolGrid);
  EXPECT_EQ(gUndo.HenkouStampL, stamp + 1);
  EXPECT_EQ(fKantokuLessonSET(), k);
  // No chosen teacher: the subject is there, no lesson.
  const int16_t c = addClass();
  // The teacher count is a divisor in both methods as written out below, for the quota or for the
  // cursor's step, so an empty choice needs handling before either is reached.
  chooseTeachers({});
  chooseClasses({c});
  sKantokuSET();
  sKantokuGenteiSET();
  EXPECT_EQ(gData.JyugyoCnt, 0);
}

TEST_F(Kantoku, OnlySchoolSlotsOfOneOrNineWithClassCellOneAreExamSlots) {
  const int16_t c = addClass(), t = addTeacher();
  // Of the six slots, (1,1) qualifies as a Saturday source and (3,1) as an ordinary slot. The
  // Saturday target, the LHR slot and the blocked slot drop out by the school grid, and (3,2) by
  // the class cell.
  gData.SchoolGrid.at(1, 1) = kSlotSatSource;
  gData.SchoolGrid.at(1, 2) = kSlotSatTarget;
  gData.SchoolGrid.at(2, 1) = kSlotLHR;
  gData.SchoolGrid.at(2, 2) = kSlotBlocked;
  for (int d = 1; d <= 3; ++d)
    for (int p = 1; p <= 2; ++p) gData.ClassTbl[c].Grid.at(d, p) = 1;
  gData.ClassTbl[c].Grid.at(3, 2) = 9;  // not exactly 1
  chooseTeachers({t});
  chooseClasses({c});
  sKantokuGenteiSET();
  ASSERT_EQ(gData.JyugyoCnt, 2);  // (1,1) and (3,1)
  const JyugyoRec& j = gData.JyugyoTbl[1];
  EXPECT_EQ(Trim(j.Jid.view()), "試験監督");
  EXPECT_EQ(j.KomaCnt, 1);
  EXPECT_EQ(j.Stat[1], kStatLesson);
  // Day 0 means the duty is registered as a lesson but not yet placed on the timetable.
  EXPECT_EQ(j.Day[1], 0);
  EXPECT_EQ(j.Teach, t);
  EXPECT_EQ(j.Room, 0);  // no room at all
}

TEST_F(Kantoku, RoomsFollowTheClassNameThenTheIndexThenTheHomeRoom) {
  const int16_t c1 = addClass(), c2 = addClass(), c3 = addClass(), t = addTeacher();
  const int16_t r1 = addRoom(), r2 = addRoom();
  gData.ClassTbl[c1].Name = "1組";
  gData.ClassTbl[c2].Name = "2組";
  gData.ClassTbl[c3].Name = "3組";
  gData.RoomTbl[r1].Name = "理科室";
  // The second room bears the first class's name. By index class 1 would get r1, so receiving r2
  // shows that the name is tried first.
  gData.RoomTbl[r2].Name = "1組";
  gData.ClassTbl[c3].HomeRoom = r1;
  // One open cell per class gives one duty per class, so lesson n belongs to the nth class.
  for (int16_t c : {c1, c2, c3}) gData.ClassTbl[c].Grid.clear(), gData.ClassTbl[c].Grid.at(1, 1) = 1;
  chooseTeachers({t});
  chooseClasses({c1, c2, c3});
  sKantokuGenteiSET();
  ASSERT_EQ(gData.JyugyoCnt, 3);
  EXPECT_EQ(gData.JyugyoTbl[1].Room, r2);
  EXPECT_EQ(gData.JyugyoTbl[2].Room, r2);  // index 2
  EXPECT_EQ(gData.JyugyoTbl[3].Room, r1);  // index 3 beyond the rooms: its home room
}

TEST_F(Kantoku, RestrictedGivesEveryDutyToALoneTeacherAndSharesEqualLoads) {
  const int16_t c = addClass(), t1 = addTeacher(), t2 = addTeacher();
  chooseTeachers({t1});
  chooseClasses({c});
  // The source timetable names t2 alone, so t1 has no link to the class. As the sole choice it
  // still receives the six duties.
  source({{t2, c}}, {{t2, c}});
  sKantokuGenteiSET();
  EXPECT_EQ(teachersOf(c), std::vector<int>(6, t1));

  // Setting the count to 0 is enough to start over, because new duties are written from index 1
  // again.
  gData.JyugyoCnt = 0;
  chooseTeachers({t1, t2});
  // t1 has a lesson and a group row, t2 just a lesson, and still the duties split three to three.
  source({{t1, c}, {t2, c}}, {{t1, c}});
  sKantokuGenteiSET();
  const std::vector<int> got = teachersOf(c);
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(std::count(got.begin(), got.end(), t1), 3);
  EXPECT_EQ(got[0], t2);  // the cursor moves on before the first duty
}

TEST_F(Kantoku, SpreadEndsWhenEveryTeacherHadTheClassLast) {
  const int16_t c = addClass(), t = addTeacher();
  gData.ClassTbl[c].Grid.clear();
  // One open period on each day gives three duties, all for the same class.
  for (int d = 1; d <= 3; ++d) gData.ClassTbl[c].Grid.at(d, 1) = 1;
  chooseTeachers({t});
  chooseClasses({c});
  sKantokuSET();
  // After the first duty the lone teacher had this class last, a condition that is not relaxed in
  // later rounds. The search therefore has to give up after a fixed number of rounds and keep the
  // teacher.
  EXPECT_EQ(teachersOf(c), std::vector<int>(3, t));
  // Many more teachers than duties: the quota would be 0.
  gData.JyugyoCnt = 0;
  std::vector<int> many;
  // One class, three days and two periods over 20 teachers is 6 / 20 = 0.3, which rounds to 0. The
  // quota is raised to 1 because it is later divided by.
  for (int k = 0; k < 20; ++k) many.push_back(addTeacher());
  chooseTeachers(many);
  sKantokuSET();
  EXPECT_EQ(gData.JyugyoCnt, 3);
}

// The spread method as written, from the literal candidate test.
void literalSpread(int16_t subject) {
  auto& lt = gSen.SenListT;
  auto& lc = gSen.SenListC;
  const int nT = lt[0].ItemNo, nC = lc[0].ItemNo, nd = gData.Nissuu, np = gData.Jigensuu;
  // JunNo remembers the class a teacher supervised last; 0 matches no class.
  for (int k = 1; k <= nT; ++k) lt[k].JunNo = 0;
  // An even share of the slots, for example 2 classes * 3 days * 2 periods / 5 teachers = 2.4, so
  // 2. Slots that turn out closed are counted too.
  const int q0 = std::max(1, static_cast<int>(std::nearbyint(static_cast<double>(nC) * nd * np / nT)));
  // Extra is what is left of the quota. It can fall below 0, since later rounds ignore it.
  for (int k = 1; k <= nT; ++k) lt[k].Extra = static_cast<int16_t>(q0);
  int v = 0, j = 1;
  for (int d = 1; d <= nd; ++d)
    for (int p = 1; p <= np; ++p) {
      if (gData.SchoolGrid.at(d, p) != 1 && gData.SchoolGrid.at(d, p) != 9) continue;
      for (int s = 0; s < nC; ++s) {
        // The class cursor moves before the checks, so a skipped class uses up its turn. After nC
        // turns it is back where it was, and the next slot begins with class 1 again.
        v = v % nC + 1;
        const int c = lc[v].ItemNo;
        if (gData.ClassTbl[c].Grid.at(d, p) != 1 || lc[v].ChkFlg <= 0) continue;
        // A teacher with under 60 percent of the quota left passes the turn on. With a quota of 5,
        // 3 left stays (0.6) and 2 left moves on (0.4).
        if (static_cast<double>(lt[j].Extra) / q0 < 0.6) j = j % nT + 1;
        const int start = j;
        int k = 0;
        for (;;) {
          // The share of days left must be below the share of quota left. On day 2 of 5 that is
          // 0.6, so with a quota of 5, 4 left passes and 3 left does not. From k = 2 this and the
          // candidate test are waived, but not the ban on the same class twice running.
          const bool ok = (fKantokuKohoCHK(lt[j].ItemNo, static_cast<int16_t>(c)) != 0 || k >= 2) && lt[j].JunNo != c &&
                          (static_cast<double>(nd - d) / nd < static_cast<double>(lt[j].Extra) / q0 || k >= 2);
          if (ok) break;
          // The starting teacher raises k on the very first failure, so the others are first tried
          // with k = 1. At k = 3 the search stops on the starting teacher, who gets the duty
          // regardless.
          if (j == start && ++k >= 3) break;
          j = j % nT + 1;
        }
        lt[j].JunNo = static_cast<int16_t>(c);
        --lt[j].Extra;
        JyugyoRec r;
        r.Class = static_cast<int16_t>(c);
        r.Teach = lt[j].ItemNo;
        r.Lesson = subject;
        ++gData.JyugyoCnt;
        gData.JyugyoTbl.resize(gData.JyugyoCnt + 1);
        gData.JyugyoTbl[gData.JyugyoCnt] = r;
      }
    }
}

// The restricted method as written, from the literal tests and score.
void literalGentei(int16_t subject) {
  const auto& lt = gSen.SenListT;
  const auto& lc = gSen.SenListC;
  const int nT = lt[0].ItemNo, nC = lc[0].ItemNo;
  // Finds the highest and lowest score among the chosen teachers for this class, leaving out
  // negative scores. The result goes into the global because fKantokuGenteiCHK has no parameter
  // for it.
  auto bounds = [&](int c) {
    gKantokuBounds = KantokuBounds{};
    for (int k = 1; k <= nT; ++k) {
      const int16_t s = getKantokuTEN(lt[k].ItemNo, static_cast<int16_t>(c));
      if (s < 0) continue;
      gKantokuBounds.Ceil = std::max(gKantokuBounds.Ceil, s);
      gKantokuBounds.Floor = std::min(gKantokuBounds.Floor, s);
    }
  };
  // The cursor is not reset between classes, so the next class carries on behind the last teacher
  // used.
  int j = 1;
  for (int v = 1; v <= nC; ++v) {
    const int c = lc[v].ItemNo;
    bounds(c);
    for (int d = 1; d <= gData.Nissuu; ++d)
      for (int p = 1; p <= gData.Jigensuu; ++p) {
        const int w = gData.SchoolGrid.at(d, p);
        if ((w != 1 && w != 9) || gData.ClassTbl[c].Grid.at(d, p) != 1 || lc[v].ChkFlg <= 0) continue;
        // Moving on first means a duty starts its search at the next teacher; with two teachers
        // the first duty tries 1 % 2 + 1 = 2.
        j = j % nT + 1;
        int k = 0;
        for (;;) {
          if (fKantokuGenteiCHK(lt[j].ItemNo, static_cast<int16_t>(c), static_cast<int16_t>(k)) != 0 || k > 2) break;
          j = j % nT + 1;
          // A round ends when the cursor wraps to position 1, not when it returns to its start.
          // Starting at 3 of 4, the first round tries just teachers 3 and 4.
          if (j == 1) {
            ++k;
            // The bounds are refreshed here and at the start of a class, not after each duty. A
            // faster method must refresh at the same points to choose the same teachers.
            bounds(c);
            if (k >= 3) break;
          }
        }
        JyugyoRec r;
        r.Class = static_cast<int16_t>(c);
        r.Teach = lt[j].ItemNo;
        r.Lesson = subject;
        ++gData.JyugyoCnt;
        gData.JyugyoTbl.resize(gData.JyugyoCnt + 1);
        gData.JyugyoTbl[gData.JyugyoCnt] = r;
      }
  }
}

TEST_F(Kantoku, RunningCountsGiveTheDutiesOfTheLiteralMethods) {
  // A fixed seed makes the 50 schools the same on each run, so a reported seed can be reproduced.
  std::mt19937 rng(4711);
  for (int seed = 0; seed < 50; ++seed) {
    gData = TimetableData{};
    gShiken = ShikenState{};
    week(2 + static_cast<int>(rng() % 4), 2 + static_cast<int>(rng() % 4));
    const int nc = 2 + static_cast<int>(rng() % 6), nt = 1 + static_cast<int>(rng() % 8);
    const char* grades[3] = {"１年", "２年", ""};
    std::vector<int> cs, ts;
    for (int k = 0; k < nc; ++k) {
      const int16_t c = addClass();
      gData.ClassTbl[c].Gakunen = grades[rng() % 3];
      for (int d = 1; d <= gData.Nissuu; ++d)
        for (int p = 1; p <= gData.Jigensuu; ++p) gData.ClassTbl[c].Grid.at(d, p) = rng() % 3 == 0 ? 0 : 1;
      cs.push_back(c);
    }
    for (int k = 0; k < nt; ++k) {
      const int16_t t = addTeacher();
      gData.TeachTbl[t].Gakunen = grades[rng() % 3];
      ts.push_back(t);
    }
    std::vector<std::pair<int, int>> lessons, rows;
    for (int k = 0; k < nc; ++k) lessons.push_back({ts[rng() % nt], cs[rng() % nc]});
    if (rng() % 2) rows = {{ts[rng() % nt], cs[rng() % nc]}, {ts[rng() % nt], cs[rng() % nc]}};
    source(lessons, rows);
    // A standby group counts in the loads.
    gData.SJyugyoTbl.assign(2, {});
    gData.SJyugyoCnt = 1;
    gData.SJyugyoTbl[1].RowCnt = 1;
    gData.SJyugyoTbl[1].Rows[1].Teach = static_cast<int16_t>(ts[0]);
    // Shuffling separates a teacher's position in the list from the teacher's number, which
    // exposes a mix-up of the two.
    std::shuffle(ts.begin(), ts.end(), rng);
    chooseTeachers(ts);
    chooseClasses(cs);
    const bool restricted = seed % 2 == 0;
    const TimetableData start = gData;
    // The subject is created before the copy is taken, so both runs start from the same data and
    // refer to the same subject.
    const int16_t subject = fKantokuLessonSET();
    const TimetableData withSubject = gData;
    if (restricted) sKantokuGenteiSET();
    else sKantokuSET();
    // The running counts are checked while gData still holds the duties they were kept for; the
    // restore below would part them.
    EXPECT_TRUE(fKantokuCountsCHK()) << seed;
    std::vector<std::pair<int, int>> fast;
    for (int i = 1; i <= gData.JyugyoCnt; ++i) fast.push_back({gData.JyugyoTbl[i].Class, gData.JyugyoTbl[i].Teach});
    gData = withSubject;
    // gSen is outside gData and so is not restored with it. Refilling the list clears working
    // values from the first run.
    chooseTeachers(ts);
    if (restricted) literalGentei(subject);
    else literalSpread(subject);
    std::vector<std::pair<int, int>> slow;
    for (int i = 1; i <= gData.JyugyoCnt; ++i) slow.push_back({gData.JyugyoTbl[i].Class, gData.JyugyoTbl[i].Teach});
    // The pairs are compared in order, so giving the same duties in another sequence fails as
    // well.
    EXPECT_EQ(fast, slow) << seed;
    (void)start;
  }
}

}  // namespace
}  // namespace hm
