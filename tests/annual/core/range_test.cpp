/*
 * Drives the day-level operations of the annual record against one small timetable: numbering
 * bands, importing lessons into a day, running an operation over a date range and editing one day
 * in its window. The state lives in the globals gNen (the record) and gNenTt (the timetable),
 * which SetUp rebuilds before each test. Bulk runs change the stored calendar and jisseki
 * directly, while the import and the range setting change calendarWork and jissekiWork; the day
 * window moves data between the two. Tests that touch the working side therefore call
 * openWorkCopies first. Message boxes take scripted answers, and what was shown is part of the
 * expected result.
 */
#include <gtest/gtest.h>

#include "annual/core/nencalendar.h"
#include "annual/core/nenday.h"
#include "annual/core/nendayedit.h"
#include "annual/core/nendata.h"
#include "annual/core/nenrange.h"
#include "annual/core/nenttread.h"
#include "common/records.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "tests/annual/core/nen_year.h"

namespace hm {
namespace {

// School year 2024, a Monday-to-Friday week of six periods (30 lesson slots),
// two classes. Current format: class 1 has 国語/山田 (lesson 1) and 数学/佐藤
// (lesson 2), class 2 数学/佐藤 (lesson 3); group 1 is 選択.
class NenDayOps : public ::testing::Test {
protected:
  // Numbers start at 1, so index 0 of the lists, maps and timetable tables is a filler. The map
  // arrays lead from a timetable number to a record number: group 1 becomes subject 3 and teacher
  // 3 through mapGroupSubject and mapGroupTeacher, while ordinary subjects and teachers map to
  // their own numbers.
  void SetUp() override {
    gNen = NenData{};
    gNenTt = NenTtData{};
    setDialogService(&dlg);
    sNenYear2024SET();
    NenNameList& l = gNen.names;
    l.cls = {"", "1-1", "1-2"};
    l.clsCount = 2;
    l.subject = {"", "国語", "数学", "選択(a、b)"};
    l.subjectCount = 3;
    l.teacher = {"", "山田", "佐藤", "(山田、佐藤)"};
    l.teacherCount = 3;
    l.mapCls = {0, 1, 2};
    l.mapSubject = {0, 1, 2};
    l.mapTeacher = {0, 1, 2};
    l.mapGroupSubject = {0, 3};
    l.mapGroupTeacher = {0, 3};
    gNen.week.format = NenTtFormat::Current;
    gNenTt.clsCount = 2;
    gNenTt.cls.resize(4);
    // Classes are matched by name with surrounding blanks ignored: the imports below still fill
    // class 1-1 from this entry.
    gNenTt.cls[1].name = " 1-1 ";
    gNenTt.cls[2].name = "1-2";
    gNenTt.lessons.resize(4);
    gNenTt.lessons[1].subject = 1, gNenTt.lessons[1].teacher = 1;
    gNenTt.lessons[2].subject = 2, gNenTt.lessons[2].teacher = 2;
    gNenTt.lessons[3].subject = 2, gNenTt.lessons[3].teacher = 2;
    gNenTt.clsPlace.resize(4);
    // Every slot of class 1 holds lesson 1, of class 2 lesson 3.
    for (int d = 1; d <= 5; ++d)
      for (int p = 1; p <= 6; ++p) {
        place(1, d, p, {{1, 10}});
        place(2, d, p, {{3, 10}});
      }
  }
  // The dialog service is a global pointer to a member of this fixture, so it must be reset before
  // the fixture is destroyed.
  void TearDown() override { setDialogService(nullptr); }

  // Replaces the whole cell of one slot. Entries sit at v[f] and stat[f] from f = 1, and v[0]
  // holds their count. Status 10 goes with a lesson number and 30 with a group number, so {1, 30}
  // is group 1 and not lesson 1.
  static void place(int cls, int d, int p, std::initializer_list<std::pair<int, int>> entries) {
    NenKomaCell& c = gNenTt.clsPlace[cls][slotIndex(d, p)];
    c = NenKomaCell{};
    int f = 0;
    for (auto [idx, stat] : entries) {
      ++f;
      c.v[f] = static_cast<int16_t>(idx);
      c.stat[f] = static_cast<uint8_t>(stat);
    }
    c.v[0] = static_cast<int16_t>(f);
  }
  // Takes a calendar date and gives its index in school year 2024, where April 1 is 1: May 13 is
  // 30 + 13 = 43. Dates from January to March need y = 2025.
  static int dayOf(int y, int m, int d) { return fNenDayIndex(2024, {int16_t(y), int16_t(m), int16_t(d)}); }
  // Copies stored to working data. Call it after preparing the stored records, since later changes
  // to them do not reach the copies.
  static void openWorkCopies() {
    gNen.calendarWork = gNen.calendar;
    gNen.jissekiWork = gNen.jisseki;
  }
  // The cells that SetUp placed stay in clsPlace, but with the old format the lessons come from
  // the pieces in gNen.koma, which start out empty here.
  static void useOldFormat() {
    gNen.week.format = NenTtFormat::Old;
    gNen.koma.clear();
  }

  ScriptedDialogs dlg;
};

TEST_F(NenDayOps, BandNumberingWrapsCarriesAndSkipsDaysWithoutLessons) {
  gNen.head.obi = "帯";
  const int mon = dayOf(2024, 5, 13), tue = mon + 1;
  // slot[0] holds the last band number given. Saturday and Sunday have 0, so Monday's numbering
  // looks back to Friday's 28: the six periods get 29 and 30, wrap at the 30 lesson slots to 1, 2,
  // 3 and 4, and slot[0] becomes 4.
  gNen.jisseki[mon - 3].slot[0] = 28;
  JissekiDayRec& rec = gNen.jisseki[mon];
  sNenObiNumber(mon, gNen.calendar[mon], rec);
  EXPECT_EQ((std::vector<int16_t>(rec.slot.begin(), rec.slot.begin() + 7)), (std::vector<int16_t>{4, 29, 30, 1, 2, 3, 4}));

  // A day without timetable day: every slot 0, the counter carried on.
  NenDayRec none = gNen.calendar[tue];
  none.ttDay = 0;
  sNenObiNumber(tue, none, gNen.jisseki[tue]);
  EXPECT_EQ(gNen.jisseki[tue].slot[1], 0);
  EXPECT_EQ(gNen.jisseki[tue].slot[0], 4);

  // Nothing numbered before: from 1. A period that is no lesson slot keeps its
  // value and does not advance the band.
  gNen = NenData{gNen};
  // Without this clearing, Friday's 28 would still be found and the band would not start from 1.
  sNenRecordClear();
  subNenCalendarMake(2024);
  sNenSlotTableSET([](int d, int p) { return d <= 5 && p <= 5; });
  JissekiDayRec fresh;
  fresh.slot[6] = 17;
  sNenObiNumber(mon, gNen.calendar[mon], fresh);
  EXPECT_EQ((std::vector<int16_t>(fresh.slot.begin(), fresh.slot.begin() + 7)), (std::vector<int16_t>{5, 1, 2, 3, 4, 5, 17}));
}

TEST_F(NenDayOps, BandShiftLabelsAndChoices) {
  JissekiDayRec rec;
  rec.slot = {0, 30, 1, 0};
  gNen.head.obi = "帯";
  // Each numbered period moves one band on, 30 wrapping to 1 and 1 going to 2. A 0 means no band
  // and stays 0, and slot[0] follows the last numbered period. The shift with false wraps the
  // other way, from 1 to 30.
  sNenObiShift(rec, true);
  EXPECT_EQ(rec.slot[1], 1);
  EXPECT_EQ(rec.slot[2], 2);
  EXPECT_EQ(rec.slot[3], 0);
  EXPECT_EQ(rec.slot[0], 2);
  rec.slot = {0, 1, 0};
  sNenObiShift(rec, false);
  EXPECT_EQ(rec.slot[1], 30);
  EXPECT_EQ(fNenSlotLabel(rec, 1), "　帯 30 番");
  EXPECT_EQ(fNenSlotLabel(rec, 2), "");
  auto choices = fNenSlotChoices();
  // One choice for no slot and one for each of the 30 lesson slots, so a choice's index is the
  // slot number it stands for.
  ASSERT_EQ(choices.size(), 31u);
  EXPECT_EQ(choices[0], "休業");
  EXPECT_EQ(choices[7], "　帯 7 番");

  gNen.head.obi.clear();
  // indexOfCode turns the code (day - 1) * 8 + period, here 19, into a slot number. Without a band
  // name the label gives weekday and period; a period with no slot then shows its own number,
  // where the band label was empty.
  rec.slot[1] = gNen.week.slotTable.indexOfCode[(3 - 1) * 8 + 3];
  EXPECT_EQ(fNenSlotLabel(rec, 1), "水３時限");
  EXPECT_EQ(fNenSlotLabel(rec, 2), " ２時限");
  choices = fNenSlotChoices();
  EXPECT_EQ(choices[0], "指定解除");
  EXPECT_EQ(choices[1], "月曜日１時限");
}

TEST_F(NenDayOps, ImportAsksOnceTakesTheFirstEntryAndFollowsTiedSlots) {
  const int d = dayOf(2024, 5, 13);  // a Monday
  NenDayRec& cal = gNen.calendar[d];
  // Set before the copies are made so that both calendars agree. The two periods without a status
  // lead to a single question, and No leaves them as they are while the rest are imported.
  cal.status[2] = cal.status[4] = kNenStatNone;
  place(1, 1, 1, {{2, 10}, {1, 10}});  // two lessons: the first counts
  place(1, 3, 3, {{1, 30}});           // a group
  openWorkCopies();
  JissekiDayRec& w = gNen.jissekiWork[d];
  w.entries.assign(3, {});
  // 99 is the number of no subject here, so a period that still holds it was not written.
  w.entries[1].subject[2] = w.entries[1].subject[4] = 99;
  w.slot[5] = gNen.week.slotTable.indexOfCode[(3 - 1) * 8 + 3];  // Wednesday's third period
  dlg.msgAnswers = {MsgAnswer::No};
  EXPECT_TRUE(sNenImport(d, 1, 6, 1, 2, false));
  ASSERT_EQ(dlg.shown.size(), 1u);
  EXPECT_EQ(dlg.shown[0].title, "確認");
  EXPECT_EQ(w.entries[1].subject[2], 99);
  EXPECT_EQ(w.entries[1].subject[4], 99);
  EXPECT_EQ(w.entries[1].subject[1], 2);
  EXPECT_EQ(w.entries[1].subject[3], 1);
  // Period 5 follows its tie to Wednesday's third slot instead of Monday's fifth. Class 1 has
  // group 1 there, hence subject 3 and teacher 3; class 2 has lesson 3, hence subject 2.
  EXPECT_EQ(w.entries[1].subject[5], 3);
  EXPECT_EQ(w.entries[1].teacher[5], 3);
  EXPECT_EQ(w.entries[2].subject[5], 2);

  // A selection ignores the statuses and asks nothing.
  dlg.shown.clear();
  // The arguments are the day, first and last period, first and last class, and whether this is a
  // selection. Class 1 lies outside the range and keeps its 99.
  EXPECT_TRUE(sNenImport(d, 2, 2, 2, 2, true));
  EXPECT_TRUE(dlg.shown.empty());
  EXPECT_EQ(w.entries[2].subject[2], 2);
  EXPECT_EQ(w.entries[1].subject[2], 99);

  // No class known by name: cleared, and the message.
  gNenTt.cls[1].name = gNenTt.cls[2].name = "x";
  // mapCls is still filled, yet no name matches, so nothing can be imported. Yes also opens the
  // periods without a status, which is why the 99 is cleared to 0 although the call returns false.
  dlg.msgAnswers = {MsgAnswer::Yes};
  EXPECT_FALSE(sNenImport(d, 1, 6, 1, 2, false));
  EXPECT_EQ(dlg.shown.back().text, "指定の時間割には、取り込む対象の授業がありませんでした");
  EXPECT_EQ(dlg.shown.back().title, "対象授業無し");
  EXPECT_EQ(w.entries[1].subject[2], 0);
}

TEST_F(NenDayOps, OldFormatTakesPiecesTheLastOneWinning) {
  useOldFormat();
  const int d = dayOf(2024, 5, 13);
  // Monday's 1st period: two pieces of class 1, then a group piece of class 2.
  gNen.koma.push_back({0, 0, 0, 0, 1, 1, 1, 1});
  // The fifth value is the class and the sixth the subject or group number. Pieces are applied in
  // list order, so class 1 gets subject 1 and then 2, while the class 2 piece leads through group
  // 1 to subject 3.
  gNen.koma.push_back({0, 0, 0, 0, 1, 2, 2, 1});
  gNen.koma.push_back({2, 150, 0, 0, 2, 1, 1, 1});
  gNen.calendar[d].status[2] = kNenStatEvent;
  openWorkCopies();
  EXPECT_TRUE(sNenImport(d, 1, 1, 1, 2, true));
  const JissekiDayRec& w = gNen.jissekiWork[d];
  EXPECT_EQ(w.entries[1].subject[1], 2);
  EXPECT_EQ(w.entries[2].subject[1], 3);
  EXPECT_EQ(w.entries[2].cls, 2);

  // The bulk input leaves event periods of an old-format record alone.
  gNen.jisseki[d].entries.assign(3, {});
  // 7 marks an entry that must survive: period 2 is an event period, so the run fills period 1 and
  // passes this one over.
  gNen.jisseki[d].entries[1].subject[2] = 7;
  sNenKikanRun(NenKikanKind::Input, {2, 13, 2, 13});
  EXPECT_EQ(gNen.jisseki[d].entries[1].subject[1], 2);
  EXPECT_EQ(gNen.jisseki[d].entries[1].subject[2], 7);
  EXPECT_EQ(gNen.jisseki[d].entries[2].subject[2], 0);
}

TEST_F(NenDayOps, RangeIsExchangedStoredAndFoundByDate) {
  // The fields are start month, start day, end month and end day, with months counted from April
  // as 1. Given back to front, the ends are exchanged before being stored as texts, days two
  // characters wide, and fNenRangePreset reads those texts back into positions.
  NenRange r{3, 10, 2, 3};  // 2024/6/10 .. 2024/5/3
  int first = 0, last = 0;
  ASSERT_TRUE(sNenRangeResolve(r, first, last));
  EXPECT_EQ(first, dayOf(2024, 5, 3));
  EXPECT_EQ(last, dayOf(2024, 6, 10));
  EXPECT_EQ(gNen.st.rangeStartMonth, "2024/5");
  EXPECT_EQ(gNen.st.rangeStartDay, " 3");
  EXPECT_EQ(gNen.st.rangeEndDay, "10");
  const NenRange preset = fNenRangePreset();
  EXPECT_EQ(preset.startMonth, 2);
  EXPECT_EQ(preset.startDay, 3);
  EXPECT_EQ(preset.endMonth, 3);
  EXPECT_EQ(preset.endDay, 10);
  // Within one month the days alone are exchanged: May 3 to May 20, 17 days apart.
  r = {2, 20, 2, 3};
  ASSERT_TRUE(sNenRangeResolve(r, first, last));
  EXPECT_EQ(last - first, 17);
  EXPECT_EQ(fNenDayTexts(1).back(), "30");
  // A date no day record carries: nothing to process.
  r = {1, 31, 1, 31};
  EXPECT_FALSE(sNenRangeResolve(r, first, last));
}

TEST_F(NenDayOps, BulkInputIsIdempotentNumbersBandsAndFillsEvents) {
  gNen.head.obi = "帯";
  const int mon = dayOf(2024, 5, 13);
  gNen.jisseki[mon - 3].slot[0] = 28;
  NenDayRec& tue = gNen.calendar[mon + 1];
  tue.status[0] = kNenStatHoliday;
  NenDayRec& wed = gNen.calendar[mon + 2];
  wed.status[5] = wed.status[6] = kNenStatEvent;
  wed.event = FixLen("運動会", 12);
  gNen.calendar[mon + 3].status[6] = kNenStatEvent;  // Thursday, empty event text
  const int subjects = gNen.names.subjectCount;
  sNenKikanRun(NenKikanKind::Input, {2, 13, 2, 16});
  EXPECT_TRUE(dlg.shown.empty());
  EXPECT_EQ(gNen.st.modified, 1);
  // calendarMonth counts from 0, so a range starting at month position 2 leaves it at 1.
  EXPECT_EQ(gNen.st.calendarMonth, 1);
  EXPECT_EQ(gNen.jisseki[mon].slot[1], 29);
  EXPECT_EQ(gNen.jisseki[mon].slot[0], 4);
  EXPECT_EQ(gNen.jisseki[mon + 1].slot[1], 0);
  // The holiday has no bands of its own but passes Monday's 4 on, so Wednesday starts at 5.
  EXPECT_EQ(gNen.jisseki[mon + 1].slot[0], 4);
  EXPECT_EQ(gNen.jisseki[mon + 2].slot[1], 5);
  EXPECT_EQ(gNen.jisseki[mon].entryCount, 2);
  EXPECT_EQ(gNen.jisseki[mon].entries[2].subject[3], 2);
  // Event texts become subjects at the end of the name list: both classes and both periods of
  // Wednesday share number 4, and Thursday's empty text falls back to the general name as number
  // 5. Event entries have no teacher.
  ASSERT_EQ(gNen.names.subjectCount, subjects + 2);
  EXPECT_EQ(gNen.names.subject[subjects + 1], "運動会");
  EXPECT_EQ(gNen.names.subject[subjects + 2], "行事");
  EXPECT_EQ(gNen.jisseki[mon + 2].entries[1].subject[5], subjects + 1);
  EXPECT_EQ(gNen.jisseki[mon + 2].entries[2].subject[6], subjects + 1);
  EXPECT_EQ(gNen.jisseki[mon + 2].entries[2].teacher[6], 0);
  EXPECT_EQ(gNen.jisseki[mon + 3].entries[1].subject[6], subjects + 2);

  const auto once = gNen.jisseki;
  // The second run finds both event names in the list instead of appending them, and starts again
  // from Friday's 28, so bands and subjects come out the same.
  sNenKikanRun(NenKikanKind::Input, {2, 13, 2, 16});
  EXPECT_EQ(gNen.names.subjectCount, subjects + 2);
  for (int d = mon; d <= mon + 3; ++d) {
    EXPECT_EQ(gNen.jisseki[d].slot, once[d].slot);
    for (int e = 1; e <= 2; ++e) EXPECT_EQ(gNen.jisseki[d].entries[e].subject, once[d].entries[e].subject);
  }

  // Nothing known by name: the message, also for a range of no days.
  gNenTt.cls[1].name = gNenTt.cls[2].name = "x";
  sNenKikanRun(NenKikanKind::Input, {2, 13, 2, 13});
  ASSERT_EQ(dlg.shown.size(), 1u);
  EXPECT_EQ(dlg.shown[0].title, "対象授業無し");
}

TEST_F(NenDayOps, HolidayInputResetAndDeletion) {
  gNen.head.obi = "帯";
  const int mon = dayOf(2024, 5, 13);
  sNenKikanRun(NenKikanKind::Input, {2, 13, 2, 20});
  sNenKikanRun(NenKikanKind::Holiday, {2, 17, 2, 20});  // Friday to Monday
  // Lessons entered by the first run are emptied on these days, but slot[0] must stay above 0 so
  // that numbering can go on after the holidays. Deletion, further below, clears it too.
  for (int d = mon + 4; d <= mon + 7; ++d) {
    EXPECT_EQ(gNen.calendar[d].status[0], kNenStatHoliday);
    EXPECT_EQ(gNen.calendar[d].status[1], 0);
    EXPECT_EQ(gNen.jisseki[d].slot[1], 0);
    EXPECT_EQ(gNen.jisseki[d].entryCount, 0);
    EXPECT_EQ(gNen.jisseki[d].entries[1].subject[1], 0);
  }
  EXPECT_GT(gNen.jisseki[mon + 4].slot[0], 0);

  // Reset: holiday names by the memo, weekends closed, lessons back.
  gNen.calendar[mon + 7].memo = FixLen("成人の日", 12);
  gNen.calendar[mon + 6].ttDay = 1;  // a Sunday with a timetable day
  // Friday becomes a lesson day again. Sunday stays closed in spite of its timetable day, and
  // Monday is closed by the name in its memo alone, whatever the date; once the memo is no holiday
  // name, the same day opens.
  sNenKikanRun(NenKikanKind::Reset, {2, 17, 2, 20});
  EXPECT_EQ(gNen.calendar[mon + 4].status[0], 0);
  EXPECT_EQ(gNen.calendar[mon + 4].status[1], 1);
  EXPECT_EQ(gNen.calendar[mon + 6].status[0], kNenStatHoliday);
  EXPECT_EQ(gNen.calendar[mon + 6].status[1], 0);
  EXPECT_EQ(gNen.calendar[mon + 7].status[0], kNenStatHoliday);
  EXPECT_EQ(gNen.calendar[mon + 7].status[1], 0);
  gNen.calendar[mon + 7].memo = FixLen("文化祭", 12);
  sNenKikan4Day(mon + 7);
  EXPECT_EQ(gNen.calendar[mon + 7].status[0], 0);
  EXPECT_EQ(gNen.calendar[mon + 7].status[3], 1);

  // Deletion clears the band counter as well.
  sNenKikanRun(NenKikanKind::Delete, {2, 13, 2, 13});
  EXPECT_EQ(gNen.jisseki[mon].slot[0], 0);
  EXPECT_EQ(gNen.jisseki[mon].slot[1], 0);
  EXPECT_EQ(gNen.jisseki[mon].entryCount, 0);
  EXPECT_EQ(gNen.jisseki[mon].entries[2].subject[1], 0);
  EXPECT_TRUE(dlg.shown.empty());
}

// The reset never turns a national holiday the calendar wrote into a lesson
// day, whatever name it carries.
TEST_F(NenDayOps, ResetKnowsEveryHolidayNameTheCalendarWrites) {
  for (int y : {2000, 2006, 2019, 2020, 2021, 2024, 2040}) {
    subNenCalendarMake(y);
    for (int d = 1; d <= kNenDayMax; ++d) {
      const std::string memo = Trim(gNen.calendar[d].memo);
      if (!memo.empty()) {
        EXPECT_TRUE(fNenIsHolidayName(memo)) << y << " " << memo;
      }
    }
  }
  subNenCalendarMake(2020);
  // This date is a Friday, so the weekend rule cannot close it: the holiday status has to come
  // from the name.
  const int d = fNenDayIndex(2020, {2020, 7, 24});
  ASSERT_EQ(Trim(gNen.calendar[d].memo), "スポーツの日");
  sNenKikan4Day(d);
  EXPECT_EQ(gNen.calendar[d].status[0], kNenStatHoliday);
  EXPECT_EQ(gNen.calendar[d].status[1], 0);
}

TEST_F(NenDayOps, DayStatusRuleAndStripCycle) {
  using S = std::array<int16_t, 9>;
  // Periods with both 1 and 3 give 2, 3 alone gives 3, and no period set gives 9. With lessons
  // alone the weekday, counted from Monday as 0, decides: Saturday gives 8 and Sunday 1.
  struct Case {
    S status;
    int weekday, want;
  } cases[] = {
      {{0, 1, 1, 1, 1, 3, 3}, 0, 2}, {{0, 3, 3, 3, 3, 3, 3}, 0, 3}, {{0, 1, 1, 0, 0, 0, 0}, 5, 8},
      {{0, 1, 1, 0, 0, 0, 0}, 6, 1}, {{0, 0, 0, 0, 0, 0, 0}, 2, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(fNenDayStatusOf(c.status, 6, c.weekday), c.want);
  // 0, 1 and 3 return to themselves after three steps, while 2 is outside the cycle and stays.
  for (int s : {0, 1, 3}) EXPECT_EQ(fNenStripNext(fNenStripNext(fNenStripNext(s))), s);
  EXPECT_EQ(fNenStripNext(0), 3);
  EXPECT_EQ(fNenStripNext(2), 2);
}

TEST_F(NenDayOps, RangeSettingOfTheWorkingCalendar) {
  openWorkCopies();
  const int d = dayOf(2024, 5, 13);
  NenDayRec& day = gNen.calendarWork[d];
  day.length = 10;
  day.status[0] = 0;
  NenCalChilValues v;
  // Lengths other than 3, 5, 6 and 9 are passed as 0, so the day's 10 comes back as 0.
  v.length = day.length == 3 || day.length == 5 || day.length == 6 || day.length == 9 ? day.length : 0;
  for (int p = 1; p <= 8; ++p) v.status[p] = day.status[p];
  v.memo = " 避難訓練あいうえおかきくけ ";
  // The memo is trimmed and then cut to 12 characters, which drops the last kana. status[0] is
  // worked out from the periods, and the stored calendar keeps its blank memo.
  sNenCalChilApply({2, 13, 2, 13}, v);
  EXPECT_EQ(day.status[0], 1);
  EXPECT_EQ(day.length, 0);
  EXPECT_EQ(day.memo, "避難訓練あいうえおかきく");
  EXPECT_EQ(gNen.calendar[d].memo, std::string(12, ' '));

  NenCalChilValues off;
  off.skipWeekend = true;
  // No period is set in these values, so weekdays from July 20 to August 31 become holidays while
  // the weekend is left alone. The second call includes the weekend and sets one lesson period,
  // which gives Saturday its own status and Sunday the plain lesson status.
  sNenCalChilApply({4, 20, 5, 31}, off);
  const int sat = dayOf(2024, 7, 20), mon = sat + 2;
  EXPECT_EQ(gNen.calendarWork[sat].status, gNen.calendar[sat].status);
  EXPECT_EQ(gNen.calendarWork[mon].status[0], kNenStatHoliday);
  EXPECT_EQ(gNen.calendarWork[mon].status[1], 0);
  EXPECT_EQ(gNen.st.calendarMonth, 3);
  off.skipWeekend = false;
  off.status[1] = kNenStatLesson;
  sNenCalChilApply({4, 20, 5, 31}, off);
  EXPECT_EQ(gNen.calendarWork[sat].status[0], kNenStatSaturday);
  EXPECT_EQ(gNen.calendarWork[sat + 1].status[0], kNenStatLesson);
}

TEST_F(NenDayOps, DayWindowSavesClearsAndSteps) {
  gNen.head.ttPath = "t.hme";
  const int d = dayOf(2024, 5, 13);
  sNenKikanRun(NenKikanKind::Input, {2, 13, 2, 13});
  // A source that differs from ttPath shows whether closing the window has rewritten the stored
  // day.
  gNen.jisseki[d].source = "old.hme";
  openWorkCopies();
  NenDayEdit ed;
  sNenDayOpen(ed, d);
  EXPECT_EQ(gNen.st.captionPrefix, "2024/5/13 （月）");
  // A stored weekday outside the week: 7 asks, anything else shows none.
  const int16_t kept = gNen.calendar[d].weekday;
  const std::pair<int16_t, const char*> weekdays[] = {{6, "（日）"}, {7, "（あれ？）"}, {8, ""}, {-1, ""}};
  for (const auto& [weekday, text] : weekdays) {
    gNen.calendarWork[d].weekday = weekday;
    sNenDayOpen(ed, d);
    EXPECT_EQ(gNen.st.captionPrefix, std::string("2024/5/13 ") + text) << weekday;
  }
  gNen.calendarWork[d].weekday = kept;

  // Nothing changed: nothing written.
  ed.closeMode = 1;
  sNenDayClose(ed, "");
  EXPECT_EQ(gNen.jisseki[d].source, "old.hme");

  // Only the memo: the records kept, their source the record's timetable.
  sNenDayOpen(ed, d);
  // closeMode 1 closes with O K. With modified set and clear unset, the entries are kept and the
  // source is renewed; the trimmed memo goes to the working calendar.
  ed.modified = true, ed.clear = false, ed.closeMode = 1;
  sNenDayClose(ed, " 遠足 ");
  EXPECT_EQ(gNen.jisseki[d].source, "t.hme");
  EXPECT_EQ(gNen.jisseki[d].entries[1].subject[1], 1);
  EXPECT_EQ(Trim(gNen.calendarWork[d].memo), "遠足");

  // Clear all, then O K: an empty day.
  sNenDayOpen(ed, d);
  sNenDayClearAll(ed);
  ed.closeMode = 1;
  sNenDayClose(ed, "");
  EXPECT_EQ(gNen.jisseki[d].entryCount, 0);
  EXPECT_EQ(gNen.jisseki[d].slot, (std::array<int16_t, 17>{}));
  EXPECT_EQ(gNen.jisseki[d].source, "");

  // An import, then a confirmed discard: the record as before.
  sNenKikanRun(NenKikanKind::Input, {2, 13, 2, 13});
  const JissekiDayRec before = gNen.jisseki[d];
  sNenDayOpen(ed, d);
  EXPECT_TRUE(sNenImport(d, 1, 6, 1, 2, false));
  // The import gave subject 1, the same as the stored record, so 3 tells the user's unsaved edit
  // from both.
  gNen.jissekiWork[d].entries[1].subject[1] = 3;
  ed.modified = true, ed.clear = false;
  // The close box: Cancel keeps the day as the user left it, saved nowhere;
  // No discards it. The same at ▼: Cancel stays on the day.
  dlg.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_FALSE(sNenDayClose(ed, ""));
  EXPECT_EQ(dlg.shown.back().text, "設定内容を保存しますか？");
  EXPECT_EQ(ed.closeMode, 0);
  EXPECT_EQ(gNen.jissekiWork[d].entries[1].subject[1], 3);
  EXPECT_EQ(gNen.jisseki[d].entries[1].subject[1], before.entries[1].subject[1]);
  dlg.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_FALSE(sNenDayStep(ed, true, "m"));
  EXPECT_EQ(ed.day, d);
  EXPECT_TRUE(ed.modified);
  EXPECT_EQ(gNen.jissekiWork[d].entries[1].subject[1], 3);
  dlg.msgAnswers = {MsgAnswer::No};
  EXPECT_TRUE(sNenDayClose(ed, ""));
  EXPECT_EQ(gNen.jisseki[d].entries[1].subject[1], before.entries[1].subject[1]);
  // Discarding also puts the stored day back into the working copy, so the edit cannot reappear
  // when the day is opened again.
  EXPECT_EQ(gNen.jissekiWork[d].entries[1].subject[1], before.entries[1].subject[1]);

  // Steps: ▼ on day 365 of a year without day 366 stays.
  sNenDayOpen(ed, 365);
  sNenDayStep(ed, true, "");
  EXPECT_EQ(ed.day, 365);
  sNenDayStep(ed, false, "");
  EXPECT_EQ(ed.day, 364);
  sNenDayOpen(ed, 1);
  sNenDayStep(ed, false, "");
  EXPECT_EQ(ed.day, 1);
}

TEST_F(NenDayOps, LengthCycleAndEventFill) {
  const int d = dayOf(2024, 5, 15);
  openWorkCopies();
  const int want[] = {9, 6, 5, 3, 0};
  gNen.calendarWork[d].length = 10;
  for (int w : want) {
    sNenLengthCycle(d);
    EXPECT_EQ(gNen.calendarWork[d].length, w);
  }
  // 4 is not among the lengths of the cycle, so the step leaves it unchanged.
  gNen.calendarWork[d].length = 4;
  sNenLengthCycle(d);
  EXPECT_EQ(gNen.calendarWork[d].length, 4);
  EXPECT_EQ(fNenLengthLabel(9), "45分授業");
  EXPECT_EQ(fNenLengthLabel(10), "通常授業");

  NenDayEdit ed;
  sNenDayOpen(ed, d);
  gNen.calendarWork[d].status[5] = kNenStatEvent;
  gNen.calendarWork[d].event = FixLen("国語", 12);  // already a subject
  gNen.jissekiWork[d].entries.assign(3, {});
  // Class 2 already has a subject in the event period. The plain fill gives class 1 subject 1,
  // found by name without lengthening the list, and leaves this 2; the last call, with true,
  // replaces it.
  gNen.jissekiWork[d].entries[2].subject[5] = 2;
  sNenGyojiSET(ed, 1, 4, 1, 2);  // no event period in the range
  EXPECT_FALSE(ed.modified);
  sNenGyojiSET(ed, 1, 6, 1, 2);
  EXPECT_EQ(gNen.names.subjectCount, 3);
  EXPECT_EQ(gNen.jissekiWork[d].entries[1].subject[5], 1);
  EXPECT_EQ(gNen.jissekiWork[d].entries[2].subject[5], 2);
  EXPECT_TRUE(ed.modified);
  EXPECT_FALSE(ed.clear);
  sNenGyojiSET(ed, 5, 5, 2, 2, true);
  EXPECT_EQ(gNen.jissekiWork[d].entries[2].subject[5], 1);
}

}  // namespace
}  // namespace hm
