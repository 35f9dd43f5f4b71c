/*
 * Copies the grabbed piece when the dialog is built, shows its four current values above four
 * combo boxes, and rewrites the piece as the dialog closes. The buttons only record a choice in
 * closeKind_ and call Unload; the checks and the call of sKomaKakikae sit in Form_Unload, so the
 * close box passes the same checks. A refused check sets cancel and puts closeKind_ back to 0,
 * which keeps the dialog open for another try.
 */
#include "proposals/frmkmkakikae.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/namelist.h"
#include "engine/edits/koma/koma_kakikae.h"
#include "mainwin/combos.h"
#include "mainwin/formpos.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"

namespace hm {

namespace {

constexpr const char* kTitle = "駒書き換え";
bool gGuideShown = false;

QLabel* label(QWidget* p, const std::string& text, double l, double t, double w, double h = 240) {
  auto* x = new QLabel(QString::fromStdString(text), p);
  Twips::place(x, l, t, w, h);
  return x;
}

}  // namespace

frmKMKakikae::frmKMKakikae() : Form("frmKMKakikae", Kind::Dialog) {
  if (mdi2018* m = mdi2018::instance()) setParent(m, Qt::Dialog);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setCaption(kTitle);
  grab_ = GrabInfo;
  setHeight(2900);
  setWidth(7800);
  Label[0] = label(this, "変更する内容を指定します", 240, 120, 4000);
  const char* heads[] = {"先生", "科目", "クラス", "教室"};
  const int values[] = {static_cast<int>(grab_.Teach), static_cast<int>(grab_.Lesson), static_cast<int>(grab_.Class),
                        static_cast<int>(grab_.Room)};
  // heads, values, kinds and combos run in parallel: teacher, subject, class, room. The numbers
  // are the kinds fMasterName expects, so teacher asks with 4 and room with 2.
  const int kinds[] = {4, 3, 1, 2};
  comboT = new QComboBox(this);
  comboL = new QComboBox(this);
  comboC = new QComboBox(this);
  comboR = new QComboBox(this);
  // The lists are filled before the loop because the preselection below is checked against
  // count().
  sComboTeachSET(*comboT, stampT_);
  sComboLessonSET(*comboL, stampL_);
  sComboClassSET(*comboC, stampC_);
  sComboRoomSET(*comboR, stampR_);
  QComboBox* combos[] = {comboT, comboL, comboC, comboR};
  for (int i = 0; i < 4; ++i) {
    const double left = 240 + i * 1800;
    Label[1 + i] = label(this, heads[i], left, 480, 1500);
    const std::string name = fMasterName(kinds[i], values[i]);
    Label1[1 + i] = label(this, name, left, 760, 1500);
    Label[5 + i] = label(this, "↓", left + 600, 1020, 300);
    Label2[1 + i] = label(this, name, left, 1300, 1500);
    Label2[1 + i]->hide();
    Twips::place(combos[i], left, 1300, 1500, 300);
    // The master number is used directly as the row. One outside the list, say 12 in a list of 10
    // rows, falls back to row 0, which Form_Unload counts as not set.
    combos[i]->setCurrentIndex(values[i] >= 0 && values[i] < combos[i]->count() ? values[i] : 0);
    combos[i]->show();
  }
  Command1[1] = new QPushButton(QString::fromUtf8("駒書き換えを実行"), this);
  Twips::place(Command1[1], 2400, 1900, 1900, 420);
  Command1[0] = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  Twips::place(Command1[0], 4600, 1900, 1200, 420);
  for (int i = 0; i < 2; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  Command1[1]->setEnabled(true);
  sFormPosSET(*this);
  if (gOpt.GUIDEMSGB == 1 && !gGuideShown) {
    gGuideShown = true;
    MsgBox("変更する内容をコンボボックスから選んで「駒書き換えを実行」ボタンをクリックして書き換えます。"
           "\r\r"
           "キャンセルボタンでキャンセルできます。"
           "\r\r"
           "書き換えは１コマ単位で行われ、一手戻しでもとに戻せます"
           "\r\r"
           "書き換えた駒はオプションを無視して配置されます。"
           "\r\r"
           "必要があれば駒書き換え後に手直しを行ってください"
           "\r\r"
           "ガイドメッセージが不要な場合は、[設定と表示]-[オプション]-[表示＆その他オプション］で、「初心者用ガイドメッセージを表示する」のチェックを外します",
           MsgButtons::OK, MsgIcon::None, "初心者用ガイドメッセージ");
  }
}

void frmKMKakikae::Command1_Click(int index) {
  DoEvents();
  if (index == 1) closeKind_ = 2;
  else if (index == 0) closeKind_ = 1;
  else return;
  Unload();
}

void frmKMKakikae::Form_Unload(int& cancel) {
  // Still 0 means that neither button was used. Yes goes on as a rewrite, No as a cancel, and
  // Cancel keeps the dialog open.
  if (closeKind_ == 0) {
    const MsgAnswer a = MsgBox("駒書き換えを実行しますか", MsgButtons::YesNoCancel, MsgIcon::None, kTitle);
    if (a == MsgAnswer::Cancel) {
      cancel = 1;
      return;
    }
    closeKind_ = a == MsgAnswer::Yes ? 2 : 1;
  }
  if (closeKind_ == 1) return;
  // The fields go in as teacher, subject, room, class; room comes before class here, unlike on the
  // screen.
  const KakikaeChoice to{static_cast<int16_t>(comboT->currentIndex()), static_cast<int16_t>(comboL->currentIndex()),
                         static_cast<int16_t>(comboR->currentIndex()), static_cast<int16_t>(comboC->currentIndex())};
  // Row 0 is the unset row, and an empty combo box reports -1, so both are refused.
  if (to.Teach <= 0 || to.Lesson <= 0 || to.Room <= 0 || to.Class <= 0) {
    MsgBox("未設定の項目があります。駒書き換えが行えません", MsgButtons::OK, MsgIcon::Critical, kTitle);
    // Without this reset the next use of the close box would skip the question and act on the old
    // button choice.
    closeKind_ = 0;
    cancel = 1;
    return;
  }
  // The second question appears only when nothing differs; Yes still runs the rewrite with equal
  // values.
  if (fKakikaeSame(grab_, to) &&
      MsgBox("変更がありません、駒の分割を実行しますか", MsgButtons::YesNo, MsgIcon::None, kTitle) != MsgAnswer::Yes) {
    closeKind_ = 0;
    cancel = 1;
    return;
  }
  Hide();
  sKomaKakikae(grab_, to);
}

}  // namespace hm
