#pragma once
// Drives the exam check lists while they run modally: a timer looks for a
// shown check list and runs the next scripted step for its window name; with
// no step left it cancels the window (the cancel question answered by the
// scripted dialogs' default, Yes), so no test waits on a modal loop.
#include <QApplication>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

#include "platform/forms.h"
#include "setup/frmshikensel.h"

namespace hm::test {

class ShikenDriver {
public:
  using Step = std::function<void(frmShikenSEL*)>;
  ShikenDriver() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
  }
  void then(const std::string& window, Step step) { steps_.push_back({window, std::move(step)}); }
  std::vector<std::string> seen;  // the check lists met, in order

private:
  void tick() {
    if (running_) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* f = qobject_cast<frmShikenSEL*>(w);
      if (!f || !f->isVisible() || !f->isLoaded()) continue;
      running_ = true;
      seen.push_back(f->ClassName());
      if (!steps_.empty() && steps_.front().first == f->ClassName()) {
        Step s = steps_.front().second;
        steps_.pop_front();
        s(f);
      } else {
        f->comSenPrn1_Click(1);
      }
      running_ = false;
      return;
    }
  }
  QTimer timer_;
  std::deque<std::pair<std::string, Step>> steps_;
  bool running_ = false;
};

}  // namespace hm::test
