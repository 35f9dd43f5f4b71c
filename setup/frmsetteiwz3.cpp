/*
 * Builds the event dialog and keeps its whole state in one GyojiForm, f_, which the engine calls
 * change and the grid painting reads. The constructor makes the controls first, then sizes the
 * window, lets the engine fill f_ and copies the list into ComboS. Clicks on the choices and
 * buttons change f_ or pass it on for registration. The cancel button and a finished registration
 * both leave through closeWizard.
 */
#include "setup/frmsetteiwz3.h"

#include "common/globals.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "mainwin/mdi2018.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"

namespace hm {

namespace {

constexpr double kFormWidth = 5100;
constexpr double kFormHeight = 6200;

QLabel* label(QWidget* parent, const char* text, double l, double t, double w, double h, bool wrap = false) {
  auto* lb = new QLabel(QString::fromUtf8(text), parent);
  lb->setWordWrap(wrap);
  Twips::place(lb, l, t, w, h);
  return lb;
}

}  // namespace

frmSetteiWZ3::frmSetteiWZ3() : Form("frmSetteiWZ3", Kind::Dialog) {
  setCaption("行事の簡単設定");
  buildControls();

  // Load.
  Move(Left(), Top(), kFormWidth, kFormHeight);
  sFormPosOverMain(*this);
  // Must run before the list is copied below and before f_.GyojiNo decides whether the second
  // choice is enabled.
  sGyojiComboSET(f_);
  {
    // clear and setListIndex raise currentIndexChanged, which ComboS_Change would take for a pick
    // by the user. The old flag value is put back afterwards rather than a plain false.
    const bool keep = syncing_;
    syncing_ = true;
    ComboS->setEnabled(false);
    ComboS->clear();
    for (const std::string& e : f_.ComboList) ComboS->AddItem(e);
    ComboS->setListIndex(f_.ComboPos);
    sComboHeight(*ComboS);
    ComboS->setEnabled(true);
    syncing_ = keep;
  }
  // setChecked does not raise clicked, so Option1_Click does not run here and the two name boxes
  // are shown and hidden by hand below.
  Option1[0]->setChecked(true);
  Option1[1]->setEnabled(f_.GyojiNo != 0);
  Text1->show();
  ComboS->hide();
  for (PictureBox* p : {Picture1, PicY, PicJ}) p->update();
  for (auto& [i, p] : Picture2) p->update();
  if (fGyojiGuide()) sInfoVisible();
}

void frmSetteiWZ3::buildControls() {
  Picture5 = new QWidget(this);
  Twips::place(Picture5, 0, 0, 5000, 5700);
  buildGrid();

  Label3[0] = label(Picture5, "クリックすると「通常」→「行事」→「カット」の順に切り替ります", 120, 2980, 4760, 440, true);
  const char* const opts[2] = {"新規登録", "変更・修正"};
  for (int i = 0; i < 2; ++i) {
    Option1[i] = new QRadioButton(QString::fromUtf8(opts[i]), Picture5);
    Twips::place(Option1[i], 240 + 1560 * i, 3460, 1400, 280);
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
  }
  Labelg = label(Picture5, "行事名", 240, 3880, 700, 260);
  Text1 = new QLineEdit(QString::fromUtf8("新規行事"), Picture5);
  Twips::place(Text1, 1000, 3840, 2800, 300);
  ComboS = new CellCombo(Picture5);
  ComboS->setEditable(true);
  // Same place as Text1: the two take turns, and Option1_Click shows one as it hides the other.
  Twips::place(ComboS, 1000, 3840, 2800, 300);
  connect(ComboS, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ComboS_Change(); });
  Label3[1] = label(Picture5,
                    "行事を入れる時間をクリックして指定して下さい。対象の先生とクラスの指定はこの後で行います。", 120,
                    4260, 4760, 440, true);
  Label3[2] = label(Picture5, "指定時間の授業は確定授業も連続授業も駒はずしします", 120, 4760, 4760, 260);

  Command2 = new QPushButton(QString::fromUtf8("全解除"), Picture5);
  Twips::place(Command2, 120, 5160, 1000, 380);
  Command4 = new QPushButton(QString::fromUtf8("指定の行事を設定する"), Picture5);
  Twips::place(Command4, 1200, 5160, 2280, 380);
  Command1 = new QPushButton(QString::fromUtf8("キャンセル"), Picture5);
  Twips::place(Command1, 3560, 5160, 1320, 380);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void frmSetteiWZ3::Option1_Click(int index) {
  f_.Modify = index == 1;
  if (f_.Modify) {
    syncing_ = true;
    // The event number serves directly as the list row, and f_.ComboPos follows it so that a
    // refused pick later returns to this row.
    ComboS->setListIndex(f_.GyojiNo);
    f_.ComboPos = f_.GyojiNo;
    syncing_ = false;
    ComboS->show();
    Text1->hide();
  } else {
    ComboS->hide();
    Text1->show();
  }
}

void frmSetteiWZ3::ComboS_Change() {
  if (syncing_) return;
  const int pos = ComboS->ListIndex();
  // A typed text that names no entry chooses nothing.
  if (pos < 0) return;
  // A refused pick puts the list back on the last accepted row, with the flag set so that the
  // reset is not itself taken as a pick.
  if (!fGyojiComboPick(f_, pos)) {
    syncing_ = true;
    ComboS->setListIndex(f_.ComboPos);
    syncing_ = false;
  }
}

void frmSetteiWZ3::Command1_Click() { closeWizard(); }

void frmSetteiWZ3::Command2_Click() {
  sGyojiAllClear(f_);
  redrawGrid();
}

void frmSetteiWZ3::Command4_Click() {
  f_.Name = Text1->text().toStdString();
  // When the registration is stopped the dialog stays open with its marks, so the user can change
  // them and try again.
  if (fGyojiTouroku(f_) == GyojiResult::Stopped) return;
  closeWizard();
}

void frmSetteiWZ3::closeWizard() {
  Hide();
  if (mdi2018* m = mdi2018::instance()) m->setEnabled(true);
  Unload();
}

void frmSetteiWZ3::Form_Unload(int& cancel) {
  (void)cancel;
  redrawGrid();
  // Repeats what closeWizard does, for a close that does not come through it.
  if (mdi2018* m = mdi2018::instance()) m->setEnabled(true);
}

}  // namespace hm
