// The fixed-lesson window (確定授業設定ウインドウ) of the lesson table: the
// week of the current lesson as mark images, its period and day labels, the
// explanation of the slot under the pointer, and the click that fixes,
// releases or takes off a block. What a slot shows and what a click does
// are engine/checks/jviews/kakutei_view.h and engine/edits/koma/kakutei_click.h.
#include <QLabel>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "editors/editor_common.h"
#include "editors/frmjyugyo.h"
#include "editors/jyugrid_mute.h"
#include "engine/checks/jviews/kakutei_view.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "engine/edits/koma/kakutei_click.h"
#include "platform/color.h"
#include "platform/qt/icon_strip.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// The current row's lesson, or 0 on the entry row.
int16_t currentLesson(const FlexGrid& g) {
  const int r = g.Row();
  return r >= 1 && r <= gData.JyugyoCnt ? static_cast<int16_t>(r) : 0;
}

}  // namespace

void frmJyugyo::buildKakutei() { sKakuteiPicsBuild(*this); }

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
  const KakuteiGeom g = sKakuteiMarksDraw(*Picture1, mintCurCol - kJyuColTani,
                                          [jyu](int d, int p) { return fKakuteiMark(jyu, d, p); });
  mlngCellW = g.cellW;
  mlngCellH = g.cellH;
}

void frmJyugyo::PicJ_Paint() {
  if (PicJ) sKakuteiPicJPaint(*PicJ);
}

void frmJyugyo::PicY_Paint() {
  if (PicY) sKakuteiPicYPaint(*PicY);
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
  if (tool_) return;  // the tool fixes nothing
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
