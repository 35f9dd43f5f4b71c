// Where the dialogs that no layout places open: centred over the main
// window, wherever the main window stands, not at the screen's corner over
// its menu bar nor at the screen's middle; a check list of more than one page
// goes to the corner.
#include <QApplication>
#include <QScreen>
#include <functional>

#include "common/edition.h"
#include "common/kantancmd.h"
#include "editors/frmjdh.h"
#include "editors/frmjsel.h"
#include "editors/frmjsnend.h"
#include "editors/frmosel.h"
#include "editors/frmschoice.h"
#include "master/frmjid.h"
#include "master/frmmastera.h"
#include "options/optionsinit.h"
#include "print/prnwininit.h"
#include "proposals/proposalsinit.h"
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
    // The editors' windows are built by hand below: their factories, once
    // registered, would stay for the tests that run after these.
    sOptionsInit();
    sProposalsInit();
    sMasterInit();
    sPrnWinInit();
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
  // A lesson of a class with a grade, for the windows that work on them.
  static void gradeLesson() {
    SchoolBuilder b(3, 2);
    const int16_t l = b.addSubject();
    gNames.GakunenName[1] = "１年";
    const int16_t c = b.addClass();
    gData.ClassTbl[c].Name = "1A";
    gData.ClassTbl[c].Gakunen = "１年";
    b.addLesson(c, b.addRoom(), l, b.addTeacher(), {1});
  }
  static std::function<void()> shown(const char* window) {
    return [window] { fFormNew(window)->Show(); };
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
      {"frmSetteiWZ3", shown("frmSetteiWZ3")},
      {"frmMeisyoAdd", shown("frmMeisyoAdd")},
      {"frmOTeachSEL", [] { (new frmOSel(0))->Show(); }},
      {"frmSChoicee", [] { (new frmSChoice(false))->Show(); }},
      {"frmJTeachSEL", [] { (new frmJSel(0))->Show(); }},
      {"frmJDHHaz", [] { (new frmJDH(true))->Show(); }},
      {"frmCSort", shown("frmCSort")},
      {"frmSDelete", shown("frmSDelete")},
      {"frmMClassSEL", shown("frmMClassSEL")},
      {"frmAIL",  // the band-slide tool's; the builder's chain goes to the corner
       [] {
         gEdition.tool = true;
         fFormNew("frmAIL")->Show();
         gEdition.tool = false;
       }},
      {"frmTeachOPTSet", shown("frmTeachOPTSet")},
      {"frmMLessonSEL", shown("frmMLessonSEL")},
      {"frmTEIAN",  // its own place only with the proposal view beside it
       [] {
         gOpt.TEIANV = 0;
         fFormNew("frmTEIAN")->Show();
       }},
      {"frmJiTeachSEL", shown("frmJiTeachSEL")},
      {"frmRSel", shown("frmRSel")},
      {"frmPreView", shown("frmPreView")},
      {"frmJSNenDSEL",
       [] {
         gradeLesson();
         (new frmJSNenDSEL)->Show();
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
