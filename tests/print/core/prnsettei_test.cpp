// The print settings window's rules without the window.
#include <gtest/gtest.h>

#include "common/globals.h"
#include "common/hmeread.h"
#include "common/print/prndlg.h"
#include "print/core/prnsettei.h"
#include "print/core/prnwinstate.h"
#include "tests/common/school_builder.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

// Checks the print settings rules by calling them directly and reading back the globals they work
// on: gPrnSet for the settings, gPrnRun for the target lists, gPrnWin for window texts, gOut for
// the number of the set in use. Input boxes and the printer dialog take their answers from queues
// filled before the call, and messages and opened windows are recorded for comparison. Stored
// values are read with get, whose section carries the set number, as in Print1 for set 1. Much of
// this state is global, so a test sets what it depends on first.
class PrnSetteiTest : public PrnEngineTest {
protected:
  void SetUp() override {
    PrnEngineTest::SetUp();
    // gPrnWin is global: a caption left by the hand-over test would otherwise still be there for
    // the next one.
    gPrnWin = PrnWinState{};
  }
};

TEST_F(PrnSetteiTest, EnablingByKind) {
  // Sheet kind 4: teacher items, sheet options, ruled lines without the list boxes.
  PrnEnable e = fPrnEnable(4, false, false, true);
  EXPECT_TRUE(e.on[kCtlFrame4]);
  EXPECT_FALSE(e.on[kCtlFrame5]);
  EXPECT_TRUE(e.on[kCtlCheckSIZE]);
  EXPECT_FALSE(e.on[kCtlchkHaBaSize]);
  EXPECT_TRUE(e.on[kCtlOption3]);
  EXPECT_FALSE(e.on[kCtlCheckKeiN]);
  EXPECT_FALSE(e.on[kCtlChkScls]);
  EXPECT_TRUE(e.on[kCtlFrame13]);
  // CheckSIZE unticked: no per-page buttons.
  EXPECT_FALSE(fPrnEnable(4, false, false, false).on[kCtlOption3]);
  // List kind 8: ruled-line boxes, no per-page buttons, all-details only without ChkTate.
  e = fPrnEnable(8, false, true, true);
  EXPECT_TRUE(e.on[kCtlFrame5]);
  EXPECT_TRUE(e.on[kCtlCheckKeiN] && e.on[kCtlCheckKeiL] && e.on[kCtlCheckPrnALL] && e.on[kCtlChkScls]);
  EXPECT_FALSE(e.on[kCtlOption3]);
  EXPECT_FALSE(fPrnEnable(8, true, false, true).on[kCtlCheckPrnALL]);
  // Kind 13: both the class and the teacher frame.
  e = fPrnEnable(13, false, false, false);
  EXPECT_TRUE(e.on[kCtlFrame4] && e.on[kCtlFrame5]);
  // Kind 6: everything off, per-page buttons as they were.
  e = fPrnEnable(6, false, true, true);
  for (bool on : e.on) EXPECT_FALSE(on);
  // The loop alone would read as per-page buttons switched off; perPageKept is the separate mark
  // that they keep their state.
  EXPECT_TRUE(e.perPageKept);
}

TEST_F(PrnSetteiTest, ItemsNumberInTickOrderAndTheLastStays) {
  ItemOrder o = kDefaultItemOrder;  // 科目名 1, クラス名 2, 授業ＩＤ 4, 教室名 3
  ASSERT_TRUE(sPrnItemTick(o, 1, false));
  // Element 0 is the count of ticked items, and item i has its number at i + 1. Unticking item 1,
  // numbered 2, closes the gap: 4 becomes 3 and 3 becomes 2. Ticked again, it goes to the end as
  // 4.
  EXPECT_EQ(o, (ItemOrder{3, 1, 0, 3, 2}));
  ASSERT_TRUE(sPrnItemTick(o, 1, true));
  EXPECT_EQ(o, (ItemOrder{4, 1, 4, 3, 2}));
  EXPECT_EQ(fPrnItemRows(o), (std::array<int, 4>{1, 4, 3, 2}));
  for (int i : {0, 2, 3}) ASSERT_TRUE(sPrnItemTick(o, i, false));
  EXPECT_EQ(o, (ItemOrder{1, 0, 1, 0, 0}));
  // The one ticked item comes first; the unticked ones follow in their own order.
  EXPECT_EQ(fPrnItemRows(o), (std::array<int, 4>{2, 1, 3, 4}));
  // Unticking the last item is refused: the order stays as it was and the message appears.
  EXPECT_FALSE(sPrnItemTick(o, 1, false));
  EXPECT_EQ(o, (ItemOrder{1, 0, 1, 0, 0}));
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"少なくとも一行の明細行を指定する必要があります。"});
  EXPECT_EQ(dialogs.shown.back().title, "印刷設定");
}

TEST_F(PrnSetteiTest, NameLengthAndRuleFactorBoxes) {
  gPrnSet.Letters = 3;
  struct Case {
    const char* typed;
    bool ok;
    int16_t letters;
  };
  // The cases build on each other: a refused entry leaves the number of the case before. Fractions
  // are rounded before the range check, so 0.6 passes as 1 and 9.6 fails as 10, while 2.5 goes to
  // the even 2. Full-width digits are read too.
  for (const Case& c : {Case{"１０", false, 3}, Case{"0.6", true, 1}, Case{"2.5", true, 2}, Case{"9.6", false, 2},
                        Case{"５", true, 5}, Case{"", false, 5}, Case{"abc", false, 5}}) {
    std::string t = c.typed;
    EXPECT_EQ(fPrnLettersCheck(t), c.ok) << c.typed;
    EXPECT_EQ(gPrnSet.Letters, c.letters) << c.typed;
  }
  EXPECT_EQ(gPrnRun.WrapLetters, 5);
  EXPECT_EQ(dialogs.messages().front(), "文字数は１～９の範囲で指定してください");
  EXPECT_EQ(dialogs.shown.front().title, "入力エラー");
  std::string t = "９９";
  EXPECT_TRUE(fPrnKeiMultiCheck(t));
  // The checked text is passed by reference and comes back in half-width digits.
  EXPECT_EQ(t, "99");
  t = "100";
  EXPECT_FALSE(fPrnKeiMultiCheck(t));
  EXPECT_EQ(gPrnSet.gintPrintKeiMulti, 99);
  EXPECT_EQ(dialogs.messages().back(), "倍率は１～９９の範囲で指定してください");
}

TEST_F(PrnSetteiTest, SetNamesShrinkWithTheirLength) {
  // The samples have 6, 7, 8 and 10 characters.
  EXPECT_EQ(fPrnSetNamePoints("六文字の名前"), 9);
  EXPECT_EQ(fPrnSetNamePoints("七文字の名前だ"), 8);
  EXPECT_EQ(fPrnSetNamePoints("八文字の名前です"), 7);
  EXPECT_EQ(fPrnSetNamePoints("九文字以上の名前です"), 6.5);
}

TEST_F(PrnSetteiTest, RenameStoresTheNameEvenOnCancel) {
  gOut.gstrPrtReg = "2";
  gPrnSet.SetteiName = "前の名";
  dialogs.inputAnswers.push_back("");
  // An empty answer returns false, but by then the current name has been written to the set's
  // section.
  EXPECT_FALSE(sPrnSetRename());
  EXPECT_EQ(get("Print2", "SetteiName"), "前の名");
  dialogs.inputAnswers.push_back(" 学年別時間割表 ");
  EXPECT_TRUE(sPrnSetRename());
  // The spaces around the typed name are trimmed before it is stored.
  EXPECT_EQ(fPrnSetName(2), "学年別時間割表");
  EXPECT_EQ(dialogs.shown.back().title, "印刷設定名変更");
  EXPECT_EQ(dialogs.shown.back().text, "六文字以下で印刷設定名を入力してください");
}

TEST_F(PrnSetteiTest, ThePrinterOfAnUnfinishedLoadIsDropped) {
  gPrnSet.DevName = "LBP";
  gPrnSet.PaperSize = 12;
  // The guard notes the printer's name under ErrPrinter before the load goes on, and
  // sPrnErrPrinterClear removes the note once it is through. A note that still names the same
  // printer at the next guard means the load broke off, so the name is emptied and the paper goes
  // back to 9.
  sPrnErrPrinterGuard();
  EXPECT_EQ(get("Print", "ErrPrinter"), "LBP");
  EXPECT_EQ(gPrnSet.DevName, "LBP");
  // The load did not finish: the next one drops the printer.
  sPrnErrPrinterGuard();
  EXPECT_EQ(gPrnSet.DevName, "");
  EXPECT_EQ(gPrnSet.PaperSize, 9);
  EXPECT_EQ(get("Print", "ErrPrinter"), "LBP");
  sPrnErrPrinterClear();
  EXPECT_EQ(get("Print", "ErrPrinter"), "");
}

TEST_F(PrnSetteiTest, KindsWithoutASheetOpenOnTheTeacherSheet) {
  for (int16_t k : {0, 31, 35, 39}) EXPECT_EQ(fPrnKindAtLoad(k), 4) << k;
  // Kind 14 is kept here although sPrnTaisyoShow opens no window for it.
  for (int16_t k : {5, 13, 14, 30, 40, 56}) EXPECT_EQ(fPrnKindAtLoad(k), k) << k;
}

TEST_F(PrnSetteiTest, TargetListsFromTheRememberedNumbersWithoutHoles) {
  SchoolBuilder b(5, 6);
  for (int i = 0; i < 4; ++i) b.addClass();
  for (int i = 0; i < 3; ++i) b.addTeacher();
  gData.ClassTbl[4].ColorNo = 1;
  gData.ClassTbl[2].ColorNo = 3;
  gData.ClassTbl[3].ColorNo = 3;  // a repeat: the first holder keeps it
  sPrnJunListRebuild();
  // Element 0 is the count, then the indexes by remembered number: class 4 holds 1, class 2 holds
  // 3. The unused 2 leaves no hole, class 3 loses to class 2, and class 1, without a number, is
  // left out because others have one.
  EXPECT_EQ(gPrnRun.TargetList[kPrnClass], (std::vector<int16_t>{2, 4, 2}));
  // No remembered number: every teacher in index order.
  EXPECT_EQ(gPrnRun.TargetList[kPrnTeach], (std::vector<int16_t>{3, 1, 2, 3}));
  EXPECT_EQ(gPrnRun.TargetList[kPrnRoom], (std::vector<int16_t>{0}));
}

TEST_F(PrnSetteiTest, GroupMarksAllWhenNoneIsMarked) {
  SchoolBuilder b(5, 6);
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  for (int i = 0; i < 3; ++i) b.addGroup({{c, r, l, t, 1}}, {1});
  sPrnJunListRebuild();
  // Element 0 counts the marked groups, elements 1 to 3 are the groups, and one spare 0 closes the
  // list.
  EXPECT_EQ(gPrnRun.GroupTargetFlags, (std::vector<int16_t>{3, 1, 1, 1, 0}));
  // A short list with a stale count: the rebuild keeps the mark of group 2, stretches the list to
  // five elements and recounts element 0 to 1.
  gPrnRun.GroupTargetFlags = {0, 0, 1};
  sPrnJunListRebuild();
  EXPECT_EQ(gPrnRun.GroupTargetFlags, (std::vector<int16_t>{1, 0, 1, 0, 0}));
}

TEST_F(PrnSetteiTest, ASetSwitchSavesTheSetLeftAndLoadsTheOther) {
  gOut.gstrPrtReg = "0";
  gPrnSet.XOffset = 7;
  sPrnSetSwitch(1);
  EXPECT_EQ(get("USER", "gstrPrtReg"), "1");
  // Set 1 has nothing stored yet, so its offset loads as 15; the 7 was saved under set 0 on
  // leaving and returns with it.
  EXPECT_EQ(gPrnSet.XOffset, 15);
  sPrnSetSwitch(0);
  EXPECT_EQ(gPrnSet.XOffset, 7);
}

TEST_F(PrnSetteiTest, HandOverStoresTheKindAndOpensItsTargetWindow) {
  gOut.gstrPrtReg = "1";
  gPrnRun.TextOut = 1;
  EXPECT_TRUE(sPrnTaisyoShow(5));
  EXPECT_EQ(gPrnRun.TextOut, 0);
  EXPECT_EQ(gPrnWin.TaisyoCaption, "クラス時間割印刷　＆ プレビュー（対象を選択）");
  EXPECT_EQ(gPrnWin.TaisyoOK, "Ｏ Ｋ");
  EXPECT_EQ(get("Print1", "PrnBANGO"), "5");
  EXPECT_EQ(opened, std::vector<std::string>{"fmdcPrnFrm2"});
  // Kind 6 keeps the caption; a kind without a button opens nothing.
  EXPECT_TRUE(sPrnTaisyoShow(6));
  EXPECT_EQ(gPrnWin.TaisyoCaption, "クラス時間割印刷　＆ プレビュー（対象を選択）");
  EXPECT_FALSE(sPrnTaisyoShow(14));
  // The two windows are those of kinds 5 and 6.
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(PrnSetteiTest, SwapKindsExtendTheSnapshotForAddedEntities) {
  SchoolBuilder b(5, 6);
  for (int i = 0; i < 3; ++i) b.addTeacher();
  gData.LoadedSlotT.assign(3, KomaSlotRow{});
  gData.LoadedSlotNoT.assign(3, KomaSlotNoRow{});
  gData.LoadedSlotT[1][0].SlotCnt = 1;
  gLoaded = LoadedCounts{};
  gLoaded.LoadedCntT = 1;
  sPrnLoadedExtend(54);
  // Three teachers need five rows, two more than the teacher count. Row 1 keeps its contents, and
  // LoadedCntT stays 1, so the added teachers can still be told from the loaded one. A second call
  // finds the size right and adds nothing.
  EXPECT_EQ(gData.LoadedSlotT.size(), 5u);
  EXPECT_EQ(gData.LoadedSlotNoT.size(), 5u);
  EXPECT_EQ(gData.LoadedSlotT[1][0].SlotCnt, 1);
  EXPECT_EQ(gLoaded.LoadedCntT, 1);
  sPrnLoadedExtend(54);
  EXPECT_EQ(gData.LoadedSlotT.size(), 5u);
  gLoaded = LoadedCounts{};
}

TEST_F(PrnSetteiTest, PrinterButtonTakesThePrinterOrOnlyItsPaper) {
  prn.add("LASER");
  gPrnSet.PaperSize = 9;
  prn.dialogAnswers.push_back({true, [](DeviceSettings& d) {
                                 d.DeviceName = "LASER";
                                 d.PaperSize = 8;
                               }});
  EXPECT_TRUE(sPrnPrinterButton());
  EXPECT_EQ(prn.dialogFlags.back(), 2072);
  EXPECT_EQ(gPrnSet.DevName, "LASER");
  EXPECT_EQ(gPrnSet.PaperSize, 8);
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  // Cancel: the printer stays, the paper is read back and saved.
  EXPECT_FALSE(sPrnPrinterButton());
  EXPECT_EQ(gPrnSet.DevName, "LASER");
  EXPECT_EQ(get("Print0", "PaperSize"), "8");
}

TEST_F(PrnSetteiTest, FontSizeLabel) {
  // A whole size is shown without a decimal part.
  EXPECT_EQ(fPrnFontSizeText(10), "10 ポイント");
  EXPECT_EQ(fPrnFontSizeText(10.5f), "10.5 ポイント");
}

}  // namespace
}  // namespace hm
