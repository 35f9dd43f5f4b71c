#include "common/names/meisyoread.h"

#include <gtest/gtest.h>

#include "common/itte.h"
#include "common/names/names.h"
#include "tests/common/names/names_fixture.h"

namespace hm {
namespace {

const std::string kHme = std::string(HM_TEST_DATA) + "/part_small.hme";

class MeisyoRead : public NamesTest {
 protected:
  void SetUp() override {
    NamesTest::SetUp();
    savedDir = NameDataDir;
    NameDataDir = std::string(HM_TEST_DATA) + "/../../common/names/sets/";
  }
  void TearDown() override {
    NameDataDir = savedDir;
    NamesTest::TearDown();
  }
  // The lists as they stand before a set-up: one of each kind named 旧.
  void oldNames() {
    csvClsNameGET(file("oc.txt", {"旧クラス"}), 1);
    csvLsnNameGET(file("ol.txt", {"旧科目"}));
    csvTeaNameGET(file("ot.txt", {"旧先生"}));
  }
  std::string broken(const std::string& name) { return file(name, {"佐藤,,,,,,,,,,色"}); }
  std::string savedDir;
};

TEST_F(MeisyoRead, WizardGeneratesReadsSetsAndLeavesKindsForLater) {
  SetteiWZ w;
  w.Src = {0, 0, 2};
  w.Page.Grades = "3";
  w.Page.Classes = "2";
  w.Kamoku[1] = true;  // 中学校
  w.CSVFile[2] = file("t.txt", {"田中,,,,,１－１", "鈴木"});
  subMeisyoSETWZ(w);
  EXPECT_EQ(w.LaterMask, 0);
  ASSERT_GE(gData.ClassCnt, 6);
  EXPECT_EQ(str(gData.ClassTbl[1].Name), "１－１");
  EXPECT_EQ(str(gData.ClassTbl[6].Name), "３－２");
  EXPECT_GE(gData.RoomCnt, 6);
  EXPECT_GT(gData.LessonCnt, 5);
  EXPECT_EQ(str(gData.LessonTbl[1].Name), "国語");
  EXPECT_NE(gData.LessonTbl[1].Color, 0);
  EXPECT_EQ(gData.TeachCnt, 2);
  EXPECT_EQ(gData.ClassTbl[1].Tannin, "田中");  // homeroom teacher text rebuilt

  SetteiWZ later;
  subMeisyoSETWZ(later);
  EXPECT_EQ(later.LaterMask, 7);
  EXPECT_EQ(gData.TeachCnt, 2);
}

TEST_F(MeisyoRead, AFailedReadKeepsItsKindAndTheStepGoesOn) {
  // A damaged text file, a missing file, a file that is no timetable: each
  // kind stays as it was; the kinds after it are still read.
  oldNames();
  SetteiWZ w;
  w.Src = {2, 1, 2};
  w.CSVFile[0] = (dir / "missing.txt").string();
  w.JikanFile[1] = file("x.hmd", {"これは時間割ではない"});
  w.CSVFile[2] = broken("t.txt");
  subMeisyoSETWZ(w);
  EXPECT_EQ(dialogs.shown.size(), 3u);
  ASSERT_EQ(gData.ClassCnt, 1);
  EXPECT_EQ(str(gData.ClassTbl[1].Name), "旧クラス");
  EXPECT_EQ(gData.RoomCnt, 1);
  ASSERT_EQ(gData.LessonCnt, 1);
  EXPECT_EQ(str(gData.LessonTbl[1].Name), "旧科目");
  ASSERT_EQ(gData.TeachCnt, 1);
  EXPECT_EQ(str(gData.TeachTbl[1].Name), "旧先生");

  // The same for the set-ups from files, where the next kind is read.
  SetteiWZ1 a;
  a.Kind = {true, true, false, false};
  a.CSVFile[0] = broken("c.txt");
  a.CSVFile[1] = file("l.txt", {"数学"});
  subMeisyoSET1a(a);
  EXPECT_EQ(str(gData.ClassTbl[1].Name), "旧クラス");
  EXPECT_EQ(gData.RoomCnt, 1);
  EXPECT_EQ(str(gData.LessonTbl[1].Name), "数学");

  SetteiWZ1 b;
  b.Kind = {true, false, true, false};
  b.CSVFile[0] = file("old.hmd", {"x"});  // the section reader takes no older file
  b.CSVFile[2] = kHme;
  subMeisyoSET1b(b);
  EXPECT_EQ(str(gData.ClassTbl[1].Name), "旧クラス");
  ASSERT_EQ(gData.TeachCnt, 2);
  EXPECT_EQ(str(gData.TeachTbl[1].Name), "山田");
}

TEST_F(MeisyoRead, HomeRoomsFromTheClassFileOnlyWhileClassesAreRead) {
  const std::string classes = file("c.txt", {"1-1", "1-2"});
  const std::string rooms = file("r.txt", {"理科室"});
  struct Case {
    bool cls, room, op1;
    std::vector<std::string> want;
  } cases[] = {
      {true, false, true, {"1-1", "1-2"}},
      {true, true, true, {"1-1", "1-2", "理科室"}},
      {true, true, false, {"理科室"}},
      {false, true, true, {"理科室"}},  // the disabled box counts for nothing
  };
  for (const Case& c : cases) {
    sDataInit();
    csvRomNameGET(file("o.txt", {"旧教室"}));
    SetteiWZ1 w;
    w.Kind = {c.cls, false, false, c.room};
    w.RoomOP1 = c.op1;
    w.CSVFile[0] = classes;
    w.CSVFile[3] = rooms;
    subMeisyoSET1a(w);
    std::vector<std::string> got;
    for (int r = 1; r <= gData.RoomCnt; ++r) got.push_back(str(gData.RoomTbl[r].Name));
    EXPECT_EQ(got, c.want) << c.cls << c.room << c.op1;
  }
}

TEST_F(MeisyoRead, TimetableFilesByTheirEnding) {
  EXPECT_TRUE(fJikanFileNew("a/X.HME"));
  EXPECT_TRUE(fJikanFileNew("x.hMe"));
  EXPECT_FALSE(fJikanFileNew("x.hmd"));
  EXPECT_FALSE(fJikanFileNew("hm"));
  SetteiWZ w;
  w.Src = {1, 1, 1};
  w.JikanFile = {kHme, kHme, kHme};
  subMeisyoSETWZ(w);
  EXPECT_EQ(gData.ClassCnt, 2);
  EXPECT_EQ(gData.RoomCnt, 2);
  EXPECT_EQ(gData.LessonCnt, 3);
  EXPECT_EQ(gData.TeachCnt, 2);
  EXPECT_EQ(gData.ClassTbl[1].Tannin, "山田");
}

TEST_F(MeisyoRead, AClassImportIsOneStepThatUndoTakesBackWithItsRooms) {
  gUndo.ItteMode = kItteUnlimited;
  oldNames();
  ASSERT_TRUE(fMeisyoAdd("クラス", 2, file("c.txt", {"2-1", "2-2"})));
  EXPECT_EQ(gData.ClassCnt, 3);
  EXPECT_EQ(gData.RoomCnt, 3);
  EXPECT_EQ(gUndo.ItteStep, 1);
  EXPECT_NE(gData.ClassTbl[2].Color, 0);
  EXPECT_EQ(gData.RoomTbl[2].Color, 0);  // the rooms it adds are not coloured by it
  sItteModosu();
  EXPECT_EQ(gData.ClassCnt, 1);
  EXPECT_EQ(gData.RoomCnt, 1);
  EXPECT_EQ(gUndo.ItteStep, 0);

  // A failed import adds nothing and opens no step.
  EXPECT_FALSE(fMeisyoAdd("先生", 2, broken("t.txt")));
  EXPECT_FALSE(fMeisyoAdd("教室", 1, file("o.hmd", {"x"})));  // the older format has no rooms
  EXPECT_EQ(gData.TeachCnt, 1);
  EXPECT_EQ(gUndo.ItteStep, 0);

  // Teachers from a timetable file keep their colours; classes learn them.
  ASSERT_TRUE(fMeisyoAdd(" 先生 ", 1, kHme));
  EXPECT_EQ(gData.TeachCnt, 3);
  EXPECT_EQ(gUndo.ItteStep, 1);
}

}  // namespace
}  // namespace hm
