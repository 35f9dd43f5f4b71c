#include "platform/qt/window_keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <map>
#include <string>

#include "platform/qt/classic_style.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"
#include "platform/qt/input_codes.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/mdi_form.h"
#include "tests/platform_qt/button_roles.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

// A window with a default and a cancel button, another button, a one-line
// box, a multi-line box and a box that answers Return itself; it counts what
// the keys press.
class KeysForm : public Form {
public:
  explicit KeysForm(Kind kind, bool ownEsc = false) : Form("frmKeys", kind), ownEsc_(ownEsc) {
    resize(400, 300);
    const auto make = [this](const char* name, int y) {
      auto* b = new QPushButton(QString::fromUtf8(name), this);
      b->setGeometry(10, y, 100, 24);
      connect(b, &QPushButton::clicked, this, [this, name] { ++pressed[name]; });
      return b;
    };
    ok = make("OK", 10);
    cancel = make("ｷｬﾝｾﾙ", 40);
    other = make("全選択", 70);
    line = new QLineEdit(this);
    line->setGeometry(120, 10, 100, 24);
    multi = new QPlainTextEdit(this);
    multi->setGeometry(120, 40, 100, 60);
    own = new QLineEdit(this);
    own->setGeometry(120, 110, 100, 24);
    connect(own, &QLineEdit::returnPressed, this, [this] { ++pressed["box"]; });
    sReturnOwn(own);
    picture = new PictureBox(this);
    picture->setGeometry(230, 10, 60, 40);
    picture->setFocusPolicy(Qt::StrongFocus);
    grid = new FlexGrid(this);
    grid->setGeometry(230, 60, 120, 80);
    keyedGrid = new FlexGrid(this);
    keyedGrid->setGeometry(230, 150, 120, 80);
    keyedGrid->KeyPress = [this](int& k) {
      if (k == KeyCodeReturn) ++pressed["grid key"];
    };
    setDefaultButton(ok);
    setCancelButton(cancel);
  }
  std::map<std::string, int> pressed;
  QPushButton* ok;
  QPushButton* cancel;
  QPushButton* other;
  QLineEdit* line;
  QPlainTextEdit* multi;
  QLineEdit* own;
  PictureBox* picture;
  FlexGrid* grid;
  FlexGrid* keyedGrid;  // answers keys itself

protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (ownEsc_ && e->key() == Qt::Key_Escape) {
      ++pressed["own Esc"];
      return;
    }
    Form::keyPressEvent(e);
  }

private:
  bool ownEsc_;
};

void sFocus(QWidget* w) {
  QWidget* top = w->window();
  top->activateWindow();
  QApplication::setActiveWindow(top);
  w->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
}

// What the focus and a key press give: the buttons pressed, each as often.
struct KeyCase {
  const char* focus;
  Qt::Key key;
  std::map<std::string, int> pressed;
};

class WindowKeysTest : public ::testing::TestWithParam<Form::Kind> {
protected:
  void SetUp() override { test::ensureQtApp(); }
};

TEST_P(WindowKeysTest, ReturnAndEscPressTheRoleButtonsUnlessTheFocusTakesTheKey) {
  std::unique_ptr<MdiForm> main;
  if (GetParam() == Form::Kind::Child) {
    main = std::make_unique<MdiForm>("mdiKeys");
    main->resize(800, 600);
    main->show();
  }
  const KeyCase cases[] = {
      {"line", Qt::Key_Return, {{"OK", 1}}},
      {"line", Qt::Key_Enter, {{"OK", 1}}},
      {"line", Qt::Key_Escape, {{"ｷｬﾝｾﾙ", 1}}},
      {"other", Qt::Key_Return, {{"全選択", 1}}},  // the focused button, not the default
      {"other", Qt::Key_Escape, {{"ｷｬﾝｾﾙ", 1}}},
      {"ok", Qt::Key_Return, {{"OK", 1}}},          // once, not twice
      {"cancel", Qt::Key_Return, {{"ｷｬﾝｾﾙ", 1}}},
      {"multi", Qt::Key_Return, {}},                // a new line in the box
      {"own", Qt::Key_Return, {{"box", 1}}},        // the box's own answer only
      {"own", Qt::Key_Escape, {{"ｷｬﾝｾﾙ", 1}}},
      {"picture", Qt::Key_Return, {{"OK", 1}}},
      {"grid", Qt::Key_Return, {{"OK", 1}}},
      {"grid", Qt::Key_Escape, {{"ｷｬﾝｾﾙ", 1}}},
      {"keyedGrid", Qt::Key_Return, {{"grid key", 1}}},
  };
  for (const KeyCase& c : cases) {
    QPointer<KeysForm> f = new KeysForm(GetParam());
    f->Show();
    const std::map<std::string, QWidget*> at = {
        {"line", f->line}, {"other", f->other}, {"ok", f->ok}, {"cancel", f->cancel}, {"multi", f->multi}, {"own", f->own},
        {"picture", f->picture}, {"grid", f->grid}, {"keyedGrid", f->keyedGrid}};
    sFocus(at.at(c.focus));
    ASSERT_EQ(QApplication::focusWidget(), at.at(c.focus)) << c.focus;
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_EQ(f->pressed, c.pressed) << c.focus << " key " << c.key;
    f->Unload();
  }
}

TEST_P(WindowKeysTest, AWindowThatTakesEscItselfPressesNoCancelButton) {
  std::unique_ptr<MdiForm> main;
  if (GetParam() == Form::Kind::Child) {
    main = std::make_unique<MdiForm>("mdiKeys");
    main->show();
  }
  QPointer<KeysForm> f = new KeysForm(GetParam(), true);
  f->Show();
  sFocus(f->line);
  QTest::keyClick(f->line, Qt::Key_Escape);
  EXPECT_EQ(f->pressed, (std::map<std::string, int>{{"own Esc", 1}}));
  // A role given to another button is taken from the first.
  setCancelButton(f->other);
  EXPECT_EQ(fCancelButton(f), f->other);
  EXPECT_FALSE(fIsCancelButton(f->cancel));
  setCancelButton(f->other, false);
  EXPECT_EQ(fCancelButton(f), nullptr);
  f->Unload();
}

INSTANTIATE_TEST_SUITE_P(ChildAndTopLevel, WindowKeysTest, ::testing::Values(Form::Kind::Child, Form::Kind::Dialog));

// Qt's own dialogs answer Return themselves, once.
TEST(WindowKeys, AMessageBoxTakesReturnOnce) {
  test::ensureQtApp();
  QPointer<KeysForm> f = new KeysForm(Form::Kind::Dialog);
  f->Show();
  int answers = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
  });
  QMessageBox box(QMessageBox::Question, "t", "q", QMessageBox::Yes | QMessageBox::No, f);
  box.setDefaultButton(QMessageBox::No);
  QObject::connect(&box, &QMessageBox::buttonClicked, [&] { ++answers; });
  EXPECT_EQ(box.exec(), QMessageBox::No);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(f->pressed.empty());
  f->Unload();
}

// The arrow keys select within an option group, round its end; Tab enters the
// group at its selected option.
TEST(WindowKeys, ArrowsSelectInAnOptionGroupAndTabEntersAtTheSelectedOne) {
  test::ensureQtApp();
  QPointer<Form> f = new Form("frmGroup", Form::Kind::Dialog);
  f->resize(300, 200);
  auto* before = new QLineEdit(f);
  before->setGeometry(10, 10, 100, 24);
  QRadioButton* opt[3];
  int clicks[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    opt[i] = new QRadioButton(QString::number(i), f);
    opt[i]->setGeometry(10 + 60 * i, 50, 50, 24);  // side by side: Down still goes on
    QObject::connect(opt[i], &QRadioButton::clicked, f, [&clicks, i] { ++clicks[i]; });
  }
  auto* after = new QLineEdit(f);
  after->setGeometry(10, 90, 100, 24);
  opt[1]->setChecked(true);
  f->Show();
  sFocus(before);
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), opt[1]);
  QTest::keyClick(opt[1], Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), opt[2]);
  EXPECT_TRUE(opt[2]->isChecked());
  QTest::keyClick(opt[2], Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), opt[0]);
  EXPECT_TRUE(opt[0]->isChecked());
  QTest::keyClick(opt[0], Qt::Key_Up);
  EXPECT_TRUE(opt[2]->isChecked());
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[2], 2);
  QTest::keyClick(opt[2], Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), after);
  QTest::keyClick(after, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), opt[2]);
  f->Unload();
}

// Options made in another order than the screen shows them take the
// screen's Tab order, and the arrows follow it: two columns read down the
// left one first, two rows read along the upper one first.
TEST(WindowKeys, OptionsTakeTheTabOrderOfTheScreen) {
  test::ensureQtApp();
  struct Case {
    const char* layout;
    std::vector<QPoint> places;  // of options 0, 1, ... as they are made
    std::vector<int> down;       // the options Down reaches from option 0
  };
  const Case cases[] = {
      {"two columns", {{10, 10}, {120, 40}, {10, 70}, {120, 10}, {10, 40}}, {4, 2, 3, 1, 0}},
      {"two rows", {{130, 10}, {10, 40}, {70, 10}, {10, 10}, {70, 40}}, {1, 4, 3, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    QPointer<Form> f = new Form("frmGroup", Form::Kind::Dialog);
    f->resize(300, 200);
    std::vector<QAbstractButton*> opt;
    for (const QPoint& p : c.places) {
      opt.push_back(new QRadioButton(QString::number(opt.size()), f));
      opt.back()->setGeometry(p.x(), p.y(), 50, 24);
    }
    sOptionTabOrderSET(opt);
    opt[0]->setChecked(true);
    f->Show();
    sFocus(opt[0]);
    for (int to : c.down) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
      EXPECT_EQ(QApplication::focusWidget(), opt[static_cast<std::size_t>(to)]) << "to " << to;
    }
    f->Unload();
  }
}

// The default role stays with the button that was given it, whatever Qt's
// own flag does as the focus passes over auto-default buttons (Qt sets the
// flag on the one focused and clears it again as it leaves); the role
// check finds a window whose buttons show two defaults.
TEST(WindowKeys, TheDefaultRoleStaysWithItsButtonAsTheFocusPasses) {
  test::ensureQtApp();
  QPointer<Form> f = new Form("frmRoles", Form::Kind::Dialog);
  f->resize(300, 200);
  int pressed[2] = {0, 0};
  QPushButton* b[2];
  for (int i = 0; i < 2; ++i) {
    b[i] = new QPushButton(QString::number(i), f);
    b[i]->setGeometry(10 + 110 * i, 10, 100, 24);
    b[i]->setAutoDefault(true);
    QObject::connect(b[i], &QPushButton::clicked, f, [&pressed, i] { ++pressed[i]; });
  }
  auto* box = new QLineEdit(f);
  box->setGeometry(10, 50, 100, 24);
  setDefaultButton(b[0]);
  f->Show();
  sFocus(b[1]);
  EXPECT_EQ(fDefaultButton(f), b[0]);
  EXPECT_NE(test::fButtonRolesWrong(f, "frmRoles").find("default buttons: 0 1"), std::string::npos)
      << test::fButtonRolesWrong(f, "frmRoles");
  sFocus(b[0]);
  sFocus(box);
  EXPECT_EQ(fDefaultButton(f), b[0]);
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(pressed[0], 1);
  EXPECT_EQ(pressed[1], 0);
  f->Unload();
}

// F10 puts the focus on the main window's menu bar, from a child window too.
TEST(WindowKeys, F10PutsTheFocusOnTheMenuBar) {
  test::ensureQtApp();
  sAppStyleSET();
  MdiForm main("mdiKeys");
  main.menuBar()->addMenu(QString::fromUtf8("ファイル"))->addAction("x");
  main.resize(600, 400);
  main.show();
  QPointer<KeysForm> f = new KeysForm(Form::Kind::Child);
  f->Show();
  sFocus(f->line);
  QTest::keyClick(f->line, Qt::Key_F10);
  EXPECT_EQ(QApplication::focusWidget(), main.menuBar());
  EXPECT_NE(main.menuBar()->activeAction(), nullptr);
  EXPECT_TRUE(f->pressed.empty());
  QTest::keyClick(main.menuBar(), Qt::Key_Escape);
  sFocus(f->line);
  // Alt alone does the same.
  QTest::keyPress(f->line, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(f->line, Qt::Key_Alt);
  EXPECT_EQ(QApplication::focusWidget(), main.menuBar());
  EXPECT_NE(main.menuBar()->activeAction(), nullptr);
  QTest::keyClick(main.menuBar(), Qt::Key_Escape);
  f->Unload();
}

// A control that takes the focus below the workspace's visible part is
// scrolled into view.
TEST(WindowKeys, AFocusedControlOfAChildWindowIsScrolledIntoView) {
  test::ensureQtApp();
  MdiForm main("mdiKeys");
  main.resize(500, 300);
  main.show();
  QPointer<Form> f = new Form("frmTall", Form::Kind::Child);
  auto* top = new QLineEdit(f);
  top->setGeometry(10, 10, 100, 24);
  auto* low = new QLineEdit(f);
  low->setGeometry(10, 760, 100, 24);
  f->Show();
  f->parentWidget()->setGeometry(0, 0, 300, 820);
  QCoreApplication::processEvents();
  QWidget* port = main.mdiArea()->viewport();
  ASSERT_GT(low->mapTo(port, QPoint(0, 0)).y(), port->height());
  sFocus(top);
  QTest::keyClick(top, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), low);
  QCoreApplication::processEvents();
  const QRect r(low->mapTo(port, QPoint(0, 0)), low->size());
  EXPECT_TRUE(port->rect().contains(r)) << r.y() << " in " << port->height();
  f->Unload();
}

// A child window that opens, or is activated again, partly outside the
// workspace leaves the workspace where it is, though its first control is out
// of view: scrolled, the windows above would lose their captions from view.
TEST(WindowKeys, AChildWindowOpenedOrActivatedOutOfViewDoesNotScrollTheWorkspace) {
  test::ensureQtApp();
  MdiForm main("mdiKeys");
  main.resize(500, 300);
  main.show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  QPointer<Form> other = new Form("frmOther", Form::Kind::Child);
  new QLineEdit(other);
  other->Show();
  QPointer<Form> f = new Form("frmLow", Form::Kind::Child);
  auto* first = new QLineEdit(f);
  first->setGeometry(10, 300, 100, 24);
  f->parentWidget()->setGeometry(0, 150, 300, 400);
  f->Show();
  QCoreApplication::processEvents();
  QMdiArea* area = main.mdiArea();
  ASSERT_EQ(QApplication::focusWidget(), first);
  EXPECT_EQ(area->verticalScrollBar()->value(), 0) << "opened";
  area->verticalScrollBar()->setValue(0);
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(other->parentWidget()));
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), first);
  EXPECT_EQ(area->verticalScrollBar()->value(), 0) << "activated";
  f->Unload();
  other->Unload();
}

}  // namespace
}  // namespace hm
