#pragma once
// Fixture of the print window tests: the main window's fixture with the
// print windows registered, the print records back to their start, and a
// scripted printer "LBP" (11000 × 16000 twips) unless a test installs the
// Qt printers for a real PDF.
#include "bench/school_gen.h"

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/hmeread.h"
#include "common/komagrid.h"
#include "common/print/orient.h"
#include "common/print/prndlg.h"
#include "common/print/prnsettings.h"
#include "mainwin/formopen.h"
#include "platform/print_script.h"
#include "platform/printer.h"
#include "print/core/prnwinstate.h"
#include "print/engine/prnrun.h"
#include "print/fmdcprnfrm.h"
#include "print/frmdateset.h"
#include "print/prnwininit.h"
#include "tests/common/school_builder.h"
#include "tests/mainwin/mainwin_fixture.h"
#include "tests/platform/watched_dialogs.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm::test {

class PrnWinTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    resetPrint();
    sPrnWinInit();
    prn.add("LBP");
    prn.current = 0;
    setPrinterService(&prn);
    prnSetteiLoad(false);
  }
  void TearDown() override {
    // A window closed here may bring back the one it came from: close until
    // only the main window is left.
    for (int round = 0; round < 4; ++round) {
      for (const FormInfo& f : loadedForms())
        if (f.className != "mdi2018") unloadForm(f.id);
      flushDeletes();
    }
    WindowTest::TearDown();
    setPrinterService(nullptr);
    resetPrint();
  }
  static void resetPrint() {
    gPrnSet = PrintSettings{};
    gTxtSet = TextSettings{};
    gPrnDlg = PrnDlgState{};
    gOrient = OrientState{};
    gPrnRun = PrintRunState{};
    gPrnWin = PrnWinState{};
    gLoaded = LoadedCounts{};
  }
  // A generated school of n classes, five days.
  static void school(int classes) {
    gen::sSchoolGen(classes, 7);
    gData.Nissuu = 5;
    sKomaGridSET();
  }
  // 日付の設定 opened by a window's 日付設定 (modal) and closed by its
  // button index (1 設定終了, 2 キャンセル, 3 基本設定に戻して終了); false
  // when it never came up.
  static bool dateWindowClosedBy(QAbstractButton* opener, int index) {
    bool up = false;
    QTimer::singleShot(0, [&up, index] {
      if (auto* d = qobject_cast<frmDateSet*>(fFormFind(kFrmDateSet))) {
        up = true;
        d->Command2[static_cast<std::size_t>(index)]->click();
      }
    });
    opener->click();
    flushDeletes();
    return up;
  }
  template <class W>
  W* open(const char* name) {
    Form* f = fFormLoad(name);
    if (f) f->Show();
    QCoreApplication::processEvents();
    return qobject_cast<W*>(f);
  }
  // The class names of the shown child windows, the one in front last.
  std::vector<std::string> shownChildren() const {
    std::vector<std::string> names;
    for (QMdiSubWindow* w : main->mdiArea()->subWindowList(QMdiArea::StackingOrder))
      if (w->isVisible()) names.push_back(static_cast<Form*>(w->widget())->ClassName());
    return names;
  }
  // An output window (W, named name) opened by its menu with the other
  // output window open too (otherMenu first): it stays shown under its
  // target window, and once the target window has gone (its output button)
  // it is the window drawn active under the save dialog and the end message,
  // not the other one behind it; after the output it is in front as before.
  // choose picks the class timetables; file answers the save dialog; label
  // names the window in the failures.
  template <class W>
  void expectTheUsersWindowThroughItsOutput(const char* otherMenu, const char* menu, const char* name,
                                            const std::function<void(W&)>& choose, const std::string& file,
                                            const std::string& label) {
    WatchedDialogs watched;
    ScopedDialogService scope(&watched);
    makeMain().show();
    school(2);
    gData.AppState = kAppLoaded;
    sPrnTargetMaxWidthSET(15000);
    main->menu(otherMenu).Click();
    main->menu(menu).Click();
    flushDeletes();
    QPointer<W> w = qobject_cast<W*>(fFormFind(name));
    ASSERT_TRUE(w);
    ASSERT_EQ(main->ActiveForm(), w.data());
    std::vector<std::string> under;
    watched.at = [&](const std::string& what) {
      under.push_back(what + ": " + (w && w->isVisible() && main->ActiveForm() == w ? label : "another"));
    };
    choose(*w);
    w->comPrnSetOK[2]->click();
    flushDeletes();
    auto* t = qobject_cast<fmdcPrnFrm*>(fFormFind("fmdcPrnFrm2"));
    ASSERT_TRUE(t);
    EXPECT_TRUE(w && w->isVisible()) << label << " stays shown under its target window";
    EXPECT_EQ(main->ActiveForm(), t);
    t->comSenPrn_Click(2);
    watched.fileAnswers.push_back(file);
    t->comSenPrn_Click(0);
    flushDeletes();
    EXPECT_EQ(under, (std::vector<std::string>{"the save dialog: " + label, "ファイルへの出力が終了しました: " + label}));
    EXPECT_EQ(main->ActiveForm(), fFormFind(name));
    EXPECT_EQ(shownChildren().back(), name);
    sPrnTargetMaxWidthSET(0);
  }
  // An output window (W, named name) opened by its menu on a changed
  // school, choose picking the class timetables, its target window's
  // output of both classes to file, with the main close batched after the
  // file name (the close typed after the name's Return): the file is
  // written and its end told first, the close's question comes after it,
  // and its キャンセル keeps the program.
  template <class W>
  void expectWrittenBeforeABatchedClose(const char* menu, const char* name, const std::function<void(W&)>& choose,
                                        const std::filesystem::path& file) {
    makeMain().show();
    school(2);
    gData.AppState = kAppLoaded;
    gData.DataChanged = 1;
    sPrnTargetMaxWidthSET(15000);
    main->menu(menu).Click();
    QCoreApplication::processEvents();
    auto* w = qobject_cast<W*>(fFormFind(name));
    ASSERT_TRUE(w && main->windowHandle());
    choose(*w);
    w->comPrnSetOK[2]->click();
    flushDeletes();
    auto* t = qobject_cast<fmdcPrnFrm*>(fFormFind("fmdcPrnFrm2"));
    ASSERT_TRUE(t);
    t->comSenPrn_Click(2);
    WatchedDialogs watched;
    ScopedDialogService scope(&watched);
    watched.afterTheName([&] { windowSystemClose(main); },
                         [&] { return std::filesystem::exists(file) ? "written" : "absent"; });
    watched.fileAnswers = {file.string()};
    watched.msgAnswers = {MsgAnswer::OK, MsgAnswer::Cancel};
    t->comSenPrn_Click(0);
    ASSERT_TRUE(settle([&] { return watched.seen.size() >= 2; })) << "the close asks; seen " << watched.seen.size();
    EXPECT_EQ(watched.seen, (std::vector<std::string>{"ファイルへの出力が終了しました: written",
                                              "現在の編集内容をファイルに保存しますか: written"}));
    EXPECT_TRUE(main && main->isVisible()) << "キャンセル keeps the program";
    sPrnTargetMaxWidthSET(0);
  }
  // Pixels of an image darker than mid-grey.
  static int dark(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
    return n;
  }

  ScriptedPrinters prn;
};

}  // namespace hm::test
