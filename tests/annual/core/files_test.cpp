/*
 * Tests the readers and the writer behind the annual record: the current timetable (.hme), the old
 * timetable (.hmd) and the record file (.hmj). The record and old timetable routines take their
 * file name from gNen.st.workPath, and a failed read reports itself by emptying that path. After a
 * good record read the path names the timetable instead, so a test must set it again before it
 * writes. Results land in the globals gNen and gNenTt, which the fixture resets, while scripted
 * dialogs and file hooks stand in for the user.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "annual/core/nencalendar.h"
#include "annual/core/nendata.h"
#include "annual/core/nenfile.h"
#include "annual/core/nenttread.h"
#include "annual/core/nenui.h"
#include "common/globals.h"
#include "common/hmeread.h"
#include "common/hmetoken.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

std::string dataPath(const char* name) { return std::string(HM_TEST_DATA) + "/" + name; }

// Uses EXPECT because ASSERT cannot stand in a function that returns a value; on a failed read the
// test goes on with whatever text there is.
std::string readText(const std::string& path) {
  std::string t;
  EXPECT_EQ(fReadTextCp932(path, t), 0) << path;
  return t;
}

// The directory name holds the process id, so test processes running side by side do not share
// files. Within one process the tests reuse the name one after another, and the destructor empties
// it for the next.
struct TempDir {
  fs::path dir = fs::temp_directory_path() / ("nen_files_" + std::to_string(::getpid()));
  TempDir() { fs::create_directories(dir); }
  ~TempDir() { fs::remove_all(dir); }
  std::string file(const std::string& name, const std::string& utf8) const {
    const std::string p = (dir / name).string();
    EXPECT_EQ(fWriteTextCp932(p, utf8), 0);
    return p;
  }
};

class NenFiles : public ::testing::Test {
protected:
  void SetUp() override {
    gNen = NenData{};
    gNenTt = NenTtData{};
    // The dialog service keeps a pointer to this fixture's member, so TearDown must take it back
    // before the fixture is destroyed.
    setDialogService(&dlg);
    nenUi() = NenUiHooks{};
  }
  void TearDown() override {
    setDialogService(nullptr);
    // Tests install hooks that capture their own locals by reference; a hook left in place would
    // refer to variables that are gone.
    nenUi() = NenUiHooks{};
  }
  ScriptedDialogs dlg;
  TempDir tmp;
};

TEST_F(NenFiles, CurrentTimetableReadsWhatTheBuilderReads) {
  ASSERT_EQ(fDataLoad(dataPath("golden.hme")), 0);
  // The same file goes through both readers, the builder's into gData and the annual one into gNen
  // and gNenTt, so the expected values below come from gData and not from fixed numbers.
  ASSERT_EQ(fncNenJikanLoad(dataPath("golden.hme")), 0);
  const NenTtWeek& w = gNen.week;
  EXPECT_EQ(w.format, NenTtFormat::Current);
  EXPECT_EQ(w.made, 2);
  EXPECT_EQ(w.clsCount, gData.ClassCnt);
  EXPECT_EQ(w.subjectCount, gData.LessonCnt);
  EXPECT_EQ(w.teacherCount, gData.TeachCnt);
  EXPECT_EQ(w.groupCount, gData.SJyugyoCnt);
  EXPECT_EQ(gNenTt.lessonCount, gData.JyugyoCnt);
  EXPECT_EQ(gNen.head.days, gData.Nissuu);
  // The annual side holds at most 8 periods a day, whatever the builder's file has.
  EXPECT_EQ(gNen.head.periods, std::min<int16_t>(gData.Jigensuu, 8));
  int lessonSlots = 0;
  for (int d = 1; d <= gData.Nissuu; ++d)
    for (int p = 1; p <= std::min<int>(gData.Jigensuu, 8); ++p) {
      const int v = gData.SchoolGrid.at(d, p);
      // Cell values 1, 9 and 57 mark a lesson slot. The slot code is (day - 1) * 8 + period, with
      // 8 codes a day even when the week has fewer periods: day 2, period 3 is code 11. A code
      // that is no lesson slot has index 0.
      const bool isSlot = v == 1 || v == 9 || v == 57;
      lessonSlots += isSlot;
      EXPECT_EQ(w.slotTable.indexOfCode[(d - 1) * 8 + p] != 0, isSlot) << d << "," << p;
    }
  EXPECT_EQ(w.slotTable.count, lessonSlots);
  for (int d = 1; d <= gData.Nissuu; ++d) EXPECT_EQ(w.weekday[d], fNenLabelWeekday(gData.YoubiLabel[d], d));
  for (int i = 1; i <= gData.ClassCnt; ++i) EXPECT_EQ(Trim(gNenTt.cls[i].name), Trim(gData.ClassTbl[i].Name.str()));
}

TEST_F(NenFiles, CurrentTimetableRefusesOtherVersionsAndKeywords) {
  const std::string golden = readText(dataPath("golden.hme"));
  // Everything from the first comma on, so that a case can put another version number in front of
  // an otherwise good file.
  const std::string rest = golden.substr(golden.find(','));
  struct Case {
    std::string text;
    int want;
  } cases[] = {
      {"2004" + rest, 0},
      {"1999" + rest, kErrHmeKeyword},
      {"2005" + rest, kErrHmeKeyword},
      {Replace(golden, "\"HEAD:\"", "\"head:\""), kErrHmeKeyword},
      {golden.substr(0, golden.size() / 2), 62},
      // Beyond the tables: 13 days, 37 pieces, 51 member rows, 11 entries in a slot.
      {Replace(golden, "\r\n5,\"月\"", "\r\n13,\"月\""), kErrHmeSubscript},
      {Replace(golden, "\r\n3\r\n1,1,10,1,1", "\r\n37\r\n1,1,10,1,1"), kErrHmeSubscript},
      {Replace(golden, "\r\n2\r\n0,0,0,0,\"                                \",\"選択", "\r\n51\r\n0,0,0,0,\"                                \",\"選択"), kErrHmeSubscript},
      {Replace(golden, "\"J-CLASS:\",3\r\n0\r\n", "\"J-CLASS:\",3\r\n11\r\n"), kErrHmeSubscript},
  };
  for (const Case& c : cases) {
    // A Replace that no longer finds its text would hand back the golden file unchanged; this
    // stops such a case from testing nothing.
    ASSERT_NE(c.text, golden);
    gNen = NenData{};
    dlg.shown.clear();
    // Any text will do here: it must be non-empty so that the check below can see the failed read
    // empty it.
    gNen.st.workPath = "x";
    EXPECT_EQ(fncNenJikanLoad(tmp.file("t.hme", c.text)), c.want);
    if (c.want == 0) continue;
    EXPECT_EQ(gNen.st.workPath, "");
    ASSERT_EQ(dlg.shown.size(), 1u);
    EXPECT_EQ(dlg.shown[0].title, "エラー");
    EXPECT_EQ(gNen.week.format, NenTtFormat::None);  // nothing of the failed read is kept
    if (c.want == kErrHmeSubscript) {
      EXPECT_EQ(dlg.messages().back(), "読み込み中にエラーが起きました。データを正しく読み込めませんでした。");
    }
    // A file cut in half ends in the middle of the data and is reported as damaged, with another
    // message than a count beyond the tables.
    if (c.want == 62) {
      EXPECT_EQ(dlg.messages().back(), "時間割データが壊れています。正しく読み込めませんでした。");
    }
  }
}

TEST_F(NenFiles, WeekdayLabelsGridAndPieceCounts) {
  struct Label {
    const char* text;
    int day, want;
  } labels[] = {{"月", 1, 0}, {"土曜日", 1, 5}, {"月曜日", 3, 0}, {"Mon", 3, 2}, {"A", 9, 1}, {"", 7, 6}, {"wed", 1, 2}};
  // A known label decides the weekday, Monday being 0, and otherwise the position does: "Mon" on
  // day 3 gives 2 and "A" on day 9 gives (9 - 1) % 7 = 1. Lower-case "wed" is known, so on day 1
  // it gives 2 and not 0.
  for (const Label& l : labels) EXPECT_EQ(fNenLabelWeekday(l.text, l.day), l.want) << l.text;

  SlotGrid g;
  // Day 0 then days 1 and 2, periods 0..2, two digits a cell and a separator.
  ASSERT_EQ(fncNenStrToGrid("000000|000109|57xx17|", 2, 2, g), 0);
  // The cell of a day and period starts at day * 7 + period * 2: day 2, period 2 is at 18, the
  // "17". A cell that is no number, like "xx", reads as 0.
  EXPECT_EQ(g.at(1, 1), 1);
  EXPECT_EQ(g.at(1, 2), 9);
  EXPECT_EQ(g.at(2, 0), 57);
  EXPECT_EQ(g.at(2, 1), 0);
  EXPECT_EQ(g.at(2, 2), 17);
  // The count of 13 is refused before the text matters, so even an empty text gives the subscript
  // error.
  EXPECT_EQ(fncNenStrToGrid("", 13, 2, g), kErrHmeSubscript);

  // Unplaced: lesson pieces below 20, group pieces below 40, day and period 0.
  NenTtData& t = gNenTt;
  t.lessonCount = 2;
  // Lessons and pieces count from 1 and entry 0 stays unused, so each state list begins with a
  // filler 0.
  t.lessons.assign(4, {});
  NenTtLessonRec& l1 = t.lessons[1];
  l1.cls = l1.room = l1.subject = l1.teacher = 1;
  t.lessons[1].pieces.count = 3;
  t.lessons[1].pieces.state = {0, 10, 20, 11};
  // Piece 3 has state 11, below 20, but a day, so it counts as placed. Piece 2 has no day, yet its
  // state 20 is not below the limit.
  t.lessons[1].pieces.day[3] = 2;
  t.lessons[2] = t.lessons[1];
  t.lessons[2].room = 0;  // incomplete: not counted
  t.groupCount = 1;
  t.groups.assign(3, {});
  t.groups[1].rowCount = 1;
  t.groups[1].rows.assign(2, NenTtMember{1, 1, 1, 1, "", ""});
  t.groups[1].pieces.count = 2;
  t.groups[1].pieces.state = {0, 30, 40};
  subNenKomaCount();
  // Three pieces of lesson 1 and two of the group; the three of lesson 2 are left out because its
  // room is 0.
  EXPECT_EQ(gNen.week.komaCount, 5);
  EXPECT_EQ(gNen.week.unplaced, 2);  // lesson piece 1 (10) and group piece 1 (30)
}

TEST_F(NenFiles, OldTimetable) {
  gNen.st.workPath = dataPath("old_small.hmd");
  subNenJikanOldLoad();
  // The loader returns nothing: a path still in place is the sign of success, and the rest of the
  // test makes sense only then.
  ASSERT_EQ(gNen.st.workPath, dataPath("old_small.hmd"));
  const NenTtWeek& w = gNen.week;
  EXPECT_EQ(w.format, NenTtFormat::Old);
  EXPECT_EQ(gNen.head.days, 5);
  EXPECT_EQ(gNen.head.periods, 6);
  EXPECT_EQ(w.slotTable.count, 30);
  // With 5 days of 6 periods, index 7 is the first period of day 2, whose code is (2 - 1) * 8 + 1
  // = 9.
  EXPECT_EQ(w.slotTable.codeOfIndex[7], 9);
  EXPECT_EQ(w.clsCount, 2);
  EXPECT_EQ(Trim(gNen.ttSubject[2].name), "英語ＡＢ");
  EXPECT_EQ(gNen.ttGroups[1].pieceSlots[1], 7);
  EXPECT_EQ(gNen.ttGroups[1].pieceSlots[2], 0);
  // Entry 0 of koma is unused, hence the one element more than komaCount.
  EXPECT_EQ(gNen.koma.size() - 1, static_cast<std::size_t>(w.komaCount));
  EXPECT_EQ(w.komaCount, 10);  // lines without class, subject or teacher are overwritten
  // The lists are built from the loaded timetable, so this has to follow the load. A group's
  // subject and teacher names are then found through the group maps.
  subNenListBuild();
  EXPECT_EQ(gNen.names.subject[gNen.names.mapGroupSubject[1]], "選択A(英語ＡＢ、国語)");
  EXPECT_EQ(gNen.names.teacher[gNen.names.mapGroupTeacher[1]], "(山田、佐藤)");

  const std::string old = readText(dataPath("old_small.hmd"));
  struct Case {
    std::string text;
    bool ok;
  } cases[] = {
      {"1" + old.substr(1), false},                                    // format marker 1
      {Replace(old, "\"      SS\",1,2", "\"      SS\",1,0"), false},  // block length 0 with an "S"
      {Replace(old, "2,3,2,0,1,0,0", "0,3,2,0,1,0,0"), true},          // no classes: the whole week
  };
  for (const Case& c : cases) {
    gNen = NenData{};
    dlg.shown.clear();
    gNen.st.workPath = tmp.file("o.hmd", c.text);
    subNenJikanOldLoad();
    EXPECT_EQ(!gNen.st.workPath.empty(), c.ok);
    if (!c.ok) {
      ASSERT_EQ(dlg.shown.size(), 1u);
      EXPECT_EQ(dlg.shown[0].title, "時間割ファイル読み込みエラー");
    } else {
      EXPECT_EQ(gNen.week.slotTable.count, 30);
    }
  }
}

// A record of school year 2024 on golden.hme with a few lesson records.
void makeRecord(const std::string& timetable) {
  // The order matters: the timetable gives the school week from which the calendar takes its
  // timetable days, and the memo of day 3 is set last so that making the calendar cannot overwrite
  // it.
  gNen = NenData{};
  sNenRecordClear();
  sNenTimetableLoad(timetable);
  gNen.head.year = 2024;
  gNen.head.ttPath = timetable;
  subNenCalendarMake(2024);
  gNen.head.kikan = {"2024/4", "01", "2025/3", "31"};
  // The quote mark is there on purpose: texts in the file stand between quotes, so the writer has
  // to replace it.
  gNen.calendar[3].memo = FixLen("遠足\"雨天", 12);
  JissekiDayRec& day = gNen.jisseki[3];
  day.source = timetable;
  day.entryCount = gNen.names.clsCount;
  // One element more than the count, because entries are used from 1.
  day.entries.assign(day.entryCount + 1, {});
  day.entries[1].cls = 1;
  day.entries[1].teacher[2] = 1;
  day.entries[1].subject[2] = 2;
  day.slot = {0, 1, 2, 3, 4, 5, 6};
}

TEST_F(NenFiles, RecordFileRoundTripsByteForByte) {
  makeRecord(dataPath("golden.hme"));
  const std::string path = (tmp.dir / "a.hmj").string();
  gNen.st.workPath = path;
  ASSERT_EQ(subNenFileWrite(), 0);
  std::string first;
  ASSERT_EQ(fReadBytes(path, first), 0);
  EXPECT_EQ(first.substr(0, 4), "2024");
  // The period is stored as month and day joined by a slash, so the separate "2024/4" and "01"
  // become "2024/4/01".
  EXPECT_NE(first.find("\"2024/4/01\",\"2025/3/31\",\"\",\"00" + std::to_string(gNen.head.days) + "0"), std::string::npos);
  EXPECT_NE(first.find("0,0,\"\"\r\n2024,4,\"2024/4\""), std::string::npos);
  // The quote was written as its full-width form, which can be read back without ending the text
  // early.
  EXPECT_NE(first.find(toCp932("遠足＂雨天")), std::string::npos);

  gNen = NenData{};
  gNen.st.workPath = path;
  subNenFileRead();
  ASSERT_EQ(gNen.st.workPath, dataPath("golden.hme"));
  // School year 2024 has 365 days, so entry 366 must come back without a date.
  EXPECT_TRUE(gNen.jisseki[366].date.isZero());
  EXPECT_EQ(gNen.jisseki[3].entries[1].subject[2], 2);
  // The read left the timetable's path here; without this line the write would go over golden.hme.
  gNen.st.workPath = path;
  ASSERT_EQ(subNenFileWrite(), 0);
  std::string second;
  ASSERT_EQ(fReadBytes(path, second), 0);
  EXPECT_EQ(second, first);
}

TEST_F(NenFiles, RecordPeriodTextsAreRepaired) {
  makeRecord(dataPath("golden.hme"));
  gNen.st.workPath = (tmp.dir / "p.hmj").string();
  ASSERT_EQ(subNenFileWrite(), 0);
  const std::string text = readText(gNen.st.workPath);
  struct Case {
    int year;
    const char* start;
    const char* end;
    const char *startMonth, *startDay, *endMonth, *endDay;
  } cases[] = {
      {2024, "2024/4/ 1", "2025/2", "2024/4", " 1", "2025/2", "28"},
      {2023, "2023/10/15", "2024/2", "2023/10", "15", "2024/2", "29"},
      {2024, "", "", "2024/4", " 1", "2025/3", "31"},
      {2024, "2024/5", "2024/12/ 3", "2024/5", " 1", "2024/12", " 3"},
  };
  for (const Case& c : cases) {
    std::string t = Replace(text, "\"2024/4/01\",\"2025/3/31\"", std::string("\"") + c.start + "\",\"" + c.end + "\"");
    if (c.year == 2023) {
      t = "2023" + t.substr(4);
      for (int m = 1; m <= 12; ++m) {
        // Month index 1 is April and 10 is January of the next year, so index 9 gives month 12 of
        // 2024 and index 10 month 1 of 2025. Each month row moves back one year to agree with the
        // changed school year.
        const int y = m <= 9 ? 2024 : 2025, y2 = y - 1, mon = m <= 9 ? m + 3 : m - 9;
        t = Replace(t, std::to_string(y) + "," + std::to_string(mon) + ",\"" + std::to_string(y) + "/" + std::to_string(mon) + "\"",
                    std::to_string(y2) + "," + std::to_string(mon) + ",\"" + std::to_string(y2) + "/" + std::to_string(mon) + "\"");
      }
    }
    gNen = NenData{};
    gNen.st.workPath = tmp.file("r.hmj", t);
    subNenFileRead();
    const CalcPeriod& k = gNen.head.kikan;
    EXPECT_EQ(k.StartMonth, c.startMonth) << c.start;
    EXPECT_EQ(k.StartDay, c.startDay) << c.start;
    EXPECT_EQ(k.EndMonth, c.endMonth) << c.end;
    EXPECT_EQ(k.EndDay, c.endDay) << c.end;
  }
}

TEST_F(NenFiles, RecordEndingAfterTheCalendarAndAMissingTimetable) {
  makeRecord(dataPath("golden.hme"));
  gNen.st.workPath = (tmp.dir / "c.hmj").string();
  ASSERT_EQ(subNenFileWrite(), 0);
  std::string text = readText(gNen.st.workPath);
  // Cuts the file before the class names, so the record ends after its calendar and the name lists
  // must come from elsewhere.
  text = text.substr(0, text.find("\"クラス名\""));
  // The record names a timetable that is gone: the user is told and chooses one.
  text = Replace(text, dataPath("golden.hme"), "/nowhere/gone.hme");
  int asked = 0;
  nenUi().fileDialog = [&](int kind) {
    ++asked;
    EXPECT_EQ(kind, 1);
    return dataPath("golden.hme");
  };
  gNen = NenData{};
  gNen.st.workPath = tmp.file("c2.hmj", text);
  subNenFileRead();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(dlg.messages().front(),
            "指定されている時間割データファイル(/nowhere/gone.hme)が見つかりません。時間割ファイルを指定してください");
  EXPECT_EQ(gNen.head.ttPath, dataPath("golden.hme"));
  EXPECT_EQ(gNen.st.workPath, dataPath("golden.hme"));
  EXPECT_EQ(gNen.names.clsCount, gNen.week.clsCount);  // lists from the timetable

  // Cancelling the choice empties the working path: the open fails.
  nenUi().fileDialog = [](int) { return std::string(); };
  gNen = NenData{};
  gNen.st.workPath = tmp.file("c3.hmj", text);
  subNenFileRead();
  EXPECT_EQ(gNen.st.workPath, "");
  // A cancelled open must not mark the data as changed.
  EXPECT_EQ(gNen.st.modified, 0);
}

TEST_F(NenFiles, FailedReadKeepsTheRecordAndFailedWriteReportsFalse) {
  makeRecord(dataPath("golden.hme"));
  const int16_t classes = gNen.names.clsCount;
  gNen.st.recordFile = "kept.hmj";
  // The first line is a plausible header and the error comes after it, so the reader has already
  // taken in values that must not reach gNen.
  gNen.st.workPath = tmp.file("bad.hmj", "2024,\"x\",\"\",\"\",\"\",\"\",\"00506\"\r\nnonsense\r\n");
  subNenFileRead();
  EXPECT_EQ(gNen.st.workPath, "");
  EXPECT_EQ(dlg.shown.back().title, "年間実績ファイル読み込みエラー");
  EXPECT_EQ(gNen.names.clsCount, classes);
  EXPECT_EQ(gNen.head.year, 2024);
  EXPECT_EQ(gNen.calendar[3].memo, FixLen("遠足\"雨天", 12));
  EXPECT_EQ(gNen.st.recordFile, "kept.hmj");

  // An entry count above the record's class list is refused.
  gNen.st.workPath = (tmp.dir / "e.hmj").string();
  ASSERT_EQ(subNenFileWrite(), 0);
  std::string text = readText(gNen.st.workPath);
  const std::string head = "\r\n3\r\n";
  // The search starts at the lesson record section, as a line with a lone 3 could also stand
  // earlier. The line after it ends with the entry count of day 3, which is raised to one above
  // the class count.
  const auto at = text.find(head, text.find("実績データ明細"));
  const auto lineEnd = text.find("\r\n", at + head.size());
  const auto comma = text.rfind(',', lineEnd);
  text = text.substr(0, comma + 1) + std::to_string(classes + 1) + text.substr(lineEnd);
  gNen.st.workPath = tmp.file("e2.hmj", text);
  subNenFileRead();
  EXPECT_EQ(gNen.st.workPath, "");

  // A save that cannot be written reports false and leaves the next save free.
  nenUi().fileDialog = [&](int) { return (tmp.dir / "no" / "such" / "x.hmj").string(); };
  // The chosen directory does not exist, so the write fails; the record must keep its former file
  // name.
  EXPECT_FALSE(fncNenFileSave(""));
  EXPECT_EQ(gNen.st.recordFile, "kept.hmj");
  nenUi().fileDialog = [&](int) { return (tmp.dir / "ok.hmj").string(); };
  EXPECT_TRUE(fncNenFileSave(""));
  EXPECT_EQ(gNen.st.recordFile, (tmp.dir / "ok.hmj").string());
  EXPECT_EQ(gNen.st.modified, 0);
}

TEST_F(NenFiles, HandMadeRecordReadsAndSavesBackByteForByte) {
  // The record names its timetable by a relative path, so the test has to run in the data
  // directory; keep restores the former one at the end.
  ScopedCurDir keep;
  fs::current_path(HM_TEST_DATA);
  gNen.st.workPath = "annual_2024.hmj";
  subNenFileRead();
  ASSERT_EQ(gNen.st.workPath, "golden.hme");
  const std::string out = (tmp.dir / "hand.hmj").string();
  gNen.st.workPath = out;
  ASSERT_EQ(subNenFileWrite(), 0);
  std::string a, b;
  ASSERT_EQ(fReadBytes("annual_2024.hmj", a), 0);
  ASSERT_EQ(fReadBytes(out, b), 0);
  EXPECT_EQ(a, b);
}

// Damaged copies never crash, never hang, and leave the data read before.
TEST_F(NenFiles, DamagedFilesLeaveThePreviousData) {
  makeRecord(dataPath("golden.hme"));
  gNen.st.workPath = (tmp.dir / "m.hmj").string();
  ASSERT_EQ(subNenFileWrite(), 0);
  const std::string sources[3] = {readText(gNen.st.workPath), readText(dataPath("golden.hme")),
                                  readText(dataPath("old_small.hmd"))};
  const char* names[3] = {"m.hmj", "m.hme", "m.hmd"};
  // The fixed seed gives the same damage on each run, so a round number in a failure message leads
  // back to the same text.
  std::mt19937 rng(20261217);
  // A damaged record can name a timetable that is not there; the empty answer cancels the choice.
  nenUi().fileDialog = [](int) { return std::string(); };
  makeRecord(dataPath("golden.hme"));
  const NenData base = gNen;
  const NenTtData baseTt = gNenTt;
  for (int round = 0; round < 900; ++round) {
    const int kind = round % 3;
    std::string t = sources[kind];
    const int edits = 1 + static_cast<int>(rng() % 4);
    // Cutting at position 0 leaves an empty text, and the loop must stop then because rng() % 0 is
    // undefined.
    for (int e = 0; e < edits && !t.empty(); ++e) {
      const std::size_t at = rng() % t.size();
      switch (rng() % 4) {
        case 0: t.erase(at, 1 + rng() % 40); break;
        // The 18 characters are digits, separators, quotes and line ends, which shift fields and
        // rows instead of just spoiling a name.
        case 1: t[at] = "0123456789,\"\r\n-#/9"[rng() % 18]; break;
        // Numbers up to 69999 go beyond what an int16_t holds, and beyond the table sizes.
        case 2: t.insert(at, std::to_string(rng() % 70000)); break;
        default: t.resize(at); break;
      }
    }
    // A damaged file may still be readable and replace the data, so each round starts again from
    // the same state.
    gNen = base;
    gNenTt = baseTt;
    const int16_t classes = gNen.names.clsCount;
    const int16_t year = gNen.head.year;
    const std::string path = tmp.file(names[kind], t);
    gNen.st.workPath = path;
    if (kind == 0) subNenFileRead();
    else if (kind == 1) fncNenJikanLoad(path);
    else subNenJikanOldLoad();
    // Only failed reads are checked, since a successful one may change the year and the lists.
    if (gNen.st.workPath.empty()) {
      EXPECT_EQ(gNen.head.year, year) << round;
      EXPECT_GE(gNen.names.clsCount, classes) << round;
      // 366 days and the unused entry 0.
      EXPECT_EQ(gNen.calendar.size(), 367u) << round;
    }
  }
}

}  // namespace
}  // namespace hm
