/*
 * Drives the printer dialog and the code that passes settings to the printer against scripted
 * printers. A dialog is preset from gPrnSet and the stored keys; an OK goes to the store, to
 * gPrnSet and to the current printer, while a cancel changes none of the stored keys. Later tests
 * skip the dialog and check how single values are applied, refused or reported when the printer
 * cannot be found. The last test covers the table of paper names.
 */
#include "common/print/prndlg.h"

#include <gtest/gtest.h>

#include "common/print/orient.h"
#include "common/print/papername.h"
#include "tests/common/print/print_fixture.h"

namespace hm {
namespace {

class PrnDlgTest : public PrintTest {
protected:
  void SetUp() override {
    PrintTest::SetUp();
    prn.add("LBP");
    prn.add("Office");
    // Must follow the adding of the printers, because the load takes the set's device values from
    // the current one, here "LBP".
    prnSetteiLoad(false);
  }
  // A dialog answered OK after the user picked A3 landscape from bin 4.
  void answerA3() {
    // Each queued answer serves one dialog: the flag says OK or cancel, and the function edits the
    // settings as the user would. With the queue empty, a dialog counts as cancelled.
    prn.dialogAnswers.push_back({true, [](DeviceSettings& d) {
                                   d.PaperSize = 8;
                                   d.Orientation = 2;
                                   d.DefaultSource = 4;
                                   d.FormName = "A3";
                                   d.PaperWidth = 2970;
                                   d.PaperLength = 4200;
                                   d.PrintQuality = 600;
                                 }});
  }
};

TEST_F(PrnDlgTest, TheFirstDialogIsPresetFromTheSet) {
  gPrnSet.DevModeDS = 2;
  sPrinterDlg(kPrnDlgPrint | kPrnDlgSetup);
  ASSERT_EQ(prn.dialogPresets.size(), 1u);
  const DeviceSettings& shown = prn.dialogPresets[0];
  EXPECT_EQ(shown.FormName, "A4 210 x 297 mm");
  // No quality has been stored yet, so the preset is -1 rather than a value from the set.
  EXPECT_EQ(shown.PrintQuality, -1);
  EXPECT_EQ(shown.DefaultSource, 2);
  EXPECT_EQ(shown.DeviceName, "LBP");
  EXPECT_EQ(shown.Copies, 1);
  EXPECT_EQ(prn.dialogFlags[0], kPrnDlgPrint);  // the first dialog is never the page set-up
  EXPECT_EQ(gPrnDlg.PrnDlgCancelled, 1);
}

TEST_F(PrnDlgTest, OkStoresTheFiveKeysAndTakesPaperOrientationAndBin) {
  answerA3();
  sPrinterDlg(kPrnDlgPrint);
  EXPECT_EQ(gPrnDlg.PrnDlgCancelled, 0);
  // The form name is stored with a NUL at its end. The string is built by appending one, as a
  // plain literal would end before it in the comparison.
  EXPECT_EQ(get("Print0", "DevModeFN"), std::string("A3") + '\0');
  EXPECT_EQ(get("Print0", "DevModeDS"), "4");
  EXPECT_EQ(get("Print0", "DevModePL"), "4200");
  EXPECT_EQ(get("Print0", "DevModePW"), "2970");
  EXPECT_EQ(get("Print0", "DevModePQ"), "600");
  EXPECT_EQ(get("Print0", "DevName"), "<none>");
  EXPECT_EQ(gPrnSet.PaperSize, 8);
  EXPECT_EQ(gPrnSet.Orientation, 2);
  EXPECT_EQ(gPrnSet.DevModeDS, 4);
  EXPECT_EQ(gPrnSet.DevName, "LBP");
  EXPECT_EQ(prn.cur().PaperSize, 8);
  EXPECT_EQ(prn.cur().Orientation, 2);
  EXPECT_EQ(prn.cur().DefaultSource, 4);

  // The next dialog reads the stored form back (up to its NUL).
  sPrinterDlg(kPrnDlgPrint);
  EXPECT_EQ(prn.dialogPresets[1].FormName, "A3");
  EXPECT_EQ(prn.dialogPresets[1].PaperSize, 8);
}

TEST_F(PrnDlgTest, CancelStoresNothing) {
  prn.dialogAnswers.push_back({false, [](DeviceSettings& d) { d.PaperSize = 8; }});
  sPrinterDlg(kPrnDlgPrint);
  EXPECT_EQ(gPrnDlg.PrnDlgCancelled, 1);
  for (const char* key : {"DevModeFN", "DevModeDS", "DevModePL", "DevModePW", "DevModePQ"})
    EXPECT_EQ(get("Print0", key), "<none>") << key;
  EXPECT_EQ(gPrnSet.PaperSize, 9);
}

TEST_F(PrnDlgTest, ANestedCallReportsCancelled) {
  // Starts at -1 so that the check for 1 also proves that the inner call ran.
  int16_t nested = -1;
  // The function runs while the outer dialog is still open. The inner call must come back as
  // cancelled without showing a second dialog.
  prn.dialogAnswers.push_back({true, [&nested](DeviceSettings&) {
                                 sPrinterDlg(kPrnDlgPrint);
                                 nested = gPrnDlg.PrnDlgCancelled;
                                 // Both calls share this flag, so the inner result is copied out
                                 // first and the flag then cleared for the outer one.
                                 gPrnDlg.PrnDlgCancelled = 0;
                               }});
  sPrinterDlg(kPrnDlgPrint);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(prn.dialogPresets.size(), 1u);
  EXPECT_EQ(gPrnDlg.PrnDlgCancelled, 0);
  EXPECT_FALSE(gPrnDlg.Running);
}

TEST_F(PrnDlgTest, AnotherPrinterChosenBecomesCurrentAndIsSwitchedBackTo) {
  prn.dialogAnswers.push_back({true, [](DeviceSettings& d) {
                                 d.DeviceName = "Office";
                                 d.Orientation = 2;
                               }});
  sPrinterDlg(kPrnDlgPrint);
  EXPECT_EQ(prn.currentName(), "Office");
  EXPECT_EQ(prn.cur().Orientation, 2);
  EXPECT_EQ(gPrnSet.DevName, "LBP");  // the set's printer changes only through the settings window

  // The user's last choice is remembered apart from the set. Although "LBP" is made current again,
  // the next call switches to "Office", and does so even though that dialog has no answer and ends
  // as cancelled.
  prn.setCurrent("LBP");
  sPrinterDlg(kPrnDlgPrint);
  EXPECT_EQ(prn.currentName(), "Office");
}

TEST_F(PrnDlgTest, ApplyWithAnUnknownNameKeepsThePrinterAndGivesCopies) {
  // A copy count of 0 shows that applying raises it to 1, even when the name matches no printer.
  prn.cur().Copies = 0;
  sPrinterApply(kPrnDlgDefault, "NOWHERE");
  EXPECT_EQ(prn.currentName(), "LBP");
  EXPECT_EQ(prn.cur().Copies, 1);
  EXPECT_EQ(gPrnDlg.PrnDlgPrimed, 1);
  EXPECT_EQ(gPrnDlg.PrnChosenDevice, "NOWHERE");
  EXPECT_TRUE(prn.dialogPresets.empty());
}

TEST_F(PrnDlgTest, RefusedValuesAreSkippedAndTheRestStillSet) {
  // Bin 4 and duplex 2 are refused, so the printer keeps 7 and 1. Paper, orientation and copies
  // must still arrive, which means that one refusal cannot end the whole sequence.
  prn.list[0].refused.insert({"PaperBin", 4});
  prn.list[0].refused.insert({"Duplex", 2});
  DeviceSettings dev = prn.cur();
  dev.Duplex = 2;
  dev.PaperSize = 11;
  dev.Orientation = 2;
  dev.Copies = 3;
  gPrnSet.DevModeDS = 4;
  sOrientDevMode(dev);
  EXPECT_EQ(prn.cur().Duplex, 1);
  EXPECT_EQ(prn.cur().DefaultSource, 7);
  EXPECT_EQ(prn.cur().PaperSize, 11);
  EXPECT_EQ(prn.cur().Orientation, 2);
  EXPECT_EQ(prn.cur().Copies, 3);
}

TEST_F(PrnDlgTest, StoredValuesLeaveTheOrientation) {
  gPrnSet.PaperSize = 12;
  // The set asks for orientation 2, but sOrientStored passes on paper and bin and leaves the
  // printer at 1.
  gPrnSet.Orientation = 2;
  gPrnSet.DevModeDS = 3;
  sOrientStored();
  EXPECT_EQ(prn.cur().PaperSize, 12);
  EXPECT_EQ(prn.cur().DefaultSource, 3);
  EXPECT_EQ(prn.cur().Orientation, 1);
}

TEST_F(PrnDlgTest, APrinterThatCannotBeFoundIsNoticedOncePerPrinter) {
  prn.list[0].vanished = true;
  const DeviceSettings dev = prn.cur();
  sOrientDevMode(dev);
  sOrientDevMode(dev);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "権限を取得できません");
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Information);
  EXPECT_EQ(prn.cur().Orientation, 1);

  sOrientStored();  // silent
  EXPECT_EQ(dialogs.shown.size(), 1u);

  // Moving to the second printer and back brings the notice up again. What is remembered is the
  // last printer reported, not a list of those already noticed.
  prn.current = 1;
  sOrientDevMode(prn.cur());
  prn.current = 0;
  sOrientDevMode(dev);
  EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST(PaperNameTest, NamesTheTableAndCallsEverythingElseUserDefined) {
  // Different codes can share a name, as 13 and 173 do. Gaps inside the table, such as 42 just
  // before 43, fall back to the user-defined text, as do 0 and negative codes.
  const std::pair<int16_t, const char*> cases[] = {
      {9, "A4 210 x 297 mm"},        {13, "B5 182 x 257 mm"},   {173, "B5 182 x 257 mm"},
      {43, "はがき　100×148mm"},      {517, "A3ノビ 329 x 483 mm"}, {263, "Commercial (10 4.125×9.5ｲﾝﾁ)"},
      {42, "ユーザー定義のサイズ"},  {256, "ユーザー定義のサイズ"}, {0, "ユーザー定義のサイズ"},
      {-1, "ユーザー定義のサイズ"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(prnPaperName(code), name) << code;
}

}  // namespace
}  // namespace hm
