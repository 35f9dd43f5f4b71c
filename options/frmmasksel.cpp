/*
 * Builds a dialog of check boxes, one per class, subject or teacher, and passes each change on to
 * the mask rules. The constructor makes the fixed controls and then runs Form_Load, which opens
 * the state d_ and adds the boxes. d_ holds the ticks, the page, the size ratio and the layout;
 * the handlers change it through the sMask and fMask functions and then bring the widgets into
 * line with it. Box i belongs to entry i, counted from 1, in chkSenPrn1 and d_.Ticked alike.
 */
#include "options/frmmasksel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>

#include "common/checklist.h"
#include "common/globals.h"
#include "common/refresh.h"
#include "mainwin/combos.h"
#include "mainwin/formpos.h"
#include "mainwin/mdi2018.h"
#include "platform/qt/color.h"
#include "options/sizechoice.h"
#include "platform/qt/appfont.h"
#include "platform/qt/help_key.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"

namespace hm {

namespace {

QString qs(const char* s) { return QString::fromUtf8(s); }
QString qs(const std::string& s) { return QString::fromStdString(s); }

QPushButton* button(QWidget* parent, const char* caption, double l, double t, double w, const char* tip) {
  auto* b = new QPushButton(qs(caption), parent);
  Twips::place(b, l, t, w, 300);
  if (tip) b->setToolTip(qs(tip));
  return b;
}

}  // namespace

namespace {

struct MaskTexts {
  const char* caption;
  const char* close;
  const char* all;
  const char* none;
};

// Teacher has no case of its own: it takes the default branch, so a value without a case still
// gets a full set of texts.
MaskTexts textsOf(MaskKind kind) {
  switch (kind) {
    case MaskKind::Class:
      return {"クラスマスクの設定", "選択されたクラスを変更されないようにマスクします",
              "すべてのクラスにチェックをつけます", "全てのクラスのチェックをはずします"};
    case MaskKind::Subject:
      return {"科目マスクの設定", "選択された科目を変更されないようにマスクします", "すべての科目にチェックをつけます",
              "全ての科目のチェックをはずします"};
    default:
      return {"先生マスクの設定", "選択された先生を変更されないようにマスクします", "すべての先生にチェックをつけます",
              "全ての先生のチェックをはずします"};
  }
}

}  // namespace

MaskSelForm::MaskSelForm(const char* className, MaskKind kind) : Form(className, Kind::Dialog) {
  const bool cls = kind == MaskKind::Class;
  const bool tea = kind == MaskKind::Teacher;
  d_.Kind = kind;
  const MaskTexts texts = textsOf(kind);
  setCaption(texts.caption);
  const double top = cls ? 120 : 20;
  // The teacher dialog keeps its help and page switch on the buttons' line.
  const double top2 = tea ? 20 : 120;
  comSenPrn1[0] = button(this, "閉じる", 120, top, 1020, texts.close);
  setDefaultButton(comSenPrn1[0]);
  comSenPrn1[2] = button(this, "全選択", 1940, top, 732, texts.all);
  comSenPrn1[3] = button(this, "全解除", 2700, top, 732, texts.none);
  Command1 = button(this, "ﾍﾙﾌﾟ", 4680, top2, 972, nullptr);
  comSenPrn1[4] = button(this, "表示頁切替", 5640, top2, kMaskPageSwitchW, nullptr);
  // Slot 1 of comSenPrn1 stays null, so the indices are listed instead of run through. i is
  // captured by value because each button must report its own index.
  for (int i : {0, 2, 3, 4})
    connect(comSenPrn1[i], &QPushButton::clicked, this, [this, i] { comSenPrn1_Click(i); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  sHelpTopicSET(this, kMaskHelpTopic);

  Combo2 = new QComboBox(this);
  Twips::place(Combo2, 3480, top, 1140, cls ? 276 : 300);
  Combo2->setToolTip(qs("学年にチェックをつけます"));
  connect(Combo2, &QComboBox::activated, this, [this](int index) { Combo2_Click(index); });
  if (!cls) {
    // 1400 wide, not 1140: "科(ｺﾒﾝﾄ)指定" needs that much beside the arrow;
    // so wide it would run under the ﾍﾙﾌﾟ button, so it sits just below it
    // (430, not 340).
    Combo1 = new QComboBox(this);
    Twips::place(Combo1, 3480, 430, 1400, 300);
    connect(Combo1, &QComboBox::activated, this, [this](int index) { Combo1_Click(index); });
    const SizeChoice size = fSizeChoiceMake(this, [this](int r) { Option4_Click(r); });
    Frame4 = size.Frame4;
    Label2 = size.Label2;
    Option4 = size.Option4;
  }
  // Never shown: it fills slot 0, so that the box of entry i sits at index i, and it lends its
  // font as the base that placeBox scales from.
  auto* tmpl = new QCheckBox(this);
  Twips::place(tmpl, 120, 588, kMaskTemplateW, kMaskTemplateH);
  tmpl->setEnabled(false);
  tmpl->hide();
  chkSenPrn1.push_back(tmpl);
  boxFont_ = tmpl->font();
  // Comes last because the load uses the combos, the size options, the page button and boxFont_.
  Form_Load();
}

// Takes the primary screen's usable width and falls back to screenTwips when Qt names no screen.
// Without a main window the granted width also stands in for the window's width, so
// fMaskAvailWidth gets the same value twice.
double fDialogAvailWidth() {
  double granted = screenTwips().width;
  if (const QScreen* s = QGuiApplication::primaryScreen()) granted = Twips::fromPixels(s->availableGeometry().width());
  const mdi2018* m = mdi2018::instance();
  return fMaskAvailWidth(granted, m ? m->Width() : granted);
}

double MaskSelForm::available() const { return fDialogAvailWidth(); }

void MaskSelForm::Form_Load() {
  // Filling the lists is no choice: the combos are disabled meanwhile.
  Combo2->setEnabled(false);
  sGakunenCombo(*Combo2, "");
  // The heading goes in at index 1, so entries from there on move down by one; Combo2_Click hands
  // on the shifted index together with the entry's text.
  Combo2->insertItem(1, qs("学年指定"));
  Combo2->setCurrentIndex(1);
  Combo2->setEnabled(true);
  if (Combo1) {
    Combo1->setEnabled(false);
    if (d_.Kind == MaskKind::Teacher) sTeachKaCombo(*Combo1);
    else sLessonKaCombo(*Combo1);
    Combo1->insertItem(1, qs("科(ｺﾒﾝﾄ)指定"));
    Combo1->setCurrentIndex(1);
    Combo1->setEnabled(true);
  }
  // Everything below reads N, Ratio, the ticks or the layout from d_, so the state has to be
  // opened first.
  sMaskDlgOpen(d_, d_.Kind, available());
  if (d_.Kind != MaskKind::Class && Option4.count(d_.Ratio)) Option4[d_.Ratio]->setChecked(true);
  applySize();
  if (!d_.ToTopLeft) sFormPosOverMain(*this);
  for (int i = 1; i <= d_.N; ++i) {
    auto* b = new QCheckBox(qs(fMaskName(d_, i)), this);
    // clicked fires for the user's clicks but not for setChecked, so syncTicks can set boxes
    // without running chkSenPrn1_Click for them.
    connect(b, &QCheckBox::clicked, this, [this, i] { chkSenPrn1_Click(i); });
    chkSenPrn1.push_back(b);
    // placeBox looks the box up in chkSenPrn1, so it must follow the push_back.
    placeBox(i);
  }
  syncTicks();
  showPage();
}

// Gives the window the size held in d_, in the corner with ToTopLeft and otherwise where it
// stands. The page button is placed again each time, as its left edge is part of the layout.
void MaskSelForm::applySize() {
  if (d_.ToTopLeft) Move(0, 0, d_.Width, d_.Height);
  else Move(Left(), Top(), d_.Width, d_.Height);
  QPushButton* sw = comSenPrn1[4];
  sw->setVisible(d_.PageSwitch);
  sw->setEnabled(d_.PageSwitch);
  if (d_.PageSwitch) Twips::place(sw, d_.PageSwitchLeft, d_.Kind == MaskKind::Teacher ? 20 : 120, kMaskPageSwitchW, 300);
}

void MaskSelForm::placeBox(int i) {
  QCheckBox* b = chkSenPrn1[i];
  const MaskBoxPlace p = fMaskBoxPlace(d_, i);
  Twips::place(b, p.left, p.top, p.width, p.height);
  QFont f = boxFont_;
  // The size is worked out from boxFont_, not from the box's present font, so repeated size
  // choices do not add up. With a base of 9 points, a fontScale of 0.7 and a shrink of 2 the
  // result is 9 * 0.7 - 2 = 4.3 points. Results below 1 are raised to 1, because Qt needs a
  // positive point size.
  double points = boxFont_.pointSizeF() * p.fontScale;
  const CheckListName n = fCheckListName(fMaskName(d_, i));
  points -= n.shrink;
  f.setPointSizeF(std::max(points, 1.0));
  b->setFont(f);
  b->setToolTip(n.tooltip ? qs(fMaskName(d_, i)) : QString());
  if (d_.Kind == MaskKind::Teacher) {
    // Teacher names show in the teacher's colour as in the choice chain.
    QPalette pal = b->palette();
    // An index past the end of TeachTbl gets the normal button text colour, as do all teachers
    // when UseColorT is 0.
    pal.setColor(QPalette::WindowText, gData.UseColorT != 0 && i < static_cast<int>(gData.TeachTbl.size())
                                           ? toQColor(gData.TeachTbl[i].Color)
                                           : QApplication::palette().color(QPalette::ButtonText));
    b->setPalette(pal);
  }
}

// Boxes of the other pages are hidden, not removed, so they keep their place and tick.
void MaskSelForm::showPage() {
  for (int i = 1; i <= d_.N; ++i) chkSenPrn1[i]->setVisible(fMaskBoxPlace(d_, i).page == d_.Page);
}

void MaskSelForm::syncTicks() {
  for (int i = 1; i <= d_.N; ++i) chkSenPrn1[i]->setChecked(d_.Ticked[i]);
}

void MaskSelForm::refresh() {
  sAllFormReDisp();
  DoEvents();
}

// The box has already toggled when clicked arrives, so isChecked gives the new state. The views
// are redrawn only if fMaskBoxSet returns true.
void MaskSelForm::chkSenPrn1_Click(int i) {
  if (fMaskBoxSet(d_, i, chkSenPrn1[i]->isChecked())) refresh();
}

void MaskSelForm::comSenPrn1_Click(int index) {
  switch (index) {
    case 0: Unload(); return;
    case 2:
    case 3:
      // The views are refreshed once at the end, not once per box.
      if (sMaskAll(d_, index == 2) > 0) {
        syncTicks();
        refresh();
      }
      return;
    case 4:
      // The page in d_ must advance first, because showPage compares each box's page with it.
      sMaskPageNext(d_);
      showPage();
      return;
    default: return;
  }
}

void MaskSelForm::Combo2_Click(int index) {
  if (!Combo2->isEnabled()) return;
  // The call changes the ticks in d_, not the widgets; a result of 0 means there is nothing to
  // copy back or redraw.
  if (sMaskGakunenAdd(d_, index, Combo2->itemText(index).toStdString()) > 0) {
    syncTicks();
    refresh();
  }
}

void MaskSelForm::Combo1_Click(int index) {
  // The class dialog has no Combo1, hence the null test before the fill guard.
  if (!Combo1 || !Combo1->isEnabled()) return;
  if (sMaskKaAdd(d_, index, Combo1->itemText(index).toStdString()) > 0) {
    syncTicks();
    refresh();
  }
}

void MaskSelForm::Command1_Click() { sHelpDisp(kMaskHelpTopic); }

void MaskSelForm::Option4_Click(int ratio) {
  // The new ratio changes the layout in d_, which Form_Paint then applies to the window and the
  // boxes.
  sMaskSizeSet(d_, ratio, available());
  Form_Paint();
}

void MaskSelForm::Form_Paint() {
  applySize();
  // While the dialog is hidden, its size and the page button still follow the layout, but the
  // boxes are left as they are.
  if (!isVisible()) return;
  const bool colour = gData.UseColorL != 0;
  const QColor text = QApplication::palette().color(QPalette::ButtonText);
  for (int i = 1; i <= d_.N; ++i) {
    QCheckBox* b = chkSenPrn1[i];
    // Teacher boxes get their colour in placeBox, so subjects alone are handled here, with the
    // same test of the index against the table's size.
    if (d_.Kind == MaskKind::Subject) {
      QPalette pal = b->palette();
      pal.setColor(QPalette::WindowText,
                   colour && i < static_cast<int>(gData.LessonTbl.size()) ? toQColor(gData.LessonTbl[i].Color) : text);
      b->setPalette(pal);
    }
    b->setText(qs(fMaskName(d_, i)));
    placeBox(i);
  }
  // A new layout can move a box to another page, so visibility is worked out again once the boxes
  // are placed.
  showPage();
}


void MaskSelForm::Form_Unload(int& cancel) {
  (void)cancel;
  // cancel is left untouched, so the close is not refused here. The dialog state is closed before
  // waiting events are let through.
  sMaskDlgClose(d_);
  DoEvents();
}

}  // namespace hm
