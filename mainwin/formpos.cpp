#include "mainwin/formpos.h"

#include <cmath>

#include "common/edition.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "platform/qt/form.h"
#include "platform/qt/mdi_form.h"

namespace hm {

namespace {

long whole(double twips) { return std::lround(twips); }

template <class F>
void centre(F& f, const ScreenTwips& s) {
  sMousePtrSET(11);
  const long top = whole(s.height * 0.85) / 2 - whole(f.Height()) / 2;
  const long left = whole(s.width) / 2 - whole(f.Width()) / 2;
  f.Move(static_cast<double>(left), static_cast<double>(top));
  sMousePtrSET(0);
}

}  // namespace

// A child window is centred in the main window's client area, which its
// place counts from; a dialog and the main window on the screen.
void sFormPosSET(Form& form) { centre(form, fHolderTwips(form)); }
void sFormPosSET(MdiForm& form) { centre(form, screenTwips()); }

void sHelpDisp(int16_t context) {
  if (gEdition.tool) {
    fHelpFileOpen(kAppName, "harumonen.hlp", context);
    return;
  }
  sHelpFileOpen(kAppName, "devidada2018.hlp", context);
}

}  // namespace hm
