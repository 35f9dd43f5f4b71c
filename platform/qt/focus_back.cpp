#include "platform/qt/focus_back.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFocusEvent>
#include <QThread>

#include "platform/qt/message_loop.h"

namespace hm {

namespace {

// Sees every focus loss of the GUI thread's controls: the first one whose
// focus has already gone to another control begins a hand-over, which ends
// when Qt announces the change from that control. The losses inside it (the
// new control disabled meanwhile, a message box) belong to it.
class HandOverWatch : public QObject {
public:
  HandOverWatch() : QObject(qApp) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
      if (on_ && old == from_) on_ = false;
    });
    // A hand-over never outlives the handling of its event: once a loop
    // waits for input, none is under way.
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(thread()))
      connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] { on_ = false; });
  }
  bool handing(QWidget*& to) const {
    to = on_ ? to_.data() : nullptr;
    return on_;
  }

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (on_ || e->type() != QEvent::FocusOut || !o->isWidgetType() || o->thread() != thread()) return false;
    // A leaving the platform tells a control itself moves no focus: Qt
    // announces no change that would end it.
    if (fLeavingTold(e)) return false;
    QWidget* now = QApplication::focusWidget();
    // A pop-up opens (the control keeps the focus), or the program loses the
    // activation (the focus goes nowhere, and the window keeps its control
    // for when it comes back): no hand-over. A control still shown and
    // usable whose focus Qt takes to nowhere while the program keeps the
    // activation is left for another child window, which gets the keys once
    // the control's handler has run: a hand-over to none of this window's.
    const auto* w = static_cast<QWidget*>(o);
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    const bool toNone = !now && r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && w->isEnabled() &&
                        w->isVisible() && QApplication::activeWindow();
    if (now == o || (!now && !toNone)) return false;
    on_ = true;
    from_ = o;
    to_ = now;
    return false;
  }

private:
  bool on_ = false;
  const QObject* from_ = nullptr;  // compared only: it may be gone when Qt announces the change
  QPointer<QWidget> to_;
};

// Goes with the application object.
QPointer<HandOverWatch> gHandOver;

}  // namespace

void sFocusHandOverWatch() {
  if (!gHandOver && qApp) gHandOver = new HandOverWatch;
}

bool fFocusHandingOver(QWidget*& to) {
  to = nullptr;
  return gHandOver && gHandOver->handing(to);
}

void FocusBack::lost(QWidget* w, Qt::FocusReason reason, QWidget* to) {
  handed_ = w && (!w->isEnabled() || !w->isVisible()) && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason;
  from_ = handed_ ? w : nullptr;
  to_ = handed_ ? to : nullptr;
}

void FocusBack::keep(QWidget* w) {
  handed_ = w != nullptr;
  from_ = w;
  to_ = nullptr;
}

void FocusBack::back() {
  if (!handed_ || !from_ || !from_->isEnabled() || !from_->isVisible()) return;
  handed_ = false;
  QWidget* now = QApplication::focusWidget();
  QWidget* to = to_.data();
  to_ = nullptr;
  if (now == from_) return;
  // Handed to a window around the control, the focus goes on at once to a
  // control of that window, which counts as where Qt put it.
  const bool left = !now || now == to || now->isAncestorOf(from_) || (to && to->isAncestorOf(from_) && to->isAncestorOf(now));
  // In a window that is not active (a dialog of its own has just closed and
  // the activation is still on its way back), the control is the one the
  // window gives the focus to when it comes back.
  if (left) from_->setFocus(Qt::OtherFocusReason);
}

}  // namespace hm
