#pragma once
// The band-slide tool's storing boxes for the rule-B tables (the builder's
// are tests/rules/leave_fixture.h): 帯スライドのオプション's 日数 and 開始の番号,
// the window opened beside the status window and the entry typed into its
// box as the user types it. Each row has its own main window; an entry is
// read back from the settings store.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <functional>

#include "bandslide/obislidewin.h"
#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "mainwin/formopen.h"
#include "platform/qt/menus.h"
#include "platform/settings.h"
#include "print/fmdcprnsettei.h"
#include "tests/bandslide/obiwin_fixture.h"
#include "tests/platform_qt/leave_roads.h"

namespace hm::obi {

struct SlideEntry {
  const char* name;
  const char* menu;    // the menu entry that opens the window
  const char* window;  // its class
  QLineEdit* (*box)(Form&);
  const char* typed;
  std::function<bool()> stored;
  const char* refusal;
};

inline const SlideEntry kSlideEntries[] = {
    {"Days", "menuketuO", "frmMOption", [](Form& w) { return static_cast<frmMOption&>(w).Text2[0]; }, "12",
     [] { return GetSetting(kAppName, "OBI", "Day", "") == "12"; }, nullptr},
    {"StartRefused", "menuketuO", "frmMOption", [](Form& w) { return static_cast<frmMOption&>(w).Text1; }, "31",
     [] { return GetSetting(kAppName, "OBI", "Start", "") != "31"; }, "開始の番号は、帯の範囲内で指定してください"},
};

inline const SlideEntry kPrintLetters = {
    "PrintLetters", "menuInsatuS", "fmdcPrnSettei",
    [](Form& w) { return static_cast<fmdcPrnSettei&>(w).TextLetter; }, "5",
    [] { return GetSetting(kAppName, "Print" + gOut.gstrPrtReg, "Letters", "") == "5"; }, nullptr};

class SlideRows : public ObiWinFixture {
 protected:
  void SetUp() override {
    ObiWinFixture::SetUp();
    setDialogService(&boxes);
    Main(golden());
    flushAll();
  }
  static void flushAll() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  // The settings window opened from its menu, side by side with the status
  // window, and the entry typed into its box.
  void openTyped(const SlideEntry& e) {
    main = mdi2010::instance();
    ASSERT_TRUE(main);
    main->resize(1200, 860);
    main->activateWindow();
    QApplication::setActiveWindow(main);
    Form* info = fFormFind("frmAutoReport");
    ASSERT_TRUE(info && info->isVisible()) << "the status window beside the settings";
    main->menu(e.menu).Click();
    flushAll();
    w = fFormFind(e.window);
    ASSERT_TRUE(w && w->isVisible());
    sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    other = qobject_cast<QMdiSubWindow*>(info->parentWidget());
    ASSERT_TRUE(sub && other);
    sub->move(0, 0);
    other->move(main->mdiArea()->width() - other->width(), main->mdiArea()->height() - other->height());
    main->mdiArea()->setActiveSubWindow(sub);
    box = e.box(*w);
    test::roadTypeInto(box, e.typed);
  }
  test::RowBoxes boxes;
  QPointer<mdi2010> main;
  QPointer<Form> w;
  QPointer<QMdiSubWindow> sub, other;
  QLineEdit* box = nullptr;
};

}  // namespace hm::obi
