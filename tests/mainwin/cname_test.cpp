// The pre-run dialog as the run interface shows it: the limit typed, the
// buttons, the close box.
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "mainwin/formopen.h"
#include "mainwin/frmcname.h"
#include "tests/mainwin/mainwin_fixture.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm::test {
namespace {

class CName : public WindowTest {
protected:
  // The polls run on this fixture and die with it, not in a later test.
  QObject timers_;
  void SetUp() override {
    WindowTest::SetUp();
    sQuitRequestClear();
  }
  // Runs act on the dialog once it shows, then asks the time limit.
  int16_t ask(const std::string& target, std::function<void(frmCName&)> act) {
    QTimer::singleShot(0, &timers_, [this, act] { poll(act, 50); });
    return runUi().fRunTimeAsk(target);
  }
  void poll(std::function<void(frmCName&)> act, int tries) {
    auto* f = static_cast<frmCName*>(fFormFind("frmCName"));
    if (!f || !f->isVisible()) {
      if (tries > 0) QTimer::singleShot(20, &timers_, [this, act, tries] { poll(act, tries - 1); });
      return;
    }
    act(*f);
  }
};

TEST_F(CName, StartTakesTheTypedLimitAndTheDetailCheck) {
  makeMain();
  gOpt.SEIGEN = 0;  // an older store: shown as 300
  std::string shown, label;
  const int16_t left = ask("指定された選択授業の", [&](frmCName& f) {
    shown = f.Text1->text().toStdString();
    label = f.Label1[1]->text().toStdString();
    expectTextsFit(&f);
    f.Text1->setText(QString::fromUtf8("１２０"));
    f.CheckCHK->click();
    f.Command1[1]->click();
  });
  EXPECT_EQ(shown, "300");
  EXPECT_EQ(label, "指定された選択授業の時間割を作成します");
  EXPECT_EQ(left, 120);
  EXPECT_EQ(gOpt.SEIGEN, 120);
  EXPECT_EQ(gRun.DetailCheck, 1);
  EXPECT_EQ(gData.DataChanged, 1);
}

// A refused entry shows its message and the run starts with the stored limit.
TEST_F(CName, BadEntryWithStartRunsWithThePreviousLimit) {
  makeMain();
  gOpt.SEIGEN = 60;
  const int16_t left = ask("", [](frmCName& f) {
    f.Text1->setText("4");
    f.Command1[1]->click();
  });
  EXPECT_EQ(left, 60);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"秒数は５～３２，０００までの範囲で指定してください"});
}

TEST_F(CName, CloseBoxAsksAndCancelKeepsTheDialog) {
  makeMain();
  dialogs.msgAnswers = {MsgAnswer::Cancel, MsgAnswer::No};
  bool stayed = false;
  const int16_t left = ask("", [&](frmCName& f) {
    f.Unload();  // the close box: Cancel
    stayed = f.isVisible();
    f.Unload();  // again: No
  });
  EXPECT_TRUE(stayed);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(dialogs.shown[0].text, "時間割作成を実行しますか");
  EXPECT_EQ(dialogs.shown[0].title, "時間割の作成");
  EXPECT_EQ(gData.DataChanged, 0);
}

// 開　始 typed ahead of a close of the window (Alt+F4, the manager's close
// in one batch with it): the close waits for the button's road, which
// closes the window itself, so the run starts as 開　始 alone starts it and
// the close box's question is never asked.
TEST_F(CName, ACloseBatchedWithStartWaitsAndTheRunStarts) {
  makeMain();
  gOpt.SEIGEN = 90;
  const int16_t left = ask("", [](frmCName& f) {
    QCoreApplication::postEvent(f.windowHandle(), new QCloseEvent);
    f.Command1[1]->click();
  });
  QCoreApplication::processEvents();
  EXPECT_EQ(left, 90);
  EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text;
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_EQ(fFormFind("frmCName"), nullptr);
}

}  // namespace
}  // namespace hm::test
