/*
 * Builds the print settings window, shows the shared print settings in its controls and writes the
 * user's changes back to them, with a live page preview beside. The constructor makes the
 * controls, publishes the refresh procedures by name and then loads; a full refresh copies gPrnSet
 * into the controls, while the handlers mostly store one value and redraw the preview. gPrnSet and
 * gPrnRun are globals that other windows use too, so a change to a shared value is also announced.
 * Two flags order this work: nothing refreshes before loading is done, and a refresh does not
 * start inside another.
 */
#include "print/fmdcprnsettei.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <cmath>
#include <cstdlib>

#include "common/childwin.h"
#include "common/edition.h"
#include "common/globals.h"
#include "common/options/optmark.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/qt/appfont.h"
#include "platform/qt/controls.h"
#include "platform/qt/font_dialog.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "common/print/papername.h"
#include "print/core/prnview.h"
#include "print/core/prnwinstate.h"
#include "print/engine/prnrun.h"
#include "print/prncontrols.h"
#include "print/prnpicture.h"

namespace hm {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The viewport's size in twips. Its placing, the page fit, the shrink position and the scroll
// ranges all use this pair, but the lengths of the two bars are literals in buildPreview and
// setBars, so a new size has to be carried over there.
constexpr double kViewW = 5100, kViewH = 5160;

}  // namespace

fmdcPrnSettei::fmdcPrnSettei() : Form("fmdcPrnSettei"), tool_(gEdition.tool) {
  setCaption("印刷設定");
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  build();
  // This has to follow build(), which makes the controls common to both editions.
  if (tool_) applyToolEdition();
  publish("Form_Paint", [this] { Form_Paint(); });
  publish("PicPreView_Paint", [this] { PicPreView_Paint(); });
  // Another window changed a shared value. The letters being typed are kept, and the enabling is
  // worked out again because the choice in OptSen, just refreshed, is one of its inputs.
  publish("PrnSetShow", [this] {
    if (!loaded_ || inPaint_) return;
    showShared(true);
    sPrnEnableSET();
    PicPreView_Paint();
  });
  publish(kSetteiKeepProc, [] { prnSetteiSave(); });
  // build() does not make CheckDATE, which is null by default, so the date procedure is published
  // only where the tool's edition has supplied the box.
  if (CheckDATE) publish("DateSwitchShow", [this] { setDateSwitch(CheckDATE, CommandDate, gPrnSet.DATE == 1); });
  // Loading comes last: it fills and shows the window, so the controls have to exist by now.
  Form_Load();
}

void fmdcPrnSettei::build() {
  setti = groupBox(this, "印刷設定の切替", 120, 60, 1620, 2052);
  setti->setToolTip("印刷設定を６種類まで名前を付けて記憶できます。オプションボタンをクリックして切り替えます");
  setGroup_ = new QButtonGroup(this);
  for (int i = 0; i < 6; ++i) {
    // The rows are 300 twips apart: button 0 stands at 240 and button 5 at 1740. The caption is a
    // stand-by that showSetNames replaces when the set has a name.
    Option2[i] = radio(setti, ("印刷設定" + std::to_string(i + 1)).c_str(), 120, 240 + 300 * i, 1440, 252);
    Option2[i]->setToolTip("ダブルクリックで名称を設定できます");
    setGroup_->addButton(Option2[i], i);
    connect(Option2[i], &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
    new DblClickFilter(Option2[i], [this, i] { Option2_DblClick(i); });
  }
  // setChecked does not emit clicked, so no set is switched here. Form_Load compares this first
  // tick with the active set and switches only if they differ.
  Option2[0]->setChecked(true);

  Frame1 = groupBox(this, "フォントの設定", 1800, 60, 5380, 1272);
  comPrnSetFont = button(Frame1, "手動設定", 120, 240, 1000, 300, QColor(), "フォント設定ウインドウを開きます");
  lblFontSET[0] = label(Frame1, "", 1240, 270, 2700, 240);
  lblFontSET[0]->setToolTip("フォント名");
  lblFontSET[3] = label(Frame1, "", 4000, 270, 1300, 240);
  lblFontSET[3]->setToolTip("フォントサイズ（ポイント）");
  CheckSIZE = check(Frame1, "フォントサイズを自動調整して印刷を用紙サイズに合わせる", 120, 560, 5200);
  chkHaBaSize = check(Frame1, "一覧形式の印刷を用紙幅だけに合わせる", 120, 790, 5200);
  Label1 = label(Frame1, "自動調整", 120, 1000, 860, 240);
  static const int kPer[4] = {1, 4, 6, 8};
  static const char* const kPerCaption[4] = {"１/ページ", "４/ページ", "６/ページ", "８/ページ"};
  auto* perGroup = new QButtonGroup(this);
  for (int k = 0; k < 4; ++k) {
    // Option3 is indexed by the pages per sheet, not by the button's position: the third button
    // has k = 2, n = 6 and stands at 1000 + 2160 = 3160. Slots such as 2 and 5 stay null, and
    // readers have to test for that.
    const int n = kPer[k];
    Option3[n] = radio(Frame1, kPerCaption[k], 1000 + 1080 * k, 1000, 1080);
    perGroup->addButton(Option3[n], n);
    connect(Option3[n], &QRadioButton::clicked, this, [this, n] {
      gPrnSet.NumPerPage = static_cast<int16_t>(n);
      PicPreView_Paint();
    });
  }
  connect(comPrnSetFont, &QPushButton::clicked, this, [this] { comPrnSetFont_Click(); });

  Frame2 = groupBox(this, "プリンタの設定", 1800, 1392, 5380, 708);
  comPrnSetPrinter = button(Frame2, "設定", 120, 270, 800, 300, QColor(), "プリンタの設定ウインドウを開きます");
  lblFontSET[1] = label(Frame2, "", 1000, 250, 4300, 220);
  lblFontSET[1]->setToolTip("プリンタ名");
  lblFontSET[2] = label(Frame2, "", 1000, 470, 4300, 220);
  lblFontSET[2]->setToolTip("用紙サイズ");
  connect(comPrnSetPrinter, &QPushButton::clicked, this, [this] { comPrnSetPrinter_Click(); });

  Frame16 = groupBox(this, "帳票の選択", 7270, 20, 5200, 2250);
  kindGroup_ = new QButtonGroup(this);
  for (const PrnKindButton& b : fPrnKindButtons()) {
    const int k = b.kind;
    QRadioButton* o = radio(Frame16, b.caption, b.x, b.y, 2700, 220);
    o->setToolTip(QString::fromUtf8(b.tip));
    o->setFont(fJapaneseFont(8));
    // The colour is packed with red in the lowest byte, so 255 gives pure red and 65280 pure
    // green. A negative value leaves the button in the default text colour.
    if (b.color >= 0) {
      QPalette pal = o->palette();
      pal.setColor(QPalette::WindowText, QColor(b.color & 0xFF, (b.color >> 8) & 0xFF, (b.color >> 16) & 0xFF));
      pal.setColor(QPalette::ButtonText, pal.color(QPalette::WindowText));
      o->setPalette(pal);
    }
    // The group id is the kind itself, which lets kindTake read the kind shown straight from
    // checkedId().
    kindGroup_->addButton(o, k);
    optSenakuPrn1[static_cast<std::size_t>(k)] = o;
    connect(o, &QRadioButton::clicked, this, [this, k] { optSenakuPrn1_Click(k); });
    new DblClickFilter(o, [this, k] { optSenakuPrn1_DblClick(k); });
  }
  // A starting tick only; Form_Load replaces it with the kind of the active set. The button table
  // has to hold kind 4, and its kinds have to stay below the array's 57 slots.
  optSenakuPrn1[4]->setChecked(true);
  // Made in the kinds' order, which the two columns do not follow.
  sOptionTabOrderSET(kindGroup_);
  comPrnSetOK[4] = button(Frame16, "印刷対象の選択", 1320, 0, 1400, 260, QColor(), "印刷対象を指定するウインドウを開きます");

  buildOptions();

  comPrnSetOK[5] = button(this, "日付や頁、メモなどの印刷設定", 4080, 6240, 2900, 480, QColor(),
                          "日付の設定やページやタイトルなどの印字設定を行います");
  comPrnSetOK[1] = button(this, "対象の選択とプレビュー＆印刷", 4080, 6840, 2900, 480, QColor(),
                          "印刷対象を指定してから印刷プレビューのウインドウを開きます");
  comPrnSetOK[0] = button(this, "閉じる", 4080, 7440, 2900, 480, QColor(), "印刷設定のウインドウを閉じます");
  // The button's slot number is what comPrnSetOK_Click switches on. Slots 2 and 3 stay null and
  // must not be connected.
  for (int i : {0, 1, 4, 5})
    connect(comPrnSetOK[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { comPrnSetOK_Click(i); });

  buildPreview();
}

void fmdcPrnSettei::buildOptions() {
  Frame13 = groupBox(this, "罫線と境界の指定", 120, 2160, 3520, 1200);
  static const char* const kKei[3] = {"通常の太さ", "やや太く", "太く"};
  // Left, top and width of each button in twips. The third is narrow because the multiplier box
  // follows it on the same row.
  static const double kKeiPlace[3][3] = {{120, 220, 1500}, {1700, 220, 1500}, {120, 470, 760}};
  auto* keiGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    OptionKei[i] = radio(Frame13, kKei[i], kKeiPlace[i][0], kKeiPlace[i][1], kKeiPlace[i][2]);
    keiGroup->addButton(OptionKei[i], i);
    connect(OptionKei[i], &QRadioButton::clicked, this, [this, i] {
      gPrnSet.gintPrintKei = static_cast<int16_t>(i);
      PicPreView_Paint();
    });
  }
  label(Frame13, "×", 960, 490, 200, 240);
  TextKeiMulti = new QLineEdit("1", Frame13);
  Twips::place(TextKeiMulti, 1180, 450, 520, 300);
  label(Frame13, "倍の太さ", 1760, 490, 1000, 240);
  CheckKeiN = check(Frame13, "一覧表の学年境を太く", 120, 740, 3300);
  CheckKeiL = check(Frame13, "一覧表の教科境を太く", 120, 950, 3300);

  Frame7 = groupBox(this, "印字名称の設定", 3720, 2160, 1800, 1200);
  static const char* const kName[3] = {"名称を使用", "略称１を使用", "略称２を使用"};
  auto* nameGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    Option1[i] = radio(Frame7, kName[i], 120, 220 + 220 * i, 1620);
    nameGroup->addButton(Option1[i], i);
    // Other windows show this choice too, so they are told before the preview is redrawn.
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] {
      gPrnSet.Ryaku = static_cast<int16_t>(i);
      sharedChanged();
      PicPreView_Paint();
    });
  }
  label(Frame7, "最長", 120, 910, 450, 240);
  TextLetter = new QLineEdit("3", Frame7);
  Twips::place(TextLetter, 580, 870, 400, 300);
  label(Frame7, "文字まで", 1020, 910, 760, 240);

  Frame3 = groupBox(this, "余白の設定", 5600, 2160, 1580, 1200);
  label(Frame3, "上余白", 120, 320, 620, 240);
  cmbPrnSet1 = new QComboBox(Frame3);
  Twips::place(cmbPrnSet1, 760, 270, 760, 330);
  cmbPrnSet1->setToolTip("上余白（ミリ）");
  label(Frame3, "左余白", 120, 760, 620, 240);
  cmbPrnSet3 = new QComboBox(Frame3);
  Twips::place(cmbPrnSet3, 760, 710, 760, 330);
  cmbPrnSet3->setToolTip("左余白（ミリ）");
  // The lists run from 0 to 25 in steps of one, so an item's index equals its margin in
  // millimetres. Form_Paint and comPrnSetOK_Click rely on this; another step or starting value
  // would break both.
  for (int m = 0; m <= 25; ++m) {
    cmbPrnSet1->addItem(QString::number(m));
    cmbPrnSet3->addItem(QString::number(m));
  }
  // activated comes only from the user's choice, not from setCurrentIndex, so a refresh does not
  // run these handlers.
  connect(cmbPrnSet1, &QComboBox::activated, this, [this] { cmbPrnSet1_Click(); });
  connect(cmbPrnSet3, &QComboBox::activated, this, [this] { cmbPrnSet3_Click(); });
  // The filter reports the lists' loss of focus, at which the margins are stored.
  cmbPrnSet1->installEventFilter(this);
  cmbPrnSet3->installEventFilter(this);

  Frame11 = groupBox(this, "印字される項目と印字順", 120, 3400, 7040, 1500);
  static const char* const kFam[4] = {"先生の帳票", "クラスの帳票", "教室の帳票", "科目の帳票"};
  // Class, teacher, room, subject from the left.
  static const double kFamLeft[4] = {1840, 100, 3580, 5320};
  for (int f = 0; f < 4; ++f) {
    QGroupBox* g = groupBox(Frame11, kFam[f], kFamLeft[f], 250, 1640, 1230);
    (f == kFamTea ? Frame4 : f == kFamCls ? Frame5 : f == kFamRom ? Frame8 : Frame9) = g;
    for (int i = 0; i < 4; ++i) {
      // The number and its tick box start in the item's own row; sKoumokuNarabi later moves the
      // pair to the row the print order gives.
      txtItem[f][i] = label(g, "", 80, 240 * (i + 1), 240, 240, true);
      chkItem[f][i] = check(g, fPrnItemCaption(f, i), 360, 240 * (i + 1), 1240);
      connect(chkItem[f][i], &QCheckBox::clicked, this, [this, f, i] { chkItem_Click(f, i); });
    }
  }

  ChkTate = check(this, "一覧形式印刷で曜日と時限を縦軸にとる", 120, 5040, 3800);
  CheckPrnALL = check(this, "一覧印刷(時限横軸)で全内訳を複数行で印刷", 120, 5280, 3800);
  CheckItte = check(this, "一手戻しで記憶してる変更した授業を太斜字で印字", 120, 5520, 3800);
  CheckKaku = check(this, "確定授業には、先頭に☆をつけて印字", 3960, 5040, 3200);
  ChkNaname = check(this, "先生禁制などの斜線を印刷しない", 3960, 5280, 3200);
  CheckLCNT = check(this, "カウントしない科目を先生の合計に含めない", 3960, 5520, 3260);
  // The two longest captions hold in their places only a point smaller.
  CheckItte->setFont(fJapaneseFont(7.8));
  CheckLCNT->setFont(fJapaneseFont(7.8));

  Frame15 = groupBox(this, "選択授業の印字内容", 120, 5880, 3660, 1980);
  auto* senGroup = new QButtonGroup(this);
  OptSen[0] = radio(Frame15, "選択授業名を印字", 120, 260, 3400);
  OptSen[1] = radio(Frame15, "内訳科目名を印字", 120, 520, 3400);
  ChkScls = check(Frame15, "1-1､1-2の複数のｸﾗｽを、1-12と印字", 360, 780, 3200);
  auto* senMGroup = new QButtonGroup(this);
  OptsenM[0] = radio(Frame15, "小さい文字で内訳先頭から印字", 360, 1040, 3200);
  OptsenM[1] = radio(Frame15, "明細行で対応する内訳のみ印字", 360, 1300, 3200);
  for (int i = 0; i < 2; ++i) {
    senGroup->addButton(OptSen[i], i);
    senMGroup->addButton(OptsenM[i], i);
    connect(OptSen[i], &QRadioButton::clicked, this, [this, i] {
      gPrnSet.Senflg = static_cast<int16_t>(i);
      // The three controls below only matter when the contents are printed by subject, so they
      // follow this choice at once, without a full refresh.
      ChkScls->setEnabled(i == 1);
      OptsenM[0]->setEnabled(i == 1);
      OptsenM[1]->setEnabled(i == 1);
      sharedChanged();
      PicPreView_Paint();
    });
    connect(OptsenM[i], &QRadioButton::clicked, this, [this, i] {
      gPrnSet.SenMeiflg = static_cast<int16_t>(i);
      PicPreView_Paint();
    });
  }
  // These boxes share one handler, which tells them apart by pointer. A box added here also needs
  // its branch in Check_Click.
  for (QCheckBox* b : {CheckSIZE, chkHaBaSize, ChkTate, CheckPrnALL, CheckItte, CheckKaku, ChkNaname, CheckLCNT,
                       ChkScls, CheckKeiN, CheckKeiL})
    connect(b, &QCheckBox::clicked, this, [this, b] { Check_Click(b); });
  // The filter handles leaving, Return and Escape for the number boxes, so their entries are
  // checked when finished and not at each key.
  for (QLineEdit* e : {TextLetter, TextKeiMulti}) e->installEventFilter(this);
  sReturnOwn(TextLetter);
  sReturnOwn(TextKeiMulti);
}

void fmdcPrnSettei::buildPreview() {
  Frame12 = groupBox(this, "リアルタイムビュー", 7260, 2320, 5200, 5880);
  CheckZoom = check(Frame12, "一部を拡大表示", 120, 310, 1560);
  static const char* const kCmd[3] = {"拡大", "縮小", "頁TOP"};
  for (int i = 4; i <= 6; ++i) {
    Command1[i] = button(Frame12, kCmd[i - 4], 1700 + 620 * (i - 4), 280, 600, 300, QColor());
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  Command2[2] = button(Frame12, "前頁", 3680, 280, 700, 300, QColor());
  Command2[1] = button(Frame12, "次頁", 4400, 280, 700, 300, QColor());
  for (int i = 1; i <= 2; ++i)
    connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
  Label9 = label(Frame12, "　1 頁", 4320, 30, 780, 240);
  connect(CheckZoom, &QCheckBox::clicked, this, [this] { CheckZoom_Click(); });

  // The viewport clips its child, so an enlarged page can be larger than the frame and be moved
  // behind it by negative positions.
  Frame6 = new QWidget(Frame12);
  Twips::place(Frame6, 50, 640, kViewW, kViewH);
  Frame6->setAutoFillBackground(true);
  QPalette pal = Frame6->palette();
  pal.setColor(QPalette::Window, QColor(128, 128, 128));
  Frame6->setPalette(pal);
  PicPreView = new PictureBox(Frame6);
  PicPreView->AutoRedraw = true;
  PicPreView->Move(0, 0, 100, 100);
  VBar = new QScrollBar(Qt::Vertical, Frame12);
  Twips::place(VBar, 4960, 620, 200, 5020);
  HBar = new QScrollBar(Qt::Horizontal, Frame12);
  Twips::place(HBar, 20, 5640, 4940, 200);
  Picture1 = new QWidget(Frame12);
  Twips::place(Picture1, 4960, 5640, 190, 190);
  VBar->hide();
  HBar->hide();
  Picture1->hide();
  // A bar counts in steps of two twips: the value 100 places the surface at -200. setBars uses the
  // same factor for its limits, so the two have to change together.
  connect(VBar, &QScrollBar::valueChanged, this, [this](int v) { placeSurface(PicPreView->Left(), -2.0 * v); });
  connect(HBar, &QScrollBar::valueChanged, this, [this](int v) { placeSurface(-2.0 * v, PicPreView->Top()); });
}

// ---------------------------------------------------------------------------

void fmdcPrnSettei::Form_Load() {
  // The load guard against a printer that fails is the builder's own: the
  // tool leaves its mark alone.
  if (!tool_) sPrnErrPrinterGuard();
  sPrnTargetWindowsUnload();
  // While this is false, the Form_Paint inside Option2_Click returns at once and the other windows
  // are not told. The full refresh then runs once, below, when the set, kind and page count are
  // settled.
  loaded_ = false;
  Move(0, 0, 12980, 9000);
  sPrnJunListRebuild();
  const int set = fPrnActiveSet();
  // The switch is run only if the active set is not the one build() ticked; set 0 therefore needs
  // no switch here.
  if (!Option2[static_cast<std::size_t>(set)]->isChecked()) {
    setRadio(Option2[static_cast<std::size_t>(set)], true);
    Option2_Click(set);
  }
  loaded_ = true;
  PrintSettings& p = gPrnSet;
  // The tool's edition passes the kind through a second rule. The result is stored, so the
  // settings and the button agree from here on.
  const int16_t kind = tool_ ? fPrnToolKindAtLoad(fPrnKindAtLoad(p.PrnBANGO)) : fPrnKindAtLoad(p.PrnBANGO);
  if (kind != p.PrnBANGO) p.PrnBANGO = kind;
  QRadioButton* kb = kind >= 0 && kind < static_cast<int16_t>(optSenakuPrn1.size())
                         ? optSenakuPrn1[static_cast<std::size_t>(kind)]
                         : nullptr;
  // A kind outside the array, or one without a button, leaves no kind ticked. kindTake then finds
  // no positive id and keeps the stored kind.
  if (!kb) {
    for (QRadioButton* o : optSenakuPrn1) setRadio(o, false);
  } else if (!kb->isChecked()) {
    setRadio(kb, true);
    optSenakuPrn1_Click(kind);
  }
  // The sign is dropped and the amount stored: -4 ticks the button for 4 and becomes 4. An amount
  // without a button, such as 5, leaves both the ticks and the setting alone.
  const int per = std::abs(p.NumPerPage);
  if (per < static_cast<int>(Option3.size()) && Option3[static_cast<std::size_t>(per)]) {
    setRadio(Option3[static_cast<std::size_t>(per)], true);
    p.NumPerPage = static_cast<int16_t>(per);
  }
  Form_Paint();
  Show();
  // The preview inside Form_Paint returned early because the window was still hidden, so the first
  // page is drawn here, after Show().
  PicPreView_Paint();
  DoEvents();
  if (!tool_ && sPrnSetteiGuide()) sInfoVisible();
  if (!tool_) sPrnErrPrinterClear();
}

// Closing also takes the title and memo window along and saves, whichever way the unload was
// started.
void fmdcPrnSettei::Form_Unload(int& cancel) {
  (void)cancel;
  subPrnSetteiTUnload();
  prnSetteiSave();
}

void fmdcPrnSettei::showSetNames() {
  for (int n = 0; n < 6; ++n) {
    const std::string name = fPrnSetName(n);
    // An unnamed set keeps the caption its button already has.
    if (name.empty()) continue;
    Option2[n]->setText(qs(name));
    Option2[n]->setFont(fJapaneseFont(fPrnSetNamePoints(name)));
  }
}

// Copies the settings into the controls. It does nothing before loading is done or when called
// again from within itself.
void fmdcPrnSettei::Form_Paint() {
  if (!loaded_ || inPaint_) return;
  inPaint_ = true;
  PrintSettings& p = gPrnSet;
  // A disabled surface makes PicPreView_Paint skip the drawing; it is enabled again before the one
  // preview at the end.
  PicPreView->setEnabled(false);
  showSetNames();
  // A margin outside 0 to 25 selects nothing. With 30 stored the index is -1, and the leaving
  // handler then finds no item and keeps the 30.
  cmbPrnSet1->setCurrentIndex(p.YOffset >= 0 && p.YOffset <= 25 ? p.YOffset : -1);
  cmbPrnSet3->setCurrentIndex(p.XOffset >= 0 && p.XOffset <= 25 ? p.XOffset : -1);
  topIndex_ = cmbPrnSet1->currentIndex();
  leftIndex_ = cmbPrnSet3->currentIndex();
  lblFontSET[0]->setText(qs(p.FontName));
  lblFontSET[3]->setText(qs(fPrnFontSizeText(p.FontSize)));
  lblFontSET[1]->setText(qs(p.DevName));
  lblFontSET[2]->setText(qs(prnPaperName(p.PaperSize)));
  gPrnRun.WrapLetters = p.Letters;
  // This must come before the OptsenM lines, which read the OptSen button it sets. Passing false
  // rewrites the letters box even while something is being typed.
  showShared(false);
  setRadio(OptsenM[p.SenMeiflg == 1 ? 1 : 0], true);
  OptsenM[0]->setEnabled(OptSen[1]->isChecked());
  OptsenM[1]->setEnabled(OptSen[1]->isChecked());
  setCheck(CheckSIZE, p.Pagesizeflg == 1);
  // The second flag is kept equal to the first, here and in Check_Click.
  p.Pagesizeflg2 = p.Pagesizeflg;
  setCheck(chkHaBaSize, p.Widthsizeflg == 1);
  gPrnRun.TextOut = 0;
  setCheck(ChkTate, p.Tateflg == 1);
  CheckPrnALL->setEnabled(!ChkTate->isChecked());
  setCheck(CheckPrnALL, p.PrnALL == 1);
  setCheck(CheckKaku, p.PRNStar == 1);
  setCheck(ChkNaname, p.Naname == 1);
  setCheck(CheckLCNT, gOpt.OPTLCNT == 1);
  setCheck(CheckItte, p.IttePrint == 1);
  // Another value would index past the array, so it leaves the present choice ticked.
  if (p.gintPrintKei >= 0 && p.gintPrintKei <= 2) setRadio(OptionKei[static_cast<std::size_t>(p.gintPrintKei)], true);
  TextKeiMulti->setText(QString::number(p.gintPrintKeiMulti));
  setCheck(CheckKeiN, p.gintPrintKeiN == 1);
  setCheck(CheckKeiL, p.gintPrintKeiL == 1);
  // The zoom box: ticking it from unticked starts at step 1.
  const bool zoom = p.EViewZ > 0;
  // With step 3 stored, an unticked box restarts at 1, while a box already ticked keeps the 3. The
  // test has to come before setCheck changes the box.
  if (zoom && !CheckZoom->isChecked()) p.EViewZ = 1;
  setCheck(CheckZoom, zoom);
  for (int i = 4; i <= 6; ++i) Command1[i]->setEnabled(zoom);
  PicPreView->setEnabled(true);
  // The width goes back to its fixed value; place and height stay as they are.
  Move(Left(), Top(), 12980, Height());
  // The flag has to be cleared first, or the preview on the next line would return without
  // drawing.
  inPaint_ = false;
  PicPreView_Paint();
  Label9->setText(qs(fPrnPageLabel(gPrnRun.WantedPage)));
  if (tool_) toolPaint();
  // Last, because the print kind's rules override the simpler enabling set above.
  sPrnEnableSET();
}

void fmdcPrnSettei::showShared(bool typedKept) {
  const PrintSettings& p = gPrnSet;
  // An unknown value is shown as the first choice, but the setting itself is not corrected.
  setRadio(Option1[static_cast<std::size_t>(p.Ryaku >= 0 && p.Ryaku <= 2 ? p.Ryaku : 0)], true);
  setRadio(OptSen[p.Senflg == 1 ? 1 : 0], true);
  setCheck(ChkScls, p.SenClsflg == 1);
  for (int f : {kFamCls, kFamTea, kFamRom, kFamLsn}) {
    const ItemOrder& o = fPrnItems(f);
    for (int i = 0; i < 4; ++i) {
      // Slots 1 to 4 of the order hold the items' print numbers, and 0 means not printed. With 2,
      // 0, 1, 0 the first item shows 2, the third shows 1 and the others are blank and unticked.
      const int16_t n = o[static_cast<std::size_t>(i) + 1];
      txtItem[f][i]->setText(n != 0 ? QString::number(n) : QString());
      setCheck(chkItem[f][i], n != 0);
    }
    sKoumokuNarabi(f);
  }
  // lettersShown_ is the value the box last stood for. While 3 is stored and 3 was shown, a
  // half-typed entry survives a refresh; if another window makes it 5, the entry is replaced by 5.
  if (!typedKept || p.Letters != lettersShown_) TextLetter->setText(QString::number(p.Letters));
  lettersShown_ = p.Letters;
}

void fmdcPrnSettei::sharedChanged() { sPrnSetShow(ClassName()); }

// Applies the enabling rules for the present kind. ChkTate and OptSen are read from the controls,
// not from the settings, so they have to be up to date before the call.
void fmdcPrnSettei::sPrnEnableSET() {
  const PrintSettings& p = gPrnSet;
  const PrnEnable e = fPrnEnable(p.PrnBANGO, ChkTate->isChecked(), OptSen[1]->isChecked(), p.Pagesizeflg == 1);
  auto on = [&](PrnCtl c) { return e.on[static_cast<std::size_t>(c)]; };
  CheckSIZE->setEnabled(on(kCtlCheckSIZE));
  chkHaBaSize->setEnabled(on(kCtlchkHaBaSize));
  ChkTate->setEnabled(on(kCtlChkTate));
  CheckPrnALL->setEnabled(on(kCtlCheckPrnALL));
  ChkScls->setEnabled(on(kCtlChkScls));
  CheckKaku->setEnabled(on(kCtlCheckKaku));
  CheckItte->setEnabled(on(kCtlCheckItte));
  ChkNaname->setEnabled(on(kCtlChkNaname));
  for (QRadioButton* o : OptSen) o->setEnabled(on(kCtlOptSen));
  for (QRadioButton* o : OptsenM) o->setEnabled(on(kCtlOptsenM));
  const std::pair<QGroupBox*, PrnCtl> frames[] = {{Frame4, kCtlFrame4}, {Frame5, kCtlFrame5}, {Frame7, kCtlFrame7},
                                                  {Frame8, kCtlFrame8}, {Frame9, kCtlFrame9}, {Frame13, kCtlFrame13}};
  // A frame's children are set one by one as well, which overwrites any state they had.
  // chkItem_Click tests the box's own enabled state.
  for (const auto& [f, c] : frames) {
    f->setEnabled(on(c));
    for (QWidget* w : f->findChildren<QWidget*>()) w->setEnabled(on(c));
  }
  // These two boxes are inside Frame13, so their own rule has to follow the loop, which has just
  // given them the frame's state.
  CheckKeiN->setEnabled(on(kCtlCheckKeiN));
  CheckKeiL->setEnabled(on(kCtlCheckKeiL));
  // When the rules say the choice is kept, the buttons stay enabled or disabled as they were.
  if (!e.perPageKept)
    for (int n : {1, 4, 6, 8}) Option3[static_cast<std::size_t>(n)]->setEnabled(on(kCtlOption3));
  if (tool_) toolEnable(e);
}

void fmdcPrnSettei::sKoumokuNarabi(int family) {
  // Number and box move together to the item's row: row 2 puts both at 480 twips. Positions are
  // computed afresh, so repeated calls do not add up.
  const std::array<int, 4> rows = fPrnItemRows(fPrnItems(family));
  for (int i = 0; i < 4; ++i) {
    const double top = 240.0 * rows[static_cast<std::size_t>(i)];
    Twips::place(txtItem[family][i], 80, top, 240, 240);
    Twips::place(chkItem[family][i], 360, top, 1240, 240);
  }
}

// ---------------------------------------------------------------------------

// The kind of the output under way is shared with the text and HTML
// windows, which set it to kinds of their own when they open or choose one
// beside this window: what this window draws and prints is the kind it
// shows.
void fmdcPrnSettei::kindTake() {
  // checkedId() is -1 when nothing is ticked, and then the stored kind stands.
  const int shown = kindGroup_->checkedId();
  if (shown > 0 && shown != gPrnSet.PrnBANGO) sPrnKindSET(static_cast<int16_t>(shown));
}

void fmdcPrnSettei::optSenakuPrn1_Click(int kind) {
  // The kind is stored first, since both the enabling and the preview read it from the settings.
  sPrnKindSET(static_cast<int16_t>(kind));
  sPrnEnableSET();
  PicPreView_Paint();
}

void fmdcPrnSettei::optSenakuPrn1_DblClick(int kind) {
  QRadioButton* o = optSenakuPrn1[static_cast<std::size_t>(kind)];
  // The button may not be ticked yet; the kind is then chosen as by a single click, so that
  // settings and window agree before the hand-over.
  if (o && !o->isChecked()) {
    setRadio(o, true);
    optSenakuPrn1_Click(kind);
  }
  Hide();
  gPrnRun.Mode = kPrnToPreview;
  // The settings are saved before the window goes. After Unload() only the local kind is used, not
  // a member.
  prnSetteiSave();
  Unload();
  sPrnTaisyoShow(static_cast<int16_t>(kind));
}

void fmdcPrnSettei::Option2_Click(int set) {
  hourglassOn();
  // A disabled window takes no second click during the switch. It also makes the preview surface
  // count as disabled, so the calls below do not draw half-switched settings.
  setEnabled(false);
  sPrnSetSwitch(set);
  PrintSettings& p = gPrnSet;
  // Read only after the switch, which can bring another kind with it.
  const int16_t kind = p.PrnBANGO;
  QRadioButton* kb = kind >= 0 && kind < static_cast<int16_t>(optSenakuPrn1.size())
                         ? optSenakuPrn1[static_cast<std::size_t>(kind)]
                         : nullptr;
  if (kb && !kb->isChecked()) {
    setRadio(kb, true);
    optSenakuPrn1_Click(kind);
  }
  const int per = std::abs(p.NumPerPage);
  if (per < static_cast<int>(Option3.size()) && Option3[static_cast<std::size_t>(per)]) {
    setRadio(Option3[static_cast<std::size_t>(per)], true);
    p.NumPerPage = static_cast<int16_t>(per);
  }
  // A set without a name asks for one, but not during loading, when the window is still hidden.
  // The button is already ticked by now, so Option2_DblClick does not switch again.
  if (p.SetteiName.empty() && Visible()) Option2_DblClick(set);
  // This must precede Form_Paint: with the window disabled, the preview would set its size but not
  // draw the page.
  setEnabled(true);
  Form_Paint();
  // Another set: every value the other windows show may have changed.
  if (loaded_) sharedChanged();
  hourglassOff();
  PicPreView_Paint();
}

void fmdcPrnSettei::Option2_DblClick(int set) {
  // Renaming acts on the active set, so the double-clicked one has to be made active first.
  if (!Option2[static_cast<std::size_t>(set)]->isChecked()) {
    setRadio(Option2[static_cast<std::size_t>(set)], true);
    Option2_Click(set);
    if (gPrnSet.SetteiName.empty()) return;  // the switch has asked already
  }
  if (sPrnSetRename()) {
    Option2[static_cast<std::size_t>(set)]->setText(qs(gPrnSet.SetteiName));
    Option2[static_cast<std::size_t>(set)]->setFont(fJapaneseFont(fPrnSetNamePoints(gPrnSet.SetteiName)));
  }
}

void fmdcPrnSettei::cmbPrnSet1_Click() {
  topIndex_ = cmbPrnSet1->currentIndex();
  cmbPrnSet1_LostFocus();
}

void fmdcPrnSettei::cmbPrnSet1_LostFocus() {
  const QString item = topIndex_ >= 0 ? cmbPrnSet1->itemText(topIndex_) : QString();
  // The item's text is the margin: item 12 stores 12. With nothing selected the text is empty and
  // the old margin stays.
  if (!item.isEmpty() && IsNumeric(item.toStdString())) gPrnSet.YOffset = static_cast<int16_t>(item.toInt());
  PicPreView_Paint();
}

void fmdcPrnSettei::cmbPrnSet3_Click() {
  // The choice is only noted here; the left margin is stored when the list loses the focus or when
  // one of the lower buttons is clicked.
  leftIndex_ = cmbPrnSet3->currentIndex();
  PicPreView_Paint();
}

void fmdcPrnSettei::cmbPrnSet3_LostFocus() {
  const QString item = leftIndex_ >= 0 ? cmbPrnSet3->itemText(leftIndex_) : QString();
  if (!item.isEmpty() && IsNumeric(item.toStdString())) gPrnSet.XOffset = static_cast<int16_t>(item.toInt());
  PicPreView_Paint();
}

void fmdcPrnSettei::comPrnSetPrinter_Click() {
  DoEvents();
  if (sPrnPrinterButton()) {
    lblFontSET[1]->setText(qs(gPrnSet.DevName));
    lblFontSET[2]->setText(qs(prnPaperName(gPrnSet.PaperSize)));
  }
  for (QRadioButton* o : Option2) o->setEnabled(true);
  Show();
  PicPreView_Paint();
}

void fmdcPrnSettei::comPrnSetFont_Click() {
  setCheck(CheckSIZE, false);
  // Setting a box from code does not emit clicked, so the handler is called by hand to clear the
  // flags and update the enabling. This happens before the dialog, so cancelling it does not bring
  // the automatic size back.
  Check_Click(CheckSIZE);
  FontChoice c = fPrnFontPreset();
  if (fontDialog()(c)) {
    sPrnFontTake(c);
    lblFontSET[0]->setText(qs(gPrnSet.FontName));
    lblFontSET[3]->setText(qs(fPrnFontSizeText(gPrnSet.FontSize)));
  }
  Hide();
  Show();
  PicPreView_Paint();
}

void fmdcPrnSettei::comPrnSetOK_Click(int index) {
  // A margin list loses the focus to the button before the button's click.
  if (topIndex_ >= 0 && topIndex_ != gPrnSet.YOffset) cmbPrnSet1_LostFocus();
  if (leftIndex_ >= 0 && leftIndex_ != gPrnSet.XOffset) cmbPrnSet3_LostFocus();
  switch (index) {
    case 0:
      prnSetteiSave();
      Unload();
      DoEvents();
      break;
    case 1:
    case 4: {
      // The kind shown is taken back first, as another window may have set its own. It is then
      // copied, because the window is gone by the time the target window opens.
      kindTake();
      const int16_t kind = gPrnSet.PrnBANGO;
      Hide();
      Unload();
      gPrnRun.Mode = kPrnToPreview;
      if (index == 1) subPrnSetteiTUnload();
      prnSetteiSave();
      sPrnTaisyoShow(kind);
      DoEvents();
      break;
    }
    case 5:
      if (Form* t = fFormLoad(kFrmPrnSetteiT)) {
        t->Show();
        t->ZOrder();
      }
      PicPreView_Paint();
      DoEvents();
      break;
    default: break;
  }
}

void fmdcPrnSettei::chkItem_Click(int family, int item) {
  QCheckBox* box = chkItem[family][item];
  if (!box->isEnabled()) return;
  ItemOrder& o = fPrnItems(family);
  // A refused change puts the tick back and leaves the order, the numbers and the other windows
  // untouched.
  if (!sPrnItemTick(o, item, box->isChecked())) {
    setCheck(box, true);
    return;
  }
  // All four numbers are read again, since the order is kept as a whole and one tick can affect
  // the other items.
  for (int i = 0; i < 4; ++i) {
    const int16_t n = o[static_cast<std::size_t>(i) + 1];
    txtItem[family][i]->setText(n > 0 ? QString::number(n) : QString());
  }
  sKoumokuNarabi(family);
  sharedChanged();
  PicPreView_Paint();
}

void fmdcPrnSettei::Check_Click(QCheckBox* box) {
  // カウントしない科目… is an option the file holds.
  const OptFileWatch mark;
  PrintSettings& p = gPrnSet;
  const int16_t v = box->isChecked() ? 1 : 0;
  if (box == CheckSIZE) {
    // Both flags change together, and the enabling is redone because it depends on this one.
    p.Pagesizeflg = p.Pagesizeflg2 = v;
    sPrnEnableSET();
  } else if (box == chkHaBaSize) {
    p.Widthsizeflg = v;
  } else if (box == ChkTate) {
    p.Tateflg = v;
    CheckPrnALL->setEnabled(v == 0);
  } else if (box == CheckPrnALL) {
    p.PrnALL = v;
  } else if (box == CheckItte) {
    p.IttePrint = v;
  } else if (box == CheckKaku) {
    p.PRNStar = v;
  } else if (box == ChkNaname) {
    p.Naname = v;
  } else if (box == CheckLCNT) {
    // This option is not part of the print set: Form_Paint reads it from gOpt, so it goes through
    // its own setter.
    sPrnLcntSET(v == 1);
    callForms("frmOptionV", "LcntShow");  // 表示 ＆ その他オプション shows it too
  } else if (box == ChkScls) {
    p.SenClsflg = v;
    sharedChanged();
  } else if (box == CheckKeiN) {
    p.gintPrintKeiN = v;
  } else if (box == CheckKeiL) {
    p.gintPrintKeiL = v;
  }
  PicPreView_Paint();
}

void fmdcPrnSettei::TextLetter_LostFocus() {
  std::string t = TextLetter->text().toStdString();
  const bool ok = fPrnLettersCheck(t);
  // The text is written back from the checked string, so the box shows what the check made of the
  // entry.
  TextLetter->setText(qs(t));
  if (ok) {
    // Noted before the others are told, so that a refresh coming back by name finds no difference
    // and leaves the box alone.
    lettersShown_ = gPrnSet.Letters;
    sharedChanged();
    PicPreView_Paint();
  } else {
    // A refused entry keeps the focus in the box, and neither the other windows nor the preview
    // follow it.
    sTextSelFocus(*TextLetter);
  }
}

void fmdcPrnSettei::TextKeiMulti_LostFocus() {
  std::string t = TextKeiMulti->text().toStdString();
  const bool ok = fPrnKeiMultiCheck(t);
  TextKeiMulti->setText(qs(t));
  if (!ok) sTextSelFocus(*TextKeiMulti);
  PicPreView_Paint();
}

// Return and the leaving check a number box alike (the refusal's own message
// box taking the activation is no leaving of the box).
void fmdcPrnSettei::numberLeave(QObject* box) {
  if (box == TextLetter) TextLetter_LostFocus();
  else TextKeiMulti_LostFocus();
}

bool fmdcPrnSettei::eventFilter(QObject* o, QEvent* e) {
  const bool number = o == TextLetter || o == TextKeiMulti;
  if (e->type() == QEvent::FocusOut) {
    // The platform decides what is a leaving (another window's activation
    // and a menu over the box are none).
    if (number) {
      // The event is not consumed, so after the check the base class and the box still see their
      // loss of focus.
      numberLeave(o);
    } else if (!checking_ && (o == cmbPrnSet1 || o == cmbPrnSet3)) {
      // The handler redraws the preview, which can move the focus again; the flag stops a second
      // leaving from being handled inside the first.
      checking_ = true;
      if (o == cmbPrnSet1) cmbPrnSet1_LostFocus();
      else cmbPrnSet3_LostFocus();
      checking_ = false;
    }
  } else if (e->type() == QEvent::KeyPress && number) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      numberLeave(o);
      // Return is used up here after the check, so it goes no further to the box or the window.
      return true;
    }
    // Escape drops the typed letters and shows the stored number. In the multiplier box the key
    // passes on to the base class.
    if (key == Qt::Key_Escape && o == TextLetter) {
      TextLetter->setText(QString::number(gPrnSet.Letters));
      return true;
    }
  }
  return Form::eventFilter(o, e);
}

// ---------------------------------------------------------------------------
// The live preview.

void fmdcPrnSettei::placeSurface(double left, double top) { PicPreView->Move(left, top); }

// Fits the bars to the surface's present size and place, so it has to run after each resize or
// move of an enlarged page. If h.max is 100, the surface can go left to -200 at most, and one at
// -300 is brought back to -200.
void fmdcPrnSettei::setBars() {
  const PrnBar v = fPrnLiveBar(5020, PicPreView->Height(), kViewH, PicPreView->Top());
  const PrnBar h = fPrnLiveBar(4940, PicPreView->Width(), kViewW, PicPreView->Left());
  // Without the blockers, setRange and setValue would fire valueChanged and move the surface while
  // the bars are still being set.
  const QSignalBlocker bv(VBar), bh(HBar);
  VBar->setRange(0, v.max);
  // The page and single steps are kept at 1 or more, even when the computed step is 0.
  VBar->setPageStep(std::max(1, v.large));
  VBar->setSingleStep(std::max(1, v.small));
  VBar->setValue(v.value);
  HBar->setRange(0, h.max);
  HBar->setPageStep(std::max(1, h.large));
  HBar->setSingleStep(std::max(1, h.small));
  HBar->setValue(h.value);
  // The surface follows a value brought back into range.
  placeSurface(PicPreView->Left() < -2.0 * h.max ? -2.0 * h.max : PicPreView->Left(),
               PicPreView->Top() < -2.0 * v.max ? -2.0 * v.max : PicPreView->Top());
}

void fmdcPrnSettei::drawPage() {
  // The page is drawn at the surface's present size, so the surface has to be resized before this
  // call.
  PicPreView->setPicture(fPrnPagePicture(PicPreView->Width(), PicPreView->Height(), gPrnRun.WantedPage));
}

void fmdcPrnSettei::pageButtons() {
  const PrintRunState& r = gPrnRun;
  // On page 1 of 3 only the next button is on; on page 3 only the previous one. With a single page
  // both are off.
  Command2[1]->setEnabled(r.WantedPage != r.LastPage);
  Command2[2]->setEnabled(r.WantedPage >= 2);
  Label9->setText(qs(fPrnPageLabel(r.WantedPage)));
}

void fmdcPrnSettei::PicPreView_Paint() {
  // A hidden window or a running Form_Paint makes this a no-op, so handlers can call it freely,
  // also during loading.
  if (!Visible() || inPaint_) return;
  kindTake();
  PrintTarget& prn = printers().target();
  const double pw = prn.ScaleWidth(), ph = prn.ScaleHeight();
  PrnBox b = fPrnLiveFit(pw, ph, kViewW, kViewH);
  // A printer that yields no usable size still gets a surface, 5000 by 5060 twips, slightly
  // smaller than the viewport.
  if (b.width <= 0 || b.height <= 0) b = {kViewW - 100, kViewH - 100};
  // An enlarged page keeps its place through a redraw; without zoom it goes back to the top left
  // corner.
  const double left = CheckZoom->isChecked() ? PicPreView->Left() : 0;
  const double top = CheckZoom->isChecked() ? PicPreView->Top() : 0;
  const int16_t z = gPrnSet.EViewZ;
  // The tool's edition shows no bars even when enlarged; it has the CommandMove arrows instead.
  if (z < 1 || tool_) {
    VBar->hide();
    HBar->hide();
    Picture1->hide();
  }
  if (z >= 1) {
    // The step is added to the normal size: a page 3000 twips wide becomes 6000 at step 1 and 9000
    // at step 2.
    b.width *= z + 1;
    b.height *= z + 1;
  }
  PicPreView->Move(left, top, std::round(b.width), std::round(b.height));
  if (z >= 1 && !tool_) {
    VBar->show();
    HBar->show();
    Picture1->show();
    // Only after the Move above, because the ranges are computed from the new size.
    setBars();
  }
  if (PicPreView->isEnabled()) {
    PrintRunState& r = gPrnRun;
    r.Mode = kPrnToPreview;
    // A redraw starts again at page 1. The page buttons are set after drawPage, since the drawing
    // may change the last page.
    r.WantedPage = 1;
    r.LastPage = 1;
    drawPage();
    Command2[1]->setEnabled(r.WantedPage != r.LastPage);
    Command2[2]->setEnabled(r.WantedPage >= 2);
  }
  Label9->setText(qs(fPrnPageLabel(gPrnRun.WantedPage)));
  // The arrows are null outside the tool's edition, hence the test for each one.
  for (QPushButton* b : CommandMove)
    if (b) b->setEnabled(z >= 1);
}

void fmdcPrnSettei::CheckZoom_Click() {
  PrintSettings& p = gPrnSet;
  // Ticking starts at step 1, whatever step was reached before; unticking returns to the whole
  // page.
  p.EViewZ = CheckZoom->isChecked() ? 1 : 0;
  setCheck(CheckZoom, p.EViewZ > 0);
  for (int i = 4; i <= 6; ++i) Command1[i]->setEnabled(CheckZoom->isChecked());
  PicPreView_Paint();
}

void fmdcPrnSettei::Command1_Click(int index) {
  PrintSettings& p = gPrnSet;
  // Read before the repaint, which may move the surface when it fits the bars to the new size.
  const double top = std::round(PicPreView->Top()), left = std::round(PicPreView->Left());
  if (index == 4) {
    // The limit is tested on the present size before the step is raised, so a refusal changes
    // nothing.
    if (!fPrnZoomAllowed(PicPreView->Width(), PicPreView->Height())) {
      MsgBox("これ以上拡大できません", MsgButtons::OK, MsgIcon::Information, "拡大表示の限界");
      return;
    }
    ++p.EViewZ;
    PicPreView_Paint();
    placeSurface(left, top);
    setBars();
  } else if (index == 5) {
    --p.EViewZ;
    // Shrinking from step 1 gives 0: the box is unticked and its handler turns the zoom off, as if
    // the user had clicked it.
    if (p.EViewZ <= 0) {
      setCheck(CheckZoom, false);
      CheckZoom_Click();
    }
    PicPreView_Paint();
    // The old corner is used with the new size, because the repaint has already resized the
    // surface.
    placeSurface(fPrnShrinkPos(left, PicPreView->Width(), kViewW), fPrnShrinkPos(top, PicPreView->Height(), kViewH));
    if (p.EViewZ > 0) setBars();
  } else if (index == 6) {
    placeSurface(0, 0);
    if (p.EViewZ > 0) setBars();
  }
}

void fmdcPrnSettei::Command2_Click(int index) {
  PrintRunState& r = gPrnRun;
  // The page stays between 1 and the last page, even if a click arrives while its button should be
  // off.
  if (index == 1 && r.WantedPage < r.LastPage) ++r.WantedPage;
  if (index == 2 && r.WantedPage > 1) --r.WantedPage;
  PicPreView->hide();
  DoEvents();
  // The output mode is put back afterwards, so turning a page leaves it as it was whatever the
  // drawing sets.
  const int16_t kept = r.Mode;
  drawPage();
  r.Mode = kept;
  PicPreView->show();
  DoEvents();
  // Set after the drawing, so that the buttons go by the page count it left.
  pageButtons();
}

}  // namespace hm
