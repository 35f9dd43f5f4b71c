/*
 * Edits the title, memo, heading-name and date switches directly in the shared gPrnSet, with no
 * working copy to confirm or discard. The constructor fills the controls from that set, and the
 * tick boxes share one handler, Check_Click, which passes each change to sPrnFrameBoxSET. Handlers
 * end by calling the preview of fmdcPrnSettei by name. The set is written out by prnSetteiSave on
 * closing, or when the published keep procedure is called.
 */
#include "print/fmdcprnsetteit.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>

#include "common/helpers.h"
#include "common/print/prnsettings.h"
#include "mainwin/formopen.h"
#include "platform/forms.h"
#include "platform/qt/controls.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "common/globals.h"
#include "print/core/dateset.h"
#include "print/core/prnsettei.h"
#include "print/core/prnwinstate.h"
#include "print/prncontrols.h"

namespace hm {

fmdcPrnSetteiT::fmdcPrnSetteiT() : Form("fmdcPrnSetteiT") {
  setCaption("タイトルやメモの印刷設定");
  auto* f17 = new QGroupBox(this);
  Twips::place(f17, 60, 60, 3760, 1260);
  CheckNNoPrint = check(f17, "枠外のタイトルや日時や頁などを印刷しない", 80, 100, 3620);
  CheckNNoPrintN = check(f17, "時間割名を印字", 320, 360, 3380);
  CheckNNoPrintP = check(f17, "ページを印字", 320, 620, 3380);
  CheckNNoPrintT = check(f17, "先生名などの項目ﾀｲﾄﾙを印字", 320, 880, 3380);
  CheckKobetu = check(this, "時間割形式では個々にタイトルとメモを印字", 140, 1400, 3680);
  auto* f10 = new QGroupBox(this);
  Twips::place(f10, 60, 1700, 3760, 760);
  ChkCMT = check(f10, "コメント行(メモ)を印字", 80, 80, 3600);
  TextCMT = new QLineEdit(f10);
  Twips::place(TextCMT, 80, 360, 3600, 300);
  // The three options take the frame's whole width, each caption a few
  // pixels clear of the next option's circle.
  auto* f14 = new QGroupBox("見出し部分の名称設定", this);
  Twips::place(f14, 60, 2520, 3810, 540);
  static const char* const kOpt[3] = {"名称を使用", "略称１を使用", "略称２を使用"};
  auto* g = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    Option4[i] = new QRadioButton(QString::fromUtf8(kOpt[i]), f14);
    // Each pair is left and width: 80 + 1140 ends at 1220, 40 before the next option at 1260, and
    // the last ends at 3780 inside the 3810 frame.
    static const double kPlace[3][2] = {{80, 1140}, {1260, 1230}, {2535, 1245}};
    Twips::place(Option4[i], kPlace[i][0], 240, kPlace[i][1], 240);
    // The ids 0 to 2 are the values kept in RyakuM, so the order of the captions must not change
    // on its own.
    g->addButton(Option4[i], i);
    connect(Option4[i], &QRadioButton::clicked, this, [this, i] { Option4_Click(i); });
  }
  CheckDATE = check(this, "曜日欄に日付も出力する", 140, 3160, 2400);
  CommandDate = button(this, "日付設定", 2640, 3120, 1140, 320, QColor());
  comPrnSetOK = button(this, "閉じる", 2640, 3540, 1140, 360, QColor());
  for (QCheckBox* b : {CheckNNoPrint, CheckNNoPrintN, CheckNNoPrintP, CheckNNoPrintT, CheckKobetu, ChkCMT, CheckDATE})
    connect(b, &QCheckBox::clicked, this, [this, b] { Check_Click(b); });
  connect(CommandDate, &QPushButton::clicked, this, [this] { CommandDate_Click(); });
  connect(comPrnSetOK, &QPushButton::clicked, this, [this] {
    prnSetteiSave();
    Unload();
  });
  TextCMT->installEventFilter(this);
  // Return commits the memo by the same route as leaving the box, so the handler can run twice for
  // one text; the second run stores the same value again.
  connect(TextCMT, &QLineEdit::returnPressed, this, [this] { TextCMT_LostFocus(); });
  sReturnOwn(TextCMT);
  // Published under names so that other windows can reach these procedures without holding a
  // pointer to this one.
  publish("CheckDATE_Off", [this] { CheckDATE_Off(); });
  publish("DateSwitchShow", [this] { setDateSwitch(CheckDATE, CommandDate, gPrnSet.DATE == 1); });
  publish(kSetteiKeepProc, [] { prnSetteiSave(); });

  // Load.
  Move(0, 0, 4000, 4400);
  const PrintSettings& p = gPrnSet;
  // setChecked does not emit clicked, so loading does not run Check_Click. That is why the
  // dependent controls are enabled or disabled by hand here.
  CheckNNoPrint->setChecked(p.gintNNoPage == 1);
  CheckNNoPrintN->setChecked(p.gintNNoPageN == 1);
  CheckNNoPrintP->setChecked(p.gintNNoPageP == 1);
  CheckNNoPrintT->setChecked(p.gintNNoPageT == 1);
  for (QCheckBox* b : {CheckNNoPrintN, CheckNNoPrintP, CheckNNoPrintT}) b->setEnabled(CheckNNoPrint->isChecked());
  CheckDATE->setChecked(p.DATE == 1);
  CommandDate->setEnabled(CheckDATE->isChecked());
  // An out-of-range value falls back to 0 before it indexes Option4: a stored 5 selects the first
  // option. The result is written back so that the set agrees with the button shown.
  const int r = p.RyakuM >= 0 && p.RyakuM <= 2 ? p.RyakuM : 0;
  Option4[static_cast<std::size_t>(r)]->setChecked(true);
  gPrnSet.RyakuM = static_cast<int16_t>(r);
  ChkCMT->setChecked(p.CMTFlg == 1);
  TextCMT->setEnabled(ChkCMT->isChecked());
  TextCMT->setText(QString::fromStdString(p.CMTTEXT));
  CheckKobetu->setChecked(p.KOBETU == 1);
  // A ticked date box with no first text asks for the dates at once.
  if (CheckDATE->isChecked() && Trim(gPrnSet.DATEs[1]).empty()) CommandDate_Click();
  Show();
  DoEvents();
  const std::string br = "\r\r";
  if (sGuideMsgSET(kGuideFlgPrnSetteiT,
                   {std::string("日付やタイトル・メモの設定を行います。「閉じる」と印刷設定に戻ります。") + br +
                    "はじめに右上の印刷する帳票をクリックして選択します。" + br +
                    "必要な項目や印刷のオプションを指定します。" + br +
                    "下にある「対象の印刷とプレビュー＆印刷」ボタンをクリックして印刷対象の選択と印刷順の設定を行い、" + "\r" +
                    "プレビューによる確認のあと印刷を行って下さい"}))
    sInfoVisible();
  SaveSetting(kAppName, "Print", "ErrPrinter", "");
}

void fmdcPrnSetteiT::preview() { callForms("fmdcPrnSettei", "PicPreView_Paint"); }

void fmdcPrnSetteiT::Check_Click(QCheckBox* box) {
  const bool on = box->isChecked();
  // Whatever matches none of the named boxes is taken as the date box, so a new box wired to this
  // handler needs its own case in this chain.
  const PrnFrameBox which = box == CheckNNoPrint ? PrnFrameBox::NoPage : box == CheckNNoPrintN ? PrnFrameBox::Name
                          : box == CheckNNoPrintP ? PrnFrameBox::Page : box == CheckNNoPrintT ? PrnFrameBox::Title
                          : box == CheckKobetu ? PrnFrameBox::Kobetu : box == ChkCMT ? PrnFrameBox::Comment
                          : PrnFrameBox::Date;
  // The result tells whether the dates have to be asked for now.
  const bool askDates = sPrnFrameBoxSET(which, on);
  // Only the enabling follows the main box; the ticks of the three boxes below it stay as they
  // are.
  if (box == CheckNNoPrint)
    for (QCheckBox* b : {CheckNNoPrintN, CheckNNoPrintP, CheckNNoPrintT}) b->setEnabled(on);
  else if (box == ChkCMT) TextCMT->setEnabled(on);
  else if (box == CheckDATE) sDateSwitchesShow();
  if (askDates) {
    // CommandDate_Click redraws the preview itself, so returning here avoids a second redraw.
    CommandDate_Click();
    return;
  }
  preview();
}

void fmdcPrnSetteiT::Option4_Click(int i) {
  // Changes the set in memory only; it is written out on closing.
  gPrnSet.RyakuM = static_cast<int16_t>(i);
  preview();
}

void fmdcPrnSetteiT::TextCMT_LostFocus() {
  gPrnSet.CMTTEXT = Trim(TextCMT->text().toStdString());
  // Text in the memo box switches the memo line on, while clearing the text does not switch it
  // off. The text is trimmed first, so blanks alone count as empty.
  if (!gPrnSet.CMTTEXT.empty() && !ChkCMT->isChecked()) {
    ChkCMT->setChecked(true);
    // The setChecked above sends no clicked signal, so the handler is called directly to store the
    // flag; it also redraws the preview, hence the return.
    Check_Click(ChkCMT);
    return;
  }
  preview();
}

void fmdcPrnSetteiT::CommandDate_Click() {
  // Set before the date window opens, so that the window starts with this selection.
  gPrnWin.DateSel = 0;
  fFormShow(kFrmDateSet, true);
  preview();
}

void fmdcPrnSetteiT::CheckDATE_Off() {
  CheckDATE->setChecked(false);
  // Called by hand because unticking in code emits no clicked signal; without it the box would
  // look off while the set kept the dates on.
  Check_Click(CheckDATE);
}

bool fmdcPrnSetteiT::eventFilter(QObject* o, QEvent* e) {
  // Qt also sends FocusOut when the whole window loses activation, so the memo is committed then
  // too. The event is still handed on to the base filter.
  if (o == TextCMT && e->type() == QEvent::FocusOut) TextCMT_LostFocus();
  return Form::eventFilter(o, e);
}

void fmdcPrnSetteiT::Form_Unload(int& cancel) {
  (void)cancel;
  // Covers closing by routes other than the close button, which has already saved by the time it
  // unloads.
  prnSetteiSave();
}

}  // namespace hm
