#pragma once
// The font dialog of the print settings windows: preset with a font, false
// when cancelled. Tests replace it with their own answer.
#include <functional>

#include "platform/dialogs.h"

namespace hm {

using FontDialogFn = std::function<bool(FontChoice&)>;
FontDialogFn& fontDialog();

}  // namespace hm
