/*
 * Loads timetable files into the globals gData and gOpt and checks the return number, the message
 * box and the data left behind. Most tests start from one golden file: it is loaded whole, or
 * patched() writes a near copy with one passage exchanged and fDataLoad reads that. Three outcomes
 * are kept apart. A file refused before its contents are read leaves the data as they were, one
 * that breaks during reading leaves the tables empty and the options as they were, and one with a
 * repairable value loads with 0 and a corrected record. As data, options and dialogs.shown outlive
 * a single load, the loops set or clear them before the next one.
 */
#include "common/hmeread.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/hmdread.h"
#include "common/hmetoken.h"
#include "common/hmewrite.h"
#include "common/partload.h"
#include "platform/text.h"
#include "tests/common/hme_fixture.h"

namespace hm {
namespace {

// Adds two helpers to the shared fixture: one makes a slightly altered golden file, the other
// states what "empty" means after a failed read.
class HmeRead : public HmeTest {
protected:
  // The golden file with one passage replaced (UTF-8 in, CP932 out).
  std::string patched(const std::string& from, const std::string& to, int nth = 1) {
    // The search runs on UTF-8, where a match cannot begin in the middle of a character. In CP932
    // the second byte of a character can equal an ASCII letter, so a search on the raw bytes could
    // hit the wrong place.
    std::string t = fromCp932(bytesOf(goldenPath()));
    std::size_t at = std::string::npos;
    // The value npos stands for "not started": the first turn searches from 0, a later one from
    // one past the last hit. With nth left at 1 the first occurrence is replaced, so a passage has
    // to carry enough of its neighbourhood to be found first in the right record.
    for (int k = 0; k < nth; ++k) at = t.find(from, at == std::string::npos ? 0 : at + 1);
    // A fatal ASSERT is not possible in a function that returns a value. A passage that is not
    // found is therefore reported here, and the golden text is written unchanged.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) t.replace(at, from.size(), to);
    const std::string p = path("patched.hme");
    writeBytes(p, toCp932(t));
    return p;
  }
  // Empty does not mean empty vectors: the counts are 0, yet the tables still hold at least
  // elements 0 and 1, so code that looks at element 0 finds a record.
  void expectEmpty() {
    const TimetableData& d = gData;
    EXPECT_EQ(d.ClassCnt + d.RoomCnt + d.LessonCnt + d.TeachCnt + d.SJyugyoCnt + d.JyugyoCnt, 0);
    EXPECT_GE(d.ClassTbl.size(), 2u);
    EXPECT_GE(d.JyugyoTbl.size(), 2u);
    EXPECT_GE(d.KomaSlotT.size(), 2u);
  }
};

// Covers reader and writer together, since a value lost or reformatted by either changes the
// bytes. The header can match because a save under this fixture stamps 2024/04/01 and 09:30:00,
// which is what the golden file holds.
TEST_F(HmeRead, GoldenFileLoadsAndSavesBackByteForByte) {
  ASSERT_EQ(fDataLoad(goldenPath()), 0);
  EXPECT_TRUE(dialogs.shown.empty());
  const std::string out = path("out.hme");
  ASSERT_EQ(fDataSave(out), 0);
  EXPECT_EQ(bytesOf(out), bytesOf(goldenPath()));
}

TEST_F(HmeRead, GoldenFileFieldsAsRead) {
  // Set beforehand so that the 0 expected after the load proves that the load resets it.
  gData.DataChanged = 1;
  ASSERT_EQ(fDataLoad(goldenPath()), 0);
  const TimetableData& d = gData;
  EXPECT_EQ(d.DataChanged, 0);
  EXPECT_EQ(d.SaveDate, "2024/04/01");
  EXPECT_EQ(d.SaveTime, "09:30:00");
  EXPECT_EQ(d.Nissuu, 5);
  EXPECT_EQ(d.Jigensuu, 6);
  EXPECT_EQ(d.SchoolGrid.at(5, 6), 57);
  EXPECT_EQ((std::array{d.ClassCnt, d.RoomCnt, d.LessonCnt, d.TeachCnt, d.SJyugyoCnt, d.JyugyoCnt}),
            (std::array<int16_t, 6>{3, 2, 3, 3, 1, 3}));
  // Three classes give five elements: element 0, classes 1 to 3 and one spare at the end.
  // KomaSlotC and TaisyoSelL below follow the same count + 2 rule.
  EXPECT_EQ(d.ClassTbl.size(), 5u);

  // Colours, masks and flags from the carrier cells.
  EXPECT_EQ(d.UseColorC, 1);
  EXPECT_EQ(d.UseColorR, 0);
  EXPECT_EQ(d.ClassTbl[1].Color, RGB(255, 0, 0));
  EXPECT_EQ(d.ClassTbl[1].ColorNo, 12);
  EXPECT_EQ(d.ClassTbl[2].Mask, 1);
  EXPECT_EQ(d.ClassTbl[3].ColorNo, 9999);
  EXPECT_EQ(d.LessonTbl[1].Gozen, 1);
  EXPECT_EQ(d.LessonTbl[1].TwoPerDay, 1);
  EXPECT_EQ(d.LessonTbl[2].NoRenzoku, 1);
  EXPECT_EQ(d.LessonTbl[2].Color, RGB(0, 128, 255));
  EXPECT_EQ(d.LessonTbl[3].NoCount, 1);
  EXPECT_EQ(d.LessonTbl[3].Mask, 1);
  EXPECT_EQ(d.LessonTbl[3].UseRoom, -1);

  // Texts: a comma and a line break inside quotes belong to the text.
  EXPECT_EQ(d.ClassTbl[1].Comment, "普通科,特進");
  EXPECT_EQ(d.TeachTbl[1].Koumu, "教務\r\n学年主任");
  // Compared without Trim, as the full-width blanks around the mark belong to the value. The name
  // below goes through Trim, so padding at its ends does not matter there.
  EXPECT_EQ(d.ClassTbl[1].GakuMark, "　中　　　　");
  EXPECT_EQ(Trim(d.ClassTbl[1].Name), "1年1組");
  // Homeroom texts follow the teachers, in teacher order.
  EXPECT_EQ(d.ClassTbl[1].Tannin, "山田太郎、佐藤一郎");
  EXPECT_EQ(d.TeachTbl[1].HomeClassName, "1年1組");

  // The packed teacher text.
  EXPECT_EQ(d.TeachTbl[1].NoBreak, 1);
  EXPECT_EQ(d.TeachTbl[1].NoSameClass, 1);
  EXPECT_EQ(d.TeachTbl[1].MinFree, 3);
  EXPECT_EQ(d.TeachTbl[2].NoSameClass, 1);
  EXPECT_EQ(d.TeachTbl[2].MinFree, -1);
  EXPECT_EQ(d.TeachTbl[2].Memo, "火曜は午後のみ,要連絡");
  EXPECT_EQ(d.TeachTbl[3].MinFree, 12);

  // Options carried by the file.
  EXPECT_EQ(gOpt.OPTYOKO, 1);
  EXPECT_EQ(gOpt.OPTTCLSREN, 1);
  EXPECT_EQ(gOpt.OPTLCNT, 1);
  EXPECT_EQ(gOpt.OPTTEICOLOR, 1);
  EXPECT_EQ(gOpt.AUTONUM, 0);
  EXPECT_EQ(gOpt.JidColorSrc, 2);
  EXPECT_EQ(gOpt.AbcCnt, 1);
  EXPECT_EQ(gOpt.AbcTbl[1].A, -1);  // a switched-off row keeps its sign
  EXPECT_EQ(gOpt.AbcTbl[1].B, 2);

  // The lesson group: row 0 is the type, a blank text A keeps B in place.
  const SJyugyoRec& g = d.SJyugyoTbl[1];
  EXPECT_EQ(Trim(g.TextA[0]), "選択");
  EXPECT_EQ(Trim(g.TextA[1]), "総合α");
  EXPECT_EQ(Trim(g.TextB[1]), "総α");
  EXPECT_EQ(Trim(g.TextC[1]), "α");
  EXPECT_EQ(Trim(g.TextA[2]), "");
  EXPECT_EQ(Trim(g.TextB[2]), "総β");
  // Group 0 gets the default lesson type, the same one that a group receives when its name
  // suggests no other.
  EXPECT_EQ(Trim(d.SJyugyoTbl[0].TextA[0]), "同時展開");
  EXPECT_EQ(g.Rows[1].Room, 2);
  EXPECT_EQ(g.Rows[1].Lesson, 3);

  // Element 0 stands for "no room" / "no teacher".
  EXPECT_EQ(d.RoomTbl[0].Syuyou, 1);
  EXPECT_EQ(d.TeachTbl[0].Syuyou, 1);

  // The derived records and the snapshot are the file's.
  EXPECT_EQ(d.KomaSlotC[1][slotIndex(3, 2)].SlotCnt, 1);
  EXPECT_EQ(d.KomaSlotNoC[1][slotIndex(0, 0)].SlotFileInt, 7);
  EXPECT_EQ(d.KomaSlotNoC[1][slotIndex(0, 0)].SlotFileByte[4], 255);
  EXPECT_EQ(d.KomaSlotC.size(), 5u);
  // The snapshot keeps its own counts next to the slots, so they can be compared with the file
  // even after the live tables have changed.
  EXPECT_EQ(gLoaded.LoadedCntC, 3);
  EXPECT_EQ(gLoaded.LoadedCntR, 2);
  EXPECT_EQ(gLoaded.LoadedCntT, 3);
  EXPECT_EQ(d.LoadedSlotT.size(), d.KomaSlotT.size());
  EXPECT_EQ(d.TaisyoSelL.size(), 5u);
}

// Shown when the text ends before the reader has all its values (kErrPastEnd). The generic message
// below covers values that are present but overflow, have the wrong type or lie outside a table.
constexpr const char* kBroken = "時間割データが壊れています。正しく読み込めませんでした。";
constexpr const char* kGeneric = "読み込み中にエラーが起きました。データを正しく読み込めませんでした。";

TEST_F(HmeRead, DamagedFilesFailWithTheirMessageAndLeaveTheDataEmpty) {
  // The member texts are padded with blanks, and the passage must match that padding exactly to
  // reach from the row count to the first text of the row.
  const std::string blanks32(32, ' ');
  // One exchange in the golden file, with the error number and the message text it must lead to.
  struct Case {
    const char* what;
    std::string from, to;
    int err;
    std::string message;
  };
  // The counts have to be refused before they are used as an index: 13 days, 17 periods, 33
  // pieces, 51 member rows and 11 slot entries each end in kErrHmeSubscript. A number that does
  // not fit its type is a different error: 70000 exceeds the 16-bit maximum of 32767 and gives
  // kErrHmeOverflow, while "x" or month 13 gives kErrHmeTypeMismatch. Keywords are compared with
  // regard to case.
  const Case cases[] = {
      {"wrong version", "2000,0,0,", "1999,0,0,", kErrHmeVersion,
       "指定されたファイルは、データが壊れているか、文字コードが異なるため、読み込むことができません。"},
      {"misspelt keyword", "\"CLASS:\",3", "\"CLASs:\",3", kErrHmeKeyword,
       "指定されたファイルは、データが壊れているか、ハルモのルカノ時間割 のファイルではありません。読み込むことができません。"},
      {"keyword case", "\"J-Room:\"", "\"J-ROOM:\"", kErrHmeKeyword,
       "指定されたファイルは、データが壊れているか、ハルモのルカノ時間割 のファイルではありません。読み込むことができません。"},
      {"beyond 16 bits", "1,1,\"１年\",\"普通科", "70000,1,\"１年\",\"普通科", kErrHmeOverflow, kGeneric},
      {"no number", "1,1,\"１年\",\"普通科", "x,1,\"１年\",\"普通科", kErrHmeTypeMismatch, kGeneric},
      {"no date", "2024/04/01", "2024/13/01", kErrHmeTypeMismatch, kGeneric},
      {"13 days", "5,\"月\"", "13,\"月\"", kErrHmeSubscript, kGeneric},
      {"17 periods", "6,\"１\"", "17,\"１\"", kErrHmeSubscript, kGeneric},
      {"day beyond the 12 days", "1,1,10,1,1", "13,1,10,1,1", kErrHmeSubscript, kGeneric},
      {"block outside the pieces", "3,3,13,2,3", "3,3,13,7,3", kErrHmeSubscript, kGeneric},
      {"33 pieces", "\r\n2\r\n0,0,10,1,1", "\r\n33\r\n0,0,10,1,1", kErrHmeSubscript, kGeneric},
      {"51 member rows", "\r\n2\r\n0,0,0,0,\"" + blanks32 + "\",\"選択", "\r\n51\r\n0,0,0,0,\"" + blanks32 + "\",\"選択",
       kErrHmeSubscript, kGeneric},
      {"11 slot entries", "\"J-CLASS:\",3\r\n0\r\n0,0,0,0", "\"J-CLASS:\",3\r\n11\r\n11,0,0,0", kErrHmeSubscript, kGeneric},
      {"entry beyond the lessons", "\r\n1,1,1,10\r\n", "\r\n9,1,1,10\r\n", kErrHmeSubscript, kGeneric},
      {"negative own number", "2,\"1年2組\"", "-2,\"1年2組\"", kErrHmeSubscript, kGeneric},
      {"letter in the packed teacher text", "\"1103\"", "\"1A03\"", kErrHmeTypeMismatch, kGeneric},
  };
  for (const Case& c : cases) {
    // A good load comes first in each round. Without it the tables would still be empty from the
    // round before, and expectEmpty() would prove nothing.
    ASSERT_EQ(fDataLoad(goldenPath()), 0);
    // The golden file carries 2 here, so a 4 that survives shows that the options of a failed file
    // did not get through.
    gOpt.JidColorSrc = 4;
    dialogs.shown.clear();
    EXPECT_EQ(fDataLoad(patched(c.from, c.to)), c.err) << c.what;
    // Fatal, because the next lines index shown[0].
    ASSERT_EQ(dialogs.shown.size(), 1u) << c.what;
    EXPECT_EQ(dialogs.shown[0].text, c.message) << c.what;
    EXPECT_EQ(dialogs.shown[0].title, "エラー");
    expectEmpty();
    EXPECT_EQ(gOpt.JidColorSrc, 4) << c.what << ": the options stay as they were";
  }
}

TEST_F(HmeRead, TruncatedFileEndsWithTheBrokenDataMessage) {
  const std::string bytes = bytesOf(goldenPath());
  // The cuts are an empty file, a stop inside the first line, the middle, and the loss of the last
  // three bytes. Ten bytes leave 2000,0,0," and so end right behind an opening quote, which also
  // counts as reading past the end.
  for (std::size_t cut : {std::size_t{0}, std::size_t{10}, bytes.size() / 2, bytes.size() - 3}) {
    const std::string p = path("cut.hme");
    writeBytes(p, bytes.substr(0, cut));
    dialogs.shown.clear();
    EXPECT_EQ(fDataLoad(p), kErrPastEnd) << cut;
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, kBroken);
    expectEmpty();
  }
}

// Opening fails before the tables are reset, so the three classes of the earlier load are still
// there, unlike after an error in the middle of the contents.
TEST_F(HmeRead, MissingFileLeavesTheDataAsTheyWere) {
  ASSERT_EQ(fDataLoad(goldenPath()), 0);
  EXPECT_EQ(fDataLoad(path("none.hme")), kErrFileNotFound);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "指定されたファイルが見つかりません。");
  EXPECT_EQ(gData.ClassCnt, 3);
}

// A FIFO (whose open would wait for ever), a folder, /dev/zero (which never
// ends) and a file larger than any timetable: every reader refuses them with
// its read-failure message before reading, and the data stay as they were.
TEST_F(HmeRead, WhatIsNoTimetableFileIsRefusedAndLeavesTheDataAsTheyWere) {
  ASSERT_EQ(::mkfifo(path("fifo.hme").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(path("folder.hme").c_str(), 0700), 0);
  ASSERT_EQ(::symlink("/dev/zero", path("zero.hme").c_str()), 0);
  writeBytes(path("huge.hme"), "");
  // Growing the file by truncate gives it a size one byte over the limit without writing that much
  // data.
  ASSERT_EQ(::truncate(path("huge.hme").c_str(), static_cast<off_t>(kMaxReadBytes + 1)), 0);
  ASSERT_EQ(fDataLoad(goldenPath()), 0);
  // The whole timetable as one text, so a change to any value that goes into the file shows up in
  // a single comparison.
  const std::string before = fHmeDataText();
  using Read = std::function<int(const std::string&)>;
  // Each reader is paired with the title of its own failure box. The lambdas bring the three
  // different signatures to one form.
  const std::pair<const char*, Read> readers[] = {
      {"エラー", [](const std::string& p) { return fDataLoad(p); }},
      {"時間割ファイル読み込みエラー", [](const std::string& p) { return int{fOldDataLoad(p, "HCLTSJ")}; }},
      {"エラー", [](const std::string& p) { return fDataPartLoad(p, "HCRLTJ"); }},
  };
  for (const char* file : {"fifo.hme", "folder.hme", "zero.hme", "huge.hme"})
    for (const auto& [title, read] : readers) {
      SCOPED_TRACE(std::string(file) + " " + title);
      dialogs.shown.clear();
      EXPECT_NE(read(path(file)), 0);
      ASSERT_EQ(dialogs.shown.size(), 1u);
      EXPECT_EQ(dialogs.shown[0].title, title);
      // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both complete texts on a failure.
      EXPECT_TRUE(fHmeDataText() == before);
    }
}

// A lesson that names a missing class is repaired, not refused: the load returns 0, the reference
// becomes 0 and the lesson loses its places. Class 9 of 3 is the example. The same number in a
// slot entry is an error instead, as the damaged-file cases show.
TEST_F(HmeRead, ReferenceOutsideItsTableTakesThePiecesOffAndRebuildsTheSlots) {
  // Lesson 1 (class 1) names class 9.
  ASSERT_EQ(fDataLoad(patched("1,1,1,1,\"○○○", "9,1,1,1,\"○○○")), 0);
  const TimetableData& d = gData;
  const JyugyoRec& j = d.JyugyoTbl[1];
  EXPECT_EQ(j.Class, 0);
  // All three pieces come off, although just one of the lesson's references was bad.
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(j.Day[k], 0);
    EXPECT_EQ(j.Period[k], 0);
  }
  EXPECT_EQ(j.Stat[2], 11);  // states are kept
  EXPECT_EQ(d.KomaSlotC[1][slotIndex(1, 1)].SlotCnt, 0);
  // The teacher's slot is emptied as well, though the reference to teacher 1 was valid, because
  // the slots are built again from the pieces that remain placed.
  EXPECT_EQ(d.KomaSlotT[1][slotIndex(1, 1)].SlotCnt, 0);
  // The snapshot stays as the file had it.
  EXPECT_EQ(d.LoadedSlotC[1][slotIndex(1, 1)].SlotCnt, 1);
}

TEST_F(HmeRead, LessonWithoutRoomKeepsItsPiecesOnlyWhileSuchLessonsArePlaced) {
  // Lesson 3 loses its room in both rounds. With GCSFLG2 at 5 its first piece stays on day 5 and
  // element 0 of the rooms gets capacity 10; with 0 the day becomes 0 and the capacity is 1. The
  // piece state stays 20 either way.
  for (auto [gcsflg2, day] : {std::pair<int16_t, int16_t>{5, 5}, {0, 0}}) {
    // Has to be set before the load, which consults it while deciding about the pieces.
    gOpt.GCSFLG2 = gcsflg2;
    ASSERT_EQ(fDataLoad(patched("1,1,2,3,\"○", "1,1,0,3,\"○")), 0);
    EXPECT_EQ(gData.JyugyoTbl[3].Room, 0);
    EXPECT_EQ(gData.JyugyoTbl[3].Day[1], day) << gcsflg2;
    EXPECT_EQ(gData.JyugyoTbl[3].Stat[1], 20);
    EXPECT_EQ(gData.RoomTbl[0].Syuyou, gcsflg2 > 0 ? 10 : 1);
  }
}

// Values that are wrong but harmless to the table limits must not fail the load: each file here
// returns 0, and the check looks at what the value was turned into.
TEST_F(HmeRead, RepairsOfSingleValues) {
  // Here the expectation is a function, because a repair can touch several fields or even other
  // records.
  struct Case {
    const char* what;
    std::string from;
    std::string to;
    std::function<void()> check;
  };
  // A reference to the global, captured by the lambdas below, so each check sees the data of the
  // load that has just run.
  const TimetableData& d = gData;
  const Case cases[] = {
      {"room of a subject beyond the rooms", "1,1,\"\",\"理科\",\"実験あり\"", "5,1,\"\",\"理科\",\"実験あり\"",
       [&] { EXPECT_EQ(d.LessonTbl[2].UseRoom, 0); }},
      {"homeroom class beyond the classes", "1,2,\"\",\"\",\"1年1組\"", "9,2,\"\",\"\",\"1年1組\"",
       [&] {
         // Dropping the reference also changes what is derived from it: the teacher's class name
         // is blank and class 1 lists one teacher fewer.
         EXPECT_EQ(d.TeachTbl[3].HomeClass, 0);
         EXPECT_EQ(d.TeachTbl[3].HomeClassName, "");
         EXPECT_EQ(d.ClassTbl[1].Tannin, "山田太郎");
       }},
      {"teacher capacity 0", "0,1,\"\",\"理科\"", "0,0,\"\",\"理科\"", [&] { EXPECT_EQ(d.TeachTbl[2].Syuyou, 1); }},
      {"block numbers of moved pieces", "3,3,13,2,3", "3,3,13,5,5",
       [&] {
         // Number 5 is taken by the reader, where 7 is refused as a subscript, but it fits no
         // block of this lesson. Piece 3 therefore becomes a block of its own with its own number,
         // 3.
         EXPECT_EQ(d.JyugyoTbl[1].BlockId[3], 3);
         EXPECT_EQ(d.JyugyoTbl[1].BlockHead[3], 3);
       }},
      {"negative lunch period", "\"2024年度 前期\",4", "\"2024年度 前期\",-1",
       [&] { EXPECT_EQ(d.HiruYasumi, -1); }},
      {"piece on a day the frame has lost since", "1,1,10,1,1", "6,1,10,1,1",
       [&] {
         // The frame has 5 days, but the reader accepts a piece up to day 12. Day 6 is therefore
         // kept, not taken off.
         EXPECT_EQ(d.JyugyoTbl[1].Day[1], 6);
         EXPECT_EQ(d.JyugyoTbl[1].Period[1], 1);
       }},
      // Half a place is no place: the piece is taken off.
      {"negative day", "1,1,10,1,1", "-1,1,10,1,1",
       [&] {
         // Day and period are valid as a pair or not at all, so the good period 1 is cleared along
         // with the day.
         EXPECT_EQ(d.JyugyoTbl[1].Day[1], 0);
         EXPECT_EQ(d.JyugyoTbl[1].Period[1], 0);
       }},
      {"own number already taken", "3,\"2年1組\"", "2,\"2年1組\"", [&] { EXPECT_EQ(d.ClassTbl[3].No, 3); }},
      {"own number of a later record", "2,\"1年2組\"", "3,\"1年2組\"", [&] { EXPECT_EQ(d.ClassTbl[2].No, 3); }},
      {"home room beyond the rooms", "2,1,\"１年\",\"\"", "7,1,\"１年\",\"\"", [&] { EXPECT_EQ(d.ClassTbl[2].HomeRoom, 0); }},
      {"band-slide tool's texts", "\"11\",\"2000\"", "\"dummy\",\"dummy\"",
       [&] {
         // The texts are read by their leading number. "dummy" has none and counts as 0, which
         // makes all four options 0 without an error.
         EXPECT_EQ(gOpt.AUTONUM + gOpt.OPTLCNT + gOpt.OPTTEICOLOR + gOpt.JidColorSrc, 0);
       }},
      {"packed option digits", "\"11\",\"2000\"", "\"101\",\"3000\"",
       [&] {
         // The first text is a row of decimal digits: 101 gives AUTONUM 1, OPTLCNT 0 and
         // OPTTEICOLOR 1, where the golden 11 gives 0, 1 and 1. The second text, 3000, gives
         // JidColorSrc 3.
         EXPECT_EQ(gOpt.AUTONUM, 1);
         EXPECT_EQ(gOpt.OPTLCNT, 0);
         EXPECT_EQ(gOpt.OPTTEICOLOR, 1);
         EXPECT_EQ(gOpt.JidColorSrc, 3);
       }},
      {"seventh option 1", "-4,0,101", "-4,0,1",
       [&] {
         // The two options share one number: 101 in the golden file sets both, while 1 sets
         // OPTYOKO alone.
         EXPECT_EQ(gOpt.OPTYOKO, 1);
         EXPECT_EQ(gOpt.OPTTCLSREN, 0);
       }},
      {"empty short name of a group", "1,\"2年選択\",\"2選\"", "1,\"2年選択\",\"\"",
       [&] { EXPECT_EQ(Trim(d.SJyugyoTbl[1].Ryaku1), "2年選択"); }},
      {"negative grid cell", "0,\"00000000000000-00100101010101", "0,\"00000000000000-00-10101010101",
       [&] {
         // A cell takes two characters. The patched run for day 1 starts 00, -1, 01, so period 1
         // reads as -1 and is set to 0, while period 2 keeps its 1.
         EXPECT_EQ(d.JyugyoTbl[1].Grid.at(1, 1), 0);
         EXPECT_EQ(d.JyugyoTbl[1].Grid.at(1, 2), 1);
       }},
      {"name with a line break", "1,\"1年1組\"", "1,\"1年\r\n1組\"",
       [&] {
         // CR and LF each become a blank. The teachers' class names must show the same flattened
         // form, so the name has to be cleaned before it is copied to them.
         EXPECT_EQ(Trim(d.ClassTbl[1].Name), "1年  1組");
         for (int t = 1; t <= d.TeachCnt; ++t)
           if (d.TeachTbl[t].HomeClass == 1) {
             EXPECT_EQ(d.TeachTbl[t].HomeClassName, "1年  1組");
           }
       }},
      {"school name beyond any text's length", "\"市立テスト中学校\"", "\"" + std::string(5000, 'x') + "\"",
       [&] { EXPECT_EQ(d.SchoolName, std::string(kMaxTextChars, 'x')); }},
      // Lesson 1: a single at (1, 1), then a block of two at (3, 2) and (3, 3).
      {"piece joining a block it does not follow", "3,3,13,2,3", "3,3,13,1,3",
       [&] {
         // Piece 3 claims block 1, but piece 2 in between starts block 2. Piece 3 is cut loose as
         // block 3, and with no partner left, pieces 2 and 3 change from states 11 and 13 to 10,
         // the state of the single piece 1.
         const JyugyoRec& j = d.JyugyoTbl[1];
         EXPECT_EQ(j.BlockId[3], 3);
         EXPECT_EQ(j.BlockHead[3], 3);
         EXPECT_EQ(j.Stat[2], 10);
         EXPECT_EQ(j.Stat[3], 10);
       }},
      {"second head of a block", "3,3,13,2,3", "3,3,13,2,2", [&] { EXPECT_EQ(d.JyugyoTbl[1].BlockHead[3], 3); }},
      {"piece of a placed block standing elsewhere", "3,3,13,2,3", "4,5,13,2,3",
       [&] {
         // The head of the block at (3, 2) decides: its second piece moves from (4, 5) back to the
         // period right after it, (3, 3), and the class slots follow.
         EXPECT_EQ(d.JyugyoTbl[1].Day[3], 3);
         EXPECT_EQ(d.JyugyoTbl[1].Period[3], 3);
         EXPECT_EQ(d.KomaSlotC[1][slotIndex(4, 5)].SlotCnt, 0);
         EXPECT_EQ(d.KomaSlotC[1][slotIndex(3, 3)].SlotCnt, 1);
       }},
      {"block over the last period", "3,2,11,2,2", "3,16,11,2,2",
       [&] {
         // With the head in period 16 the second piece would need period 17, which is beyond the
         // frame's limit. The block comes off whole, and the states 11 and 13 stay.
         const JyugyoRec& j = d.JyugyoTbl[1];
         EXPECT_EQ(j.Day[2] + j.Period[2] + j.Day[3] + j.Period[3], 0);
         EXPECT_EQ(j.Stat[2], 11);
         EXPECT_EQ(j.Stat[3], 13);
       }},
      {"half a place", "1,1,10,1,1", "1,0,10,1,1", [&] { EXPECT_EQ(d.JyugyoTbl[1].Day[1], 0); }},
      {"fixed piece inside an unfixed block", "3,3,13,2,3", "3,3,23,2,3", [&] { EXPECT_EQ(d.JyugyoTbl[1].Stat[3], 13); }},
      {"lesson piece in a group's state", "1,1,10,1,1", "1,1,49,1,1", [&] { EXPECT_EQ(d.JyugyoTbl[1].Stat[1], 20); }},
  };
  for (const Case& c : cases) {
    // Each case patches the golden file afresh, so no repair builds on an earlier one.
    ASSERT_EQ(fDataLoad(patched(c.from, c.to)), 0) << c.what;
    SCOPED_TRACE(c.what);
    c.check();
  }
}

TEST_F(HmeRead, BandValueZeroClearsTheBoxAndKeepsTheNumber) {
  // A 0 in the file says that the box is off but carries no number. The number in memory is kept
  // and made negative, so both 4 and -4 end as -4.
  for (int16_t before : {int16_t{4}, int16_t{-4}}) {
    gOpt.OBIFLG = before;
    ASSERT_EQ(fDataLoad(patched("-4,0,0,\"000", "0,0,0,\"000")), 0);
    EXPECT_EQ(gOpt.OBIFLG, -4) << before;
  }
}

TEST_F(HmeRead, LessonTypeOfAGroupWithoutOneFollowsItsName) {
  // The three padded texts of row 0 are stored in one quoted field. Exchanging it for an empty one
  // removes the type from TextA, TextB and TextC together.
  const std::string row0 = "\"選択              選択              選択\"";
  // The type follows from a word inside the name: 学年会議 contains 会議 and 総合学習 contains 総合. 図書委員会
  // also counts as a meeting although 会議 is not in it, and 数学Ａ matches nothing and gets the
  // default.
  const std::pair<const char*, const char*> cases[] = {
      {"学年会議", "会議"}, {"総合学習", "総合"}, {"調理実習", "実習"}, {"数学Ａ", "同時展開"}, {"図書委員会", "会議"}};
  for (auto [name, type] : cases) {
    // Two exchanges are needed, and patched() makes one. Its result is read back, changed again
    // and stored under another name.
    std::string t = fromCp932(bytesOf(patched("\"2年選択\"", std::string("\"") + name + "\"")));
    t.replace(t.find(row0), row0.size(), "\"\"");
    writeBytes(path("type.hme"), toCp932(t));
    ASSERT_EQ(fDataLoad(path("type.hme")), 0);
    const SJyugyoRec& g = gData.SJyugyoTbl[1];
    EXPECT_EQ(Trim(g.TextA[0]), type) << name;
    EXPECT_EQ(Trim(g.TextC[0]), type) << name;
  }
}

TEST_F(HmeRead, FileOptionsPassThroughSetZeroBackToTheUsersSet) {
  // The user works with set 1 and SIKO 10, while the file says 6. After the load the file's value
  // is found in set 0 on disk and the user's own value is in force again.
  gOpt.gstrOptReg = "1";
  gOpt.SIKO = 10;
  ASSERT_EQ(fDataLoad(goldenPath()), 0);
  EXPECT_EQ(gOpt.SIKO, 10);
  EXPECT_EQ(get("OPTION0", "SIKO"), "6");
  EXPECT_EQ(get("OPTION0", "OPTYOKO"), "1");
  EXPECT_EQ(gOpt.gstrOptReg, "1");
  // What the sets do not hold is always the file's.
  EXPECT_EQ(gOpt.JidColorSrc, 2);
  EXPECT_EQ(gOpt.AbcCnt, 1);
}

TEST_F(HmeRead, EasySettingFileNameIsRefused) {
  ASSERT_EQ(fDataLoad(goldenPath()), 0);
  // No such file exists, yet the result is 1 and not kErrFileNotFound: the name is tested before
  // the file is opened, and the loaded data stay.
  EXPECT_EQ(fDataLoad(path("x.hmx")), 1);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "ファイル形式エラー");
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
  EXPECT_EQ(gData.ClassCnt, 3);
  // The test is exact: capitals pass and are read as a timetable file.
  writeBytes(path("x.HMX"), bytesOf(goldenPath()));
  EXPECT_EQ(fDataLoad(path("x.HMX")), 0);
}

// The contents are those of the golden file, so the notice depends on the file name. It does not
// make the load fail.
TEST_F(HmeRead, BackupFileIsReadWithANotice) {
  writeBytes(path("backup.hme"), bytesOf(goldenPath()));
  ASSERT_EQ(fDataLoad(path("backup.hme")), 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "注意");
  EXPECT_EQ(dialogs.shown[0].text,
            "バックアップファイルから"
            "データを読み込みました。この後、すぐに「名前を変えて保存」を行って下さい。");
}

// Starts another load from inside the message box of a running one, which is how a second read
// could begin in a single thread.
class ReloadDuringMessage : public ScriptedDialogs {
public:
  std::string path;
  int inner = -1;
  MsgAnswer msgBox(const MsgBoxRequest& req) override {
    // The value -1 means that the inner load has not been tried yet. The test keeps it to one
    // attempt, even if that attempt shows a message itself.
    if (inner == -1) inner = fDataLoad(path);
    return ScriptedDialogs::msgBox(req);
  }
};

TEST_F(HmeRead, AReadWhileAReadRunsReturnsOne) {
  ReloadDuringMessage re;
  ScopedDialogService scope(&re);
  re.path = goldenPath();
  // A missing file is used because it opens a message box while the read is still marked as
  // running.
  EXPECT_EQ(fDataLoad(path("missing.hme")), kErrFileNotFound);
  EXPECT_EQ(re.inner, 1);
  // The busy mark must be taken down after a failed read too, or later loads would all return 1.
  EXPECT_FALSE(fDataLoadBusy());
}

}  // namespace
}  // namespace hm
