#include "setup/meisyoui.h"

#include "common/globals.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "platform/qt/form.h"
#include "platform/runtime.h"

namespace hm {

void sMainEnabled(bool on) {
  if (mdi2018* m = mdi2018::instance()) m->setEnabled(on);
}

void sMeisyoOpenUI(Form& w) {
  gData.BusyState = kBusyRun;
  sMainEnabled(false);
  // A disabled main window disables its dialogs with it.
  w.setEnabled(true);
  if (Form* r = fFormFind("frmAutoReport")) r->Hide();
}

void sMeisyoUnloadUI(Form& w, MeisyoFin& f, int& cancel) {
  const MeisyoClose r = fMeisyoClose(f);
  if (r == MeisyoClose::Stay) {
    cancel = 1;
    return;
  }
  w.Hide();
  if (r == MeisyoClose::Discarded) {
    sMainEnabled(true);
    sInfoShow();
    return;
  }
  if (fMeisyoFollow(f)) {
    const bool lessons = gData.JyugyoCnt > 0 || gData.SJyugyoCnt > 0;
    if (f.Kind == MeisyoSetUp::Wizard && lessons) {
      sMainEnabled(true);
      if (sFormOpen("frmSetteiWZ2a")) {
        if (Form* k = fFormLoad("frmSetteiWZ2")) k->setEnabled(true);
        return;
      }
    } else {
      if (f.Kind != MeisyoSetUp::Wizard) sMainEnabled(true);
      if (sFormOpen(lessons ? "frmSetteiWZ2a" : "frmSetteiWZ2")) return;
    }
    // Without the easy lesson setting the set-up ends here.
    gData.BusyState = kBusyIdle;
  }
  sMainEnabled(true);
  sInfoShow();
  if (f.Kind == MeisyoSetUp::Wizard)
    if (Form* s = fFormFind("frmAutoReport")) s->lower();
  DoEvents();
}

}  // namespace hm
