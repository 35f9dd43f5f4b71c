/*
 * Offers the ways of setting up names and, on closing, starts the chosen one. The choice is acted
 * on in Form_Unload, not in the button handler, so the button and the close box share one way out,
 * told apart by decided_.
 */
#include "setup/frmsetteiwzs.h"

#include "common/globals.h"
#include "platform/qt/appfont.h"
#include "mainwin/formopen.h"
#include "platform/forms.h"
#include "platform/qt/twips.h"

namespace hm {

frmSetteiWZS::frmSetteiWZS() : Form("frmSetteiWZS", Kind::Child), Timer1(this, 20000, true) {
  setCaption("名称の簡単設定を行いますか？");
  Label2 = new QLabel(QString::fromUtf8("名称の簡単設定をどのように行いますか？"), this);
  Twips::place(Label2, 240, 180, 4300, 260);
  const std::pair<int, const char*> options[4] = {{0, "詳細な簡単設定で細かく指定する"},
                                                  {1, "エクセルの出力データを指定して簡単設定を行う"},
                                                  {2, "既存の時間割データを指定する"},
                                                  {9, "名称の簡単設定を行わない"}};
  for (int k = 0; k < 4; ++k) {
    auto* o = new QRadioButton(QString::fromUtf8(options[k].second), this);
    Twips::place(o, 360, 560 + 340 * k, 4300, 280);
    // Keyed by the option's own number, so the last choice is entry 9, not 3.
    Option1[options[k].first] = o;
  }
  Option1[0]->setChecked(true);
  Command1 = new QPushButton(QString::fromUtf8("決　定"), this);
  Twips::place(Command1, 1680, 2020, 1320, 380);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  Timer1.Timer = [this] { Timer1_Timer(); };
  Move(Left(), Top(), 4900, 3200);
}

void frmSetteiWZS::Command1_Click() {
  Timer1.setEnabled(false);
  // Must be set before Unload, because Form_Unload reads it.
  decided_ = true;
  Hide();
  Unload();
}

void frmSetteiWZS::Timer1_Timer() {
  ZOrder();
  setEnabled(true);
}

void frmSetteiWZS::Form_Unload(int& cancel) {
  (void)cancel;
  Timer1.setEnabled(false);
  const char* next = nullptr;
  // The first option is ticked from the start, so without this test closing the window undecided
  // would open the detailed set-up.
  if (decided_) {
    if (Option1[0]->isChecked()) next = "frmSetteiWZ";
    else if (Option1[1]->isChecked()) next = "frmSetteiWZ1a";
    else if (Option1[2]->isChecked()) next = "frmSetteiWZ1b";
  }
  // When the next window opens, BusyState is left as it is; only a set-up that ends here goes back
  // to idle.
  if (next && sFormOpen(next)) return;
  gData.BusyState = kBusyIdle;
  sInfoShow();
}

}  // namespace hm
