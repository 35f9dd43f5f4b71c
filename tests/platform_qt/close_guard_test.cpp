// A close asked of a top-level window while its own close is under way (its
// question up, or a turn of the message loop in its handler) is refused: the
// window stays on the screen with its platform window, its question is
// answered as the user chooses, and a later close asks again.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QPointer>
#include <QWindow>

#include <functional>

#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/form.h"
#include "platform/qt/mdi_form.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

// What the window's close handling does: a turn of the loop (in which the
// test may hand it what came meanwhile), then its question.
int gAsked = 0;
std::function<void()> gInTheTurn;
bool fAskedToStay() {
  if (auto t = std::exchange(gInTheTurn, nullptr)) t();
  QCoreApplication::processEvents();
  ++gAsked;
  return MsgBox("終了しますか", MsgButtons::YesNoCancel) == MsgAnswer::Cancel;
}

class AskingMain : public MdiForm {
public:
  AskingMain() : MdiForm("mdi2018") {}

protected:
  void MDIForm_Unload(int& cancel) override { cancel = fAskedToStay() ? 1 : 0; }
};

class AskingDialog : public Form {
public:
  AskingDialog() : Form("frmSetteiWZ2", Kind::Dialog) {}

protected:
  void Form_Unload(int& cancel) override { cancel = fAskedToStay() ? 1 : 0; }
};

// Runs `during` while a question is up, then answers it from the queue.
struct WhileAsked : ScriptedDialogs {
  std::function<void()> during;
  MsgAnswer msgBox(const MsgBoxRequest& req) override {
    if (auto d = std::exchange(during, nullptr)) d();
    return ScriptedDialogs::msgBox(req);
  }
};

enum class Win { Main, Dialog };
enum class First { ByCode, ByWindowSystem };
enum class Second { WhileAsked, InTheLoopTurn };

struct Row {
  const char* name;
  Win win;
  First first;
  Second second;
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class CloseUnderWayTest : public ::testing::TestWithParam<Row> {
protected:
  void SetUp() override {
    test::ensureQtApp();
    gAsked = 0;
    if (GetParam().win == Win::Main) {
      main = new AskingMain;
      window = main;
    } else {
      main = new MdiForm("mdi2018");
      dialog = new AskingDialog;
      window = dialog;
    }
    main->resize(600, 400);
    main->show();
    if (dialog) dialog->Show();
    ASSERT_TRUE(test::settle([this] { return window->isVisible() && window->windowHandle(); }));
  }
  void TearDown() override {
    gAsked = 0;
    gInTheTurn = nullptr;
    dialogs.msgAnswers = {MsgAnswer::Yes};
    if (dialog) dialog->Unload();
    delete main;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  bool onScreen() const { return window->isVisible() && window->windowHandle() && window->windowHandle()->handle(); }
  bool loaded() const { return dialog ? dialog->isLoaded() : main->isLoaded(); }

  WhileAsked dialogs;
  ScopedDialogService service{&dialogs};
  QPointer<MdiForm> main;
  QPointer<Form> dialog;
  QWidget* window = nullptr;
};

TEST_P(CloseUnderWayTest, ASecondCloseIsRefusedAndTheQuestionKeepsItsWindow) {
  const Row& row = GetParam();
  bool secondAccepted = false;
  bool shownUnderTheQuestion = false;
  auto second = [&] {
    secondAccepted = test::windowSystemClose(window);
    shownUnderTheQuestion = onScreen();
  };
  if (row.second == Second::WhileAsked) dialogs.during = second;
  else gInTheTurn = second;
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  const bool firstClosed =
      row.first == First::ByCode ? (dialog ? dialog->Unload() : main->Unload()) : test::windowSystemClose(window);
  EXPECT_FALSE(firstClosed) << "キャンセル";
  EXPECT_FALSE(secondAccepted) << "the second close is refused";
  EXPECT_TRUE(shownUnderTheQuestion) << "the window stays shown while its close runs";
  EXPECT_EQ(gAsked, 1) << "one question, that of the first close";
  EXPECT_TRUE(loaded());
  EXPECT_TRUE(onScreen()) << "キャンセル keeps the window on the screen";
  // The window still closes as before: the next close asks again.
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_FALSE(test::windowSystemClose(window));
  EXPECT_EQ(gAsked, 2);
  EXPECT_TRUE(onScreen());
}

const Row kRows[] = {
    {"MainByWindowSystemWhileAsked", Win::Main, First::ByWindowSystem, Second::WhileAsked},
    {"MainByWindowSystemInTheLoopTurn", Win::Main, First::ByWindowSystem, Second::InTheLoopTurn},
    {"MainByCodeWhileAsked", Win::Main, First::ByCode, Second::WhileAsked},
    {"MainByCodeInTheLoopTurn", Win::Main, First::ByCode, Second::InTheLoopTurn},
    {"DialogByWindowSystemWhileAsked", Win::Dialog, First::ByWindowSystem, Second::WhileAsked},
    {"DialogByWindowSystemInTheLoopTurn", Win::Dialog, First::ByWindowSystem, Second::InTheLoopTurn},
    {"DialogByCodeWhileAsked", Win::Dialog, First::ByCode, Second::WhileAsked},
    {"DialogByCodeInTheLoopTurn", Win::Dialog, First::ByCode, Second::InTheLoopTurn},
};

INSTANTIATE_TEST_SUITE_P(Windows, CloseUnderWayTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.name); });

// A close asked while a job the user asked for turns the loop waits for the
// job: the main window's and the job's own window's closes (each asked twice,
// as a batch of closes comes) are refused while it runs and each asked once
// when it has ended; the job's own unload and a window it opens close at once.
TEST(CloseWaitsForJob, TheUsersClosesComeOnceTheJobHasEnded) {
  test::ensureQtApp();
  gAsked = 0;
  WhileAsked dialogs;
  ScopedDialogService service(&dialogs);
  QPointer<MdiForm> main = new AskingMain;
  main->resize(600, 400);
  main->show();
  QPointer<Form> own = new AskingDialog;
  QPointer<Form> closedByTheJob = new Form("frmSetteiWZ3", Form::Kind::Dialog);
  own->Show();
  closedByTheJob->Show();
  ASSERT_TRUE(test::settle([&] { return own->windowHandle() && closedByTheJob->windowHandle(); }));
  {
    const JobUnderWay job;
    for (int i = 0; i < 2; ++i) {
      EXPECT_FALSE(test::windowSystemClose(main)) << "the main close waits";
      EXPECT_FALSE(test::windowSystemClose(own)) << "the job's window's close waits";
    }
    EXPECT_EQ(gAsked, 0) << "no question while the job runs";
    EXPECT_TRUE(closedByTheJob->Unload()) << "the job's own unload";
    QPointer<Form> opened = new Form("frmSetteiWZ4", Form::Kind::Dialog);
    opened->Show();
    ASSERT_TRUE(test::settle([&] { return opened->windowHandle() != nullptr; }));
    EXPECT_TRUE(test::windowSystemClose(opened)) << "a window the job opened";
    QCoreApplication::processEvents();
    EXPECT_EQ(gAsked, 0);
  }
  // Each waiting close asks once, in the order asked: the main close's
  // キャンセル keeps the program, the job's window goes (はい).
  dialogs.msgAnswers = {MsgAnswer::Cancel, MsgAnswer::Yes};
  ASSERT_TRUE(test::settle([] { return gAsked == 2; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(gAsked, 2);
  EXPECT_FALSE(own && own->isLoaded());
  EXPECT_TRUE(main && main->isLoaded() && main->isVisible());
  gAsked = 0;
  dialogs.msgAnswers = {MsgAnswer::Yes};
  delete main.data();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace hm
