// Fixing, unfixing, placing and taking off pieces in bulk (作成と手直し ▸
// 駒はずし, 確定授業へ, 確定授業を解除, 指定授業を駒入れ).
#include <QPointer>

#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "common/runui.h"
#include "engine/edits/koma/koma_shitei.h"
#include "engine/base/komainfo.h"
#include "engine/runs/kouho_waku.h"
#include "engine/base/place_state.h"
#include "engine/runs/sakusei.h"
#include "engine/runs/siko.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/form.h"

namespace hm {

namespace {

// A chooser shown modal; false when it is not there.
bool fModalShow(const char* name) {
  // QPointer turns null by itself if the form is deleted. A true result says only that the dialog
  // was shown, not that the user confirmed it; callers read the answer from entry 0 of the list
  // they share with the dialog.
  QPointer<Form> f = fFormLoad(name);
  if (!f) return false;
  f->Show(true);
  return true;
}

// Records are numbered from 1. Both loops add to the same met, so one message at the end can speak
// for groups and lessons together.
void sAllJyu(ShiteiOp op, HazusiMet& met) {
  for (int16_t g = 1; g <= gData.SJyugyoCnt; ++g) sShiteiSJyu(g, op, met);
  for (int16_t l = 1; l <= gData.JyugyoCnt; ++l) sShiteiJyu(l, op, met);
}

// Must run before the first change of a command, since it notes the records as they stand. One
// step is opened for both kinds, so a bulk command is undone in one go.
void sStepAll(bool groups, bool lessons) {
  sItteStepOpen();
  if (groups) sItteKiokuSJyu(0);
  if (lessons) sItteKiokuJyu(0);
}

void sEnd() {
  sKomaGridSET();
  sAllFormReDisp();
}

void sInfo(const char* title, const char* text) { MsgBox(text, MsgButtons::OK, MsgIcon::Information, title); }

}  // namespace

void mdi2018::connectKomaCommands() {
  menu("menuHAZUSHIZ").Click = [this] { menuHAZUSHIZ_Click(); };
  menu("menuHAZUSHIT").Click = [this] { menuHAZUSHIT_Click(); };
  menu("menuHAZUSHIDH").Click = [this] { menuHAZUSHIDH_Click(); };
  menu("menuSHITEIA").Click = [this] { menuSHITEIA_Click(); };
  menu("menuSHITEIB").Click = [this] { menuSHITEIB_Click(); };
  menu("menuSHITEIC").Click = [this] { menuSHITEIC_Click(); };
  for (int mode = 3; mode <= 6; ++mode) {
    // The number is captured by value because the handler runs long after the loop has ended. Mode
    // 3 serves menuSHITEI3 here and menuSHITEIs3 on the next line.
    menu("menuSHITEI" + std::to_string(mode)).Click = [this, mode] { subSHITEIJyugyo(static_cast<int16_t>(mode)); };
    menu("menuSHITEIs" + std::to_string(mode)).Click = [this, mode] { subSHITEISJyugyo(static_cast<int16_t>(mode)); };
  }
}

void mdi2018::menuHAZUSHIZ_Click() {
  sStepAll(true, true);
  HazusiMet met;
  sAllJyu(ShiteiOp::TakeOff, met);
  sEnd();
  sHazusiMsg(met, true);
}

void mdi2018::menuHAZUSHIT_Click() {
  // Only lessons are noted, which holds as long as sTanKomaHazusi leaves the groups alone.
  sStepAll(false, true);
  HazusiMet met;
  sTanKomaHazusi(met);
  sEnd();
  // Stays null when nothing was refused, and then no message appears.
  const char* text = nullptr;
  if (met.other && met.masked)
    text = "マスクされた授業や連続授業や確定授業は駒はずしできませんでした。単駒の授業のみ駒はずししました";
  else if (met.other) text = "連続授業や確定授業は駒はずしできませんでした。単駒の授業のみ駒はずししました";
  else if (met.masked) text = "マスクされた授業や連続授業は駒はずしできませんでした。単駒の授業のみ駒はずししました";
  if (text) sInfo("確定授業です", text);
}

void mdi2018::menuHAZUSHIDH_Click() {
  if (gData.JyugyoCnt <= 0 && gData.SJyugyoCnt <= 0) {
    sInfo("授業未登録", "登録されている授業や選択合同展開ＴＴ授業がありません");
    return;
  }
  // The dialog does the work and enables the main window when it closes.
  setEnabled(false);
  // If the chooser cannot be loaded, no dialog will close and enable the window again, so it is
  // done here.
  if (!fModalShow("frmJDHHaz")) setEnabled(true);
}

void mdi2018::menuSHITEIA_Click() {
  sStepAll(true, true);
  HazusiMet met;
  sAllJyu(ShiteiOp::Fix, met);
  sEnd();
}

void mdi2018::menuSHITEIB_Click() {
  sStepAll(true, true);
  HazusiMet met;
  sAllJyu(ShiteiOp::Unfix, met);
  sEnd();
}

void mdi2018::menuSHITEIC_Click() {
  sStepAll(false, true);
  sTanKomaKaijo();
  sEnd();
}

void mdi2018::subSHITEIJyugyo(int16_t mode) {
  TimetableData& d = gData;
  const std::pair<std::vector<int16_t>*, int> sets[] = {
      {&d.TaisyoSelT, d.TeachCnt}, {&d.TaisyoSelL, d.LessonCnt}, {&d.TaisyoSelC, d.ClassCnt}, {&d.TaisyoSelR, d.RoomCnt}};
  // Entry 0 is kept for the dialog's answer and the records start at 1, so 30 teachers need 31
  // entries. The sets stand in the same order as the choosers below, and the loop pairs them by
  // position.
  for (const auto& [set, count] : sets) set->assign(std::max(count, 0) + 1, 0);
  const char* const choosers[] = {"frmAIT", "frmAIL", "frmAIC", "frmAIR"};
  for (int k = 0; k < 4; ++k) {
    (*sets[k].first)[0] = 0;
    fModalShow(choosers[k]);
    // A zero answer from one of the four choosers ends the command before an undo step is opened,
    // so giving up leaves no empty step.
    if (sets[k].first->empty() || (*sets[k].first)[0] == 0) return;
  }
  sStepAll(true, true);
  HazusiMet met;
  // The menu number is cast straight to ShiteiOp, so the values 3 to 5 of that enum and the item
  // names must stay in line.
  if (mode >= 3 && mode <= 5) {
    const auto op = static_cast<ShiteiOp>(mode);
    for (int16_t g = 1; g <= d.SJyugyoCnt; ++g)
      if (fSJyuTaisyoCHK(g) != 0) sShiteiSJyu(g, op, met);
    for (int16_t l = 1; l <= d.JyugyoCnt; ++l)
      if (fJyuTaisyoCHK(l) != 0) sShiteiJyu(l, op, met);
  }
  // Mode 6 starts a placing run over the chosen lessons instead of going record by record, and so
  // leaves met unused.
  if (mode == 6) sShiteiRun(1, "指定された授業の");
  sEnd();
  if (mode == 5) sHazusiMsg(met, false);
}

void mdi2018::subSHITEISJyugyo(int16_t mode) {
  const int groups = std::max<int>(gData.SJyugyoCnt, 0);
  // Row 0 carries the answer and rows from 1 the groups, so even a count of zero leaves one row to
  // read. Resizing keeps the rows that were already there.
  ChoiceList.resize(groups + 1);
  SChoiceMode = mode;
  fModalShow("frmSChoicee");
  if (ChoiceList.empty() || ChoiceList[0][0] == 0) return;
  sStepAll(true, false);
  HazusiMet met;
  if (mode >= 3 && mode <= 5) {
    // The list is shared with the dialog, so its size is tested again beside the group count.
    // Column 2 holds the mark of a chosen group.
    for (int16_t g = 1; g <= groups && g < static_cast<int>(ChoiceList.size()); ++g)
      if (ChoiceList[g][2] != 0) sShiteiSJyu(g, static_cast<ShiteiOp>(mode), met);
  }
  if (mode == 6) sShiteiRun(2, "指定された選択授業の");
  sEnd();
  if (mode == 5) sHazusiMsg(met, false);
}

}  // namespace hm
