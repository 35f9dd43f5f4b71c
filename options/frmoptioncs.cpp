/*
 * Lays out a column of check boxes and two dialog buttons, and passes each action on to the option
 * functions that work on f_. After a click the function changes f_, syncControls copies f_ back
 * into the controls, and the other windows are redrawn if the function asks for it. CSv3set takes
 * the same path for a change made elsewhere. The controls must exist before Form_Load runs,
 * because syncControls uses them without a null check.
 */
#include "options/frmoptioncs.h"

#include "common/options/optmark.h"
#include "common/refresh.h"
#include "mainwin/formopen.h"
#include "platform/qt/twips.h"

namespace hm {

namespace {

QString qs(const char* s) { return QString::fromUtf8(s); }

// 5160 wide, not 4880: the longest caption (教室変更ガイド) needs 4920 twips
// beside its left margin.
constexpr double kFormWidth = 5160;
constexpr double kFormHeight = 4700;

// Lengths are in twips. The left edge and the height are the same for the whole column and are
// given where the boxes are placed.
struct CheckPlace {
  double top, width;
  const char* caption;
  const char* tip;
};

// In the order of OptCSCtl.
const CheckPlace kPlaces[kOptCSCheckCount] = {
    {700, 4920, "先生欄が空白の授業や選択合同展開TT授業も駒入れする", "チェックをつけると有効になります"},
    {980, 4920, "教室欄が空白の授業や選択合同展開TT授業も駒入れする", "チェックをつけると有効になります"},
    {1620, 4920, "AI一覧表示のシフト+ドラッグで駒わけ機能を有効にする",
     "シフトキーを押しながら他の教室にドラッグすると授業を分割して１教室だけ使用教室を変更します"},
    {1940, 2520, "クラスマスクを使用する",
     "クラス単位でマスク（保護）を指定します。マスクしたクラスは提案から除外されます"},
    {2300, 2520, "科目マスクを使用する",
     "科目単位でマスク（保護）を指定します。マスクした科目は提案から除外されます"},
    {2660, 4920, "AI一覧表示（教室一覧)のドラッグで教室変更ガイドを表示する",
     "授業の使用教室を変更するために他の教室にドラッグする際のガイドを小さく表示します"},
    {2980, 4920, "移動提案で教室から押し出す授業を複数の中から指定する",
     "チェックがあると移動提案で使用教室を変更するために他の教室にドラッグした際に押し出す対象の授業が複数のとき、"
     "押し出す授業を指定することができます"},
    {3300, 4920, "関連情報表示を一覧形式で行う",
     "関連情報を一覧形式で表示します。一覧形式では提案作成やドラッグ&ドロップが行えます"},
};

}  // namespace

frmOptionCS::frmOptionCS() : Form("frmOptionCS", Kind::Child) {
  setCaption("キャンパスセット・オプション設定");
  Command1 = new QPushButton(qs("閉じる"), this);
  Twips::place(Command1, 3940, 60, 1020, 330);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  const std::pair<double, const char*> headings[2] = {{440, "駒入れ条件"}, {1340, "ＡＩ 手直し"}};
  for (int i = 0; i < 2; ++i) {
    Heading[i] = new QLabel(qs(headings[i].second), this);
    Twips::place(Heading[i], 60, headings[i].first, 3000, 240);
  }
  // One index serves as the row of kPlaces, the slot in Check and the OptCSCtl value sent to
  // Check_Click. A row out of order would put a caption on another option's box.
  for (int c = 0; c < kOptCSCheckCount; ++c) {
    const CheckPlace& p = kPlaces[c];
    auto* b = new QCheckBox(qs(p.caption), this);
    Twips::place(b, 60, p.top, p.width, 250);
    b->setToolTip(qs(p.tip));
    const auto ctl = static_cast<OptCSCtl>(c);
    // Qt emits clicked for a user's click but not for setChecked, so syncControls can set the
    // boxes without starting Check_Click again.
    connect(b, &QCheckBox::clicked, this, [this, ctl] { Check_Click(ctl); });
    Check[c] = b;
  }
  CommandMASKC = new QPushButton(qs("クラスマスクの設定"), this);
  Twips::place(CommandMASKC, 3040, 1900, 1800, 330);
  CommandMASKC->setToolTip(qs("クラスにチェックをつけてマスクするクラスを設定します"));
  connect(CommandMASKC, &QPushButton::clicked, this, [this] { CommandMASKC_Click(); });
  CommandMASKL = new QPushButton(qs("科目マスクの設定"), this);
  Twips::place(CommandMASKL, 3040, 2260, 1800, 330);
  connect(CommandMASKL, &QPushButton::clicked, this, [this] { CommandMASKL_Click(); });
  publish("CSv3set", [this] { CSv3set(); });
  Form_Load();
}

void frmOptionCS::Form_Load() {
  // The position is passed back unchanged; only the size is set.
  Move(Left(), Top(), kFormWidth, kFormHeight);
  sOptCSLoad(f_);
  syncControls();
  if (f_.GuideQueued) sInfoVisible();
}

void frmOptionCS::syncControls() {
  for (int c = 0; c < kOptCSCheckCount; ++c) Check[c]->setChecked(f_.Checked[c]);
  CommandMASKC->setEnabled(f_.MaskCEnabled);
  CommandMASKL->setEnabled(f_.MaskLEnabled);
}

void frmOptionCS::CSv3set() {
  fOptCSv3set(f_);
  syncControls();
}

void frmOptionCS::Check_Click(OptCSCtl c) {
  // The object lives until the handler returns, so it spans the option change as well as the
  // refresh.
  const OptFileWatch mark;
  const bool redraw = fOptCSCheckClick(f_, c, Check[c]->isChecked());
  // Every box is set again, not just the clicked one, because the new state may also change other
  // boxes and decides whether the mask buttons are enabled.
  syncControls();
  if (redraw) sOtherFormReDisp("frmOptionCS");
}

void frmOptionCS::CommandMASKC_Click() {
  // When the window cannot be loaded the pointer is null and nothing is shown; the refresh below
  // is made either way.
  if (Form* f = fFormLoad("frmMClassSEL")) f->Show(true);
  sOtherFormReDisp("frmOptionCS");
}

void frmOptionCS::CommandMASKL_Click() {
  if (Form* f = fFormLoad("frmMASKLessonSEL")) f->Show(true);
  sOtherFormReDisp("frmOptionCS");
}

void frmOptionCS::Command1_Click() { Unload(); }

}  // namespace hm
