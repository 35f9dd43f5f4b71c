#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "annual/core/nencalendar.h"
#include "annual/core/nenday.h"
#include "annual/core/nendata.h"
#include "annual/core/nenjisu.h"
#include "annual/core/nenout.h"
#include "annual/core/nenprint.h"
#include "annual/core/nenttread.h"
#include "common/records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "tests/annual/core/nen_year.h"

namespace hm {
namespace {

// School year 2024 (April 1 is a Monday), a Monday-to-Friday week of six
// periods, three classes. The timetable had three teachers; after them the
// record lists two group teacher texts and a teacher that a later timetable
// added.
class NenJisu : public ::testing::Test {
protected:
  void SetUp() override {
    gNen = NenData{};
    gNenTt = NenTtData{};
    gJisu = NenJisuTables{};
    sNenYear2024SET();
    NenNameList& l = gNen.names;
    l.cls = {"", "1-1", "1-2", "1-3"};
    l.clsCount = 3;
    l.subject = {"", "国語", "数学", "体育"};
    l.subjectCount = 3;
    l.teacher = {"", "山田", "佐藤", "山田太郎", "(山田、佐藤)", "(山田太郎、佐藤)", "鈴木"};
    l.teacherCount = 6;
    gNen.week.teacherCount = 3;
    gNen.week.format = NenTtFormat::Current;
    gNen.head.kikan.StartIndex = 1;
    gNen.head.kikan.EndIndex = 365;
    for (auto& d : gNen.calendar) d.length = 0;
  }

  static void put(int d, int c, int p, int s, int t) {
    JissekiDayRec& rec = gNen.jisseki[d];
    sNenEntriesEnsure(rec, 3);
    rec.entryCount = 3;
    rec.entries[c].subject[p] = static_cast<int16_t>(s);
    rec.entries[c].teacher[p] = static_cast<int16_t>(t);
  }
  // n periods of subject s by teacher t for class c, one a day from day d.
  static void periods(int c, int s, int t, int n, int d = 1, int p = 1) {
    for (int k = 0; k < n; ++k) put(d + k, c, p, s, t);
  }
};

TEST_F(NenJisu, DayWeightFollowsTheLengthCode) {
  const std::pair<int, int> cases[] = {{0, 10}, {10, 10}, {9, 9}, {1, 1}, {5, 5}, {8, 8}, {-1, 10}, {11, 10}};
  for (auto [code, w] : cases) EXPECT_EQ(fNenDayWeightOfCode(code), w) << code;
  gNen.calendar[3].length = 9;
  EXPECT_EQ(fNenDayWeight(3), 9);
}

TEST_F(NenJisu, ClassTallyRowsBySubjectThenFirstLesson) {
  put(1, 1, 1, 2, 2);  // 数学 佐藤 first
  put(1, 1, 2, 2, 1);  // 数学 山田
  put(2, 1, 1, 1, 1);  // 国語 山田
  put(2, 1, 2, 2, 2);  // 数学 佐藤 again
  put(2, 1, 3, 0, 1);  // a teacher without a subject is not counted
  gNen.calendar[2].length = 9;
  subNenJisuCls(1);
  ASSERT_EQ(gJisu.JisuClsCount, 3);
  const auto& r = gJisu.JisuClsList;
  EXPECT_EQ(r[1].subject, 1);
  EXPECT_EQ(r[1].sum, 9);
  EXPECT_EQ(r[2].teacher, 2);  // 佐藤 came first in 数学
  EXPECT_EQ(r[2].sum, 19);
  EXPECT_EQ(r[3].teacher, 1);
  EXPECT_EQ(r[0].sum, r[1].sum + r[2].sum + r[3].sum);
  EXPECT_EQ(Len(r[2].subjectName), 30);
  EXPECT_EQ(Trim(r[2].teacherName), "佐藤");
  // A class without lessons: no rows and a total of 0.
  subNenJisuCls(3);
  EXPECT_EQ(gJisu.JisuClsCount, 0);
  EXPECT_EQ(gJisu.JisuClsList[0].sum, 0);
}

TEST_F(NenJisu, TeacherTallyCountsAJointPeriodOnceAndKeepsSubjectZero) {
  put(1, 1, 1, 3, 1);  // 体育 山田 with 1-1 and 1-2 at once
  put(1, 2, 1, 3, 1);
  put(1, 3, 2, 0, 1);  // no subject: a row of subject 0
  subNenJisuTea(1);
  ASSERT_EQ(gJisu.JisuTeaCount, 3);
  const auto& r = gJisu.JisuTeaList;
  EXPECT_EQ(r[0].sum, 20);
  EXPECT_EQ(r[1].subject, 0);
  EXPECT_EQ(Trim(r[1].subjectName), "");
  EXPECT_EQ(r[2].cls, 1);
  EXPECT_EQ(r[3].cls, 2);
  EXPECT_EQ(r[2].sum, 10);
  EXPECT_EQ(Len(r[3].clsName), 12);
}

TEST_F(NenJisu, GroupTextsShareTheirNamesExactly) {
  // Teacher numbers: 1 山田, 2 佐藤, 3 山田太郎, 4 (山田、佐藤), 5 (山田太郎、佐藤), 6 鈴木 (added later).
  const struct { int t, p; bool of; } cases[] = {
      {4, 1, true},  {4, 2, true},  {5, 1, false}, {5, 3, true},
      {3, 1, false}, {6, 1, false}, {1, 1, true},  {6, 6, true},
  };
  for (auto c : cases) EXPECT_EQ(fNenTeacherOf(c.t, c.p), c.of) << c.t << " for " << c.p;
  put(1, 1, 1, 1, 4);
  put(2, 1, 1, 1, 5);
  subNenJisuTea(1);
  EXPECT_EQ(gJisu.JisuTeaList[0].sum, 10);
  subNenJisuTea(2);
  EXPECT_EQ(gJisu.JisuTeaList[0].sum, 20);
}

TEST_F(NenJisu, SummaryColumnsTakeChosenSubjectsAndEachTeacherOnce) {
  gNen.st.NenSelLsn = {0, 1, 1, 0};
  put(1, 1, 1, 1, 3);  // 国語 山田太郎
  put(1, 1, 2, 1, 1);  // 国語 山田: contained in 山田太郎, not appended
  put(1, 1, 3, 1, 2);  // 国語 佐藤
  put(1, 1, 4, 3, 2);  // 体育 is not chosen
  put(1, 2, 1, 2, 0);  // 数学 without a teacher
  subNenJisuIchiranClear();
  subNenJisuIchiran(1);
  subNenJisuIchiran(2);
  const auto& t = gJisu.JisuIchiranTable;
  EXPECT_EQ(t[0][0].number, 2);
  EXPECT_EQ(t[0][1].number, 1);
  EXPECT_EQ(t[0][1].hours, 30);
  EXPECT_EQ(t[1][1].teachers, "山田太郎、佐藤");
  EXPECT_EQ(t[3][1].hours, 0);
  EXPECT_EQ(t[3][0].number, 0);
  EXPECT_EQ(t[2][2].hours, 10);
  EXPECT_EQ(t[2][2].teachers, "");
  EXPECT_EQ(t[0][2].name, "1-2");
}

TEST_F(NenJisu, NumberTexts) {
  EXPECT_EQ(fNenFmtTenths(12345), "1,234.5");
  EXPECT_EQ(fNenFmtPer35(12345), "35.3");
  EXPECT_EQ(fNenFmtTenths(0), "0.0");
  EXPECT_EQ(fNenFmtTenths(-22), "-2.2");
  EXPECT_EQ(fNenFmtTenths(12345, false), "1234.5");
  EXPECT_EQ(fNenPadCut(fNenFmtTenths(12345), 6, 8), " 1,234.5");
  EXPECT_EQ(fNenPadCut(fNenFmtTenths(5), 6, 7), "    0.5");
}

TEST_F(NenJisu, ClassMatrixAveragesPerSubject) {
  periods(1, 2, 1, 10);
  periods(2, 2, 2, 12);
  periods(3, 2, 1, 14);
  gNen.calendar[40].length = 5;
  put(40, 3, 1, 2, 2);  // 14.5 hours in all
  put(50, 1, 2, 2, 2);  // a second teacher of 数学 in 1-1 adds to its figure
  gNen.jisseki[50].entries[1].subject[2] = 0;
  const NenJisuMatrix m = fNenClassMatrix();
  EXPECT_EQ(m.figure[1][2], 100);
  EXPECT_EQ(m.figure[3][2], 145);
  EXPECT_EQ(m.average[2], 122);
  EXPECT_EQ(m.mark[1][2], NenJisuMark::Below);
  EXPECT_EQ(m.mark[2][2], NenJisuMark::Below);
  EXPECT_EQ(m.mark[3][2], NenJisuMark::Above);
  EXPECT_EQ(fNenFmtTenths(m.figure[3][2] - m.average[2]), "2.3");
  EXPECT_EQ(fNenFmtTenths(m.figure[2][2] - m.average[2]), "-0.2");
  EXPECT_FALSE(m.used[1]);
  EXPECT_TRUE(m.used[2]);
  EXPECT_EQ(m.total[3], 145);
}

TEST_F(NenJisu, TeacherMatrixIsTheTallyOfEveryTeacherInOnePass) {
  // 鈴木: 12.5 hours with 1-1, 13.0 with 1-2.
  periods(1, 1, 6, 12, 1, 5);
  gNen.calendar[60].length = 5;
  put(60, 1, 5, 1, 6);
  periods(2, 1, 6, 13, 100, 5);
  // Group texts and a joint period of 山田 and his group.
  put(200, 1, 3, 3, 4);
  put(200, 2, 3, 3, 1);
  put(200, 3, 3, 3, 2);
  put(201, 3, 3, 0, 5);
  periods(3, 2, 1, 4, 210);
  const NenJisuMatrix m = fNenTeacherMatrix();
  EXPECT_EQ(m.figure[6][1], 125);
  EXPECT_EQ(m.mark[6][1], NenJisuMark::Below);
  EXPECT_EQ(m.mark[6][2], NenJisuMark::None);
  EXPECT_EQ(m.total[1], 50);  // the joint period once
  for (int t = 1; t <= gNen.names.teacherCount; ++t) {
    subNenJisuTea(t);
    EXPECT_EQ(m.total[t], gJisu.JisuTeaList[0].sum) << t;
    std::vector<int> byClass(4, 0);
    for (int k = 1; k <= gJisu.JisuTeaCount; ++k) byClass[gJisu.JisuTeaList[k].cls] += gJisu.JisuTeaList[k].sum;
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(m.figure[t][c], byClass[c]) << t << "," << c;
  }
}

TEST_F(NenJisu, PossibleHoursFromTheCalendarAndTheWeek) {
  gNenTt.head.days = 5;
  gNenTt.head.periods = 6;
  for (int k = 1; k <= 5; ++k)
    for (int j = 1; j <= 6; ++j) gNenTt.head.week.at(k, j) = 1;
  gNenTt.head.week.at(3, 6) = 0;  // Wednesday's sixth period has no lesson frame
  gNen.head.kikan.StartIndex = 1;  // Monday April 1 ..
  gNen.head.kikan.EndIndex = 7;    // .. Sunday April 7
  for (int d = 1; d <= 7; ++d) gNen.calendar[d].status = {};
  for (int d = 1; d <= 5; ++d) {
    gNen.calendar[d].status[0] = kNenStatLesson;
    for (int j = 1; j <= 6; ++j) gNen.calendar[d].status[j] = kNenStatLesson;
  }
  gNen.calendar[2].length = 9;                          // Tuesday 45分
  gNen.calendar[4].status[2] = kNenStatEvent;           // Thursday: an event period
  gNen.calendar[5].status[3] = kNenStatMixed;           // Friday: also an event
  gNen.calendar[6].status[0] = kNenStatHoliday;         // Saturday closed ..
  gNen.calendar[6].status[1] = kNenStatLesson;          // .. whatever its periods say
  NenPossibleHours h = fNenPossibleHours();
  EXPECT_EQ(h.cols, 7);
  EXPECT_EQ(h.rows, 6);
  EXPECT_EQ(h.possible[1][1], 10);
  EXPECT_EQ(h.possible[1][2], 9);
  EXPECT_EQ(h.possible[6][3], 0);
  EXPECT_EQ(h.possible[2][4], 0);
  EXPECT_EQ(h.event[2][4], 10);
  EXPECT_EQ(h.event[3][5], 10);
  EXPECT_EQ(h.possible[1][6], 0);
  gNenTt.head.days = 12;
  EXPECT_EQ(fNenPossibleHours().cols, 14);
  // An old-format record takes the week from its own tables.
  gNen.week.format = NenTtFormat::Old;
  sNenSlotTableSET([](int d, int p) { return d <= 5 && p <= 5; });
  h = fNenPossibleHours();
  EXPECT_EQ(h.cols, 7);
  EXPECT_EQ(h.rows, 6);
  EXPECT_EQ(h.possible[5][1], 10);
  EXPECT_EQ(h.possible[6][1], 0);
}

TEST_F(NenJisu, CalculationPeriodIsStoredInOrder) {
  // Month positions: 1 April .. 12 March.
  sNenKikanTake({12, 10, 1, 20});
  const CalcPeriod& k = gNen.head.kikan;
  EXPECT_EQ(k.StartMonth, gNen.head.months[1].label);
  EXPECT_EQ(k.StartDay, "20");
  EXPECT_EQ(k.EndMonth, gNen.head.months[12].label);
  EXPECT_EQ(k.EndDay, "10");
  sNenKikanTake({3, 20, 3, 5});
  EXPECT_EQ(k.StartDay, " 5");
  EXPECT_EQ(k.EndDay, "20");
  EXPECT_EQ(fNenKikanLabel(), "計算期間 ( " + gNen.head.months[3].label + "/ 5 - " + gNen.head.months[3].label + "/20 )");
  const NenRange r = fNenKikanPreset();
  EXPECT_EQ(r.startMonth, 3);
  EXPECT_EQ(r.startDay, 5);
  EXPECT_EQ(r.endDay, 20);
}


// The CSV files: a period of the whole year as a new record stores it.
class NenCsv : public NenJisu {
protected:
  void SetUp() override {
    NenJisu::SetUp();
    setDialogService(&dlg);
    CalcPeriod& k = gNen.head.kikan;
    k.StartMonth = "2024/4", k.StartDay = "01", k.EndMonth = "2025/3", k.EndDay = "31";
    gNen.names.cls = {"", "1年1組", "1年2組", "1年3組"};
    gNen.st.NenSelCls = {0, 1, 1, 1, 0};
    gNen.st.NenSelLsn = {0, 1, 1, 1, 0};
    gNen.st.NenSelTea = {0, 1, 1, 0, 0, 0, 0, 0};
    path = (std::filesystem::temp_directory_path() / ("nencsv_" + std::to_string(::getpid()) + ".txt")).string();
  }
  void TearDown() override {
    setDialogService(nullptr);
    std::filesystem::remove(path);
  }
  static std::string read(const std::string& p) {
    std::string bytes;
    EXPECT_EQ(fReadBytes(p, bytes), 0);
    return fromCp932(bytes);
  }
  ScriptedDialogs dlg;
  std::string path;
};

TEST_F(NenCsv, SummaryAndDifferenceFiles) {
  periods(1, 1, 1, 35);         // 1年1組 国語 35 hours
  periods(1, 2, 2, 12, 1, 2);   // 数学 12 ..
  gNen.calendar[200].length = 5;
  put(200, 1, 3, 2, 2);         // .. and a half: 12.5
  periods(2, 1, 1, 10);
  periods(2, 3, 2, 4, 1, 2);    // 体育 is not chosen below
  periods(3, 1, 1, 20);
  gNen.st.NenSelLsn = {0, 1, 1, 0, 0};
  dlg.fileAnswers = {path};
  csvNenIchiran();
  EXPECT_EQ(dlg.shown.back().text, "CSVﾌｧｲﾙへの出力が終了しました");
  const std::string text = read(path);
  EXPECT_EQ(text,
            "\"＜年間授業実績一覧表＞\",,\"計算期間\",\" ( \",\"2024/4/01\",\" から \",\"2025/3/31\",\"まで )\"\r\n"
            "\"\"\r\n"
            "\"　\",\" 合 計 \",\"国語\",\"数学\",\r\n"
            "\"1年1組\",\"+47.5\",\"+35\",\"+12.5\",\r\n"
            "\"1年2組\",\"+10\",\"+10\",\"+0\",\r\n"
            "\"1年3組\",\"+20\",\"+20\",\"+0\",\r\n");
  // 国語 10, 20 and 35: the average 21.7; 数学 only in 1年1組; totals 25.8.
  dlg.fileAnswers = {path};
  csvNenHensa();
  const std::string diff = read(path);
  EXPECT_NE(diff.find("\"1年2組\",\"-15.8\",\"-11.7\",\"-12.5\",\r\n"), std::string::npos) << diff;
  EXPECT_NE(diff.find("\"1年1組\",\"+21.7\",\"+13.3\",\"+0.0\",\r\n"), std::string::npos) << diff;
}

TEST_F(NenCsv, DifferenceOfTwoClassesAroundTheirAverage) {
  periods(1, 1, 1, 10);
  periods(2, 1, 1, 20);
  periods(3, 2, 1, 15);
  gNen.st.NenSelLsn = {0, 1, 0, 0, 0};
  subNenJisuIchiranClear();
  for (int c = 1; c <= 3; ++c) subNenJisuIchiran(c);
  const std::string text = fNenCsvIchiranText(true);
  EXPECT_NE(text.find("\"1年1組\",\"-5.0\",\"-5.0\",\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\"1年2組\",\"+5.0\",\"+5.0\",\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\"1年3組\",\"-15.0\",\"-15.0\",\r\n"), std::string::npos) << text;
}

TEST_F(NenCsv, ClassAndTeacherFilesInBlocks) {
  periods(1, 1, 1, 3);
  periods(2, 1, 1, 3);  // 山田 teaches 1年1組 and 1年2組 together
  gNen.st.NenSelCls = {0, 1, 0, 1, 0};
  const std::string cls = fNenCsvClsText();
  EXPECT_NE(cls.find("\"クラス名\",\"1年1組\"\r\n\"科目名\",\"先生名\",\"授業実績時数\",\"授業時数/35h\"\r\n"
                     "\"国語\",\"山田\",\"3.0\",\"0.1\"\r\n\"合計時間\",\"3.0\"\r\n\" \"\r\n\"クラス名\",\"1年3組\"\r\n"),
            std::string::npos)
      << cls;
  EXPECT_TRUE(cls.ends_with("\"合計時間\",\"0.0\"\r\n"));
  gNen.st.NenSelTea = {0, 1, 0, 0, 0, 0, 0, 0};
  const std::string tea = fNenCsvTeaText();
  EXPECT_NE(tea.find("\"国語\",\"1年1組\",\"3.0\",\"0.1\"\r\n\"国語\",\"1年2組\",\"3.0\",\"0.1\"\r\n\"合計時間\",\"3.0\"\r\n"),
            std::string::npos)
      << tea;
  EXPECT_EQ(tea.find("\" \"\r\n"), std::string::npos);
}

TEST_F(NenCsv, CancelAndFailureLeaveTheFileAsItWas) {
  ASSERT_EQ(fWriteBytesAtomic(path, "before"), 0);
  dlg.fileAnswers = {""};
  csvNenCls();
  EXPECT_TRUE(dlg.shown.size() == 1 && dlg.shown[0].kind == "file");
  std::string bytes;
  fReadBytes(path, bytes);
  EXPECT_EQ(bytes, "before");
  // A folder cannot be written: the open error, nothing tallied.
  dlg.fileAnswers = {std::filesystem::temp_directory_path().string()};
  gJisu.JisuClsCount = 7;
  csvNenCls();
  EXPECT_EQ(dlg.shown.back().text, "指定のﾌｧｲﾙはｵｰﾌﾟﾝできません。出力を中止します。他ｱﾌﾟﾘｹｰｼｮﾝで使用中かもしれません");
  EXPECT_EQ(dlg.shown.back().title, "オープンエラー");
  EXPECT_EQ(gJisu.JisuClsCount, 7);
}

TEST_F(NenCsv, NumberTextsOfTheSummaryFiles) {
  EXPECT_EQ(fNenCsvPlus(350), "+35");
  EXPECT_EQ(fNenCsvPlus(125), "+12.5");
  EXPECT_EQ(fNenCsvPlus(0), "+0");
  EXPECT_EQ(fNenCsvDiff(0), "+0.0");
  EXPECT_EQ(fNenCsvDiff(-5), "-5.0");
  EXPECT_EQ(fNenCsvDiff(2.25), "+2.3");
}


// The prints on the recording target: A4-like, no offsets, 10-point font
// (column unit 201, line 240, 62 lines a page).
class NenPrint : public NenCsv {
protected:
  void SetUp() override {
    NenCsv::SetUp();
    gNen.st.font = NenPrintFont{};
    gNen.st.font.xOffset = gNen.st.font.yOffset = 0;
    gNenPrn = NenPrnRun{};
  }
  std::vector<RecordingPrintTarget::Item> textsAt(const std::string& prefix) const {
    std::vector<RecordingPrintTarget::Item> out;
    for (const auto& it : t.items)
      if (it.op == RecordingPrintTarget::Op::Text && it.text.rfind(prefix, 0) == 0) out.push_back(it);
    return out;
  }
  RecordingPrintTarget t{11000, 16000, 11906, 16838};
};

TEST_F(NenPrint, TeacherRecordsLineByLine) {
  put(1, 1, 1, 1, 1);
  put(1, 2, 2, 2, 1);
  put(1, 3, 3, 3, 1);
  gNen.st.NenSelTea = {0, 1, 0, 0, 0, 0, 0, 0};
  prnNenTea(t);
  const double h = 240;
  EXPECT_EQ(textsAt("＜先生の年間授業実績＞").at(0).y1, 0);
  EXPECT_EQ(textsAt("先生名　山田").at(0).y1, 2 * h);
  EXPECT_EQ(textsAt("(選択)科目名").at(0).y1, 3 * h);
  EXPECT_EQ(textsAt("体育").at(0).y1, 6 * h);
  EXPECT_EQ(textsAt("　　合計時間　").at(0).y1, 7 * h);
  EXPECT_EQ(textsAt("3.0").at(0).y1, 7 * h);
  EXPECT_EQ(textsAt("    1.0      ").size(), 3u);
  EXPECT_EQ(t.items.back().op, RecordingPrintTarget::Op::EndDoc);
  EXPECT_EQ(dlg.messages().back(), "印刷が終了しました");
  EXPECT_EQ(gNenPrn.NenPrnDone, 1);
}

TEST_F(NenPrint, ALongBlockGoesOnUnderItsHeadingOnTheNextPage) {
  NenNameList& l = gNen.names;
  for (int s = 4; s <= 20; ++s) l.subject.push_back("科目" + std::to_string(s));
  l.subjectCount = 20;
  int d = 1;
  for (int s = 1; s <= 20; ++s)
    for (int c = 1; c <= 3; ++c) put(d++, c, 1, s, 1);
  gNen.st.NenSelTea = {0, 1, 0, 0, 0, 0, 0, 0};
  prnNenTea(t);
  const auto names = textsAt("先生名　山田");
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].page, 2);  // 65 lines do not fit below the heading of page 1
  EXPECT_EQ(names[1].page, 3);
  EXPECT_EQ(textsAt("(選択)科目名").size(), 2u);
  for (const auto& it : t.items) EXPECT_LT(it.y1, 16000) << it.text;
}

TEST_F(NenPrint, ClassRecordsFitNamesAndOpenABlockColumnOnWidePaper) {
  gNen.names.subject[1] = "あいうえおかきくけこさしすせそたちつてと";
  gNen.names.teacher[2] = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ";
  put(1, 1, 1, 1, 2);
  gNen.st.NenSelCls = {0, 1, 0, 0, 0};
  prnNenCls(t);
  EXPECT_NEAR(textsAt("あいうえおかきくけこさしすせそたちつてと ").at(0).fontSize, 8.0, 1e-9);
  EXPECT_NEAR(textsAt("あいうえおかきくけこさしすせそたちつてとなに").at(0).fontSize, 5.12, 1e-9);
  // Landscape paper with room for two block columns: a block that does not
  // fit below goes to the top of the second column of the same page.
  RecordingPrintTarget wide(20000, 3000, 21000, 3800);
  for (int c = 1; c <= 3; ++c) {
    put(2, c, 1, 2, 1);
    put(3, c, 1, 3, 2);
  }
  gNen.st.NenSelCls = {0, 1, 1, 1, 0};
  prnNenCls(wide);
  std::vector<RecordingPrintTarget::Item> names;
  for (const auto& it : wide.items)
    if (it.text.rfind("クラス名　", 0) == 0) names.push_back(it);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[1].page, 1);
  EXPECT_GT(names[1].x1, names[0].x1 + 46 * 201);
  EXPECT_EQ(names[1].y1, 2 * 240);
}

TEST_F(NenPrint, SummaryAndDifferenceTables) {
  periods(1, 1, 1, 12);
  periods(2, 1, 1, 12);
  gNen.calendar[100].length = 5;
  put(100, 2, 1, 1, 1);  // 12.5 hours
  put(101, 3, 1, 2, 2);
  gNen.names.subject[2] = "数学基礎演習";  // six characters
  gNen.st.NenSelLsn = {0, 1, 1, 0, 0};
  prnNenIchiran(t);
  EXPECT_EQ(textsAt("    12.").size(), 1u);  // 1年1組's total: no decimal forced
  EXPECT_EQ(textsAt("   12.0").size(), 1u);
  EXPECT_EQ(textsAt("   12.5").size(), 2u);
  const auto math = textsAt("数学基礎演習");
  ASSERT_EQ(math.size(), 1u);
  const double b = math[0].fontSize / 0.6;
  EXPECT_NEAR(textsAt("国語").at(0).fontSize, b, 1e-9);
  t.items.clear();
  prnNenHensa(t);
  // 国語 12.0 and 12.5: average 12.25; 1年3組 has none and shows minus it.
  EXPECT_EQ(textsAt("  -12.3").size(), 1u);
}

TEST_F(NenPrint, CalendarGridsHeadsAndPageNumbers) {
  // School year 2025: June 1 2025 is a Sunday (30 days), February 2027 of
  // school year 2026 begins on a Monday.
  auto yearOf = [](int y) {
    gNen.head.year = static_cast<int16_t>(y);
    subNenCalendarMake(y);
  };
  yearOf(2025);
  EXPECT_EQ(fncNenCalGrid(3), 0);
  EXPECT_NE(gNenCalGrid[0][6], 0);
  EXPECT_EQ(gNenCalGrid[0][0], 0);
  EXPECT_EQ(gNen.calendar[gNenCalGrid[5][0]].day, 30);
  yearOf(2026);
  EXPECT_EQ(fncNenCalGrid(11), 1);
  EXPECT_EQ(fncNenCalGrid(13), 1);
  // The twelve-character option needs room for twelve characters.
  const double u = 10 * 20 + 1;
  EXPECT_EQ(fncNenCalChars(10, 7 * (11 * u + 40) + 1), 5);
  EXPECT_EQ(fncNenCalChars(10, 7 * (12 * u + 40) + 1), 6);
  const std::pair<int, int> blanks[] = {{6, 3}, {7, 4}, {8, 4}, {9, 4}, {10, 5}, {12, 6}};
  gNen.calendar[5].length = 9;
  gNen.st.NenSelMon = {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (auto [c, n] : blanks) {
    t.items.clear();
    prnNenCalendar(t, c);
    EXPECT_EQ(textsAt(std::string(n, ' ') + "月曜日").size(), 3u) << c;
  }
  EXPECT_EQ(textsAt("　　45分授業").size(), 1u);
  const auto pages = textsAt(" 1 ページ");
  EXPECT_EQ(pages.size(), 1u);
  EXPECT_EQ(textsAt(" 2 ページ").size(), 1u);  // June starts page 2
  EXPECT_EQ(gNenPrn.NenPrnDone, 6 * 3);
}

TEST_F(NenPrint, APrinterFailureIsReportedAndTheDocumentDropped) {
  put(1, 1, 1, 1, 1);
  gNen.st.NenSelTea = {0, 1, 0, 0, 0, 0, 0, 0};
  t.failing = true;
  prnNenTea(t);
  EXPECT_EQ(dlg.messages().back(), "印刷の際にプリンタでエラーが発生しました。エラーを解除してから再試行してください");
  EXPECT_EQ(hourglassDepth(), 0);
}

// A document that cannot be ended is no finished print, told as the
// timetable builder tells it: the printer's error for one that could not be
// made whole, the file writers' message for a file that could not be saved,
// whose Retry saves the same document again.
TEST_F(NenPrint, AnEndThatFailsIsReportedAsTheBuilderReportsIt) {
  struct EndTarget : RecordingPrintTarget {
    std::vector<int> ends;  // what the EndDoc calls give, in turn, before they succeed
    int aborts = 0;
    int doEndDoc() override {
      if (ends.empty()) return RecordingPrintTarget::doEndDoc();
      const int rc = ends.front();
      ends.erase(ends.begin());
      return rc;
    }
    int doAbort() override {
      ++aborts;
      return RecordingPrintTarget::doAbort();
    }
  };
  const std::string prnErr = "印刷の際にプリンタでエラーが発生しました。エラーを解除してから再試行してください";
  struct Case {
    std::vector<int> ends;
    std::vector<MsgAnswer> answers;
    std::vector<std::string> messages;
    int aborts;
  };
  const Case cases[] = {
      {{}, {}, {"印刷が終了しました"}, 0},
      {{kPrinterError}, {}, {prnErr}, 1},
      {{kErrDiskFull}, {}, {"ディスクの空き容量が不足しています。"}, 1},
      {{kErrPathNotFound}, {}, {"パスまたはフォルダが無効です。ディスクに書き込みできません。"}, 1},
      {{kErrPermission}, {MsgAnswer::Cancel}, {"ディスクに書き込みできません。"}, 1},
      {{kErrPermission, kErrDiskNotReady},
       {MsgAnswer::Retry, MsgAnswer::Retry},
       {"ディスクに書き込みできません。", "ディスクの準備ができていません。", "印刷が終了しました"},
       0},
  };
  put(1, 1, 1, 1, 1);
  gNen.st.NenSelTea = {0, 1, 0, 0, 0, 0, 0, 0};
  for (const Case& c : cases) {
    EndTarget e;
    e.ends = c.ends;
    dlg.shown.clear();
    dlg.msgAnswers.assign(c.answers.begin(), c.answers.end());
    prnNenTea(e);
    const int tag = c.ends.empty() ? 0 : c.ends[0];
    EXPECT_EQ(dlg.messages(), c.messages) << tag;
    EXPECT_EQ(e.aborts, c.aborts) << tag;
    EXPECT_EQ(hourglassDepth(), 0) << tag;
  }
  EXPECT_EQ(dlg.shown[0].buttons, MsgButtons::RetryCancel);
}

}  // namespace
}  // namespace hm
