#include "print/engine/prnframe.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "print/engine/prnoutput.h"
#include "print/engine/prnpageset.h"
#include "tests/common/school_builder.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

// A recording target whose next texts fail, and which counts dropped documents.
class FlakyTarget : public RecordingPrintTarget {
public:
  using RecordingPrintTarget::RecordingPrintTarget;
  int failTexts = 0;
  int failAfter = -1;  // texts that succeed before failTexts begin
  int aborts = 0;
  // What the next EndDoc calls give, in turn, before they succeed.
  std::vector<int> endDocResults;

protected:
  int doEndDoc() override {
    if (!endDocResults.empty()) {
      const int rc = endDocResults.front();
      endDocResults.erase(endDocResults.begin());
      return rc;
    }
    return RecordingPrintTarget::doEndDoc();
  }
  int doText(double x, double y, const std::string& text, int32_t color) override {
    if (failAfter == 0 && failTexts > 0) {
      --failTexts;
      return kPrinterError;
    }
    if (failAfter > 0) --failAfter;
    return RecordingPrintTarget::doText(x, y, text, color);
  }
  int doAbort() override {
    ++aborts;
    return RecordingPrintTarget::doAbort();
  }
};

// A routine in the common frame: the title with the page number on every
// page, then n rows; a page holds the head and RowsPerPage − 1 rows.
void drawRows(PrintTarget& t, int n) {
  PrnFrame f(t);
  f.busy();
  gPrnRun.FitSize = 10;
  if (prnPageSet(t) != 0) return;
  const auto head = [&] {
    return f.step([&] { return t.Print(gPrnRun.PageTitle + " p" + std::to_string(f.pageNumber())); });
  };
  if (!head()) return;
  int row = 1;
  for (int i = 1; i <= n; ++i) {
    DoEvents();
    if (row >= gPrnRun.RowsPerPage) {
      const PrnFrame::Break b = f.pageBreak();
      if (b == PrnFrame::Break::Fail) return;
      if (b == PrnFrame::Break::Stop) break;
      if (!head()) return;
      row = 1;
    }
    t.FontSize = 20;  // a routine's own sizes; the frame gives the size back
    if (!f.step([&] { return t.Print("row " + std::to_string(i)); })) return;
    ++row;
  }
  f.finish();
}

class PrnFrameTest : public PrnEngineTest {
protected:
  void SetUp() override {
    PrnEngineTest::SetUp();
    SchoolBuilder b(5, 6);
    gPrnRun.PageTitle = "T";
    // 16000 − 567 − 1000 = 14433 twips: 60 rows of 240, 59 after the head.
    target.setSize(11000, 16000, 11906, 16838);
  }
  std::vector<std::string> pageTexts(int page) const {
    std::vector<std::string> out;
    for (const auto& it : target.items)
      if (it.op == RecordingPrintTarget::Op::Text && it.page == page && it.text != " ") out.push_back(it.text);
    return out;
  }
  int count(RecordingPrintTarget::Op op) const {
    int n = 0;
    for (const auto& it : target.items) n += it.op == op;
    return n;
  }
  FlakyTarget target;
};

TEST_F(PrnFrameTest, PrintingBreaksPagesAndEndsWithTheMessage) {
  gPrnRun.Mode = kPrnToPrinter;
  target.FontSize = 7;
  drawRows(target, 130);  // 59 + 59 + 12
  EXPECT_EQ(count(RecordingPrintTarget::Op::NewPage), 2);
  EXPECT_EQ(count(RecordingPrintTarget::Op::EndDoc), 1);
  EXPECT_EQ(gPrnRun.PageNo, 3);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"印刷が終了しました"});
  EXPECT_EQ(dialogs.shown[0].title, "印刷終了");
  EXPECT_EQ(target.FontSize, 7);
  EXPECT_EQ(hourglassDepth(), 0);
  EXPECT_EQ(target.aborts, 0);
}

TEST_F(PrnFrameTest, APreviewStopsAtTheWantedPageAndKnowsOneMore) {
  gPrnRun.Mode = kPrnToPreview;
  gPrnRun.WantedPage = 2;
  gPrnRun.LastPage = 2;
  gPrnSet.CMTFlg = 1;
  gPrnSet.CMTTEXT = "memo";
  drawRows(target, 130);
  EXPECT_EQ(gPrnRun.LastPage, 3);
  EXPECT_EQ(count(RecordingPrintTarget::Op::Clear), 1);  // page 1 cleared away
  EXPECT_EQ(count(RecordingPrintTarget::Op::NewPage), 0);
  EXPECT_EQ(count(RecordingPrintTarget::Op::EndDoc), 0);
  const std::vector<std::string> texts = target.texts();
  EXPECT_EQ(texts.back(), "memo");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "T p2"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "row 119"), texts.end());
  EXPECT_TRUE(dialogs.messages() == std::vector<std::string>{});  // no end message in a preview

  // Asked beyond the last page: the last one shows, LastPage stays.
  target.items.clear();
  gPrnRun.WantedPage = 5;
  gPrnRun.LastPage = 3;
  drawRows(target, 130);
  EXPECT_EQ(gPrnRun.LastPage, 3);
  EXPECT_EQ(gPrnRun.PageNo, 3);
}

TEST_F(PrnFrameTest, RetryRepeatsTheFailedStep) {
  gPrnRun.Mode = kPrnToPrinter;
  target.failAfter = 3;  // page set-up blank, head, row 1
  target.failTexts = 2;
  dialogs.msgAnswers = {MsgAnswer::Retry, MsgAnswer::Retry};
  drawRows(target, 3);
  EXPECT_EQ(pageTexts(1), (std::vector<std::string>{"T p1", "row 1", "row 2", "row 3"}));
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{gOut.PrnErrMsg, gOut.PrnErrMsg, "印刷が終了しました"}));
  EXPECT_EQ(dialogs.shown[0].title, "プリンタエラー");
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::RetryCancel);
}

TEST_F(PrnFrameTest, CancelDropsTheDocumentAndTheHourglass) {
  gPrnRun.Mode = kPrnToPrinter;
  target.FontSize = 7;
  int depthAtMessage = -1;
  target.failAfter = 3;
  target.failTexts = 1;
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  setDoEventsHook([&] { depthAtMessage = hourglassDepth(); });
  drawRows(target, 3);
  EXPECT_EQ(target.aborts, 1);
  EXPECT_EQ(hourglassDepth(), 0);
  EXPECT_EQ(depthAtMessage, 1);  // busy while drawing
  EXPECT_EQ(target.FontSize, 7);
  EXPECT_EQ(count(RecordingPrintTarget::Op::EndDoc), 0);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{gOut.PrnErrMsg});

  // A failed page set-up ends the routine the same way.
  FlakyTarget dead;
  dead.failing = true;
  drawRows(dead, 3);
  EXPECT_EQ(dead.aborts, 1);
  EXPECT_EQ(hourglassDepth(), 0);
}

// A document that cannot be ended is no finished print: the printer's error
// for a document that could not be made whole, the file writers' message for
// a file that could not be saved, whose Retry saves it again.
TEST_F(PrnFrameTest, AnEndThatFailsIsReportedInsteadOfTheEndMessage) {
  struct Case {
    std::vector<int> endDoc;
    std::vector<MsgAnswer> answers;
    std::vector<std::string> messages;
    int aborts;
  };
  const Case cases[] = {
      {{kPrinterError}, {}, {gOut.PrnErrMsg}, 1},
      {{kErrDiskFull}, {}, {"ディスクの空き容量が不足しています。"}, 1},
      {{kErrPathNotFound}, {}, {"パスまたはフォルダが無効です。ディスクに書き込みできません。"}, 1},
      {{kErrPermission}, {MsgAnswer::Cancel}, {"ディスクに書き込みできません。"}, 1},
      {{kErrPermission, kErrPermission},
       {MsgAnswer::Retry, MsgAnswer::Retry},
       {"ディスクに書き込みできません。", "ディスクに書き込みできません。", "印刷が終了しました"},
       0},
  };
  gPrnRun.Mode = kPrnToPrinter;
  for (const Case& c : cases) {
    FlakyTarget t;
    t.endDocResults = c.endDoc;
    dialogs.shown.clear();
    dialogs.msgAnswers.assign(c.answers.begin(), c.answers.end());
    drawRows(t, 3);
    EXPECT_EQ(dialogs.messages(), c.messages) << c.endDoc[0];
    EXPECT_EQ(t.aborts, c.aborts) << c.endDoc[0];
    EXPECT_EQ(hourglassDepth(), 0);
  }
}

TEST(PrnTitleShrinkTest, ShrinksByFifthsAndStopsAtOnePoint) {
  EXPECT_DOUBLE_EQ(fPrnTitleShrink(10, 60, 11906), 10 * 0.8 * 0.8);  // 9600 twips still too wide at 8
  EXPECT_DOUBLE_EQ(fPrnTitleShrink(10, 10, 20000), 10);
  const double s = fPrnTitleShrink(10, 30, 0);  // no width at all
  EXPECT_GE(s, 1);
  EXPECT_LT(s, 1.25);
  EXPECT_DOUBLE_EQ(fPrnTitleShrink(0.5, 30, 0), 0.5);
}

TEST_F(PrnFrameTest, PrnEndDocEndsOnlyAPrinterDocument) {
  gPrnRun.Mode = kPrnToPreview;
  prnEndDoc(target);
  EXPECT_EQ(count(RecordingPrintTarget::Op::EndDoc), 0);
  gPrnRun.Mode = kPrnToPrinter;
  prnEndDoc(target);
  EXPECT_EQ(count(RecordingPrintTarget::Op::EndDoc), 1);
}

}  // namespace
}  // namespace hm
