#pragma once
// An activation asked of the window manager in the window system's own terms.
#include <QWidget>
#include <functional>

namespace hm {

// Asks the window manager to activate `window` as a step the user took at
// `userTime` (the time of the input that led to it, on the window system's
// clock), after whatever the manager was told before. False where there is
// no manager to ask this way (not X): the caller asks through Qt.
bool sAskManagerActivation(const QWidget* window, unsigned long userTime);

// A manager of the tests' own, asked instead while set (the offscreen
// platform has none): it answers as sAskManagerActivation does. Empty: the
// window system's again.
using ManagerActivation = std::function<bool(const QWidget* window, unsigned long userTime)>;
void sManagerActivationSET(ManagerActivation ask);

}  // namespace hm
