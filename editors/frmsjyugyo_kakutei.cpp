// The fixed-lesson window (確定授業設定ウインドウ) of the group editor: the
// week of the current group as mark images, the explanation of the slot
// under the pointer, and the click that fixes, releases or takes off a
// block of the group. What a slot shows and what a click does are
// engine/checks/jviews/kakutei_view.h and engine/edits/koma/kakutei_click.h.
#include <algorithm>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "editors/editor_common.h"
#include "editors/frmsjyugyo.h"
#include "editors/jyugrid_mute.h"
#include "engine/checks/jviews/kakutei_view.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "engine/edits/koma/kakutei_click.h"
#include "mainwin/combos.h"
#include "platform/runtime.h"

namespace hm {

void frmSJyugyo::buildKakutei() { sKakuteiPicsBuild(*this); }

void frmSJyugyo::Picture1_Paint() {
  if (!Picture1 || !grdSJyu || picFlag_.isSet()) return;
  if (mintCurCol <= kJyuColTani) mintCurCol = kJyuColKoma1;
  if (gData.SJyugyoCnt <= 0) {
    Picture1->Cls();
    Picture1->update();
  }
  if (!hasGroup()) return;
  const SJyugyoRec& G = gData.SJyugyoTbl[mintSJyuNo];
  const int D = gData.Nissuu, P = gData.Jigensuu;
  if (grdSJyu->Row() > G.RowCnt || D < 1 || P < 1 || D > kMaxDays || P > kMaxPeriods) return;
  if (G.RowCnt <= 0) {
    Picture1->Cls();
    Picture1->update();
    return;
  }
  {
    ReentryGuard guard(picFlag_);
    const int16_t g = mintSJyuNo;
    const KakuteiBlock block = fKakuteiBlockSJ(g, mintCurCol - kJyuColTani);
    if (mintFormMouse == 0 || mintFormMouse == 1) {
      sNokoriListSET();
      sOtherFormReDisp(ClassName());
    }
    if (!hasGroup()) return;
    const KakuteiGeom geo = sKakuteiMarksDraw(*Picture1, mintCurCol - kJyuColTani,
                                              [g, block](int d, int p) { return fKakuteiMarkSJ(g, block, d, p); });
    mlngCellW = geo.cellW;
    mlngCellH = geo.cellH;
  }
  DoEvents();
}

void frmSJyugyo::PicJ_Paint() {
  if (PicJ) sKakuteiPicJPaint(*PicJ);
}

void frmSJyugyo::PicY_Paint() {
  if (PicY) sKakuteiPicYPaint(*PicY);
}

void frmSJyugyo::Picture1_MouseDown(int, int, double, double) { mintPicDown = 1; }

void frmSJyugyo::Picture1_MouseMove(int, int, double x, double y) {
  if (hoverFlag_.isSet() || mintSJyuNo < 0) return;
  ReentryGuard guard(hoverFlag_);
  std::string tip = kKakuteiHoverDefault;
  if (hasGroup()) {
    const int r = grdSJyu->Row();
    const SJyugyoRec& G = gData.SJyugyoTbl[mintSJyuNo];
    const KakuteiSlot s = fKakuteiSlotAt(x, y, mlngCellW, mlngCellH);
    if (r >= 1 && r <= G.RowCnt && s.inWeek)
      tip = fKakuteiHoverSJ(mintSJyuNo, fKakuteiStartPieceSJ(mintSJyuNo, grdSJyu->Col()), s.day, s.period).text;
  }
  Picture1->setToolTip(QString::fromStdString(tip));
}

void frmSJyugyo::Picture1_MouseUp(int, int, double x, double y) {
  if (mintPicDown == 0 || !hasGroup()) return;
  mintPicDown = 0;
  if (tool_) return;  // the tool fixes nothing
  const int16_t g = mintSJyuNo;
  const int m = std::clamp<int>(gData.SJyugyoTbl[g].RowCnt, 0, kMaxSRows);
  {
    JyuGridMute mute(grdSJyu);
    const int r = grdSJyu->Row();
    if ((r > m || r < 1) && m < grdSJyu->Rows()) grdSJyu->setRow(m);
  }
  mintGyoNo = static_cast<int16_t>(grdSJyu->Row());
  if (gData.SJyugyoTbl[g].KomaCnt <= 0) return;
  sMousePtrSET(11);
  {
    JyuGridMute mute(grdSJyu);
    if (mintCurCol >= 1 && mintCurCol <= 31) grdSJyu->setCol(mintCurCol);
  }
  // A release outside the week stands for no slot: nothing is read or changed.
  const KakuteiSlot s = fKakuteiSlotAt(x, y, mlngCellW, mlngCellH);
  if (!s.inWeek) {
    sMousePtrSET(0);
    return;
  }
  DoEvents();
  const KakuteiClick k = sKakuteiClickSJ(g, grdSJyu->Col(), s.day, s.period);
  if (!k.repaint) {
    sMousePtrSET(0);
    DoEvents();
    return;
  }
  if (k.changed) {
    // Every member row is drawn again; the cursor ends on the last one.
    JyuGridMute mute(grdSJyu);
    for (int r = 1; r <= m && r < grdSJyu->Rows(); ++r) {
      grdSJyu->setRow(r);
      grdSJyu->setTextMatrix(r, 0, "");
    }
  }
  if (k.moveOn) {
    {
      JyuGridMute mute(grdSJyu);
      grdSJyu->setCol(k.nextCol);
    }
    mintCurCol = k.nextCol;
    grdSJyu->setFocus();
  }
  DoEvents();
  sKomaGridSET();
  sAllFormReDisp();
  sMousePtrSET(0);
  DoEvents();
}

}  // namespace hm
