/*
 * Builds the naming dialog, fills it from the view fSNameLoad returns, and turns what the user
 * entered into an SNameAnswer for the chain. The constructor creates the controls first and loads
 * them afterwards, with loading_ holding back type writes until everything is set. The buttons
 * record their choice in state_ and unload the window; Form_Unload then cancels, asks or hands the
 * answer over, depending on that state.
 */
#include "editors/frmsname.h"

#include <QEvent>
#include <QKeyEvent>

#include "common/crlfcut.h"
#include "mainwin/combos.h"
#include "mainwin/formpos.h"
#include "platform/qt/appfont.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"

namespace hm {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Typed quotes would break the file's quoting: " becomes ' and ” becomes ’.
void quoteFilter(QLineEdit* e) {
  const QString t = e->text();
  const QString f = q(fQuoteReplace(t.toStdString()));
  // setText puts the cursor at the end, so a changed text gets its old position back and typing in
  // the middle of a name goes on where it was.
  if (f != t) {
    const int pos = e->cursorPosition();
    e->setText(f);
    e->setCursorPosition(pos);
  }
}

}  // namespace

frmSName::frmSName() : Form("frmSName", Kind::Dialog) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(fJapaneseFont(9));
  const char* labels[6] = {"単位数", "選択・合同・展開授業を新たに登録します", "選択授業名", "参照する選択授業", "略称１", "略称２"};
  const double lp[6][2] = {{480, 1500}, {120, 60}, {120, 420}, {120, 2400}, {480, 720}, {480, 1020}};
  const double lw[6] = {700, 3300, 1060, 1540, 700, 700};
  for (int i = 0; i < 6; ++i) {
    Label1[i] = new QLabel(q(labels[i]), this);
    Twips::place(Label1[i], lp[i][0], lp[i][1], lw[i], 252);
  }
  const double tt[3] = {360, 680, 1000};
  for (int i = 0; i < 3; ++i) {
    TextName[i] = new QLineEdit(this);
    Twips::place(TextName[i], 1200, tt[i], 1812, 264);
    TextName[i]->installEventFilter(this);
    // textEdited fires for the user's typing and not for setText, so neither the loading below nor
    // the filter's own setText starts the filter again.
    connect(TextName[i], &QLineEdit::textEdited, this, [this, i] { quoteFilter(TextName[i]); });
  }
  ComboN = new QComboBox(this);
  ComboN->setEditable(true);
  Twips::place(ComboN, 1200, 1440, 900, 276);  // wide enough for 未設定
  ChkKaigi = new QCheckBox(q("会議科目を授業にカウントしない"), this);
  Twips::place(ChkKaigi, 120, 1740, 3252, 252);
  Check1 = new QCheckBox(q("登録済の選択授業の設定を参照"), this);
  Twips::place(Check1, 120, 2040, 3252, 252);
  ComboS = new QComboBox(this);
  ComboS->setEditable(true);
  Twips::place(ComboS, 1680, 2340, 1692, 276);
  ComboS->installEventFilter(this);
  Frame1 = new QGroupBox(q("授業IDの指定"), this);
  Twips::place(Frame1, 120, 2700, 3252, 972);
  const char* opts[3] = {"選択・合同・展開授業名を登録", "同じ行の科目名を登録", "空白(変更しない)"};
  for (int i = 0; i < 3; ++i) {
    Option1[i] = new QRadioButton(q(opts[i]), Frame1);
    Twips::place(Option1[i], 120, 240 + 240 * i, 3000, 240);
  }
  Label3 = new QLabel(q("授業タイプ"), this);
  Twips::place(Label3, 120, 3795, 1000, 252);
  ComboZ = new QComboBox(this);
  Twips::place(ComboZ, 1185, 3720, 1830, 300);
  ComboZ->installEventFilter(this);
  const char* caps[2] = {"キャンセル", "次　へ"};
  for (int i = 0; i < 2; ++i) {
    Command1[i] = new QPushButton(q(caps[i]), this);
    Twips::place(Command1[i], i == 0 ? 840 : 2160, 4200, 1212, 300);
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  setDefaultButton(Command1[1]);

  // ---- load ----
  Move(Left(), Top(), 3600, 5400);
  const SNameView v = fSNameLoad();
  state_ = 0;
  sFormPosSET(*this);
  setCaption(v.caption);
  Label1[1]->setText(q(v.heading));
  Label1[2]->setText(q(v.nameLabel));
  TextName[0]->setText(q(v.name));
  TextName[1]->setText(q(v.ryaku1));
  TextName[2]->setText(q(v.ryaku2));
  for (const auto& [text, g] : v.refList) ComboS->addItem(q(text), g);
  sComboHeight(*ComboS);
  for (const std::string& u : fSNameUnitList()) ComboN->addItem(q(u));
  ComboN->setCurrentIndex(v.unitsPos);
  sComboHeight(*ComboN);
  // Items go in by type number, so typePos and the result of fSNameRefApply can be used as list
  // positions directly.
  for (int i = 0; i < kSNameTypeCount; ++i) ComboZ->addItem(q(fSNameTypeText(i)));
  ComboZ->setCurrentIndex(v.typePos);
  ChkKaigi->setVisible(v.kaigiVisible);
  ChkKaigi->setChecked(v.kaigiValue != 0);
  Check1->setChecked(v.refChecked);
  ComboS->setCurrentIndex(v.refPos);
  ComboS->setEnabled(v.refEnabled);
  Label1[3]->setEnabled(v.refEnabled);
  Option1[0]->setChecked(true);
  ComboN->setEnabled(true);
  // clicked and activated report user actions alone, whereas currentTextChanged also reports
  // changes made by code. A type set by ComboS_Click therefore still reaches ComboZ_Write.
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(ComboS, QOverload<int>::of(&QComboBox::activated), this, [this](int) { ComboS_Click(); });
  connect(ComboZ, &QComboBox::currentTextChanged, this, [this] { ComboZ_Write(); });
  loading_ = false;
}

void frmSName::ComboZ_Write() {
  if (!loading_) sSNameTypeWrite(ComboZ->currentText().toStdString());
}

void frmSName::ComboS_Click() {
  DoEvents();
  if (!ComboS->isEnabled()) return;
  // The box is editable, so the typed text can differ from the item last chosen. With item 2
  // chosen and other text typed over it, pos is -1 and not 2.
  const int pos = ComboS->currentText() == ComboS->itemText(ComboS->currentIndex()) ? ComboS->currentIndex() : -1;
  const int type = fSNameRefApply(pos);
  if (type >= 0) ComboZ->setCurrentIndex(type);
}

void frmSName::Check1_Click() {
  const bool on = Check1->isChecked();
  Label1[3]->setEnabled(on);
  ComboS->setEnabled(on);
  if (!on) return;
  // With nothing chosen the index is -1, which is raised to 0 so that the controller is asked
  // about the first entry.
  const int pos = fSNameCheck1(std::max(ComboS->currentIndex(), 0));
  ComboS->setCurrentIndex(pos);
  // setCurrentIndex does not raise activated, so the reference is applied by a direct call. The
  // box has to be enabled by then, or ComboS_Click would return at once.
  ComboS_Click();
}

void frmSName::TextName_LostFocus(int index) {
  // Only the full name drives the others: r1 and r2 tell which short names take it over.
  if (index != 0) return;
  const auto [r1, r2] = fSNameShortFollow();
  if (r1) TextName[1]->setText(TextName[0]->text());
  if (r2) TextName[2]->setText(TextName[0]->text());
}

bool frmSName::eventFilter(QObject* o, QEvent* e) {
  for (int i = 0; i < 3; ++i)
    if (o == TextName[i]) {
      if (e->type() == QEvent::FocusOut) TextName_LostFocus(i);
      if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
          TextName_LostFocus(i);
          // Consuming Enter keeps it from the dialog's default button, so finishing a name does
          // not also go on to the next step.
          return true;
        }
      }
    }
  if (o == ComboS && e->type() == QEvent::FocusOut) ComboS_Click();
  if (o == ComboZ) {
    if (e->type() == QEvent::FocusOut) ComboZ_Write();
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
        ComboZ_Write();
        return true;
      }
    }
  }
  return Form::eventFilter(o, e);
}

void frmSName::Command1_Click(int index) {
  sSNameTypeWrite(ComboZ->currentText().toStdString());
  // state_ has to be set before Unload, because Form_Unload decides by it.
  state_ = index == 0 ? 1 : 2;
  Unload();
}

void frmSName::Form_Unload(int& cancel) {
  DoEvents();
  if (state_ == 0) {
    // No button set a state, so fSNameCloseAsk supplies one; 0 again sets cancel and ends the
    // close here.
    state_ = fSNameCloseAsk();
    if (state_ == 0) {
      cancel = 1;
      return;
    }
  }
  Hide();
  if (state_ == 1) {
    sSNameCancel();
    return;
  }
  SNameAnswer a;
  a.name = TextName[0]->text().toStdString();
  a.ryaku1 = TextName[1]->text().toStdString();
  a.ryaku2 = TextName[2]->text().toStdString();
  // A position counts as listed while the text still matches its item; otherwise -1 goes out and
  // unitsText carries what was typed.
  const bool listed = ComboN->currentIndex() >= 0 && ComboN->currentText() == ComboN->itemText(ComboN->currentIndex());
  a.unitsPos = listed ? ComboN->currentIndex() : -1;
  a.unitsText = ComboN->currentText().toStdString();
  a.refChecked = Check1->isChecked();
  const bool refListed = ComboS->currentIndex() >= 0 && ComboS->currentText() == ComboS->itemText(ComboS->currentIndex());
  a.refPos = refListed ? ComboS->currentIndex() : -1;
  a.idMode = Option1[2]->isChecked() ? 2 : Option1[1]->isChecked() ? 1 : 0;
  a.typeText = ComboZ->currentText().toStdString();
  a.kaigi = ChkKaigi->isChecked();
  sSNameNext(a);
}

}  // namespace hm
