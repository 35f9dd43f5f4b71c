#include "mainwin/qtrunui.h"

#include <QPointer>

#include "common/globals.h"
#include "common/runlog.h"
#include "engine/base/place_state.h"
#include "mainwin/formopen.h"
#include "mainwin/frmautoreport.h"
#include "mainwin/frmcname.h"
#include "mainwin/frmjname.h"
#include "mainwin/frmkidoucs.h"
#include "mainwin/frmmsg.h"
#include "mainwin/mdi2018.h"
#include "platform/form_loader.h"
#include "platform/forms.h"

namespace hm {

namespace {

frmMsg* msgWin() { return static_cast<frmMsg*>(fFormFind("frmMsg")); }
fmLOG* logWin() { return static_cast<fmLOG*>(fFormFind("fmLOG")); }

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void QtRunUi::sRunWinOpen(const std::string& msgCaption, const std::string& logCaption, const std::string& label) {
  QPointer<frmMsg> m = static_cast<frmMsg*>(fFormLoad("frmMsg"));
  if (!m) return;
  // An empty log caption: the progress window alone (the overview's own runs).
  const bool withLog = !logCaption.empty();
  QPointer<fmLOG> l = withLog ? static_cast<fmLOG*>(fFormLoad("fmLOG")) : nullptr;
  if (withLog && !l) return;
  m->Show();
  m->setEnabled(true);
  if (l) {
    l->Show();
    l->setWindowState(WindowStateNormal);
    l->setTop(m->Height() + 100);
    l->setCaption(logCaption);
  }
  m->setCaption(msgCaption);
  sRunLabel(label);
  m->comCHUDAN->show();
  if (l) l->ZOrder();
  m->ZOrder();
}

void QtRunUi::sRunLabel(const std::string& text) {
  label_ = text;
  // Only an open window shows it: loading the window for a label would mark
  // the program busy again after the operation has ended.
  if (frmMsg* m = msgWin()) m->lblMessage->setText(qs(text));
}

void QtRunUi::sRunClockStart(RunClock clock) {
  frmMsg* m = msgWin();
  if (!m) return;
  FormTimer& count = clock == RunClock::Sweep ? m->Timer4 : m->Timer2;
  count.setInterval(1000);
  m->Timer1.setInterval(2000);
  count.setEnabled(true);
  m->Timer1.setEnabled(true);
  m->picBox->setVisible(clock != RunClock::Quiet);
}

void QtRunUi::sRunClockStop() {
  frmMsg* m = msgWin();
  if (!m) return;
  for (FormTimer* t : {&m->Timer2, &m->Timer4}) {
    t->setInterval(0);
    t->setEnabled(false);
  }
}

void QtRunUi::sRunWinClose() {
  if (frmMsg* m = msgWin()) m->Unload();
}

void QtRunUi::sRunWinHide() {
  if (frmMsg* m = msgWin()) m->Hide();
}

int16_t QtRunUi::fRunTimeAsk(const std::string& target) {
  gRunUi.SakuseiTarget = target;
  // A dialog that ends without an answer counts as cancelled.
  gRunUi.TimeLeft = 0;
  QPointer<Form> f = fFormLoad("frmCName");
  if (f) f->Show(true);
  return gRunUi.TimeLeft;
}

int16_t QtRunUi::fRunSubjectAsk() {
  // The dialog reads and writes the run's subject restriction itself; a
  // program without the dialog runs no limited run.
  QPointer<Form> f = fFormLoad("frmMLessonSEL");
  if (!f) return 0;
  f->Show(true);
  return gPlace.SubjectFilter;
}

void QtRunUi::sRunPicText(const std::string& text) {
  frmMsg* m = msgWin();
  if (!m) return;
  m->picBox->Cls();
  m->picBox->Print(text);
}

void QtRunUi::sLessonViewShow(LessonView view) {
  mdi2018* w = mdi2018::instance();
  if (!w) return;
  switch (view) {
    case LessonView::Class: w->menuCJyugyo_Click(); break;
    case LessonView::Room: w->menuRJyugyo_Click(); break;
    case LessonView::Teach: w->menuTJyugyo_Click(); break;
  }
}

bool QtRunUi::fInfoViewOn() const {
  mdi2018* w = mdi2018::instance();
  return w && w->menu("menuView").Checked();
}

void QtRunUi::sInfoViewShow() {
  if (sFormOpen("frmAutoReport")) callForms("frmAutoReport", "Form_Paint");
}

void QtRunUi::sLiveViewShow(bool classList) {
  // The overview grid, reached by name: shown, on its class or teacher view,
  // repainting from its timer while the run works.
  QPointer<Form> f = fFormLoad("frmTenall2");
  if (!f) return;
  f->Show();
  if (f) f->setWindowState(WindowStateNormal);
  callForms("frmTenall2", "Option1_Click", {static_cast<int32_t>(classList ? 1 : 0)});
  callForms("frmTenall2", "Timer1_Enable");
}

void sMainwinInit() {
  setFormFactory("frmMsg", [] { return static_cast<Form*>(new frmMsg); });
  setFormFactory("fmLOG", [] { return static_cast<Form*>(new fmLOG); });
  setFormFactory("frmAutoReport", [] { return static_cast<Form*>(new frmAutoReport); });
  setFormFactory("frmKidouCS", [] { return static_cast<Form*>(new frmKidouCS); });
  setFormFactory("frmCName", [] { return static_cast<Form*>(new frmCName); });
  setFormFactory("frmJName", [] { return static_cast<Form*>(new frmJName); });
  sFormShowHookSET();
  static QtRunUi ui;
  setRunUi(&ui);
  // Writing to the log while its window is closed loads the window (not
  // shown); clearing a closed log needs no window.
  setLogHook([](const std::string& text) {
    fmLOG* l = logWin();
    if (!l && !text.empty()) l = static_cast<fmLOG*>(fFormLoad("fmLOG"));
    if (l) l->showText(text);
  });
}

}  // namespace hm
