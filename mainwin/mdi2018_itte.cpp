// The undo menu 一手戻し(&I).
#include <algorithm>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/itte.h"
#include "common/refresh.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// Runs the undo menu on the state in gUndo, which the handlers share with the history functions
// they call. The mode decides whether steps are kept, the depth and step numbers decide which
// items can be used, and itteItemsSET turns these into enabled states after an undo, a redo or a
// change the history reports. Opening the menu refreshes the captions as well. Mode and view
// choices are written to the settings at once, and a view choice also redraws the windows.
void saveItteMode() { SaveSetting(kAppName, "USER", "ITTE", std::to_string(gUndo.ItteMode)); }

// A negative count is taken as zero, and the product stops at 32767, the largest 16-bit signed
// value. With a factor of 10, 40 records give 400; with a factor of 16, 4000 records would give
// 64000 and are cut to 32767.
int32_t capOf(int count, int times) { return std::min<int32_t>(std::max(count, 0) * times, 32767); }

// A redo needs a redo point that differs from the present position in both depth and step. With
// depth 5 and redo depth 8 it is possible if the steps differ too; when the depths are equal it is
// not.
bool fItteRedoable(const UndoState& u) {
  return u.ItteMode != kItteOff && u.ItteRedoDepth != 0 && u.ItteRedoDepth != u.ItteDepth &&
         u.ItteRedoStep != u.ItteStep;
}

}  // namespace

void mdi2018::itteItemsSET() {
  menu("menuItteModosi").setEnabled(gUndo.ItteMode != kItteOff && gUndo.ItteDepth > 0);
  menu("menuItteModosiUndo").setEnabled(fItteRedoable(gUndo));
}

void mdi2018::menuItte_Click() {
  const UndoState& u = gUndo;
  if (u.ItteDepth <= 0) {
    menu("menuItteModosi").setEnabled(false);
    menu("menuIttecls").setEnabled(false);
    menu("menuIttebar").setCaption("-");
  } else {
    menu("menuIttebar").setCaption(u.ItteMode == kItteOff ? "-" : " (" + Str(u.ItteDepth) + "手記憶)");
    if (u.ItteMode != kItteOff) menu("menuItteModosi").setEnabled(true);
  }
  // This has to follow the block above: at depth 0 that block turns the clear command off, and a
  // history that can still be redone turns it on again here. The caption shows the distance, so
  // redo depth 8 at depth 5 reads 3.
  if (fItteRedoable(u)) {
    menu("menuIttebarU").setCaption(" (" + Str(u.ItteRedoDepth - u.ItteDepth) + "手記憶)");
    menu("menuItteModosiUndo").setEnabled(true);
    menu("menuIttecls").setEnabled(true);
  } else {
    menu("menuItteModosiUndo").setEnabled(false);
    menu("menuIttebarU").setCaption("-");
  }
  busyMessage();
}

void mdi2018::menuItteModosi_Click() {
  if (gData.BusyState > 0) return;
  menu("menuItteModosi").setEnabled(false);
  sItteModosu();
  // Not simply enabled again: the shortcuts of both items follow the history.
  itteItemsSET();
}

void mdi2018::menuItteModosiUndo_Click() {
  if (gData.BusyState > 0) return;
  menu("menuItteModosiUndo").setEnabled(false);
  sItteModosiUndo();
  itteItemsSET();
}

void mdi2018::menuIttecls_Click() {
  const int16_t mode = gUndo.ItteMode;
  // The mode is off only while the history is cleared and the windows are redrawn. The user's mode
  // then comes back, so nothing needs saving.
  gUndo.ItteMode = kItteOff;
  sItteKiokuClear();
  sAllFormReDisp();
  gUndo.ItteMode = mode;
}

void mdi2018::menuItteLittle_Click() {
  MenuItem& little = menu("menuItteLittle");
  // Two check marks stand for three modes: this one is limited, menuItteNot is off, and neither is
  // unlimited. Each handler therefore clears the other mark before it sets its own.
  if (little.Checked()) {
    little.setChecked(false);
    gUndo.ItteMode = kItteUnlimited;
  } else {
    little.setChecked(true);
    // Step and depth restart only when coming from the off mode. A change from unlimited to
    // limited keeps the history already held.
    if (menu("menuItteNot").Checked()) {
      gUndo.ItteStep = 0;
      gUndo.ItteDepth = 0;
    }
    menu("menuItteNot").setChecked(false);
    const TimetableData& d = gData;
    // The limits follow the counts of now; records added later do not raise them.
    gUndo.UndoCap[kUndoCls] = capOf(d.ClassCnt, 10);
    gUndo.UndoCap[kUndoRoom] = capOf(d.RoomCnt, 10);
    gUndo.UndoCap[kUndoLes] = capOf(d.LessonCnt, 10);
    gUndo.UndoCap[kUndoTea] = capOf(d.TeachCnt, 16);
    gUndo.UndoCap[kUndoSJyu] = capOf(d.SJyugyoCnt, 10);
    gUndo.UndoCap[kUndoJyu] = capOf(d.JyugyoCnt, 20);
    gUndo.ItteMode = kItteLimited;
  }
  menu("menuItteModosi").setEnabled(false);
  menu("menuIttecls").setEnabled(false);
  saveItteMode();
}

void mdi2018::menuItteNot_Click() {
  MenuItem& off = menu("menuItteNot");
  if (off.Checked()) {
    off.setChecked(false);
    gUndo.ItteMode = kItteUnlimited;
    gUndo.ItteStep = 0;
    gUndo.ItteDepth = 0;
  } else {
    menu("menuItteLittle").setChecked(false);
    off.setChecked(true);
    menu("menuIttebar").setCaption("-");
    gUndo.ItteMode = kItteOff;
    sItteKiokuClear();
  }
  menu("menuItteModosi").setEnabled(false);
  menu("menuIttecls").setEnabled(false);
  saveItteMode();
}

namespace {

void itteViewSet(mdi2018& w, int16_t value) {
  gUndo.ItteView = value;
  w.menu("menuItteView").setChecked(value == kItteViewLast);
  w.menu("menuItteViewAll").setChecked(value == kItteViewAll);
  SaveSetting(kAppName, "OPTION", "ITTEVIEW", std::to_string(value));
  sAllFormReDisp();
  // The display options window shows the same switch in two check boxes.
  for (const FormInfo& f : loadedForms()) {
    if (f.className != "frmOptionV") continue;
    setFormEnabled(f.id, false);
    callForm(f.id, "ItteViewSET");
    setFormEnabled(f.id, true);
  }
}

}  // namespace

void mdi2018::menuItteView_Click() {
  sMousePtrSET(11);
  // Clicking the view that is already checked switches the marking off, so the two items act as a
  // choice with an empty state.
  itteViewSet(*this, menu("menuItteView").Checked() ? kItteViewNone : kItteViewLast);
  DoEvents();
  sMousePtrSET(0);
}

void mdi2018::menuItteViewAll_Click() {
  sMousePtrSET(11);
  itteViewSet(*this, menu("menuItteViewAll").Checked() ? kItteViewNone : kItteViewAll);
  DoEvents();
  sMousePtrSET(0);
}

void mdi2018::connectItteCommands() {
  menu("menuItte").Click = [this] { menuItte_Click(); };
  menu("menuItteModosi").Click = [this] { menuItteModosi_Click(); };
  menu("menuItteModosiUndo").Click = [this] { menuItteModosiUndo_Click(); };
  menu("menuIttecls").Click = [this] { menuIttecls_Click(); };
  menu("menuItteLittle").Click = [this] { menuItteLittle_Click(); };
  menu("menuItteNot").Click = [this] { menuItteNot_Click(); };
  menu("menuItteView").Click = [this] { menuItteView_Click(); };
  menu("menuItteViewAll").Click = [this] { menuItteViewAll_Click(); };
  // The history enables and disables 記憶のクリア itself; 一手戻す and
  // 一手戻しUndo follow what it holds after every change of it, whichever
  // window's button or shortcut made the change.
  setItteMenuHook([this](bool enabled) { menu("menuIttecls").setEnabled(enabled); });
  // Both hooks capture this window, so it has to live as long as the history can call them.
  setItteChangeHook([this] { itteItemsSET(); });
}

}  // namespace hm
