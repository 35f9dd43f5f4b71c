#include "platform/qt/form.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QEventLoop>
#include <functional>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSemaphore>
#include <QMenu>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/qt/classic_style.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_rules.h"
#include "tests/platform_qt/qt_app.h"
#include "tests/platform_qt/typed_key.h"

namespace hm {
namespace {

// A child window that publishes a procedure and a value, and can refuse to close.
class SheetForm : public Form {
public:
  explicit SheetForm(int classNo) : Form("frmClassS"), classNo_(classNo) {
    publish("Form_Paint", [this] { ++paints; });
    publishValue("lblClass.Caption", [this] { return std::to_string(classNo_); });
  }
  int paints = 0;
  bool refuse = false;

protected:
  void Form_Unload(int& cancel) override { cancel = refuse ? 1 : 0; }

private:
  int classNo_;
};

// A child window that keeps its own size, as a fixed-layout window does:
// resized to anything else, it sizes itself back.
class KeptSizeForm : public Form {
public:
  KeptSizeForm(const char* name, QSize pixels) : Form(name), twips_(fromPixels(pixels)) {
    Move(0, 0, twips_.width(), twips_.height());
  }

protected:
  void Form_Resize() override {
    if (WindowState() != WindowStateNormal) return;
    if (std::abs(Width() - twips_.width()) > 15 || std::abs(Height() - twips_.height()) > 15)
      Move(Left(), Top(), twips_.width(), twips_.height());
  }

private:
  static QSizeF fromPixels(QSize p) { return {Twips::fromPixelsF(p.width()), Twips::fromPixelsF(p.height())}; }
  QSizeF twips_;
};

class FormTest : public ::testing::Test {
protected:
  void SetUp() override {
    test::ensureQtApp();
    Twips::setDpiOverride(96);
    mdi = new MdiForm("mdi2018");
    mdi->resize(800, 600);
    mdi->Show();
  }
  void TearDown() override {
    delete mdi;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Twips::setDpiOverride(0);
    EXPECT_EQ(loadedFormCount(), 0);
  }
  MdiForm* mdi = nullptr;
};

TEST_F(FormTest, WindowsRegisterInLoadOrderAndAnswerCallsByName) {
  auto* a = new SheetForm(3);
  auto* b = new SheetForm(5);
  const auto forms = loadedForms();
  ASSERT_EQ(forms.size(), 3u);
  EXPECT_EQ(forms[0].className, "mdi2018");
  EXPECT_EQ(forms[1].className, "frmClassS");
  EXPECT_FALSE(forms[1].visible);  // loaded, not shown yet
  a->Show();
  EXPECT_TRUE(loadedForms()[1].visible);
  EXPECT_EQ(callForms("frmClassS", "Form_Paint"), 2);
  EXPECT_EQ(a->paints, 1);
  EXPECT_EQ(b->paints, 1);
  std::string v;
  EXPECT_TRUE(formProperty(b->formId(), "lblClass.Caption", v));
  EXPECT_EQ(v, "5");
  EXPECT_FALSE(callForm(a->formId(), "grdJyu_ALL"));
  EXPECT_TRUE(setFormEnabled(a->formId(), false));
  EXPECT_FALSE(a->isEnabled());
}

TEST_F(FormTest, UnloadRunsTheWindowsOwnCloseHandlingWhichMayRefuse) {
  auto* a = new SheetForm(1);
  auto* b = new SheetForm(2);
  a->Show();
  b->Show();
  b->refuse = true;
  QPointer<SheetForm> pa(a);
  for (const FormInfo& f : loadedForms())
    if (f.className != "mdi2018") unloadForm(f.id);
  EXPECT_EQ(loadedFormCount() - 1, 1);  // the refusing window stays
  EXPECT_FALSE(a->isLoaded());
  EXPECT_TRUE(b->isLoaded());
  EXPECT_TRUE(b->Visible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(pa.isNull());  // an unloaded window deletes itself
}

TEST_F(FormTest, ChildWindowGeometryAndStateInTwips) {
  auto* a = new SheetForm(1);
  a->Move(1500, 300, 6000, 4500);
  a->Show();
  EXPECT_DOUBLE_EQ(a->Left(), 1500);
  EXPECT_DOUBLE_EQ(a->Top(), 300);
  EXPECT_DOUBLE_EQ(a->Width(), 6000);
  EXPECT_DOUBLE_EQ(a->Height(), 4500);
  EXPECT_LT(a->ScaleWidth(), a->Width());
  EXPECT_TRUE(setFormWindowState(a->formId(), WindowStateMaximized));
  EXPECT_EQ(a->WindowState(), WindowStateMaximized);
  EXPECT_EQ(loadedForms()[1].windowState, WindowStateMaximized);
  a->setWindowState(WindowStateNormal);
  EXPECT_EQ(a->WindowState(), WindowStateNormal);
  a->ZOrder();
  EXPECT_EQ(mdi->ActiveForm(), a);
  a->setCaption("ＡＩ一覧表示");
  EXPECT_EQ(a->Caption(), "ＡＩ一覧表示");
}

// A minimised child window's caption clicked opens its window menu, as its
// icon does; a drag of it opens nothing.
TEST_F(FormTest, AMinimisedChildsCaptionClickedOpensItsWindowMenu) {
  auto* a = new SheetForm(1);
  a->Move(1500, 300, 6000, 4500);
  a->Show();
  auto* sub = qobject_cast<QMdiSubWindow*>(a->parentWidget());
  ASSERT_TRUE(sub);
  a->setWindowState(WindowStateMinimized);
  ASSERT_TRUE(test::settle([&] { return sub->isMinimized(); }));
  const QRect label = fCaptionPartRect(sub, QStyle::SC_TitleBarLabel);
  ASSERT_FALSE(label.isEmpty());
  QTest::mouseClick(sub, Qt::LeftButton, {}, label.center());
  EXPECT_TRUE(test::settle([&] { return sub->systemMenu() && sub->systemMenu()->isVisible(); })) << "the window menu opens";
  if (QWidget* p = QApplication::activePopupWidget()) p->close();
  QCoreApplication::processEvents();
  a->Unload();
}

// A window outside the main window's area keeps its size through moves and
// single-side changes, before and after it is shown, frame included.
TEST_F(FormTest, TopLevelWindowKeepsItsSizeThroughMoves) {
  for (bool shown : {false, true}) {
    auto* dlg = new Form("frmColor", Form::Kind::Dialog);
    dlg->Move(600, 450, 5325, 5600);
    if (shown) dlg->Show();
    QTest::qWait(100);  // a window manager frames the window after the show
    const std::string tag = shown ? "shown" : "hidden";
    for (int i = 0; i < 4; ++i) {
      dlg->setTop(dlg->Top() + 150);
      dlg->setLeft(dlg->Left() + 150);
      dlg->Move(dlg->Left(), dlg->Top());
      QTest::qWait(20);
    }
    dlg->setWidth(dlg->Width());
    dlg->setHeight(dlg->Height());
    QTest::qWait(20);
    EXPECT_DOUBLE_EQ(dlg->Width(), 5325) << tag;
    EXPECT_DOUBLE_EQ(dlg->Height(), 5595) << tag;  // 373 pixels
    EXPECT_DOUBLE_EQ(dlg->Left(), 1200) << tag;
    EXPECT_DOUBLE_EQ(dlg->Top(), 1050) << tag;
    dlg->Unload();
  }
}

TEST_F(FormTest, ModalDialogReturnsWhenItHidesItself) {
  auto* dlg = new Form("frmCName", Form::Kind::Dialog);
  bool shownWhileRunning = false;
  QTimer::singleShot(0, dlg, [&] {
    shownWhileRunning = dlg->Visible();
    dlg->Hide();
  });
  dlg->Show(true);
  EXPECT_TRUE(shownWhileRunning);
  EXPECT_FALSE(dlg->Visible());
  EXPECT_TRUE(dlg->isLoaded());  // hidden, still loaded
  dlg->Unload();
  EXPECT_FALSE(dlg->isLoaded());
}


// A button on the main window that counts the clicks the window system
// delivers to it, as a pointer press and release on the screen would.
struct MainButton {
  explicit MainButton(MdiForm* mdi) : mdi(mdi), button(new QPushButton("x", mdi)) {
    button->setGeometry(4, mdi->height() - 40, 60, 24);
    button->show();
    button->raise();
    QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
  }
  int click() {
    const int before = clicks;
    QTest::mouseClick(mdi->windowHandle(), Qt::LeftButton, {}, button->mapTo(mdi, button->rect().center()));
    QCoreApplication::processEvents();
    return clicks - before;
  }
  MdiForm* mdi;
  QPushButton* button;
  int clicks = 0;
};

// However a dialog came to block the other windows, once it is closed or
// hidden the main window takes pointer clicks again.
TEST_F(FormTest, ADialogThatBlockedTheMainWindowReleasesItWhenItCloses) {
  MainButton main(mdi);
  ASSERT_EQ(main.click(), 1);
  struct Case {
    const char* how;
    std::function<void(Form*)> run;  // shows, blocks and ends the dialog
  };
  const Case cases[] = {
      {"modal, hides itself", [](Form* d) {
         QTimer::singleShot(0, d, [d] { d->Hide(); });
         d->Show(true);
       }},
      {"modal, closes itself", [](Form* d) {
         QTimer::singleShot(0, d, [d] { d->Unload(); });
         d->Show(true);
       }},
      {"modal when shown, released while shown, closed", [](Form* d) {
         sModalitySET(d, Qt::ApplicationModal);
         d->Show();
         sModalitySET(d, Qt::NonModal);
         d->Unload();
       }},
      {"made modal while shown, released while shown, closed", [](Form* d) {
         d->Show();
         sModalitySET(d, Qt::ApplicationModal);
         sModalitySET(d, Qt::NonModal);
         d->Unload();
       }},
      {"made modal while shown, closed", [](Form* d) {
         d->Show();
         sModalitySET(d, Qt::ApplicationModal);
         d->Unload();
       }},
      {"modal before it is shown, closed", [](Form* d) {
         sModalitySET(d, Qt::ApplicationModal);
         d->Show();
         d->Unload();
       }},
      {"shown modeless, then shown modal", [](Form* d) {
         d->Show();
         QTimer::singleShot(0, d, [d] { d->Unload(); });
         d->Show(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    QPointer<Form> dlg = new Form("frmCName", Form::Kind::Dialog);
    int blockedClicks = -1;
    // While it blocks, the main window takes no click.
    QTimer probe;
    probe.setSingleShot(false);
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
      if (dlg && dlg->isVisible() && QGuiApplication::modalWindow() == dlg->windowHandle() && blockedClicks < 0)
        blockedClicks = main.click();
    });
    probe.start();
    c.run(dlg);
    probe.stop();
    if (dlg && dlg->isLoaded()) dlg->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    EXPECT_EQ(main.click(), 1);
    if (blockedClicks >= 0) {
      EXPECT_EQ(blockedClicks, 0);
    }
  }
}

// A dialog whose modality changes while it is shown stays where it was and
// keeps its modal loop running.
TEST_F(FormTest, AModalityChangeKeepsTheDialogInPlaceAndItsLoopRunning) {
  auto* dlg = new Form("frmCName", Form::Kind::Dialog);
  dlg->Move(900, 600, 3000, 2000);
  bool stillShown = false;
  QPoint before, after;
  QTimer::singleShot(0, dlg, [&] {
    before = dlg->pos();
    sModalitySET(dlg, Qt::NonModal);
    sModalitySET(dlg, Qt::ApplicationModal);
    after = dlg->pos();
    stillShown = dlg->Visible();
    QTimer::singleShot(0, dlg, [dlg] { dlg->Hide(); });
  });
  dlg->Show(true);
  EXPECT_TRUE(stillShown);
  EXPECT_EQ(after, before);
  dlg->Unload();
}

TEST(WindowRules, FitInsideMovesWithoutResizing) {
  const QRect area(0, 0, 800, 600);
  struct Case {
    QRect in, out;
  };
  const Case cases[] = {
      {{10, 20, 300, 200}, {10, 20, 300, 200}},     // inside: stays
      {{700, 500, 300, 200}, {500, 400, 300, 200}},  // past the bottom-right corner
      {{-50, -30, 300, 200}, {0, 0, 300, 200}},      // above and left
      {{100, 550, 300, 200}, {100, 400, 300, 200}},  // only the caption showed at the bottom
      {{200, 300, 900, 700}, {0, 0, 900, 700}},      // larger than the area: its corner inside
  };
  for (const Case& c : cases) EXPECT_EQ(fFitInside(c.in, area), c.out) << c.in.x() << "," << c.in.y();
  EXPECT_EQ(fFitInside({-50, 10, 100, 100}, QRect(100, 50, 400, 300)), QRect(100, 50, 100, 100));
}

TEST(WindowRules, AChildWindowFitsInsideOrStartsAtTheCorner) {
  const QRect area(0, 0, 787, 544);
  struct Case {
    QRect in;
    QPoint at;
  };
  const Case cases[] = {
      {{10, 20, 300, 200}, {10, 20}},     // inside: stays
      {{700, 500, 300, 200}, {487, 344}},  // fits: moved in by the least
      {{440, 0, 352, 693}, {0, 0}},       // taller than the area, at its right edge
      {{300, 100, 900, 200}, {0, 0}},     // wider than the area
      {{-40, -40, 787, 544}, {0, 0}},     // the area's own size
  };
  for (const Case& c : cases) {
    const QRect out = fChildPlace(c.in, area);
    EXPECT_EQ(out, QRect(c.at, c.in.size())) << c.in.x() << "," << c.in.y() << " " << c.in.width() << "x" << c.in.height();
  }
  EXPECT_EQ(fChildPlace({300, 200, 100, 400}, QRect(100, 50, 400, 300)).topLeft(), QPoint(100, 50));
}

// Child windows the program opens or moves lie inside the client area; the
// user's own dragging is left alone.
TEST_F(FormTest, ChildWindowsOpenAndMoveInsideTheClientArea) {
  const QRect room = mdi->mdiArea()->viewport()->rect();
  auto* a = new SheetForm(1);
  a->Move(Twips::fromPixels(room.width() - 50), Twips::fromPixels(room.height() - 20), 3000, 2000);
  a->Show();
  QMdiSubWindow* sa = qobject_cast<QMdiSubWindow*>(a->parentWidget());
  ASSERT_TRUE(sa);
  EXPECT_TRUE(room.contains(sa->geometry())) << sa->x() << "," << sa->y();
  EXPECT_NEAR(a->Width(), 3000, 15);
  a->Move(Twips::fromPixels(room.width() + 400), 0);
  EXPECT_TRUE(room.contains(sa->geometry()));
  EXPECT_EQ(sa->y(), 0);
  // Larger than the area: the caption's corner is what stays reachable.
  auto* b = new SheetForm(2);
  b->Move(3000, 3000, Twips::fromPixels(room.width() + 200), Twips::fromPixels(room.height() + 100));
  b->Show();
  QMdiSubWindow* sb = qobject_cast<QMdiSubWindow*>(b->parentWidget());
  EXPECT_EQ(sb->pos(), QPoint(0, 0));
  // A top-level dialog lies on the screen.
  auto* d = new Form("frmCName", Form::Kind::Dialog);
  const QRect screen = d->screen()->availableGeometry();
  d->Move(Twips::fromPixels(screen.right() + 300), Twips::fromPixels(screen.bottom() - 10), 3000, 2000);
  d->Show();
  EXPECT_TRUE(screen.contains(d->frameGeometry())) << d->frameGeometry().x() << "," << d->frameGeometry().y();
  d->Unload();
}

// In a small main window a child window taller than the client area opens at
// its top-left corner, whole in width once the scroll bars it brings have
// come; those bars cover no window that lay inside the area before, and a
// window opened after it lies inside what they leave.
TEST_F(FormTest, AWindowLargerThanTheClientAreaOpensAtItsCorner) {
  mdi->resize(789, 587);
  QCoreApplication::processEvents();
  QMdiArea* area = mdi->mdiArea();
  const QRect room = area->viewport()->rect();
  auto inView = [area](Form* f) { return area->viewport()->rect().contains(f->parentWidget()->geometry()); };
  auto* list = new SheetForm(1);
  list->Move(Twips::fromPixels(room.width() - 200), Twips::fromPixels(room.height() - 100), 8800, 4400);
  list->Show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(inView(list));
  auto* tall = new KeptSizeForm("frmOption", QSize(352, room.height() + 150));
  tall->Move(Twips::fromPixels(room.width() - 352), 0);
  tall->Show();
  QCoreApplication::processEvents();
  auto* st = qobject_cast<QMdiSubWindow*>(tall->parentWidget());
  EXPECT_EQ(st->pos(), QPoint(0, 0)) << st->x() << "," << st->y();
  const QRect shown = area->viewport()->rect();
  EXPECT_LT(shown.width(), room.width()) << "the vertical scroll bar reaches the bottom";
  EXPECT_LE(st->geometry().right(), shown.right()) << "the close box stays in view";
  EXPECT_TRUE(inView(list)) << list->parentWidget()->x() << "," << list->parentWidget()->y();
  auto* sheet = new SheetForm(2);
  sheet->Move(Twips::fromPixels(room.width() - 100), Twips::fromPixels(room.height() - 60), 5700, 5600);
  sheet->Show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(inView(sheet)) << sheet->parentWidget()->x() << "," << sheet->parentWidget()->y();
}

// The windows the scroll bars of a larger window moved in go back where they
// were when it goes (closed, after a maximise and a restore of its own, or
// while another window is maximised): a window the user did not move stays where
// it was, so a click aimed at one of its boxes lands there. One the user
// moved meanwhile stays where the user put it.
TEST_F(FormTest, WindowsTheScrollBarsMovedInGoBackWhenTheLargerWindowGoes) {
  mdi->resize(789, 587);
  QCoreApplication::processEvents();
  QMdiArea* area = mdi->mdiArea();
  const QRect room = area->viewport()->rect();
  const auto subOf = [](Form* f) { return qobject_cast<QMdiSubWindow*>(f->parentWidget()); };
  // Against the area's bottom and its right edge, where the bars come.
  auto* low = new SheetForm(1);
  low->Move(0, Twips::fromPixels(room.height() - 200), 4000, 3000);
  low->Show();
  auto* right = new SheetForm(2);
  right->Move(Twips::fromPixels(room.width() - 200), 0, 3000, 2000);
  right->Show();
  QCoreApplication::processEvents();
  const QPoint lowAt = subOf(low)->pos(), rightAt = subOf(right)->pos();
  ASSERT_EQ(subOf(low)->geometry().bottom(), room.bottom());
  ASSERT_EQ(subOf(right)->geometry().right(), room.right());
  const auto openLarge = [&] {
    auto* large = new KeptSizeForm("frmOption", QSize(room.width() + 100, room.height() + 100));
    large->Show();
    QCoreApplication::processEvents();
    EXPECT_LT(area->viewport()->height(), room.height()) << "the larger window brings the scroll bars";
    EXPECT_TRUE(area->viewport()->rect().contains(subOf(low)->geometry())) << "moved in above the bar";
    return large;
  };
  struct Road {
    const char* name;
    std::function<void(Form* large)> go;
  };
  const Road roads[] = {
      {"closed", [](Form* large) { large->Unload(); }},
      {"maximised and restored", [](Form* large) {
         large->setWindowState(WindowStateMaximized);
         QCoreApplication::processEvents();
         large->setWindowState(WindowStateNormal);
         QCoreApplication::processEvents();
         large->Unload();
       }},
      {"a neighbour maximised, restored and closed, then the larger window closed", [&](Form* large) {
         auto* neighbour = new SheetForm(3);
         neighbour->Show();
         neighbour->setWindowState(WindowStateMaximized);
         QCoreApplication::processEvents();
         neighbour->setWindowState(WindowStateNormal);
         QCoreApplication::processEvents();
         neighbour->Unload();
         QCoreApplication::processEvents();
         large->Unload();
       }},
  };
  for (const Road& r : roads) {
    Form* large = openLarge();
    r.go(large);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The area takes its bars off once its children have settled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return area->viewport()->rect() == room; }, 2000)) << r.name;
    EXPECT_EQ(subOf(low)->pos(), lowAt) << r.name;
    EXPECT_EQ(subOf(right)->pos(), rightAt) << r.name;
  }
  // Moved by the user while the bars were there: where the user put it.
  Form* large = openLarge();
  subOf(low)->move(20, 30);
  large->Unload();
  QCoreApplication::processEvents();
  ASSERT_TRUE(QTest::qWaitFor([&] { return area->viewport()->rect() == room; }, 2000));
  EXPECT_EQ(subOf(low)->pos(), QPoint(20, 30));
  EXPECT_EQ(subOf(right)->pos(), rightAt);
}

// A maximised window takes the area's scroll bars away and with them where
// the user had scrolled the area to; once it is restored or closed, the
// area is scrolled back there, so the windows beside a wider one are where
// they were (the sheet opened from 全クラス授業時数一覧表 moved by the scroll).
// A scroll of the user's own after that is kept.
TEST_F(FormTest, TheAreaIsScrolledBackWhereItWasWhenAMaximisedNeighbourGoes) {
  mdi->resize(789, 587);
  QCoreApplication::processEvents();
  QMdiArea* area = mdi->mdiArea();
  const QRect room = area->viewport()->rect();
  const auto subOf = [](Form* f) { return qobject_cast<QMdiSubWindow*>(f->parentWidget()); };
  auto* wide = new KeptSizeForm("frmOption", QSize(room.width() + 60, 200));
  wide->Show();
  auto* sheet = new SheetForm(1);
  sheet->Move(Twips::fromPixels(300), Twips::fromPixels(250), 3000, 2000);
  sheet->Show();
  QCoreApplication::processEvents();
  QScrollBar* bar = area->horizontalScrollBar();
  ASSERT_GE(bar->maximum(), 40) << "the wider window brings the bar";
  bar->setValue(40);
  QCoreApplication::processEvents();
  const QPoint at = subOf(sheet)->pos();
  struct Road {
    const char* name;
    bool restored;
  };
  for (const Road r : {Road{"restored, then closed", true}, Road{"closed maximised", false}}) {
    auto* neighbour = new SheetForm(2);
    neighbour->Show();
    neighbour->setWindowState(WindowStateMaximized);
    QCoreApplication::processEvents();
    if (r.restored) {
      neighbour->setWindowState(WindowStateNormal);
      QCoreApplication::processEvents();
    }
    neighbour->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closed maximised, it hands the maximise on to the window activated
    // next: restored, that one is back where it was.
    for (QMdiSubWindow* s : area->subWindowList())
      if (s->isMaximized()) s->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return subOf(sheet)->pos() == at; }, 2000))
        << r.name << ": " << subOf(sheet)->x() << "," << subOf(sheet)->y() << " for " << at.x() << "," << at.y();
    EXPECT_EQ(bar->value(), 40) << r.name;
  }
  bar->setValue(10);
  QCoreApplication::processEvents();
  auto* neighbour = new SheetForm(2);
  neighbour->Show();
  neighbour->setWindowState(WindowStateMaximized);
  QCoreApplication::processEvents();
  neighbour->setWindowState(WindowStateNormal);
  neighbour->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == 10; }, 2000)) << bar->value();
  EXPECT_EQ(subOf(sheet)->pos(), at + QPoint(30, 0));
}

// 並べて表示 in a small main window: a window that keeps a size larger than
// its tile stays inside the client area, and one larger than the area starts
// at its corner.
TEST_F(FormTest, TiledWindowsThatKeepTheirSizeStayInsideTheClientArea) {
  mdi->resize(789, 587);
  QCoreApplication::processEvents();
  QMdiArea* area = mdi->mdiArea();
  const int roomHeight = area->viewport()->height();
  auto* tall = new KeptSizeForm("frmOptionV", QSize(352, roomHeight + 60));
  tall->Show();
  auto* wide = new KeptSizeForm("frmTeachA", QSize(587, 293));
  wide->Show();
  auto* plain = new SheetForm(1);
  plain->Show();
  QCoreApplication::processEvents();
  mdi->Arrange(1);
  QCoreApplication::processEvents();
  const QRect room = area->viewport()->rect();
  auto* st = qobject_cast<QMdiSubWindow*>(tall->parentWidget());
  EXPECT_EQ(st->pos(), QPoint(0, 0)) << st->x() << "," << st->y();
  EXPECT_LE(st->geometry().right(), room.right());
  for (Form* f : {static_cast<Form*>(wide), static_cast<Form*>(plain)})
    EXPECT_TRUE(room.contains(f->parentWidget()->geometry()))
        << f->ClassName() << " at " << f->parentWidget()->x() << "," << f->parentWidget()->y() << " "
        << f->parentWidget()->width() << "x" << f->parentWidget()->height();
}

// 重ねて表示: each window keeps its size, the windows step down from the
// corner one caption apart, the one in front stays in front.
TEST_F(FormTest, CascadeKeepsEachWindowsOwnSize) {
  std::vector<SheetForm*> forms;
  const QSize sizes[] = {{200, 150}, {320, 260}, {150, 120}};
  for (int k = 0; k < 3; ++k) {
    forms.push_back(new SheetForm(k + 1));
    forms.back()->Show();
    qobject_cast<QMdiSubWindow*>(forms.back()->parentWidget())->setGeometry(QRect(QPoint(300 - 80 * k, 40 * k), sizes[k]));
  }
  forms[1]->setWindowState(WindowStateMaximized);
  forms[0]->ZOrder();
  mdi->Arrange(0);
  QPoint last(-1, -1);
  for (QMdiSubWindow* w : mdi->mdiArea()->subWindowList(QMdiArea::StackingOrder)) {
    EXPECT_FALSE(w->isMaximized());
    EXPECT_GT(w->x(), last.x());
    EXPECT_GT(w->y(), last.y());
    EXPECT_EQ(w->x(), w->y());
    last = w->pos();
  }
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(forms[k]->parentWidget())->size(), sizes[k]) << k;
  EXPECT_EQ(mdi->ActiveForm(), forms[0]);
  EXPECT_EQ(mdi->mdiArea()->subWindowList(QMdiArea::StackingOrder).last()->widget(), forms[0]);
}

// A child window that stays on top stays above the others, however they
// come to the front.
TEST_F(FormTest, AChildWindowThatStaysOnTopStaysAbove) {
  auto* top = new SheetForm(1);
  auto* other = new SheetForm(2);
  top->Move(0, 0, 3000, 1500);
  other->Move(3600, 2200, 4500, 3000);
  top->Show();
  auto* topSub = qobject_cast<QMdiSubWindow*>(top->parentWidget());
  topSub->setWindowFlags(topSub->windowFlags() | Qt::WindowStaysOnTopHint);
  top->Show();
  auto front = [this] { return mdi->mdiArea()->subWindowList(QMdiArea::StackingOrder).last()->widget(); };
  other->Show();
  EXPECT_EQ(front(), top);
  other->ZOrder();
  EXPECT_EQ(front(), top);
  other->setWindowState(WindowStateNormal);
  EXPECT_EQ(front(), top);
  QTest::mouseClick(mdi->windowHandle(), Qt::LeftButton, {},
                    other->mapTo(mdi, QPoint(other->width() / 2, other->height() / 2)));
  EXPECT_EQ(mdi->ActiveForm(), other);
  EXPECT_EQ(front(), top);
  mdi->Arrange(0);
  EXPECT_EQ(front(), top);
}

// The main window comes back to the front after a window of its own that
// disabled it (a proposal or a choice window) has closed: the child window the
// user works in stays in front, maximised as it was, not the child window
// that was opened first.
TEST_F(FormTest, TheActiveChildStaysInFrontWhenTheMainWindowComesBack) {
  auto* first = new SheetForm(1);
  auto* work = new SheetForm(2);
  auto* button = new QPushButton(work);
  first->Show();
  work->Show();
  work->ZOrder();
  work->setWindowState(WindowStateMaximized);
  mdi->activateWindow();
  button->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(mdi->ActiveForm(), work);
  ASSERT_TRUE(button->hasFocus());

  QWidget other;
  other.show();
  other.activateWindow();
  mdi->setEnabled(false);
  QCoreApplication::processEvents();
  other.close();
  mdi->setEnabled(true);
  mdi->activateWindow();
  QCoreApplication::processEvents();
  EXPECT_EQ(mdi->ActiveForm(), work);
  EXPECT_FALSE(first->parentWidget()->isMaximized());
  EXPECT_EQ(mdi->mdiArea()->subWindowList(QMdiArea::StackingOrder).last()->widget(), work);
}

// A child window disabled and enabled again (the overview's size options do
// so while they lay the window out) keeps its focused control, as the classic
// windows do: Qt leaves the focus nowhere meanwhile and the keys would go to
// the main window. A focus the program put elsewhere stays as it is; a
// control that went away meanwhile leaves the keys with the window's own
// control, never nowhere.
TEST_F(FormTest, AWindowDisabledAndEnabledAgainKeepsItsFocusedControl) {
  QWidget dialog;
  struct Case {
    const char* what;
    std::function<void()> before;
    std::function<void(QWidget* kept, QWidget* elsewhere)> meanwhile;
    bool back;
    bool toFirst = false;  // the keys on the window's first control instead
  };
  const auto none = [] {};
  const Case cases[] = {
      {"nothing else", none, [](QWidget*, QWidget*) {}, true},
      // A dialog of the window's own had the keys and has just closed; the
      // activation is not back yet when the window is disabled.
      {"after a dialog",
       [&dialog] {
         dialog.show();
         dialog.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
         dialog.hide();
       },
       [](QWidget*, QWidget*) {}, true},
      {"control hidden", none, [](QWidget* kept, QWidget*) { kept->hide(); }, false, true},
      {"focus put on another window's control", none, [](QWidget*, QWidget* elsewhere) { elsewhere->setFocus(); }, false},
  };
  auto* other = new SheetForm(2);
  auto* elsewhere = new QPushButton(QStringLiteral("閉じる"), other);
  other->Move(4000, 0, 3000, 1500);
  other->Show();
  for (const Case& c : cases) {
    auto* w = new SheetForm(1);
    auto* first = new QPushButton(QStringLiteral("ＯＫ"), w);
    auto* kept = new QPushButton(QStringLiteral("中"), w);
    kept->move(0, 40);
    w->Move(0, 0, 3000, 1500);
    w->Show();
    w->ZOrder();
    mdi->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
    kept->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(kept->hasFocus()) << c.what;
    c.before();
    w->setEnabled(false);
    c.meanwhile(kept, elsewhere);
    w->setEnabled(true);
    mdi->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
    QCoreApplication::processEvents();
    EXPECT_EQ(kept->hasFocus(), c.back) << c.what;
    EXPECT_EQ(first->hasFocus(), c.toFirst) << c.what;
    w->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  other->Unload();
}

// A box whose leaving stores and refreshes every view disables the windows
// and enables them again while Qt is still handing the focus on (the tile
// lists' refresh does so, the main window with the others, and with it every
// child window but the list's own): the focus goes where the user sent it, in
// the same window or another one, the next letter lands there, not in the box
// left, and every window is enabled again (a focus given inside Qt's walk
// over the child windows reordered them, and the one skipped stayed disabled).
TEST_F(FormTest, AWindowDisabledWhileTheFocusIsHandedOnGivesItWhereItWasSent) {
  struct Refresh : QObject {
    std::vector<QWidget*> windows;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() != QEvent::FocusOut) return false;
      for (QWidget* w : windows) w->setEnabled(false);
      QCoreApplication::processEvents();
      for (QWidget* w : windows) w->setEnabled(true);
      return false;
    }
  } refresh;
  auto* a = new SheetForm(1);
  auto* left = new QLineEdit(a);
  auto* right = new QLineEdit(a);
  right->move(0, 40);
  a->Move(0, 0, 3000, 1500);
  auto* b = new SheetForm(2);
  auto* other = new QLineEdit(b);
  b->Move(4000, 0, 3000, 1500);
  left->installEventFilter(&refresh);
  b->Show();
  a->Show();
  mdi->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
  struct Case {
    const char* what;
    std::vector<QWidget*> refreshed;
    std::function<void()> move;
    QLineEdit* to;
  } cases[] = {
      {"Tab", {a, b}, [&] { QTest::keyClick(left, Qt::Key_Tab); }, right},
      {"a click on the box beside", {a, b}, [&] { QTest::mouseClick(right, Qt::LeftButton); }, right},
      {"a click on another window's box", {a, b}, [&] { QTest::mouseClick(other, Qt::LeftButton); }, other},
      {"Tab, the main window refreshed", {mdi}, [&] { QTest::keyClick(left, Qt::Key_Tab); }, right},
      {"a click on another window's box, the main window refreshed",
       {mdi},
       [&] { QTest::mouseClick(other, Qt::LeftButton); },
       other},
  };
  for (const Case& c : cases) {
    refresh.windows = {};
    a->ZOrder();
    QTest::mouseClick(left, Qt::LeftButton);
    ASSERT_TRUE(left->hasFocus()) << c.what;
    left->clear();
    c.to->clear();
    QTest::keyClicks(left, "2");
    refresh.windows = c.refreshed;
    c.move();
    QCoreApplication::processEvents();
    EXPECT_TRUE(a->isEnabled() && b->isEnabled()) << c.what;
    const test::TypedKey k = test::typeKey(Qt::Key_X);
    EXPECT_TRUE(test::controlTook(k, c.to)) << c.what << ": " << k;
    EXPECT_EQ(left->text().toStdString(), "2") << c.what;
  }
  refresh.windows = {a, b};
  // Another program's window taking the activation is no hand-over: the box
  // has the keys again when the program comes back.
  a->ZOrder();
  QTest::mouseClick(left, Qt::LeftButton);
  ASSERT_TRUE(left->hasFocus());
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  mdi->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
  QCoreApplication::processEvents();
  EXPECT_TRUE(left->hasFocus());
  a->Unload();
  b->Unload();
}

// The window manager's next size for the main window, queued as it is while
// the program still lays out the last one.
class QueuedWindowManagerSize : public QObject {
public:
  explicit QueuedWindowManagerSize(QWidget* window) : window_(window) {}
  void queue(QSize to) {
    to_ = to;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
  }
  int deliveredInsideAResize = 0;
  bool resizing = false;

protected:
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    if (resizing) ++deliveredInsideAResize;
    window_->resize(to_);
    return true;
  }

private:
  QWidget* window_;
  QSize to_;
};

// A child window whose Form_Resize turns the message loop, as the tile lists
// do, while the window manager's next size of the main window is queued.
class TurningForm : public Form {
public:
  TurningForm(const char* name, QueuedWindowManagerSize& wm) : Form(name), wm_(wm) {}
  QSize next;

protected:
  void Form_Resize() override {
    if (next.isValid()) wm_.queue(std::exchange(next, QSize()));
    DoEvents();
  }

private:
  QueuedWindowManagerSize& wm_;
};

// 並べて表示, then the main window maximised and sized again by the window
// manager: each size is laid out in one pass, the next one after it, and the
// client area moves without an animation object (a nested pass used to stop
// and free the one whose start was still running, and the program crashed).
TEST_F(FormTest, AMainWindowResizeOverTiledWindowsIsLaidOutInOnePass) {
  sAppStyleSET();
  setDoEventsHook([] { sMessageLoopTurn(); });
  QueuedWindowManagerSize wm(mdi);
  std::vector<TurningForm*> forms;
  for (const char* name : {"frmTeachA", "frmTeachS", "frmOption"}) {
    forms.push_back(new TurningForm(name, wm));
    forms.back()->Show();
  }
  mdi->Arrange(1);
  QCoreApplication::processEvents();
  const auto before = mdi->mdiArea()->findChildren<QPropertyAnimation*>();
  int animations = 0;
  for (int k = 0; k < 8; ++k) {
    const QSize later(760 - 10 * k, 560 - 5 * k);
    forms[k % 3]->next = later;
    wm.resizing = true;
    mdi->resize(1000 + 10 * k, 740 + 5 * k);
    wm.resizing = false;
    for (auto* a : mdi->mdiArea()->findChildren<QPropertyAnimation*>()) animations += before.contains(a) ? 0 : 1;
    QCoreApplication::processEvents();
    EXPECT_EQ(mdi->size(), later) << "size " << k;
  }
  EXPECT_EQ(wm.deliveredInsideAResize, 0);
  EXPECT_EQ(animations, 0);
  setDoEventsHook(nullptr);
}

// The child window the user works in goes (closed, or hidden by the program)
// while a window opened before it lies behind it: the one in front of those
// still shown becomes the active window, not the next one in creation order
// (the window opened first) nor the next in the focus chain, and nothing comes
// from behind. Maximised and restored first, the window does not go. Hidden
// while maximised, it hands the maximise on with the activation, and removed
// later, hidden, it leaves no maximise for a window activated after that.
TEST_F(FormTest, AChildWindowThatGoesHandsTheActivationToTheOneInFront) {
  enum class Going { Closed, Hidden, ClosedBelowAHiddenOne, HiddenMaximised };
  for (Going how : {Going::Closed, Going::Hidden, Going::ClosedBelowAHiddenOne, Going::HiddenMaximised}) {
    SCOPED_TRACE(static_cast<int>(how));
    QPointer<SheetForm> first = new SheetForm(1);
    QPointer<SheetForm> work = new SheetForm(2);
    QPointer<SheetForm> gone = new SheetForm(3);
    auto* button = new QPushButton(gone);
    first->Move(0, 0, 3000, 2000);
    work->Move(1500, 1000, 3000, 2000);
    gone->Move(3000, 2000, 3000, 2000);
    for (Form* f : {first.data(), work.data(), gone.data()}) {
      f->Show();
      f->ZOrder();
    }
    QPointer<SheetForm> loaded;
    if (how == Going::ClosedBelowAHiddenOne) loaded = new SheetForm(4);  // loaded, not shown
    mdi->activateWindow();
    button->setFocus();
    QCoreApplication::processEvents();
    int othersActivated = 0;
    const auto spy = QObject::connect(mdi->mdiArea(), &QMdiArea::subWindowActivated, [&](QMdiSubWindow* w) {
      if (w && w->widget() != gone) ++othersActivated;
    });
    gone->setWindowState(WindowStateMaximized);
    if (how != Going::HiddenMaximised) gone->setWindowState(WindowStateNormal);
    QCoreApplication::processEvents();
    QObject::disconnect(spy);
    ASSERT_EQ(mdi->ActiveForm(), gone.data());
    ASSERT_EQ(othersActivated, 0);

    if (how == Going::Hidden || how == Going::HiddenMaximised) gone->Hide();
    else gone->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    mdi->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(mdi->ActiveForm(), work.data());
    QList<QWidget*> shown;
    for (QMdiSubWindow* w : mdi->mdiArea()->subWindowList(QMdiArea::StackingOrder))
      if (w->isVisible()) shown << w->widget();
    EXPECT_EQ(shown, (QList<QWidget*>{first.data(), work.data()}));
    if (how == Going::HiddenMaximised) {
      auto* workSub = qobject_cast<QMdiSubWindow*>(work->parentWidget());
      EXPECT_TRUE(workSub->isMaximized()) << "the maximise goes with the activation";
      workSub->showNormal();
      gone->Unload();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      first->ZOrder();
      QCoreApplication::processEvents();
      EXPECT_FALSE(first->parentWidget()->isMaximized()) << "activated after the hidden window's removal";
    }
    for (const QPointer<SheetForm>& f : {first, work, gone, loaded})
      if (f) f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A child window closed by its own button while it is maximised puts itself
// back to its normal state on the way out (to keep its size). On a real
// display Qt then activates the child window in front with the keys on no
// control; the close over, that window has them, and with no control of its
// own (時間割情報) it takes them itself, where Ctrl+F6, Alt and F10 go on
// from. Closed in the normal state alike, and when Qt gives the keys itself.
TEST_F(FormTest, AChildWindowClosedByItsButtonLeavesTheKeysWithTheOneInFront) {
  class SizeKeptForm : public Form {
  public:
    SizeKeptForm() : Form("frmClassJS") {}
    std::function<void()> display;

  protected:
    void Form_Unload(int&) override {
      setWindowState(WindowStateNormal);
      if (display) display();
    }
  };
  for (const bool lost : {true, false}) {
    for (const int state : {WindowStateMaximized, WindowStateNormal}) {
      SCOPED_TRACE(std::to_string(state) + (lost ? " keys lost" : ""));
      QPointer<Form> info = new Form("frmAutoReport");
      new QLabel(QStringLiteral("時間割情報"), info);
      info->Move(0, 0, 3000, 1500);
      QPointer<SizeKeptForm> gone = new SizeKeptForm;
      auto* close = new QPushButton(QStringLiteral("閉じる"), gone);
      QObject::connect(close, &QPushButton::clicked, gone, [&gone] { gone->Unload(); });
      gone->Move(1500, 1000, 3000, 2000);
      for (Form* f : {info.data(), static_cast<Form*>(gone.data())}) {
        f->Show();
        f->ZOrder();
      }
      if (lost)
        gone->display = [&info] {
          auto* sub = qobject_cast<QMdiSubWindow*>(info->parentWidget());
          sub->mdiArea()->setActiveSubWindow(sub);
          if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        };
      mdi->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
      gone->setWindowState(state);
      close->setFocus();
      QCoreApplication::processEvents();
      ASSERT_TRUE(close->hasFocus());
      QTest::keyClick(close, Qt::Key_Space);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
      ASSERT_FALSE(gone);
      EXPECT_EQ(mdi->ActiveForm(), info.data());
      const test::TypedKey k = test::typeKey();
      EXPECT_TRUE(test::windowTook(k, info)) << k;
      info->Unload();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

// A window's handler turns the message loop, and the window is unloaded in
// that turn (a click, a timer, a queued close): the window stays in memory
// until the handler has returned, then goes.
TEST_F(FormTest, AWindowUnloadedInATurnOfItsOwnHandlerIsFreedAfterIt) {
  setDoEventsHook([] { sMessageLoopTurn(); });
  QPointer<SheetForm> w = new SheetForm(1);
  w->Show();
  bool aliveAfterTheTurns = false;
  QEventLoop loop;
  QTimer::singleShot(0, w, [&] {
    QTimer::singleShot(0, w, [&] { w->Unload(); });
    DoEvents();
    DoEvents();
    aliveAfterTheTurns = !w.isNull() && !w->isLoaded();
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
  });
  loop.exec();
  EXPECT_TRUE(aliveAfterTheTurns);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  setDoEventsHook(nullptr);
}

// A thread with an event loop of its own (the session bus has one) frees its
// object by deleteLater while the GUI thread is inside a turn: that thread's
// loop frees it there and then; only the GUI thread's deletions are held.
TEST_F(FormTest, AnotherThreadsDeferredDeletionIsNotHeldByAGuiTurn) {
  setDoEventsHook([] { sMessageLoopTurn(); });
  QThread worker;
  worker.start();
  auto* obj = new QObject;
  obj->moveToThread(&worker);
  QSemaphore freed;
  QThread* freedIn = nullptr;
  QObject::connect(obj, &QObject::destroyed, [&] {
    freedIn = QThread::currentThread();
    freed.release();
  });
  bool freedInTheTurn = false;
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [&] {
    QTimer::singleShot(0, &loop, [&] {
      obj->deleteLater();
      freedInTheTurn = freed.tryAcquire(1, 5000);
    });
    DoEvents();
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
  });
  loop.exec();
  if (!freedInTheTurn) freed.tryAcquire(1, 5000);
  worker.quit();
  worker.wait();
  EXPECT_TRUE(freedInTheTurn);
  EXPECT_EQ(freedIn, &worker);
  setDoEventsHook(nullptr);
}

// The window's own double click: on its background or through a disabled
// control, never through an enabled one (a label passes its double clicks
// up to the window, but it is the label's).
TEST_F(FormTest, DoubleClickOnTheWindowsOwnArea) {
  QPointer<Form> w = new Form("frmNOKORI");
  w->Move(0, 0, 6000, 4500);
  auto* label = new QLabel("ラベル", w);
  label->setGeometry(10, 10, 80, 20);
  auto* off = new QLabel("無効", w);
  off->setGeometry(10, 40, 80, 20);
  off->setEnabled(false);
  auto* button = new QPushButton("閉じる", w);
  button->setGeometry(10, 70, 80, 24);
  int clicks = 0;
  w->DblClick = [&] { ++clicks; };
  w->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window()));
  const struct {
    QWidget* target;
    int runs;
  } cases[] = {{w, 1}, {label, 0}, {off, 1}, {button, 0}};
  for (const auto& c : cases) {
    clicks = 0;
    const QPoint at = c.target == w.data() ? QPoint(200, 150) : c.target->rect().center();
    QTest::mouseDClick(c.target, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks, c.runs) << c.target->metaObject()->className();
  }
  // The right button's double click is not the window's.
  clicks = 0;
  QMouseEvent right(QEvent::MouseButtonDblClick, QPointF(200, 150), w->mapToGlobal(QPointF(200, 150)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &right);
  EXPECT_EQ(clicks, 0);
  w->Unload();
}

}  // namespace
}  // namespace hm
