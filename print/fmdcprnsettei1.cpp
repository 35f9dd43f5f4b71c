/*
 * Runs the window that edits the text-output settings, previews the text they give and leads on to
 * the output itself. The constructor builds the controls, publishes some procedures by name and
 * loads the stored settings. From then on the click handlers write into the shared gTxtSet, while
 * Form_Paint goes the other way and copies gTxtSet into the controls. Preview and output share one
 * route, unloadProcedure, which tells them apart by closeIndex and gPrnRun.TextPreview, so these
 * must be set before it is called.
 */
#include "print/fmdcprnsettei1.h"

#include <QPointer>
#include <string>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/print/prnsettings.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/controls.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/core/dateset.h"
#include "print/core/gakujiset.h"
#include "print/core/prnsettei.h"
#include "print/core/prnwinstate.h"
#include "print/core/txtsettei.h"
#include "print/engine/prnoutput.h"
#include "print/engine/prnrun.h"
#include "print/prncontrols.h"
#include "print/prnpicture.h"

namespace hm {

namespace {

// fromStdString reads the bytes as UTF-8, so captions and set names have to be held in UTF-8.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Unloads the loaded forms whose class name equals one in the list; a name without a loaded form
// is passed over. The whole name has to match, so "fmdcPrnSettei" in Form_Load's list leaves this
// window, "fmdcPrnSettei1", alone. DoEvents runs queued events after each unload, so other
// handlers can run inside this call.
void closeWindows(std::initializer_list<const char*> names) {
  for (const FormInfo& f : loadedForms())
    for (const char* n : names)
      if (f.className == n) {
        unloadForm(f.id);
        DoEvents();
      }
}

}  // namespace

fmdcPrnSettei1::fmdcPrnSettei1() : Form("fmdcPrnSettei1") {
  setCaption("テキスト出力 ＆ 設定");
  build();
  // The names are published before Form_Load, since the load already makes a preview and shows the
  // window.
  publish("Form_Paint", [this] { Form_Paint(); });
  publish("sPVSet", [this] { sPVSet(); });
  publish("DateSwitchShow", [this] { setDateSwitch(CheckDATE, CommandDate, gTxtSet.DATE != 0); });
  publish(kSetteiKeepProc, [] { prnSetteiSave(); });
  Form_Load();
}

void fmdcPrnSettei1::build() {
  setti = groupBox(this, "設定の選択", 120, 60, 5340, 972);
  auto* setGroup = new QButtonGroup(this);
  static const double kSetLeft[3] = {120, 1800, 3480}, kSetW[3] = {1680, 1680, 1800};
  // Three buttons to a row: button 4 falls in column 4 % 3 = 1, left 1800, and in the second row
  // at 600. Captions count from 1, so it reads 出力設定5 until Form_Paint puts a stored name over it.
  for (int i = 0; i < 6; ++i) {
    Option2[static_cast<std::size_t>(i)] = radio(setti, ("出力設定" + std::to_string(i + 1)).c_str(), kSetLeft[i % 3],
                                                 i < 3 ? 240 : 600, kSetW[i % 3], 252);
    setGroup->addButton(Option2[static_cast<std::size_t>(i)], i);
    connect(Option2[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
    new DblClickFilter(Option2[static_cast<std::size_t>(i)], [this, i] { Option2_DblClick(i); });
  }

  Frame7 = groupBox(this, "名称の設定", 5600, 60, 1680, 1044);
  static const char* const kRyaku[3] = {"名称を使用", "略称１を使用", "略称２を使用"};
  static const char* const kRyakuTip[3] = {"一覧などの出力に名称を使用します", "一覧などの出力に略称１を使用します",
                                           "一覧などの出力に略称２を使用します"};
  auto* ryakuGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    Option1[static_cast<std::size_t>(i)] = radio(Frame7, kRyaku[i], 120, 240 + 240.0 * i, i == 0 ? 1500 : 1500, 252);
    Option1[static_cast<std::size_t>(i)]->setToolTip(kRyakuTip[i]);
    ryakuGroup->addButton(Option1[static_cast<std::size_t>(i)]);
    // The button's index is the stored value itself, 0 for the full name and 1 or 2 for the short
    // names; Form_Paint relies on the same numbering.
    connect(Option1[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [i] { gTxtSet.Ryaku = static_cast<int16_t>(i); });
  }

  Frame2 = groupBox(this, "出力する形式の選択", 7380, 60, 2240, 5700);
  auto* kindGroup = new QButtonGroup(this);
  for (const TxtKind& k : fTxtKinds()) {
    QRadioButton* o = radio(Frame2, k.caption, 120, k.top, 2040, 240);
    // Option3 is indexed by the kind number, not by the place in the column. A kind therefore has
    // to stay below the array's 38 slots, and a number without a kind leaves its slot null.
    Option3[static_cast<std::size_t>(k.kind)] = o;
    kindGroup->addButton(o, k.kind);
    const int16_t kind = k.kind;
    connect(o, &QRadioButton::clicked, this, [this, kind] { Option3_Click(kind); });
  }
  // Made in the kinds' order, which the column does not follow.
  sOptionTabOrderSET(kindGroup);
  for (int top : {2340, 3840, 5040}) {
    auto* line = new QFrame(Frame2);
    line->setFrameShape(QFrame::HLine);
    Twips::place(line, 240, top, 1760, 20);
  }

  Frame1 = groupBox(this, "出力項目と出力順", 120, 1160, 7140, 1500);
  static const char* const kFam[4] = {"先生の出力", "クラスの出力", "教室の出力", "科目の出力"};
  static const double kFamLeft[4] = {1840, 80, 3600, 5360};
  // Family 0 is teachers, 1 classes, 2 rooms and 3 subjects, here and in the item handlers. The
  // frames stand in another order than the numbers: classes at left 80, then teachers at 1840.
  for (int f = 0; f < 4; ++f) {
    QGroupBox* g = groupBox(Frame1, kFam[f], kFamLeft[f], 240, 1700, 1200);
    itemFrame[static_cast<std::size_t>(f)] = g;
    for (int i = 0; i < 4; ++i) {
      QLabel* l = label(g, "", 120, 240.0 * (i + 1), 300, 204, true);
      l->setToolTip("この順で印字されます");
      QCheckBox* c = check(g, fPrnItemCaption(f, i), 520, 240.0 * (i + 1), 1120, 204);
      c->setToolTip(qs(std::string("チェックすると") + fPrnItemCaption(f, i) + "を出力します"));
      txtItem[static_cast<std::size_t>(f)][static_cast<std::size_t>(i)] = l;
      chkItem[static_cast<std::size_t>(f)][static_cast<std::size_t>(i)] = c;
      connect(c, &QCheckBox::clicked, this, [this, f, i] { chkItem_Click(f, i); });
    }
  }

  ChkTate = check(this, "一覧で時限を縦軸にとる", 120, 2760, 2964, 204);
  ChkTate->setToolTip("チェックすると曜日と時限を縦軸にとります");
  CheckPrnALL = check(this, "時限を横軸にとった一覧出力で内訳を複数行に全て出力する", 120, 3030, 4524, 204);
  CheckPrnALL->setFont(fJapaneseFont(7.8));
  CheckMoji = check(this, "先頭に文字を付加する", 120, 3300, 3084, 204);
  CheckMoji->setToolTip("チェックすると各項目の先頭に指定文字を付加します");
  auto* mojiGroup = new QButtonGroup(this);
  static const char* const kMoji[3] = {"半角空白", "全角空白", "他(指定文字)"};
  static const char* const kMojiTip[3] = {"先頭に半角空白を付加します", "先頭に全角空白を付加します",
                                          "先頭に指定文字を付加します"};
  static const double kMojiLeft[3] = {240, 1440, 2520}, kMojiW[3] = {1040, 1040, 1644};
  // These buttons sit directly on the window instead of in a frame of their own, so the group is
  // what states which of them exclude one another.
  for (int i = 0; i < 3; ++i) {
    QRadioButton* o = radio(this, kMoji[i], kMojiLeft[i], 3525, kMojiW[i], 204);
    o->setToolTip(kMojiTip[i]);
    mojiGroup->addButton(o);
    OptionMoji[static_cast<std::size_t>(i)] = o;
    connect(o, &QRadioButton::clicked, this, [this, i] { OptionMoji_MouseUp(i); });
  }

  Frame6 = groupBox(this, "出力文字数", 4920, 2700, 2370, 900);
  Frame6->setToolTip("印刷の文字数を指定します");
  auto* letterGroup = new QButtonGroup(this);
  static const char* const kLetters[7] = {"", "１文字", "２文字", "３文字", "４文字", "５文字", "６文字以上"};
  // Slot 0 of optLetter stays null so that the index equals the number of letters stored. The
  // buttons form two columns of three: button 5 stands at left 1080, top 240 + 200 * (4 % 3) =
  // 440.
  for (int i = 1; i <= 6; ++i) {
    QRadioButton* o = radio(Frame6, kLetters[i], i <= 3 ? 120 : 1080, 240 + 200.0 * ((i - 1) % 3), i == 6 ? 1260 : 876, 200);
    o->setToolTip("印刷の文字数を指定します");
    letterGroup->addButton(o);
    optLetter[static_cast<std::size_t>(i)] = o;
    connect(o, &QRadioButton::clicked, this, [i] { gTxtSet.Letters = static_cast<int16_t>(i); });
  }

  ChkNaname = check(this, "先生禁制の時限に※を出力する", 4200, 3780, 3060, 204);
  ChkNaname->setToolTip("チェックすると先生禁制の時限に※印を出力します");
  CheckDATE = check(this, "曜日欄に日付も出力する", 4200, 4020, 2020, 204);
  CheckDATE->setFont(fJapaneseFont(7.8));
  CheckDATE->setToolTip("チェックする曜日欄に指定の日付を出力します");
  CommandDate = button(this, "日付設定", 6240, 4005, 1020, 228, QColor(), "日付の設定ウインドウを開きます");

  Frame15 = groupBox(this, "選択授業の出力内容", 195, 3855, 3780, 1980);
  label(Frame15, "科目名", 120, 240, 1700, 204);
  auto* senGroup = new QButtonGroup(this);
  OptSen[0] = radio(Frame15, "選択授業名を出力", 120, 450, 1760, 204);
  OptSen[0]->setToolTip("選択合同展開TT授業には科目名の欄に選択授業名を印字します");
  OptSen[1] = radio(Frame15, "内訳科目名を出力", 1920, 450, 1760, 204);
  OptSen[1]->setToolTip("選択合同展開TT授業の科目名には明細の科目名を印字します");
  senGroup->addButton(OptSen[0]);
  senGroup->addButton(OptSen[1]);
  CheckSuchi = check(Frame15, "内訳を省き選択授業名か略称のみを出力", 120, 660, 3560, 204);
  label(Frame15, "クラス名・教室名", 120, 870, 1700, 204);
  ChkScls = check(Frame15, "1-1､1-2の複数のｸﾗｽを、1-12と出力", 120, 1080, 3560, 204);
  Frame10 = groupBox(Frame15, "", 0, 1300, 3780, 680);
  Frame10->setFlat(true);
  label(Frame10, "内訳の印字方式", 120, 0, 1700, 200);
  auto* senMGroup = new QButtonGroup(this);
  // The two rows 20 and 50 higher than the layout's 240 and 480: the lower
  // one stood on the outer frame's bottom line.
  OptsenM[1] = radio(Frame10, "明細行で対応する内訳のみ出力", 120, 220, 3560, 204);
  OptsenM[1]->setToolTip("選択合同展開TT授業の明細で対応する行の内訳項目だけを印字します");
  // Index 0 is the lower of the two buttons; the index, not the place, is what goes into
  // SenMeiflg.
  OptsenM[0] = radio(Frame10, "内訳先頭から出力", 120, 430, 3560, 204);
  OptsenM[0]->setToolTip("選択合同展開TT授業の明細を先頭から小さい文字で印字します");
  senMGroup->addButton(OptsenM[0]);
  senMGroup->addButton(OptsenM[1]);

  Label1 = label(this,
                 "添付の罫線背景色設定用のエクセルブックを利用すると、出力したテキストファイルをエクセルに簡単に読み込むことができます",
                 4320, 4320, 2895, 495);
  Label1->setWordWrap(true);
  Label1->setFont(fJapaneseFont(7.8));
  // The slots of comPrnSetOK match the cases of comPrnSetOK_Click. Slots 1 and 3 stay null, so a
  // loop has to name 0, 2 and 4, as the connecting loop below does.
  comPrnSetOK[4] = button(this, "学事ｼｽﾃﾑ用の出力設定", 4440, 4920, 2775, 396, QColor(),
                          "学事システム用出力のファイル設定ウインドウを開きます");
  comPrnSetOK[0] = button(this, "閉じる", 4440, 5400, 1200, 396, QColor(), "設定のウインドウを閉じます");
  comPrnSetOK[2] = button(this, "テキスト出力", 5700, 5400, 1515, 396, QColor(),
                          "テキスト出力対象の指定をしてテキストファイルを出力します");

  Frame3 = groupBox(this, "テキスト出力のプレビュー", 120, kTxtPreviewTop, 9612, 1000);
  Command1 = button(Frame3, "現在の設定でプレビューを表示(更新)", 2520, 0, 3132, 240, QColor());
  // The preview runs longer than its box: a read-only text that scrolls.
  Preview = new QPlainTextEdit(Frame3);
  Preview->setReadOnly(true);
  Preview->setLineWrapMode(QPlainTextEdit::NoWrap);
  Twips::place(Preview, 120, 240, 9252, 600);

  // The handlers hang on clicked, which Qt emits for a user's click but not for setChecked.
  // Filling the controls from the settings can thus go on without writing back into gTxtSet.
  connect(CheckMoji, &QCheckBox::clicked, this, [this] { CheckMoji_Click(); });
  connect(ChkTate, &QCheckBox::clicked, this, [this] {
    gTxtSet.Tateflg = ChkTate->isChecked() ? 1 : 0;
    // The box for spreading the details over several rows belongs to the layout with periods
    // across, so it is greyed while periods run down. CSVALL keeps its value meanwhile.
    CheckPrnALL->setEnabled(!ChkTate->isChecked());
  });
  connect(CheckPrnALL, &QCheckBox::clicked, this, [this] { gTxtSet.CSVALL = CheckPrnALL->isChecked() ? 1 : 0; });
  connect(ChkNaname, &QCheckBox::clicked, this, [this] { gTxtSet.CSVKOME = ChkNaname->isChecked() ? 1 : 0; });
  connect(CheckDATE, &QCheckBox::clicked, this, [this] { CheckDATE_Click(); });
  connect(CommandDate, &QPushButton::clicked, this, [this] { CommandDate_Click(); });
  for (int i = 0; i < 2; ++i) {
    connect(OptSen[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { OptSen_Click(i); });
    connect(OptsenM[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [i] {
      gTxtSet.SenMeiflg = static_cast<int16_t>(i);
      DoEvents();
    });
  }
  connect(CheckSuchi, &QCheckBox::clicked, this, [this] {
    gTxtSet.SenUchiflg = CheckSuchi->isChecked() ? 1 : 0;
    DoEvents();
  });
  connect(ChkScls, &QCheckBox::clicked, this, [this] {
    gTxtSet.SenClsflg = ChkScls->isChecked() ? 1 : 0;
    DoEvents();
  });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  for (int i : {0, 2, 4})
    connect(comPrnSetOK[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { comPrnSetOK_Click(i); });
}

void fmdcPrnSettei1::Form_Load() {
  closeWindows({"fmdcPrnFrm1", "fmdcPrnFrm2", "fmdcPrnFrm3", "fmdcPrnFrm5", "fmdcNokoriPrn", "fmdcPrnFrm6",
                "fmdcPrnFrm12", "fmdcPrnSettei"});
  Move(0, 0, 10300, 8460);
  closeIndex = 1;
  gPrnRun.TextPreview = 0;
  prnSetteiLoad(false);
  // A kind below 1 is raised to 1 before it is copied to PrnBANGO, from which the starting kind is
  // worked out.
  if (gTxtSet.CSVBANGO < 1) gTxtSet.CSVBANGO = 1;
  gPrnSet.PrnBANGO = gTxtSet.CSVBANGO;
  // The set number is kept as text. The clamp holds it inside the six slots of Option2: "9" gives
  // 5, the last button.
  const int set = std::clamp(static_cast<int>(Val(gOut.gstrCSVReg)), 0, 5);
  setRadio(Option2[static_cast<std::size_t>(set)], true);
  const int16_t kind = fTxtKindAtLoad(gPrnSet.PrnBANGO);
  setRadio(Option3[static_cast<std::size_t>(kind)], true);
  // The handler is called outright because it, not the marked button, puts the kind into the
  // shared settings. Until Show has run it skips sKindEnable, which Form_Paint makes good as its
  // last step.
  Option3_Click(kind);
  Form_Paint();
  Show();
  DoEvents();
  if (sGuideMsgSET(kGuideFlgTxtSettei,
                   {"形式を選択し設定を行いってからファイル名を入力してテキストファイルを書き出します。"
                    "\r\r"
                    "はじめに右の出力する形式をクリックして選択します",
                    "必要な項目やオプションを指定します。"
                    "\r\r"
                    "「テキスト出力」ボタンをクリックして、出力対象の選択と出力順の設定のあと出力を行って下さい"
                    "\r\r"
                    "学事システム用出力では右下の学事システム溶出力を選択してから[学事システム用の出力設定]ボタンで設定のあと出力を行って下さい"}))
    sInfoVisible();
}

// Fills the controls from gTxtSet, then renews the preview. The tick boxes have to be set before
// the closing sKindEnable, which reads ChkTate, CheckMoji and CheckDATE from the controls instead
// of the settings. A call is more than a redraw: through Command1_Click it also saves the settings
// and runs the kind's output as a preview.
void fmdcPrnSettei1::Form_Paint() {
  TextSettings& t = gTxtSet;
  for (int i = 0; i < 6; ++i) {
    const std::string name = fTxtSetName(i);
    if (!name.empty()) Option2[static_cast<std::size_t>(i)]->setText(qs(name));
  }
  // A value outside 0 to 2 is shown as 0, and the stored value is left as it is.
  setRadio(Option1[static_cast<std::size_t>(t.Ryaku >= 0 && t.Ryaku <= 2 ? t.Ryaku : 0)], true);
  setRadio(OptSen[0], t.Senflg != 1);
  setRadio(OptSen[1], t.Senflg == 1);
  setCheck(ChkScls, t.SenClsflg != 0);
  setCheck(CheckSuchi, t.SenUchiflg != 0);
  setRadio(OptsenM[0], t.SenMeiflg != 1);
  setRadio(OptsenM[1], t.SenMeiflg == 1);
  gPrnRun.TextOut = 1;
  setCheck(ChkTate, t.Tateflg != 0);
  setCheck(CheckPrnALL, t.CSVALL != 0);
  setCheck(CheckDATE, t.DATE != 0);
  for (int f : {1, 0, 2, 3}) {
    const ItemOrder& o = fTxtItems(f);
    for (int i = 0; i < 4; ++i) {
      // Slots 1 to 4 of the order hold the positions of items 0 to 3, and 0 means the item is off.
      // With a 2 in slot 1, item 0 is ticked and labelled 2.
      const int16_t n = o[static_cast<std::size_t>(i) + 1];
      txtItem[static_cast<std::size_t>(f)][static_cast<std::size_t>(i)]->setText(n != 0 ? QString::number(n) : QString());
      setCheck(chkItem[static_cast<std::size_t>(f)][static_cast<std::size_t>(i)], n != 0);
    }
    sChkNarabi(f);
  }
  if (t.Letters >= 1 && t.Letters <= 6) setRadio(optLetter[static_cast<std::size_t>(t.Letters)], true);
  // The button is derived from the stored text: a half-width space gives 0, a full-width space 1,
  // and anything else 2, an empty text included.
  const int moji = t.FMOJIS == " " ? 0 : t.FMOJIS == "　" ? 1 : 2;
  setRadio(OptionMoji[static_cast<std::size_t>(moji)], true);
  if (moji == 2) OptionMoji[2]->setText(qs(fTxtLeadCaption(t.FMOJIS)));
  setCheck(CheckMoji, t.FMOJIFLG != 0);
  setCheck(ChkNaname, t.CSVKOME != 0);
  Command1_Click();
  sKindEnable();
}

// Applies the rules of fTxtEnable for the current kind and ticks to the controls. Disabling Frame6
// and Frame7 also greys the radio buttons inside them, since Qt disables children along with their
// parent.
void fmdcPrnSettei1::sKindEnable() {
  const TextSettings& t = gTxtSet;
  const TxtEnable e = fTxtEnable(gPrnSet.PrnBANGO, ChkTate->isChecked(), t.Senflg, CheckMoji->isChecked(),
                                 CheckDATE->isChecked());
  for (int f = 0; f < 4; ++f) itemFrame[static_cast<std::size_t>(f)]->setEnabled(e.items[f]);
  for (QRadioButton* o : OptSen) o->setEnabled(e.optSen);
  for (QRadioButton* o : OptsenM) o->setEnabled(e.optSenM);
  ChkScls->setEnabled(e.optSenM);
  CheckSuchi->setEnabled(e.checkSuchi);
  ChkTate->setEnabled(e.chkTate);
  CheckPrnALL->setEnabled(e.checkPrnALL);
  for (QWidget* w : {static_cast<QWidget*>(CheckMoji), static_cast<QWidget*>(ChkNaname),
                     static_cast<QWidget*>(CheckDATE), static_cast<QWidget*>(Frame6), static_cast<QWidget*>(Frame7)})
    w->setEnabled(e.common);
  for (QRadioButton* o : OptionMoji) o->setEnabled(e.optionMoji);
  CommandDate->setEnabled(e.commandDate);
  comPrnSetOK[4]->setEnabled(e.gakuji);
}

// Moves each item's number and box to the row its order gives. Rows count from 1, so row 3 stands
// at 720. The arrays keep their indices: chkItem[f][i] still means item i, wherever it stands in
// the frame.
void fmdcPrnSettei1::sChkNarabi(int family) {
  const std::array<int, 4> rows = fPrnItemRows(fTxtItems(family));
  for (int i = 0; i < 4; ++i) {
    const double top = 240.0 * rows[static_cast<std::size_t>(i)];
    Twips::place(txtItem[static_cast<std::size_t>(family)][static_cast<std::size_t>(i)], 120, top, 300, 204);
    Twips::place(chkItem[static_cast<std::size_t>(family)][static_cast<std::size_t>(i)], 520, top, 1120, 204);
  }
}

void fmdcPrnSettei1::chkItem_Click(int family, int item) {
  QCheckBox* box = chkItem[static_cast<std::size_t>(family)][static_cast<std::size_t>(item)];
  if (!box->isEnabled()) return;
  ItemOrder& o = fTxtItems(family);
  // The order is edited in place through the reference. On a refusal the box gets its tick back
  // and the numbers and rows stay; otherwise all four numbers are written again, because the
  // positions depend on one another.
  if (!sPrnItemTick(o, item, box->isChecked(), "出力設定")) {
    setCheck(box, true);
    return;
  }
  for (int i = 0; i < 4; ++i) {
    const int16_t n = o[static_cast<std::size_t>(i) + 1];
    txtItem[static_cast<std::size_t>(family)][static_cast<std::size_t>(i)]->setText(n > 0 ? QString::number(n) : QString());
  }
  sChkNarabi(family);
  DoEvents();
}

void fmdcPrnSettei1::Option2_Click(int set) {
  hourglassOn();
  sTxtSetSwitch(set);
  // A set without a name is named on first use, but not while the window is hidden. The clicked
  // button is already checked, so Option2_DblClick goes straight to the rename and does not come
  // back here.
  if (gTxtSet.SetteiName.empty() && Visible()) Option2_DblClick(set);
  // Read after the switch, so that the kind button follows the set now in use.
  const int16_t kind = gPrnSet.PrnBANGO;
  setRadio(Option3[static_cast<std::size_t>(kind)], true);
  Option3_Click(kind);
  sKindEnable();
  Form_Paint();
  hourglassOff();
  setEnabled(true);
}

void fmdcPrnSettei1::Option2_DblClick(int set) {
  QRadioButton* o = Option2[static_cast<std::size_t>(set)];
  // An unselected set is marked before the switch runs; without that, a nameless set would send
  // Option2_Click back here, find the button still unchecked and go round again.
  if (!o->isChecked()) {
    setRadio(o, true);
    Option2_Click(set);
    return;  // the switch has asked for the name of a set without one
  }
  if (sTxtSetRename()) o->setText(qs(gTxtSet.SetteiName));
}

void fmdcPrnSettei1::Option3_Click(int kind) {
  gPrnSet.PrnBANGO = static_cast<int16_t>(kind);
  sTxtKindSET(static_cast<int16_t>(kind));
  if (Visible()) sKindEnable();
}

void fmdcPrnSettei1::CheckMoji_Click() {
  gTxtSet.FMOJIFLG = CheckMoji->isChecked() ? 1 : 0;
  for (QRadioButton* o : OptionMoji) o->setEnabled(CheckMoji->isChecked());
}

void fmdcPrnSettei1::OptionMoji_MouseUp(int i) {
  if (!OptionMoji[static_cast<std::size_t>(i)]->isEnabled()) return;
  TextSettings& t = gTxtSet;
  if (i == 0) t.FMOJIS = " ";
  if (i == 1) t.FMOJIS = "　";
  // Buttons 0 and 1 are done once their space is stored; button 2 goes on to ask for the text.
  if (i != 2) return;
  const std::string answer =
      InputBox("先頭に付加する文字を入力してください。カンマやダブルコーテーションなどの記号は使えません", "指定文字の入力",
               t.FMOJIS);
  // An answer that is not accepted leaves the stored text and the button's caption as they were.
  if (!fTxtLeadAccepted(answer)) return;
  t.FMOJIS = answer;
  OptionMoji[2]->setText(qs(fTxtLeadCaption(answer)));
}

void fmdcPrnSettei1::CheckDATE_Click() {
  gTxtSet.DATE = CheckDATE->isChecked() ? 1 : 0;
  sDateSwitchesShow();
  // Switching the dates on while the first one is blank opens the date window at once.
  if (CheckDATE->isChecked() && Trim(gTxtSet.DATEs[1]).empty()) CommandDate_Click();
}

void fmdcPrnSettei1::CommandDate_Click() {
  // 1 marks the request as coming from the text settings; the HTML window sets 0 before it opens
  // the same date window.
  gPrnWin.DateSel = 1;
  fFormShow(kFrmDateSet, true);
}

void fmdcPrnSettei1::OptSen_Click(int i) {
  if (!Visible()) return;
  gTxtSet.Senflg = static_cast<int16_t>(i);
  for (QRadioButton* o : OptsenM) o->setEnabled(true);
  CheckSuchi->setEnabled(i != 1);
  DoEvents();
}

// Makes the preview by running unloadProcedure with TextPreview at 1, which lets it pass although
// closeIndex is not 2. Events run during that call and may destroy the window, so the QPointer is
// tested before sPVSet touches the Preview control.
void fmdcPrnSettei1::Command1_Click() {
  gPrnRun.TextPreview = 1;
  prnSetteiSave();
  QPointer<fmdcPrnSettei1> self(this);
  unloadProcedure();
  if (self) sPVSet();
}

void fmdcPrnSettei1::sPVSet() { Preview->setPlainText(qs(fTxtPreviewText()).replace('\r', '\n')); }

void fmdcPrnSettei1::comPrnSetOK_Click(int index) {
  switch (index) {
    case 0:
      // With 0 here, the unloadProcedure that Form_Unload calls saves the settings and stops
      // before any output.
      closeIndex = 0;
      closeWindows({"fmdcNokoriPrn"});
      prnSetteiSave();
      Hide();
      Unload();
      return;
    case 2:
      // The window stays the user's through its output: shown under the
      // target window, and the one drawn active under the save dialog and
      // the end message once the target window has gone; the output shows
      // it again as it stands.
      closeIndex = 2;
      unloadProcedure();
      // Back to 1, so that closing the window later does not start the output a second time.
      closeIndex = 1;
      return;
    case 4:
      closeIndex = 4;
      Hide();
      Unload();
      // After Unload the code uses just free functions and shared settings, no member of the
      // window.
      prnSetteiSave();
      fFormShow(kFrmPrnSettei3, false);
      return;
    default: return;
  }
}

void fmdcPrnSettei1::Form_Unload(int& cancel) {
  (void)cancel;
  unloadProcedure();
}

// Saves the settings for each caller, then goes on only for an output (closeIndex 2) or a preview
// (TextPreview 1). Closing with closeIndex 0, 1 or 4 and no preview ends at that test.
void fmdcPrnSettei1::unloadProcedure() {
  closeWindows({"fmdcNokoriPrn"});
  prnSetteiSave();
  const bool preview = gPrnRun.TextPreview == 1;
  if (closeIndex != 2 && !preview) return;
  gPrnRun.TextOut = 1;
  // The kind of the output under way is shared with the HTML window, which
  // sets it to its own page kinds beside this window: the output is the
  // kind this window shows.
  gPrnSet.PrnBANGO = gTxtSet.CSVBANGO;
  const int16_t kind = gPrnSet.PrnBANGO;
  const TxtKind* k = fTxtKind(kind);
  if (!k) {
    // An unknown kind ends the preview state here too, or a later close would be taken for a
    // preview.
    gPrnRun.TextPreview = 0;
    return;
  }
  if (k->taisyo) {
    gPrnWin.TaisyoCaption = k->taisyo;
    gPrnWin.TaisyoOK = kTaisyoOKText;
  }
  // An output goes on in the kind's target window. Kind 6 goes there even when a preview was asked
  // for.
  if (!preview || kind == 6) {
    fFormShow(k->target, false);
    return;
  }
  // A preview opens no target window, so this call stands in for the choice made there and has to
  // come before prnOutput.
  sTxtPreviewTargets(kind);
  prnOutput();
  gPrnRun.TextPreview = 0;
}

// Fits the preview to the window: the left and top edges stay fixed and only the widths and
// heights follow. Twips::place works in twips, so the frame's pixel height is converted before it
// goes into the calculation.
void fmdcPrnSettei1::Form_Resize() {
  DoEvents();
  const TxtPreviewBox b = fTxtPreviewBox(Width(), Height(), Twips::fromPixels(Frame3->height()));
  Twips::place(Frame3, 120, kTxtPreviewTop, b.frameW, b.frameH);
  Twips::place(Preview, 120, 240, b.previewW, b.previewH);
}

}  // namespace hm
