/*
 * Asks in which order the remaining pieces are to be printed and then starts the output. The
 * constructor builds the window and shows the count of pieces. OK and cancel only record the
 * answer in mode and unload; Form_Unload does the work, either sorting and printing or going back
 * to the settings window.
 */
#include "print/fmdcnokoriprn.h"

#include <QButtonGroup>

#include "common/globals.h"
#include "common/komagrid.h"
#include "mainwin/formpos.h"
#include "platform/forms.h"
#include "platform/qt/controls.h"
#include "platform/qt/help_key.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "print/core/prntarget.h"
#include "print/engine/prnoutput.h"
#include "print/engine/prnrun.h"

namespace hm {

fmdcNokoriPrn::fmdcNokoriPrn() : Form("fmdcNokoriPrn") {
  setCaption("残り駒　印刷順指定");
  label(this, "残り駒の合計数", 120, 120, 2400, 240)->setAlignment(Qt::AlignCenter);
  lblKekaNokori = label(this, "", 120, 380, 2400, 240);
  lblKekaNokori->setAlignment(Qt::AlignCenter);
  label(this, "印刷順の指定", 120, 700, 2400, 240)->setAlignment(Qt::AlignCenter);
  static const char* const kOpt[3] = {"先生順", "科目順", "クラス順"};
  static const char* const kTip[3] = {"先生の登録順に残り駒を印刷します", "科目の登録順に残り駒を印刷します",
                                      "クラスの登録順に残り駒を印刷します"};
  auto* g = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    optKekaNokori[i] = new QRadioButton(QString::fromUtf8(kOpt[i]), this);
    Twips::place(optKekaNokori[i], 840, 980 + 260 * i, 1300, 240);
    optKekaNokori[i]->setToolTip(QString::fromUtf8(kTip[i]));
    g->addButton(optKekaNokori[i], i);
  }
  optKekaNokori[0]->setChecked(true);
  static const char* const kCmd[3] = {"OK", "ｷｬﾝｾﾙ", "ﾍﾙﾌﾟ"};
  for (int i = 0; i < 3; ++i) {
    comKekaNokori[i] = button(this, kCmd[i], 120 + 860 * i, 1840, 800, 300, QColor());
    connect(comKekaNokori[i], &QPushButton::clicked, this, [this, i] { comKekaNokori_Click(i); });
  }
  sHelpTopicSET(this, 1350);
  setDefaultButton(comKekaNokori[0]);
  setCancelButton(comKekaNokori[2]);  // Esc asks for the help, as it always has
  Move(Left(), Top(), 2832, 2604);
  // Runs before NokoriSuu is read, so the label shows the count as this call leaves it.
  sKomaGridSET();
  lblKekaNokori->setText(QString::number(gData.NokoriSuu));
}

void fmdcNokoriPrn::comKekaNokori_Click(int index) {
  if (index == 2) {
    sHelpDisp(1350);
    return;
  }
  // Set before Unload, because Form_Unload decides by it.
  mode = index == 0 ? 0 : 1;
  Unload();
}

void fmdcNokoriPrn::Form_Unload(int& cancel) {
  (void)cancel;
  Hide();
  if (mode == 1) {
    // A cancel also ends a text preview run waiting for this order: the
    // next output asks for a file again.
    gPrnRun.TextPreview = 0;
    // Returns to the settings window that fits the output: text or print.
    fFormShow(gPrnRun.TextOut == 1 ? "fmdcPrnSettei1" : "fmdcPrnSettei", false);
    return;
  }
  hourglassOn();
  // The option's index is the sort order passed on; 0, by teacher, also serves if no option is
  // checked.
  int order = 0;
  for (int i = 0; i < 3; ++i)
    if (optKekaNokori[i]->isChecked()) order = i;
  // Must come before prnOutput, as the report takes the pieces in the list's current order.
  sNokoriSort(order);
  DoEvents();
  hourglassOff();
  prnOutput();
}

}  // namespace hm
