/*
 * Changes one option for many teachers or subjects in two windows. BulkSelForm picks the option,
 * stores its number with sBulkOptNoSET and opens the matching BulkSetForm, which lists the records
 * with check boxes and, for teachers, number boxes. BulkSetForm keeps its state in b_: handlers
 * pass input to the bulk functions, sync copies ticks, texts and enabled states back into the
 * controls, and Form_Paint sets places, fonts, colours and visibility. Changes are applied through
 * sBulkApply or when switching to a neighbouring option, and fBulkMayClose can refuse the closing.
 */
#include "options/frmbulkopt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "common/checklist.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/refresh.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "mainwin/mdi2018.h"
#include "platform/qt/appfont.h"
#include "platform/qt/color.h"
#include "platform/qt/help_key.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"

namespace hm {

namespace {

QString qs(const char* s) { return QString::fromUtf8(s); }
QString qs(const std::string& s) { return QString::fromStdString(s); }

// The parent owns the button, so callers keep a plain pointer and do not delete it.
QPushButton* button(QWidget* parent, const char* caption, double l, double t, double w, double h,
                    const char* tip = nullptr) {
  auto* b = new QPushButton(qs(caption), parent);
  Twips::place(b, l, t, w, h);
  if (tip) b->setToolTip(qs(tip));
  return b;
}

void setBackground(QWidget* w, QColor c) {
  // Without this a label would not paint the Window colour set below.
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
}

}  // namespace

// ---- the choosers ----

BulkSelForm::BulkSelForm(const char* className, BulkKind kind) : Form(className, Kind::Child), kind_(kind) {
  const bool tea = kind == BulkKind::Teacher;
  setCaption(tea ? "先生個別オプション一括変更" : "科目個別オプション一括変更");
  Label1 = new QLabel(qs("変更する個別オプションを選択してください"), this);
  Label1->setAlignment(Qt::AlignCenter);
  setBackground(Label1, QColor(255, 255, 192));
  Twips::place(Label1, 240, 120, tea ? 3900 : 5200, 240);
  // The teacher rows are unevenly spaced and have six places, so fBulkOptCount must not exceed 6
  // for teachers. Subject rows are 240 apart: the third one is at 480 + 2 × 240 = 960.
  const double teaTops[6] = {480, 740, 1040, 1320, 1580, 1840};
  const int n = fBulkOptCount(kind);
  for (int i = 0; i < n; ++i) {
    auto* o = new QRadioButton(qs(fBulkChooserCaption(kind, i)), this);
    Twips::place(o, 240, tea ? teaTops[i] : 480 + 240.0 * i, i == 3 ? 5200 : 4200, 240);
    o->setToolTip(qs("いづれか一つを選択します"));
    // The index is captured by value and becomes the option number that OK stores, so the buttons
    // must be created in option order.
    connect(o, &QRadioButton::clicked, this, [this, i] { selOpt_Click(i); });
    selOpt.push_back(o);
  }
  const double top = tea ? 2280 : 1680;
  comKekaNokori[0] = button(this, "O　K", tea ? 840 : 960, top, 1000, 300);
  setDefaultButton(comKekaNokori[0]);
  comKekaNokori[1] = button(this, "ｷｬﾝｾﾙ", tea ? 2040 : 2160, top, 1000, 300);
  for (int i = 0; i < 2; ++i)
    connect(comKekaNokori[i], &QPushButton::clicked, this, [this, i] { comKekaNokori_Click(i); });
  Move(Left(), Top(), tea ? 4500 : 5800, tea ? 3400 : 3000);
  // setChecked does not emit clicked, so selOpt_Click is not run and chosen_ must be set by hand
  // to match.
  selOpt[0]->setChecked(true);
  chosen_ = 0;
  const std::string tail = std::string("\r\r") + "変更するオプションをクリックして指定し[ＯＫ]をクリックします。" + "\r\r" +
                           "[キャンセル]で変更を中止します";
  const bool queued = tea ? sGuideMsgSET(kGuideFlgTeachOPTSel, {"先生個別のオプションを一括して設定・変更します。" + tail})
                          : sGuideMsgSET(kGuideFlgLessonOPTSel, {"科目個別のオプションを一括して設定・変更します。" + tail});
  // The information window is brought up only if the guide message was really queued.
  if (queued) sInfoVisible();
}

void BulkSelForm::comKekaNokori_Click(int index) {
  if (index == 0) {
    Hide();
    // The number must be stored before the form is loaded: the constructor of the check list opens
    // its state at once and is told the kind but not the option. If no form comes back, the
    // chooser simply closes.
    sBulkOptNoSET(kind_, chosen_);
    if (Form* f = fFormLoad(kind_ == BulkKind::Teacher ? "frmTeachOPTSet" : "frmLessonOPTSet")) f->Show(true);
  }
  Unload();
}

// ---- the check lists ----

BulkSetForm::BulkSetForm(const char* className, BulkKind kind) : Form(className, Kind::Dialog), kind_(kind) {
  const bool tea = kind == BulkKind::Teacher;
  // Added to the left edge of the buttons from cancel to clear and of the font size frame: cancel
  // sits at 1200 for teachers and at 1560 for subjects.
  const double x = tea ? 0 : 360;  // the subject window's buttons sit further right
  comSenPrn1[0] = button(this, tea ? "変 更" : "適用して終了", tea ? 120 : 60, 20, tea ? 972 : 1400, 420,
                         "現在の内容に変更します");
  comSenPrn1[1] = button(this, "ｷｬﾝｾﾙ", 1200 + x, 20, 948, 300, "変更を取りやめます");
  setCancelButton(comSenPrn1[1]);
  comSenPrn1[2] = button(this, "全選択", 2280 + x, 20, 852, 300, tea ? nullptr : "すべての科目にチェックをつけます");
  comSenPrn1[3] = button(this, "全解除", 3240 + x, 20, 828, 300, tea ? nullptr : "全ての科目のチェックをはずします");
  Command1 = button(this, "ﾍﾙﾌﾟ", 4680, 20, 972, 300);
  comSenPrn1[5] = button(this, "変更分", 4680, 20, 852, 300);
  comSenPrn1[5]->hide();
  comSenPrn1[4] = button(this, "表示頁切替", 5640, 20, kBulkPageSwitchW, 300);
  Command6 = button(this, tea ? "検 索" : "検索して選択", tea ? 120 : 60, 480, tea ? 975 : 1400, 320,
                    tea ? nullptr : "科目名称を検索し検索文字列が含まれている科目にチェックをつけます");
  Frame4 = new QGroupBox(qs("文字サイズ"), this);
  Twips::place(Frame4, 1200 + x, 360, 1600, 490);
  // The first number of each pair is both the index into Option4 and the ratio given to
  // Option4_Click. The ratio that sBulkOpen sets must therefore be 13, 10 or 7, as it is used as
  // an index below.
  const std::pair<int, double> sizes[3] = {{13, 80}, {10, 560}, {7, 1040}};
  const char* names[3] = {"大", "中", "小"};
  for (int k = 0; k < 3; ++k) {
    auto* o = new QRadioButton(qs(names[k]), Frame4);
    // 200 high, not 156: the option's mark needs that much.
    Twips::place(o, sizes[k].second, 240, 480, 200);
    const int r = sizes[k].first;
    connect(o, &QRadioButton::clicked, this, [this, r] { Option4_Click(r); });
    Option4[r] = o;
  }
  // The subject window's option buttons are 4110 wide, not 3800: the longest
  // option name needs that much.
  const double switchW = tea ? 3800 : 4110;
  // Both switch buttons start without a caption; titleSet gives them the names of the neighbouring
  // options.
  Command2 = button(this, "", tea ? 2880 : 3240, tea ? 360 : 340, switchW, 300,
                    "現在の値を適用して前のオプション設定を行います");
  Command3 = button(this, "", tea ? 2880 : 3240, tea ? 684 : 660, switchW, 300,
                    "現在の値を適用して次のオプション設定を行います");
  Label1 = new QLabel(this);
  // 200 high, not 180: the line of text needs that much.
  Twips::place(Label1, tea ? 240 : 120, tea ? 1040 : 1000, 5160, 200);
  setBackground(Label1, QColor(255, 255, 128));
  for (int i = 0; i < 5; ++i)
    connect(comSenPrn1[i], &QPushButton::clicked, this, [this, i] { comSenPrn1_Click(i); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  sHelpTopicSET(this, kBulkHelpTopic);
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });

  auto* tmpl = new QCheckBox(this);
  tmpl->setFont(fJapaneseFont(7.8));
  Twips::place(tmpl, 700, 1300, 1280, 220);
  tmpl->hide();
  // Position 0 holds the hidden template, so box i belongs to entry i of b_.
  chkSenPrn1.push_back(tmpl);
  // Form_Paint derives the fonts of the boxes from this one and sets the size anew, so repeated
  // size changes do not add up.
  boxFont_ = tmpl->font();
  // For subjects txtSenPrin stays empty, so code that indexes it must first make sure that the
  // kind is Teacher.
  if (tea) {
    auto* t = new QLineEdit(this);
    t->setFont(fJapaneseFont(7.8));
    t->setAlignment(Qt::AlignRight);
    Twips::place(t, 300, 1300, 320, 228);
    t->hide();
    txtSenPrin.push_back(t);
  }

  // Opening.
  bool guide = false;
  // b_ has to be opened before the ratio, the texts and the entry count are read from it. guide is
  // an output that is looked at once the window is complete.
  sBulkOpen(b_, kind, available(), guide);
  Option4[b_.Ratio]->setChecked(true);
  titleSet();
  for (int i = 1; i <= b_.N; ++i) {
    auto* c = new QCheckBox(qs(fBulkName(b_, i)), this);
    connect(c, &QCheckBox::clicked, this, [this, i] { chkSenPrn1_Click(i); });
    chkSenPrn1.push_back(c);
    if (tea) {
      // Without the sunken frame: at r × 20 twips high a framed box has no
      // room left for its digits.
      auto* t = new QLineEdit(this);
      t->setFrame(false);
      t->setAlignment(Qt::AlignRight);
      // The filter catches focus loss and keys, which arrive as events of the box and not of the
      // window.
      t->installEventFilter(this);
      // textEdited reports typing only, not setText, so the text that sync writes does not loop
      // back into the entry.
      connect(t, &QLineEdit::textEdited, this, [this, i](const QString& s) { b_.E[i].Box = s.toStdString(); });
      txtSenPrin.push_back(t);
    }
  }
  Move(Left(), Top(), b_.Width, b_.Height);
  // sync goes before Form_Paint: it can hide number boxes but does not show them, so the final
  // visibility is left to Form_Paint.
  sync();
  Form_Paint();
  // The window is centred on nothing until its size is known, so this follows the painting.
  if (!b_.ToTopLeft) sFormPosOverMain(*this);
  if (guide) sInfoVisible();
}

// The usable width of the primary screen, in twips, replaces the plain screen width when there is
// such a screen. It also stands in for the main window's width while that window does not exist.
double BulkSetForm::available() const {
  double widest = screenTwips().width;
  if (const QScreen* s = QGuiApplication::primaryScreen()) widest = Twips::fromPixels(s->availableGeometry().width());
  const mdi2018* m = mdi2018::instance();
  return fBulkAvailWidth(m ? m->Width() : widest, widest);
}

// Needed at opening and again after an option switch, since the title, the label and both
// neighbour captions depend on the current option.
void BulkSetForm::titleSet() {
  const BulkTexts t = fBulkTexts(kind_);
  setCaption(t.Title);
  Label1->setText(qs(t.Label));
  Command2->setText(qs(t.Prev));
  Command3->setText(qs(t.Next));
}

// The entries' ticks, boxes and enabled states into the controls.
void BulkSetForm::sync() {
  const bool numeric = fBulkNumeric(b_);
  for (int i = 1; i <= b_.N; ++i) {
    const BulkEntry& e = b_.E[i];
    chkSenPrn1[i]->setChecked(e.Ticked);
    chkSenPrn1[i]->setEnabled(e.Enabled);
    if (kind_ != BulkKind::Teacher) continue;
    QLineEdit* t = txtSenPrin[i];
    // Rewriting an equal text would move the cursor to the end while the user is typing, so only a
    // changed one is set.
    if (t->text().toStdString() != e.Box) t->setText(qs(e.Box));
    t->setEnabled(e.BoxEnabled);
    // Hides only. When a numeric option follows one without numbers, the boxes come back through
    // Form_Paint.
    if (!numeric) t->hide();
  }
}

void BulkSetForm::Form_Paint() {
  // The size is worked out first because the places, the page switch and the window size below are
  // read from b_ afterwards.
  sBulkSize(b_, available(), false);
  if (b_.ToTopLeft) Move(0, 0, b_.Width, b_.Height);
  else Move(Left(), Top(), b_.Width, b_.Height);
  QPushButton* sw = comSenPrn1[4];
  sw->setVisible(b_.PageSwitch);
  sw->setEnabled(b_.PageSwitch);
  if (b_.PageSwitch) Twips::place(sw, b_.PageSwitchLeft, 20, kBulkPageSwitchW, 300);
  const bool numeric = fBulkNumeric(b_);
  const QColor text = QApplication::palette().color(QPalette::ButtonText);
  for (int i = 1; i <= b_.N; ++i) {
    QCheckBox* c = chkSenPrn1[i];
    const BulkPlace p = fBulkPlace(b_, i);
    const int32_t colour = fBulkColor(b_, i);
    QPalette pal = c->palette();
    // A negative colour means that none applies and the palette's text colour is used; 0 is a real
    // colour, black.
    pal.setColor(QPalette::WindowText, colour >= 0 ? toQColor(colour) : text);
    c->setPalette(pal);
    Twips::place(c, p.left, p.top, p.width, p.height);
    QFont f = boxFont_;
    f.setPointSizeF(std::max(1.0, p.fontPoints));
    c->setFont(f);
    const std::string name = fBulkName(b_, i);
    // The full name becomes a tooltip when fCheckListName asks for it. The empty string removes a
    // tooltip set by an earlier painting.
    c->setToolTip(fCheckListName(name).tooltip ? qs(name) : QString());
    const bool shown = p.page == b_.Page;
    c->setVisible(shown);
    if (kind_ != BulkKind::Teacher) continue;
    QLineEdit* t = txtSenPrin[i];
    Twips::place(t, p.boxLeft, p.top, p.boxWidth, p.boxHeight);
    QFont bf = boxFont_;
    bf.setPointSizeF(p.boxPoints);
    t->setFont(bf);
    // A number box needs both conditions: the option takes numbers and the entry lies on the
    // current page.
    t->setVisible(numeric && shown);
  }
}

void BulkSetForm::chkSenPrn1_Click(int i) {
  const bool ticked = chkSenPrn1[i]->isChecked();
  // A subject has no number box, so storing the tick is enough. For a teacher the tick can affect
  // the box as well, so the controls are synced before the focus moves.
  if (kind_ == BulkKind::Subject) {
    sLsnOptTick(b_, i, ticked);
    return;
  }
  DoEvents();
  const bool focus = fTeaOptTick(b_, i, ticked);
  sync();
  // The box may be hidden, for example when the option takes no number, and then it must not get
  // the focus.
  if (focus && txtSenPrin[i]->isVisible()) sTextSelFocus(*txtSenPrin[i]);
}

void BulkSetForm::comSenPrn1_Click(int index) {
  switch (index) {
    case 0:
      sBulkApply(b_);
      Unload();
      return;
    case 1:
      // The window stays open if fBulkCancel returns false.
      if (fBulkCancel(b_)) Unload();
      return;
    case 2:
    case 3:
      // Index 2 ticks, index 3 clears.
      sBulkAll(b_, index == 2);
      sync();
      return;
    case 4:
      sBulkPageNext(b_);
      // Turning the page leaves the entries as they are, so repainting is enough and no sync is
      // needed.
      Form_Paint();
      return;
    default: return;
  }
}

void BulkSetForm::Command1_Click() { sHelpDisp(kBulkHelpTopic); }

void BulkSetForm::Command6_Click() {
  sBulkSearch(b_);
  sync();
}

void BulkSetForm::Option4_Click(int ratio) {
  // The ratio goes into b_ first; Form_Paint then lays out the window and boxes from it.
  sBulkSizeSet(b_, ratio, available());
  Form_Paint();
}

void BulkSetForm::optionSwitch(int dir) {
  // The switch changes the option in b_, and the rest follows from it: texts, then entry states,
  // then places and visibility. The other forms are redrawn last, when the values of the option
  // just left have been applied.
  sBulkSwitch(b_, dir);
  titleSet();
  sync();
  Form_Paint();
  sAllFormReDisp();
}

void BulkSetForm::txtSenPrin_LostFocus(int i) {
  // DoEvents and the return of the focus below can cause another focus loss before this check is
  // finished. checking_ makes such a nested call return at once.
  if (checking_ || i < 1 || i > b_.N) return;
  checking_ = true;
  DoEvents();
  b_.E[i].Box = txtSenPrin[i]->text().toStdString();
  const bool refused = fTeaOptBoxCHK(b_, i);
  // Done before the focus returns, so that the user gets back a box showing the entry as the check
  // left it.
  sync();
  if (refused) sTextSelFocus(*txtSenPrin[i]);
  checking_ = false;
}

bool BulkSetForm::eventFilter(QObject* watched, QEvent* event) {
  // Starts at 1 to pass over the hidden template. For subjects the vector is empty and the event
  // goes straight to the base class.
  for (int i = 1; i < static_cast<int>(txtSenPrin.size()); ++i) {
    if (watched != txtSenPrin[i]) continue;
    if (event->type() == QEvent::FocusOut) {
      // Focus loss is not swallowed: it goes on to the base class after the check, so the box
      // still handles it itself.
      txtSenPrin_LostFocus(i);
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      sTeaOptKey(b_);
      // Esc in a number box puts back the stored number: it does not cancel
      // the window.
      if (key == Qt::Key_Escape) {
        sTeaOptEsc(b_, i);
        sync();
        return true;
      }
      // Both the main and the keypad Enter run the check as if the box had lost the focus.
      // Returning true keeps the key from reaching the box or the window's buttons.
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        txtSenPrin_LostFocus(i);
        return true;
      }
    }
    break;
  }
  return Form::eventFilter(watched, event);
}

void BulkSetForm::Form_Unload(int& cancel) {
  // Asked before anything is hidden, so a refused close leaves the window as it was.
  if (!fBulkMayClose(b_)) {
    cancel = 1;
    return;
  }
  Hide();
  // The main window is made usable again before the forms are redrawn with the current values.
  if (mdi2018* m = mdi2018::instance()) m->setEnabled(true);
  sAllFormReDisp();
}

}  // namespace hm
