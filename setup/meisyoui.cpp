#include "setup/meisyoui.h"

#include <QMdiSubWindow>

#include "common/globals.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/qt/form.h"
#include "platform/runtime.h"

namespace hm {

void sMainEnabled(bool on) {
  if (mdi2018* m = mdi2018::instance()) m->setEnabled(on);
}

void sMeisyoOpenUI(Form& w, bool warn) {
  gData.BusyState = kBusyRun;
  sMainEnabled(false);
  // A disabled main window disables its dialogs with it.
  w.setEnabled(true);
  if (Form* r = fFormFind("frmAutoReport")) r->Hide();
  if (warn && (gData.JyugyoCnt > 0 || gData.SJyugyoCnt > 0))
    MsgBox("授業の登録後に名称の簡単設定を行うと、授業設定も影響を受け、エラー原因となる場合があります。"
           "\r\r"
           "名称の簡単設定を行った後は、必ず授業の再設定を行ってください。",
           MsgButtons::OK, MsgIcon::Exclamation, "警告：すでに授業が登録されています");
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
      // The choice dialog opens the easy lesson setting itself.
      if (sFormOpen("frmSetteiWZ2a")) return;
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
    if (Form* s = fFormFind("frmAutoReport")) {
      // A child window is moved back with the frame the main window gives it.
      QWidget* frame = qobject_cast<QMdiSubWindow*>(s->parentWidget()) ? s->parentWidget() : s;
      frame->lower();
    }
  DoEvents();
}

}  // namespace hm
