/*
 * Runs the print engine's text output end to end and compares the files it writes with the
 * expected lines. The fixture fills the global tables with a small school, and a test then sets
 * targets and text settings and sends a print number through prnOutput, which takes its path from
 * a scripted save dialog. Helpers read the result back as code page 932 and split it at CR LF, so
 * encoding, quoting and line ends are checked with the texts. Targets and settings live in
 * globals, so they must be set before the run and stay in force for later runs of the same test.
 * Further tests make the save fail and check which dialogs follow, and the last one lets Python
 * parse the files.
 */
#include "print/engine/text/txtwriters.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/komagrid.h"
#include "common/names/nameread.h"
#include "common/print/pvfile.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/text.h"
#include "print/engine/prnoutput.h"
#include "print/engine/text/txtframe.h"
#include "tests/common/school_builder.h"
#include "tests/common/work_folder.h"
#include "tests/platform/no_new_files.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

// A 5-day, 6-period school: 国語 of 1-1 with 山田 in 理科室 in blocks of 2, 2
// and 1 (the first two placed Monday and Tuesday from period 1, the single
// one left over), and the group 選択A of 1-1 (音楽, 鈴木) and 1-2 (美術,
// 山田), both in 音楽室, on Wednesday period 2.
class TxtWriterTest : public PrnEngineTest {
protected:
  // The base set-up comes first, then the school, then the placements, and only after those the
  // grid. TextOut is set last and holds for the whole test, so prnOutput writes text files here.
  void SetUp() override {
    PrnEngineTest::SetUp();
    dir = work.root() / "out";
    fs::create_directories(dir);
    SchoolBuilder b(5, 6);
    const char* days[] = {"", "月", "火", "水", "木", "金"};
    for (int d = 1; d <= 5; ++d) gData.YoubiLabel[static_cast<std::size_t>(d)] = days[d];
    const char* periods[] = {"", "１", "２", "３", "４", "５", "６"};
    for (int p = 1; p <= 6; ++p) gData.JigenLabel[static_cast<std::size_t>(p)] = periods[p];
    c1 = b.addClass(), c2 = b.addClass();
    r1 = b.addRoom(), r2 = b.addRoom();
    l1 = b.addSubject(), l2 = b.addSubject(), l3 = b.addSubject();
    t1 = b.addTeacher(), t2 = b.addTeacher();
    gData.ClassTbl[c1].Name = "1-1";
    gData.ClassTbl[c2].Name = "1-2";
    gData.RoomTbl[r1].Name = "理科室";
    gData.RoomTbl[r2].Name = "音楽室";
    gData.LessonTbl[l1].Name = "国語";
    gData.LessonTbl[l2].Name = "音楽";
    gData.LessonTbl[l3].Name = "美術";
    // The blank stored in front of 山田 is deliberate. The sheets show \" 山田\" with one blank, just
    // as they show \" 鈴木\" for a name stored without one, so a stored blank must not add to the
    // lead.
    gData.TeachTbl[t1].Name = " 山田";
    gData.TeachTbl[t2].Name = "鈴木";
    // The blocks 2, 2 and 1 make 5 hours in 3 blocks, the \" 5\" and \" 3\" that the lesson
    // settings test expects.
    j1 = b.addLesson(c1, r1, l1, t1, {2, 2, 1});
    gData.JyugyoTbl[j1].Jid = "J1";
    SchoolBuilder::placeJ(j1, 1, 1, 1);
    // The second block is addressed by 3, since the first block of two periods takes up entries 1
    // and 2.
    SchoolBuilder::placeJ(j1, 3, 2, 1);
    g1 = b.addGroup({{c1, r2, l2, t2, 1u}, {c2, r2, l3, t1, 1u}}, {1});
    gData.SJyugyoTbl[g1].Name = "選択A";
    gData.SJyugyoTbl[g1].TextA[1] = "S1";
    gData.SJyugyoTbl[g1].TextA[2] = "S2";
    SchoolBuilder::placeS(g1, 1, 3, 2);
    sKomaGridSET();
    gPrnRun.TextOut = 1;
  }
  void TearDown() override {
    // The save hook is global and may capture a test's local variables by reference, so it is
    // removed before anything else is torn down.
    setTxtSaveHook(nullptr);
    PrnEngineTest::TearDown();
  }
  // Runs kind through the dispatcher into file name (the save dialog's answer).
  std::string run(int16_t kind, const std::string& name = "out.txt") {
    const std::string path = (dir / name).string();
    // The answer has to be queued before prnOutput, because the save dialog is answered while that
    // call runs.
    dialogs.fileAnswers.push_back(path);
    gPrnSet.PrnBANGO = kind;
    prnOutput();
    return path;
  }
  static std::string bytes(const std::string& path) {
    std::string b;
    fReadBytes(path, b);
    return b;
  }
  static std::vector<std::string> lines(const std::string& path) {
    // The whole file is decoded before it is split, and only CR LF ends a line; a lone line feed
    // stays inside its text. \"a\\r\\nb\" gives \"a\" and \"b<no CR LF>\", so a missing last line
    // end fails the comparison instead of passing unnoticed. A proper last CR LF adds no empty
    // line.
    const std::string text = fromCp932(bytes(path));
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t e = text.find("\r\n", at);
      if (e == std::string::npos) {
        out.push_back(text.substr(at) + "<no CR LF>");
        break;
      }
      out.push_back(text.substr(at, e - at));
      at = e + 2;
    }
    return out;
  }
  // A line: first, then cols quoted texts from cells (1-based column -> text,
  // fill elsewhere), then the closing empty text when closed.
  static std::string line(const std::string& first, int cols, std::map<int, std::string> cells,
                          const std::string& fill, bool closed) {
    // line(\"x\", 3, {{2, \"y\"}}, \"\", true) gives \"x\",\"\",\"y\",\"\",\"\": the first text,
    // three columns and the closing empty text. The map is passed by value because operator[]
    // cannot be used on a const map.
    std::string s = "\"" + first + "\"";
    for (int c = 1; c <= cols; ++c) s += ",\"" + (cells.count(c) ? cells[c] : fill) + "\"";
    if (closed) s += ",\"\"";
    return s;
  }
  // Columns run through the six periods of a day before the next day starts: col(3, 2) is 2 * 6 +
  // 2 = 14 and col(5, 6) is 30, the last one.
  static int col(int d, int p) { return (d - 1) * 6 + p; }
  // A target list carries its length in element 0. targets(kPrnClass, {c1, c2}) stores 2, c1, c2,
  // and an empty list becomes a single 0, which means no targets and not a missing list.
  void targets(int kind, std::vector<int16_t> list) {
    list.insert(list.begin(), static_cast<int16_t>(list.size()));
    gPrnRun.TargetList[static_cast<std::size_t>(kind)] = list;
  }

  ScopedWorkFolder work;
  fs::path dir;
  int16_t c1 = 0, c2 = 0, r1 = 0, r2 = 0, l1 = 0, l2 = 0, l3 = 0, t1 = 0, t2 = 0, j1 = 0, g1 = 0;
};

TEST(TxtOutTest, ItemsJoinUnquotedNumbersAndRawTexts) {
  TxtOut o;
  // Numbers and the empty item stand without quotes, texts stand in quotes, and a quote inside a
  // text passes through unchanged. The writer does not clean texts, so a name must have lost its
  // ASCII quotes before it gets here.
  o.t("a").n(-5).e().t("x\"y").end();
  o.line("");
  EXPECT_EQ(o.str(), "\"a\",-5,,\"x\"y\"\r\n\"\"\r\n");
}

TEST_F(TxtWriterTest, TheTeacherSheet) {
  targets(kPrnTeach, {t1});
  const std::string path = run(4);
  // The sheet keeps 12 day columns although the school has 5 days, so columns 6 to 12 are empty.
  // After the title, the blank line, the name and the day line, each period takes four lines:
  // subject, class, room and ID.
  std::vector<std::string> want = {
      "\"＜先生の授業時間割＞\"",
      "\" \"",
      "\"先生名\",\" 山田\"",
      line(" ", 12, {{1, "月"}, {2, "火"}, {3, "水"}, {4, "木"}, {5, "金"}}, "", false),
      line("１", 12, {{1, " 国語"}, {2, " 国語"}}, "", false),
      line(" ", 12, {{1, " 1-1"}, {2, " 1-1"}}, "", false),
      line(" ", 12, {{1, " 理科室"}, {2, " 理科室"}}, "", false),
      line(" ", 12, {{1, " J1"}, {2, " J1"}}, "", false),
      line("２", 12, {{1, " 国語"}, {2, " 国語"}, {3, " 選択A (音楽、美術 )"}}, "", false),
      line(" ", 12, {{1, " 1-1"}, {2, " 1-1"}, {3, " 1-1、1-2"}}, "", false),
      line(" ", 12, {{1, " 理科室"}, {2, " 理科室"}, {3, " 音楽室"}}, "", false),
      line(" ", 12, {{1, " J1"}, {2, " J1"}, {3, " S1 S2"}}, "", false),
  };
  for (const char* p : {"３", "４", "５", "６"}) {
    want.push_back(line(p, 12, {}, "", false));
    for (int k = 0; k < 3; ++k) want.push_back(line(" ", 12, {}, "", false));
  }
  // The total counts placed periods: four of 国語 and one of the group make 5. The block left over
  // is not in it, unlike the total of the lesson settings, which is 6 for the same teacher.
  want.push_back("\"合計時間\",5,\" 時間\"");
  EXPECT_EQ(lines(path), want);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"ファイルへの出力が終了しました"});
  EXPECT_EQ(dialogs.shown.back().title, "終了");
  EXPECT_EQ(dialogs.shown.back().icon, MsgIcon::None);
  EXPECT_EQ(opened, std::vector<std::string>{kFrmPrnSettei1});

  // Forbidden periods show the mark in every item line; the lesson still counts.
  gData.TeachTbl[t1].Grid.at(1, 1) = 90;
  gTxtSet.CSVKOME = 1;
  const auto marked = lines(run(4, "kome.txt"));
  for (int k = 4; k < 8; ++k) EXPECT_EQ(marked[static_cast<std::size_t>(k)].find(",\" ※\","), marked[static_cast<std::size_t>(k)].find(',')) << k;
  EXPECT_EQ(marked[4], line("１", 12, {{1, " ※"}, {2, " 国語"}}, "", false));
  EXPECT_EQ(marked[7], line(" ", 12, {{1, " ※"}, {2, " J1"}}, "", false));
  EXPECT_EQ(marked.back(), "\"合計時間\",5,\" 時間\"");
}

TEST_F(TxtWriterTest, ClassAndRoomSheetsLabelTheirNames) {
  targets(kPrnClass, {c2});
  targets(kPrnRoom, {r2});
  // With FMOJIFLG at 0 the blank in front of a text is dropped, so the class name is \"1-2\" and
  // not \" 1-2\".
  gTxtSet.FMOJIFLG = 0;
  auto cls = lines(run(5, "c.txt"));
  EXPECT_EQ(cls[2], "\"クラス名 \",\"1-2\"");
  EXPECT_EQ(cls[9], line(" ", 12, {{3, "鈴木、山田"}}, "", false));  // period 2, teachers
  auto room = lines(run(10, "r.txt"));
  EXPECT_EQ(room[2], "\"教室名\",\" 音楽室\"");  // a blank in front whatever the lead
  // Room cells are the mixed texts as built: one group standing twice.
  EXPECT_EQ(room[8], line("２", 12, {{3, "選択A( 音楽 美術 ) "}}, "", false));
  EXPECT_EQ(room[9], line(" ", 12, {{3, "鈴木 山田 "}}, "", false));
  // Two member rows of the group use this room in the same period, yet the hour counts once.
  EXPECT_EQ(room.back(), "\"合計時間\",1,\" 時間\"");
}

TEST_F(TxtWriterTest, ClassListAcrossAndDown) {
  targets(kPrnClass, {c1, c2});
  auto across = lines(run(8, "a.txt"));
  // One title, a day line and a period line, then four lines for each of the two classes make 11,
  // so the last index is 10.
  ASSERT_EQ(across.size(), 1u + 2u + 2u * 4u);
  std::map<int, std::string> days;
  const char* names[] = {"", "月", "火", "水", "木", "金"};
  // A day name stands only over the first period of its day, in columns 1, 7, 13, 19 and 25.
  for (int d = 1; d <= 5; ++d) days[col(d, 1)] = names[d];
  EXPECT_EQ(across[1], line(" ", 30, days, "", true));
  std::map<int, std::string> periods;
  for (int d = 1; d <= 5; ++d)
    for (int p = 1; p <= 6; ++p) periods[col(d, p)] = std::vector<std::string>{"", "１", "２", "３", "４", "５", "６"}[static_cast<std::size_t>(p)];
  EXPECT_EQ(across[2], line(" ", 30, periods, "", true));
  const std::map<int, std::string> j = {{col(1, 1), " 国語"}, {col(1, 2), " 国語"}, {col(2, 1), " 国語"}, {col(2, 2), " 国語"}};
  // The map is taken by value, so adding the group's cell leaves j as it was.
  auto with = [](std::map<int, std::string> m, int c, const std::string& s) {
    m[c] = s;
    return m;
  };
  EXPECT_EQ(across[3], line(" 1-1", 30, with(j, col(3, 2), " 選択A (音楽、美術 )"), " ", true));
  EXPECT_EQ(across[4], line(" ", 30,
                            {{col(1, 1), " 山田"}, {col(1, 2), " 山田"}, {col(2, 1), " 山田"}, {col(2, 2), " 山田"},
                             {col(3, 2), " 鈴木、山田"}},
                            " ", true));
  EXPECT_EQ(across[10], line(" ", 30, {{col(3, 2), " S1 S2"}}, " ", true));

  gTxtSet.Tateflg = 1;
  auto down = lines(run(8, "d.txt"));
  // Downwards, the title and the line of class names come first, followed by four lines for each
  // of the 30 slots, which makes 122.
  ASSERT_EQ(down.size(), 2u + 30u * 4u);
  EXPECT_EQ(down[1], "\"ｸﾗｽ名 \",\" 1-1\",\" 1-2\",\"\"");
  EXPECT_EQ(down[2], "\"月 １\",\" 国語\",\"\",\"\"");
  EXPECT_EQ(down[3], "\" \",\" 山田\",\"\",\"\"");
  // Slots count from 1 and their lines start at index 2, so slot 14 begins at 2 + 4 * 14 - 4 = 54.
  // Both classes show the group here because each has a member row in it.
  EXPECT_EQ(down[2 + 4 * col(3, 2) - 4], "\"水 ２\",\" 選択A (音楽、美術 )\",\" 選択A (音楽、美術 )\",\"\"");
}

TEST_F(TxtWriterTest, BandModeNumbersTheUsedSlots) {
  gOpt.OBIFLG = 1;
  // Zero takes Monday's second period out of use. The numbering passes over it without a gap:
  // period 1 is 1, period 2 stays blank and period 3 is 2.
  gData.SchoolGrid.at(1, 2) = 0;
  targets(kPrnRoom, {});
  auto across = lines(run(11));
  ASSERT_EQ(across.size(), 2u);  // no day line, no targets
  EXPECT_EQ(across[1].substr(0, 19), "\" \",\"1\",\" \",\"2\",\"3\"");
  gTxtSet.Tateflg = 1;
  auto down = lines(run(11, "d.txt"));
  EXPECT_EQ(down[1], "\"教室名 \",\"\"");
  // With four lines to a slot, the first three slots of Monday begin at indices 2, 6 and 10.
  EXPECT_EQ(down[2], "\"1\",\"\"");
  EXPECT_EQ(down[6], "\" \",\"\"");  // (1, 2) has no number
  EXPECT_EQ(down[10], "\"2\",\"\"");
}

TEST_F(TxtWriterTest, LessonSettingsCountHoursAndBlockRuns) {
  targets(kPrnTeach, {t1, t2});
  const std::vector<std::string> head = {"\"授業ID\",\"選択授業名\",\"科目\",\"クラス名\",\"教室名\",\"授業時数\",\"授業回数\""};
  // Hours come from the lesson's blocks whether placed or not, so 山田 has 5 + 1 = 6. A lesson
  // outside a group leaves the group item without quotes, and a blank line separates the teachers
  // but does not follow the last one.
  EXPECT_EQ(lines(run(1)), (std::vector<std::string>{
                               "\"＜先生毎の授業設定＞\"",
                               "\"先生名\",\" 山田\"",
                               head[0],
                               "\"S2\",\"選択A\",\"美術\",\"1-2\",\"音楽室\",\" 1\",\" 1\"",
                               "\"J1\",,\"国語\",\"1-1\",\"理科室\",\" 5\",\" 3\"",
                               "\"合計時間\",6",
                               "\" \"",
                               "\"先生名\",\" 鈴木\"",
                               head[0],
                               "\"S1\",\"選択A\",\"音楽\",\"1-1\",\"音楽室\",\" 1\",\" 1\"",
                               "\"合計時間\",1",
                           }));
  // Without targets the title and a total of 0 are still written, but no column heads.
  targets(kPrnClass, {});
  EXPECT_EQ(lines(run(2, "c.txt")), (std::vector<std::string>{"\"＜クラス毎の授業設定＞\"", "\"合計時間\",0"}));
  // Groups are chosen by a flag at the group's own index and not by a counted list, so {0, 1}
  // picks group 1.
  gPrnRun.GroupTargetFlags = {0, 1};
  EXPECT_EQ(lines(run(3, "s.txt")),
            (std::vector<std::string>{
                "\"＜選択授業毎の授業設定＞\"",
                "\"選択授業名\",\" 選択A\",\"授業時数\",\" 1\",\"授業回数\",\" 1\"",
                "\"授業ID\",\"科目名\",\"先生名\",\"クラス名\",\"教室名\",\"授業時数\",\"授業回数\"",
                "\"S1\",\"音楽\",\"鈴木\",\"1-1\",\"音楽室\",\" 1\",\" 1\"",
                "\"S2\",\"美術\",\"山田\",\"1-2\",\"音楽室\",\" 1\",\" 1\"",
                "\" \"",
            }));
}

// A class name file whose name holds quotes and commas in spreadsheet quoting
// ("1年"",9,""1組"): the name is one cell of the export, its quotes full-width.
TEST_F(TxtWriterTest, AQuoteFromANameFileStaysInsideItsCell) {
  // The count is emptied before the names are read, and the assertion below confirms that the
  // first name of the file landed in the entry of c1.
  gData.ClassCnt = 0;
  csvClsNameGET(std::string(HM_TEST_DATA) + "/readback/cls_quote_name.txt", 0);
  ASSERT_EQ(Trim(gData.ClassTbl[c1].Name), "1年＂,9,＂1組");
  targets(kPrnClass, {c1});
  const std::vector<std::string> out = lines(run(2, "c.txt"));
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out[1], "\"クラス名\",\" 1年＂,9,＂1組\"");
}

TEST_F(TxtWriterTest, RemainingPiecesOneLinePerEntryTheBlocksCountedOnce) {
  const int16_t g = static_cast<int16_t>(gData.SJyugyoCnt + 1);
  gData.SJyugyoCnt = g;
  gData.SJyugyoTbl.resize(static_cast<std::size_t>(g) + 2);
  // The reference is taken after the resize, which may move the records and would leave an earlier
  // reference dangling.
  SJyugyoRec& s = gData.SJyugyoTbl[static_cast<std::size_t>(g)];
  s = gData.SJyugyoTbl[g1];
  s.Name = "合同B";
  s.RowCnt = 3;
  // Row 3 repeats the teacher, class, subject and room of row 1. It must still get its own line,
  // told apart only by its ID S3.
  s.Rows[3] = s.Rows[1];
  s.TextA[3] = "S3";
  // Day and period 0 take the copied group off the timetable, and setting the grid again
  // afterwards brings it among the remaining pieces.
  s.Day[1] = s.Period[1] = 0;
  s.Stat[1] = kStatGroup;
  sKomaGridSET();
  const std::string path = run(6);
  // The total of 2 is the group's one block, although it fills three lines, plus the single block
  // of J1.
  EXPECT_EQ(lines(path), (std::vector<std::string>{
                             "\"＜残り駒＞\"",
                             "\"授業ＩＤ\",\"選択授業\",\"先生名\",\"科目名\",\"クラス名\",\"教室名\"",
                             "\"S1\",\"合同B\",\"鈴木\",\"音楽\",\"1-1\",\"音楽室\"",
                             "\"S2\",\"合同B\",\"山田\",\"美術\",\"1-2\",\"音楽室\"",
                             "\"S3\",\"合同B\",\"鈴木\",\"音楽\",\"1-1\",\"音楽室\"",
                             "\"J1\",\" \",\"山田\",\"国語\",\"1-1\",\"理科室\"",
                             "\"残り駒の総合計数\",2",
                         }));
  // The title's bytes in code page 932.
  EXPECT_EQ(bytes(path).substr(0, 14), std::string("\x22\x81\x83\x8E\x63\x82\xE8\x8B\xEE\x81\x84\x22\x0D\x0A"));
  // The setting shortens the file from the seven lines above to three.
  gTxtSet.Ryaku = 3;
  EXPECT_EQ(lines(run(6, "r3.txt")).size(), 3u);
}

TEST_F(TxtWriterTest, SubjectListAndAllDetails) {
  targets(kPrnLesson, {l1});
  auto subj = lines(run(12));
  ASSERT_EQ(subj.size(), 7u);
  const std::vector<int> busy = {col(1, 1), col(1, 2), col(2, 1), col(2, 2)};
  auto at = [&](const std::string& s) {
    std::map<int, std::string> m;
    for (int c : busy) m[c] = s;
    return m;
  };
  // The mixed cells as built, without the lead; the ID cells with it.
  EXPECT_EQ(subj[3], line(" 国語", 30, at(" 山田"), "", true));
  EXPECT_EQ(subj[4], line(" ", 30, at(" 1-1"), "", true));
  EXPECT_EQ(subj[5], line(" ", 30, at(" 理科室"), "", true));
  EXPECT_EQ(subj[6], line(" ", 30, at(" J1"), "", true));

  gTxtSet.CSVALL = 1;
  targets(kPrnTeach, {t1});
  auto all = lines(run(7, "all.txt"));
  // All details give each group member its own row where the class list joins them with 、. 音楽
  // stands in the first row and 美術 in the second, at the same slot, and the second row leaves the
  // name blank.
  ASSERT_EQ(all.size(), 3u + 2u * 4u);  // two rows: the group's two member rows meet at (3, 2)
  std::map<int, std::string> first = {{col(1, 1), " 国語"}, {col(1, 2), " 国語"}, {col(2, 1), " 国語"}, {col(2, 2), " 国語"},
                                      {col(3, 2), " 音楽"}};
  EXPECT_EQ(all[3], line(" 山田", 30, first, "", true));
  EXPECT_EQ(all[7], line(" ", 30, {{col(3, 2), " 美術"}}, "", true));
  EXPECT_EQ(all[8], line(" ", 30, {{col(3, 2), " 1-2"}}, "", true));
}

TEST_F(TxtWriterTest, CancelPreviewAndFileErrors) {
  targets(kPrnClass, {c1});
  // A cancelled dialog writes and shows nothing more.
  gPrnSet.PrnBANGO = 5;
  // prnOutput is called directly because run() would queue a path, and here the dialog must end
  // without one.
  prnOutput();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, "file");
  EXPECT_TRUE(fs::is_empty(dir));

  // A preview: no dialog, no end message, the window shown the file.
  dialogs.shown.clear();
  StubForm window(kFrmPrnSettei1);
  gPrnRun.TextPreview = 1;
  prnOutput();
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(window.calls, std::vector<std::string>{"sPVSet"});
  // The flag serves one run only. If it stayed set, the next call would go to the preview again
  // instead of asking for a file.
  EXPECT_EQ(gPrnRun.TextPreview, 0);
  const std::string golden = bytes(run(5, "golden.txt"));
  EXPECT_EQ(bytes(fPreViewPath()), golden);

  // The disk full: the message, no end message, the old file as it was.
  const std::string path = (dir / "full.txt").string();
  { std::ofstream(path) << "old"; }
  dialogs.shown.clear();
  {
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit tight = old;
    // Sixteen bytes are less than the sheet needs, so the write breaks off partway. Only the soft
    // limit is lowered, because a process may raise that again up to its hard limit.
    tight.rlim_cur = 16;
    // Passing the file size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write return an error that the writer can report. Limit and handler are put back
    // right after the run because both apply to the whole process.
    const auto prev = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tight);
    run(5, "full.txt");
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, prev);
  }
  ASSERT_EQ(dialogs.messages(), std::vector<std::string>{"ディスクの空き容量が不足しています。"});
  EXPECT_EQ(dialogs.shown[1].title, "エラー");
  EXPECT_EQ(dialogs.shown[1].buttons, MsgButtons::OK);
  EXPECT_EQ(dialogs.shown[1].icon, MsgIcon::Exclamation);
  EXPECT_EQ(bytes(path), "old");

  // Refused once, Retry: the same bytes as an untroubled run.
  int calls = 0;
  // The first save is refused and later ones go to the real writer. The braces turn the error
  // constant into an int so that both branches have one type.
  setTxtSaveHook([&](const std::string& p, std::string_view utf8) {
    return ++calls == 1 ? int{kErrPermission} : fWriteTextCp932(p, utf8);
  });
  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::Retry};
  const std::string retried = run(5, "retry.txt");
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"ディスクに書き込みできません。", "ファイルへの出力が終了しました"}));
  EXPECT_EQ(dialogs.shown[1].buttons, MsgButtons::RetryCancel);
  EXPECT_EQ(bytes(retried), golden);
  // Cancel ends the run without its end message; the preview flag is spent.
  calls = 0;
  // With the counter back at 0 the hook refuses once more, this time for a preview.
  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  gPrnRun.TextPreview = 1;
  prnOutput();
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"ディスクに書き込みできません。"});
  EXPECT_EQ(gPrnRun.TextPreview, 0);
  // The one call is from the earlier preview; a cancelled run must not show the window a file.
  EXPECT_EQ(window.calls.size(), 1u);
}

TEST_F(TxtWriterTest, AReadOnlyFolderOffersRetry) {
  targets(kPrnClass, {c1});
  const std::string golden = bytes(run(5, "golden.txt"));
  const fs::path ro = dir / "ro";
  fs::create_directories(ro);
  test::NoNewFilesIn refusing(ro);
  // Without this check a folder that still accepted files would let the first save succeed, and
  // the retry would never be exercised.
  ASSERT_TRUE(refusing.holds());
  // The box answers Retry after the folder was made writable.
  struct Opening : ScriptedDialogs {
    test::NoNewFilesIn* folder = nullptr;
    // The folder is opened up before the answer is returned, so the retry that follows the answer
    // finds it writable.
    MsgAnswer msgBox(const MsgBoxRequest& r) override {
      folder->lift();
      return ScriptedDialogs::msgBox(r);
    }
  } opening;
  opening.folder = &refusing;
  opening.msgAnswers = {MsgAnswer::Retry};
  opening.fileAnswers.push_back((ro / "c.txt").string());
  // The writer has to talk to this dialog object instead of the fixture's, which is why the path
  // and the answer are queued on it and run() is not used.
  ScopedDialogService scoped(&opening);
  gPrnSet.PrnBANGO = 5;
  prnOutput();
  EXPECT_EQ(opening.messages(), (std::vector<std::string>{"ディスクに書き込みできません。", "ファイルへの出力が終了しました"}));
  EXPECT_EQ(bytes((ro / "c.txt").string()), golden);
}

// The file read back by another program: Python's own cp932 codec and csv module.
TEST_F(TxtWriterTest, PythonReadsTheNamesAndColumnsBack) {
  if (std::system("python3 -c 'import csv' >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  // A comma and a line feed inside a name would shift columns or split a row if the quoting were
  // wrong.
  gData.ClassTbl[c1].Name = "1,1";
  gData.TeachTbl[t1].Name = "山\n田";
  gData.LessonTbl[l1].Name = "国,語";
  gTxtSet.Letters = 6;
  targets(kPrnClass, {c1, c2});
  const std::string across = run(8, "a.txt");
  gTxtSet.Tateflg = 1;
  const std::string down = run(8, "d.txt");
  const std::string script = (dir / "check.py").string();
  {
    // The title row is left out of the width check. Across, a row has the name, 5 * 6 slots and
    // the closing empty text, 32 in all; down, it has 2 classes + 2. The stream is a temporary, so
    // the script is closed and complete before Python starts.
    std::ofstream(script) << "import csv, sys\n"
                             "def rows(p):\n"
                             "    with open(p, encoding='cp932', newline='') as f:\n"
                             "        return list(csv.reader(f))\n"
                             "a, d = rows(sys.argv[1]), rows(sys.argv[2])\n"
                             "widths = {len(r) for r in a[1:]}\n"
                             "assert widths == {5 * 6 + 2}, widths\n"
                             "assert a[3][0] == ' 1,1', a[3][0]\n"
                             "assert a[3][1] == ' 国,語', a[3][1]\n"
                             "assert a[4][1] == ' 山\\n田', a[4][1]\n"
                             "assert {len(r) for r in d[1:]} == {2 + 2}, d[1]\n"
                             "assert d[1][1] == ' 1,1' and d[2][1] == ' 国,語' and d[3][1] == ' 山\\n田', d[1:4]\n"
                             "print('ok')\n";
  }
  // A failed assert makes Python exit with a status other than 0.
  EXPECT_EQ(std::system(("python3 " + script + " " + across + " " + down).c_str()), 0);
}

}  // namespace
}  // namespace hm
