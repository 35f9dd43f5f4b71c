// The fixed-lesson window (確定授業設定ウインドウ) of the lesson table: the
// week of the current lesson as mark images, its period and day labels, the
// explanation of the slot under the pointer, and the click that fixes,
// releases or takes off a block. What a slot shows and what a click does
// are engine/checks/kakutei_view.h and engine/edits/kakutei_click.h.
#include <QLabel>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "editors/frmjyugyo.h"
#include "editors/jyugrid_mute.h"
#include "engine/checks/kakutei_view.h"
#include "engine/edits/jyugyo_cell.h"
#include "engine/edits/kakutei_click.h"
#include "platform/color.h"
#include "platform/qt/icon_strip.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

bool bandMode() { return gOpt.OBIFLG > 0; }

// The current row's lesson, or 0 on the entry row.
int16_t currentLesson(const FlexGrid& g) {
  const int r = g.Row();
  return r >= 1 && r <= gData.JyugyoCnt ? static_cast<int16_t>(r) : 0;
}

}  // namespace

void frmJyugyo::buildKakutei() {
  Label4 = new QLabel(QString::fromUtf8("確定授業設定ウインドウ"), this);
  Twips::place(Label4, 5450, 60, 2350, 240);
  PicY = new PictureBox(this);
  PicY->Move(6470, 330, 1330, 230);
  PicJ = new PictureBox(this);
  PicJ->Move(6240, 560, 230, 1440);
  Picture1 = new PictureBox(this);
  Picture1->Move(6470, 560, 1330, 1440);
  // Drawn into their images when the data change, shown again as they are
  // on every repaint.
  for (PictureBox* p : {PicY, PicJ, Picture1}) {
    p->AutoRedraw = true;
    p->setBackColor(RGB(255, 255, 255));
  }
  Picture1->setToolTip(QString::fromUtf8(kKakuteiHoverDefault));
  Picture1->MouseDown = [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); };
  Picture1->MouseMove = [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); };
  Picture1->MouseUp = [this](int b, int s, double x, double y) { Picture1_MouseUp(b, s, x, y); };
}

void frmJyugyo::Picture1_Paint() {
  if (!Picture1 || !grdJyu) return;
  if (gData.JyugyoCnt <= 0) Picture1->Cls();
  const int16_t jyu = currentLesson(*grdJyu);
  if (jyu == 0) return;
  const int D = gData.Nissuu, P = gData.Jigensuu;
  if (D < 1 || P < 1 || D > kMaxDays || P > kMaxPeriods) return;
  if (!fKakuteiShowable(jyu)) {
    Picture1->Cls();
    Picture1->update();
    return;
  }
  if (mintFormMouse == 0 || mintFormMouse == 1) {
    sNokoriListSET();
    sOtherFormReDisp(ClassName());
  }
  const KakuteiGeom g = fKakuteiGeom(Picture1->ScaleWidth(), Picture1->ScaleHeight(), D, P);
  mlngCellW = g.cellW;
  mlngCellH = g.cellH;
  Picture1->Cls();
  Picture1->ForeColor = 0;
  for (int d = 1; d <= D; ++d)
    for (int p = 1; p <= P; ++p) {
      const double x = fKakuteiX(g, d), y = fKakuteiY(g, p);
      const KakuteiMark m = fKakuteiMark(jyu, d, p);
      const QImage cell = fPicClip1().GraphicCell(m.mark);
      if (!cell.isNull()) Picture1->PaintPicture(cell, x, y, g.imgW, g.imgH);
      if (m.piece <= 0) continue;
      Picture1->CurrentX = x;
      Picture1->CurrentY = y;
      Picture1->Print(Str(m.piece), false);
      if (mintCurCol - kJyuColTani == m.piece) Picture1->Box(x, y, x + g.imgW - 11, y + g.imgH - 21, RGB(0, 128, 255));
    }
  Picture1->update();
}

void frmJyugyo::PicJ_Paint() {
  const int P = gData.Jigensuu;
  if (!PicJ || P < 1 || P > kMaxPeriods) return;
  PicJ->Cls();
  const double W = PicJ->ScaleWidth();
  const double s0 = PicJ->ScaleHeight() / P / 20;
  const double s = std::min(s0, W / 20);
  PicJ->FontSize = s;
  const auto rows = fKakuteiPeriodLabels(P, bandMode());
  for (int i = 1; i <= static_cast<int>(rows.size()); ++i)
    for (const KakuteiLabel& l : rows[i - 1]) {
      PicJ->CurrentX = W - l.fromRight * s;
      PicJ->CurrentY = (s0 - s) * 10 + 20 * s0 * (i - 1);
      PicJ->Print(l.text, false);
    }
  PicJ->update();
}

void frmJyugyo::PicY_Paint() {
  if (!PicY) return;
  PicY->Cls();
  PicY->update();
  const int D = gData.Nissuu;
  if (D < 1 || D > kMaxDays || bandMode()) return;
  const double s0 = PicY->ScaleWidth() / D / 20;
  const double s = std::min(s0, PicY->ScaleHeight() / 20);
  PicY->FontSize = s;
  PicY->CurrentY = PicY->ScaleHeight() - 20 * s;
  for (int i = 1; i <= D; ++i) {
    const std::string& day = gData.YoubiLabel[i];
    const std::string label = fKakuteiDayLabel(day);
    PicY->CurrentX = fKakuteiWeekday(day) ? (s0 - s) * 10 + 20 * s0 * (i - 1) : 20 * s0 * (i - 1) + 10;
    PicY->CurrentY = PicY->ScaleHeight() - 20 * s;
    PicY->Print(label, false);
  }
}

void frmJyugyo::Picture1_MouseDown(int, int, double, double) { mintPicDown = 1; }

void frmJyugyo::Picture1_MouseMove(int, int, double x, double y) {
  ReentryGuard guard(hoverFlag_);
  if (!guard) return;
  std::string tip = kKakuteiHoverDefault;
  const int16_t jyu = currentLesson(*grdJyu);
  const KakuteiSlot s = fKakuteiSlotAt(x, y, mlngCellW, mlngCellH);
  if (jyu != 0 && s.inWeek) tip = fKakuteiHover(jyu, s.day, s.period).text;
  Picture1->setToolTip(QString::fromStdString(tip));
}

void frmJyugyo::Picture1_MouseUp(int, int, double x, double y) {
  if (mintPicDown == 0) return;
  mintPicDown = 0;
  const int16_t jyu = currentLesson(*grdJyu);
  if (jyu == 0) return;
  mintJyuNo = jyu;
  if (gData.JyugyoTbl[jyu].KomaCnt <= 0) return;
  sMousePtrSET(11);
  {
    JyuGridMute mute(grdJyu);
    if (mintCurCol >= 1 && mintCurCol <= 31) grdJyu->setCol(mintCurCol);
  }
  // A release outside the week (dragged out of the window, or beyond the last
  // day or period) stands for no slot: nothing is read or changed.
  const KakuteiSlot s = fKakuteiSlotAt(x, y, mlngCellW, mlngCellH);
  if (!s.inWeek) {
    sMousePtrSET(0);
    return;
  }
  const KakuteiClick k = sKakuteiClick(jyu, grdJyu->Col(), s.day, s.period);
  if (k.changed) grdJyu->setTextMatrix(jyu, 0, "");
  if (k.moveOn) {
    {
      JyuGridMute mute(grdJyu);
      grdJyu->setCol(k.nextCol);
    }
    mintCurCol = k.nextCol;
    if (grdJyu->isEnabled()) grdJyu->setFocus();
  }
  if (k.repaint) Form_Paint();
  sMousePtrSET(0);
  DoEvents();
}

}  // namespace hm
