/*
 * Runs one step of the choice chain as a paged list of check boxes, one per teacher, subject,
 * class or room. The state lives in d_: the fChain and sChain functions change it, and syncTicks
 * and showPage copy it into the controls. The constructor builds the fixed controls and then calls
 * Form_Load, which opens the state, sizes the window and adds the boxes. Clicks on boxes, buttons
 * and combos go back into d_, and unloading hands it to sChainClose.
 */
#include "options/frmaichoice.h"

#include <QApplication>
#include <QKeyEvent>

#include "common/checklist.h"
#include "common/edition.h"
#include "common/globals.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "options/frmmasksel.h"
#include "platform/qt/appfont.h"
#include "platform/qt/color.h"
#include "platform/qt/help_key.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

QString qs(const char* s) { return QString::fromUtf8(s); }

// A null text means that the button gets no tooltip.
struct Tips {
  const char* ok;
  const char* cancel;
  const char* all;
  const char* none;
};

Tips tipsOf(int step) {
  switch (step) {
    case kChainTeach:
      return {"選択された先生を出力します", "取りやめます", "すべての先生にチェックをつけます",
              "全ての先生のチェックをはずします"};
    case kChainClass:
      return {"指定されたクラスを出力します", "処理を取りやめます", "全てのクラスにチェックをつけます",
              "全てのクラスのチェックをはずします"};
    default: return {nullptr, "処理を取りやめます", nullptr, nullptr};
  }
}

struct Named {
  std::string name;
  int32_t color = 0;
};

// The index is not checked here; Form_Load passes 1 to d_.N. A step that is none of the three
// named ones reads the room table.
Named entity(int step, int i) {
  const TimetableData& d = gData;
  switch (step) {
    case kChainTeach: return {Trim(d.TeachTbl[i].Name.view()), d.TeachTbl[i].Color};
    case kChainLesson: return {Trim(d.LessonTbl[i].Name.view()), d.LessonTbl[i].Color};
    case kChainClass: return {Trim(d.ClassTbl[i].Name.view()), d.ClassTbl[i].Color};
    default: return {Trim(d.RoomTbl[i].Name.view()), d.RoomTbl[i].Color};
  }
}

bool coloured(int step) {
  const TimetableData& d = gData;
  switch (step) {
    case kChainTeach: return d.UseColorT != 0;
    case kChainLesson: return d.UseColorL != 0;
    case kChainClass: return d.UseColorC != 0;
    default: return d.UseColorR != 0;
  }
}

}  // namespace

frmAIChoice::frmAIChoice(int step) : Form(fChainStepDef(step).form, Kind::Dialog) {
  d_.Step = std::clamp(step, 0, 3);
  d_.Def = fChainStepDef(d_.Step);
  const bool teach = d_.Step == kChainTeach;
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setCaption(d_.Def.caption);
  const double top = teach ? 120 : 60;
  const double allLeft = d_.Step == kChainLesson || d_.Step == kChainRoom ? 1960 : 1940;
  struct Place {
    const char* caption;
    double left, width;
  };
  const Place places[5] = {{d_.Def.okCaption, 120, 852},
                           {"ｷｬﾝｾﾙ", 1040, teach ? 828.0 : 852.0},
                           {"全選択", allLeft, 732},
                           {"全解除", 2700, 732},
                           {"表示頁切替", 0, kChainPageSwitchW[teach ? 0 : 1]}};
  const Tips tips = tipsOf(d_.Step);
  const char* tipText[5] = {tips.ok, tips.cancel, tips.all, tips.none, nullptr};
  // The position in this array is the index that comSenPrn_Click switches on, so captions,
  // tooltips and cases must keep the same order.
  for (int i = 0; i < 5; ++i) {
    comSenPrn[i] = new QPushButton(qs(places[i].caption), this);
    Twips::place(comSenPrn[i], places[i].left, top, places[i].width, 300);
    if (tipText[i]) comSenPrn[i]->setToolTip(qs(tipText[i]));
    connect(comSenPrn[i], &QPushButton::clicked, this, [this, i] { comSenPrn_Click(i); });
  }
  setDefaultButton(comSenPrn[0]);
  setCancelButton(comSenPrn[1]);
  // The page button stays out of reach until Form_Load finds that the list needs more than one
  // page.
  comSenPrn[4]->hide();
  comSenPrn[4]->setEnabled(false);
  Command1 = new QPushButton(qs("ﾍﾙﾌﾟ"), this);
  Twips::place(Command1, 4680, top, 972, 300);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  sHelpTopicSET(this, d_.Def.help);

  Combo2 = new QComboBox(this);
  Twips::place(Combo2, 3480, teach ? 20 : 60, 1140, 276);
  Combo2->setToolTip(qs("学年にチェックをつけます"));
  connect(Combo2, &QComboBox::activated, this, [this](int index) { Combo2_Click(index); });
  if (teach) {
    // 1400 wide, not 1140: "科(ｺﾒﾝﾄ)指定" needs that much beside the arrow;
    // so wide it would run under the ﾍﾙﾌﾟ button, so it sits just below it
    // (430, not 340).
    Combo1 = new QComboBox(this);
    Twips::place(Combo1, 3480, 430, 1400, 276);
    connect(Combo1, &QComboBox::activated, this, [this](int index) { Combo1_Click(index); });
  }

  // The hidden template takes position 0, so that chkSenPrn[i] belongs to record i. Form_Load also
  // takes the base font of the boxes from it, which is why it must exist before that call.
  auto* tmpl = new QCheckBox(this);
  if (d_.Step == kChainRoom) tmpl->setFont(fJapaneseFont(7.8));
  Twips::place(tmpl, 120, 480, d_.Step == kChainLesson ? 1500 : 1300, 220);
  tmpl->hide();
  chkSenPrn.push_back(tmpl);
  Form_Load();
}

void frmAIChoice::Form_Load() {
  // Filling the lists is no choice: the combos are disabled meanwhile.
  Combo2->setEnabled(false);
  sGakunenCombo(*Combo2, "");
  // The prompt is a real row of the combo, so the index handed to Combo2_Click counts it as well.
  Combo2->insertItem(1, qs("学年指定"));
  Combo2->setCurrentIndex(1);
  Combo2->setEnabled(true);
  if (Combo1) {
    Combo1->setEnabled(false);
    sTeachKaCombo(*Combo1);
    Combo1->insertItem(1, qs("科(ｺﾒﾝﾄ)指定"));
    Combo1->setCurrentIndex(1);
    Combo1->setEnabled(true);
  }
  // This fills d_ with the record count, window size, pages, ticks and offered flags. Everything
  // below reads them, so it has to come first.
  sChainOpen(d_, d_.Step, fDialogAvailWidth());
  if (d_.ToTopLeft) Move(0, 0, d_.Width, d_.Height);
  else Move(Left(), Top(), d_.Width, d_.Height);
  // The window is placed over the main window after it has its final size; one that goes to the
  // top left corner keeps that place.
  if (!d_.ToTopLeft) sFormPosOverMain(*this);
  if (d_.PageSwitch) {
    const bool teach = d_.Step == kChainTeach;
    Twips::place(comSenPrn[4], d_.PageSwitchLeft, teach ? 120 : 60, kChainPageSwitchW[teach ? 0 : 1], 300);
    comSenPrn[4]->show();
    comSenPrn[4]->setEnabled(true);
  }
  const QFont base = chkSenPrn[0]->font();
  const double tileW = d_.Step == kChainLesson ? 1500 : 1300;
  const bool colour = coloured(d_.Step);
  const QColor plain = QApplication::palette().color(QPalette::ButtonText);
  for (int i = 1; i <= d_.N; ++i) {
    const Named e = entity(d_.Step, i);
    auto* b = new QCheckBox(QString::fromStdString(e.name), this);
    const ChainTilePlace p = fChainTilePlace(d_, i);
    Twips::place(b, p.left, p.top, tileW, 200);
    QPalette pal = b->palette();
    // A check box draws its caption in the WindowText role, hence the record's colour goes there
    // although the plain colour is taken from ButtonText.
    pal.setColor(QPalette::WindowText, colour ? toQColor(e.color) : plain);
    b->setPalette(pal);
    QFont f = base;
    const CheckListName n = fCheckListName(e.name);
    // Long names get a smaller font: a base of 9 points and a shrink of 1.5 give 7.5. The floor of
    // 1 is there because Qt accepts only sizes above 0.
    f.setPointSizeF(std::max(base.pointSizeF() - n.shrink, 1.0));
    b->setFont(f);
    b->setEnabled(false);
    connect(b, &QCheckBox::clicked, this, [this, i] { chkSenPrn_Click(i); });
    chkSenPrn.push_back(b);
  }
  syncTicks();
  // Records that are not offered stay disabled, yet they still show their tick.
  for (int i = 1; i <= d_.N; ++i) chkSenPrn[i]->setEnabled(d_.Offered[i]);
  showPage();
}

// Places are fixed in Form_Load, so turning a page changes nothing but visibility. Ticks on hidden
// pages are kept.
void frmAIChoice::showPage() {
  for (int i = 1; i <= d_.N; ++i) chkSenPrn[i]->setVisible(fChainTilePlace(d_, i).page == d_.Page);
}

// setChecked does not emit clicked, so this copy does not come back through chkSenPrn_Click.
void frmAIChoice::syncTicks() {
  for (int i = 1; i <= d_.N; ++i) chkSenPrn[i]->setChecked(d_.Ticked[i]);
}

void frmAIChoice::chkSenPrn_Click(int i) {
  if (reentry_ || i < 1 || i > d_.N) return;
  // The box has already toggled when clicked arrives, so isChecked gives the new state.
  fChainTick(d_, i, chkSenPrn[i]->isChecked());
  DoEvents();
}

void frmAIChoice::comSenPrn_Click(int index) {
  switch (index) {
    case 0:
      // When fChainAccept returns false the dialog stays open with its ticks unchanged by this
      // handler.
      if (fChainAccept(d_)) Unload();
      return;
    case 1:
      // The result has to be set before Unload, because Form_Unload passes d_ on to sChainClose.
      d_.Result = 2;
      Unload();
      return;
    case 2:
    case 3:
      // Index 2 ticks and index 3 clears. The controls are refreshed only when the call reports a
      // value above 0.
      if (sChainAll(d_, index == 2) > 0) syncTicks();
      return;
    case 4: {
      // The tool redraws the page only when the swap is done.
      const bool hold = gEdition.tool;
      if (hold) setUpdatesEnabled(false);
      sChainPageNext(d_);
      showPage();
      if (hold) setUpdatesEnabled(true);
      return;
    }
    default: return;
  }
}

void frmAIChoice::Combo2_Click(int index) {
  // A disabled combo is still being filled by Form_Load, so its selection must not tick anything.
  // The last argument of sChainQuick tells grades (false) from departments (true).
  if (!Combo2->isEnabled()) return;
  if (sChainQuick(d_, index, Combo2->itemText(index).toStdString(), false) > 0) syncTicks();
}

void frmAIChoice::Combo1_Click(int index) {
  if (!Combo1 || !Combo1->isEnabled()) return;
  if (sChainQuick(d_, index, Combo1->itemText(index).toStdString(), true) > 0) syncTicks();
}

void frmAIChoice::Command1_Click() { sHelpDisp(d_.Def.help); }


// cancel is left alone, so this handler does not refuse a close, whichever way it was started.
void frmAIChoice::Form_Unload(int& cancel) {
  (void)cancel;
  sChainClose(d_);
  Hide();
}

// The loop needs the step constants to be consecutive from teacher to room. Each factory captures
// its step by value and makes a new dialog whenever it is called.
void sChoiceChainInit() {
  for (int step = kChainTeach; step <= kChainRoom; ++step)
    setFormFactory(fChainStepDef(step).form, [step] { return static_cast<Form*>(new frmAIChoice(step)); });
}

}  // namespace hm
