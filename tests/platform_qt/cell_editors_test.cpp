#include "platform/qt/cell_editors.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>

#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

class CellEditors : public ::testing::Test {
protected:
  void SetUp() override {
    test::ensureQtApp();
    win = new QWidget;
    combo = new CellCombo(win);
    text = new CellText(win);
    other = new QPushButton("x", win);
    for (const char* s : {"未設定", " 1", " 2"}) combo->AddItem(s);
    win->show();
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win));
  }
  void TearDown() override { delete win; }
  QWidget* win = nullptr;
  CellCombo* combo = nullptr;
  CellText* text = nullptr;
  QPushButton* other = nullptr;
};

TEST_F(CellEditors, KeyPressTakesTheKeyByReference) {
  text->show();
  text->setFocus();
  std::vector<int> seen;
  text->KeyPress = [&](int& k) {
    seen.push_back(k);
    if (k == '"') k = '\'';
    if (k == 0x201D) k = 0x2019;
    if (k == 'z' || k == 13) k = 0;
  };
  QTest::keyClicks(text, "a\"z");
  QTest::keyClick(text, Qt::Key_Return);
  QKeyEvent quote(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("”"));
  QApplication::sendEvent(text, &quote);
  EXPECT_EQ(text->Text(), "a'’");
  EXPECT_EQ(seen, (std::vector<int>{'a', '"', 'z', 13, 0x201D}));

  combo->setEditable(true);
  combo->show();
  combo->setFocus();
  int got = -1;
  combo->KeyPress = [&](int& k) {
    got = k;
    k = 0;
  };
  QTest::keyClick(combo, Qt::Key_Escape);
  EXPECT_EQ(got, 27);
  combo->KeyPress = nullptr;
  combo->setListIndex(1);
  EXPECT_EQ(combo->ListIndex(), 1);
  combo->setEditText("3");
  EXPECT_EQ(combo->ListIndex(), -1) << "typed text is no entry";
}

TEST_F(CellEditors, LostFocusOnlyWhenAnotherControlOfTheProgramTakesTheFocus) {
  int lost = 0;
  combo->LostFocus = [&] { ++lost; };
  combo->show();
  combo->setFocus();
  ASSERT_TRUE(combo->hasFocus());

  combo->showPopup();
  QApplication::processEvents();
  combo->hidePopup();
  QApplication::processEvents();
  EXPECT_EQ(lost, 0) << "the drop-down opening is no leaving";

  QWidget second;
  second.show();
  second.activateWindow();
  (void)QTest::qWaitForWindowActive(&second);
  EXPECT_EQ(lost, 0) << "another window activated";
  win->activateWindow();
  (void)QTest::qWaitForWindowActive(win);

  combo->setFocus();
  other->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(lost, 1);

  combo->setFocus();
  combo->hide();
  EXPECT_EQ(lost, 1) << "hiding the box is no leaving";

  // Two windows inside one top-level window: moving into the other is no leaving.
  auto* a = new Form("frmCellA");
  auto* b = new Form("frmCellB");
  a->setParent(win);
  b->setParent(win);
  auto* inA = new CellCombo(a);
  auto* inB = new QPushButton("y", b);
  auto* alsoA = new QPushButton("z", a);
  a->show();
  b->show();
  inA->LostFocus = [&] { ++lost; };
  inA->show();
  inA->setFocus();
  inB->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(lost, 1);
  inA->setFocus();
  alsoA->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(lost, 2);
}

// A list box that takes typing, opened over its cell by the program, has
// its whole text selected, as Tab selects it: the digit typed replaces the
// entry. A press into its text puts the caret where it lands. The keys
// coming back to the open box (its window active again, the program giving
// them back after a refresh) keep its caret; opened again, it is selected
// again.
TEST_F(CellEditors, AListBoxThatTakesTypingOpensWithItsTextSelected) {
  combo->setEditable(true);
  QLineEdit* line = combo->lineEdit();
  QWidget second;
  const auto away = [&] {
    second.show();
    second.activateWindow();
    (void)QTest::qWaitForWindowActive(&second);
    win->activateWindow();
    (void)QTest::qWaitForWindowActive(win);
  };
  const auto refreshed = [&] {
    win->setEnabled(false);
    win->setEnabled(true);
    combo->setFocus();
  };
  struct Case {
    const char* what;
    std::function<void()> open;
    std::function<void()> back;  // after the first key, a road away and back
    const char* whole;           // after the digits 3 and 4
  };
  const Case cases[] = {
      {"opened by the program", [&] { combo->setFocus(); }, nullptr, "34"},
      {"opened by Tab", [&] { combo->setFocus(Qt::TabFocusReason); }, nullptr, "34"},
      {"a press into its text",
       [&] { QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(2, line->height() / 2)); }, nullptr, "34未設定"},
      {"another window and back", [&] { combo->setFocus(); }, away, "34"},
      {"the program's give-back after a refresh", [&] { combo->setFocus(); }, refreshed, "34"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    combo->hide();
    combo->setEditText(QString::fromUtf8("未設定"));
    other->setFocus(Qt::MouseFocusReason);
    combo->show();
    c.open();
    ASSERT_EQ(QApplication::focusWidget(), combo);
    QTest::keyClick(combo, Qt::Key_3);
    if (c.back) {
      c.back();
      ASSERT_EQ(QApplication::focusWidget(), combo);
      EXPECT_FALSE(line->hasSelectedText()) << "the caret kept: 「" << line->selectedText().toStdString() << "」 selected";
    }
    QTest::keyClick(combo, Qt::Key_4);
    EXPECT_EQ(combo->currentText().toStdString(), c.whole);
  }
}

// A list box that takes typing on a window of its own (no cell), shown all
// along: the program giving it the keys from another control of the window
// (a rename that sends them on to the units box) selects its whole text, as
// Tab and Shift+Tab do; a press puts the caret where it lands, and the keys
// coming back to it (its window active again, the program's give-back to
// the box that had them) keep its caret. The same for a plain list box.
TEST_F(CellEditors, AListBoxThatTakesTypingOnItsWindowIsSelectedWhenTheProgramGivesItTheKeys) {
  auto* plain = new QComboBox(win);
  plain->setEditable(true);
  plain->addItem(QString::fromUtf8("未設定"));
  combo->setEditable(true);
  auto* before = new QLineEdit(win);  // the control ahead in the Tab order
  QWidget::setTabOrder(before, combo);
  QWidget::setTabOrder(combo, other);
  QWidget::setTabOrder(other, plain);
  QWidget::setTabOrder(plain, text);
  combo->show();
  text->show();
  before->show();
  plain->show();
  // (its first give after it was shown is its opening: past that)
  combo->setFocus();
  QWidget second;
  const auto away = [&] {
    second.show();
    second.activateWindow();
    (void)QTest::qWaitForWindowActive(&second);
    win->activateWindow();
    (void)QTest::qWaitForWindowActive(win);
  };
  struct Case {
    const char* what;
    QComboBox* box;
    std::function<void(QComboBox*)> open;
    std::function<void(QComboBox*)> back;  // after the first key, a road away and back
    const char* whole;                     // after the digits 3 and 4
  };
  // (a press on the button, whose handler gives the box the keys)
  const auto given = [&](QComboBox* b) {
    QTest::mouseClick(other, Qt::LeftButton);
    b->setFocus();
  };
  const Case cases[] = {
      {"given by the program", combo, given, nullptr, "34"},
      {"given by the program, a plain list box", plain, given, nullptr, "34"},
      {"given by the program from a text box", combo,
       [&](QComboBox* b) {
         before->setFocus(Qt::MouseFocusReason);
         b->setFocus();
       },
       nullptr, "34"},
      {"by Tab", combo,
       [&](QComboBox*) {
         before->setFocus(Qt::MouseFocusReason);
         QTest::keyClick(before, Qt::Key_Tab);
       },
       nullptr, "34"},
      {"by Shift+Tab", combo,
       [&](QComboBox*) {
         other->setFocus(Qt::MouseFocusReason);
         QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
       },
       nullptr, "34"},
      {"a press into its text", combo,
       [&](QComboBox* b) { QTest::mouseClick(b->lineEdit(), Qt::LeftButton, {}, QPoint(2, b->lineEdit()->height() / 2)); },
       nullptr, "34未設定"},
      {"another window and back", combo, given, [&](QComboBox*) { away(); }, "34"},
      {"the program's give-back to the box that had the keys", combo, given,
       [&](QComboBox* b) {
         win->setEnabled(false);
         win->setEnabled(true);
         b->setFocus();
       },
       "34"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.box->setEditText(QString::fromUtf8("未設定"));
    c.box->lineEdit()->setCursorPosition(3);
    c.open(c.box);
    ASSERT_EQ(QApplication::focusWidget(), c.box);
    QTest::keyClick(c.box, Qt::Key_3);
    if (c.back) {
      c.back(c.box);
      ASSERT_EQ(QApplication::focusWidget(), c.box);
      EXPECT_FALSE(c.box->lineEdit()->hasSelectedText())
          << "the caret kept: 「" << c.box->lineEdit()->selectedText().toStdString() << "」 selected";
    }
    QTest::keyClick(c.box, Qt::Key_4);
    EXPECT_EQ(c.box->currentText().toStdString(), c.whole);
  }
}

// Tab and Shift+Tab in a box over a grid's cell, inside a child window of
// a workspace as the editors live: the edit ends as Enter ends it, and the
// focus stays on the grid, or on the box the edit opens next, or in the box
// when Enter keeps it open. A box of its own (no Grid) lets Tab move on.
TEST_F(CellEditors, TabInABoxOverACellEndsTheEditAsEnterAndKeepsTheGrid) {
  QMdiArea area;
  area.resize(640, 400);
  auto* page = new QWidget;
  auto* close = new QPushButton("閉じる", page);  // first in the Tab order
  auto* grid = new FlexGrid(page);
  grid->setGeometry(10, 40, 400, 200);
  auto* box = new CellText(page);
  auto* next = new CellCombo(page);
  for (const char* s : {"未設定", " 1"}) next->AddItem(s);
  QMdiSubWindow* sub = area.addSubWindow(page);
  area.show();
  area.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
  sub->show();
  area.setActiveSubWindow(sub);

  enum class Enter { Closes, OpensNext, KeepsOpen };
  struct Case {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    bool overCell;
    Enter enter;
    QWidget* focus;  // where the focus ends
  };
  const Case cases[] = {
      {"Tab", Qt::Key_Tab, Qt::NoModifier, true, Enter::Closes, grid},
      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, true, Enter::Closes, grid},
      {"Tab, the next cell's box", Qt::Key_Tab, Qt::NoModifier, true, Enter::OpensNext, next},
      {"Tab, refused", Qt::Key_Tab, Qt::NoModifier, true, Enter::KeepsOpen, box},
      {"Tab from a box of its own", Qt::Key_Tab, Qt::NoModifier, false, Enter::Closes, next},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    next->hide();
    box->Grid = c.overCell ? grid : nullptr;
    next->Grid = grid;
    std::vector<int> seen;
    box->KeyPress = [&](int& k) {
      seen.push_back(k);
      if (k != 13) return;
      k = 0;
      if (c.enter == Enter::KeepsOpen) return;
      box->hide();
      if (c.enter == Enter::OpensNext) {
        next->show();
        next->setFocus();
      }
    };
    int lost = 0;
    box->LostFocus = [&] { ++lost; };
    box->show();
    if (!c.overCell) next->show();
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, c.key, c.mods);
    EXPECT_EQ(QApplication::focusWidget(), c.focus);
    if (c.overCell) {
      EXPECT_EQ(seen, std::vector<int>{13}) << "taken as Enter";
      EXPECT_EQ(box->isVisible(), c.enter == Enter::KeepsOpen);
    } else {
      EXPECT_TRUE(seen.empty());
      EXPECT_EQ(lost, 1) << "left, as for a click elsewhere";
    }
  }
  // The list box takes Tab the same way.
  next->show();
  next->setFocus();
  int enter = 0;
  next->KeyPress = [&](int& k) {
    if (k != 13) return;
    ++enter;
    k = 0;
    next->hide();
  };
  QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(enter, 1);
  EXPECT_FALSE(next->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), grid);
  (void)close;
}

}  // namespace
}  // namespace hm
