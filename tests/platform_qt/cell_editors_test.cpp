#include "platform/qt/cell_editors.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QWidget>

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

}  // namespace
}  // namespace hm
