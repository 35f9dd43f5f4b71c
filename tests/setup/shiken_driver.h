#pragma once
// Drives the exam check lists while they run modally: a timer looks for a
// shown check list and runs the next scripted step for its window name; with
// no step left it cancels the window (the cancel question answered by the
// scripted dialogs' default, Yes), so no test waits on a modal loop.
#include <QApplication>
#include <QPointer>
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
  // Only modal check lists are driven: a test that opens one itself works
  // it by hand.

private:
  // The step runs from its own timer turn, not inside the tick: a step that
  // opens the next modal list must leave the driver free to drive that one.
  void tick() {
    if (pending_) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* f = qobject_cast<frmShikenSEL*>(w);
      if (!f || !f->isVisible() || !f->isLoaded() || !f->isModal()) continue;
      pending_ = true;
      QPointer<frmShikenSEL> target(f);
      QTimer::singleShot(0, [this, target] {
        pending_ = false;
        if (!target || !target->isVisible()) return;
        seen.push_back(target->ClassName());
        if (!steps_.empty() && steps_.front().first == target->ClassName()) {
          Step s = steps_.front().second;
          steps_.pop_front();
          s(target);
        } else {
          target->comSenPrn1_Click(1);
        }
      });
      return;
    }
  }
  QTimer timer_;
  std::deque<std::pair<std::string, Step>> steps_;
  bool pending_ = false;
};

}  // namespace hm::test
