// A change of a child window's state (maximised, restored by the menu bar's
// button or the window menu, minimised and restored), a switch away and back
// and a save are no Tab: the entry typed into the group editor's short-name
// boxes is kept (never refilled from the record over it), and the user's next
// key lands in the box the user was in, not in the one a Tab would go to.
#include <gtest/gtest.h>

#include <QMenuBar>

#include "common/childwin.h"
#include "platform/qt/window_rules.h"
#include "tests/platform_qt/typed_key.h"
#include "tests/rules/leave_fixture.h"

namespace hm::test {
namespace {

class StateKeys : public LeaveWindows {};

using Walk = void (*)(mdi2018& main, QMdiSubWindow* sub, QMdiSubWindow* other);

// The state the window is put in before the user types (none: normal), and
// the road taken after.
struct StateRoad {
  const char* name;
  Walk before;
  Walk go;
};

void maximised(mdi2018&, QMdiSubWindow* sub, QMdiSubWindow*) {
  ASSERT_FALSE(sub->isMaximized());
  roadCaptionClick(sub, QStyle::SC_TitleBarMaxButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return sub->isMaximized(); }));
}

const StateRoad kStateRoads[] = {
    {"maximised", nullptr, maximised},
    {"typed maximised, restored by the menu bar's button", maximised,
     [](mdi2018& main, QMdiSubWindow* sub, QMdiSubWindow*) {
       QWidget* corner = main.menuBar()->cornerWidget(Qt::TopRightCorner);
       ASSERT_TRUE(corner && corner->isVisible());
       // The middle one of minimise, restore and close.
       QTest::mouseClick(corner, Qt::LeftButton, {}, QPoint(corner->width() / 2, corner->height() / 2));
       ASSERT_TRUE(QTest::qWaitFor([&] { return !sub->isMaximized(); }));
     }},
    {"typed maximised, Alt+minus, 元のサイズに戻す", maximised,
     [](mdi2018&, QMdiSubWindow* sub, QMdiSubWindow*) {
       roadKey(Qt::Key_Minus, Qt::AltModifier);
       ASSERT_TRUE(roadChoose(QString::fromUtf8("元のサイズに戻す"), "Restore"));
       ASSERT_TRUE(QTest::qWaitFor([&] { return !sub->isMaximized(); }));
     }},
    {"minimised and restored by the caption's buttons", nullptr,
     [](mdi2018&, QMdiSubWindow* sub, QMdiSubWindow*) {
       roadCaptionClick(sub, QStyle::SC_TitleBarMinButton);
       ASSERT_TRUE(QTest::qWaitFor([&] { return sub->isMinimized(); }));
       roadCaptionClick(sub, QStyle::SC_TitleBarNormalButton);
       ASSERT_TRUE(QTest::qWaitFor([&] { return !sub->isMinimized(); }));
     }},
    {"Ctrl+F6 and back", nullptr,
     [](mdi2018& main, QMdiSubWindow* sub, QMdiSubWindow* other) {
       roadKey(Qt::Key_F6, Qt::ControlModifier);
       ASSERT_TRUE(QTest::qWaitFor([&] { return main.mdiArea()->activeSubWindow() == other; }));
       roadKey(Qt::Key_F6, Qt::ControlModifier);
       ASSERT_TRUE(QTest::qWaitFor([&] { return main.mdiArea()->activeSubWindow() == sub; }));
     }},
    {"ウィンドウ and back", nullptr,
     [](mdi2018& main, QMdiSubWindow* sub, QMdiSubWindow* other) {
       roadKey(Qt::Key_W, Qt::AltModifier);
       ASSERT_TRUE(roadChoose(other->windowTitle()));
       ASSERT_TRUE(QTest::qWaitFor([&] { return main.mdiArea()->activeSubWindow() == other; }));
       roadKey(Qt::Key_W, Qt::AltModifier);
       ASSERT_TRUE(roadChoose(sub->windowTitle()));
       ASSERT_TRUE(QTest::qWaitFor([&] { return main.mdiArea()->activeSubWindow() == sub; }));
     }},
    {"上書き保存", nullptr,
     [](mdi2018&, QMdiSubWindow*, QMdiSubWindow*) {
       roadKey(Qt::Key_F, Qt::AltModifier);
       ASSERT_TRUE(roadChoose(QString::fromUtf8("上書き保存")));
     }},
};

TEST_F(StateKeys, AStateChangeASwitchOrASaveKeepsTheGroupEditorsEntryAndTheKeysInItsBox) {
  struct Box {
    const char* name;
    QWidget* (*of)(frmSJyugyo&);
    const char* typed;  // with the road's number; nullptr: the user only went into the box
    std::string (*stored)();
  } boxes_[] = {
      {"略称１", [](frmSJyugyo& w) -> QWidget* { return w.TextRY1; }, "Q",
       [] { return Trim(gData.SJyugyoTbl[1].Ryaku1.view()); }},
      {"略称２", [](frmSJyugyo& w) -> QWidget* { return w.TextRY2; }, "P",
       [] { return Trim(gData.SJyugyoTbl[1].Ryaku2.view()); }},
      {"選択授業名", [](frmSJyugyo& w) -> QWidget* { return w.ComboS; }, nullptr, nullptr},
  };
  QPointer<Form> f = shown("frmSJyugyo");
  ASSERT_TRUE(f);
  auto* w = as<frmSJyugyo>(f);
  QPointer<QMdiSubWindow> sub = frameOf(w), other = frameOf(info);
  ASSERT_TRUE(sub && other);
  boxes.file = path();
  for (const Box& b : boxes_)
    for (const StateRoad& road : kStateRoads) {
      SCOPED_TRACE(std::string(b.name) + ", " + road.name);
      if (!fWindowNormal(sub)) sub->showNormal();
      main->mdiArea()->setActiveSubWindow(sub);
      ASSERT_TRUE(QTest::qWaitFor([&] { return fWindowNormal(sub) && main->mdiArea()->activeSubWindow() == sub; }));
      for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
      if (road.before) road.before(*main, sub, other);
      if (HasFatalFailure()) return;
      QWidget* box = b.of(*w);
      // Each row's own entry: the record may hold the one before.
      const std::string typed = b.typed ? std::string(b.typed) + std::to_string(&road - kStateRoads) : "";
      if (b.typed) {
        typeInto(box, typed.c_str());
      } else {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus() || box->isAncestorOf(QApplication::focusWidget()); }));
      }
      if (HasFatalFailure()) return;
      gData.DataChanged = 1;
      road.go(*main, sub, other);
      if (HasFatalFailure()) return;
      roadMenusClose();
      if (b.typed) {
        EXPECT_EQ(Trim(typed_key_detail::textOf(box).toStdString()), typed) << "the box keeps the entry";
      }
      // End and Backspace change the text of whichever box has the keys (a
      // letter would be refused by a short name's full field).
      typeKey(Qt::Key_End);
      const TypedKey k = typeKey(Qt::Key_Backspace);
      EXPECT_TRUE(controlTook(k, box)) << k;
      EXPECT_EQ(main->ActiveForm(), w);
      if (!b.typed) {
        // The group's name as it was: the Backspace renames nothing.
        w->ComboS->setEditText(QString::fromUtf8("選択A"));
        continue;
      }
      // What the box holds is what the save writes.
      const std::string now = Trim(typed_key_detail::textOf(box).toStdString());
      roadKey(Qt::Key_F, Qt::AltModifier);
      ASSERT_TRUE(roadChoose(QString::fromUtf8("上書き保存")));
      roadMenusClose();
      EXPECT_EQ(b.stored(), now) << "the save holds the box's text";
    }
}
// 先生の詳細 with the keys in 校務, maximised and restored by the menu bar's
// button: every later return to the sheet (Ctrl+F6, ウィンドウ, Ctrl+Shift+F6,
// a press on its caption) gives 校務 the keys again.
TEST_F(StateKeys, TheTeacherSheetRestoredFromMaximisedTakesTheKeysBackOnEveryReturn) {
  QPointer<Form> f = openSheet(SheetKind::Teach, "frmTeachS");
  ASSERT_TRUE(f);
  auto* w = as<frmSheetS>(f);
  QPointer<QMdiSubWindow> sub = frameOf(w), other = frameOf(info);
  ASSERT_TRUE(sub && other);
  main->mdiArea()->setActiveSubWindow(sub);
  QLineEdit* koumu = w->Text1[0];
  ASSERT_TRUE(koumu);
  typeInto(koumu, "k");
  if (HasFatalFailure()) return;
  roadCaptionClick(sub, QStyle::SC_TitleBarMaxButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return sub->isMaximized(); }));
  QWidget* corner = main->menuBar()->cornerWidget(Qt::TopRightCorner);
  ASSERT_TRUE(corner && corner->isVisible());
  QTest::mouseClick(corner, Qt::LeftButton, {}, QPoint(corner->width() / 2, corner->height() / 2));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !sub->isMaximized(); }));
  {
    const TypedKey k = typeKey(Qt::Key_M);
    EXPECT_TRUE(controlTook(k, koumu)) << "restored: " << k;
  }
  const struct {
    const char* road;
    std::function<void()> away, back;
  } returns[] = {
      {"Ctrl+F6", [] { roadKey(Qt::Key_F6, Qt::ControlModifier); }, [] { roadKey(Qt::Key_F6, Qt::ControlModifier); }},
      {"ウィンドウ",
       [&] {
         roadKey(Qt::Key_W, Qt::AltModifier);
         ASSERT_TRUE(roadChoose(other->windowTitle()));
       },
       [&] {
         roadKey(Qt::Key_W, Qt::AltModifier);
         ASSERT_TRUE(roadChoose(sub->windowTitle()));
       }},
      {"Ctrl+Shift+F6", [] { roadKey(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier); },
       [] { roadKey(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier); }},
      {"Ctrl+F6, a press on the sheet's caption", [] { roadKey(Qt::Key_F6, Qt::ControlModifier); },
       [&] { roadPressFrame(sub, QPoint(sub->width() / 2, sub->widget()->geometry().top() / 2)); }},
  };
  for (const auto& r : returns) {
    SCOPED_TRACE(r.road);
    r.away();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->mdiArea()->activeSubWindow() == other; }));
    r.back();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->mdiArea()->activeSubWindow() == sub; }));
    const TypedKey k = typeKey(Qt::Key_M);
    EXPECT_TRUE(controlTook(k, koumu)) << k;
    EXPECT_EQ(main->ActiveForm(), w);
  }
}

// A window closed while maximised, by its own close (Ctrl+F4) or by the
// program closing every child window (開く, a recent file), opens again at
// its normal rectangle inside the workspace, with the focus where a fresh
// opening puts it; the same after a second such close.
TEST_F(StateKeys, AWindowClosedMaximisedOpensAgainAtItsNormalRectangle) {
  struct Family {
    const char* name;
    bool byProgram;
  } families[] = {{"frmJyugyo", false}, {"frmRoomA", true}, {"frmJyugyo", true}};
  const QRect room = main->mdiArea()->viewport()->rect();
  for (const Family& fam : families) {
    SCOPED_TRACE(std::string(fam.name) + (fam.byProgram ? ", closed with every child window" : ", Ctrl+F4"));
    auto close = [&](QMdiSubWindow* frame) {
      if (fam.byProgram) {
        subFormsUnload();
      } else {
        main->mdiArea()->setActiveSubWindow(frame);
        roadKey(Qt::Key_F4, Qt::ControlModifier);
      }
      flushDeletes();
    };
    // The opening after the same close made in the normal state is the fresh
    // one: the program's close takes 時間割情報 with it.
    QPointer<Form> f = shown(fam.name);
    ASSERT_TRUE(f);
    close(frameOf(f));
    f = shown(fam.name);
    ASSERT_TRUE(f);
    QPointer<QMdiSubWindow> sub = frameOf(f);
    ASSERT_TRUE(sub);
    const QRect fresh = sub->geometry();
    // Where a fresh opening puts the focus, by the control's kind and text
    // (the window is made anew).
    auto focusOf = [](const Form* w) {
      const QWidget* c = w->focusWidget();
      return c ? QString::fromLatin1(c->metaObject()->className()) + u' ' + c->property("text").toString() : QString();
    };
    const QString firstFocus = focusOf(f);
    EXPECT_TRUE(room.contains(fresh)) << "opens inside the workspace";
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      sub->showMaximized();
      ASSERT_TRUE(QTest::qWaitFor([&] { return sub->isMaximized(); }));
      close(sub);
      ASSERT_FALSE(fFormFind(fam.name)) << "closed";
      f = shown(fam.name);
      ASSERT_TRUE(f);
      sub = frameOf(f);
      ASSERT_TRUE(sub);
      // Its opening puts it in the normal state, also where the close of
      // the maximised window left 時間割情報 maximised.
      EXPECT_FALSE(sub->isMaximized());
      EXPECT_EQ(sub->geometry(), fresh) << "opens at its normal rectangle";
      EXPECT_EQ(focusOf(f).toStdString(), firstFocus.toStdString()) << "the focus where a fresh opening puts it";
    }
    if (f) f->Unload();
    flushDeletes();
    // 時間割情報 again for the next family (the program's close took it).
    if (!fFormFind("frmAutoReport")) sInfoVisible();
    info = fFormFind("frmAutoReport");
  }
}

// A child window shown while the one in front is maximised opens maximised
// too, as the classic workspace keeps its maximised mode; restored, it lies
// where it opens beside the other window restored.
TEST_F(StateKeys, AChildWindowOpenedWhileAnotherIsMaximisedOpensMaximised) {
  QPointer<QMdiSubWindow> other = frameOf(info);
  ASSERT_TRUE(other);
  QPointer<Form> first = openSheet(SheetKind::Room, "frmRoomS");
  ASSERT_TRUE(first);
  const QRect fresh = frameOf(first)->geometry();
  first->Unload();
  flushDeletes();
  main->mdiArea()->setActiveSubWindow(other);
  other->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return other->isMaximized(); }));
  QPointer<Form> sheet = openSheet(SheetKind::Room, "frmRoomS");
  ASSERT_TRUE(sheet);
  QPointer<QMdiSubWindow> sub = frameOf(sheet);
  ASSERT_TRUE(sub);
  EXPECT_TRUE(sub->isMaximized());
  EXPECT_EQ(main->mdiArea()->activeSubWindow(), sub.data());
  sub->showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !sub->isMaximized(); }));
  EXPECT_EQ(sub->geometry(), fresh);
  sheet->Unload();
  flushDeletes();
}

}  // namespace
}  // namespace hm::test
