#pragma once
// The roads that end an entry's stay in its box, driven as a user drives
// them, by key and pointer events on the real controls: the table tests of
// the builder (tests/rules) and the band-slide tool walk them.
#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/qt/window_rules.h"
#include "tests/platform_qt/shown_boxes.h"
#include "tests/platform_qt/typed_key.h"

namespace hm::test {

enum class Road {
  CloseCancel,   // the main window's close box, キャンセル
  CloseYesSave,  // the main window's close box, はい and 保　存
  Save,          // ファイル > 上書き保存 by keys
  Menu,          // a menu command by keys
  Button,        // the window's own 閉じる
  CloseBox,      // the child window's close box on its caption
  WindowMenu,    // the child window's window menu, 閉じる
  CtrlF4,        // Ctrl+F4
  Caption,       // a press on the caption of another child window
  Press,         // a press inside another child window
  CtrlF6,        // Ctrl+F6
  CtrlTab,       // Ctrl+Tab
  WindowList,    // ウィンドウ > the other window
  Command,       // a command that closes the child windows (ファイル > 新規)
};

// The messages come up as real modal boxes over the window, as for a user
// (the window under a box loses the activation while it is up); the close
// question is answered as the row asks, the save dialog with the row's file.
class RowBoxes : public ShownBoxes {
public:
  MsgAnswer msgBox(const MsgBoxRequest& req) override {
    if (req.buttons == MsgButtons::OK) return ShownBoxes::msgBox(req);
    texts.push_back(req.text);
    titles.push_back(req.title);
    questions.push_back(req.text);
    return answer;
  }
  std::string fileDialog(const FileDialogRequest&) override {
    if (files.empty()) return file;
    std::string f = files.front();
    files.erase(files.begin());
    return f;
  }
  MsgAnswer answer = MsgAnswer::Cancel;
  std::string file;
  std::vector<std::string> files;  // the dialogs' files in turn, before file
  std::vector<std::string> titles;
  std::vector<std::string> questions;  // the texts of those with more than OK
};

// A window family's storing box: how the user opens the window and types
// into the box, and where the entry is stored.
inline const char* roadName(Road r) {
  switch (r) {
    case Road::CloseCancel: return "MainCloseCancel";
    case Road::CloseYesSave: return "MainCloseYesSave";
    case Road::Save: return "Save";
    case Road::Menu: return "MenuCommand";
    case Road::Button: return "CloseButton";
    case Road::CloseBox: return "CloseBox";
    case Road::WindowMenu: return "WindowMenuClose";
    case Road::CtrlF4: return "CtrlF4";
    case Road::Caption: return "OtherCaption";
    case Road::Press: return "OtherPress";
    case Road::CtrlF6: return "CtrlF6";
    case Road::CtrlTab: return "CtrlTab";
    case Road::WindowList: return "WindowMenuOther";
    case Road::Command: return "CommandClosingIt";
  }
  return "";
}

// A click into a box and its text typed over, as the user does it.
inline void roadTypeInto(QWidget* box, const char* text) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), box)
      << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none")
      << " visible " << box->isVisible() << " enabled " << box->isEnabled();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, QString::fromUtf8(text));
}

// A key to what has the keys: the open menu, else the focused control, else
// the active window.
inline void roadKey(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* to = QApplication::activePopupWidget();
  if (!to) to = QApplication::focusWidget();
  if (!to) to = QApplication::activeWindow();
  ASSERT_TRUE(to);
  QTest::keyClick(to, k, mods);
  QCoreApplication::processEvents();
}

// Down in the open menu until the entry whose text holds text (or or_) is
// lit, then Return. False when no menu is open or no such entry comes.
inline bool roadChoose(const QString& text, const QString& or_ = QString()) {
  for (int i = 0; i < 40; ++i) {
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!m) return false;
    const QString lit = m->activeAction() ? m->activeAction()->text() : QString();
    if (!lit.isEmpty() && (lit.contains(text) || (!or_.isEmpty() && lit.contains(or_)))) {
      QTest::keyClick(m, Qt::Key_Return);
      QCoreApplication::processEvents();
      return true;
    }
    QTest::keyClick(m, Qt::Key_Down);
  }
  return false;
}

inline void roadMenusClose() {
  while (QWidget* p = QApplication::activePopupWidget()) p->close();
}

// A press and release on a child window's frame at a point of it.
inline void roadPressFrame(QMdiSubWindow* sub, QPoint at) {
  QTest::mouseMove(sub, at);
  QTest::mousePress(sub, Qt::LeftButton, {}, at);
  QTest::mouseRelease(sub, Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
}

// The close box on a child window's own caption.
inline QRect roadCloseBox(QMdiSubWindow* sub) { return fCaptionPartRect(sub, QStyle::SC_TitleBarCloseButton); }

// A press and release on a button of a child window's caption (its minimise
// or maximise button). The caption lights the button the pointer moves onto;
// a pointer already there (the last row's press) would move nothing, so the
// move is sent to the caption itself.
inline void roadCaptionClick(QMdiSubWindow* sub, QStyle::SubControl button) {
  const QRect r = fCaptionPartRect(sub, button);
  ASSERT_FALSE(r.isEmpty());
  QMouseEvent move(QEvent::MouseMove, r.center(), sub->mapToGlobal(r.center()), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(sub, &move);
  QTest::mousePress(sub, Qt::LeftButton, {}, r.center());
  QCoreApplication::processEvents();
  QTest::mouseRelease(sub, Qt::LeftButton, {}, r.center());
  QCoreApplication::processEvents();
}

// The user's window state before a road: maximised by its caption's button,
// minimised by its caption's button or by its window menu's 最小化.
enum class WinState { Maximised, Minimised, MinimisedByMenu };

inline const char* winStateName(WinState s) {
  switch (s) {
    case WinState::Maximised: return "Maximised";
    case WinState::Minimised: return "Minimised";
    case WinState::MinimisedByMenu: return "MinimisedByMenu";
  }
  return "";
}

inline void roadWinState(QMdiSubWindow* sub, WinState s) {
  switch (s) {
    case WinState::Maximised: roadCaptionClick(sub, QStyle::SC_TitleBarMaxButton); break;
    case WinState::Minimised: roadCaptionClick(sub, QStyle::SC_TitleBarMinButton); break;
    case WinState::MinimisedByMenu:
      sub->showSystemMenu();
      QCoreApplication::processEvents();
      // The toolkit's entry is untranslated where no translation is loaded.
      EXPECT_TRUE(roadChoose(QString::fromUtf8("最小化"), "Minimize"));
      break;
  }
  roadMenusClose();
  QCoreApplication::processEvents();
}

// After a refusal the box has the keys with its whole text selected: the
// user's next key replaces the refused text, not appended to it. again: the
// refused text is typed back over the key, for a road that goes on from it.
inline void roadRefusedTypeOver(QWidget* box, bool again = false) {
  // Not a character of the refused texts, so that the key changes the text.
  const TypedKey k = typeKey(Qt::Key_7);
  EXPECT_TRUE(controlTook(k, box)) << "the keys stay in the box: " << k;
  EXPECT_EQ(k.after.toStdString(), "7") << "the refused text is selected: " << k;
  if (!again || !k.control) return;
  QTest::keyClick(k.control, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(k.control, k.before);
}

// What the state leaves behind. A refused entry is refused as the box loses
// the keys (the press on the caption's button, the window going to an icon):
// its one message, the window stays or comes back as it was, never an icon,
// and the keys are in the box; the road then meets the entry as it stands.
// An accepted one says nothing, and the window is in the state asked.
inline void roadWinStateExpect(QMdiSubWindow* sub, WinState s, QWidget* box, const char* refusal,
                               const std::vector<std::string>& messages) {
  if (refusal) {
    EXPECT_EQ(messages, std::vector<std::string>{refusal});
    EXPECT_FALSE(sub->isMinimized()) << "the window comes back";
    if (s == WinState::Maximised) {
      EXPECT_FALSE(sub->isMaximized()) << "the window stays as it was";
    }
    EXPECT_EQ(QApplication::focusWidget(), box) << "the keys are back in the box";
    EXPECT_EQ(sub->mdiArea()->activeSubWindow(), sub);
    roadRefusedTypeOver(box, true);
    return;
  }
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0]);
  if (s == WinState::Maximised) {
    EXPECT_TRUE(sub->isMaximized());
  } else {
    EXPECT_TRUE(sub->isMinimized());
  }
}

// A child window wider than the workspace (印刷設定 at the first start's
// main window size) has its close box beyond the workspace's right edge: the
// user scrolls it into view with the workspace's scroll bar first.
inline void roadCloseBoxInView(QMdiSubWindow* sub) {
  QMdiArea* area = sub->mdiArea();
  if (!area) return;
  const QRect box = roadCloseBox(sub).translated(sub->pos());
  const int over = box.right() - area->viewport()->rect().right();
  if (over <= 0) return;
  QScrollBar* bar = area->horizontalScrollBar();
  EXPECT_TRUE(bar->isVisible()) << "the workspace scrolls to the close box";
  bar->setValue(bar->value() + over);
  QCoreApplication::processEvents();
}

inline QAbstractButton* roadButton(QWidget* w, const char* text) {
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
    if (b->isVisible() && b->text() == QString::fromUtf8(text)) return b;
  return nullptr;
}

// The roads of a child window (close and switch) that both programs share.
// False when the road is not one of them. closed/switched say what it asked.
inline bool roadChild(Road road, QWidget* w, QMdiSubWindow* sub, QMdiSubWindow* other, const char* closeButton,
                      bool refused, bool& closed, bool& switched) {
  switch (road) {
    case Road::Button: {
      QAbstractButton* b = roadButton(w, closeButton);
      EXPECT_TRUE(b) << closeButton;
      if (b) QTest::mouseClick(b, Qt::LeftButton);
      closed = true;
      return true;
    }
    case Road::CloseBox: {
      roadCloseBoxInView(sub);
      const QRect r = roadCloseBox(sub);
      EXPECT_FALSE(r.isEmpty());
      // The pointer stays where it was pressed: the release lands there, also
      // when the press moved the window under it.
      const QPoint pointer = sub->mapToGlobal(r.center());
      // From off the button, as a user's pointer comes to it: a pointer a
      // row before left over the same spot would hover it already.
      QTest::mouseMove(sub, QPoint(sub->width() / 2, sub->height() / 2));
      QCoreApplication::processEvents();
      QTest::mouseMove(sub, r.center());
      QTest::mousePress(sub, Qt::LeftButton, {}, r.center());
      QCoreApplication::processEvents();
      QTest::mouseRelease(sub, Qt::LeftButton, {}, sub->mapFromGlobal(pointer));
      QCoreApplication::processEvents();
      closed = true;
      return true;
    }
    case Road::WindowMenu:
      sub->showSystemMenu();
      QCoreApplication::processEvents();
      // The toolkit's entry is untranslated where no translation is loaded.
      EXPECT_TRUE(roadChoose(QString::fromUtf8("閉じる"), "Close"));
      closed = true;
      return true;
    case Road::CtrlF4:
      roadKey(Qt::Key_F4, Qt::ControlModifier);
      closed = true;
      return true;
    case Road::Caption:
      roadPressFrame(other, QPoint(other->width() / 2, other->widget()->geometry().top() / 2));
      switched = true;
      return true;
    case Road::Press: {
      QWidget* inside = other->widget();
      QTest::mouseClick(inside, Qt::LeftButton, {}, QPoint(inside->width() / 2, inside->height() / 2));
      switched = true;
      return true;
    }
    case Road::CtrlF6:
      roadKey(Qt::Key_F6, Qt::ControlModifier);
      switched = true;
      return true;
    case Road::CtrlTab:
      roadKey(Qt::Key_Tab, Qt::ControlModifier);
      switched = true;
      return true;
    case Road::WindowList:
      roadKey(Qt::Key_W, Qt::AltModifier);
      // A refused entry keeps the menu from opening (its leaving to the bar).
      if (!roadChoose(other->windowTitle())) {
        EXPECT_TRUE(refused);
      }
      switched = true;
      return true;
    default: return false;
  }
}

}  // namespace hm::test
