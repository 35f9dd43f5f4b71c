// The shown items and the buttons of the overview grid: zoom by rows,
// narrower and wider columns, whole view, fit to width, undo and redo, the
// piece taken off last, the option, legend and auxiliary windows, and the two
// runs 残り駒処理 and 赤駒自動振替.
#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/itte.h"
#include "engine/runs/nokori_run.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "views/grids/frmmark.h"
#include "views/grids/frmtenall2.h"
#include "views/grids/gridshare.h"
#include "views/grids/tenall_layout.h"
#include "views/viewsutil.h"

namespace hm {

namespace {

// The section is looked up at each call, so the flag is stored under the screen design selected at
// that moment.
void saveYoko() { SaveSettingInt(kAppName, fTenallSection(), "iYokoFLG", gTenall.iYokoFLG); }

}  // namespace

void frmTenall2::setCheck1(int index, int value) { sCheckSet(Check1[index], value, [&] { Check1_Click(index); }); }

void frmTenall2::setCheckDisp2(int value) { sCheckSet(ChkDisp2, value, [&] { ChkDisp2_Click(); }); }

// Copies all four boxes into gTenall before counting, so iLcnt always reflects the whole set and
// not just the box clicked.
void frmTenall2::Check1_Click(int index) {
  TenallVars& v = gTenall;
  for (int i = 0; i < 4; ++i) v.Check1[i] = Check1[i]->isChecked() ? 1 : 0;
  v.iLcnt = fTenallLines(v);
  if (v.iLcnt == 0) {
    MsgBox("どれかひとつにチェックをつける必要があります", MsgButtons::OK, MsgIcon::Information, "表示項目の選択");
    // At least one item must stay shown. Ticking the box again runs this handler a second time,
    // which recounts iLcnt; the save below then reads the box afresh and stores 1, not 0.
    setCheck1(index, 1);
  }
  SaveSettingInt(kAppName, fTenallSection(), "Chk1" + std::to_string(index), Check1[index]->isChecked() ? 1 : 0);
  Form_Resize();
  DoEvents();
}

void frmTenall2::ChkDisp2_Click() {
  gGrid.DISP2 = ChkDisp2->isChecked() ? 1 : 0;
  SaveSettingInt(kAppName, fTenallSection(), "DISP2", gGrid.DISP2);
  // While the box itself is disabled, a change is stored but triggers no layout.
  if (fOwnEnabled(ChkDisp2)) Form_Resize();
}

void frmTenall2::Com1_Click() { Unload(); }

void frmTenall2::Command1_Click(int index) {
  TenallVars& v = gTenall;
  // Disabling the slider marks the move as coming from code: Slider1_Change then stops before its
  // own save and layout, leaving one Form_Resize at the end.
  Slider1->setEnabled(false);
  v.iYokoFLG = 0;
  saveYoko();
  if (index == 0 && v.YMAX > 1) --v.YMAX;
  if (index == 1 && v.YMAX < Slider1->maximum()) ++v.YMAX;
  // The slider runs opposite to YMAX, less three rows when the auxiliary strip is shown. With a
  // range of 1 to 40, DISP2 1 and YMAX 10, the value is 41 - 3 - 10 = 28.
  Slider1->setValue(Slider1->maximum() + Slider1->minimum() - 3 * gGrid.DISP2 - v.YMAX);
  Slider1->setEnabled(true);
  Form_Resize();
}

// Hiritu is the column width in fifths of the row height. One press steps it until the number of
// fitting columns differs from XMAX, so steps without visible effect are skipped: if 9 still fits
// 18 columns and 10 fits 16, a press at 8 ends at 10.
void frmTenall2::Command2_Click(int index) {
  ReentryGuard guard(command2Flag_);
  if (!guard) return;
  TenallVars& v = gTenall;
  v.iYokoFLG = 0;
  saveYoko();
  const double w = Width();
  auto fit = [&](int h) { return fTenallFit(w, v.Ydiff, h); };
  if (index == 1) {
    ++v.Hiritu;
    while (v.Hiritu < 20 && fit(v.Hiritu) == v.XMAX) ++v.Hiritu;
    if (v.Hiritu >= 20) {
      v.Hiritu = 20;
      Command2[1]->setEnabled(false);
    }
    Command2[0]->setEnabled(true);
  } else {
    --v.Hiritu;
    while (fit(v.Hiritu) == v.XMAX) --v.Hiritu;
    // Taken before Hiritu is raised to 1, so the column limit below judges the ratio the search
    // ended on.
    const int lastFit = fit(v.Hiritu);
    if (v.Hiritu <= 1 || v.XMAX == 0) {
      v.Hiritu = 1;
      Command2[0]->setEnabled(false);
    }
    // Narrowing ends once more than eight columns per Nissuu fit: with Nissuu 5, at 41.
    if (lastFit > 8 * gData.Nissuu) Command2[0]->setEnabled(false);
    Command2[1]->setEnabled(true);
  }
  Form_Resize();
  DoEvents();
}

void frmTenall2::Command3_Click() { sViewOpen("frmOption"); }

void frmTenall2::Command5_Click() {
  QPointer<frmMark> m = frmMark::open();
  if (m) m->ZOrder();
}

void frmTenall2::Command6_Click() {
  ReentryGuard guard(command6Flag_);
  if (!guard || gData.BusyState > 0) return;
  sItteModosu();
}

void frmTenall2::Command8_Click() {
  ReentryGuard guard(command8Flag_);
  if (!guard || gData.BusyState > 0) return;
  sItteModosiUndo();
}

void frmTenall2::Command7_Click() {
  ReentryGuard guard(command7Flag_);
  if (!guard) return;
  TenallVars& v = gTenall;
  // Must precede the assignments below, since a slider change can overwrite YMAX and iYokoFLG.
  Slider1->setValue(Slider1->minimum());
  // -1 means the whole view is on. The caption names the view the next press brings, not the
  // current one.
  if (v.iZentaiFLG == -1) {
    v.iYokoFLG = 0;
    v.YMAX = 10;
    v.XMAX = 18;
    v.Hiritu = 8;
    Command7->setText(QString::fromUtf8("全体表示"));
    v.iZentaiFLG = 0;
  } else {
    v.iYokoFLG = 1;
    v.YMAX = static_cast<int16_t>(3 * gGrid.DISP2 + grid_.rowCount());
    v.XMAX = gGrid.ColCount;
    // Keeps the present cell shape as a ratio: Xdiff 480 and Ydiff 300 give 8.
    if (v.Ydiff != 0) v.Hiritu = static_cast<int16_t>(std::nearbyint(static_cast<double>(v.Xdiff) / v.Ydiff * 5));
    Command7->setText(QString::fromUtf8("部分表示"));
    v.iZentaiFLG = -1;
  }
  saveYoko();
  Form_Resize();
  DoEvents();
}

void frmTenall2::Command9_Click() {
  ReentryGuard guard(command9Flag_);
  if (!guard) return;
  TenallVars& v = gTenall;
  v.iYokoFLG = 1;
  saveYoko();
  Command7->setText(QString::fromUtf8("全体表示"));
  v.iZentaiFLG = 0;
  v.XMAX = gGrid.ColCount;
  // One column more than XMAX is allowed for: Width 12650 and XMAX 39 give 12000 / 40 = 300.
  v.Xdiff = static_cast<int32_t>(std::nearbyint((Width() - 650) / (v.XMAX + 1)));
  v.Hiritu = 5;
  v.Ydiff = v.Xdiff;
  // The clamp keeps at least one row and fits int16_t. Height 8320 with Ydiff 300 gives 20 - 1 =
  // 19 rows.
  if (v.Ydiff > 0) v.YMAX = static_cast<int16_t>(std::clamp(std::nearbyint((Height() - 2320) / v.Ydiff - 1), 1.0, 32767.0));
  Slider1->setEnabled(false);
  Slider1->setValue(Slider1->maximum() + Slider1->minimum() - 3 * gGrid.DISP2 - v.YMAX);
  Slider1->setEnabled(true);
  Form_Resize();
  DoEvents();
}

void frmTenall2::Command10_Click() {
  const int p = grid_.fNokoriLastFind();
  // Capped at the scroll bar's maximum; a result of 0 or less leaves the strip where it is.
  if (p > 0) Hbar2->setValue(std::min(p, Hbar2->maximum()));
}

void frmTenall2::Command11_Click() {
  sViewOpen("frmTenav2");
  DoEvents();
}

void frmTenall2::Command4_Click() {
  NokoriRunSpec asked;
  asked.keepWindow = "frmTenall2";
  asked.limit = 600;
  asked.twoRounds = true;
  asked.liveGrid = true;
  sNokoriRun(asked);
}

void frmTenall2::Command12_Click() { sAkagomaRun(); }

void frmTenall2::Slider1_Change() {
  if (!isEnabled()) return;
  TenallVars& v = gTenall;
  v.YMAX = static_cast<int16_t>(Slider1->maximum() + Slider1->minimum() - 3 * gGrid.DISP2 - Slider1->value());
  if (!fOwnEnabled(Slider1)) return;
  // In the whole view the fit-to-width flag survives a slider move.
  if (v.iZentaiFLG == 0) v.iYokoFLG = 0;
  saveYoko();
  Form_Resize();
}

}  // namespace hm
