#pragma once
// A window manager for the offscreen platform, which has none, as an X
// manager behaves towards the program: when a window that holds the focus
// goes, it hands the focus to the visible window it focused last (another
// program's after a visit there), a moment after the program heard of the
// close and so over whatever the program activated meanwhile; an activation
// asked of it (sAskManagerActivation) it carries out in the order it was
// asked, after that hand-on. Installed for its lifetime.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "platform/qt/wm_activate.h"

namespace hm::test {

class ScriptedManager : public QObject {
public:
  ScriptedManager() {
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
      if (!w) return;
      focused_.erase(std::remove(focused_.begin(), focused_.end(), w), focused_.end());
      focused_.insert(focused_.begin(), w);
    });
    sManagerActivationSET([this](const QWidget* window, unsigned long) {
      QPointer<QWindow> to = window->windowHandle();
      post([to] {
        if (to) to->requestActivate();
      });
      return true;
    });
  }
  ~ScriptedManager() override {
    sManagerActivationSET(nullptr);
    qApp->removeEventFilter(this);
  }
  ScriptedManager(const ScriptedManager&) = delete;
  ScriptedManager& operator=(const ScriptedManager&) = delete;

  // Whether the manager has carried out all it was told.
  bool idle() const { return queue_.empty(); }

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Hide || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    QWindow* gone = w->isWindow() ? w->windowHandle() : nullptr;
    if (!gone || gone != QGuiApplication::focusWindow()) return false;
    // Chosen as the window goes, by the order the manager knew then.
    QPointer<QWindow> next;
    for (const QPointer<QWindow>& to : focused_)
      if (to && to != gone && to->isVisible()) {
        next = to;
        break;
      }
    post([next] {
      if (next) next->requestActivate();
    });
    return false;
  }

private:
  // The manager's turn comes once the program has dealt with what it heard
  // (its own turns queued at the close).
  void post(std::function<void()> step) {
    queue_.push_back(std::move(step));
    QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { turn(); }); });
  }
  void turn() {
    while (!queue_.empty()) {
      const std::function<void()> step = queue_.front();
      queue_.pop_front();
      step();
    }
  }

  std::vector<QPointer<QWindow>> focused_;  // the latest first
  std::deque<std::function<void()>> queue_;
};

}  // namespace hm::test
