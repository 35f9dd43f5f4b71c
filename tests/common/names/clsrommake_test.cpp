/*
 * Generates classes with their home rooms and checks names, short names, grade texts and the links
 * between the two tables. subClassAutoSET takes the numbers of grades and classes as text from a
 * page, while sClsRomMake takes them directly with a joiner and two numbering styles. Classes lie
 * grade by grade, so with n classes to a grade, class c of grade g is at (g - 1) * n + c. After
 * subClassAutoSET, the special rooms read from the file follow the home rooms.
 */
#include "common/names/clsrommake.h"

#include <gtest/gtest.h>

#include "common/names/nametext.h"
#include "tests/common/names/names_fixture.h"

namespace hm {
namespace {

class ClsRomMake : public NamesTest {
protected:
  void SetUp() override {
    NamesTest::SetUp();
    // The special rooms come from the application folder here.
    file("apl/特別教室.dat", {"特別,理科室", "特別,音楽室"});
  }
  // Both ends are included and count from 1; the caller keeps them inside ClassTbl.
  static std::vector<std::string> names(int from, int to) {
    std::vector<std::string> v;
    for (int i = from; i <= to; ++i) v.push_back(Trim(gData.ClassTbl[i].Name));
    return v;
  }
};

TEST_F(ClsRomMake, DefaultsGiveThirtyClassesHomeRoomsThenSpecialRooms) {
  ClassAutoPage page;
  page.Grades = "3";
  page.Classes = "10";
  subClassAutoSET(page);
  const TimetableData& d = gData;
  ASSERT_EQ(d.ClassCnt, 30);
  // Thirty home rooms and the two special rooms of SetUp make 32.
  ASSERT_EQ(d.RoomCnt, 32);
  EXPECT_TRUE(dialogs.shown.empty());
  const ClassRec& first = d.ClassTbl[1];
  EXPECT_EQ(Trim(first.Name), "１－１");
  EXPECT_EQ(Trim(first.Ryaku1), "1-1");
  EXPECT_EQ(Trim(first.Ryaku2), "11");
  EXPECT_EQ(first.Gakunen, "１年");
  EXPECT_EQ(first.GakuMark, "　中　　　　");
  EXPECT_EQ(first.Syuyou, 1);
  EXPECT_EQ(first.Grid, d.SchoolGrid);
  const ClassRec& last = d.ClassTbl[30];
  EXPECT_EQ(Trim(last.Name), "３－１０");
  EXPECT_EQ(Trim(last.Ryaku1), "3-10");
  EXPECT_EQ(Trim(last.Ryaku2), "310");
  EXPECT_EQ(last.Gakunen, "３年");
  for (int i = 1; i <= 30; ++i) {
    EXPECT_EQ(d.ClassTbl[i].HomeRoom, i);
    EXPECT_EQ(d.ClassTbl[i].No, i);
    EXPECT_EQ(d.RoomTbl[i].Name, d.ClassTbl[i].Name);
    EXPECT_EQ(d.RoomTbl[i].Gakunen, d.ClassTbl[i].Gakunen);
    EXPECT_EQ(d.RoomTbl[i].No, i);
  }
  EXPECT_EQ(Trim(d.RoomTbl[31].Name), "理科室");
  // The slot tables are indexed by record number with 0 unused, so 30 classes need 31 entries and
  // 32 rooms need 33.
  EXPECT_GE(d.KomaSlotC.size(), 31u);
  EXPECT_GE(d.KomaSlotR.size(), 33u);
  EXPECT_GE(d.KomaSlotNoR.size(), 33u);
}

TEST_F(ClsRomMake, Styles) {
  struct Case {
    const char* joiner;
    int16_t nen, cls;
    std::vector<std::string> first;  // the first two names
  };
  // Grade style 1 writes a digit, 2 a Roman numeral and 3 both. Style 0 leaves the grade out but
  // keeps the joiner, giving －Ⅰ.
  const Case cases[] = {
      {"", 1, 4, {"１Ａ", "１Ｂ"}},
      {"－", 3, 5, {"１Ⅰ－１Ａ", "１Ⅰ－２Ｂ"}},
      {"", 2, 1, {"Ⅰ１", "Ⅰ２"}},
      {"－", 0, 2, {"－Ⅰ", "－Ⅱ"}},
  };
  for (const Case& c : cases) {
    // Both counts return to 0 so that names(1, 2) reads the records of this case and not those of
    // the one before.
    gData.ClassCnt = gData.RoomCnt = 0;
    sClsRomMake(2, 3, c.joiner, c.nen, c.cls);
    ASSERT_EQ(gData.ClassCnt, 6);
    EXPECT_EQ(names(1, 2), c.first);
  }
}

TEST_F(ClsRomMake, GradeTextsBeyondSixAndLongestShortName) {
  sClsRomMake(24, 24, "－", 3, 7);
  const TimetableData& d = gData;
  ASSERT_EQ(d.ClassCnt, 24 * 24);
  EXPECT_EQ(d.ClassTbl[6 * 24 + 1].Gakunen, "中１年");    // grade 7
  EXPECT_EQ(d.ClassTbl[9 * 24 + 1].Gakunen, "高１年");    // grade 10
  EXPECT_EQ(d.ClassTbl[12 * 24 + 1].Gakunen, "高４年");   // grade 13
  EXPECT_EQ(d.ClassTbl[19 * 24 + 1].Gakunen, "ほか");     // grade 20
  const ClassRec& last = d.ClassTbl[24 * 24];
  EXPECT_EQ(Trim(last.Name), "２４ⅩⅩⅣ－２４ⅩⅩⅣＸ");
  // Without the joiner the parts would run to 11 characters, 5 for the grade and 6 for the class;
  // the short name ends after 8, inside the class numeral.
  EXPECT_EQ(Trim(last.Ryaku2), "24ⅩⅩⅣ24Ⅹ");
}

TEST_F(ClsRomMake, JuniorAndSeniorHighInSixGrades) {
  put("USER", "TYUU", "1");
  put("USER", "KOUK", "1");
  ClassAutoPage page;
  page.Grades = "6";
  page.Classes = "2";
  subClassAutoSET(page);
  const TimetableData& d = gData;
  ASSERT_EQ(d.ClassCnt, 12);
  EXPECT_EQ(names(1, 3), (std::vector<std::string>{"M１－１", "M１－２", "M２－１"}));
  // With two classes to a grade, index 7 is the first class of grade 4, where the senior high
  // grades begin and the names lose their M.
  EXPECT_EQ(names(7, 8), (std::vector<std::string>{"１－１", "１－２"}));
  EXPECT_EQ(d.ClassTbl[1].Gakunen, "中１年");
  EXPECT_EQ(d.ClassTbl[1].GakuMark, "　中　　　　");
  EXPECT_EQ(d.ClassTbl[12].Gakunen, "高３年");
  EXPECT_EQ(d.ClassTbl[12].GakuMark, "　　高　　　");
  EXPECT_EQ(Trim(d.ClassTbl[1].Ryaku2), "M11");

  gData.ClassCnt = gData.RoomCnt = 0;
  page.Grades = "5";  // not six grades: the general scheme
  page.HalfWidth = true;
  subClassAutoSET(page);
  EXPECT_EQ(gData.ClassCnt, 10);
  EXPECT_EQ(names(1, 2), (std::vector<std::string>{"1-1", "1-2"}));
  EXPECT_EQ(Trim(gData.RoomTbl[1].Name), "1-1");
  EXPECT_EQ(Trim(gData.RoomTbl[11].Name), "理科室");
}

TEST_F(ClsRomMake, MissingSpecialRoomsAreReportedAndTheClassesStay) {
  std::filesystem::remove(dir / "apl" / "特別教室.dat");
  const std::string saved = NameDataDir;
  NameDataDir = "";
  ClassAutoPage page;
  page.Grades = "x";  // not a number: no grade
  page.Classes = "3";
  subClassAutoSET(page);
  EXPECT_EQ(gData.ClassCnt, 0);
  // The room file is tried and reported even when no class was made.
  ASSERT_EQ(dialogs.messages(), std::vector<std::string>{gData.AplPath + "特別教室.datファイルが開けません。"});
  page.Grades = "1";
  dialogs.shown.clear();
  subClassAutoSET(page);
  EXPECT_EQ(gData.ClassCnt, 3);
  EXPECT_EQ(gData.RoomCnt, 3);
  NameDataDir = saved;
}

// Full-width and half-width blanks go from inside the text as well as from its ends.
TEST(SpaceCut, DropsBothBlanks) {
  EXPECT_EQ(sSpaceCut("１年　Ａ 組"), "１年Ａ組");
  EXPECT_EQ(sSpaceCut(""), "");
  EXPECT_EQ(sSpaceCut(" 　 "), "");
}

}  // namespace
}  // namespace hm
