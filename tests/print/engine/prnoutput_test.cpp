/*
 * Drives prnOutput, which picks a routine from the kind table by gPrnSet.PrnBANGO and the current
 * settings and runs it for the printer, as text or as HTML. The tests put recording lambdas in the
 * table through entry(), so they see which routine ran without drawing anything. The window opened
 * tells the path taken: fmdcPrnSettei after a printer run, fmdcPrnSettei1 after text,
 * fmdcPrnSettei2 after HTML and frmPreView for a preview. A printer run needs a queued dialog
 * answer, the other paths do not. The first three tests check the slot numbers, the page title and
 * the rule width, which are worked out apart from the dispatch.
 */
#include "print/engine/prnoutput.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/common/school_builder.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

class PrnOutputTest : public PrnEngineTest {};

TEST_F(PrnOutputTest, SlotNumbersRunDayByDayOverTheUsedSlots) {
  SchoolBuilder b(5, 6);
  sPrnSlotNoSET();
  EXPECT_EQ(gPrnRun.SlotNo[1][1], 1);
  // Day 1 takes 1 to 6, so day 2 starts at 7.
  EXPECT_EQ(gPrnRun.SlotNo[2][1], 7);
  EXPECT_EQ(gPrnRun.SlotNo[5][6], 30);
  EXPECT_EQ(gPrnRun.SlotCount, 30);

  // An unused slot gets 0 and uses up no number, so period 3 moves from 3 to 2 and the count falls
  // to 29.
  gData.SchoolGrid.at(1, 2) = 0;
  sPrnSlotNoSET();
  EXPECT_EQ(gPrnRun.SlotNo[1][2], 0);
  EXPECT_EQ(gPrnRun.SlotNo[1][3], 2);
  EXPECT_EQ(gPrnRun.SlotCount, 29);

  // Without a grid the old numbers must go too, not just the count.
  gData.SchoolGrid.clear();
  sPrnSlotNoSET();
  EXPECT_EQ(gPrnRun.SlotCount, 0);
  for (const auto& row : gPrnRun.SlotNo)
    for (int16_t v : row) EXPECT_EQ(v, 0);
}

TEST_F(PrnOutputTest, TheTitleCarriesTheSaveStampOrUnsaved) {
  gData.JikanwariName = " 2年 ";
  gData.SaveDate = "2018/04/01";
  gData.SaveTime = "15:04:05";
  EXPECT_EQ(fPrnPageTitle(), "2年(2018/04/01　15:04:05 )");
  // SaveTime is still set here, so the date alone decides. 2018/02/30 has the form of a date but
  // is not a day of the calendar, and counts as unsaved.
  for (const char* never : {"", "0", "2018/02/30", "abc"}) {
    gData.SaveDate = never;
    EXPECT_EQ(fPrnPageTitle(), "2年( 未保存 )") << never;
  }
  // gintNNoPage alone leaves the stamp in place; it goes once gintNNoPageN is set as well.
  gPrnSet.gintNNoPage = 1;
  EXPECT_EQ(fPrnPageTitle(), "2年( 未保存 )");
  gPrnSet.gintNNoPageN = 1;
  EXPECT_EQ(fPrnPageTitle(), "2年");
}

TEST_F(PrnOutputTest, RuleWidthByResolutionWeightAndFactor) {
  struct Case {
    int q, k, m;
    bool fromPreviewPage;
    int16_t mode;
    int16_t want;
  };
  // The preview flag alone changes nothing: 600, 2, 1 with the flag gives 1 in preview mode but 9
  // when printing. Weight 0 at factor 1 grows with the resolution, 0, 1 and 3 at 300, 600 and
  // 1200, so a width of 0 is a valid result.
  const Case cases[] = {
      {600, 2, 1, false, kPrnToPrinter, 9}, {600, 2, 1, true, kPrnToPreview, 1},
      {600, 2, 1, true, kPrnToPrinter, 9},  {300, 0, 1, false, kPrnToPrinter, 0},
      {600, 0, 1, false, kPrnToPrinter, 1}, {1200, 0, 1, false, kPrnToPrinter, 3},
      {300, 1, 2, false, kPrnToPrinter, 10}, {1200, 0, 3, true, kPrnToPrinter, 2},
      {600, 0, 3, true, kPrnToPreview, 0},
  };
  for (const Case& c : cases) {
    gPrnRun.Mode = c.mode;
    EXPECT_EQ(fPrnRuleWidth(c.q, c.k, c.m, c.fromPreviewPage), c.want)
        << c.q << " " << c.k << " " << c.m << " " << c.fromPreviewPage;
  }
}

TEST_F(PrnOutputTest, DaysDownWinsOverAllDetailsForTheListKinds) {
  SchoolBuilder b(5, 6);
  std::vector<std::string> ran;
  for (int16_t kind : {7, 8, 11, 12, 13}) {
    // entry() keeps the original before handing out the reference. TearDown puts it back, so no
    // lambda holding the local ran stays in the table for later tests.
    PrnKindEntry& e = entry(kind);
    e.draw[kPrnTate] = [&ran, kind](PrintTarget&, int16_t) { ran.push_back("tate " + std::to_string(kind)); };
    e.draw[kPrnAll] = [&ran, kind](PrintTarget&, int16_t) { ran.push_back("all " + std::to_string(kind)); };
    e.draw[kPrnPlain] = [&ran, kind](PrintTarget&, int16_t) { ran.push_back("plain " + std::to_string(kind)); };
    e.text[kPrnTate] = [&ran, kind] { ran.push_back("csv tate " + std::to_string(kind)); };
    e.text[kPrnAll] = [&ran, kind] { ran.push_back("csv all " + std::to_string(kind)); };
  }
  // Both flags are on, so the order of the two checks shows in which routine runs.
  gPrnSet.Tateflg = 1;
  gPrnSet.PrnALL = 1;
  for (int16_t kind : {7, 8, 11, 12, 13}) {
    gPrnSet.PrnBANGO = kind;
    dialogOk();
    prnOutput();
    EXPECT_EQ(gPrnRun.DayCols, 6) << kind;  // a list kind without ruling weight has one more
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"tate 7", "tate 8", "tate 11", "tate 12", "tate 13"}));

  ran.clear();
  gPrnSet.Tateflg = 0;
  gPrnSet.PrnBANGO = 8;
  dialogOk();
  prnOutput();
  EXPECT_EQ(ran, std::vector<std::string>{"all 8"});

  // Text output: the text set's Tateflg decides first, then CSVALL.
  ran.clear();
  gPrnRun.TextOut = 1;
  gTxtSet.Tateflg = 1;
  gTxtSet.CSVALL = 1;
  prnOutput();
  gTxtSet.Tateflg = 0;
  prnOutput();
  EXPECT_EQ(ran, (std::vector<std::string>{"csv tate 8", "csv all 8"}));
  // The text set's value 1 was only lent to the print set for the first run.
  EXPECT_EQ(gPrnSet.Tateflg, 0);
  EXPECT_EQ(opened.back(), "fmdcPrnSettei1");
}

// Writers read gPrnSet, so a text run puts the values of gTxtSet there first. The two sets differ
// in what the writer records, which shows whose values it saw.
TEST_F(PrnOutputTest, AWriterWorksWithTheTextValuesWhichComeBackAfterAFailure) {
  SchoolBuilder b(5, 6);
  gPrnSet.Ryaku = 0;
  gPrnSet.Letters = 3;
  gPrnSet.Senflg = gPrnSet.SenClsflg = gPrnSet.SenMeiflg = gPrnSet.Tateflg = 0;
  gTxtSet.Ryaku = 2;
  gTxtSet.Letters = 6;
  gTxtSet.Senflg = gTxtSet.SenClsflg = gTxtSet.SenMeiflg = 1;
  gTxtSet.Tateflg = 0;
  gTxtSet.FMOJIFLG = 1;
  gTxtSet.FMOJIS = "*";
  std::vector<int> seen;
  entry(4).text[kPrnPlain] = [&] {
    const PrintSettings& p = gPrnSet;
    seen = {p.Ryaku, p.Letters, gPrnRun.WrapLetters, p.Senflg, p.SenClsflg, p.SenMeiflg};
  };
  // The exception must not leave prnOutput: the values still have to come back and the settings
  // window has to open again.
  entry(5).text[kPrnPlain] = [] { throw std::runtime_error("disk full"); };
  gPrnRun.TextOut = 1;
  gPrnSet.PrnBANGO = 4;
  prnOutput();
  EXPECT_EQ(seen, (std::vector<int>{2, 6, 6, 1, 1, 1}));
  EXPECT_EQ(gPrnRun.TextPrefix, "*");
  gPrnSet.PrnBANGO = 5;
  prnOutput();
  const PrintSettings& p = gPrnSet;
  EXPECT_EQ(std::vector<int>({p.Ryaku, p.Letters, p.Senflg, p.SenClsflg, p.SenMeiflg, p.Tateflg}),
            (std::vector<int>{0, 3, 0, 0, 0, 0}));
  EXPECT_EQ(gPrnRun.WrapLetters, 3);
  EXPECT_TRUE(prn.dialogPresets.empty());  // a text output asks for no printer
  EXPECT_EQ(opened, (std::vector<std::string>{"fmdcPrnSettei1", "fmdcPrnSettei1"}));
}

// An OK is queued for each kind, so a cancelled dialog cannot be why the page stays empty. Even a
// negative kind has to lead back to the settings window.
TEST_F(PrnOutputTest, KindsWithoutAPrinterRoutineOutputNothing) {
  SchoolBuilder b(2, 2);
  gData.ClassCnt = 1;
  // The first element is the number of targets, followed by their indexes: one class, index 1.
  gPrnRun.TargetList[kPrnClass] = {1, 1};
  for (int16_t kind : {9, 32, 33, 34, 35, 36, 37, 99, -3, 120}) {
    gPrnSet.PrnBANGO = kind;
    dialogOk();
    prnOutput();
    EXPECT_TRUE(prn.page.items.empty()) << kind;
    for (const auto& s : dialogs.shown) EXPECT_NE(s.kind, "file") << kind;
    EXPECT_EQ(opened.back(), "fmdcPrnSettei") << kind;
  }
}

TEST_F(PrnOutputTest, ACancelledDialogOutputsNothingAndShowsTheSettingsAgain) {
  SchoolBuilder b(5, 6);
  int runs = 0;
  entry(4).draw[kPrnPlain] = [&](PrintTarget&, int16_t) { ++runs; };
  gPrnSet.PrnBANGO = 4;
  prnOutput();  // no answer queued: Cancel
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(prn.dialogFlags, std::vector<int32_t>{2064});
  EXPECT_EQ(opened, std::vector<std::string>{"fmdcPrnSettei"});
  // A cancel has to release the busy state too, or it would outlast the run.
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  dialogOk();
  prnOutput();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(gPrnRun.WantedPage, 0);
}

TEST_F(PrnOutputTest, APreviewOnlyOpensThePreviewWindow) {
  SchoolBuilder b(5, 6);
  int runs = 0;
  entry(4).draw[kPrnPlain] = [&](PrintTarget&, int16_t) { ++runs; };
  gPrnSet.PrnBANGO = 4;
  gPrnRun.Mode = kPrnToPreview;
  gPrnRun.WantedPage = 3;
  gPrnRun.LastPage = 5;
  gData.JikanwariName = "2年";
  prnOutput();
  EXPECT_EQ(runs, 0);
  // A new preview starts over at page 1 with one known page, whatever the last one left (3 and 5
  // here).
  EXPECT_EQ(gPrnRun.WantedPage, 1);
  EXPECT_EQ(gPrnRun.LastPage, 1);
  EXPECT_EQ(gPrnRun.PageTitle, "2年( 未保存 )");
  EXPECT_EQ(opened, std::vector<std::string>{"frmPreView"});
  EXPECT_TRUE(prn.dialogPresets.empty());

  // The preview window draws through prnPreviewPage; an unknown kind is a blank.
  RecordingPrintTarget pic;
  prnPreviewPage(pic, 1);
  EXPECT_EQ(runs, 1);
  gPrnSet.PrnBANGO = 77;
  prnPreviewPage(pic, 1);
  // The routine for kind 4 draws nothing, so the one blank comes from the unknown kind.
  EXPECT_EQ(pic.texts(), std::vector<std::string>{" "});
}

TEST_F(PrnOutputTest, HtmlKindsRunTheirWriterByTheFrameSetting) {
  std::vector<std::string> ran;
  entry(15).html = [&] { ran.push_back("one"); };
  entry(15).htmlFrame = [&] { ran.push_back("frames"); };
  gPrnSet.PrnBANGO = 15;
  gPrnSet.FRAME = 1;
  prnOutput();
  gPrnSet.FRAME = 0;
  gPrnRun.TextOut = 1;  // not looked at
  prnOutput();
  EXPECT_EQ(ran, (std::vector<std::string>{"frames", "one"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"fmdcPrnSettei2", "fmdcPrnSettei2"}));
  EXPECT_TRUE(prn.dialogPresets.empty());
}

TEST_F(PrnOutputTest, ADispatchWhileOneYieldsDoesNothing) {
  SchoolBuilder b(5, 6);
  int runs = 0;
  entry(4).draw[kPrnPlain] = [&](PrintTarget&, int16_t) {
    ++runs;
    prnOutput();  // a second target window closing while the first run yields
  };
  gPrnSet.PrnBANGO = 4;
  // Two answers are queued so that a nested run would get its OK and raise runs to 2; with one
  // answer its cancelled dialog would hide it.
  dialogOk();
  dialogOk();
  prnOutput();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(prn.dialogPresets.size(), 1u);
  // The flag has to drop at the end, or later calls would be turned away as nested ones.
  EXPECT_FALSE(gPrnRun.Dispatching);
}

}  // namespace
}  // namespace hm
