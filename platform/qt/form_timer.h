#pragma once
// The timer control: fires its Timer event every Interval milliseconds while
// Enabled and Interval > 0. A tick that arrives while the previous Timer
// event is still running (it opened a message box or yielded) is dropped, so
// a timer procedure is never entered twice; procedures that must also keep
// other events out use a ReentryGuard (platform/forms.h).
#include <QObject>
#include <QTimer>
#include <functional>

namespace hm {

class FormTimer : public QObject {
  Q_OBJECT
public:
  explicit FormTimer(QObject* parent = nullptr, int interval = 0, bool enabled = false);

  int Interval() const { return interval_; }
  void setInterval(int ms);  // 0 stops the ticks without clearing Enabled
  bool Enabled() const { return enabled_; }
  void setEnabled(bool on);

  std::function<void()> Timer;

  // Runs one tick as the clock would (for tests and for callers that want
  // the effect of a tick at once).
  void fire();

private:
  void apply();

  QTimer timer_;
  int interval_ = 0;
  bool enabled_ = false;
  bool running_ = false;
};

}  // namespace hm
