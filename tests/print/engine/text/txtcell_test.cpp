#include "print/engine/text/txtcell.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "print/engine/prnrun.h"
#include "tests/common/school_builder.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

// Cells built by hand: entries with their states and piece markers, over
// classes 1-1, 1-2, 1-3, 2-1, 2-2, 3-1 and subjects 音楽, 美術, 国語.
class TxtCellTest : public PrnEngineTest {
protected:
  void SetUp() override {
    PrnEngineTest::SetUp();
    SchoolBuilder b(5, 6);
    for (const char* n : {"1-1", "1-2", "1-3", "2-1", "2-2", "3-1"}) gData.ClassTbl[b.addClass()].Name = n;
    for (const char* n : {"音楽", "美術", "国語"}) gData.LessonTbl[b.addSubject()].Name = n;
    room = b.addRoom();
    gData.RoomTbl[room].Name = "音楽室";
    teach = b.addTeacher();
    gData.TeachTbl[teach].Name = "山田";
    gPrnRun.TextPrefix = " ";
    gPrnRun.WrapLetters = 99;
    gPrnSet.Letters = 6;
  }
  // A lesson of class c and subject s with lesson ID id.
  int16_t lesson(int16_t c, int16_t s, const char* id = "") {
    const int16_t j = static_cast<int16_t>(++gData.JyugyoCnt);
    gData.JyugyoTbl.resize(static_cast<std::size_t>(j) + 2);
    JyugyoRec& l = gData.JyugyoTbl[static_cast<std::size_t>(j)];
    l.Class = c;
    l.Lesson = s;
    l.Room = room;
    l.Teach = teach;
    l.Jid = id;
    return j;
  }
  // A group named name whose rows (class, subject) take part in piece 1
  // unless listed in notInPiece.
  int16_t group(const char* name, std::vector<std::pair<int16_t, int16_t>> rows, std::vector<int> notInPiece = {}) {
    const int16_t g = static_cast<int16_t>(++gData.SJyugyoCnt);
    gData.SJyugyoTbl.resize(static_cast<std::size_t>(g) + 2);
    SJyugyoRec& s = gData.SJyugyoTbl[static_cast<std::size_t>(g)];
    s.Name = name;
    s.Ryaku2 = std::string(name) + "2";
    s.RowCnt = static_cast<int16_t>(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
      SRow& r = s.Rows[k + 1];
      r.Class = rows[k].first;
      r.Lesson = rows[k].second;
      r.Room = room;
      r.Teach = teach;
      const bool out = std::find(notInPiece.begin(), notInPiece.end(), static_cast<int>(k + 1)) != notInPiece.end();
      r.KomaMark.setChar(1, out ? "　" : "○");
      s.TextA[k + 1] = "ID" + std::to_string(k + 1);
    }
    return g;
  }
  // Entries: index and whether it is a group (piece 1).
  void cell(std::vector<std::pair<int16_t, bool>> es) {
    c = KomaSlot{};
    n = KomaSlotNo{};
    for (auto [idx, grp] : es) sSlotEntryAdd(c, n, idx, grp ? 1 : 0, 1, grp ? kStatGroup : kStatLesson);
  }
  KomaSlot c;
  KomaSlotNo n;
  int16_t room = 0, teach = 0;
};

TEST_F(TxtCellTest, LessonCellsLeadOnceSkipNeighbourRepeatsAndCut) {
  cell({});
  EXPECT_EQ(celJyuCls(c), "");  // no lead for an empty cell
  cell({{lesson(1, 1), false}});
  EXPECT_EQ(celJyuCls(c), " 1-1");
  gPrnRun.TextPrefix = "";
  EXPECT_EQ(celJyuCls(c), "1-1");
  gPrnRun.TextPrefix = " ";
  cell({{lesson(1, 1), false}, {lesson(1, 2), false}, {lesson(2, 1), false}});
  EXPECT_EQ(celJyuCls(c), " 1-1 1-2");
  cell({{lesson(1, 1), false}, {lesson(2, 1), false}, {lesson(1, 1), false}});
  EXPECT_EQ(celJyuCls(c), " 1-1 1-2 1-1");
  gPrnRun.WrapLetters = 1;
  EXPECT_EQ(celJyuCls(c), " 1- 1- 1-");  // the one-byte character passing the width still ends the line
  gPrnSet.Ryaku = 3;
  EXPECT_EQ(celJyuCls(c), "");
  gPrnSet.Ryaku = 2;
  cell({{lesson(1, 1, "J-1"), false}});
  EXPECT_EQ(celJyuID(c), " J-");  // the first ID form whatever the name form; cut at 1
}

TEST_F(TxtCellTest, GroupSubjectAndMemberTexts) {
  const int16_t g = group("選択A", {{1, 1}, {2, 2}});
  cell({{g, true}});
  EXPECT_EQ(celSenLsn(c, 1, 1), " 選択A (音楽、美術 )");
  gData.SJyugyoTbl[g].Rows[1].KomaMark.setChar(1, "　");
  gData.SJyugyoTbl[g].Rows[2].KomaMark.setChar(1, "　");
  EXPECT_EQ(celSenLsn(c, 1, 1), " 選択A ( )");
  gTxtSet.SenUchiflg = 1;
  EXPECT_EQ(celSenLsn(c, 1, 1), " 選択A");
  gPrnSet.Senflg = 1;
  EXPECT_EQ(celSenLsn(c, 1, 1), "");  // the member subjects alone, and none is in the piece
  gData.SJyugyoTbl[g].Rows[1].KomaMark.setChar(1, "○");
  gData.SJyugyoTbl[g].Rows[2].KomaMark.setChar(1, "○");
  EXPECT_EQ(celSenLsn(c, 1, 1), " 音楽、美術");
  gPrnSet.SenMeiflg = 1;  // only the rows of the line's class
  EXPECT_EQ(celSenLsn(c, 2, 1), " 美術");
  EXPECT_EQ(celSenID(c, 2, 1), " ID2");
  gPrnSet.SenMeiflg = 0;
  EXPECT_EQ(celSenID(c, 2, 1), " ID1 ID2");
}

TEST_F(TxtCellTest, CompressedClassLists) {
  gPrnSet.SenClsflg = 1;
  struct Case {
    std::vector<int16_t> classes;
    std::vector<int> notInPiece;
    const char* sen;  // celSenCls
    const char* mix;  // celMixCls, the group alone
  } cases[] = {
      {{1, 2, 3}, {}, " 1-123", "1-123"},
      {{1, 2, 4, 5}, {}, " 1-12、2-12", "1-12、2-12"},
      {{1, 4, 1}, {1}, " 2-1", "2-1"},  // row 3 adds nothing: row 1, out of the piece, had its class
  };
  for (const Case& k : cases) {
    std::vector<std::pair<int16_t, int16_t>> rows;
    for (int16_t cl : k.classes) rows.push_back({cl, 1});
    cell({{group("G", rows, k.notInPiece), true}});
    // The member text drops a repeated class only for a row of the line's own class.
    EXPECT_EQ(celSenCls(c, k.classes[0], 1), k.sen);
    EXPECT_EQ(celMixCls(c, n, room, 2), k.mix);
  }
  // After an ordinary lesson of 3-1: a blank, then the first group row as a tail.
  const int16_t g = group("G", {{1, 1}, {2, 1}, {4, 1}, {5, 1}});
  cell({{lesson(6, 1), false}, {g, true}});
  EXPECT_EQ(celMixCls(c, n, room, 2), "3-1 、1-12、2-12");
  cell({{lesson(3, 1), false}, {group("H", {{1, 1}, {2, 1}}), true}});
  EXPECT_EQ(celMixCls(c, n, room, 2), "1-3 12");
  gPrnSet.SenClsflg = 0;
  cell({{g, true}});
  EXPECT_EQ(celSenCls(c, 0, 1), " 1-1、1-2、2-1、2-2");
}

TEST_F(TxtCellTest, MixedCellsJoinEveryEntryWithTheirOwnBlanks) {
  cell({});
  EXPECT_EQ(celMixCls(c, n, room, 2), "");
  const int16_t a = lesson(1, 1, "J1"), b = lesson(2, 2, "J2");
  cell({{a, false}});
  EXPECT_EQ(celMixCls(c, n, room, 2), " 1-1");
  EXPECT_EQ(celMixLsn(c, n, room, 2), "音楽");
  cell({{a, false}, {b, false}});
  EXPECT_EQ(celMixCls(c, n, room, 2), "1-1  1-2");  // the walk's blank and the name's blank
  EXPECT_EQ(celMixLsn(c, n, room, 2), "音楽 美術");
  EXPECT_EQ(celMixID(c, n, room, 2), "J1  J2");
  cell({{a, false}, {lesson(1, 3), false}});
  EXPECT_EQ(celMixCls(c, n, room, 2), "1-1 ");  // the same class once, the blank before the second entry stays
  // One group standing twice (two rows in the room): its classes once, a blank at the end.
  const int16_t g = group("選択A", {{1, 1}, {2, 2}});
  cell({{g, true}, {g, true}});
  EXPECT_EQ(celMixCls(c, n, room, 2), "1-1 1-2 ");
  EXPECT_EQ(celMixLsn(c, n, room, 2), "選択A( 音楽 美術 ) ");
  gPrnSet.Senflg = 1;
  EXPECT_EQ(celMixLsn(c, n, room, 2), "音楽 美術 ");
  EXPECT_EQ(celMixID(c, n, room, 2), "ID1 ID2 ");
  gPrnSet.Senflg = 0;
  // A change of kind always writes; in the matching mode the room and teacher builders do not.
  cell({{a, false}, {group("B", {{1, 1}}), true}});
  EXPECT_EQ(celMixCls(c, n, room, 2), "1-1  1-1");
  EXPECT_EQ(celMixTea(c, n, room, 2), "山田  山田");
  gPrnSet.SenMeiflg = 1;
  EXPECT_EQ(celMixTea(c, n, room, 2), "山田 ");
  EXPECT_EQ(celMixTea(c, n, room, 9), "山田 ");  // a row kind outside 1..4 matches no row
  gPrnSet.Ryaku = 1;  // the matching mode names the group by its short name 2
  cell({{g, true}});
  EXPECT_EQ(celMixLsn(c, n, room, 2), "選択A2( )");
  gPrnSet.Ryaku = 5;
  for (auto f : {celMixCls, celMixRom, celMixTea, celMixID}) EXPECT_EQ(f(c, n, room, 2), "");
}

}  // namespace
}  // namespace hm
