#include "print/engine/prnpageset.h"

#include <gtest/gtest.h>

#include "tests/common/school_builder.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

class PrnPageSetTest : public PrnEngineTest {};

TEST_F(PrnPageSetTest, ThePageSetUpReadiesTheTargetForTheWorkingSize) {
  RecordingPrintTarget t(11000, 16000, 11906, 16838);
  gPrnSet.FontBold = true;
  gPrnSet.FontName = " ＭＳ 明朝 ";
  gPrnRun.RuleWidth = 2;
  gPrnRun.FitSize = 10;
  t.ForeColor = 255;
  ASSERT_EQ(prnPageSet(t), 0);
  EXPECT_EQ(gPrnRun.RowHeight, 240);
  EXPECT_EQ(gPrnRun.ColUnit, 210);
  EXPECT_EQ(gPrnRun.RowsPerPage, 60);  // (16000 − 567 − 1000) ÷ 240
  EXPECT_DOUBLE_EQ(t.ScaleTop, -567);
  EXPECT_DOUBLE_EQ(t.ScaleLeft, -850.5);
  EXPECT_DOUBLE_EQ(t.FontSize, 10.0 * 16838 / 16000);
  EXPECT_EQ(t.FontName, "ＭＳ 明朝");
  EXPECT_TRUE(t.FontBold);
  EXPECT_EQ(t.DrawWidth, 3);
  EXPECT_EQ(t.DrawMode, 1);
  EXPECT_EQ(t.ForeColor, 0);
  EXPECT_EQ(t.CurrentX, 0);
  EXPECT_EQ(t.CurrentY, 0);
  EXPECT_EQ(t.texts(), std::vector<std::string>{" "});  // the blank that opens the document

  gPrnRun.FitSize = 0.6f;
  ASSERT_EQ(prnPageSet(t), 0);
  EXPECT_EQ(gPrnRun.RowHeight, 52);
  EXPECT_EQ(gPrnRun.ColUnit, 22);

  gPrnRun.FitSize = 0;  // not fitted: the print set's size
  ASSERT_EQ(prnPageSet(t), 0);
  EXPECT_EQ(gPrnRun.FitSize, 10.0f);

  // A page with no room below the top margin and the bottom band.
  t.setSize(11000, 1500, 11906, 2000);
  ASSERT_EQ(prnPageSet(t), 0);
  EXPECT_LE(gPrnRun.RowsPerPage, 0);
}

TEST_F(PrnPageSetTest, AFailingTargetIsReportedOnce) {
  RecordingPrintTarget t;
  t.failing = true;
  EXPECT_EQ(prnPageSet(t), -1);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "プリンタエラー");
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::OK);
}

PrnFitInput page() {
  PrnFitInput in;
  in.W = 11000;
  in.H = 16000;
  in.X = 15;
  in.Y = 10;
  in.D = 5;
  in.P = 6;
  in.L = 3;
  return in;
}

TEST_F(PrnPageSetTest, FitRulesOnAnA4Page) {
  PrnFitInput in = page();
  EXPECT_NEAR(fPrnFitSize(PrnFit::List, in, 10, 4), 3.6, 1e-9);
  // Too many rows for any size: the list takes the height bound's absolute value ...
  EXPECT_NEAR(fPrnFitSize(PrnFit::List, in, 100, 4), 0.5177, 1e-4);
  // ... the list with totals lets it through and ends at 0.6.
  EXPECT_NEAR(fPrnFitSize(PrnFit::ListTea, in, 100, 4), 0.6, 1e-9);
  // The memo line costs one row.
  in.CMTFlg = 1;
  EXPECT_NEAR(fPrnFitSize(PrnFit::List, in, 101, 4), fPrnFitSize(PrnFit::List, page(), 100, 4), 1e-12);
  // Width alone.
  in = page();
  in.Widthsizeflg = 1;
  EXPECT_NEAR(fPrnFitSize(PrnFit::List, in, 100, 4), 3.6, 1e-9);

  // Eight sheets on a portrait page: width ÷ 2.2, height ÷ (10 ÷ 20 + 4.2).
  in = page();
  in.n = 8;
  const double w = (((11000 - 56.7 * 15) / 8 - 60) / 3 - 10) / 21 / 2.2;
  const double h = (((16000 - 867 - 37.8 * 7 * 2) / 9 - 40) / 2 - 1) / 21;
  in.Pagesizeflg = 1;
  EXPECT_NEAR(fPrnFitSize(PrnFit::SheetV, in, 0, 2), std::min(w, h / 4.7), 1e-9);
  EXPECT_LT(h / 4.7, w);
  // Wide page, five sheets: three extra columns counted, no divisors.
  in.n = 5;
  const double wH = (((11000 - 56.7 * 15) / 8 - 60) / 3 - 10) / 21;
  EXPECT_NEAR(fPrnFitSize(PrnFit::SheetH, in, 0, 1), std::min(wH, (((16000 - 867 - 37.8 * 7) / 8 - 40) - 1) / 21.0),
              1e-9);
  // A tiny page: the wide-page rule raises anything below 0.6.
  in.H = 1500;
  in.W = 1500;
  EXPECT_NEAR(fPrnFitSize(PrnFit::SheetH, in, 0, 1), 0.6, 1e-12);
}

TEST_F(PrnPageSetTest, NoItemLinesCountAsOne) {
  const PrnFitInput in = page();
  for (PrnFit r : {PrnFit::List, PrnFit::ListTea, PrnFit::ListTate, PrnFit::ListTateTea, PrnFit::SheetV,
                   PrnFit::SheetH}) {
    const double s = fPrnFitSize(r, in, 10, 0);
    EXPECT_TRUE(std::isfinite(s));
    EXPECT_DOUBLE_EQ(s, fPrnFitSize(r, in, 10, 1));
  }
}

TEST_F(PrnPageSetTest, TheNamedRulesMeasureThePrinterAndStoreSingle) {
  SchoolBuilder b(5, 6);
  prn.page.setSize(11000, 16000, 11906, 16838);
  prnFitList(100, 4);
  EXPECT_EQ(gPrnRun.FitSize, static_cast<float>(fPrnFitSize(PrnFit::List, page(), 100, 4)));
  prnFitListTea(100, 4);
  EXPECT_EQ(gPrnRun.FitSize, 0.6f);
}

}  // namespace
}  // namespace hm
