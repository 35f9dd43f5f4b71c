#pragma once
// Qt's own message boxes, each answered by a key as soon as it is up (a
// box left unanswered is closed by Escape after a while, and that is
// noted). What was open when each came up is noted, and whileUp runs there,
// before the answer: what the user typed ahead of the box, met in its loop.
#include <QApplication>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/qt/qt_dialogs.h"

namespace hm::test {

class KeyAnsweredBoxes : public QtDialogs {
public:
  explicit KeyAnsweredBoxes(Qt::Key key = Qt::Key_Escape) : answerKey(key) {}
  MsgAnswer msgBox(const MsgBoxRequest& req) override {
    texts.push_back(req.text);
    QTimer::singleShot(0, &context, [this] {
      popupOpen.push_back(QApplication::activePopupWidget() != nullptr);
      if (whileUp) whileUp();
      if (QWidget* box = QApplication::activeModalWidget(); box && answerKey != Qt::Key_unknown)
        QTest::keyClick(box, answerKey);
    });
    QTimer::singleShot(1500, &context, [this] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        timedOut = true;
        QTest::keyClick(box, Qt::Key_Escape);
      }
    });
    return QtDialogs::msgBox(req);
  }
  // Qt::Key_unknown: the box waits for keys from elsewhere.
  Qt::Key answerKey;
  bool timedOut = false;
  QObject context;  // the timers go with the boxes
  std::function<void()> whileUp;  // runs once the box is up, before it is answered
  std::vector<std::string> texts;
  std::vector<bool> popupOpen;
};

}  // namespace hm::test
