// The band-slide tool's edition of 印刷設定: fewer kinds, its own captions,
// two lesson-group boxes in place of the builder's choices, the page-frame
// boxes of the title and memo settings in the window itself, and a live
// view moved by arrows instead of paged.
#include <QEvent>
#include <QLineEdit>
#include <algorithm>

#include "common/globals.h"
#include "mainwin/formopen.h"
#include "platform/qt/appfont.h"
#include "platform/qt/controls.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/core/dateset.h"
#include "print/core/prnwinstate.h"
#include "print/fmdcprnsettei.h"
#include "print/prncontrols.h"

namespace hm {

namespace {

QString qs(const char* s) { return QString::fromUtf8(s); }

// The live view's viewport, as in the builder's edition.
constexpr double kViewW = 5100, kViewH = 5160;

}  // namespace

void fmdcPrnSettei::applyToolEdition() {
  Frame16->setTitle(qs("印刷する帳票の選択"));
  for (const PrnKindButton& b : fPrnKindButtons())
    if (!fPrnToolKind(b.kind)) optSenakuPrn1[static_cast<std::size_t>(b.kind)]->hide();
  comPrnSetOK[4]->hide();
  Option1[0]->setText(qs("ﾌﾙﾈｰﾑを使用"));
  Option3[8]->hide();
  comPrnSetFont->setText(qs("設定"));
  CheckPrnALL->setText(qs("時限が横軸の一覧印刷で全内訳を複数行に印字"));
  CheckPrnALL->setFont(fJapaneseFont(7.8));
  CheckLCNT->hide();

  // The lesson-group contents as three boxes where the builder has its frame.
  Frame15->hide();
  ChkScls->setParent(this);
  ChkScls->setText(qs("選択で1-1､1-2の複数のｸﾗｽを、1-12と印字"));
  Twips::place(ChkScls, 120, 5880, 3800, 240);
  ChkScls->show();
  ChkSenSmall = check(this, "選択科目の内容を小さく印字", 120, 6120, 3800);
  ChkSenMei = check(this, "選択授業の明細行で対応する内容のみ印字", 120, 6360, 3800);
  for (QCheckBox* b : {ChkSenSmall, ChkSenMei}) connect(b, &QCheckBox::clicked, this, [this] { ChkSen_Click(); });

  // The page frame, which the builder sets in its title and memo window.
  CheckNNoPrint = check(this, "枠外のタイトルや日時や頁などを印刷しない", 120, 6660, 3800);
  CheckNNoPrintN = check(this, "時間割名を印字", 360, 6900, 1600);
  CheckNNoPrintP = check(this, "ページを印字", 2000, 6900, 1600);
  CheckNNoPrintT = check(this, "先生名などの項目ﾀｲﾄﾙを印字", 360, 7140, 3400);
  ChkCMT = check(this, "コメント行を印字", 120, 7420, 1720);
  TextCMT = new QLineEdit(this);
  Twips::place(TextCMT, 1860, 7390, 1900, 300);
  comPrnSetOK[5]->hide();
  CheckDATE = check(this, "曜日欄に日付も出力する", 4080, 6300, 2400);
  // Above the preview button (6540 and 290 high, not 6600 and 320, which
  // lay over it).
  CommandDate = button(this, "日付設定", 6000, 6540, 980, 290, QColor());
  for (QCheckBox* b : {CheckNNoPrint, CheckNNoPrintN, CheckNNoPrintP, CheckNNoPrintT, ChkCMT, CheckDATE})
    connect(b, &QCheckBox::clicked, this, [this, b] { FrameBox_Click(b); });
  connect(CommandDate, &QPushButton::clicked, this, [this] { CommandDate_Click(); });
  connect(TextCMT, &QLineEdit::editingFinished, this, [this] { TextCMT_LostFocus(); });

  // The live view: enlarge, reduce and four arrows; no pages.
  Command1[4]->setText(qs("拡"));
  Command1[5]->setText(qs("縮"));
  Twips::place(Command1[4], 1700, 280, 420, 300);
  Twips::place(Command1[5], 2140, 280, 420, 300);
  for (QWidget* w : std::initializer_list<QWidget*>{Command1[6], Command2[1], Command2[2], Label9}) w->hide();
  static const char* const kArrow[4] = {"∧", "∨", "＜", "＞"};
  for (int i = 0; i < 4; ++i) {
    CommandMove[static_cast<std::size_t>(i)] = button(Frame12, kArrow[i], 2700 + 440 * i, 280, 420, 300, QColor());
    connect(CommandMove[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { CommandMove_Click(i); });
  }
}

void fmdcPrnSettei::toolPaint() {
  const PrintSettings& p = gPrnSet;
  setCheck(ChkSenSmall, p.Senflg == 1 && p.SenMeiflg != 1);
  setCheck(ChkSenMei, p.Senflg == 1 && p.SenMeiflg == 1);
  setCheck(CheckNNoPrint, p.gintNNoPage == 1);
  setCheck(CheckNNoPrintN, p.gintNNoPageN == 1);
  setCheck(CheckNNoPrintP, p.gintNNoPageP == 1);
  setCheck(CheckNNoPrintT, p.gintNNoPageT == 1);
  for (QCheckBox* b : {CheckNNoPrintN, CheckNNoPrintP, CheckNNoPrintT}) b->setEnabled(p.gintNNoPage == 1);
  setCheck(ChkCMT, p.CMTFlg == 1);
  TextCMT->setText(QString::fromStdString(p.CMTTEXT));
  TextCMT->setEnabled(p.CMTFlg == 1);
  setCheck(CheckDATE, p.DATE == 1);
  CommandDate->setEnabled(p.DATE == 1);
}

void fmdcPrnSettei::toolEnable(const PrnEnable& e) {
  // The two boxes stand for the builder's choice of the member subjects.
  const bool sen = e.on[static_cast<std::size_t>(kCtlOptSen)];
  ChkSenSmall->setEnabled(sen);
  ChkSenMei->setEnabled(sen);
}

void fmdcPrnSettei::ChkSen_Click() {
  // The boxes choose one way of printing the members: ticking one clears
  // the other.
  QObject* from = sender();
  if (from == ChkSenSmall && ChkSenSmall->isChecked()) setCheck(ChkSenMei, false);
  if (from == ChkSenMei && ChkSenMei->isChecked()) setCheck(ChkSenSmall, false);
  sPrnToolSenSET(ChkSenSmall->isChecked(), ChkSenMei->isChecked());
  setRadio(OptSen[gPrnSet.Senflg == 1 ? 1 : 0], true);
  setRadio(OptsenM[gPrnSet.SenMeiflg == 1 ? 1 : 0], true);
  sPrnEnableSET();
  PicPreView_Paint();
}

void fmdcPrnSettei::FrameBox_Click(QCheckBox* box) {
  const bool on = box->isChecked();
  const PrnFrameBox which = box == CheckNNoPrint ? PrnFrameBox::NoPage : box == CheckNNoPrintN ? PrnFrameBox::Name
                          : box == CheckNNoPrintP ? PrnFrameBox::Page : box == CheckNNoPrintT ? PrnFrameBox::Title
                          : box == ChkCMT ? PrnFrameBox::Comment : PrnFrameBox::Date;
  const bool askDates = sPrnFrameBoxSET(which, on);
  if (box == CheckNNoPrint)
    for (QCheckBox* b : {CheckNNoPrintN, CheckNNoPrintP, CheckNNoPrintT}) b->setEnabled(on);
  else if (box == ChkCMT) TextCMT->setEnabled(on);
  else if (box == CheckDATE) sDateSwitchesShow();
  if (askDates) {
    CommandDate_Click();
    return;
  }
  PicPreView_Paint();
}

void fmdcPrnSettei::TextCMT_LostFocus() {
  gPrnSet.CMTTEXT = Trim(TextCMT->text().toStdString());
  if (!gPrnSet.CMTTEXT.empty() && !ChkCMT->isChecked()) {
    setCheck(ChkCMT, true);
    FrameBox_Click(ChkCMT);
    return;
  }
  PicPreView_Paint();
}

void fmdcPrnSettei::CommandDate_Click() {
  gPrnWin.DateSel = 0;
  fFormShow(kFrmDateSet, true);
  PicPreView_Paint();
}

void fmdcPrnSettei::CommandMove_Click(int dir) {
  // A quarter of the viewport a click, never past the page's edges.
  if (gPrnSet.EViewZ < 1) return;
  double left = PicPreView->Left(), top = PicPreView->Top();
  const double minLeft = std::min(0.0, kViewW - PicPreView->Width());
  const double minTop = std::min(0.0, kViewH - PicPreView->Height());
  switch (dir) {
    case 0: top += kViewH / 4; break;
    case 1: top -= kViewH / 4; break;
    case 2: left += kViewW / 4; break;
    default: left -= kViewW / 4; break;
  }
  placeSurface(std::clamp(left, minLeft, 0.0), std::clamp(top, minTop, 0.0));
}

}  // namespace hm
