/*
 * Lets one teacher be picked from radio buttons, keyed by teacher number from 1, for the request
 * held in JisyuReq. The constructor creates the buttons, lays them out through Form_Paint and then
 * marks each by its fJisyuCategory; a change of text size runs Form_Paint again. The command
 * buttons record in closeKind_ how the window is to close, and Form_Unload alone decides whether
 * the choice is applied, dropped or still missing.
 */
#include "proposals/frmjiteachsel.h"

#include <QButtonGroup>
#include <cmath>

#include "common/globals.h"
#include "common/namelist.h"
#include "mainwin/formpos.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/caption_fit.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// Width, height and font of a teacher button at text size 10; other sizes scale them by size / 10.
constexpr double kTplW = 1280, kTplH = 220, kTplFont = 9;
constexpr int kHelpContext = 0;
constexpr double kSideW = 960;

QPushButton* button(QWidget* p, const char* text, const char* tip) {
  auto* b = new QPushButton(QString::fromUtf8(text), p);
  if (*tip) b->setToolTip(QString::fromUtf8(tip));
  return b;
}

// The lowest byte is red, so 0x0000FF becomes rgb(255,0,0).
QString qcolor(int32_t bgr) {
  return QString("color: rgb(%1,%2,%3)").arg(bgr & 0xFF).arg((bgr >> 8) & 0xFF).arg((bgr >> 16) & 0xFF);
}

}  // namespace

frmJiTeachSEL::frmJiTeachSEL() : Form("frmJiTeachSEL", Kind::Dialog) {
  if (mdi2018* m = mdi2018::instance()) setParent(m, Qt::Dialog);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setCaption("自習監督（補充）する先生の設定");
  // Taken once at opening; the categories and the final sJisyuSelApply both work from it.
  req_ = JisyuReq;
  Label1 = new QLabel(QString::fromUtf8("この時間に授業のない先生が選択できます。対象ｸﾗｽの授業を持っている先生は緑色と"
                                        "オレンジ色で表示されています。赤色とオレンジ色で表示の先生は、自習監督を入れると"
                                        "オプションの時間数などを超過します"),
                      this);
  Label1->setWordWrap(true);
  Label1->setFont(fJapaneseFont(7.8));
  comSenPrn1[0] = button(this, "設 定", "選択された先生を出力します");
  setDefaultButton(comSenPrn1[0]);
  comSenPrn1[1] = button(this, "ｷｬﾝｾﾙ", "取りやめます");
  setCancelButton(comSenPrn1[1]);
  comSenPrn1[4] = button(this, "表示頁切替", "");
  Command6 = button(this, "検 索", "先生名称を検索し検索文字列が含まれている最初に見つけた先生を選択します");
  Command1 = button(this, "ﾍﾙﾌﾟ", "");
  for (int i : {0, 1, 4}) connect(comSenPrn1[i], &QPushButton::clicked, this, [this, i] { comSenPrn1_Click(i); });
  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  Frame4 = new QGroupBox(this);
  Label2 = new QLabel(QString::fromUtf8("文字サイズ"), Frame4);
  Twips::place(Label2, 60, 60, 840, 220);
  // The size itself is the index into Option4, so only 7, 10 and 13 have a button.
  const std::pair<int, const char*> sizes[] = {{7, "小"}, {10, "中"}, {13, "大"}};
  int row = 0;
  for (auto [s, text] : sizes) {
    Option4[s] = new QRadioButton(QString::fromUtf8(text), Frame4);
    Twips::place(Option4[s], 120, 320 + row++ * 260, 700, 240);
    const int index = s;
    connect(Option4[s], &QRadioButton::clicked, this, [this, index] { Option4_Click(index); });
  }
  // The size buttons sit in Frame4 and stay out of this group, so choosing a size does not clear
  // the teacher.
  auto* group = new QButtonGroup(this);
  const TimetableData& d = gData;
  // Teachers count from 1, so a table of 51 entries allows at most 50 whatever TeachCnt says.
  const int count = std::min<int>(d.TeachCnt, static_cast<int>(d.TeachTbl.size()) - 1);
  for (int t = 1; t <= count; ++t) {
    auto* o = new QRadioButton(QString::fromStdString(fMasterName(4, t)), this);
    group->addButton(o, t);
    chkSenPrn1[t] = o;
  }
  size_ = fFontRatioT(static_cast<int>(Val(GetSetting(kAppName, "SIZE", "FontRatioT", "10"))));
  Option4[size_]->setChecked(true);
  Form_Paint(false);
  for (int t = 1; t <= count; ++t) {
    const JisyuCategory c = fJisyuCategory(req_, t);
    QRadioButton* o = chkSenPrn1[t];
    o->setToolTip(QString::fromStdString(c.tip));
    if (!c.enabled) o->setEnabled(false);
    // A negative colour leaves the button in its normal one.
    if (c.color >= 0) o->setStyleSheet(qcolor(c.color));
  }
  if (!layout_.topLeft) sFormPosOverMain(*this);
}

void frmJiTeachSEL::Form_Paint(bool relayout) {
  double maxW = screenTwips().width;
  if (mdi2018* m = mdi2018::instance())
    if (maxW > Twips::fromPixels(m->width())) maxW = Twips::fromPixels(m->width()) - 300;
  const int count = static_cast<int>(chkSenPrn1.size());
  layout_ = fJisyuLayout(count, size_, maxW);
  // Another text size can leave fewer pages than the one on view, which then falls back to the
  // first.
  if (page_ < 1 || page_ > layout_.pages) page_ = 1;
  setWidth(layout_.width);
  setHeight(layout_.height);
  if (layout_.topLeft) Move(0, 0);
  // Read after the resize, because the right-hand column is placed from the new client width.
  const double w = ScaleWidth(), h = ScaleHeight();
  Twips::place(Label1, 120, 40, w - 240, 660);
  const double side = w - 200 - kSideW;
  Twips::place(comSenPrn1[0], side, 750, kSideW, 360);
  Twips::place(comSenPrn1[1], side, 1200, kSideW, 360);
  Twips::place(Command6, side, 1650, kSideW, 360);
  Twips::place(Command1, side, 2100, kSideW, 360);
  Twips::place(comSenPrn1[4], side, 2550, kSideW, 360);
  // Near the bottom edge, but never above 3000, as the page button ends at 2550 + 360 = 2910.
  Twips::place(Frame4, side, std::max(3000.0, h - 1200), kSideW, 1140);
  comSenPrn1[4]->setVisible(layout_.pages >= 2);
  comSenPrn1[4]->setEnabled(layout_.pages >= 2);
  const double font = size_ * kTplFont / 10;
  for (auto& [t, o] : chkSenPrn1) {
    // Size 13 gives 1664 + 50 + 200 = 1914 twips, size 7 gives 896 + 50 = 946.
    double bw = size_ * kTplW / 10;
    if (size_ != 10) bw += 50;
    if (size_ == 13) bw += 200;
    double f = font;
    if (relayout) {
      const int len = Len(fMasterName(4, t));
      // The cuts add up: nine characters at size 10 give 9 - 2 - 1.5 = 5.5 points. At size 7 the
      // result would be 2.8, which the floor of 4 raises.
      if (len >= 6) f -= 2;
      if (len >= 9) f -= 1.5;
    }
    o->setFont(fJapaneseFont(std::max(f, 4.0)));
    Twips::place(o, fJisyuLeft(layout_, size_, t), fJisyuTop(layout_, t), bw, size_ * kTplH / 10);
    sCaptionFontToFit(o);
    o->setVisible((t - 1) / layout_.P + 1 == page_);
  }
}

void frmJiTeachSEL::Option4_Click(int index) {
  size_ = fFontRatioT(index);
  SaveSetting(kAppName, "SIZE", "FontRatioT", std::to_string(size_));
  // The size is saved in any case, but a window not yet visible is not laid out again.
  if (Visible()) Form_Paint(true);
}

void frmJiTeachSEL::comSenPrn1_Click(int index) {
  if (index == 0) {
    closeKind_ = 1;
    Unload();
  } else if (index == 1) {
    // Asked before closeKind_ is set, so a No leaves the dialog as it was.
    if (MsgBox("自習監督の設定を取りやめます", MsgButtons::YesNo, MsgIcon::None, "キャンセル") == MsgAnswer::Yes) {
      closeKind_ = 2;
      Unload();
    }
  } else if (index == 4) {
    // Goes round to page 1 after the last. Only visibility changes, so a teacher chosen on another
    // page stays chosen.
    page_ = page_ >= layout_.pages ? 1 : page_ + 1;
    for (auto& [t, o] : chkSenPrn1) o->setVisible((t - 1) / layout_.P + 1 == page_);
  }
}

void frmJiTeachSEL::Command6_Click() {
  // The input box can let events run, and the flag keeps a second search from starting inside the
  // first.
  if (searching_ || chkSenPrn1.empty()) return;
  searching_ = true;
  const std::string typed = InputBox(std::string("検索する先生名称を入力してください") + "\r\r" +
                                         "名称に検索文字列が含まれる最初に見つけた先生を選択します",
                                     "先生名称の検索");
  const std::string key = Trim(typed);
  if (!key.empty()) {
    bool found = false;
    // The first name containing the text wins and the search stops; blank input ends without a
    // message.
    for (auto& [t, o] : chkSenPrn1)
      if (fMasterName(4, t).find(key) != std::string::npos) {
        o->setChecked(true);
        found = true;
        break;
      }
    if (!found)
      MsgBox("[" + typed + "]を含む先生が見つかりませんでした", MsgButtons::OK, MsgIcon::Critical, "先生名称の検索");
  }
  DoEvents();
  searching_ = false;
}

void frmJiTeachSEL::Command1_Click() { sHelpDisp(kHelpContext); }

void frmJiTeachSEL::Form_Unload(int& cancel) {
  int16_t chosen = 0;
  for (auto& [t, o] : chkSenPrn1)
    if (o->isChecked()) {
      chosen = static_cast<int16_t>(t);
      break;
    }
  // Cancelling leaves before the check for a choice, so nothing is applied even when a teacher is
  // marked.
  if (closeKind_ == 2) {
    Hide();
    return;
  }
  if (chosen == 0) {
    MsgBox("何も選択されていません。自習監督する先生をクリックして選択してください。", MsgButtons::OK, MsgIcon::None,
           "対象を選択してください");
    // Refuses the close so that a teacher can still be picked; this holds for every way of closing
    // but the cancel.
    cancel = 1;
    return;
  }
  Hide();
  sJisyuSelApply(req_, chosen);
}

}  // namespace hm
