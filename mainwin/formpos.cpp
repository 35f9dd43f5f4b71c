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
void centre(F& f) {
  sMousePtrSET(11);
  const ScreenTwips s = screenTwips();
  const long top = whole(s.height * 0.85) / 2 - whole(f.Height()) / 2;
  const long left = whole(s.width) / 2 - whole(f.Width()) / 2;
  f.Move(static_cast<double>(left), static_cast<double>(top));
  sMousePtrSET(0);
}

}  // namespace

void sFormPosSET(Form& form) { centre(form); }
void sFormPosSET(MdiForm& form) { centre(form); }

void sHelpDisp(int16_t context) {
  if (gEdition.tool) {
    fHelpFileOpen(kAppName, "harumonen.hlp", context);
    return;
  }
  sHelpFileOpen(kAppName, "devidada2018.hlp", context);
}

}  // namespace hm
