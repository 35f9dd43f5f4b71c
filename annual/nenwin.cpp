/*
 * Registers the windows under the names they are opened by, connects the file and print operations
 * to them through hooks, and starts the program. The hooks are plain lambdas that find their
 * window by name on each call, so the calling code needs no window type. The window names are the
 * link between the parts, and a name must be registered before something loads or shows it. Main
 * relies on this for its start-up dialog but does not call sNenWinInit itself.
 */
#include "annual/nenwin.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <cmath>

#include "annual/core/nendata.h"
#include "annual/core/nenhelp.h"
#include "annual/core/nenui.h"
#include "annual/fmdinenkan.h"
#include "annual/nencalset.h"
#include "annual/nenday2.h"
#include "annual/nenforms.h"
#include "annual/nenjisuwin.h"
#include "annual/nenoutwin.h"
#include "annual/core/nenout.h"
#include "annual/core/nenprint.h"
#include "platform/printer.h"
#include "annual/nenkikan.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/mdi_form.h"
#include "platform/runtime.h"

namespace hm::nen {

void subNenFormCenter(Form& form) {
  subNenPointer(11);
  // A child window is centred in the main window's client area, which its
  // place counts from; a dialog on the screen.
  const ScreenTwips s = fHolderTwips(form);
  // Each height is rounded to a whole number and halved by integer division before the
  // subtraction, so odd values lose their half. A holder 10000 high and a form 4001 high give 9700
  // / 2 - 4001 / 2 = 4850 - 2000 = 2850. A form higher than the holder's 97 percent gets a
  // negative top.
  const long top = std::lround(std::nearbyint(s.height * 0.97)) / 2 - std::lround(std::nearbyint(form.Height())) / 2;
  const long left = std::lround(std::nearbyint(static_cast<double>(s.width))) / 2 -
                    std::lround(std::nearbyint(form.Width())) / 2;
  form.Move(static_cast<double>(left), static_cast<double>(top));
  subNenPointer(0);
}

namespace {
// Set only for the duration of subNenFormAllUnload. The rollback object there restores the former
// value on each way out, the early return included.
bool sAllClosing = false;
}

bool fNenFormsAllClosing() { return sAllClosing; }

bool subNenFormAllUnload(bool keepThroughQuestion) {
  // A target choice closed by the user goes back to the output choice; closed
  // here, for a command or the program's end, it brings nothing back.
  QScopedValueRollback closing(sAllClosing, true);
  // A failed unloadForm counts as a refusal only while the window is still loaded; one that has
  // already gone is passed over. Windows closed before a refusal stay closed.
  for (const FormInfo& f : loadedForms()) {
    if (f.className == "fmdiNenkan" || f.className == "frmReport") continue;
    if (keepThroughQuestion && (f.className == "fmdcPrnSettei" || f.className == "frmCalSet")) continue;
    // A window that keeps itself open (its close question's キャンセル) stops
    // the command that wanted it closed.
    if (!unloadForm(f.id) && isFormLoaded(f.id)) return false;
    DoEvents();
  }
  return true;
}

// Does nothing while there is no main window. It only enables entries and never disables them.
void subNenMenuEnable() {
  fmdiNenkan* main = fmdiNenkan::instance();
  if (!main) return;
  MenuArray& items = *main->menus().array("fmdiFileItem");
  for (int i = 2; i <= 5; ++i) items(i).setEnabled(true);
  main->menu("menuJisseki").setEnabled(true);
  main->menu("menuSyukei").setEnabled(true);
  main->menu("menuWindow").setEnabled(true);
  main->toolButton("save")->setEnabled(true);
  main->toolButton("print")->setEnabled(true);
  DoEvents();
}

std::string fncNenkanFileDlg(int kind) {
  // The request starts out set for opening an existing file; only kind 11 turns it into a save,
  // where a new name is allowed and an existing one is asked about.
  FileDialogRequest req;
  req.fileMustExist = true;
  req.overwritePrompt = false;
  switch (kind) {
    case 1:
      req.title = "時間割データファイルを指定してください";
      req.defaultExt = "hme";
      req.filter = "時間割データ (*.hme)|*.hme|時間割データ (*.hmd)|*.hmd";
      break;
    case 2:
      req.title = "年間実績ファイル(*.hmj)または、年間計画ﾌｧｲﾙ(*.hmn)を指定";
      req.defaultExt = "hmj";
      req.filter = "年間実績データ (*.hmj)|*.hmj|年間計画データ (*.hmn)|*.hmn|すべてのファイル (*.*)|*.*";
      break;
    case 11:
      req.save = true;
      req.fileMustExist = false;
      req.overwritePrompt = true;
      req.title = "保存先の年間実績ファイル名を指定（入力）";
      req.defaultExt = "hmj";
      req.filter = "年間実績データ (*.hmj)|*.hmj";
      break;
    default:
      // An unknown kind shows no dialog and looks like a cancel to the caller.
      return "";
  }
  return dialogs().fileDialog(req);
}

namespace {

// With load false the window is only looked up, so a step or hide call does not bring it up. The
// result is null when there is none or it is of another class, and callers must test it.
frmMsg* msgWindow(bool load) {
  Form* f = load ? fFormLoad("frmMsg") : fFormFind("frmMsg");
  return qobject_cast<frmMsg*>(f);
}

}  // namespace

void sNenWinInit() {
  setFormFactory("frmMsg", [] { return static_cast<Form*>(new frmMsg); });
  setFormFactory("frmReport", [] { return static_cast<Form*>(new frmReport); });
  setFormFactory("frmKidou", [] { return static_cast<Form*>(new frmKidou); });
  setFormFactory("frmSinki", [] { return static_cast<Form*>(new frmSinki); });
  setFormFactory("frmCalSet", [] { return static_cast<Form*>(new frmCalSet); });
  setFormFactory("frmCalChilSet", [] { return static_cast<Form*>(new frmCalChilSet); });
  setFormFactory("frmCalChilSet2", [] { return static_cast<Form*>(new frmCalChilSet2); });
  setFormFactory("frmSenPrn1", [] { return static_cast<Form*>(new frmSenPrn1); });
  setFormFactory("fmdcPrnFrm1", [] { return static_cast<Form*>(new fmdcPrnFrm1Nen); });
  sNenPrintInit();
  // The number is captured by value because the factory runs after the loop has ended. For 6 the
  // name is "fmdcPrnFrm6" and the window is built with 6.
  for (int which : {2, 3, 6})
    setFormFactory("fmdcPrnFrm" + std::to_string(which), [which] { return static_cast<Form*>(new fmdcPrnFrmSel(which)); });
  setFormFactory("fmdcPrnSettei", [] { return static_cast<Form*>(new fmdcPrnSetteiNen); });
  NenOutHooks& out = nenOutHooks();
  out.printDialog = [] {
    DeviceSettings dev;
    printers().values(dev);
    if (printers().printDialog(dev, 2320)) {
      sNenPrinterTake(dev);
      return true;
    }
    // A cancelled print dialog puts the main window's menus back.
    if (fmdiNenkan* m = fmdiNenkan::instance()) m->mdiMenuRestore();
    return false;
  };
  out.showChoice = [] { fFormShow("frmSenPrn1", false); };
  out.doEvents = [] { DoEvents(); };
  setFormFactory("frmJyuDilgClass", [] { return static_cast<Form*>(new frmJyuDilg(false)); });
  setFormFactory("frmJyuDilgTea", [] { return static_cast<Form*>(new frmJyuDilg(true)); });
  setFormFactory("frmJyuDilgClassA", [] { return static_cast<Form*>(new frmJyuDilgA(false)); });
  setFormFactory("frmJyuDilgTeaA", [] { return static_cast<Form*>(new frmJyuDilgA(true)); });
  setFormFactory("frmJisuSum", [] { return static_cast<Form*>(new frmJisuSum); });
  setFormFactory("frmKikan", [] { return static_cast<Form*>(new frmKikanRange(NenKikanKind::Calc)); });
  // The name carries the numeric value of the kind, so renumbering NenKikanKind changes the names
  // these windows are opened by. Calc is the exception, registered above without a number.
  for (NenKikanKind k : {NenKikanKind::Input, NenKikanKind::Holiday, NenKikanKind::Reset, NenKikanKind::Delete})
    setFormFactory("frmKikan" + std::to_string(static_cast<int>(k)), [k] { return static_cast<Form*>(new frmKikanRange(k)); });
  sFormShowHookSET();
  NenUiHooks& ui = nenUi();
  ui.progressShow = [](const std::string& text) {
    if (frmMsg* m = msgWindow(true)) {
      m->Show();
      m->Move(m->Left(), m->Top(), 4320, 1900);
      m->setMessage(text);
    }
  };
  ui.progressStep = [](bool) {
    if (frmMsg* m = msgWindow(false)) m->drawFrame(gNen.st.progressFrame);
    // Runs even without a message window, so events are still handled during long work.
    DoEvents();
  };
  ui.progressBar = [](bool on) {
    if (frmMsg* m = msgWindow(false)) {
      m->Timer2.setInterval(on ? 1000 : 0);
      m->Timer2.setEnabled(on);
      m->picBOX->setVisible(on);
      // Called once by hand, as the first tick would come only after a full interval.
      if (on) m->Timer2_Timer();
    }
  };
  ui.progressHide = [] {
    if (frmMsg* m = msgWindow(false)) m->Hide();
  };
  ui.progressClose = [] {
    if (frmMsg* m = msgWindow(false)) m->Unload();
  };
  ui.statusShow = [] {
    if (Form* f = fFormLoad("frmReport")) {
      f->Show();
      f->update();
    }
  };
  ui.statusHide = [] {
    if (Form* f = fFormFind("frmReport")) f->Hide();
  };
  ui.fileDialog = [](int kind) { return fncNenkanFileDlg(kind); };
}

bool Main(const std::string& commandLine) {
  // The tables come first because the main window's constructor already receives the command line.
  subNenTableInit();
  auto* main = new fmdiNenkan(commandLine);
  // The start-up window comes over the main window once that is active, and
  // so takes the activation from it; none comes for a program closed before.
  if (!main->ShowActive()) return false;
  fFormShow("frmKidou", false);
  // Asked again here because the main window may have been closed while the start-up dialog was
  // being shown.
  return main->isLoaded();
}

}  // namespace hm::nen
