#include "mainwin/mdi2018.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>
#include <cstdio>

#include "common/autobackup.h"
#include "common/autoreport.h"
#include "common/childwin.h"
#include "common/print/prnsettings.h"
#include "common/print/pvfile.h"
#include "common/globals.h"
#include "common/itte.h"
#include "common/popitems.h"
#include "common/runui.h"
#include "engine/base/komainfo.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt/help_key.h"
#include "platform/qt/manual_drag.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace hm {

namespace {

mdi2018* g_main = nullptr;

std::string twipsText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(static_cast<float>(v)));
  return buf;
}

}  // namespace

mdi2018::mdi2018() : MdiForm(kMainFormName), Timer1(this, 6000, false) {
  g_main = this;
  setCaption("ハルモのルカノ時間割  2018 Pro ");
  buildMenus();
  commandKindsSET();
  connectCommands();
  publishProcedures();
  Timer1.Timer = [this] { Timer1_Timer(); };
  // F1 anywhere in the program asks for help as the help buttons do: at the
  // topic of the window it is pressed in, else at the contents.
  sHelpKeySET(this, [](int topic) { sHelpDisp(static_cast<int16_t>(topic)); });
  mdiArea()->viewport()->installEventFilter(this);
  // A piece dragged onto the bare frame is let go there: the grab is
  // forgotten and the drag ends. Over a child window the frame has no say,
  // but a release there goes nowhere all the same.
  QWidget* frame = mdiArea()->viewport();
  auto letGo = [](QWidget* source) {
    GrabInfo.Teach = 0;
    GrabInfo.Class = 0;
    sDragEnd(source);
  };
  setDropTarget(frame, {[frame, letGo](QWidget* source, double x, double y, int) {
                          if (!frame->childAt(Twips::toPixels(x), Twips::toPixels(y))) letGo(source);
                          DoEvents();
                        },
                        [letGo](QWidget* source, double, double) {
                          letGo(source);
                          DoEvents();
                        }});
  setAutoBackupCaptionHook([this](const std::string& caption) { menu("menuFile").setCaption(caption); });
  setRunEndHook([this] { QTimer::singleShot(0, this, [this] { sRunEnded(); }); });

  // Load.
  subRecentLoad();
  double top = GetSettingLong(kAppName, "Rect", "top", 0);
  double left = GetSettingLong(kAppName, "Rect", "left", 0);
  if (top < 0) top = 0;
  if (left < 0) left = 0;
  const double height = GetSettingLong(kAppName, "Rect", "height", 8804);
  const double width = GetSettingLong(kAppName, "Rect", "width", 11840);
  Move(left, top, width, height);
  int state = GetSettingInt(kAppName, "Rect", "state", 0);
  if (Top() < 0 || Left() < 0 || (Top() == 0 && Left() == 0)) sFormPosSET(*this);
  if (state == WindowStateMinimized) state = WindowStateNormal;
  setWindowState(state);
  subMenuSET();
}

mdi2018::~mdi2018() {
  setItteMenuHook(nullptr);
  setItteChangeHook(nullptr);
  setPopItemHook(nullptr);
  setAutoBackupCaptionHook(nullptr);
  setRunEndHook(nullptr);
  setEditGate(nullptr);
  if (g_main == this) g_main = nullptr;
}

void mdi2018::connectCommands() {
  menu("menuFile").Click = [this] { menuFile_Click(); };
  menu("menuSettei").Click = [this] { menuSettei_Click(); };
  menu("menuMake").Click = [this] { menuMake_Click(); };
  menu("menuHelpA").Click = [this] { menuHelpA_Click(); };
  menu("menuOption").Click = [this] { menuOption_Click(); };
  connectFileCommands();
  connectMakeCommands();
  connectKomaCommands();
  connectDelCommands();
  menus().array("windowitem")->Click = [this](int index) { windowitem_Click(index); };
  connectViewCommands();
  connectItteCommands();
  connectEditCommands();
  connectPopCommands();
}

// What other windows call on the main window by name.
void mdi2018::publishProcedures() {
  publish("subMenuSET", [this] { subMenuSET(); });
  publish("menuSaveAs_Click", [this] { menuSaveAs_Click(); });
  publish("menuEnd_Click", [this] { menuEnd_Click(); });
  publish("menuCJyugyo_Click", [this] { menuCJyugyo_Click(); });
  publish("menuRJyugyo_Click", [this] { menuRJyugyo_Click(); });
  publish("menuLJyugyo_Click", [this] { menuLJyugyo_Click(); });
  publish("menuTJyugyo_Click", [this] { menuTJyugyo_Click(); });
  publish("subRecentAdd", [this](const FormArgs& a) {
    if (!a.empty())
      if (const auto* p = std::get_if<std::string>(&a[0])) subRecentAdd(*p);
  });
  // Entries whose commands belong to other windows run through their menu item.
  for (const char* n : {"menuShinki", "menuOpen", "menuSave", "menuJName", "menuKantanJ", "menuKantanT"})
    publish(std::string(n) + "_Click", [this, n] {
      if (MenuItem* it = menus().item(n))
        if (it->Click) {
          auto procedure = it->Click;
          procedure();
        }
    });
}

mdi2018* mdi2018::instance() { return g_main; }

void mdi2018::MDIForm_Unload(int& cancel) {
  gRun.StopReq = kStopRequested;
  if (gData.BusyState != kBusyIdle) DoEvents();
  if (fRunActive()) {
    // The run stops at its next turn; the close follows once it has ended.
    closePending_ = true;
    cancel = 1;
    return;
  }
  // A window whose entries apply only as it closes asks its own question
  // first: its キャンセル keeps the program, and its はい applies them before
  // the file's question below.
  if (!fEntryFormsUnload()) {
    cancel = 1;
    return;
  }
  if (gData.DataChanged != 0) {
    const MsgAnswer a = MsgBox("現在の編集内容をファイルに保存しますか", MsgButtons::YesNoCancel, MsgIcon::None, "終了の確認");
    bool keepOpen = a == MsgAnswer::Cancel;
    // A Save As that was cancelled or failed keeps the program open: the
    // edits would be lost otherwise.
    if (a == MsgAnswer::Yes) keepOpen = !menuSaveAs_Click();
    if (keepOpen) {
      cancel = 1;
      menu("menuView").setChecked(true);
      gStatus.InfoView = -1;
      sInfoShow();
      return;
    }
  }
  // The rectangle is written once, at the close, in the normal state.
  int state = WindowState();
  if (state == WindowStateMinimized) {
    setWindowState(WindowStateNormal);
    state = WindowStateNormal;
  }
  SaveSetting(kAppName, "Rect", "state", state == WindowStateMaximized ? "2" : "0");
  if (state == WindowStateMaximized) setWindowState(WindowStateNormal);
  SaveSetting(kAppName, "Rect", "top", twipsText(Top()));
  SaveSetting(kAppName, "Rect", "left", twipsText(Left()));
  SaveSetting(kAppName, "Rect", "height", twipsText(Height()));
  SaveSetting(kAppName, "Rect", "width", twipsText(Width()));
  // 終了 closes the print settings windows itself first; the close box leaves them open.
  prnSetteiOpenSave();
  sPreViewKill();
  Hide();
  DoEvents();
  // The process ends with the main window; windows still open go with it.
  if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

void mdi2018::sRunEnded() {
  // A creation command still closing its run, or an open box, holds the work back.
  if (fRunActive() || runCommand_ || fModalOpen()) {
    QTimer::singleShot(200, this, [this] { sRunEnded(); });
    return;
  }
  // In the order asked: a save asked before the close is made first.
  if (savePending_) {
    savePending_ = false;
    menuSave_Click();
  }
  if (saveAsPending_) {
    saveAsPending_ = false;
    menuSaveAs_Click();
  }
  // One close, whichever way it was asked: 終了 closes the child windows first.
  if (endPending_ || closePending_) {
    const bool end = endPending_;
    endPending_ = closePending_ = false;
    if (end) menuEnd_Click();
    else Unload();
  }
}

void mdi2018::MDIForm_Resize() {
  if (WindowState() != WindowStateNormal) return;
  if (Top() < 0 || Left() < 0) Move(Left() < 0 ? 0 : Left(), Top() < 0 ? 0 : Top());
}

bool mdi2018::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mdiArea()->viewport() && event->type() == QEvent::MouseButtonPress) {
    ZOrder();
    DoEvents();
  }
  if (watched == mdiArea()->viewport() && event->type() == QEvent::MouseButtonRelease) {
    GrabInfo.Teach = 0;
    GrabInfo.Class = 0;
    DoEvents();
  }
  return MdiForm::eventFilter(watched, event);
}

void mdi2018::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && gData.BusyState == kBusyRun) {
    gRun.StopReq = kStopRequested;
    return;
  }
  MdiForm::keyPressEvent(event);
}

void mdi2018::Timer1_Timer() {
  if (gOpt.SAVEAUTO <= 0) {
    SaveAutoCnt = 0;
    return;
  }
  ++SaveAutoCnt;
  // Like a run, an open message box holds the backup back: the procedure that
  // opened it may be halfway through an edit.
  if (SaveAutoCnt >= int32_t{gOpt.SAVEAUTO} * 10 && gData.BusyState == kBusyIdle && !fRunActive() && !fModalOpen()) {
    SaveAutoCnt = 0;
    sAutoBackup();
  }
}

void mdi2018::windowitem_Click(int index) {
  Arrange(index);
  DoEvents();
}

void mdi2018::subMaxFormGET() {
  maxName_.clear();
  maxState_ = 0;
  for (const FormInfo& f : loadedForms()) {
    if (f.windowState > WindowStateMinimized) {
      maxName_ = f.className;
      maxState_ = f.windowState;
      return;
    }
  }
}

void mdi2018::subMaxFormSET() {
  if (maxName_.empty()) return;
  for (const FormInfo& f : loadedForms()) {
    if (f.className != maxName_) continue;
    formZOrder(f.id);
    setFormWindowState(f.id, maxState_);
    break;
  }
  maxName_.clear();
  maxState_ = 0;
}

}  // namespace hm
