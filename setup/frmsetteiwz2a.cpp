// 登録済みの授業の扱いを指定します: what becomes of the registered lessons before
// the easy lesson setting opens: deleted, kept and added to, or the setting
// not started. Its timer brings it to the front every 20 seconds.
#include "common/globals.h"
#include "common/kantan/kantan.h"
#include "common/komagrid.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/qt/twips.h"
#include "setup/frmsetteiwz2.h"
#include "setup/meisyoui.h"

namespace hm {

frmSetteiWZ2a::frmSetteiWZ2a() : Form("frmSetteiWZ2a", Kind::Child), Timer1(this, 20000, true) {
  setCaption("登録済みの授業の扱いを指定します");
  Label1 = new QLabel(QString::fromUtf8("現在登録されている授業をどうしますか？"), this);
  Twips::place(Label1, 240, 180, 6800, 260);
  const char* options[3] = {"現在登録されている授業と選択授業を削除して、授業の簡単設定から授業登録をやり直す",
                            "現在の授業と選択授業を残し、授業の簡単設定で授業を追加登録する",
                            "キャンセル　（授業の簡単設定を中止する）"};
  for (int k = 0; k < 3; ++k) {
    Option1[k] = new QRadioButton(QString::fromUtf8(options[k]), this);
    // The first choice needs nearly the whole width of the dialog.
    Twips::place(Option1[k], 200, 560 + 340 * k, 7080, 280);
  }
  Option1[0]->setChecked(true);
  Command1 = new QPushButton(QString::fromUtf8("決　定"), this);
  Twips::place(Command1, 3000, 2020, 1320, 380);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  Timer1.Timer = [this] { Timer1_Timer(); };
  Move(Left(), Top(), 7500, 3200);
  // What a discard of the setting puts back, lessons deleted here included.
  if (!gKantanN.Keep.Kept) sKantanKeepStart();
}

void frmSetteiWZ2a::Command1_Click() {
  Timer1.setEnabled(false);
  decided_ = true;
  Hide();
  Unload();
}

void frmSetteiWZ2a::Timer1_Timer() {
  ZOrder();
  setEnabled(true);
}

void frmSetteiWZ2a::Form_Unload(int& cancel) {
  (void)cancel;
  Timer1.setEnabled(false);
  TimetableData& d = gData;
  const int choice = !decided_ ? 2 : Option1[0]->isChecked() ? 0 : Option1[1]->isChecked() ? 1 : 2;
  if (choice == 0) {
    d.JyugyoCnt = 0;
    d.SJyugyoCnt = 0;
    sKomaGridSET();
    MsgBox("授業と選択・合同・展開・ＴＴ授業の内容を削除しました", MsgButtons::OK, MsgIcon::None, "確認");
  } else if (choice == 1) {
    MsgBox("これから登録する授業は、現在の授業に追加されます", MsgButtons::OK, MsgIcon::None, "確認");
  }
  if (choice != 2 && fFormShow("frmSetteiWZ2", false)) return;
  // The setting does not start: the program is idle again.
  gKantanN.Keep = KantanKeep{};
  d.BusyState = kBusyIdle;
  sMainEnabled(true);
  sInfoShow();
}

}  // namespace hm
