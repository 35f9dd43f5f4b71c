/*
 * Colours classes, rooms, subjects, teachers and group lessons and checks which colour each record
 * gets. A known grade has a fixed colour, and a subject or teacher comment shares one palette
 * colour among its records. Records without such a text are coloured by runs of neighbouring names
 * that begin alike, each run taking the next entry of gNames.NameColor. The commands for a whole
 * kind are checked together with undo.
 */
#include "common/names/namecolor.h"

#include <gtest/gtest.h>

#include "common/itte.h"
#include "tests/common/names/names_fixture.h"

namespace hm {
namespace {

class NameColor : public NamesTest {
protected:
  // The flag chooses whether the second text is the grade or the comment. Both members stand in
  // one expression, so Rec needs Gakunen and Comment whichever is used.
  template <class Rec>
  static void put(std::vector<Rec>& tbl, int16_t& cnt, const std::vector<std::pair<std::string, std::string>>& recs,
                  bool grade) {
    cnt = static_cast<int16_t>(recs.size());
    tbl.assign(recs.size() + 1, Rec{});
    for (std::size_t i = 0; i < recs.size(); ++i) {
      tbl[i + 1].Name = recs[i].first;
      (grade ? tbl[i + 1].Gakunen : tbl[i + 1].Comment) = recs[i].second;
      tbl[i + 1].Color = 12345;  // whatever stood before is replaced
    }
  }
  // Turns colours back into palette positions so that expectations can be written as small
  // numbers. A colour found nowhere in entries 0 to 32 gives 33, and of two equal entries the
  // lower is reported.
  template <class Rec>
  static std::vector<int> palette(const std::vector<Rec>& tbl, int16_t cnt) {
    std::vector<int> out;
    for (int i = 1; i <= cnt; ++i) {
      int k = 0;
      while (k <= 32 && gNames.NameColor[k] != tbl[i].Color) ++k;
      out.push_back(k);
    }
    return out;
  }
};

TEST_F(NameColor, ClassesAndRoomsByGradeThenNameRuns) {
  put(gData.ClassTbl, gData.ClassCnt,
      {{"Ａ組", ""}, {"Ａ２", ""}, {"Ｂ組", ""}, {"Ａ３", ""}, {"x", "高２年"}, {"y", "ほか"}, {"z", " １年 "}, {"Ｃ", "4年"}},
      true);
  put(gData.RoomTbl, gData.RoomCnt, {{"理科室", ""}, {"x", "２年"}}, true);
  subClsRomColorSET();
  const auto& c = gData.ClassTbl;
  // A run is broken by the record before it, not looked up by name: Ｂ組 stands between, so Ａ３ opens
  // run 3.
  EXPECT_EQ(palette(c, 4), (std::vector<int>{1, 1, 2, 3}));  // the second run of Ａ gets a new colour
  EXPECT_EQ(c[5].Color, RGB(0, 64, 0));
  EXPECT_EQ(c[6].Color, RGB(128, 0, 0));
  EXPECT_EQ(c[7].Color, RGB(0, 128, 255));
  // The three records with known grades use up no run, so Ｃ follows run 3 with colour 4.
  EXPECT_EQ(c[8].Color, gNames.NameColor[4]);  // a half-width digit is no grade name
  EXPECT_EQ(gData.RoomTbl[1].Color, gNames.NameColor[1]);  // rooms count their own runs
  EXPECT_EQ(gData.RoomTbl[2].Color, RGB(255, 0, 128));
}

TEST_F(NameColor, SubjectsAndTeachersByGroupThenNameRuns) {
  put(gData.LessonTbl, gData.LessonCnt, {{"現代文", "国語"}, {"数Ⅰ", "数学"}, {"古典", " 国語 "}, {"体育", ""}, {"美術", ""}},
      false);
  put(gData.TeachTbl, gData.TeachCnt, {{"甲", "理科"}, {"乙", ""}}, false);
  subLsnColorSET();
  subTeaColorSET();
  // Comments and name runs draw on one counter: 国語 and 数学 take 1 and 2, the second 国語 matches once
  // trimmed, and the two subjects without a comment go on with 3 and 4.
  EXPECT_EQ(palette(gData.LessonTbl, gData.LessonCnt), (std::vector<int>{1, 2, 1, 3, 4}));
  EXPECT_EQ(palette(gData.TeachTbl, gData.TeachCnt), (std::vector<int>{1, 2}));
}

TEST_F(NameColor, CountersWrapAndSaturate) {
  std::vector<std::pair<std::string, std::string>> runs, groups;
  // Every name starts with another character, so 33 records make 33 runs, one more than the
  // palette's last position.
  for (int i = 0; i < 33; ++i) runs.push_back({std::string(1, static_cast<char>('A' + i)), ""});
  for (int i = 0; i < 34; ++i) groups.push_back({"s", "g" + std::to_string(i)});
  put(gData.ClassTbl, gData.ClassCnt, runs, true);
  put(gData.LessonTbl, gData.LessonCnt, groups, false);
  sColorAutoCls();
  sColorAutoLsn();
  EXPECT_EQ(gData.ClassTbl[32].Color, gNames.NameColor[32]);
  EXPECT_EQ(gData.ClassTbl[33].Color, gNames.NameColor[1]);  // the 33rd run wraps
  const auto& l = gData.LessonTbl;
  EXPECT_EQ(l[31].Color, gNames.NameColor[31]);
  EXPECT_EQ(l[32].Color, gNames.NameColor[32]);
  EXPECT_EQ(l[33].Color, gNames.NameColor[32]);  // from the 32nd distinct group on: palette 32
  EXPECT_EQ(l[34].Color, gNames.NameColor[32]);

  gData.ClassCnt = 0;
  sColorAutoCls();  // an empty list changes nothing
  EXPECT_EQ(gData.ClassTbl[1].Color, gNames.NameColor[1]);
}

TEST_F(NameColor, LessonGroupsByNamePrefixWithTheIndexStillMoving) {
  const char* const names[] = {"理科選択A", "理科選択B", "数学選択", "理科選択C", "国語選択"};
  gData.SJyugyoCnt = 5;
  gData.SJyugyoTbl.assign(6, SJyugyoRec{});
  for (int i = 0; i < 5; ++i) gData.SJyugyoTbl[i + 1].Name = names[i];
  sColorAutoSJyu();
  // The fourth record finds its group again past 数学選択 and takes colour 1, yet the index moves on
  // there too, so 国語選択 gets 4 and not 3. The second record, right after its like, does not move
  // it.
  EXPECT_EQ(palette(gData.SJyugyoTbl, gData.SJyugyoCnt), (std::vector<int>{1, 1, 2, 1, 4}));
}

TEST_F(NameColor, KindCommandsAreOneUndoStepAndSkipAnEmptyKind) {
  put(gData.ClassTbl, gData.ClassCnt, {{"１組", "１年"}, {"２組", "１年"}}, true);
  EXPECT_FALSE(fColorKindSET(2, true));  // no room: no step
  EXPECT_EQ(gUndo.ItteStep, 0);
  ASSERT_TRUE(fColorKindSET(1, false));
  // This is RGB(0, 128, 255), the fixed colour of １年, as one number: 128 * 256 + 255 * 65536.
  EXPECT_EQ(gData.ClassTbl[1].Color, 16744448);
  EXPECT_EQ(gData.ClassTbl[2].Color, 16744448);
  ASSERT_TRUE(fColorKindSET(1, true));
  EXPECT_EQ(gUndo.ItteStep, 2);
  // With true the command clears the colours to 0 instead of choosing them.
  EXPECT_EQ(gData.ClassTbl[1].Color, 0);
  sItteModosu();
  // One undo takes back the clearing alone; the colours of the step before it return.
  EXPECT_EQ(gData.ClassTbl[2].Color, 16744448);
}

TEST_F(NameColor, ColourDialogCancelKeepsTheColour) {
  int32_t c = 255;
  // The answer -1 plays the cancelled dialog, which must leave the caller's variable as it was.
  dialogs.colorAnswers = {-1, 0x00FF00};
  sColorDialog(c);
  EXPECT_EQ(c, 255);
  sColorDialog(c);
  EXPECT_EQ(c, 0x00FF00);
}

}  // namespace
}  // namespace hm
