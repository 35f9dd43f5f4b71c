// The main window minimised and brought back with a window of its own over
// it (a settings dialog the user types in): the window manager brings the
// main window back, the dialog with it, and activates the main window, in
// whatever order; the dialog has the activation and its box the next key
// once all of it has come. Offscreen, the manager's steps are made one by
// one in each order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/qt/form.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/twips.h"
#include "tests/platform_qt/qt_app.h"
#include "tests/platform_qt/typed_key.h"

namespace hm {
namespace {

using test::settle;

class IconBack : public ::testing::Test {
protected:
  void SetUp() override {
    test::ensureQtApp();
    Twips::setDpiOverride(96);
  }
  void TearDown() override { Twips::setDpiOverride(0); }

  bool activate(QWidget* w) {
    w->activateWindow();
    return settle([w] { return w->isActiveWindow(); });
  }
};

TEST_F(IconBack, TheDialogTheUserWasInHasTheActivationAndTheKeysWhateverTheOrderTheWindowManagerBringsItBack) {
  struct Case {
    const char* name;
    bool pressed;   // minimised by its caption's button: the press activates the main window first
    bool worked;    // the user typed in the main window before (the control: it keeps the activation)
    int order;      // 0 back, then activated; 1 activated, then back; 2 back, activated, then the dialog back
  };
  const std::vector<Case> cases = {
      {"by the window manager, back then activated", false, false, 0},
      {"by the window manager, activated then back", false, false, 1},
      {"by the window manager, the dialog back last", false, false, 2},
      {"by its button, back then activated", true, false, 0},
      {"by its button, activated then back", true, false, 1},
      {"by its button, the dialog back last", true, false, 2},
      {"by its button after typing in the main window", true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Another program's window, where the activation goes while the main
    // window is an icon.
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    elsewhere.show();
    ASSERT_TRUE(activate(&elsewhere));
    auto* main = new MdiForm("mdiIconBack");
    main->resize(800, 600);
    auto* mainBox = new QLineEdit(main);
    mainBox->move(10, 60);
    main->Show();
    ASSERT_TRUE(activate(main));
    QPointer<Form> dialog = new Form("frmIconBackSettings", Form::Kind::Dialog);
    auto* year = new QLineEdit(dialog);
    dialog->Move(600, 600, 3000, 1200);
    dialog->Show();
    ASSERT_TRUE(activate(dialog));
    QTest::mouseClick(year, Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return year->hasFocus(); }));

    if (c.worked) {
      ASSERT_TRUE(activate(main));
      QTest::mouseClick(mainBox, Qt::LeftButton);
      QTest::keyClick(mainBox, Qt::Key_A);
    }
    if (c.pressed) {
      ASSERT_TRUE(activate(main));
    }
    main->showMinimized();
    dialog->showMinimized();
    ASSERT_TRUE(settle([&] { return main->isMinimized() && dialog->isMinimized(); }));
    ASSERT_TRUE(activate(&elsewhere));

    const std::function<void()> back = [&] { main->showNormal(); };
    const std::function<void()> dialogBack = [&] { dialog->showNormal(); };
    const std::function<void()> activated = [&] { main->activateWindow(); };
    std::vector<std::function<void()>> steps;
    if (c.order == 0) steps = {back, dialogBack, activated};
    else if (c.order == 1) steps = {activated, back, dialogBack};
    else steps = {back, activated, dialogBack};
    for (const auto& step : steps) {
      step();
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();

    }
    QWidget* user = c.worked ? static_cast<QWidget*>(main) : dialog.data();
    QWidget* box = c.worked ? mainBox : year;
    EXPECT_TRUE(settle([&] { return user->isActiveWindow() && !main->isMinimized(); }))
        << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
    const test::TypedKey k = test::typeKey();
    EXPECT_TRUE(test::controlTook(k, box)) << k;

    delete dialog;
    delete main;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace hm
