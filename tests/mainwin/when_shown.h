#pragma once
// Acts on a window of the class once it is shown, for the windows a test
// opens modally: arranged before the call that opens the window, it runs
// inside the window's own loop (every 20 ms until the window shows, at most
// tries times). The looks go with ticks: a test whose act holds its locals
// passes an object of its own, declared after them, so that no look is left
// to act on them once the test has ended without the window.
#include <QCoreApplication>
#include <QTimer>
#include <functional>

#include "mainwin/formopen.h"
#include "platform/qt/form.h"

namespace hm::test {

inline void sWhenShown(const char* cls, std::function<void(Form&)> act, int tries = 100, QObject* ticks = qApp) {
  Form* f = fFormFind(cls);
  if (!f || !f->isVisible()) {
    if (tries > 0)
      QTimer::singleShot(20, ticks, [cls, act, tries, ticks] { sWhenShown(cls, act, tries - 1, ticks); });
    return;
  }
  act(*f);
}

}  // namespace hm::test
