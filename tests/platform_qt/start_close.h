#pragma once
// The user's close of a program as it starts: the window system's close of
// its main window (once, or twice in a row), queued as a window of the start
// first shows (the main window itself, before it was ever active, or the
// start-up window), as the manager's close reaches a program still busy with
// its start.
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QPointer>
#include <QWindow>
#include <string>

#include "platform/qt/mdi_form.h"

namespace hm::test {

class StartClose : public QObject {
public:
  // shownClass: the class of the window whose first showing queues the closes.
  StartClose(std::string shownClass, int closes) : shownClass_(std::move(shownClass)), closes_(closes) {
    qApp->installEventFilter(this);
  }
  ~StartClose() override { qApp->removeEventFilter(this); }
  StartClose(const StartClose&) = delete;
  StartClose& operator=(const StartClose&) = delete;

  // How many closes have reached the main window, and whether one did while
  // it was the active window; whether the main window was active as the
  // window of shownClass first showed.
  int reached() const { return reached_; }
  bool reachedActive() const { return reachedActive_; }
  bool shownOverActive() const { return shownOverActive_; }

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && !main_ && o->isWidgetType() && o->objectName().toStdString() == shownClass_) {
      MdiForm* m = MdiForm::instance();
      if (m && m->windowHandle()) {
        main_ = m;
        shownOverActive_ = QApplication::activeWindow() == m;
        for (int i = 0; i < closes_; ++i) QCoreApplication::postEvent(m->windowHandle(), new QCloseEvent);
      }
    } else if (e->type() == QEvent::Close && main_ && o == main_->windowHandle()) {
      ++reached_;
      if (QApplication::activeWindow() == main_) reachedActive_ = true;
    }
    return false;
  }

private:
  std::string shownClass_;
  int closes_;
  QPointer<MdiForm> main_;
  int reached_ = 0;
  bool reachedActive_ = false;
  bool shownOverActive_ = false;
};

}  // namespace hm::test
