// The message boxes as the programs show them (QtDialogs), answered with real
// key presses: what Esc and a close of the box's window answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

#include "platform/qt/qt_dialogs.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

// Runs `then` on the box once it is up and active, and gives the answer.
MsgAnswer sAskWhileUp(const MsgBoxRequest& req, const std::function<void(QMessageBox*)>& then) {
  QTimer up;
  up.setInterval(5);
  QObject::connect(&up, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (!box->isActiveWindow()) {
      QApplication::setActiveWindow(box);
      return;
    }
    up.stop();
    then(box);
  });
  up.start();
  QtDialogs dialogs("テスト");
  return dialogs.msgBox(req);
}

QAbstractButton* fButtonOf(QMessageBox* box, const char* text) {
  for (QAbstractButton* b : box->buttons())
    if (b->text() == QString::fromUtf8(text)) return b;
  return nullptr;
}

// Esc answers Cancel where the box has one and OK in an OK box. A Yes/No
// question has no way out but its answers: Esc does nothing, its frame has no
// close button and a close asked of its window is refused; it is then
// answered as the user chooses.
TEST(MsgBox, EscAnswersCancelOrOKAndLeavesAYesNoQuestionUp) {
  test::ensureQtApp();
  struct Case {
    MsgButtons buttons;
    std::optional<MsgAnswer> esc;  // none: the box stays up
  } cases[] = {
      {MsgButtons::OK, MsgAnswer::OK},
      {MsgButtons::OKCancel, MsgAnswer::Cancel},
      {MsgButtons::YesNo, std::nullopt},
      {MsgButtons::YesNoCancel, MsgAnswer::Cancel},
      {MsgButtons::RetryCancel, MsgAnswer::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.buttons));
    bool stayed = false, closed = true, closeButton = true;
    const MsgAnswer a = sAskWhileUp(
        {"現在の編集内容をファイルに保存しますか", c.buttons, MsgIcon::None, "保存の確認", 1}, [&](QMessageBox* box) {
          QPointer<QMessageBox> b(box);
          QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
          QCoreApplication::processEvents();
          stayed = b && b->isVisible() && !b->clickedButton();
          if (!stayed) return;
          box->close();
          closed = !box->isVisible();
          closeButton = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
          if (QAbstractButton* no = fButtonOf(box, "いいえ"); no && box->isVisible()) no->click();
        });
    if (c.esc) {
      EXPECT_FALSE(stayed);
      EXPECT_EQ(a, *c.esc);
    } else {
      EXPECT_TRUE(stayed) << "Esc answered the question";
      EXPECT_FALSE(closed) << "a close of its window answered the question";
      EXPECT_FALSE(closeButton);
      EXPECT_EQ(a, MsgAnswer::No);
    }
  }
  // The question's buttons stay in their order, はい first, and Return
  // answers the default one.
  const MsgAnswer a =
      sAskWhileUp({"よろしいですか", MsgButtons::YesNo, MsgIcon::Question, "確認", 2}, [](QMessageBox* box) {
        QAbstractButton* yes = fButtonOf(box, "はい");
        QAbstractButton* no = fButtonOf(box, "いいえ");
        EXPECT_TRUE(yes && no && yes->mapToGlobal(QPoint()).x() < no->mapToGlobal(QPoint()).x());
        QTest::keyClick(box->focusWidget(), Qt::Key_Return);
      });
  EXPECT_EQ(a, MsgAnswer::No);
}

// The platform's word that a window was activated may come after the window
// closed, so Qt holds a closed window, hidden and waiting to be freed, as the
// active one. A box asked then comes up over the nearest shown window it
// belongs to (a dialog's owner), or over none; made the closed window's child
// it would be freed with it while still up.
TEST(MsgBox, ComesUpOverAShownWindowNeverOverAClosedOne) {
  test::ensureQtApp();
  QWidget owner;
  owner.show();
  for (const bool owned : {true, false}) {
    SCOPED_TRACE(owned ? "a dialog of a window" : "a window of its own");
    QPointer<QWidget> closed = new QWidget(owned ? &owner : nullptr, owned ? Qt::Dialog : Qt::Window);
    closed->setAttribute(Qt::WA_DeleteOnClose);
    closed->show();
    QApplication::setActiveWindow(closed);
    QCoreApplication::processEvents();
    closed->close();
    ASSERT_TRUE(closed && !closed->isVisible());
    QApplication::setActiveWindow(closed);
    QWidget* over = closed;
    QPointer<QMessageBox> up;
    const MsgAnswer a = sAskWhileUp({"よろしいですか", MsgButtons::OK, MsgIcon::None, "確認", 1}, [&](QMessageBox* box) {
      over = box->parentWidget();
      up = box;
      // Its deferred deletion comes while the box is up (Qt's loop delivers
      // it there when the window was closed deeper in than the box opened).
      delete closed.data();
      ASSERT_TRUE(up) << "the box went with the closed window";
      QTest::keyClick(box->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(over, owned ? &owner : nullptr);
    EXPECT_EQ(a, MsgAnswer::OK);
  }
}

}  // namespace
}  // namespace hm
