#include "mainwin/formpos.h"

#include <QMdiSubWindow>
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

// upper: the part of the height the window is centred in.
template <class F>
void centre(F& f, const ScreenTwips& s, double upper) {
  sMousePtrSET(11);
  const long top = whole(s.height * upper) / 2 - whole(f.Height()) / 2;
  const long left = whole(s.width) / 2 - whole(f.Width()) / 2;
  f.Move(static_cast<double>(left), static_cast<double>(top));
  sMousePtrSET(0);
}

}  // namespace

// On the screen a window stands a little above the middle, leaving room for
// a task bar below; a child window is centred in the main window's client
// area, which its place counts from and which holds no task bar.
void sFormPosSET(Form& form) {
  const bool child = qobject_cast<QMdiSubWindow*>(form.parentWidget()) != nullptr;
  centre(form, fHolderTwips(form), child ? 1.0 : 0.85);
}
void sFormPosSET(MdiForm& form) { centre(form, screenTwips(), 0.85); }

void sFormPosOverMain(Form& form) {
  const MdiForm* main = MdiForm::instance();
  if (!main || !main->isVisible()) {
    sFormPosSET(form);
    return;
  }
  const long left = whole(main->Left() + main->Width() / 2) - whole(form.Width()) / 2;
  const long top = whole(main->Top() + main->Height() / 2) - whole(form.Height()) / 2;
  form.Move(static_cast<double>(left), static_cast<double>(top));
}

void sHelpDisp(int16_t context) {
  if (gEdition.tool) {
    fHelpFileOpen(kAppName, "harumonen.hlp", context);
    return;
  }
  sHelpFileOpen(kAppName, "devidada2018.hlp", context);
}

}  // namespace hm
