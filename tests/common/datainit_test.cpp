/*
 * Puts stray values into the globals and settings, runs sDataInit and checks what is emptied, what
 * is kept and what is taken from the settings store. The fixture does not call sDataInit itself,
 * so each test can prepare its state first. The choice of export fields is also reloaded alone
 * through sGakujiChoiceLoad, which works on the same gOut members.
 */
#include "common/datainit.h"

#include <gtest/gtest.h>

#include "common/print/prnsettings.h"
#include "common/tileclip.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

class DataInit : public DataTest {};

TEST_F(DataInit, EmptiesEveryTableToElementsZeroAndOne) {
  // These values all differ from the expected results, so a member that sDataInit skips keeps its
  // stray value and fails the check.
  gData.ClassCnt = 3;
  gData.ClassTbl.resize(4);
  gData.ClassTbl[0].Name = "x";
  gData.JyugyoTbl.resize(9);
  gData.DataChanged = 1;
  gData.AppState = kAppLoaded;
  gData.DataFile = "/tmp/a.hme";
  gRun.StopReq = kStopRequested;
  gUndo.UndoCap[kUndoJyu] = 7;
  gClip.CutJ = 1;
  gClip.C.Pending = 1;
  gClip.C.Rec.Name = "kept";
  gClip.C.Rec.HomeRoom = 2;
  gClip.J.Teach = 3;
  gClip.J.Jid = "kept";
  sDataInit();

  const TimetableData& d = gData;
  EXPECT_EQ(d.ClassCnt + d.RoomCnt + d.LessonCnt + d.TeachCnt + d.JyugyoCnt + d.SJyugyoCnt, 0);
  for (std::size_t n : {d.ClassTbl.size(), d.RoomTbl.size(), d.LessonTbl.size(), d.TeachTbl.size(),
                        d.JyugyoTbl.size(), d.SJyugyoTbl.size(), d.NokoriList.size(), d.KomaSlotC.size(),
                        d.KomaSlotNoT.size()})
    EXPECT_EQ(n, 2u);
  // The stray "x" must give way to a name made of blanks, not to an empty string.
  EXPECT_EQ(d.ClassTbl[0].Name, "                ");
  EXPECT_EQ(d.RoomTbl[0].Syuyou, 1);
  EXPECT_EQ(d.TeachTbl[0].Syuyou, 1);
  EXPECT_EQ(d.KanrenList.size(), 3u);
  // The empty remainder list is marked by -1, whereas the table counts above go to 0.
  EXPECT_EQ(d.NokoriListSuu, -1);
  EXPECT_EQ(d.DataChanged, 0);
  EXPECT_EQ(gRun.StopReq, kStopGoOn);
  EXPECT_EQ(gUndo.UndoCap, (std::array<int32_t, kUndoKinds>{50, 400, 400, 400, 600, 500, 2500}));
  EXPECT_EQ(gClip.CutJ, 0);
  EXPECT_EQ(gClip.C.Pending, 0);
  // Compared through Trim, so that padding blanks in the stored text do not matter.
  EXPECT_EQ(Trim(gClip.C.Rec.Name), "kept") << "the buffers survive";
  EXPECT_EQ(Trim(gClip.J.Jid), "kept");
  // ... but not what they name: those records belong to the data they came from.
  EXPECT_EQ(gClip.C.Rec.HomeRoom, 0);
  EXPECT_EQ(gClip.J.Teach, 0);
  EXPECT_EQ(gUi.TeachSheetAct, 1);
  // Left to the caller.
  EXPECT_EQ(d.AppState, kAppLoaded);
  EXPECT_EQ(d.DataFile, "/tmp/a.hme");
  EXPECT_TRUE(settings.size() == 0) << "sDataInit only reads the settings";
}

TEST_F(DataInit, NameAndLabelTables) {
  sDataInit();
  const NameTables& n = gNames;
  EXPECT_EQ(n.YoubiName[1], "月曜日");
  EXPECT_EQ(n.YoubiName[14], "日曜日");
  EXPECT_EQ(n.GakunenName[16], "ほか");
  EXPECT_EQ(n.GakunenColor[6], RGB(0, 144, 16));
  EXPECT_EQ(n.NameColor[32], RGB(32, 0, 0));
  struct Case {
    int k;
    const char *num, *roman, *alpha;
  };
  // Roman numerals are put together from tens and units: 14 is Ⅹ followed by Ⅳ, and 24 is ⅩⅩ
  // followed by Ⅳ. The letters run from Ａ at 1 to Ｚ at 26, with a full-width blank at 0.
  const Case cases[] = {{0, "０", "０", "　"},         {1, "１", "Ⅰ", "Ａ"},       {10, "１０", "Ⅹ", "Ｊ"},
                        {11, "１１", "ⅩⅠ", "Ｋ"},     {14, "１４", "ⅩⅣ", "Ｎ"},   {19, "１９", "ⅩⅨ", "Ｓ"},
                        {20, "２０", "ⅩⅩ", "Ｔ"},     {24, "２４", "ⅩⅩⅣ", "Ｘ"}, {26, "２６", "ⅩⅩⅥ", "Ｚ"}};
  for (const Case& c : cases) {
    EXPECT_EQ(n.LabelNum[c.k], c.num);
    EXPECT_EQ(n.LabelRoman[c.k], c.roman);
    EXPECT_EQ(n.LabelAlpha[c.k], c.alpha);
  }
}

TEST_F(DataInit, SchoolLevelMarksFromTheSettings) {
  struct Case {
    std::vector<const char*> on;
    const char* mark;
  };
  const std::vector<Case> cases = {
      {{}, "　　　　　　"}, {{"TANK"}, "　　　専　　"}, {{"SYOU", "DAIG"}, "小　　　大　"}, {{"KOSN", "TYUU"}, "　中　専　　"}};
  for (const Case& c : cases) {
    // Clears the keys of the previous case, which would otherwise add their marks to this one.
    settings.clear();
    for (const char* k : c.on) put("USER", k, "1");
    put("USER", "KOUK", "2");  // only exactly 1 counts
    sDataInit();
    // The mark has six fixed places and an unset level leaves a full-width blank, so the text
    // keeps its length. TANK and KOSN both put 専 in the fourth place.
    EXPECT_EQ(gData.SchoolGakuMark.view(), c.mark);
  }
}

TEST_F(DataInit, NoRoomNoTeacherElementTakesTenWhileTheOptionIsOn) {
  gOpt.GCSFLG2 = 5;
  sDataInit();
  // The option raises element 0 of the rooms only; the teachers' element 0 keeps its 1.
  EXPECT_EQ(gData.RoomTbl[0].Syuyou, 10);
  EXPECT_EQ(gData.TeachTbl[0].Syuyou, 1);
}

TEST_F(DataInit, DisplaySettingsDefaults) {
  gData.Nissuu = 6;
  gUi.View[kViewTV3].Xp = 1234;  // keeps its present value without a stored one
  // The keys ending in T feed View[kViewT3] and those ending in TV feed View[kViewTV3], so key and
  // index names do not match letter for letter.
  put("SIZE", "ViewXpT", "500");
  put("SIZE", "ViewYFT", "700");
  put("SIZE", "ViewYpTV", "88");
  put("SIZE", "RyakFLGL", "1");
  sDataInit();
  const UiState& u = gUi;
  EXPECT_EQ(u.View[kViewT3].Xp, 500);
  EXPECT_EQ(u.View[kViewT3].YF, 700);
  EXPECT_EQ(u.View[kViewTV].Xp, 1200);  // Nissuu * 200
  EXPECT_EQ(u.View[kViewTV3].Xp, 1234);
  EXPECT_EQ(u.View[kViewTV3].Yp, 88);
  EXPECT_EQ(u.View[kViewC].Xp, 0);
  EXPECT_EQ(u.ViewSXPic, 3980);
  EXPECT_EQ(u.ViewSYPic, 2720);
  EXPECT_EQ(u.ViewNFont, 6);
  EXPECT_EQ(u.FontRatio, 10);
  EXPECT_EQ(u.RyakFLGL, 1);
  EXPECT_EQ(u.RyakFLGC, 0);
  EXPECT_EQ(gOut.PrnErrMsg, "印刷の際にプリンタでエラーが発生しました。エラーを解除してから再試行してください");
}

TEST_F(DataInit, ExportFieldChoice) {
  sDataInit();  // nothing stored: fields 1, 3..8 in this order
  EXPECT_EQ(gOut.GakujiCnt, 7);
  // want[k] is the output place of field k, with 0 for a field left out; index 0 is unused. As
  // field 2 is out, field 3 takes place 2, and so on up to field 8 at place 7.
  const int16_t want[] = {0, 1, 0, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int k = 1; k <= kGakujiFields; ++k) EXPECT_EQ(gOut.GakujiPos[k], want[k]) << k;

  // This value is the suffix of the settings section, so the choice is now read from GAKUJI2.
  gOut.gstrCSVReg = "2";
  put("GAKUJI2", "18", "1");
  // A negative position counts as not chosen. Since the section holds a choice, the default fields
  // no longer apply and field 18 is the only one left.
  put("GAKUJI2", "2", "-3");
  put("GAKUJI2", "RENZOKU", "1");
  put("Print0", "FRAME", "1");
  sDataInit();
  EXPECT_EQ(gOut.GakujiCnt, 1);
  EXPECT_EQ(gOut.GakujiPos[18], 1);
  EXPECT_EQ(gOut.GakujiSel[2], 0);
  EXPECT_EQ(gOut.GakujiRenzoku, 1);
  // sDataInit also loads the print settings, here from the section Print0.
  EXPECT_EQ(gPrnSet.FRAME, 1);

  // Stored positions with a gap come back without it.
  put("GAKUJI2", "18", "5");
  put("GAKUJI2", "4", "2");
  put("GAKUJI2", "9", "1");
  // The stored places 1, 2 and 5 close up to 1, 2 and 3. The order follows the stored place, not
  // the field number, so field 9 comes before field 4.
  sGakujiChoiceLoad();
  EXPECT_EQ(gOut.GakujiCnt, 3);
  EXPECT_EQ(gOut.GakujiPos[9], 1);
  EXPECT_EQ(gOut.GakujiPos[4], 2);
  EXPECT_EQ(gOut.GakujiPos[18], 3);
}

}  // namespace
}  // namespace hm
