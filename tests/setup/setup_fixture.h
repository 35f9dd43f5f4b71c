#pragma once
// Fixture of the set-up window tests: the main window's fixture (offscreen
// Qt, reset globals, in-memory settings, scripted dialogs) with the set-up
// windows registered and their shared state reset.
#include <QTest>

#include "common/datainit.h"
#include "common/filecmd.h"
#include "common/obino.h"
#include "common/shiken.h"
#include "mainwin/formopen.h"
#include "setup/frmsetteiwzs.h"
#include "setup/frmsinki.h"
#include "setup/setupinit.h"
#include "tests/mainwin/mainwin_fixture.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm::test {

class SetupTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    resetSetup();
    sSetupInit();
    sDataInit();
  }
  void TearDown() override {
    WindowTest::TearDown();
    resetSetup();
  }
  static void resetSetup() {
    gFileCmd = FileCmdState{};
    gShiken = ShikenState{};
    gObi = ObiTable{};
  }
  template <class W>
  W* find(const std::string& name) {
    return qobject_cast<W*>(fFormFind(name));
  }
  // Types a text into a box and presses Enter.
  static void enter(QWidget* box, const QString& text) {
    auto* e = qobject_cast<QLineEdit*>(box);
    e->setFocus();
    e->setText(text);  // as typed: key clicks carry ASCII only
    QTest::keyClick(e, Qt::Key_Return);
  }
};

}  // namespace hm::test
