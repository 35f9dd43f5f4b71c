#pragma once
// A dialog service that shows every message box as the programs do, a real
// modal box over the active window, and answers it with its default button
// (Return, or the key set in answerKey) once it is up and active (whileUp
// runs then, before the answer). Showing it does to the window under it
// what it does for a user: the window loses the activation and its focused
// control a FocusOut, and gets it back when the box is answered. The texts
// are kept in order.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/qt/qt_dialogs.h"

namespace hm::test {

class ShownBoxes : public DialogService {
public:
  MsgAnswer msgBox(const MsgBoxRequest& req) override {
    texts.push_back(req.text);
    // Each call answers one box: the one in front, once it is up and active.
    auto* answer = new QTimer;
    answer->setInterval(5);
    QObject::connect(answer, &QTimer::timeout, answer, [answer, key = answerKey, up = whileUp] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      // A box shown as another one goes away may come up inactive here.
      if (!box->isActiveWindow()) {
        QApplication::setActiveWindow(box);
        return;
      }
      answer->stop();
      answer->deleteLater();
      if (up) up();
      QTest::keyClick(box->focusWidget() ? box->focusWidget() : static_cast<QWidget*>(box), key);
    });
    answer->start();
    QPointer<QWidget> before = QApplication::activeWindow();
    const MsgAnswer a = real_.msgBox(req);
    // The window manager gives the activation back to the window under the
    // box; the offscreen platform leaves it nowhere.
    if (!QApplication::activeWindow() && before) QApplication::setActiveWindow(before);
    return a;
  }
  std::string inputBox(const std::string&, const std::string&, const std::string& def) override { return def; }
  std::string fileDialog(const FileDialogRequest&) override { return ""; }
  bool colorDialog(int32_t&) override { return false; }

  std::vector<std::string> texts;
  Qt::Key answerKey = Qt::Key_Return;
  // Run while each box is up and active, before it is answered: what the
  // windows under it show then.
  std::function<void()> whileUp;

private:
  QtDialogs real_;
};

}  // namespace hm::test
