/*
 * Runs fDataPartLoad on a small timetable file and checks what it adds to gData. The six-character
 * selector names the parts to take, with one fixed place per letter in "HCRLTJ" and a blank for a
 * part left out. Imported records go behind those present, and references between them are shifted
 * by the number of records of the kind they point to. Other tests cover the dialogs and result
 * codes of damaged files and the guard against a second call.
 */
#include "common/partload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/datainit.h"
#include "common/hmetoken.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

const std::string kFixture = std::string(HM_TEST_DATA) + "/part_small.hme";

class PartLoad : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    // The frame of 3 by 2 and the two school marks must follow sDataInit, since they are the
    // starting state that later checks compare with.
    sDataInit();
    gData.Nissuu = 3;
    gData.Jigensuu = 2;
    gData.SchoolGrid.at(1, 1) = 1;
    gData.SchoolGrid.at(3, 2) = 1;
    // The process id in the name keeps test processes running side by side out of each other's
    // directory.
    dir = std::filesystem::temp_directory_path() / ("hm_part_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    DataTest::TearDown();
  }
  // Present records: n of each master kind, named "既存".
  void present(int classes, int rooms, int subjects, int teachers) {
    TimetableData& d = gData;
    d.ClassCnt = static_cast<int16_t>(classes);
    d.RoomCnt = static_cast<int16_t>(rooms);
    d.LessonCnt = static_cast<int16_t>(subjects);
    d.TeachCnt = static_cast<int16_t>(teachers);
    // Records count from 1, so a table for n records needs at least n + 1 places.
    d.ClassTbl.resize(classes + 2);
    d.RoomTbl.resize(rooms + 2);
    d.LessonTbl.resize(subjects + 2);
    d.TeachTbl.resize(teachers + 2);
    for (int i = 1; i <= classes; ++i) d.ClassTbl[i].Name = "既存";
  }
  // Copies the fixture with the first occurrence of one text replaced, and returns the path of the
  // copy. The same name is used each time, so a new variant overwrites the last one.
  std::string fixtureWith(const std::string& from, const std::string& to) {
    std::string all;
    EXPECT_EQ(fReadTextCp932(kFixture, all), 0);
    const auto pos = all.find(from);
    EXPECT_NE(pos, std::string::npos) << from;
    all.replace(pos, from.size(), to);
    const std::string p = (dir / "v.hme").string();
    EXPECT_EQ(fWriteTextCp932(p, all), 0);
    return p;
  }

  std::filesystem::path dir;
};

TEST_F(PartLoad, ClassesAndRoomsIntoEmptyTablesKeepTheFilesNumbering) {
  const SlotGrid school = gData.SchoolGrid;
  ASSERT_EQ(fDataPartLoad(kFixture, " CR   "), 0);
  const TimetableData& d = gData;
  ASSERT_EQ(d.ClassCnt, 2);
  ASSERT_EQ(d.RoomCnt, 2);
  const ClassRec& c = d.ClassTbl[1];
  EXPECT_EQ(c.No, 1);
  EXPECT_EQ(Trim(c.Name.view()), "1年1組");
  EXPECT_EQ(Trim(c.Ryaku1.view()), "1-1");
  EXPECT_EQ(c.HomeRoom, 1);
  EXPECT_EQ(d.ClassTbl[2].HomeRoom, 0);  // none stays none
  EXPECT_EQ(d.RoomTbl[2].Reserved, 2);
  EXPECT_EQ(c.Color, RGB(255, 0, 0));
  EXPECT_EQ(c.ColorNo, 3);
  EXPECT_EQ(c.Mask, 0);
  EXPECT_EQ(c.Tannin, "山田");
  EXPECT_EQ(c.Gakunen, "１年");
  // The class gets the school's own grid as it stood before the load.
  EXPECT_EQ(c.Grid, school);
  EXPECT_EQ(c.GakuMark, d.SchoolGakuMark);
  EXPECT_EQ(Trim(d.RoomTbl[1].Tantou), "佐藤");
  EXPECT_EQ(d.Nissuu, 3);  // the frame is not taken without "H"
  // Two records counted from 1 need places 0 to 2, so these side tables must have grown along with
  // the imported records.
  EXPECT_GE(d.KomaSlotC.size(), 3u);
  EXPECT_GE(d.TaisyoSelR.size(), 3u);
}

TEST_F(PartLoad, ReferencesShiftWithTheirKindOrBecomeNone) {
  // Expected references for one selector: the home room of the file's class 1, Reserved of its
  // room 2, and UseRoom of its subjects 1 and 3. Values of a kind that the selector leaves out are
  // not checked.
  struct Case {
    const char* selector;
    int16_t homeRoom1, reserved2, useRoom1, useRoom3;
  };
  // One class, five rooms, one subject present.
  const Case cases[] = {
      {" C    ", 0, 0, 0, 0},  // rooms not imported: no home room
      {" CR   ", 6, 3, 0, 0},
      {" CRL  ", 6, 3, 6, 7},
      {"   L  ", 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    // The framework has already run SetUp once; running it again per case brings the data back to
    // its start, so that counts and shifts do not add up from case to case.
    SetUp();
    present(1, 5, 1, 0);
    ASSERT_EQ(fDataPartLoad(kFixture, k.selector), 0) << k.selector;
    const TimetableData& d = gData;
    if (k.selector[1] == 'C') {
      ASSERT_EQ(d.ClassCnt, 3);
      EXPECT_EQ(d.ClassTbl[2].No, 2);
      // With five rooms present, the file's room 1 becomes 5 + 1 = 6. Without "R" the room is not
      // imported, and keeping the number would point at an unrelated present room, so it becomes
      // 0.
      EXPECT_EQ(d.ClassTbl[2].HomeRoom, k.homeRoom1) << k.selector;
      EXPECT_EQ(d.ClassTbl[3].HomeRoom, 0) << k.selector;
    }
    if (k.selector[2] == 'R') {
      // Room 7 is the file's room 2 behind five present ones. Its Reserved names class 2, which
      // becomes 3 behind the one present class.
      EXPECT_EQ(d.RoomTbl[7].Reserved, k.reserved2) << k.selector;
    }
    if (k.selector[3] == 'L') {
      ASSERT_EQ(d.LessonCnt, 4);
      EXPECT_EQ(d.LessonTbl[2].UseRoom, k.useRoom1) << k.selector;
      EXPECT_EQ(d.LessonTbl[4].UseRoom, k.useRoom3) << k.selector;
      EXPECT_EQ(d.LessonTbl[2].No, 2);
    }
    TearDown();
  }
  // The last pass has torn the fixture down, so it is set up again for the framework's own
  // TearDown.
  SetUp();
}

TEST_F(PartLoad, SubjectFlagsAndColoursComeFromTheCarriers) {
  ASSERT_EQ(fDataPartLoad(kFixture, "   L  "), 0);
  const LessonRec& s = gData.LessonTbl[1];
  EXPECT_EQ(s.NoCount, 1);
  EXPECT_EQ(s.TwoPerDay, 1);
  EXPECT_EQ(s.NoRenzoku, 1);
  EXPECT_EQ(s.Mask, 1);
  EXPECT_EQ(s.Gozen, 1);
  EXPECT_EQ(s.Color, RGB(0, 0, 255));
  EXPECT_EQ(s.ColorNo, 7);
  EXPECT_EQ(s.Extra, "x");
  EXPECT_EQ(s.Grid, gData.SchoolGrid);  // the file's forbidden period is not taken
  const LessonRec& e = gData.LessonTbl[2];
  EXPECT_EQ(e.NoCount + e.TwoPerDay + e.NoRenzoku + e.Mask + e.Gozen, 0);
}

// The classes come from an earlier call, so there is no shift to apply to the teachers' home
// classes; they are found by comparing names with the classes in memory.
TEST_F(PartLoad, TeachersAloneAreLinkedByHomeClassName) {
  ASSERT_EQ(fDataPartLoad(kFixture, " C    "), 0);
  ASSERT_EQ(fDataPartLoad(kFixture, "    T "), 0);
  const TimetableData& d = gData;
  ASSERT_EQ(d.TeachCnt, 2);
  const TeachRec& t = d.TeachTbl[1];
  EXPECT_EQ(t.HomeClass, 1);
  EXPECT_EQ(d.TeachTbl[2].HomeClass, 2);  // "１年２組" matches "1年2組" once narrowed
  EXPECT_EQ(d.ClassTbl[2].Tannin, "佐藤");
  EXPECT_EQ(t.Syuyou, 1);
  EXPECT_EQ(t.NoBreak, 1);
  EXPECT_EQ(t.NoSameClass, 1);
  EXPECT_EQ(t.MinFree, 5);
  EXPECT_EQ(t.Memo, "メモ");
  EXPECT_EQ(t.Koumu, "教務");
  EXPECT_EQ(t.DayMax, -4);
  EXPECT_EQ(d.TeachTbl[2].MinFree, -1);
  EXPECT_EQ(d.TeachTbl[2].Hijoukin, "非常勤");
}

TEST_F(PartLoad, EverythingShiftedBehindPresentRecordsAndOptionsKept) {
  present(1, 1, 1, 1);
  gData.SJyugyoCnt = 1;
  gData.SJyugyoTbl.resize(3);
  gData.JyugyoCnt = 1;
  gData.JyugyoTbl.resize(3);
  // These values are set so that an import with "H" which overwrote them would show, whereas the
  // frame, the school name and AbcTbl are taken from the file.
  gOpt.OPTREN = 3;
  gOpt.OPTRENBRK = 0;
  gOpt.SIKO = 7;
  ASSERT_EQ(fDataPartLoad(kFixture, "HCRLTJ"), 0);
  const TimetableData& d = gData;
  EXPECT_EQ(d.Nissuu, 5);
  EXPECT_EQ(d.SchoolName, "テスト高校");
  EXPECT_EQ(d.SaveDate.size(), 10u);
  EXPECT_EQ(gOpt.AbcCnt, 1);
  EXPECT_EQ(gOpt.AbcTbl[1].B, 2);
  EXPECT_EQ(gOpt.OPTREN, 3);
  EXPECT_EQ(gOpt.SIKO, 7);
  ASSERT_EQ(d.SJyugyoCnt, 2);
  const SJyugyoRec& g = d.SJyugyoTbl[2];
  EXPECT_EQ(g.No, 2);
  // One record of each kind is present, so the file's class 1 becomes 2 and, below, its subject 2
  // and teacher 2 both become 3. A reference of 0 is not shifted; otherwise "none" would turn into
  // record 1.
  EXPECT_EQ(g.Rows[1].Class, 2);
  EXPECT_EQ(g.Rows[1].Lesson, 2);
  EXPECT_EQ(g.Rows[2].Room, 0);  // none stays none
  EXPECT_EQ(g.Rows[2].Lesson, 3);
  EXPECT_EQ(g.Rows[2].Teach, 3);
  EXPECT_EQ(Trim(g.TextA[1].view()), "数学A");
  EXPECT_EQ(Trim(g.TextA[0].view()), "選択");
  EXPECT_EQ(g.KomaCnt, 2);
  EXPECT_EQ(g.Period[2], 3);
  EXPECT_EQ(g.Color, RGB(0, 128, 0));
  EXPECT_EQ(g.Grid, d.SchoolGrid);
  ASSERT_EQ(d.JyugyoCnt, 3);
  const JyugyoRec& j = d.JyugyoTbl[3];
  EXPECT_EQ(j.No, 3);
  EXPECT_EQ(j.Class, 3);
  EXPECT_EQ(j.Lesson, 4);
  EXPECT_EQ(j.Room, 0);
  EXPECT_EQ(j.Teach, 0);
  EXPECT_EQ(Trim(d.JyugyoTbl[2].Jid.view()), "数学");
  EXPECT_EQ(d.JyugyoTbl[2].Day[1], 2);

  // Lessons of kinds not imported name none of them.
  SetUp();
  // The tables are empty again, so room 1 keeps its number, while class and teacher become 0
  // because neither kind is selected.
  ASSERT_EQ(fDataPartLoad(kFixture, "  R  J"), 0);
  EXPECT_EQ(gData.JyugyoTbl[1].Class, 0);
  EXPECT_EQ(gData.JyugyoTbl[1].Room, 1);
  EXPECT_EQ(gData.JyugyoTbl[1].Teach, 0);
}

TEST_F(PartLoad, FailuresShowTheirMessageAndAddNoHalfSection) {
  struct Case {
    std::string from, to, selector;
    int16_t result;
    const char* message;
    int classes, teachers;
  };
  // Sections completed before the error stay, and the failing one does not raise its count. The
  // first two cases fail before anything is added. The bad teacher value leaves 2 classes and 0
  // teachers, and the cut in the lesson groups leaves 2 of each. The second case also shows that
  // the ROOM marker is checked when only teachers are asked for.
  const Case cases[] = {
      {"2000,0,0", "1999,0,0", " C  T ", 1098,
       "指定されたファイルは、データが壊れているか、文字コードが異なるため、読み込むことができません。", 0, 0},
      {"\"ROOM:\"", "\"ROOMS:\"", "    T ", 1099,
       "指定されたファイルは、データが壊れているか、ハルモのルカノ時間割 のファイルではありません。読み込むことができません。", 0,
       0},
      {"\"1105メモ\"", "\"1x05\"", " C  T ", kErrHmeTypeMismatch,
       "読み込み中にエラーが起きました。データを正しく読み込めませんでした。", 2, 0},
      {"\"SJYUGYO:\",1", "\"SJYUGYO:\",1", " C  TJ", kErrPastEnd,
       "読み込み中にエラーが起きました。データを正しく読み込めませんでした。", 2, 2},
  };
  for (const Case& k : cases) {
    SetUp();
    dialogs.shown.clear();
    std::string path = fixtureWith(k.from, k.to);
    // Here from and to are equal, so fixtureWith makes a plain copy and the cut does the damage.
    // The marker with its count is 12 characters long, so a cut at 20 leaves the section begun but
    // incomplete.
    if (k.result == kErrPastEnd) {  // the file ends inside the lesson groups
      std::string all;
      fReadTextCp932(path, all);
      fWriteTextCp932(path, all.substr(0, all.find("\"SJYUGYO:\",1") + 20));
    }
    EXPECT_EQ(fDataPartLoad(path, k.selector), k.result) << k.to;
    EXPECT_EQ(gData.ClassCnt, k.classes) << k.to;
    EXPECT_EQ(gData.TeachCnt, k.teachers) << k.to;
    EXPECT_EQ(gData.SJyugyoCnt, 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    if (k.result != kErrPastEnd) {
      EXPECT_EQ(dialogs.shown[0].text, k.message);
    } else {
      EXPECT_EQ(dialogs.shown[0].text, "時間割データが壊れています。正しく読み込めませんでした。");
    }
    EXPECT_EQ(dialogs.shown[0].title, "エラー");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Exclamation);
    // A failed load must release the guard too; left set, it would make the next call return 1
    // without reading.
    EXPECT_FALSE(PartLoadGuard);
    TearDown();
  }
  SetUp();
  EXPECT_EQ(fDataPartLoad((dir / "none.hme").string(), " C    "), kErrFileNotFound);
  EXPECT_EQ(dialogs.shown.back().text, "指定されたファイルが見つかりません。");
}

TEST_F(PartLoad, SecondCallWhileRunningDoesNothing) {
  // Stands in for a load in progress. The flag is global, so it is put back at the end to keep it
  // from blocking later loads in the same process.
  PartLoadGuard = true;
  EXPECT_EQ(fDataPartLoad(kFixture, " CRLT "), 1);
  EXPECT_EQ(gData.ClassCnt, 0);
  EXPECT_TRUE(dialogs.shown.empty());
  PartLoadGuard = false;
}

}  // namespace
}  // namespace hm
