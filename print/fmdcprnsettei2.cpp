/*
 * Runs the window that sets up the HTML timetable pages of teachers, classes and rooms and leads
 * on to their output. Its handlers write into gPrnSet, which other print windows share:
 * sharedChanged announces a change to them, and the published PrnSetShow brings their changes back
 * through showShared. While Form_Load fills the controls, loading_ holds the announcements back.
 * Saving and output both run through unloadProcedure, where pressed decides whether the target
 * window opens after the save.
 */
#include "print/fmdcprnsettei2.h"

#include <QPalette>
#include <string>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/print/prnsettings.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/controls.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "print/core/dateset.h"
#include "print/core/prnsettei.h"
#include "print/core/prnwinstate.h"
#include "print/engine/prnrun.h"
#include "print/prncontrols.h"

namespace hm {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// These tables go by family: 0 teachers, 1 classes, 2 rooms. A new order here has to be made in
// familyOf, itemsOf and kTarget as well.
constexpr std::array<int, 3> kKinds = {14, 15, 20};
const char* const kKindCaption[3] = {"先生時間割ページ", "クラス時間割ページ", "教室時間割ページ"};
const char* const kFamCaption[3] = {"先生の出力", "クラスの出力", "教室の出力"};
const char* const kItemCaption[3][4] = {{"科目名", "クラス名", "授業ＩＤ", "教室名"},
                                        {"科目名", "先生名", "授業ＩＤ", "教室名"},
                                        {"科目名", "先生名", "授業ＩＤ", "クラス名"}};
// Teachers dark red, classes green, rooms blue.
const QColor kFamColour[3] = {QColor(0xC0, 0, 0), QColor(0, 0x80, 0), QColor(0, 0, 0xC0)};
// The texts are both the captions and the values stored in HtmlSize, so changing one makes a
// stored size no longer match.
const char* const kSizes[7] = {"-2", "-1", "+0", "+1", "+2", "+3", "+4"};
const char* const kTarget[3][2] = {{"先生時間割HTML出力", "fmdcPrnFrm1"},
                                   {"クラス時間割HTML出力", "fmdcPrnFrm2"},
                                   {"教室時間割HTML出力", "fmdcPrnFrm5"}};

// Any kind other than 15 and 20 counts as teachers, so the result is a valid index for the family
// tables.
int familyOf(int kind) { return kind == 20 ? 2 : kind == 15 ? 1 : 0; }

// Returns a reference into gPrnSet, so a change made through it is a change of the shared
// settings.
ItemOrder& itemsOf(int family) {
  PrintSettings& p = gPrnSet;
  return family == 0 ? p.TPFlg : family == 1 ? p.CPFlg : p.RPFlg;
}

// Both roles are set because which of them draws a caption depends on the widget and the style.
void colour(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, c);
  pal.setColor(QPalette::ButtonText, c);
  w->setPalette(pal);
}

// The settings this window stores as soon as they change.
void saveNow(const char* key, int value) { SaveSettingInt(kAppName, "Print" + gOut.gstrPrtReg, key, value); }

}  // namespace

fmdcPrnSettei2::fmdcPrnSettei2() : Form("fmdcPrnSettei2") {
  setCaption("HTML出力設定 & 出力");
  build();
  // Published before Form_Load, which itself sends announcements about the date switch and the
  // shared settings.
  publish(kSetteiKeepProc, [this] { SetteiKeep(); });
  publish("DateSwitchShow", [this] { setDateSwitch(CheckDATE, CommandDate, gPrnSet.DATE == 1); });
  publish("PrnSetShow", [this] { showShared(); });
  Form_Load();
}

void fmdcPrnSettei2::build() {
  Frame2 = groupBox(this, "HTML出力", 120, 60, 2400, 1020);
  auto* kindGroup = new QButtonGroup(this);
  for (int f = 0; f < 3; ++f) {
    // The kind, not the family, is the index into Option2: slots 14, 15 and 20 are filled and the
    // others stay null.
    const int kind = kKinds[static_cast<std::size_t>(f)];
    QRadioButton* o = radio(Frame2, kKindCaption[f], 120, 240 + 240.0 * f, 2160, 240);
    colour(o, kFamColour[f]);
    kindGroup->addButton(o, kind);
    Option2[static_cast<std::size_t>(kind)] = o;
    connect(o, &QRadioButton::clicked, this, [this, kind] { Option2_Click(kind); });
  }
  CheckFRAME = check(this, "フレームを使用する", 120, 1140, 2400, 240);
  CheckFRAME->setToolTip("チェックすると出力されるhtmlファイルを複数に分割してフレームを使用して表示する形式とします");

  Frame3 = groupBox(this, "文字サイズ", 120, 1440, 2400, 780);
  auto* sizeGroup = new QButtonGroup(this);
  for (int i = 0; i < 7; ++i) {
    // Four sizes to a row: button 5, "+3", stands at left 120 + 560 * 1 = 680 in the second row at
    // 480.
    QRadioButton* o = radio(Frame3, kSizes[i], 120 + 560.0 * (i % 4), i < 4 ? 240 : 480, 540, 240);
    sizeGroup->addButton(o);
    Optsize[static_cast<std::size_t>(i)] = o;
    connect(o, &QRadioButton::clicked, this, [this, i] { Optsize_Click(i); });
  }

  Frame4 = groupBox(this, "略称の使用", 2640, 60, 2100, 1020);
  static const char* const kRyaku[3] = {"名称を使用", "略称１を使用", "略称２を使用"};
  static const char* const kRyakuTip[3] = {"一覧などの出力に名称を使用します", "一覧などの出力に略称１を使用します",
                                           "一覧などの出力に略称２を使用します"};
  auto* ryakuGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    QRadioButton* o = radio(Frame4, kRyaku[i], 120, 240 + 240.0 * i, 1860, 240);
    o->setToolTip(kRyakuTip[i]);
    ryakuGroup->addButton(o);
    Option1[static_cast<std::size_t>(i)] = o;
    connect(o, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
  }

  Frame6 = groupBox(this, "出力文字数", 2640, 1140, 2100, 1080);
  Frame6->setToolTip("印刷の文字数を指定します");
  static const char* const kLetters[7] = {"", "１文字", "２文字", "３文字", "４文字", "５文字", "６文字以上"};
  auto* letterGroup = new QButtonGroup(this);
  for (int i = 1; i <= 6; ++i) {
    QRadioButton* o = radio(Frame6, kLetters[i], i <= 3 ? 120 : 900, 240 + 240.0 * ((i - 1) % 3), i <= 3 ? 760 : 1140, 240);
    letterGroup->addButton(o);
    optLetter[static_cast<std::size_t>(i)] = o;
    connect(o, &QRadioButton::clicked, this, [this, i] { optLetter_Click(i); });
  }

  chksen = check(this, "選択授業名とその内容を詳細に出力", 4800, 120, 3600, 240);
  chksen->setToolTip("チェックすると選択科目の名称を詳細に出力します");
  ChkScls = check(this, "選択で1-1､1-2の複数のｸﾗｽを、1-12と印字", 4800, 420, 3600, 240);
  ChkScls->setToolTip("チェックすると選択科目の複数クラスの名称を編集します");
  CheckDATE = check(this, "曜日欄に日付も出力する", 4800, 740, 2200, 240);
  CheckDATE->setToolTip("チェックすると曜日欄に指定日付を出力します。「日付設定」ボタンで設定します");
  CommandDate = button(this, "日付設定", 7200, 720, 1200, 300, QColor(), "出力日付の設定ウインドウを開きます");

  Frame7 = groupBox(this, "戻り先ページの設定", 4800, 1140, 3600, 600);
  Text1 = new QLineEdit(Frame7);
  Twips::place(Text1, 120, 240, 3360, 288);

  Frame1 = groupBox(this, "HTMLファイルへ出力する項目", 120, 2280, 8160, 1440);
  for (int f = 0; f < 3; ++f) {
    QGroupBox* g = groupBox(Frame1, kFamCaption[f], 120 + 2680.0 * f, 220, 2560, 1160);
    colour(g, kFamColour[f]);
    itemFrame[static_cast<std::size_t>(f)] = g;
    for (int i = 0; i < 4; ++i) {
      // The rows stay where they are built. Unlike in the text window, a changed order shows in
      // the numbers alone.
      QLabel* l = label(g, "", 120, 220 + 230.0 * i, 300, 220, true);
      QCheckBox* c = check(g, kItemCaption[f][i], 480, 220 + 230.0 * i, 1960, 220);
      colour(c, kFamColour[f]);
      c->setToolTip(qs(std::string("チェックすると") + kItemCaption[f][i] + "を出力します"));
      txtItem[static_cast<std::size_t>(f)][static_cast<std::size_t>(i)] = l;
      chkItem[static_cast<std::size_t>(f)][static_cast<std::size_t>(i)] = c;
      connect(c, &QCheckBox::clicked, this, [this, f, i] { chkItem_Click(f, i); });
    }
  }

  comPrnSetOK[0] = button(this, "閉じる", 5280, 3780, 1320, 360, QColor(), "設定のウインドウを閉じます");
  comPrnSetOK[2] = button(this, "HTML 出力", 6720, 3780, 1560, 360, QColor(), "印刷のメニューを開きます");

  connect(CheckFRAME, &QCheckBox::clicked, this, [this] { CheckFRAME_Click(); });
  connect(chksen, &QCheckBox::clicked, this, [this] { chksen_Click(); });
  connect(ChkScls, &QCheckBox::clicked, this, [this] { ChkScls_Click(); });
  connect(CheckDATE, &QCheckBox::clicked, this, [this] { CheckDATE_Click(); });
  connect(CommandDate, &QPushButton::clicked, this, [this] { CommandDate_Click(); });
  for (int i : {0, 2})
    connect(comPrnSetOK[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { comPrnSetOK_Click(i); });
}

void fmdcPrnSettei2::Form_Load() {
  PrintSettings& p = gPrnSet;
  // 8560 wide, not 8500: the right column (日付設定, the class-span box, the
  // return page) ends at 8400, which the window's frame left cut.
  Move(0, 0, 8560, 4680);
  pressed = 0;
  // The handlers called below would each announce a half-filled window; with this set,
  // sharedChanged does nothing until the single call after loading_ is cleared.
  loading_ = true;
  // The window's output goes to files, never to a preview.
  gPrnRun.Mode = kPrnToPrinter;
  gPrnRun.TextOut = 0;
  const int ryaku = p.Ryaku >= 0 && p.Ryaku <= 2 ? p.Ryaku : 0;
  setRadio(Option1[static_cast<std::size_t>(ryaku)], true);
  // Writes the value back, so a stored number outside 0 to 2 becomes 0 in gPrnSet as well.
  Option1_Click(ryaku);
  Text1->setText(qs(p.HtmlHome));
  // "+0" is marked first and stays when the stored size matches none of the seven texts; HtmlSize
  // itself changes on a click.
  setRadio(Optsize[2], true);
  for (int i = 0; i < 7; ++i)
    if (p.HtmlSize == kSizes[i]) {
      setRadio(Optsize[static_cast<std::size_t>(i)], true);
      break;
    }
  // A kind that is not one of the three pages, such as one left by another print window, opens as
  // 14, the teachers' page.
  const int kind = p.PrnBANGO == 20 ? 20 : p.PrnBANGO == 15 ? 15 : 14;
  setRadio(Option2[static_cast<std::size_t>(kind)], true);
  Option2_Click(kind);
  gPrnRun.WrapLetters = p.Letters;
  setCheck(chksen, p.Senflg == 1);
  // Called for a ticked box, so that a stored 1 goes through the same saving and enabling as a
  // click.
  if (chksen->isChecked()) chksen_Click();
  setCheck(ChkScls, p.SenClsflg != 0);
  if (ChkScls->isChecked()) ChkScls_Click();
  // The class-span option applies to lesson groups printed in detail, so it can be used just while
  // chksen is ticked.
  ChkScls->setEnabled(chksen->isChecked());
  setCheck(CheckFRAME, p.FRAME != 0);
  if (CheckFRAME->isChecked()) CheckFRAME_Click();
  setCheck(CheckDATE, p.DATE == 1);
  CommandDate->setEnabled(CheckDATE->isChecked());
  // A stored date switch without a first date asks for the dates now.
  if (CheckDATE->isChecked()) CheckDATE_Click();
  for (int f = 0; f < 3; ++f) showNumbers(f);
  Option2_Click(kind);
  // The window offers 1 to 6 letters (６文字以上): its opening makes a set's
  // 7 to 9 of the print settings 6, which the print settings window then
  // shows.
  const int letters = p.Letters >= 1 && p.Letters <= 6 ? p.Letters : 6;
  setRadio(optLetter[static_cast<std::size_t>(letters)], true);
  optLetter_Click(letters);
  loading_ = false;
  sharedChanged();
  if (sGuideMsgSET(kGuideFlgHtmSettei,
                   {"形式を選択し設定を行いってからホームページ形式のＨＴＭＬファイルを書き出します。"
                    "\r\r"
                    "はじめに右の出力するHTML出力の形式をクリックして選択します。",
                    "必要な項目やオプションを指定します。"
                    "\r\r"
                    "「ＨＴＭＬ出力」ボタンをクリックして、出力対象の選択と出力順の設定のあと出力を行って下さい。"}))
    sInfoVisible();
}

// Brings the controls in line after another window has changed gPrnSet. The letters are corrected
// last, when everything else is already shown, because optLetter_Click announces a change itself.
// With 8 stored, the button for 6 is marked and 6 is written back; a further call then finds a
// value in range and announces nothing.
void fmdcPrnSettei2::showShared() {
  const PrintSettings& p = gPrnSet;
  setRadio(Option1[static_cast<std::size_t>(p.Ryaku >= 0 && p.Ryaku <= 2 ? p.Ryaku : 0)], true);
  // The window offers 1 to 6 letters: 7 to 9 set meanwhile in the print
  // settings become 6 here, as at its opening, so that what it shows is what
  // its output cuts to, and the print settings show the 6 in turn.
  const bool outside = p.Letters < 1 || p.Letters > 6;
  setRadio(optLetter[static_cast<std::size_t>(outside ? 6 : p.Letters)], true);
  setCheck(chksen, p.Senflg == 1);
  setCheck(ChkScls, p.SenClsflg != 0);
  ChkScls->setEnabled(chksen->isChecked());
  setCheck(CheckFRAME, p.FRAME != 0);
  setDateSwitch(CheckDATE, CommandDate, p.DATE == 1);
  for (int f = 0; f < 3; ++f) showNumbers(f);
  if (outside) optLetter_Click(6);
}

void fmdcPrnSettei2::sharedChanged() {
  if (!loading_) sPrnSetShow(ClassName());
}

void fmdcPrnSettei2::showNumbers(int family) {
  const ItemOrder& o = itemsOf(family);
  for (int i = 0; i < 4; ++i) {
    // Slot 0 of the order is not an item: item i has its position in slot i + 1, and 0 there means
    // it is off.
    const int16_t n = o[static_cast<std::size_t>(i) + 1];
    txtItem[static_cast<std::size_t>(family)][static_cast<std::size_t>(i)]->setText(n > 0 ? QString::number(n) : QString());
    setCheck(chkItem[static_cast<std::size_t>(family)][static_cast<std::size_t>(i)], n > 0);
  }
}

// Makes the page kind current and opens the items of its family alone: 15 enables family 1 and
// disables 0 and 2. Boxes and frame are switched together, because in Qt a box disabled by itself
// stays so when its frame is enabled again.
void fmdcPrnSettei2::Option2_Click(int kind) {
  gPrnSet.PrnBANGO = static_cast<int16_t>(kind);
  const int on = familyOf(kind);
  for (int f = 0; f < 3; ++f) {
    itemFrame[static_cast<std::size_t>(f)]->setEnabled(f == on);
    for (QCheckBox* c : chkItem[static_cast<std::size_t>(f)]) c->setEnabled(f == on);
  }
}

void fmdcPrnSettei2::Optsize_Click(int i) { gPrnSet.HtmlSize = kSizes[i]; }

void fmdcPrnSettei2::Option1_Click(int i) {
  gPrnSet.Ryaku = static_cast<int16_t>(i);
  sharedChanged();
}

void fmdcPrnSettei2::optLetter_Click(int i) {
  gPrnSet.Letters = static_cast<int16_t>(i);
  // WrapLetters follows Letters, so the output under way cuts to the same number the window shows.
  gPrnRun.WrapLetters = static_cast<int16_t>(i);
  sharedChanged();
}

void fmdcPrnSettei2::chkItem_Click(int family, int item) {
  QCheckBox* box = chkItem[static_cast<std::size_t>(family)][static_cast<std::size_t>(item)];
  if (!box->isEnabled()) return;
  // After a refusal the box gets its tick back, and nothing is announced because the order shown
  // still holds.
  if (!sPrnItemTick(itemsOf(family), item, box->isChecked(), "HTML設定")) {
    setCheck(box, true);
    return;
  }
  showNumbers(family);
  sharedChanged();
}

void fmdcPrnSettei2::chksen_Click() {
  gPrnSet.Senflg = chksen->isChecked() ? 1 : 0;
  // Greys the class-span box without touching SenClsflg, so its tick is still there when chksen
  // comes on again.
  ChkScls->setEnabled(chksen->isChecked());
  saveNow("Senflg", gPrnSet.Senflg);
  sharedChanged();
}

void fmdcPrnSettei2::ChkScls_Click() {
  gPrnSet.SenClsflg = ChkScls->isChecked() ? 1 : 0;
  saveNow("SenClsflg", gPrnSet.SenClsflg);
  sharedChanged();
}

void fmdcPrnSettei2::CheckFRAME_Click() {
  gPrnSet.FRAME = CheckFRAME->isChecked() ? 1 : 0;
  saveNow("FRAME", gPrnSet.FRAME);
}

void fmdcPrnSettei2::CheckDATE_Click() {
  gPrnSet.DATE = CheckDATE->isChecked() ? 1 : 0;
  sDateSwitchesShow();
  // Dates switched on with a blank first date bring up the date window at once. Form_Load relies
  // on this as well.
  if (CheckDATE->isChecked() && Trim(gPrnSet.DATEs[1]).empty()) CommandDate_Click();
}

void fmdcPrnSettei2::CommandDate_Click() {
  // 0 stands for the print settings' dates; the text-output window sets 1 before opening the same
  // window.
  gPrnWin.DateSel = 0;
  fFormShow(kFrmDateSet, true);
}

void fmdcPrnSettei2::comPrnSetOK_Click(int index) {
  // Set before either branch, since unloadProcedure reads it: 0 saves and closes, while 2 also
  // opens the target window.
  pressed = index;
  if (index == 0) Unload();
  // The window stays the user's through its output: shown under the target
  // window, and the one drawn active under the save dialog and the end
  // message once the target window has gone; the output shows it again as
  // it stands.
  if (index == 2) unloadProcedure();
}

// Text1 has no change handler, so the box is read here, just before the save. Other code reaches
// this by its published name, which keeps a page typed in but not yet saved.
void fmdcPrnSettei2::SetteiKeep() {
  // The home page box is the way to change the page the output links back to.
  gPrnSet.HtmlHome = Text1->text().toStdString();
  htmSetteiSave();
  prnSetteiSave();
}

void fmdcPrnSettei2::Form_Unload(int& cancel) {
  (void)cancel;
  unloadProcedure();
}

// Runs from the output button and from the unload. The settings are saved in both cases, and the
// target window follows for the button alone.
void fmdcPrnSettei2::unloadProcedure() {
  SetteiKeep();
  if (pressed == 2) {
    // The kind and the way of the output under way are shared with the
    // print window, which sets them to its own kinds and to its live
    // preview beside this window: the output is the page kind this window
    // shows, into files.
    for (int k : {14, 15, 20})
      if (Option2[static_cast<std::size_t>(k)]->isChecked()) gPrnSet.PrnBANGO = static_cast<int16_t>(k);
    gPrnRun.Mode = kPrnToPrinter;
    gPrnRun.TextOut = 0;
    // Taken after the kind has been read back from the buttons, so caption and target window agree
    // with it: kind 20 gives family 2 and opens fmdcPrnFrm5.
    const int f = familyOf(gPrnSet.PrnBANGO);
    gPrnWin.TaisyoCaption = kTarget[f][0];
    gPrnWin.TaisyoOK = kTaisyoOKHtml;
    fFormShow(kTarget[f][1], false);
  }
  // Cleared so that closing the window after an output saves the settings without opening the
  // target window again.
  pressed = 0;
}

}  // namespace hm
