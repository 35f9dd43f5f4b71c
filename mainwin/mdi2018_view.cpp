// Window-opening and view commands of the main window's menus.
#include <QPointer>
#include <utility>

#include "common/autobackup.h"
#include "common/autoreport.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/refresh.h"
#include "common/sheetstate.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/form.h"
#include "platform/runtime.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

// Shows a window at the top left of the frame (the output windows).
void openAtOrigin(const char* window) {
  // Held by QPointer because Show and DoEvents let other handlers run, and one of them may destroy
  // the window; the pointer then turns null instead of dangling.
  QPointer<Form> f = fFormLoad(window);
  if (!f) return;
  f->Show();
  DoEvents();
  if (!f) return;
  f->ZOrder();
  // The normal state comes before Move, so the position is given to an ordinary window and not to
  // a minimised or maximised one.
  f->setWindowState(WindowStateNormal);
  f->Move(0, 0);
}

// Shows, brings forward and enables, without a turn of the message loop.
void openEnabled(const char* window) {
  // Unlike openAtOrigin this leaves the window where it stands. The pointer is tested again after
  // Show, whose handlers may close the window.
  QPointer<Form> f = fFormLoad(window);
  if (!f) return;
  f->Show();
  if (!f) return;
  f->ZOrder();
  f->setWindowState(WindowStateNormal);
  f->setEnabled(true);
}

}  // namespace

// The class, room and teacher handlers are also called by QtRunUi::sLessonViewShow, so a change
// here alters what a run shows as well as the menu.
void mdi2018::menuCJyugyo_Click() { sFormOpen("frmClassJA"); }
void mdi2018::menuRJyugyo_Click() { sFormOpen("frmRoomJA"); }
void mdi2018::menuLJyugyo_Click() { sFormOpen("frmLessonJA"); }
void mdi2018::menuTJyugyo_Click() { sFormOpen("frmTeachJA"); }

void mdi2018::tileList(const char* window, const char* kind, int16_t mode) {
  // Tens digit 2 keeps the hide digit; the units digit is the mode.
  sSyousaiModeSET(static_cast<int16_t>(20 + mode), kind);
  // Opened after the mode is set, so the list comes up with it in place. For menuTAIRUC the mode
  // is 1, and 20 + 1 = 21 is set for kind "C" before frmClassA opens.
  sFormOpen(window);
}

// The check mark is the state that decides the direction, and QtRunUi::fInfoViewOn reads the same
// mark. gStatus.InfoView is kept in step with it, -1 for on and 0 for off, so the two have to
// change together.
void mdi2018::menuView_Click() {
  sMousePtrSET(11);
  MenuItem& view = menu("menuView");
  if (view.Checked()) {
    view.setChecked(false);
    gStatus.InfoView = 0;
    sFormUnload("frmAutoReport");
  } else {
    view.setChecked(true);
    gStatus.InfoView = -1;
    // The repaint is asked for only when the window really opened.
    if (sFormOpen("frmAutoReport")) callForms("frmAutoReport", "Form_Paint");
  }
  sMousePtrSET(0);
  DoEvents();
}

// The same toggle as menuView_Click, but the mark alone holds the state; no field of gStatus
// follows it.
void mdi2018::menuMKHelp_Click() {
  sMousePtrSET(11);
  MenuItem& mk = menu("menuMKHelp");
  if (mk.Checked()) {
    mk.setChecked(false);
    sFormUnload("frmMark");
  } else {
    mk.setChecked(true);
    sFormOpen("frmMark");
  }
  sMousePtrSET(0);
  DoEvents();
}

void mdi2018::menuVER_Click() {
  MsgBox("現在のバージョン　V " + std::to_string(kVersion[0]) + "." + std::to_string(kVersion[1]) + "." +
             std::to_string(kVersion[2]) + "　",
         MsgButtons::OK, MsgIcon::Information, "バージョン情報");
}

void mdi2018::menuClassJM_Click(int index) {
  // The empty first entry lets index 1 to 4 be used directly. kViews has no such entry, hence
  // index - 7 below: 7 gives frmClassJA and 10 gives frmTeachJA.
  static const char* const kLists[] = {"", "frmClassA", "frmRoomA", "frmLessonA", "frmTeachA"};
  static const char* const kViews[] = {"frmClassJA", "frmRoomJA", "frmLessonJA", "frmTeachJA"};
  // Read at the moment of the click and cast to int32_t, the type of argument that published
  // procedures such as comSenPrn3_Click in frmJID test for.
  const FormArgs arg{static_cast<int32_t>(gUi.PopClassNo)};
  if (index >= 1 && index <= 4) {
    // The list is loaded first so that the procedure has a window to run in.
    if (fFormLoad(kLists[index])) callForms(kLists[index], "Picture1_DblClick", arg);
  } else if (index == 5 || index == 6) {
    QPointer<Form> f = fFormLoad(index == 5 ? "frmJyugyo" : "frmSJyugyo");
    // Tested before each call, since any of them may run handlers that close the window.
    if (f) f->Show();
    if (f) f->ZOrder();
    if (f) f->setWindowState(WindowStateNormal);
  } else if (index >= 7 && index <= 10) {
    callForms(kViews[index - 7], "Picture1_DblClick", arg);
  }
  DoEvents();
}

void mdi2018::connectViewCommands() {
  const std::pair<const char*, const char*> plain[] = {
      {"menuCJyugyoA", "frmClassJSA"}, {"menuJyugyo", "frmJyugyo"},       {"menuSjyugyo", "frmSJyugyo"},
      {"menuSjyugyoA", "frmSentakuA"}, {"menuOption1", "frmOption"},      {"menuOptionV", "frmOptionV"},
      {"menuOptionCS", "frmOptionCS"}, {"menuColor", "frmColor"},
  };
  for (const auto& [item, window] : plain) {
    // The lambda keeps its own string, so it needs nothing from the local table once this method
    // has returned.
    const std::string w = window;
    menu(item).Click = [w] { sFormOpen(w); };
  }
  menu("menuCJyugyo").Click = [this] { menuCJyugyo_Click(); };
  menu("menuRJyugyo").Click = [this] { menuRJyugyo_Click(); };
  menu("menuLJyugyo").Click = [this] { menuLJyugyo_Click(); };
  menu("menuTJyugyo").Click = [this] { menuTJyugyo_Click(); };

  struct Tile {
    const char* item;
    const char* window;
    const char* kind;
    int16_t mode;
  };
  // Each lambda captures its Tile by value, because the list is gone by the time of a click; the
  // pointers inside are string literals, which last as long as the program.
  for (const Tile& t : {Tile{"menuClass", "frmClassA", "C", 0}, Tile{"menuRoom", "frmRoomA", "R", 0},
                        Tile{"menuLesson", "frmLessonA", "L", 0}, Tile{"menuTeach", "frmTeachA", "T", 0},
                        Tile{"menuTAIRUC", "frmClassA", "C", 1}, Tile{"menuTAIRUR", "frmRoomA", "R", 1},
                        Tile{"menuTAIRUL", "frmLessonA", "L", 1}, Tile{"menuTAIRUT", "frmTeachA", "T", 1}})
    menu(t.item).Click = [this, t] { tileList(t.window, t.kind, t.mode); };

  // Both items of a pair run one command. Lock passes 10 and unlock 0, and the redraw comes after
  // the change so that it shows the new state.
  for (const char* n : {"menuLock", "menuLock2"})
    menu(n).Click = [] {
      sSyousaiKakusuALL(10);
      sAllFormReDisp();
    };
  for (const char* n : {"menuUnlock", "menuUnlock2"})
    menu(n).Click = [] {
      sSyousaiKakusuALL(0);
      sAllFormReDisp();
    };
  for (const char* n : {"menuZen1", "menuZen12"})
    menu(n).Click = [] {
      sSyousaiTenaosiALL(0);
      sAllFormReDisp();
    };
  for (const char* n : {"menuZen2", "menuZen22"})
    menu(n).Click = [] {
      sSyousaiTenaosiALL(1);
      sAllFormReDisp();
    };

  menu("menuITIRAN").Click = [] { openEnabled("frmTenall2"); };
  menu("menuITIRAN0").Click = [] { openEnabled("frmTenall2"); };
  menu("menuNOKORIKOMA").Click = [] {
    QPointer<Form> f = fFormLoad("frmNOKORI");
    if (f) f->Show();
    if (f) f->ZOrder();
    if (f) f->setWindowState(WindowStateNormal);
  };
  menu("menuInsatuS").Click = [this] {
    // The backup is made before the settings window opens, so it precedes whatever is done there.
    sAutoBackup();
    gPrnRun.Mode = kPrnToPrinter;
    openAtOrigin("fmdcPrnSettei");
  };
  // The print settings' live preview leaves the run in preview mode; the text
  // and HTML outputs write files, so they start in output mode.
  menu("menuTEXTS").Click = [] {
    gPrnRun.Mode = kPrnToPrinter;
    openAtOrigin("fmdcPrnSettei1");
  };
  menu("menuhtmlS").Click = [] {
    gPrnRun.Mode = kPrnToPrinter;
    openAtOrigin("fmdcPrnSettei2");
  };
  menu("menuHelp").Click = [] { sHelpDisp(0); };
  menu("menuVER").Click = [this] { menuVER_Click(); };
  menu("menuView").Click = [this] { menuView_Click(); };
  menu("menuMKHelp").Click = [this] { menuMKHelp_Click(); };
  // One handler serves the whole menu array; the index tells menuClassJM_Click which entry was
  // chosen.
  menus().array("menuClassJM")->Click = [this](int index) { menuClassJM_Click(index); };
}

}  // namespace hm
