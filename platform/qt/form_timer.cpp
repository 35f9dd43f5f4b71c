#include "platform/qt/form_timer.h"

#include <QPointer>

namespace hm {

FormTimer::FormTimer(QObject* parent, int interval, bool enabled)
    : QObject(parent), interval_(interval < 0 ? 0 : interval), enabled_(enabled) {
  connect(&timer_, &QTimer::timeout, this, &FormTimer::fire);
  apply();
}

void FormTimer::setInterval(int ms) {
  interval_ = ms < 0 ? 0 : ms;
  apply();
}

void FormTimer::setEnabled(bool on) {
  enabled_ = on;
  apply();
}

void FormTimer::apply() {
  // Setting either property restarts the count from now.
  if (enabled_ && interval_ > 0)
    timer_.start(interval_);
  else
    timer_.stop();
}

void FormTimer::fire() {
  if (running_ || !Timer) return;
  running_ = true;
  // The procedure may unload the window that owns this timer.
  QPointer<FormTimer> self(this);
  auto procedure = Timer;
  procedure();
  if (self) running_ = false;
}

}  // namespace hm
