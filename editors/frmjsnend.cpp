/*
 * Offers a check box for each of nineteen grades and removes the lessons of the ticked ones. The
 * constructor builds the boxes and enables those that fNenDelOffered allows. The buttons only
 * check and set closeMode_; Form_Unload then does the work, so every way of closing passes through
 * the same steps. The static Remembered carries the ticks over to the next opening.
 */
#include "editors/frmjsnend.h"


#include "common/globals.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "engine/edits/lessons/sjyu_bulk.h"
#include "mainwin/mdi2018.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

void enableMain() {
  if (mdi2018* m = mdi2018::instance()) m->setEnabled(true);
}

}  // namespace

frmJSNenDSEL::frmJSNenDSEL() : Form("frmJSNenDSEL", Kind::Dialog) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setCaption("授業を削除する学年指定");
  Move(Left(), Top(), 6668, 6600);
  sFormPosOverMain(*this);
  const char* caps[4] = {"次 へ", "ｷｬﾝｾﾙ", "全選択", "全解除"};
  const double lefts[4] = {120, 1040, 1940, 2700}, widths[4] = {852, 828, 732, 732};
  for (int i = 0; i < 4; ++i) {
    comSenPrn1[i] = new QPushButton(QString::fromUtf8(caps[i]), this);
    Twips::place(comSenPrn1[i], lefts[i], 120, widths[i], 300);
    connect(comSenPrn1[i], &QPushButton::clicked, this, [this, i] { comSenPrn1_Click(i); });
  }
  setDefaultButton(comSenPrn1[0]);
  setCancelButton(comSenPrn1[1]);
  for (int k = 1; k <= 19; ++k) {
    auto* c = new QCheckBox(QString::fromStdString(Trim(gNames.GakunenName[k])), this);
    // Ten boxes go to a column: k = 10 lands at left 700, top 3000, and k = 11 opens the second
    // column at left 2400, top 750.
    Twips::place(c, ((k - 1) / 10 + 1) * 1700.0 - 1000, ((k - 1) % 10) * 250.0 + 750, 1280, 200);
    c->setEnabled(false);
    c->setChecked(Remembered[k] == 1);
    chkSenPrn1[k] = c;
  }
  const std::array<bool, 20> offered = fNenDelOffered();
  bool any = false;
  for (int k = 1; k <= 19; ++k) {
    chkSenPrn1[k]->setEnabled(offered[k]);
    any = any || offered[k];
  }
  if (!any) {
    MsgBox("削除の対象とできる学年の指定が見つかりません。クラスの学年指定を行ってください", MsgButtons::OK,
           MsgIcon::Information, "学年指定のエラー");
    // Set before Unload, so that Form_Unload skips the cancel question and leaves Remembered as it
    // was.
    nothing_ = true;
    Unload();
  }
}

void frmJSNenDSEL::comSenPrn1_Click(int index) {
  switch (index) {
    case 0: {
      int ticked = 0;
      for (int k = 1; k <= 19; ++k) ticked += chkSenPrn1[k]->isChecked() ? 1 : 0;
      if (ticked == 0) {
        MsgBox("何も選択されていません。削除対象の学年のチェックボックスをクリックして選択してください。",
               MsgButtons::OK, MsgIcon::None, "対象を選択してください");
        return;
      }
      // Must precede Unload: with closeMode_ still 0, Form_Unload would take the closing for the
      // close box and ask the cancel question.
      closeMode_ = 1;
      Unload();
      break;
    }
    case 1:
      if (MsgBox("授業の削除を終わりますか", MsgButtons::YesNo, MsgIcon::None, "授業の削除") == MsgAnswer::Yes) {
        closeMode_ = 2;
        Unload();
      }
      break;
    case 2:
      for (int k = 1; k <= 19; ++k)
        if (chkSenPrn1[k]->isEnabled()) chkSenPrn1[k]->setChecked(true);
      break;
    case 3:
      for (int k = 1; k <= 19; ++k) chkSenPrn1[k]->setChecked(false);
      break;
    default:
      break;
  }
}

void frmJSNenDSEL::Form_Unload(int& cancel) {
  if (nothing_) {
    enableMain();
    return;
  }
  // The close box is ｷｬﾝｾﾙ with its question: deleting lessons unasked
  // from a window's close box would surprise anyone.
  if (closeMode_ == 0) {
    if (MsgBox("授業の削除を終わりますか", MsgButtons::YesNo, MsgIcon::None, "授業の削除") != MsgAnswer::Yes) {
      cancel = 1;
      return;
    }
    closeMode_ = 2;
  }
  std::array<bool, 20> ticks{};
  int ticked = 0;
  for (int k = 1; k <= 19; ++k) {
    ticks[k] = chkSenPrn1[k]->isChecked();
    // Stored before the branch on closeMode_, so a confirmed cancel keeps the ticks too.
    Remembered[k] = ticks[k] ? 1 : 0;
    ticked += ticks[k] ? 1 : 0;
  }
  if (closeMode_ == 2) {
    Hide();
    enableMain();
    return;
  }
  if (ticked == 0) {
    MsgBox("何も選択されていません。対象のチェックボックスをクリックして選択してください。", MsgButtons::OK,
           MsgIcon::None, "対象を選択してください");
    // Back to 0, so that a later click on the close box asks its question instead of passing as
    // the forward button.
    closeMode_ = 0;
    cancel = 1;
    return;
  }
  Hide();
  // The lessons go first, since the grid and the open windows are then redrawn from what is left.
  sNenDel(ticks);
  sKomaGridSET();
  sAllFormReDisp();
  enableMain();
  DoEvents();
}

}  // namespace hm
