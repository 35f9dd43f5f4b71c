// Where the dialogs that no layout places open: centred over the main
// window, wherever the main window stands, not at the screen's corner over
// its menu bar; an exam check list of more than one page goes to the corner.
#include <QApplication>
#include <QScreen>
#include <functional>

#include "common/kantancmd.h"
#include "master/frmjid.h"
#include "setup/frmshikensel.h"
#include "tests/common/school_builder.h"
#include "tests/setup/setup_fixture.h"

namespace hm::test {
namespace {

class DialogPlace : public SetupTest {
protected:
  void SetUp() override {
    SetupTest::SetUp();
    gSen = SenState{};
    sJIDInit();
    mdi2018& m = makeMain();
    m.show();
    // Off the screen's centre, inside the screen (the dialogs are kept on it).
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    m.setGeometry(screen.x() + 100, screen.y() + 80, 640, 480);
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    SetupTest::TearDown();
    gSen = SenState{};
  }
  static void subjects(int n) {
    SchoolBuilder b(3, 2);
    for (int k = 1; k <= n; ++k) gData.LessonTbl[b.addSubject()].Name = "科目" + std::to_string(k);
  }
};

TEST_F(DialogPlace, DialogsWithNoPlaceOfTheirOwnOpenCentredOverTheMainWindow) {
  struct Case {
    const char* window;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"frmTSLessonSEL", [] { fFormNew("frmTSLessonSEL")->Show(); }},
      {"frmJID",
       [] {
         gUi.JIDKind = 0;
         fFormLoad("frmJID")->Show();
       }},
      {"frmJID",  // its second mode, for the lesson groups
       [] {
         gUi.JIDKind = 1;
         fFormLoad("frmJID")->Show();
       }},
      {"frmSetteiWZ2",
       [] {
         sKantanKeepStart();
         sFormOpen("frmSetteiWZ2");
       }},
  };
  subjects(6);
  const QPoint centre = main->frameGeometry().center();
  for (const Case& c : cases) {
    c.open();
    QCoreApplication::processEvents();
    Form* w = fFormFind(c.window);
    ASSERT_TRUE(w && w->isVisible()) << c.window;
    const QRect frame = w->frameGeometry();
    EXPECT_NEAR(frame.center().x(), centre.x(), 12) << c.window << " " << w->Caption();
    EXPECT_NEAR(frame.center().y(), centre.y(), 12) << c.window << " " << w->Caption();
    w->Unload();
    QCoreApplication::processEvents();
  }
}

TEST_F(DialogPlace, AnExamListOfSeveralPagesGoesToTheScreensCorner) {
  subjects(200);
  auto* w = static_cast<frmShikenSEL*>(fFormNew("frmTSLessonSEL"));
  w->Show();
  QCoreApplication::processEvents();
  ASSERT_GT(w->layout().pages, 1);
  EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(0, 0));
  w->Unload();
}

}  // namespace
}  // namespace hm::test
