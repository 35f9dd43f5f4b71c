/*
 * Reads old-format files through fOldDataLoad and checks what arrives in the global tables. The
 * tests cover a full read, reads of single parts added to existing data, names refused before
 * reading, and damaged files. Damaged files are made by changing a line of the fixture file or
 * adding lines to it, then writing the result into a temporary folder. A read appends to what is
 * there, so tests that need empty data again call SetUp themselves. The last test covers the
 * character-to-grid conversions alone.
 */
#include "common/hmdread.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/datainit.h"
#include "common/runui.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

// The tests rely on this file's exact contents: the damage cases address its lines by number, and
// the expected counts are its own 2 classes, 2 rooms, 3 subjects, 2 teachers, 1 group and 3
// lessons.
const std::string kFixture = std::string(HM_TEST_DATA) + "/old_small.hmd";
const char* kReadErr =
    "データファイルが読み込めません．時間割データ以外のファイルを指定したか、ファイルの内容が壊れています";

class HmdRead : public DataTest {
protected:
  // Some tests also call this in mid-test to get empty data. The folder name depends on the
  // process id alone, so a repeated call comes back to the same folder.
  void SetUp() override {
    DataTest::SetUp();
    sDataInit();
    dir = std::filesystem::temp_directory_path() / ("hm_hmd_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    DataTest::TearDown();
  }
  // The fixture with one line replaced (1-based), written as a new file.
  std::string variant(int line, const std::string& text) {
    // The text is edited as UTF-8 and goes back to CP932 in write. The line must exist in the
    // fixture, because the search for its start does not check for the end of the text.
    std::string all;
    EXPECT_EQ(fReadTextCp932(kFixture, all), 0);
    std::size_t pos = 0;
    for (int i = 1; i < line; ++i) pos = all.find("\r\n", pos) + 2;
    const std::size_t end = all.find("\r\n", pos);
    all.replace(pos, end - pos, text);
    return write(all);
  }
  std::string write(const std::string& utf8, const std::string& name = "v.hmd") {
    const std::string p = (dir / name).string();
    EXPECT_EQ(fWriteTextCp932(p, utf8), 0);
    return p;
  }
  // Counts the pieces whose own number is also their block's number. With BlockId 1,1,3,3,5,5 and
  // BlockHead 1 to 6 these are pieces 1, 3 and 5, so the result is the number of blocks.
  static int heads(const SJyugyoRec& g) {
    int n = 0;
    for (int j = 1; j <= g.KomaCnt; ++j) n += g.BlockId[j] == g.BlockHead[j];
    return n;
  }

  std::filesystem::path dir;
  HeadlessRunUi ui;
  // Declared after ui because it takes its address; members are destroyed in reverse order, so ui
  // outlives it.
  ScopedRunUi scopedUi{&ui};
};

TEST_F(HmdRead, FullReadBuildsFrameMastersGroupsAndLessons) {
  // Each letter asks for one part and has its own place in the text; a blank in that place leaves
  // the part out, as the part reads below do.
  ASSERT_EQ(fOldDataLoad(kFixture, "HCLTSJ"), 0);
  const TimetableData& d = gData;
  EXPECT_EQ(d.Nissuu, 5);
  EXPECT_EQ(d.Jigensuu, 6);
  EXPECT_EQ(d.YoubiLabel[1], "月曜日");
  EXPECT_EQ(d.YoubiLabel[7], "日曜日");
  EXPECT_EQ(d.YoubiLabel[0], "月曜日");   // never in the file: code 0
  EXPECT_EQ(d.YoubiLabel[12], "");        // code -1 keeps the label
  EXPECT_EQ(d.JigenLabel[6], "６");
  EXPECT_EQ(gOpt.AbcCnt, 1);
  EXPECT_EQ(gOpt.AbcTbl[1].AbcMark, 2);
  EXPECT_EQ(gOpt.AbcTbl[1].B, 2);
  EXPECT_FALSE(d.SaveDate.empty());

  ASSERT_EQ(d.ClassCnt, 2);
  ASSERT_EQ(d.RoomCnt, 2);
  // The frame is 5 days by 6 periods: its last cell is open, and period 7 lies outside it.
  EXPECT_EQ(d.SchoolGrid.at(5, 6), 1);
  EXPECT_EQ(d.SchoolGrid.at(1, 7), 0);
  EXPECT_EQ(d.ClassTbl[1].Grid, d.SchoolGrid);  // no availability given
  EXPECT_EQ(d.ClassTbl[2].Grid.at(1, 1), kSlotForbidden);
  EXPECT_EQ(d.ClassTbl[2].Grid.at(1, 2), 1);
  EXPECT_EQ(d.ClassTbl[2].Grid.at(2, 1), 0);
  EXPECT_EQ(Trim(d.ClassTbl[2].Name.view()), "1年2組");
  EXPECT_EQ(d.ClassTbl[2].HomeRoom, 2);
  EXPECT_EQ(d.RoomTbl[2].Reserved, 2);
  EXPECT_EQ(d.RoomTbl[2].Syuyou, 30);
  EXPECT_EQ(Trim(d.RoomTbl[1].Name.view()), "1年1組");

  ASSERT_EQ(d.LessonCnt, 3);
  EXPECT_EQ(d.LessonTbl[1].UseRoom, 1);
  EXPECT_EQ(Trim(d.LessonTbl[2].Ryaku2.view()), "英語AB");
  ASSERT_EQ(d.TeachCnt, 2);
  EXPECT_EQ(d.TeachTbl[1].HomeClass, 1);
  EXPECT_EQ(d.TeachTbl[1].Syuyou, 1);

  // Group 1: block length 2, three blocks; entry 0 fills element 0.
  ASSERT_EQ(d.SJyugyoCnt, 1);
  const SJyugyoRec& g = d.SJyugyoTbl[1];
  EXPECT_EQ(Trim(d.SJyugyoTbl[0].Name.view()), "空き");
  ASSERT_EQ(g.KomaCnt, 6);
  EXPECT_EQ(g.Grid.at(1, 7), 1);  // "S"
  EXPECT_EQ(g.Grid.at(2, 7), 0);
  EXPECT_EQ(g.Grid.at(2, 6), d.SchoolGrid.at(2, 6));
  EXPECT_EQ(g.RowCnt, 2);
  EXPECT_EQ(g.Rows[2].Class, 2);
  EXPECT_EQ(g.Rows[2].Room, 2);
  EXPECT_EQ(g.Rows[2].Lesson, 3);
  EXPECT_EQ(Trim(g.TextB[2].view()), "国語");
  EXPECT_EQ(g.Rows[1].KomaMark.charAt(6), "○");
  EXPECT_EQ(g.Rows[1].KomaMark.charAt(7), "　");
  // A block's id is the number of its first piece, so blocks of length 2 start at 1, 3 and 5,
  // while BlockHead is each piece's own number here.
  const int16_t ids[] = {1, 1, 3, 3, 5, 5}, stats[] = {31, 33, 30, 30, 41, 43};
  for (int j = 1; j <= 6; ++j) {
    EXPECT_EQ(g.BlockId[j], ids[j - 1]) << j;
    EXPECT_EQ(g.BlockHead[j], j) << j;
    EXPECT_EQ(g.Stat[j], stats[j - 1]) << j;
  }
  EXPECT_EQ(heads(g), 3);  // three blocks, three heads
  // The grid cell holds the Stat of the piece placed there: 41 is that of piece 5, at day 4,
  // period 1.
  EXPECT_EQ(g.Grid.at(4, 1), 41);

  // Lessons: one of four pieces in two blocks, then a kind change twice.
  ASSERT_EQ(d.JyugyoCnt, 3);
  const JyugyoRec& j1 = d.JyugyoTbl[1];
  ASSERT_EQ(j1.KomaCnt, 4);
  // Four pieces in two blocks again give ids 1 and 3. Piece 3 opens the second block on day 2, so
  // cell (2, 1) below carries its 11.
  const int16_t jIds[] = {1, 1, 3, 3}, jStats[] = {11, 13, 11, 13};
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(j1.BlockId[j], jIds[j - 1]);
    EXPECT_EQ(j1.Stat[j], jStats[j - 1]);
  }
  EXPECT_EQ(Trim(j1.Jid.view()), "数学");
  EXPECT_EQ(j1.Room, 1);
  EXPECT_EQ(j1.Day[3], 2);
  EXPECT_EQ(j1.Grid.at(2, 1), 11);
  EXPECT_EQ(d.JyugyoTbl[2].Stat[1], 20);
  EXPECT_EQ(d.JyugyoTbl[3].Stat[1], 10);
  // Day 0 marks a piece without a place; such pieces are kept in the slot record for day 0, period
  // 0.
  EXPECT_EQ(d.JyugyoTbl[3].Day[1], 0);

  // Slot records of class 1 at day 1 period 1, and the group piece of teacher 2.
  const KomaSlot& s = d.KomaSlotC[1][slotIndex(1, 1)];
  EXPECT_EQ(s.SlotCnt, 1);
  EXPECT_EQ(s.SlotIdx[1], 1);
  EXPECT_EQ(d.KomaSlotNoC[1][slotIndex(1, 1)].SlotStat[1], 11);
  // The group's piece 6 lies at day 4, period 2. The slot keeps both its own number and that of
  // its block's first piece, 5.
  EXPECT_EQ(d.KomaSlotT[2][slotIndex(4, 2)].SlotHead[1], 6);
  EXPECT_EQ(d.KomaSlotNoT[2][slotIndex(4, 2)].FirstKoma[1], 5);
  EXPECT_EQ(d.KomaSlotC[0][slotIndex(0, 0)].SlotCnt, 0);  // the unplaced lesson of class 1
  EXPECT_EQ(d.KomaSlotC[1][slotIndex(0, 0)].SlotCnt, 1);
}

TEST_F(HmdRead, PartReadsShiftOwnNumbersAndReferences) {
  // Two classes and three rooms already there.
  gData.ClassCnt = 2;
  // The tables are sized to the count plus 2, since element 0 is in use and one more is kept
  // beyond the last record.
  gData.RoomCnt = 3;
  gData.ClassTbl.resize(4);
  gData.RoomTbl.resize(5);
  gData.SchoolGrid.at(3, 3) = 1;
  const SlotGrid school = gData.SchoolGrid;
  ASSERT_EQ(fOldDataLoad(kFixture, " C    "), 0);
  const TimetableData& d = gData;
  ASSERT_EQ(d.ClassCnt, 4);
  ASSERT_EQ(d.RoomCnt, 5);
  EXPECT_EQ(d.ClassTbl[3].No, 3);
  EXPECT_EQ(d.ClassTbl[4].No, 4);
  EXPECT_EQ(d.RoomTbl[5].No, 5);
  // Rooms come in together with the classes, so their references move by the 3 rooms already
  // present: home room 1 becomes 4, and 2 becomes 5.
  EXPECT_EQ(d.ClassTbl[3].HomeRoom, 4);
  EXPECT_EQ(d.ClassTbl[4].HomeRoom, 5);
  EXPECT_EQ(d.ClassTbl[4].Grid, school);  // part read: no availability taken
  EXPECT_EQ(d.SchoolGrid, school);
  EXPECT_EQ(d.LessonCnt, 0);
  EXPECT_GE(d.KomaSlotC.size(), 5u);

  ASSERT_EQ(fOldDataLoad(kFixture, "  L   "), 0);
  // Subjects read without the classes part lose their room number, even though a room 1 exists by
  // now; in the full read it was 1.
  EXPECT_EQ(d.LessonTbl[1].UseRoom, 0);

  // Teachers alone keep a home class that exists and lose one that does not.
  gData.ClassCnt = 0;
  ASSERT_EQ(fOldDataLoad(kFixture, "   T  "), 0);
  EXPECT_EQ(d.TeachTbl[1].HomeClass, 0);
  gData.ClassCnt = 4;
  ASSERT_EQ(fOldDataLoad(kFixture, "   T  "), 0);
  EXPECT_EQ(d.TeachCnt, 4);
  // The second read appends teachers 3 and 4. No classes come with them, so home class 1 is not
  // shifted; it stays because ClassCnt is 4.
  EXPECT_EQ(d.TeachTbl[3].HomeClass, 1);
  EXPECT_EQ(d.TeachTbl[3].No, 3);
}

TEST_F(HmdRead, RefusedNames) {
  struct Case {
    const char* path;
    const char* start;  // beginning of the message, "" = not refused
  };
  // None of these files exists, so a refusal can come from the name alone. The endings are
  // compared with their case and some without a dot: "adata" is refused, but "a.TXT" goes on to
  // the read and fails there.
  const Case cases[] = {
      {"a.hmx", "このファイルは授業の簡単設定で"}, {"a.xls", "エクセルのファイル"},
      {"a.xlsm", "エクセルのファイル"},           {"a.csv", "エクセルのファイル"},
      {"a.dat", "このファイルはそのまま"},        {"adata", "このファイルはそのまま"},
      {"a.txt", "このファイルはそのまま"},        {"atext", "このファイルはそのまま"},
      {"a.TXT", ""},
  };
  for (const Case& c : cases) {
    dialogs.shown.clear();
    const int16_t r = fOldDataLoad((dir / c.path).string(), "HCLTSJ");
    ASSERT_EQ(dialogs.shown.size(), 1u) << c.path;
    if (*c.start) {
      EXPECT_EQ(r, -1) << c.path;
      EXPECT_EQ(dialogs.shown[0].text.rfind(c.start, 0), 0u) << c.path;
      EXPECT_EQ(dialogs.shown[0].title, "ファイル指定エラー");
      EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
    } else {
      EXPECT_EQ(r, kErrFileNotFound);  // not refused: the read fails
      EXPECT_EQ(dialogs.shown[0].text, kReadErr);
    }
  }
}

TEST_F(HmdRead, FailuresKeepEarlierBlocksAndAddNothingOfTheirOwn) {
  struct Case {
    int line;
    std::string text;
    int16_t result;
    int classes, subjects, lessons;  // counts after the failed read
  };
  std::string pieces32;
  // Parts are taken over one by one. An error in the subjects leaves the 2 classes in place, and
  // one in the groups or lessons also leaves the 3 subjects, but no lesson is counted.
  const Case cases[] = {
      {1, "1,0,6,5,1,0,\"\"", 1050, 0, 0, 0},            // header check
      {1, "0,0,0,5,1,0,\"\"", 1050, 0, 0, 0},
      {1, "0,0,17,5,1,0,\"\"", 9, 0, 0, 0},              // 17 periods
      {28, "5,14", 9, 0, 0, 0},                          // weekday code 14
      {36, "\"英語ＡＢ\",\"\",x,0,1", 13, 2, 0, 0},       // not a number in the subjects
      {46, "\"\",1,1,33,0", 9, 2, 3, 0},                 // 33 pieces in a group
      {47, "1,4,1", 9, 2, 3, 0},                         // a row's subject beyond the table
      {56, "0,99,1,0,1,1,1,97", 9, 2, 3, 0},              // slot 97
      {59, "2,901,2,0,1,2,1,3", 9, 2, 3, 0},              // a group without block length
      {59, "2,101,2,0,1,2,1", kErrPastEnd, 2, 3, 0},      // a record cut short
  };
  for (const Case& c : cases) {
    // Each case needs empty data, or the counts of the case before would add up. The SetUp after
    // the loop gives the framework's own TearDown something to take down.
    SetUp();
    dialogs.shown.clear();
    ui.events.clear();
    EXPECT_EQ(fOldDataLoad(variant(c.line, c.text), "HCLTSJ"), c.result) << c.line << " " << c.text;
    EXPECT_EQ(gData.ClassCnt, c.classes) << c.text;
    EXPECT_EQ(gData.LessonCnt, c.subjects) << c.text;
    EXPECT_EQ(gData.JyugyoCnt, c.lessons) << c.text;
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, kReadErr);
    EXPECT_EQ(dialogs.shown[0].title, "時間割ファイル読み込みエラー");
    EXPECT_EQ(ui.events, std::vector<std::string>{"hide"});
    TearDown();
  }
  SetUp();
}

TEST_F(HmdRead, PiecesBeyondThirtyTwoFailInsteadOfWritingPastTheTable) {
  std::string all;
  ASSERT_EQ(fReadTextCp932(kFixture, all), 0);
  // The fixture ends with lesson 3, so these lines build lesson 4, one piece each. 32 pieces fill
  // it exactly, and the 33rd is refused with error 9.
  for (int i = 0; i < 32; ++i) all += "0,5,1,0,1,1,1,40\r\n";  // a new lesson of 32 pieces
  EXPECT_EQ(fOldDataLoad(write(all), "HCLTSJ"), 0);
  EXPECT_EQ(gData.JyugyoTbl[4].KomaCnt, 32);
  SetUp();
  all += "0,5,1,0,1,1,1,40\r\n";
  EXPECT_EQ(fOldDataLoad(write(all), "HCLTSJ"), 9);
  EXPECT_EQ(gData.JyugyoCnt, 0);
  // Had the group's pieces been applied, this cell would hold 41. They wait for the lessons part
  // to be read whole.
  EXPECT_EQ(gData.SJyugyoTbl[1].Grid.at(4, 1), gData.SchoolGrid.at(4, 1));  // group pieces not applied
}

TEST_F(HmdRead, MissingMarkersEndTheReadWhenNothingMoreIsAsked) {
  std::string all;
  ASSERT_EQ(fReadTextCp932(kFixture, all), 0);
  // The text stops just before the subjects' marker. That is enough when only classes are asked
  // for, but asking for subjects runs past the end.
  const std::string head = all.substr(0, all.find("\"LDATA:\""));
  EXPECT_EQ(fOldDataLoad(write(head), " C    "), 0);
  EXPECT_EQ(gData.ClassCnt, 2);
  EXPECT_EQ(fOldDataLoad(write(head), "  L   "), kErrPastEnd);
}

TEST(OldGrid, AvailabilityCharacters) {
  SlotGrid g;
  g.at(1, 5) = 7;
  g.at(2, 1) = 7;
  g.at(12, 8) = 7;
  sOldStrToGrid("019FSKkx", g);
  // The characters fill day 1 from period 1: "0" closes, "1", "9", "F" and "S" open, and "K" gives
  // 90. "k" and "x" leave the cell as it was, here 0.
  const int16_t want[] = {0, 1, 1, 1, 1, 90, 0, 0};
  for (int p = 1; p <= 8; ++p) EXPECT_EQ(g.at(1, p), want[p - 1]) << p;
  EXPECT_EQ(g.at(1, 5), 1);
  SlotGrid h;
  h.at(1, 7) = 5;
  h.at(1, 8) = 6;
  sOldStrToGrid("000000kx", h);
  EXPECT_EQ(h.at(1, 7), 5);  // "k" and "x" leave the cell
  EXPECT_EQ(h.at(1, 8), 6);
  EXPECT_EQ(g.at(2, 1), 0);  // beyond the text: 0
  EXPECT_EQ(g.at(12, 8), 0);
  EXPECT_FALSE(fOldGridGiven(""));
  // Only a text of 96 characters, 12 days of 8 periods, counts as given, even when it is all
  // blanks.
  EXPECT_FALSE(fOldGridGiven(std::string(97, ' ')));
  EXPECT_TRUE(fOldGridGiven(std::string(96, ' ')));
  SlotGrid s;
  s.at(1, 1) = 9;
  // The characters mean something else here: "1" leaves the 9 in place, "S" sets 1 and "K" sets 0.
  sOldSentakuToGrid("1S K", s);
  EXPECT_EQ(s.at(1, 1), 9);
  EXPECT_EQ(s.at(1, 2), 1);
  EXPECT_EQ(s.at(1, 4), 0);
}

}  // namespace
}  // namespace hm
