// Each program ended with every window it registers open: the main window's
// close as the window system sends it, then its destruction as the program's
// end makes it. The windows still open go with the main window; nothing of a
// window may be reached while its client area is being torn down. The test
// shows its faults under AddressSanitizer and UBSan (the sanitizer pass of
// the test command); without them it checks that every window opens and the
// end is taken.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "annual/fmdinenkan.h"
#include "annual/nenforms.h"
#include "annual/nenwin.h"
#include "bandslide/core/obitool.h"
#include "bandslide/obiwin.h"
#include "common/edition.h"
#include "common/globals.h"
#include "editors/editorsinit.h"
#include "mainwin/formopen.h"
#include "mainwin/mainstart.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "master/frmmastera.h"
#include "options/optionsinit.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/print_script.h"
#include "platform/printer.h"
#include "platform/qt/form.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/message_loop.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "print/prnwininit.h"
#include "proposals/proposalsinit.h"
#include "setup/frmtestv.h"
#include "setup/setupinit.h"
#include "tests/apps/builder_windows.h"
#include "tests/platform_qt/main_window_again.h"
#include "tests/platform_qt/qt_app.h"
#include "views/viewsinit.h"

namespace hm::test {
namespace {

class ProgramEnd : public ::testing::Test {
protected:
  void SetUp() override {
    ensureProgramApp();
    QApplication::setQuitOnLastWindowClosed(false);
    setSettingsStore(&settings);
    setDialogService(&dialogs);
    printers.add("LBP");
    printers.current = 0;
    setPrinterService(&printers);
    setDoEventsHook([] { sMessageLoopTurn(); });
    ASSERT_TRUE(dir.isValid());
    school = dir.filePath(QStringLiteral("school.hme")).toStdString();
    ASSERT_TRUE(QFile::copy(QStringLiteral(HM_TEST_DATA "/golden.hme"), QString::fromStdString(school)));
    // A window whose opening waits in a modal loop of its own (the toolkit's
    // font or printer dialog) would hold the walk: those are cancelled. The
    // programs' own windows all open modeless here (everyOpen).
    QObject::connect(&modalWatch, &QTimer::timeout, [] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (d && !qobject_cast<Form*>(d)) d->reject();
    });
    modalWatch.start(20);
  }
  void TearDown() override {
    modalWatch.stop();
    // The windows of their own still open after the main window went; one
    // may hold another.
    QList<QPointer<QWidget>> left;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<Form*>(w)) left << w;
    for (const QPointer<QWidget>& w : left) delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sQuitRequestClear();
    setFormShowHook(nullptr);
    setDoEventsHook(nullptr);
    setPrinterService(nullptr);
    setDialogService(nullptr);
    setSettingsStore(nullptr);
    while (hourglassDepth() > 0) hourglassOff();
    gEdition = Edition{};
  }

  // Every window class the program registers, opened as a menu opens it
  // and left open, in name order; a window the logic shows modal is shown
  // modeless, so that it stays open too. A window a later opening closed
  // (印刷設定, テキスト出力 and the print's target windows take each
  // other's place) is opened again after the walk, the last first. Returns
  // the classes that were not open right after their own opening.
  std::vector<std::string> everyOpen(const std::string& mainClass) {
    setFormShowHook([](const std::string& className, bool) { return sFormOpen(className) != nullptr; });
    std::set<std::string> opens;
    for (const std::string& name : fFormFactoryNames())
      if (name != mainClass && opened(name)) opens.insert(name);
    const std::vector<std::string> again = notOpen(shown(mainClass), mainClass);
    for (auto it = again.crbegin(); it != again.crend(); ++it)
      if (opened(*it)) opens.insert(*it);
    return notOpen(opens, mainClass);
  }
  // One window opened: by its class name, or, for a window that opens only
  // from another, from that one as the user opens it. Whether it shows.
  static bool opened(const std::string& name) {
    // A sheet of one class's (room's, subject's, teacher's) lessons opens
    // from its list by a double click on the first; the exam sheet of a
    // class from the grades' overview the same way.
    static const std::map<std::string, std::string> kSheets = {
        {"frmClassJS", "frmClassJA"}, {"frmRoomJS", "frmRoomJA"}, {"frmLessonJS", "frmLessonJA"}, {"frmTeachJS", "frmTeachJA"}};
    if (const auto sheet = kSheets.find(name); sheet != kSheets.end()) {
      sFormOpen(sheet->second);
      callForms(sheet->second, "Picture1_DblClick", {1});
    } else if (name == "frmClassT") {
      if (auto* grades = qobject_cast<frmTestV*>(sFormOpen("frmTestV"))) grades->Picture1_DblClick(1);
    } else {
      sFormOpen(name);
    }
    QCoreApplication::processEvents();
    Form* f = fFormFind(name);
    return f && f->isVisible();
  }
  static std::set<std::string> shown(const std::string& mainClass) {
    std::set<std::string> open;
    for (const FormInfo& f : loadedForms())
      if (f.visible && f.className != mainClass) open.insert(f.className);
    return open;
  }

  // The classes registered that are not among those open.
  static std::vector<std::string> notOpen(const std::set<std::string>& open, const std::string& mainClass) {
    std::vector<std::string> r;
    for (const std::string& name : fFormFactoryNames())
      if (name != mainClass && !open.count(name)) r.push_back(name);
    return r;
  }

  static std::string joined(const std::vector<std::string>& names) {
    std::string r;
    for (const std::string& n : names) r += (r.empty() ? "" : " ") + n;
    return r.empty() ? "none" : r;
  }

  // Every window opened, then the main window closed by the window system
  // (its close box, the manager's close) and destroyed as the program's end
  // destroys it, with its status window and the others still open.
  void endedWithEveryWindowOpen(QPointer<MdiForm> main) {
    ASSERT_TRUE(main);
    const std::string mainClass = main->ClassName();
    EXPECT_EQ(joined(everyOpen(mainClass)), "none") << "the windows that did not open";
    const std::set<std::string> open = shown(mainClass);
    std::printf("%zu windows open at the end; closed by a later one: %s\n", open.size(),
                joined(notOpen(open, mainClass)).c_str());
    EXPECT_TRUE(open.count("frmAutoReport") || open.count("frmReport")) << "the status window is open";
    ASSERT_TRUE(main) << "the main window stays through the openings";
    // The status window maximised, as a user often leaves a child window:
    // its maximise goes with the close too.
    for (const char* status : {"frmAutoReport", "frmReport"})
      if (Form* f = fFormFind(status)) f->setWindowState(WindowStateMaximized);
    QCoreApplication::processEvents();
    // Any question of the close answered No: the file stays as it was.
    dialogs.msgAnswers.assign(8, MsgAnswer::No);
    EXPECT_TRUE(windowSystemClose(main)) << "the close is taken";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main.data();
    EXPECT_FALSE(main);
  }

  MemorySettingsStore settings;
  ScriptedDialogs dialogs;
  ScriptedPrinters printers;
  QTemporaryDir dir;
  std::string school;
  QTimer modalWatch;
};

TEST_F(ProgramEnd, TheBuilderEndsWithEveryWindowOpen) {
  sBuilderWinInit();
  ASSERT_TRUE(sMainStart(school));
  endedWithEveryWindowOpen(mdi2018::instance());
}

TEST_F(ProgramEnd, TheToolEndsWithEveryWindowOpen) {
  obi::sObiWinInit();
  obi::Main("\"" + school + "\"");
  ASSERT_TRUE(gObi.readOk) << "the tool reads the school";
  // Its main window is deleted on its close.
  endedWithEveryWindowOpen(obi::mdi2010::instance());
}

TEST_F(ProgramEnd, HarumonenEndsWithEveryWindowOpen) {
  nen::sNenWinInit();
  nen::Main("");
  QPointer<nen::fmdiNenkan> main = nen::fmdiNenkan::instance();
  ASSERT_TRUE(main);
  // A new record on the school, as its start-up window's 新規作成 makes it.
  main->fmdiFileItem_Click(0);
  auto* sinki = qobject_cast<nen::frmSinki*>(fFormFind("frmSinki"));
  ASSERT_TRUE(sinki);
  sinki->txtNendo->setText(QStringLiteral("2024"));
  sinki->txtJikanFile->setText(QString::fromStdString(school));
  sinki->ComOkCan[0]->click();
  ASSERT_TRUE(fFormFind("frmReport")) << "the record is made";
  // Its end leaves the main window to the process; deleted here, it takes
  // the windows still open with it as the others' does.
  endedWithEveryWindowOpen(main.data());
}

}  // namespace
}  // namespace hm::test
