/*
 * Builds menus on a bare QMenuBar and checks them through the QAction objects they produce: order
 * of entries, captions, check marks, enabling and visibility. Commands run in two ways, by
 * triggering an action or by PopupMenu, which runs the menu's own Click and then the Click of the
 * chosen entry. A chooser callback can stand in for the user's choice; the last test sets none and
 * clicks in the real menu. The chooser is static, shared by all Menus objects, so the fixture
 * clears it after each test.
 */
#include "platform/qt/menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

class MenusTest : public ::testing::Test {
protected:
  void SetUp() override {
    test::ensureQtApp();
    bar = std::make_unique<QMenuBar>();
    menus = std::make_unique<Menus>(bar.get());
  }
  void TearDown() override {
    // The choosers set by tests are lambdas that capture locals by reference. Left in place, one
    // would be called by a later test after those locals are gone.
    Menus::setPopupChooser(nullptr);
    // Menus was built on a raw pointer to the bar, so it goes while the bar still exists.
    menus.reset();
    bar.reset();
  }
  // The visible texts of a menu, separators as "-".
  static std::vector<std::string> entries(QMenu* m) {
    std::vector<std::string> out;
    // Hidden actions are left out, so an expected list is what a user would see, in menu order.
    for (QAction* a : m->actions())
      if (a->isVisible()) out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return out;
  }
  std::unique_ptr<QMenuBar> bar;
  std::unique_ptr<Menus> menus;
};

TEST_F(MenusTest, ArrayElementsAreLoadedAndUnloadedInIndexOrder) {
  MenuItem* file = menus->addMenu("menuFile", "ファイル(&F)");
  menus->addItem(file, "menuOpen", "開く");
  MenuArray* recent = menus->addArray(file, "menuRecent");
  menus->addItem(file, "menuEnd", "終了");
  // Index 2 is loaded before index 1, so the expected list holds only if an element is inserted by
  // its index and not appended. All of them must also stay ahead of 終了, which was added after the
  // array.
  recent->Load(0)->setCaption("-");
  recent->Load(2)->setCaption("b.hme");
  recent->Load(1)->setCaption("a.hme");
  recent->Load(3)->setCaption("c.hme");
  EXPECT_EQ(entries(file->menu()), (std::vector<std::string>{"開く", "-", "a.hme", "b.hme", "c.hme", "終了"}));
  EXPECT_EQ(recent->UBound(), 3);
  // Unloading leaves a gap and renumbers nothing: indices 0, 1 and 3 remain, Count is 3, and the
  // click below on the last element still reports 3.
  recent->Unload(2);
  EXPECT_EQ(entries(file->menu()), (std::vector<std::string>{"開く", "-", "a.hme", "c.hme", "終了"}));
  EXPECT_FALSE(recent->exists(2));
  EXPECT_EQ(recent->Count(), 3);

  int chosen = -1;
  recent->Click = [&](int index) { chosen = index; };
  (*recent)(3).action()->trigger();
  EXPECT_EQ(chosen, 3);
}

TEST_F(MenusTest, SeparatorCaptionShowsTextAndReturnsToALine) {
  MenuItem* itte = menus->addMenu("menuItte", "一手戻し(&I)");
  menus->addItem(itte, "menuItteModosi", "一手戻す");
  MenuItem* bar1 = menus->addItem(itte, "menuIttebar", "-");
  EXPECT_TRUE(bar1->action()->isSeparator());
  // The caption alone decides the kind of entry: "-" makes a line, any other text an ordinary
  // entry with its leading space kept.
  bar1->setCaption(" ( 3手記憶)");
  EXPECT_FALSE(bar1->action()->isSeparator());
  EXPECT_EQ(entries(itte->menu()), (std::vector<std::string>{"一手戻す", " ( 3手記憶)"}));
  bar1->setCaption("-");
  EXPECT_TRUE(bar1->action()->isSeparator());
  EXPECT_EQ(bar1->Caption(), "-");
}

TEST_F(MenusTest, StatesAreTheProgramsToSet) {
  MenuItem* settei = menus->addMenu("menuSettei", "設定と表示(&E)");
  MenuItem* view = menus->addItem(settei, "menuView", "情報表示");
  int clicks = 0;
  view->Click = [&] { ++clicks; };
  view->setChecked(true);
  view->action()->trigger();  // a click does not toggle the check mark
  // A checkable QAction flips its mark when triggered, so the item's state and the action's are
  // both read to show that neither moved.
  EXPECT_TRUE(view->Checked());
  EXPECT_TRUE(view->action()->isChecked());
  EXPECT_EQ(clicks, 1);
  view->setEnabled(false);
  EXPECT_FALSE(view->action()->isEnabled());
  view->setVisible(false);
  EXPECT_FALSE(view->action()->isVisible());
  EXPECT_EQ(&(*menus)["menuView"], view);
  EXPECT_EQ(menus->item("menuNone"), nullptr);
}

TEST_F(MenusTest, PopupRunsOpeningThenTheChosenCommandBeforeReturning) {
  // The last argument keeps the title off the menu bar; the menu can still be opened with
  // PopupMenu.
  MenuItem* pop = menus->addMenu("popupJyugyo", "popupJyugyo", false);
  EXPECT_FALSE(pop->action()->isVisible());
  MenuItem* ins = menus->addItem(pop, "popJNINS", "新規行挿入");
  MenuItem* cins = menus->addItem(pop, "popJCINS", "複写行挿入");
  std::vector<std::string> log;
  // A menu's own Click runs before the choice is made, so a program can set entry states there.
  // Here it disables cins, which the second half of the test relies on.
  pop->Click = [&] {
    log.push_back("open");
    cins->setEnabled(false);
  };
  ins->Click = [&] { log.push_back("insert"); };
  cins->Click = [&] { log.push_back("copy-insert"); };

  Menus::setPopupChooser([&](MenuItem* m) {
    EXPECT_EQ(m, pop);
    return ins;
  });
  menus->PopupMenu(pop);
  log.push_back("returned");
  // "returned" comes last only if the chosen command ran inside PopupMenu; a command queued for
  // later would be logged after it.
  EXPECT_EQ(log, (std::vector<std::string>{"open", "insert", "returned"}));

  // A disabled entry and a dismissed menu run nothing.
  log.clear();
  Menus::setPopupChooser([&](MenuItem*) { return cins; });
  menus->PopupMenu(pop);
  Menus::setPopupChooser([&](MenuItem*) { return nullptr; });
  menus->PopupMenu(pop);
  // Each call still runs the opening handler, hence two "open" entries, though neither the
  // disabled choice nor the null one adds a command.
  EXPECT_EQ(log, (std::vector<std::string>{"open", "open"}));
}

// The real menu, opened while the window that holds the menu bar is disabled
// (a window that disables the main window while it is open pops up the main
// window's menus): its entries are as the program set them and a click on
// one runs it.
TEST_F(MenusTest, PopupOfADisabledWindowsMenuBarIsUsable) {
  QWidget window;
  auto* bar2 = new QMenuBar(&window);
  // Declared after the window, so it is destroyed first, while the bar owned by the window is
  // still there.
  Menus own(bar2);
  MenuItem* pop = own.addMenu("popupKmenu", "popupKmenu", false);
  MenuItem* sub = own.addSubmenu(pop, "popKsub", "その他");
  MenuItem* ins = own.addItem(pop, "popKNINS", "新規行挿入");
  MenuItem* paste = own.addItem(pop, "popKPASTE", "貼り付け");
  own.addItem(sub, "popKdeep", "奥");
  paste->setEnabled(false);
  std::vector<std::string> log;
  ins->Click = [&] { log.push_back("insert"); };
  window.show();
  window.setEnabled(false);

  auto openAndClick = [&](MenuItem* target, std::vector<std::string>& seen) {
    // Both timers are started before PopupMenu because that call does not return until the menu is
    // closed; they fire from the event loop that runs while it is up.
    QTimer::singleShot(0, [&, target] {
      auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!m) return;
      seen.push_back(m->isEnabled() ? "menu on" : "menu off");
      seen.push_back(sub->menu()->isEnabled() ? "submenu on" : "submenu off");
      for (QAction* a : m->actions())
        if (a->isVisible()) seen.push_back(a->text().toStdString() + (a->isEnabled() ? "" : " (off)"));
      QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(target->action()).center());
    });
    // A menu that ignores the click is dismissed, so the test goes on.
    QTimer::singleShot(300, [] {
      if (QWidget* p = QApplication::activePopupWidget()) p->close();
    });
    own.PopupMenu(pop);
  };
  std::vector<std::string> seen;
  openAndClick(ins, seen);
  // The "(off)" on 貼り付け comes from its own setEnabled(false). The disabled window must not add the
  // mark to the other two entries or switch off either menu.
  EXPECT_EQ(seen, (std::vector<std::string>{"menu on", "submenu on", "その他", "新規行挿入", "貼り付け (off)"}));
  EXPECT_EQ(log, (std::vector<std::string>{"insert"}));
  EXPECT_FALSE(window.isEnabled());

  // The disabled entry runs nothing.
  seen.clear();
  openAndClick(paste, seen);
  // The log was not cleared, so the single "insert" is the one from the first popup.
  EXPECT_EQ(log, (std::vector<std::string>{"insert"}));

  // A submenu entry the program disabled stays disabled when its window is
  // enabled again.
  sub->setEnabled(false);
  window.setEnabled(true);
  window.setEnabled(false);
  window.setEnabled(true);
  EXPECT_FALSE(sub->action()->isEnabled());
  // An entry that was never disabled serves as the control: it comes back with the window while
  // the submenu entry stays off.
  EXPECT_TRUE(ins->action()->isEnabled());
}

}  // namespace
}  // namespace hm
