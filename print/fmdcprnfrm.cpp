/*
 * Lets the user tick and number the teachers, classes or rooms to be printed, one kind at a time
 * in fmdcPrnFrm or classes followed by teachers in fmdcPrnFrm12. The choice lives in PrnJunModel
 * objects: a handler changes the model and then rewrites the check and number boxes from it. The
 * closing buttons only set result and unload. Form_Unload then acts on it: 1 stores the choice and
 * prints, 5 stores it and goes back, 2 goes back without storing.
 */
#include "print/fmdcprnfrm.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QSignalBlocker>

#include "common/checklist.h"
#include "common/filedlg.h"
#include "common/edition.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/print/prnsettings.h"
#include "common/tjunfile.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/controls.h"
#include "platform/qt/help_key.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/core/prnwinstate.h"
#include "print/engine/prnoutput.h"
#include "print/engine/prnrun.h"
#include "print/prntargetwin.h"

namespace hm {

namespace {

// In twips. Zero or less means that no width is set and fPrnTargetMaxWidth measures the workspace.
double gMaxWidth = 0;
// The teacher window holds its widened duty list.
constexpr double kTeaMinWidth = 7560;

struct Texts {
  const char* noEntities;
  const char* unchanged;
  const char* gapWarning;
  const char* guide;
  // Null for teachers: their window ticks at once without asking, so Combo_Click must not use this
  // text there.
  const char* gradeAsk;
  int16_t swapKind;
  int guideFlag;
  int help;
};

// The gap warning without brackets: the class-and-teacher window's, and the
// tool's in every target window.
constexpr const char* kGapPlain = "印刷の番号指定に欠番があります。一度全解除をおこなってから指定してください。";

// A number other than 1 or 2 gives the room texts. The records are static, so the returned
// reference stays valid after the call.
const Texts& textsOf(int which) {
  static const Texts tea{"先生が登録されていません。",
                         "印刷対象になる授業を変更された先生がいません。振り替えの作業を行ったあとで印刷を行ってください。",
                         "印刷の番号指定に欠番があります。一度[全解除]をおこなってから指定してください。",
                         "チェックを付けて先生を指定します。チェックしてつけた番号の順番に出力されます。\r\r"
                         "番号を変更して順番を変えることもできます。「全解除」や「全選択」などまとめての処理も可能です。\r\r"
                         "「全解除」したあと、コンボボックスで対象のみにチェックを付けることもできます",
                         nullptr, 54, kGuideFlgPrnTea, 1320};
  static const Texts cls{"クラスが登録されていません。",
                         "印刷対象になる授業を変更されたクラスがありません。振り替えの作業を行ったあとで印刷を行ってください。",
                         "印刷の番号指定に欠番があります。一度[全解除]をおこなってから指定してください。",
                         "チェックを付けてクラスを指定します。チェックした番号の順番になります。\r\r"
                         "番号を変更して順番を変えることもできます。「全解除」や「全選択」などまとめての処理も可能です。\r\r"
                         "「全解除」してから、コンボボックスで対象のみにチェックを付けることもできます",
                         "のクラスを追加します", 55, kGuideFlgPrnCls, 1330};
  static const Texts rom{"教室が登録されていません。",
                         "印刷対象になる授業を変更された教室がありません。振り替えの作業を行ったあとで印刷を行ってください。",
                         "印刷の番号指定に欠番があります。一度全解除をおこなってから指定してください。",
                         "チェックを付けて対象の教室を指定します。「全解除」や「全選択」などまとめての処理も可能です",
                         "の教室を追加します", 56, kGuideFlgPrnRom, 1332};
  return which == 1 ? tea : which == 2 ? cls : rom;
}

// The number is used as an index unchecked; callers stay within 1 to the model's count.
std::string nameOf(int entity, int i) {
  const TimetableData& d = gData;
  const std::size_t u = static_cast<std::size_t>(i);
  switch (entity) {
    case kPrnTeach: return Trim(d.TeachTbl[u].Name.view());
    case kPrnClass: return Trim(d.ClassTbl[u].Name.view());
    default: return Trim(d.RoomTbl[u].Name.view());
  }
}

// Returned as stored, blanks included; the comparison in Combo_Click trims it.
std::string gradeOf(int entity, int i) {
  const TimetableData& d = gData;
  const std::size_t u = static_cast<std::size_t>(i);
  switch (entity) {
    case kPrnTeach: return d.TeachTbl[u].Gakunen;
    case kPrnClass: return d.ClassTbl[u].Gakunen;
    default: return d.RoomTbl[u].Gakunen;
  }
}

// The name-colour switch of the kind and the record's colour.
bool colourOf(int entity, int i, int32_t& c) {
  const TimetableData& d = gData;
  const std::size_t u = static_cast<std::size_t>(i);
  switch (entity) {
    // Record 0 is no teacher: its colour field acts as the switch for the whole table. The
    // record's own colour is filled in even when the switch is off.
    case kPrnTeach: c = d.TeachTbl[u].Color; return d.TeachTbl[0].Color != 0;
    case kPrnClass: c = d.ClassTbl[u].Color; return d.ClassTbl[0].Color != 0;
    default: c = d.RoomTbl[u].Color; return d.RoomTbl[0].Color != 0;
  }
}

// One entry of an ordered check list: the check box with the entity's
// name (smaller for long names, in its colour when names are coloured) and
// the number box 400 to its left, wide enough for a three-digit number.
void makeEntry(QWidget* parent, int entity, int i, const PrnTargetPlace& p, double points, bool shown, QCheckBox*& c,
               QLineEdit*& t) {
  int32_t colour = 0;
  const bool coloured = colourOf(entity, i, colour);
  c = fPrnNameCheck(parent, nameOf(entity, i), points, coloured, colour);
  Twips::place(c, p.checkLeft, p.top, 1280, 220);
  t = new QLineEdit(parent);
  t->setAlignment(Qt::AlignRight);
  t->setFont(fJapaneseFont(7.8));
  Twips::place(t, p.boxLeft, p.top, 375, 228);
  // Entries of other pages are made hidden instead of later, so paging only has to change
  // visibility.
  c->setVisible(shown);
  t->setVisible(shown);
}

QComboBox* combo(QWidget* parent, double l, double t, double w, const char* tip) {
  auto* c = new QComboBox(parent);
  Twips::place(c, l, t, w, 300);
  c->setToolTip(QString::fromUtf8(tip));
  return c;
}

}  // namespace

double fPrnTargetMaxWidth() {
  // A width set by sPrnTargetMaxWidthSET wins over the measured one.
  if (gMaxWidth > 0) return gMaxWidth;
  // A child window can be no wider than the workspace it lives in.
  if (MdiForm* m = MdiForm::instance())
    if (m->mdiArea()) return Twips::fromPixels(m->mdiArea()->viewport()->width());
  // Used when there is no workspace to measure.
  return 15360;
}

// Passing 0 returns to the measured width.
void sPrnTargetMaxWidthSET(double twips) { gMaxWidth = twips; }

// Any other number than 1 or 2 makes the room window. The output kind, mode and text switch are
// remembered as they are on opening, and Form_Unload puts them back before printing, so a change
// made elsewhere while this window is open does not alter what is printed.
fmdcPrnFrm::fmdcPrnFrm(int which)
    : Form("fmdcPrnFrm" + std::to_string(which)),
      which_(which),
      entity_(which == 1 ? kPrnTeach : which == 2 ? kPrnClass : kPrnRoom),
      outKind_(gPrnSet.PrnBANGO),
      outMode_(gPrnRun.Mode),
      outText_(gPrnRun.TextOut) {
  const bool tea = which == 1;
  const char* what = tea ? "先生" : which == 2 ? "クラス" : "教室";
  // The two orderings, the order file, the choice by subject and class, and the combos for
  // department and duty exist in the teacher window only.
  if (tea) {
    comSenPrn[0] = button(this, "印   刷", 60, 20, 1620, 300, QColor(), "選択された先生を出力します");
    comSenPrn[1] = button(this, "ｷｬﾝｾﾙ", 60, 340, 600, 300, QColor(), "取りやめます");
    comSenPrn[2] = button(this, "全選択", 2530, 20, 700, 300, QColor(), "すべての先生にチェックをつけます");
    comSenPrn[3] = button(this, "全解除", 3240, 20, 700, 300, QColor(), "全ての先生のチェックをはずします");
    comSenPrn[4] = button(this, "表示頁切替", 6960, 20, 1212, 300, QColor());
    comSenPrn[6] = button(this, "適用して戻る", 680, 340, 980, 300, QColor(), "チェックを付けた状態を保持して戻ります");
    Command1 = button(this, "ﾍﾙﾌﾟ", 6000, 20, 972, 300, QColor());
    Command2 = button(this, "受持科目ｸﾗｽ選択", 2530, 340, 1400, 300, QColor(),
                      "受け持ちの科目とクラスを指定してＡＮＤ条件を満たす先生にチェックをつけます");
    Command3[0] = button(this, "学年順", 1700, 20, 800, 300, QColor(), "先生の所属学年順にチェックをつけます");
    Command3[1] = button(this, "科ｺﾒﾝﾄ順", 1700, 340, 800, 300, QColor(), "先生の科コメントの登録順にチェックをつけます");
    Command4[0] = button(this, "順を保存", 3960, 20, 800, 300, QColor(), "現在の順番をファイルに保存します");
    Command4[1] = button(this, "順を読込", 3960, 340, 800, 300, QColor(), "保存したファイルから順番を読み込みます");
    Combo2 = combo(this, 4800, 0, 1140, "学年にチェックをつけます");
    // The department and duty titles hold beside the arrow only a little
    // smaller and wider than designed (the window widens to match).
    Combo1 = combo(this, 4800, 340, 1170, "登録されている科・コメントにチェックをつけます");
    Combo3 = combo(this, 6000, 340, 1350, "登録されている校務にチェックをつけます");
    for (QComboBox* c : {Combo1, Combo3}) c->setFont(fJapaneseFont(7));
    comSenPrn[6]->setFont(fJapaneseFont(7.8));
    for (int i = 0; i < 2; ++i) {
      connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
      connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
    }
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  } else {
    comSenPrn[0] = button(this, "印刷", 20, 20, 1880, 300, QColor(),
                          which == 2 ? "指定されたクラスを出力します" : "指定された教室を出力します");
    comSenPrn[1] = button(this, "ｷｬﾝｾﾙ", 20, 340, 800, 300, QColor(), "処理を取りやめます");
    comSenPrn[6] = button(this, "適用して戻る", 860, 340, 1040, 300, QColor(), "チェックを付けた状態を保持して戻ります");
    comSenPrn[6]->setFont(fJapaneseFont(7.8));
    comSenPrn[2] = button(this, "全選択", which == 2 ? 1940 : 1960, 60, 732, 300, QColor(),
                          (std::string("全ての") + what + "にチェックをつけます").c_str());
    comSenPrn[3] = button(this, "全解除", 2700, 60, 732, 300, QColor(),
                          (std::string("全ての") + what + "のチェックをはずします").c_str());
    Combo2 = combo(this, 3480, 60, 1140, "学年にチェックをつけます");
    Command1 = button(this, "ﾍﾙﾌﾟ", 4680, 60, 972, 300, QColor());
    comSenPrn[4] = button(this, "表示頁切替", 5760, 60, 1332, 300, QColor());
  }
  setDefaultButton(comSenPrn[0]);
  setCancelButton(comSenPrn[1]);
  // Index 5 is passed over because no button is made for it in either layout.
  for (int i : {0, 1, 2, 3, 4, 6})
    connect(comSenPrn[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { comSenPrn_Click(i); });
  const int help = textsOf(which).help;
  // The help number is captured by value, since the click comes long after the constructor's local
  // is gone.
  connect(Command1, &QPushButton::clicked, this, [help] { sHelpDisp(static_cast<int16_t>(help)); });
  sHelpTopicSET(this, help);

  // Load.
  const TimetableData& d = gData;
  const int16_t kind = gPrnSet.PrnBANGO;
  // Starts as cancel, so a close that no button asked for stores and prints nothing.
  result = 2;
  // Must come before the entries are made: their count, their numbers and whether they can be used
  // are all read from the model.
  model.sInit(fPrnStoredNumbers(entity_), fPrnOffered(entity_, kind));
  const int n = model.count();
  sPrnFilterComboFill(Combo2, sPrnGradeCombo, "学年指定");
  sPrnFilterComboFill(Combo1, sTeachKaCombo, "科(ｺﾒﾝﾄ)指定");
  sPrnFilterComboFill(Combo3, sTeachKoumuCombo, "校務ほかの指定");
  connect(Combo2, &QComboBox::activated, this, [this] { Combo_Click(2); });
  // These two combos are made in the teacher window only, hence the tests.
  if (Combo1) connect(Combo1, &QComboBox::activated, this, [this] { Combo_Click(1); });
  if (Combo3) connect(Combo3, &QComboBox::activated, this, [this] { Combo_Click(3); });
  setCaption(gPrnWin.TaisyoCaption);
  comSenPrn[0]->setText(QString::fromStdString(gPrnWin.TaisyoOK));
  if (gEdition.tool && tea) {
    // The tool prints only, and keeps no order file.
    comSenPrn[0]->setText(QString::fromUtf8("印刷"));
    Command4[0]->hide();
    Command4[1]->hide();
  }

  // The layout is worked out from the number of entries and the available width; teachers stand in
  // 20 rows, classes and rooms in 10.
  size = tea ? fPrnTargetSizeTea(n, fPrnTargetMaxWidth()) : fPrnTargetSizeCls(n, fPrnTargetMaxWidth());
  // The window takes the larger of the computed size and what the contents need: the duty combo
  // sets the least width for teachers, the rows the least height.
  sPrnTargetPlaceWindow(*this, size, tea ? std::max(size.width, kTeaMinWidth) : size.width,
                        std::max(size.height, fPrnTargetRowsHeight(n, tea ? 20 : 10)), comSenPrn[4], tea ? 20 : 60,
                        tea ? 1212 : 1332);
  const int rows = tea ? 20 : 10;
  // One element more than there are entries, so that the entity number is the index. Element 0
  // stays null and must not be used.
  chkSen.assign(static_cast<std::size_t>(n) + 1, nullptr);
  txtSen.assign(static_cast<std::size_t>(n) + 1, nullptr);
  bool anyOffered = false;
  for (int i = 1; i <= n; ++i) {
    const PrnTargetPlace p = fPrnTargetPlace(i, size.perPage, rows);
    QCheckBox* c = nullptr;
    QLineEdit* t = nullptr;
    makeEntry(this, entity_, i, p, which == 2 ? 9 : 7.8, p.page == page, c, t);
    chkSen[static_cast<std::size_t>(i)] = c;
    txtSen[static_cast<std::size_t>(i)] = t;
    // Qt sends clicked for the user's action but not for setChecked, so filling the boxes does not
    // come back here.
    connect(c, &QCheckBox::clicked, this, [this, i] { chkSen_Click(i); });
    t->installEventFilter(this);
    // An entity that the output kind does not offer keeps its place in the list but can be neither
    // ticked nor numbered by hand.
    const bool offered = model.usable(i);
    anyOffered = anyOffered || offered;
    c->setEnabled(offered);
    t->setEnabled(offered);
    setTick(i, model.chosen(i));
    showNumber(i);
  }
  (void)d;
  const Texts& tx = textsOf(which);
  if (anyOffered) {
    if (sGuideMsgSET(tx.guideFlag, {tx.guide})) sInfoVisible();
  } else {
    // Two cases end here: the table is empty, or it has entries and none of them is offered for
    // this output.
    MsgBox(n == 0 ? tx.noEntities : tx.unchanged, MsgButtons::OK, MsgIcon::Exclamation, "印刷対象がありません");
  }
}

void fmdcPrnFrm::setTick(int i, bool on) {
  QCheckBox* c = chkSen[static_cast<std::size_t>(i)];
  // Lasts until the function returns, so a tick set from the model raises no signal as if the user
  // had made it.
  const QSignalBlocker block(c);
  c->setChecked(on);
}

void fmdcPrnFrm::showNumber(int i) {
  // Zero or less means no number and leaves the box empty.
  const int16_t no = model.number(i);
  txtSen[static_cast<std::size_t>(i)]->setText(no > 0 ? QString::number(no) : QString());
}

// Rewrites every entry, not just the one touched, so that numbers the model changed elsewhere show
// as well.
void fmdcPrnFrm::showNumbers() {
  for (int i = 1; i <= model.count(); ++i) {
    setTick(i, model.chosen(i));
    showNumber(i);
  }
}

void fmdcPrnFrm::gapWarning() {
  MsgBox(gEdition.tool ? kGapPlain : textsOf(which_).gapWarning, MsgButtons::OK, MsgIcon::Exclamation, "印刷順のエラー");
}

// Qt has already switched the box when the click arrives, so its new state tells which way the
// model must follow. A true result from tick calls for the gap warning.
void fmdcPrnFrm::chkSen_Click(int i) {
  if (chkSen[static_cast<std::size_t>(i)]->isChecked()) {
    if (model.tick(i)) gapWarning();
  } else {
    model.untick(i);
  }
  showNumbers();
  DoEvents();
}

void fmdcPrnFrm::txtSen_GotFocus(int i, bool byTab) {
  // The warning below is a message box: it takes the focus away and gives it back, which would
  // start this handler again in the middle.
  if (inFocus_) return;
  inFocus_ = true;
  // Entering an empty number box ticks its entity, so the user finds a number there to change. A
  // box that already has a number is left alone.
  if (txtSen[static_cast<std::size_t>(i)]->text().isEmpty()) {
    if (model.tick(i)) gapWarning();
    showNumbers();
  }
  // Return and Esc belong to the box while it has the focus.
  setDefaultButton(comSenPrn[0], false);
  setCancelButton(comSenPrn[1], false);
  // The user's Tab into the box selects its number, so that the next digit
  // replaces it; a return to the window leaves the box as the user left it.
  if (byTab) txtSen[static_cast<std::size_t>(i)]->selectAll();
  inFocus_ = false;
}

void fmdcPrnFrm::txtSen_LostFocus(int i) {
  // Setting the text or running events can bring another loss of focus; the flag lets only the
  // outer call work.
  if (inLeave_) return;
  inLeave_ = true;
  // The model takes in the typed text and gives back what the box is to show.
  const std::string shown = model.typed(i, txtSen[static_cast<std::size_t>(i)]->text().toStdString());
  showNumbers();
  // Has to follow showNumbers, which has just written the model's plain number into this box as
  // well.
  txtSen[static_cast<std::size_t>(i)]->setText(QString::fromStdString(shown));
  // Gives Return and Esc back to the print and cancel buttons, undoing what txtSen_GotFocus did.
  setDefaultButton(comSenPrn[0]);
  setCancelButton(comSenPrn[1]);
  inLeave_ = false;
  DoEvents();
}

// Each number box sends its events here. Focus changes are handled and then passed on as usual;
// only the keys that end the typing are swallowed.
bool fmdcPrnFrm::eventFilter(QObject* o, QEvent* e) {
  for (int i = 1; i <= model.count(); ++i) {
    if (o != txtSen[static_cast<std::size_t>(i)]) continue;
    if (e->type() == QEvent::FocusIn) txtSen_GotFocus(i, fByTab(static_cast<QFocusEvent*>(e)));
    else if (e->type() == QEvent::FocusOut) txtSen_LostFocus(i);
    else if (e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      // Puts the old number back before the focus moves, so that the loss of focus that follows
      // reads it instead of the abandoned typing.
      if (key == Qt::Key_Escape) showNumber(i);
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        // Moving the focus is what accepts the text: it triggers txtSen_LostFocus.
        comSenPrn[0]->setFocus();
        // Swallowed, or the same key press could go on to the form and act there as a print or
        // cancel command.
        return true;
      }
    }
    break;
  }
  return Form::eventFilter(o, e);
}

// Works on the page in force at the moment of the call, so the old page has to be switched off
// before page changes and the new one on afterwards.
void fmdcPrnFrm::showPage(bool on) {
  for (int i = 1; i <= model.count(); ++i) {
    if (!fPrnOnPage(i, size.perPage, page)) continue;
    chkSen[static_cast<std::size_t>(i)]->setVisible(on);
    txtSen[static_cast<std::size_t>(i)]->setVisible(on);
  }
}

void fmdcPrnFrm::comSenPrn_Click(int index) {
  switch (index) {
    // Print and apply share the check that something is ticked; if nothing is, the window stays
    // open with its state unchanged.
    case 0:
    case 6: {
      bool any = false;
      for (int i = 1; i <= model.count(); ++i) any = any || chkSen[static_cast<std::size_t>(i)]->isChecked();
      if (!chkPrnTargetChosen(any)) return;
      // Must be set before Unload, since Form_Unload reads it to choose between printing and going
      // back.
      result = index == 0 ? 1 : 5;
      Unload();
      return;
    }
    case 1:
      result = 2;
      Unload();
      return;
    case 2:
      // A true result means that the numbers have a gap. The boxes are rewritten either way.
      if (model.selectAll()) gapWarning();
      showNumbers();
      return;
    case 3:
      model.clearAll();
      showNumbers();
      return;
    case 4:
      // Hands over the page by name and showPage as a callback, so the turning itself is shared
      // with fmdcPrnFrm12.
      sPrnTargetNextPage(*this, page, size.pages, [this](bool on) { showPage(on); });
      return;
    default: return;
  }
}

void fmdcPrnFrm::Combo_Click(int which) {
  // No value means that the chosen entry is not a filter, and nothing is ticked.
  const std::optional<std::string> chosen = fPrnFilterEntry(which == 1 ? Combo1 : which == 2 ? Combo2 : Combo3);
  if (!chosen) return;
  const std::string& entry = *chosen;
  if (which_ != 1) {
    // The class and room windows ask first and take the grade as it is.
    if (MsgBox(entry + textsOf(which_).gradeAsk, MsgButtons::OKCancel, MsgIcon::None, "学年指定") != MsgAnswer::OK)
      return;
    // The grade must equal the entry once trimmed, while teachers are tested with fPrnContains,
    // because their fields are searched for the entry.
    for (int i = 1; i <= model.count(); ++i)
      if (Trim(gradeOf(entity_, i)) == entry && model.tick(i)) gapWarning();
    showNumbers();
    return;
  }
  const TimetableData& d = gData;
  for (int i = 1; i <= model.count(); ++i) {
    const TeachRec& t = d.TeachTbl[static_cast<std::size_t>(i)];
    // Combo 2 looks in the grade, combo 1 in the comment and combo 3 in the duties.
    const std::string& field = which == 2 ? t.Gakunen : which == 1 ? t.Comment : t.Koumu;
    if (fPrnContains(field, entry) && model.tick(i)) gapWarning();
  }
  showNumbers();
}

// Builds a new order by ticking in the wanted sequence, so the order of the steps is the result.
// Earlier ticks are cleared first; they would otherwise hold the first numbers.
void fmdcPrnFrm::Command3_Click(int index) {
  model.clearAll();
  const TimetableData& d = gData;
  if (index == 0) {
    // For the order by grade, home-room teachers come first. The class loop is the outer one, so
    // they follow the class table and not the teacher table. Both names are trimmed before they
    // are compared.
    for (int c = 1; c <= d.ClassCnt; ++c)
      for (int i = 1; i <= model.count(); ++i)
        if (Trim(d.TeachTbl[static_cast<std::size_t>(i)].HomeClassName) ==
            Trim(d.ClassTbl[static_cast<std::size_t>(c)].Name.view()))
          model.tick(i);
  }
  QComboBox* c = index == 0 ? Combo2 : Combo1;
  // Starts at entry 2, so a combo with two entries or fewer adds no one here.
  for (int k = 2; k < c->count(); ++k) {
    // Qt sends activated only for the user's choice, so stepping through the entries does not set
    // off Combo_Click.
    c->setCurrentIndex(k);
    const std::string entry = Trim(c->currentText().toStdString());
    for (int i = 1; i <= model.count(); ++i) {
      const TeachRec& t = d.TeachTbl[static_cast<std::size_t>(i)];
      if (fPrnContains(index == 0 ? t.Gakunen : t.Comment, entry)) model.tick(i);
    }
  }
  // Takes in the teachers that no entry matched, so they are not missing from the new order.
  model.selectAll();
  showNumbers();
}

void fmdcPrnFrm::Command4_Click(int index) {
  // The file dialog and the message boxes let events run, so a second click could arrive while the
  // first is still at work.
  if (inFile_) return;
  inFile_ = true;
  // A close asked once the file is given comes after its write or read.
  const JobUnderWay job;
  if (index == 0) {
    // An empty path means that no file was given, and nothing is written.
    const std::string path = fFileDlg(-10, kTJunDefaultName);
    if (!path.empty()) {
      // Every listed teacher in number order; one not chosen is written with
      // its number negative so that reading it back leaves it unticked.
      std::vector<TJunPair> lines;
      // Searches the holder of each number in turn, so the file is in number order whatever the
      // table order. A number nobody holds produces no line.
      for (int p = 1; p <= model.count(); ++p)
        for (int i = 1; i <= model.count(); ++i)
          if (model.number(i) == p) {
            // A ticked teacher with number 3 is written as 3, one not ticked as -3.
            lines.push_back({static_cast<int16_t>(model.chosen(i) ? p : -p), nameOf(entity_, i)});
            break;
          }
      // The lines are built once, and a retry writes the same ones again. The path is remembered
      // only after a write that succeeded.
      for (;;) {
        const int err = fTJunSave(path, lines);
        if (err == 0) {
          sTJunLastPathSET(path);
          break;
        }
        sMousePtrSET(0);
        if (fTJunErrorBox(err, true) != MsgAnswer::Retry) break;
      }
    }
  } else {
    const std::string path = fFileDlg(10, fTJunLastPath());
    if (!path.empty()) {
      for (;;) {
        // Fresh for each attempt, so a retry does not add to what a failed read left behind.
        std::vector<TJunPair> pairs;
        const int err = fTJunRead(path, pairs);
        // The ticks are replaced only by a file that gave something: a
        // file refused at its first line leaves the choice as it was.
        if (err == 0 || !pairs.empty()) model.clearAll();
        for (const TJunPair& l : pairs) {
          // Leaves out the teachers written as not chosen: the line with -3 is passed over and its
          // teacher stays cleared.
          if (l.Pos <= 0) continue;
          for (int i = 1; i <= model.count(); ++i)
            if (fTJunName(nameOf(entity_, i)) == l.Name) {
              // The tick comes first to choose the teacher, then the position from the file is
              // entered as if typed in the box. If two teachers share a name, the first in the
              // table takes the line; a name not in the table is ignored.
              model.tick(i);
              model.typed(i, std::to_string(l.Pos));
              break;
            }
          // Lets the window respond during a long file; job, declared above, holds back a close
          // until the reading is over.
          DoEvents();
        }
        // Stands before the error test, so the lines taken from a file that broke off are visible
        // while the error box asks about a retry.
        showNumbers();
        if (err == 0) {
          sTJunLastPathSET(path);
          break;
        }
        if (fTJunErrorBox(err, false) != MsgAnswer::Retry) break;
      }
    }
  }
  // Reached on each path after the flag is set; a return added above would leave both file buttons
  // dead.
  inFile_ = false;
}

void fmdcPrnFrm::Command2_Click() {
  // Teachers chosen before stay; the new ones are numbered in the order of
  // the walk, disabled boxes too.
  for (int i : fPrnAskTaughtTeachers())
    if (i <= model.count() && !model.chosen(i) && model.tick(i)) gapWarning();
  showNumbers();
}

// The single way out for buttons and title bar alike.
void fmdcPrnFrm::Form_Unload(int& cancel) {
  (void)cancel;
  Hide();
  if (result == 2) {
    sPrnTargetBack(false);
    return;
  }
  // Only printing needs the settings from the opening; going back leaves the current ones as they
  // are.
  if (result == 1) {
    gPrnSet.PrnBANGO = outKind_;
    gPrnRun.Mode = outMode_;
    gPrnRun.TextOut = outText_;
  }
  // Read after the restoring above, so the test below sees the kind that is really going to be
  // printed.
  const int16_t kind = gPrnSet.PrnBANGO;
  // For these kinds of teacher output the fitted size starts again from the set font size.
  if (which_ == 1 && (kind == 4 || kind == 7 || kind == 14)) gPrnRun.FitSize = gPrnSet.FontSize;
  // Before prnOutput, which must find the new choice in place.
  sPrnTargetConfirm(entity_, model);
  if (result == 1) prnOutput();
  else sPrnTargetBack(true);
}

namespace {

// One text serves both lists of the combined window.
void gap12() { MsgBox(kGapPlain, MsgButtons::OK, MsgIcon::Exclamation, "印刷順のエラー"); }

}  // namespace

// Holds two independent models, cls and tea, each numbered from 1. Where code takes a list number,
// 2 is the classes and 1 the teachers.
fmdcPrnFrm12::fmdcPrnFrm12() : Form("fmdcPrnFrm12") {
  setCaption("クラス先生一覧印刷");
  comSenPrn1[0] = button(this, "印  刷", 120, 20, 1920, 300, QColor(), "選択された先生を出力します");
  comSenPrn1[1] = button(this, "ｷｬﾝｾﾙ", 120, 340, 810, 300, QColor(), "取りやめます");
  comSenPrn1[6] = button(this, "適用して戻る", 940, 340, 1095, 300, QColor());
  comSenPrn1[2] = button(this, "全選択", 2055, 20, 732, 300, QColor(), "すべての先生にチェックをつけます");
  comSenPrn1[3] = button(this, "全解除", 2820, 20, 732, 300, QColor(), "全ての先生のチェックをはずします");
  comSenPrn1[4] = button(this, "表示頁切替", 5760, 20, 1212, 300, QColor());
  Command2 = button(this, "受持科目ｸﾗｽ選択", 2055, 340, 1490, 300, QColor(),
                    "受け持ちの科目とクラスを指定してＡＮＤ条件を満たす先生にチェックをつけます");
  Combo2 = combo(this, 3600, 0, 1140, "学年にチェックをつけます");
  Combo1 = combo(this, 3600, 340, 1140, "登録されている科・コメントにチェックをつけます");
  Command1 = button(this, "ﾍﾙﾌﾟ", 4800, 20, 972, 300, QColor());
  Label1 = new QLabel("注: この順番は記憶されません", this);
  Twips::place(Label1, 4800, 480, 3135, 255);
  for (QWidget* w : std::initializer_list<QWidget*>{comSenPrn1[6], comSenPrn1[2], comSenPrn1[3], Command2, Label1})
    w->setFont(fJapaneseFont(7.8));
  Combo1->setFont(fJapaneseFont(7));
  setDefaultButton(comSenPrn1[0]);
  setCancelButton(comSenPrn1[1]);
  if (gEdition.tool) {
    comSenPrn1[0]->setText(QString::fromUtf8("印刷"));
    comSenPrn1[6]->hide();
  }
  for (int i : {0, 1, 2, 3, 4, 6})
    connect(comSenPrn1[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { comSenPrn1_Click(i); });
  connect(Command1, &QPushButton::clicked, this, [] { sHelpDisp(1320); });
  sHelpTopicSET(this, 1320);
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

  // Load.
  result = 2;
  // No set of offered entities is passed, unlike in fmdcPrnFrm, and the entries here are not
  // disabled.
  cls.sInit(fPrnStoredNumbers(kPrnClass));
  tea.sInit(fPrnStoredNumbers(kPrnTeach));
  sPrnFilterComboFill(Combo2, sPrnGradeCombo, "学年指定");
  sPrnFilterComboFill(Combo1, sTeachKaCombo, "科(ｺﾒﾝﾄ)指定");
  connect(Combo2, &QComboBox::activated, this, [this] { Combo_Click(2); });
  connect(Combo1, &QComboBox::activated, this, [this] { Combo_Click(1); });

  const int nc = cls.count(), nt = tea.count();
  // Both blocks share one set of pages: perPage entries of classes and perPage2 of teachers on
  // each.
  size = fPrnTargetSize12(nc, nt, fPrnTargetMaxWidth());
  // The designed height of a short teacher list under a full class block
  // cuts its lower rows off.
  sPrnTargetPlaceWindow(*this, size, size.width,
                        std::max(size.height, size.classBlockHeight + fPrnTargetRowsHeight(nt, 12)), comSenPrn1[4], 20,
                        1212);
  // Makes one entry of either list. The click handler captures the number and the list by value,
  // as both are gone when the click comes.
  auto make = [this](int entity, int i, int perPage, int rows, double top, std::vector<QCheckBox*>& chk,
                     std::vector<QLineEdit*>& txt, int list) {
    const PrnTargetPlace p = fPrnTargetPlace(i, perPage, rows, top);
    QCheckBox* c = nullptr;
    QLineEdit* t = nullptr;
    makeEntry(this, entity, i, p, 9, p.page == page, c, t);
    chk[static_cast<std::size_t>(i)] = c;
    txt[static_cast<std::size_t>(i)] = t;
    connect(c, &QCheckBox::clicked, this, [this, i, list] { list == 2 ? chkSenPrn2_Click(i) : chkSenPrn1_Click(i); });
    t->installEventFilter(this);
  };
  chkSenPrn2.assign(static_cast<std::size_t>(nc) + 1, nullptr);
  txtSenPrin2.assign(static_cast<std::size_t>(nc) + 1, nullptr);
  chkSenPrn1.assign(static_cast<std::size_t>(nt) + 1, nullptr);
  txtSenPrin1.assign(static_cast<std::size_t>(nt) + 1, nullptr);
  // Classes fill the upper block in 6 rows; the teachers below stand in 12, moved down by the
  // height of the class block.
  for (int i = 1; i <= nc; ++i) make(kPrnClass, i, size.perPage, 6, 0, chkSenPrn2, txtSenPrin2, 2);
  for (int i = 1; i <= nt; ++i)
    make(kPrnTeach, i, size.perPage2, 12, size.classBlockHeight, chkSenPrn1, txtSenPrin1, 1);
  showNumbers();
  if (sGuideMsgSET(kGuideFlgPrn12,
                   {"チェックを付けて指定します。必ずクラスが先で先生がそれに続きます。それぞれチェックをつけた番号の順番にならびます。"
                    "\r\r番号を変更して順番を変えることもできますが全体のクラス・先生の順は変更出来ません。"
                    "\r\r「全解除」や「全選択」などまとめての処理も可能です。"
                    "\r\rコンボボックスから対象のみにチェックを付けることもできます"}))
    sInfoVisible();
}

void fmdcPrnFrm12::showNumbers() {
  auto show = [](const PrnJunModel& m, std::vector<QCheckBox*>& chk, std::vector<QLineEdit*>& txt, int shift) {
    for (int i = 1; i <= m.count(); ++i) {
      QCheckBox* c = chk[static_cast<std::size_t>(i)];
      const QSignalBlocker block(c);
      c->setChecked(m.chosen(i));
      const int16_t no = m.number(i);
      // Teachers are shown behind the classes: if the highest class number is 3, teacher 1 appears
      // as 4 while the model keeps 1.
      txt[static_cast<std::size_t>(i)]->setText(no > 0 ? QString::number(no + shift) : QString());
    }
  };
  show(cls, chkSenPrn2, txtSenPrin2, 0);
  // Takes the shift from the class model as it is now, which is why a change to the classes calls
  // for rewriting the teacher boxes too.
  show(tea, chkSenPrn1, txtSenPrin1, cls.max());
}

void fmdcPrnFrm12::tick(int list, int i) {
  if ((list == 2 ? cls : tea).tick(i)) gap12();
}

void fmdcPrnFrm12::chkSenPrn2_Click(int i) {
  if (chkSenPrn2[static_cast<std::size_t>(i)]->isChecked()) tick(2, i);
  else cls.untick(i);
  showNumbers();
  DoEvents();
}

void fmdcPrnFrm12::chkSenPrn1_Click(int i) {
  if (chkSenPrn1[static_cast<std::size_t>(i)]->isChecked()) tick(1, i);
  else tea.untick(i);
  showNumbers();
  DoEvents();
}

void fmdcPrnFrm12::txtSen_GotFocus(int list, int i, bool byTab) {
  // The flags are kept per list and indexed by the list number, 1 or 2, so the array needs three
  // elements.
  if (inFocus_[list]) return;
  inFocus_[list] = true;
  QLineEdit* t = (list == 2 ? txtSenPrin2 : txtSenPrin1)[static_cast<std::size_t>(i)];
  if (t->text().isEmpty()) {
    tick(list, i);
    showNumbers();
  }
  setDefaultButton(comSenPrn1[0], false);
  setCancelButton(comSenPrn1[1], false);
  // The user's Tab into the box selects its number, so that the next digit
  // replaces it; a return to the window leaves the box as the user left it.
  if (byTab) t->selectAll();
  inFocus_[list] = false;
}

void fmdcPrnFrm12::txtSen_LostFocus(int list, int i) {
  if (inLeave_[list]) return;
  inLeave_[list] = true;
  QLineEdit* t = (list == 2 ? txtSenPrin2 : txtSenPrin1)[static_cast<std::size_t>(i)];
  // The teacher's box holds the shifted number, so the same cls.max() that showNumbers adds is
  // passed along with the text.
  const std::string shown =
      list == 2 ? cls.typed(i, t->text().toStdString()) : tea.typed(i, t->text().toStdString(), cls.max());
  showNumbers();
  // After showNumbers, so that the model's answer for this box is what remains.
  t->setText(QString::fromStdString(shown));
  setDefaultButton(comSenPrn1[0]);
  setCancelButton(comSenPrn1[1]);
  inLeave_[list] = false;
  DoEvents();
}

bool fmdcPrnFrm12::eventFilter(QObject* o, QEvent* e) {
  // The arrays start at 1 and their size is one above the count, so the loop ends before size().
  for (int list : {2, 1}) {
    const std::vector<QLineEdit*>& txt = list == 2 ? txtSenPrin2 : txtSenPrin1;
    for (int i = 1; i < static_cast<int>(txt.size()); ++i) {
      if (o != txt[static_cast<std::size_t>(i)]) continue;
      if (e->type() == QEvent::FocusIn) txtSen_GotFocus(list, i, fByTab(static_cast<QFocusEvent*>(e)));
      else if (e->type() == QEvent::FocusOut) txtSen_LostFocus(list, i);
      else if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Restores the numbers before the focus leaves, so the loss of focus does not take in the
        // abandoned text.
        if (key == Qt::Key_Escape) showNumbers();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
          // The resulting loss of focus enters the number through txtSen_LostFocus; the key itself
          // goes no further.
          comSenPrn1[0]->setFocus();
          return true;
        }
      }
      return Form::eventFilter(o, e);
    }
  }
  return Form::eventFilter(o, e);
}

// One page number serves both lists, but each has its own number of entries per page.
void fmdcPrnFrm12::showPage(bool on) {
  for (int i = 1; i <= cls.count(); ++i)
    if (fPrnOnPage(i, size.perPage, page)) {
      chkSenPrn2[static_cast<std::size_t>(i)]->setVisible(on);
      txtSenPrin2[static_cast<std::size_t>(i)]->setVisible(on);
    }
  for (int i = 1; i <= tea.count(); ++i)
    if (fPrnOnPage(i, size.perPage2, page)) {
      chkSenPrn1[static_cast<std::size_t>(i)]->setVisible(on);
      txtSenPrin1[static_cast<std::size_t>(i)]->setVisible(on);
    }
}

void fmdcPrnFrm12::comSenPrn1_Click(int index) {
  switch (index) {
    case 0:
    case 6: {
      bool any = false;
      // A tick in either list is enough to go on.
      for (int i = 1; i <= cls.count(); ++i) any = any || cls.chosen(i);
      for (int i = 1; i <= tea.count(); ++i) any = any || tea.chosen(i);
      if (!chkPrnTargetChosen(any)) return;
      result = index == 0 ? 1 : 5;
      Unload();
      return;
    }
    case 1:
      result = 2;
      Unload();
      return;
    case 2: {
      // Both results are fetched before they are combined: calling the two inside one || would
      // skip the teachers whenever the classes report a gap. One warning then covers both lists.
      const bool gapC = cls.selectAll();
      const bool gapT = tea.selectAll();
      if (gapC || gapT) gap12();
      showNumbers();
      return;
    }
    case 3:
      cls.clearAll();
      tea.clearAll();
      showNumbers();
      return;
    case 4:
      sPrnTargetNextPage(*this, page, size.pages, [this](bool on) { showPage(on); });
      return;
    default: return;
  }
}

void fmdcPrnFrm12::Combo_Click(int which) {
  QComboBox* c = which == 1 ? Combo1 : Combo2;
  const std::optional<std::string> chosen = fPrnFilterEntry(c);
  if (!chosen) return;
  const std::string& entry = *chosen;
  // One choice ticks in both lists, so it is confirmed first; anything but OK leaves the ticks as
  // they were.
  if (MsgBox(c->currentText().toStdString() + "のクラスと先生を追加します", MsgButtons::OKCancel, MsgIcon::None,
             which == 2 ? "学年指定" : "科(ｺﾒﾝﾄ)指定") != MsgAnswer::OK)
    return;
  const TimetableData& d = gData;
  for (int i = 1; i <= cls.count(); ++i) {
    const ClassRec& r = d.ClassTbl[static_cast<std::size_t>(i)];
    // The entry is looked for in the grade or the comment, depending on the combo; the loop below
    // applies the same test to the teachers.
    if (fPrnContains(which == 2 ? r.Gakunen : r.Comment, entry)) tick(2, i);
  }
  for (int i = 1; i <= tea.count(); ++i) {
    const TeachRec& r = d.TeachTbl[static_cast<std::size_t>(i)];
    if (fPrnContains(which == 2 ? r.Gakunen : r.Comment, entry)) tick(1, i);
  }
  showNumbers();
}

void fmdcPrnFrm12::Command2_Click() {
  // The chosen classes themselves are not ticked.
  for (int i : fPrnAskTaughtTeachers())
    if (i <= tea.count() && !tea.chosen(i)) tick(1, i);
  showNumbers();
}

// Unlike fmdcPrnFrm it restores no output settings before printing.
void fmdcPrnFrm12::Form_Unload(int& cancel) {
  (void)cancel;
  Hide();
  if (result == 2) {
    sPrnTargetBack(false);
    return;
  }
  // Both lists are stored before the output starts or the former window returns, so neither works
  // with one new list and one old.
  sPrnTargetConfirm(kPrnClass, cls);
  sPrnTargetConfirm(kPrnTeach, tea);
  if (result == 1) prnOutput();
  else sPrnTargetBack(true);
}

}  // namespace hm
