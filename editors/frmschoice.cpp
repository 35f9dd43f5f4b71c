/*
 * Lets the user tick groups in a paged list, in one of two modes set by units_. With units_ false,
 * Form_Unload leaves the ticks in ChoiceList for a later command; with it true, each tick asks for
 * a new unit count and Form_Unload applies the counts itself. The two filters, the search and the
 * select-all button work through addTicks or setTick, so their ticks fire the same toggled signal
 * as a click by hand. relayout computes the pages and rowShow draws each group. Groups count from
 * 1 in chkSenPrn3, caption_, chosen_ and newCount_, and slot 0 is not a group.
 */
#include "editors/frmschoice.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "common/checklist.h"
#include "common/globals.h"
#include "common/namelist.h"
#include "common/options/bulkopt.h"
#include "engine/edits/koma/koma_shitei.h"
#include "engine/runs/siko.h"
#include "mainwin/combos.h"
#include "mainwin/formpos.h"
#include "mainwin/mdi2018.h"
#include "platform/dialogs.h"
#include "platform/qt/appfont.h"
#include "platform/qt/color.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr double kTemplatePoints = 9;
constexpr const char* kAskTitle = "確認";
constexpr const char* kNone = "選択合同展開ＴＴ授業が選択されていません。指定し直すときはＯＫをクリックしてください。";
constexpr const char* kGo = "指定の選択合同展開ＴＴ授業を処理します";

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Returns the widget it has placed, so that creating, placing and storing fit in one expression.
template <class W>
W* placed(W* w, double l, double t, double wd, double h) {
  Twips::place(w, l, t, wd, h);
  return w;
}

}  // namespace

// The units flag picks the form name, the caption, whether there is a search button and what a
// tick does. The handlers read it later as units_.
frmSChoice::frmSChoice(bool units) : Form(units ? "frmSTChoice" : "frmSChoicee", Kind::Dialog), units_(units) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setCaption(units ? "単位数を変更する選択合同展開ＴＴ授業の指定" : "選択合同展開ＴＴ授業の指定");
  auto button = [this](const char* caption, double l, double t, double w, double h) {
    auto* b = placed(new QPushButton(QString::fromUtf8(caption), this), l, t, w, h);
    return b;
  };
  comSenPrn3[0] = button("決 定", 60, 20, 972, 300);
  comSenPrn3[0]->setToolTip(QString::fromUtf8("指定の選択授業を処理対象にします"));
  comSenPrn3[1] = button("ｷｬﾝｾﾙ", 1080, 20, 972, 300);
  comSenPrn3[1]->setToolTip(QString::fromUtf8("取りやめます"));
  comSenPrn3[4] = button("表示頁切替", 0, 0, 1332, 540);
  // Only slots 0, 1 and 4 of this array are filled; a loop over all of it would meet null
  // pointers.
  for (int i : {0, 1, 4}) connect(comSenPrn3[i], &QPushButton::clicked, this, [this, i] { comSenPrn3_Click(i); });
  setCancelButton(comSenPrn3[1]);

  Label1 = placed(new QLabel(QString::fromUtf8("指定する選択合同展開ＴＴ授業にチェックをつけてください"), this), 2160,
                  96, 3420, 600);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Frame4 = placed(new QGroupBox(this), 60, 320, 2020, 340);
  // The frame is small for its texts at the window's 9 points.
  auto* label2 = placed(new QLabel(QString::fromUtf8("文字サイズ"), Frame4), 80, 90, 680, 200);
  label2->setFont(fJapaneseFont(7));
  const std::pair<int, const char*> sizes[] = {{13, "大"}, {10, "中"}, {7, "小"}};
  double left = 760;
  for (const auto& [ratio, caption] : sizes) {
    // Indexed by the ratio itself, so the slots between 7, 10 and 13 stay empty.
    Option4[ratio] = placed(new QRadioButton(QString::fromUtf8(caption), Frame4), left, 90, 400, 200);
    Option4[ratio]->setFont(fJapaneseFont(7));
    const int r = ratio;
    connect(Option4[ratio], &QRadioButton::clicked, this, [this, r] { Option4_Click(r); });
    left += r == 13 ? 420 : 400;
  }

  // The unit-count list has no search and starts its row further left.
  const double shift = units ? -240 : 0;
  if (!units) {
    Command6 = button("検 索", 60, 660, 720, 300);
    Command6->setToolTip(QString::fromUtf8("選択授業名を検索し検索文字列が含まれている選択合同展開TT授業を選択します"));
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  }
  comSenPrn1[2] = button("全選択", 840 + shift, 660, 732, 300);
  comSenPrn1[3] = button("全解除", 1680 + shift, 660, 732, 300);
  for (int i : {2, 3}) connect(comSenPrn1[i], &QPushButton::clicked, this, [this, i] { comSenPrn1_Click(i); });
  Combo1 = placed(new QComboBox(this), 2496 + shift, 660, 1140, 300);
  Combo2 = placed(new QComboBox(this), 3720 + shift, 660, 1140, 300);
  Combo2->setToolTip(QString::fromUtf8("学年にチェックをつけます"));

  // ---- load ----
  const TimetableData& d = gData;
  // The last usable group is the table's size less one, as slot 0 is not a group. Every per-group
  // array below is sized from n_, so n_ must not change afterwards.
  n_ = std::clamp<int>(d.SJyugyoCnt, 0, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  newCount_.assign(static_cast<std::size_t>(n_ + 2), 0);
  chosen_.assign(static_cast<std::size_t>(n_ + 2), SenItem{});
  // Each filter is filled while disabled so that filling chooses nothing.
  Combo2->setEnabled(false);
  sGakunenCombo(*Combo2, "");
  Combo2->insertItem(1, QString::fromUtf8("学年指定"));
  Combo2->setCurrentIndex(1);
  Combo2->setEnabled(true);
  Combo1->setEnabled(false);
  Combo1->addItem(QString());
  for (int s = 1; s <= d.LessonCnt && s < static_cast<int>(d.LessonTbl.size()); ++s)
    Combo1->addItem(qs(Trim(d.LessonTbl[s].Name.view())));
  // Inserted after the names are in, which pushes them down by one: subject 1 moves from index 1
  // to 2. Combo1_Click relies on this when it subtracts 1.
  Combo1->insertItem(1, QString::fromUtf8("科目指定"));
  Combo1->setCurrentIndex(1);
  Combo1->setEnabled(true);
  // The activated signal comes from the user's choice and not from setCurrentIndex, so filling the
  // lists cannot start a filter.
  connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
  connect(Combo2, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo2_Click(); });

  ratio_ = fCheckListRatio("FontRatioS");
  if (ratio_ == 7 || ratio_ == 10 || ratio_ == 13) {
    const QSignalBlocker block(Option4[ratio_]);
    Option4[ratio_]->setChecked(true);
  }
  caption_.assign(static_cast<std::size_t>(n_ + 1), std::string());
  chkSenPrn3.assign(static_cast<std::size_t>(n_ + 1), nullptr);
  for (int g = 1; g <= n_; ++g) {
    caption_[g] = fSChoiceCaption(g);
    if (units) caption_[g] += "(" + std::to_string(d.SJyugyoTbl[g].KomaCnt) + ")";
    auto* c = new QCheckBox(qs(caption_[g]), this);
    c->setToolTip(qs(Trim(d.SJyugyoTbl[g].Name.view())));
    QPalette p = c->palette();
    p.setColor(QPalette::WindowText, toQColor(fNameColor(5, g)));
    c->setPalette(p);
    // busy_ is set while chkSenPrn3_Click takes its own tick back, so that this does not call it
    // again. In the plain list a tick does nothing until the window closes.
    connect(c, &QCheckBox::toggled, this, [this, g](bool) {
      if (!busy_ && units_) chkSenPrn3_Click(g);
    });
    chkSenPrn3[g] = c;
  }
  // Needs the captions, boxes and ratio_ set above. The window is positioned only after it, when
  // its size is known.
  relayout(false);
  if (!layout_.toCorner) sFormPosOverMain(*this);
  publish("Form_Paint", [this] { Form_Paint(); });
}

// Width the list may use, from the main window and the screen. 99999 stands in when no primary
// screen is reported, and the screen's width stands in for a missing main window.
double frmSChoice::available() const {
  double widest = 99999;
  if (const QScreen* s = QGuiApplication::primaryScreen()) widest = Twips::fromPixels(s->availableGeometry().width());
  const mdi2018* m = mdi2018::instance();
  return fBulkAvailWidth(m ? m->Width() : widest, widest);
}

void frmSChoice::relayout(bool keepPage) {
  layout_ = fSChoiceLayout(n_, ratio_, available());
  if (layout_.toCorner)
    Move(0, 0, layout_.width, layout_.height);
  else
    Move(Left(), Top(), layout_.width, layout_.height);
  // page_ is settled before the rowShow loop, which compares each row's page with it. A page that
  // no longer exists after a font change becomes page 1.
  if (!keepPage || page_ < 1 || page_ > layout_.pages) page_ = 1;
  comSenPrn3[4]->setVisible(layout_.pageSwitch);
  comSenPrn3[4]->setEnabled(layout_.pageSwitch);
  if (layout_.pageSwitch) comSenPrn3[4]->move(Twips::toPixels(layout_.pageSwitchLeft), 0);
  for (int g = 1; g <= n_; ++g) rowShow(g);
  // Chains the boxes in group order, so Tab runs down the list whatever the layout.
  for (int g = 2; g <= n_; ++g) setTabOrder(chkSenPrn3[g - 1], chkSenPrn3[g]);
}

// Brings one box up to date with its caption, availability, font and place. It is called for every
// group on a relayout or page change, and for a single group after its count was entered.
void frmSChoice::rowShow(int g) {
  QCheckBox* c = chkSenPrn3[g];
  const std::string& cap = caption_[g];
  const SChoiceRow row = fSChoiceRow(layout_, g, Len(cap), kTemplatePoints);
  // Each mode has its own test of whether a group can be used; the plain list also depends on
  // SChoiceMode.
  const bool avail = units_ ? fSTChoiceAvail(g) : fSChoiceAvail(g, SChoiceMode);
  if (c->text() != qs(cap)) c->setText(qs(cap));
  QFont f = fJapaneseFont(std::max(row.points, 1.0));
  // The chosen-group list strikes out what its command cannot use.
  f.setStrikeOut(!units_ && !avail);
  c->setFont(f);
  c->setEnabled(avail);
  Twips::place(c, row.left, row.top, row.width, row.height);
  c->setVisible(row.page == page_);
}

void frmSChoice::Form_Paint() { relayout(true); }

// Does nothing if the box is already in the wanted state. In the units list, select-all therefore
// does not ask again for groups already ticked.
void frmSChoice::setTick(int g, bool on) {
  if (g < 1 || g > n_ || chkSenPrn3[g]->isChecked() == on) return;
  chkSenPrn3[g]->setChecked(on);
}

// In the units list each tick opens an input box, whose event loop may see this window destroyed.
// The QPointer turns null in that case and the loop stops before touching a member.
void frmSChoice::addTicks(const std::vector<int>& groups) {
  QPointer<frmSChoice> self(this);
  for (int g : groups) {
    if (!self) return;
    setTick(g, true);
  }
}

// Asks for the new unit count of a group just ticked. Unticking also arrives here and leaves at
// the first test.
void frmSChoice::chkSenPrn3_Click(int g) {
  if (!units_ || g < 1 || g > n_ || !chkSenPrn3[g]->isChecked()) return;
  chosen_[g].ChkFlg = 1;
  // A reference into newCount_, so the answer is stored as soon as v is assigned. The suggested
  // number is this group's earlier answer, else the last one given for any group, else 3. After
  // answering 5 for one group, the next new group starts at 5.
  int16_t& v = newCount_[g];
  if (v == 0) v = LastCount;
  if (v == 0) v = LastCount = 3;
  // Repeats until fJisuAnswer, given kMaxKoma as the limit, accepts the text or reports a cancel.
  for (;;) {
    const std::string answer =
        InputBox("新しい単位数（時間数）を入力してください", "選択授業毎の時数指定", std::to_string(v));
    const JisuAnswer a = fJisuAnswer(answer, kMaxKoma);
    if (a.kind == JisuAnswer::Again) continue;
    // Cancelling takes the tick back. newCount_ keeps the suggested number, but Form_Unload clears
    // the group's ChkFlg because its box is no longer checked.
    if (a.kind == JisuAnswer::Cancel) {
      busy_ = true;
      chkSenPrn3[g]->setChecked(false);
      busy_ = false;
      return;
    }
    v = LastCount = a.units;
    break;
  }
  caption_[g] = fSChoiceCaption(g) + "(" + std::to_string(v) + ")";
  rowShow(g);
}

void frmSChoice::comSenPrn1_Click(int index) {
  std::vector<int> all;
  for (int g = 1; g <= n_; ++g) all.push_back(g);
  if (index == 2) addTicks(all);
  if (index == 3)
    for (int g = 1; g <= n_; ++g) setTick(g, false);
}

void frmSChoice::Option4_Click(int ratio) {
  if (ratio != 7 && ratio != 10 && ratio != 13) return;
  ratio_ = static_cast<int16_t>(ratio);
  SaveSetting(kAppName, "SIZE", "FontRatioS", std::to_string(ratio));
  relayout(true);
}

void frmSChoice::Combo1_Click() {
  // Index 0 is blank and 1 is the heading, so neither selects a subject.
  if (!isVisible() || !Combo1->isEnabled() || Combo1->currentIndex() < 2) return;
  // Undoes the shift made by the heading: the entry at index 5 is subject 4 in LessonTbl.
  const int s = Combo1->currentIndex() - 1;
  const std::string entry = Combo1->currentText().toStdString();
  if (MsgBox(entry + "の科目を含む選択・合同・展開・ＴＴ授業を追加します", MsgButtons::OKCancel, MsgIcon::None,
             "科目指定") != MsgAnswer::OK)
    return;
  const TimetableData& d = gData;
  std::vector<int> hits;
  for (int g = 1; g <= n_; ++g) {
    const SJyugyoRec& r = d.SJyugyoTbl[g];
    // One matching row is enough; the break keeps a group from being listed twice.
    for (int m = 1; m <= std::min<int>(r.RowCnt, kMaxSRows); ++m)
      if (r.Rows[m].Lesson == s) {
        hits.push_back(g);
        break;
      }
  }
  if (hits.empty())
    MsgBox("指定された科目を含む選択・合同・展開・ＴＴ授業は見つかりませんでした。", MsgButtons::OK,
           MsgIcon::Information, "科目指定");
  // Adds to the ticks already there and never removes one. The groups are gathered first because
  // ticking may open input boxes.
  addTicks(hits);
}

void frmSChoice::Combo2_Click() {
  if (!isVisible() || !Combo2->isEnabled() || Combo2->currentIndex() < 2) return;
  const std::string entry = Combo2->currentText().toStdString();
  if (MsgBox(entry + "のクラスを含む選択・合同・展開・ＴＴ授業を追加します", MsgButtons::OKCancel, MsgIcon::None,
             "学年指定") != MsgAnswer::OK)
    return;
  const TimetableData& d = gData;
  std::vector<int> hits;
  for (int g = 1; g <= n_; ++g) {
    const SJyugyoRec& r = d.SJyugyoTbl[g];
    for (int m = 1; m <= std::min<int>(r.RowCnt, kMaxSRows); ++m) {
      const int c = r.Rows[m].Class;
      // A row's class is checked against both the count and the table before use, so a row without
      // a class is skipped. Grades are compared as trimmed text, not by their index in the list.
      if (c >= 1 && c <= d.ClassCnt && c < static_cast<int>(d.ClassTbl.size()) &&
          Trim(d.ClassTbl[c].Gakunen) == Trim(entry)) {
        hits.push_back(g);
        break;
      }
    }
  }
  if (hits.empty())
    MsgBox("指定された学年属性のクラスが選択授業の中に見つかりませんでした。", MsgButtons::OK, MsgIcon::Information,
           "学年指定");
  addTicks(hits);
}

void frmSChoice::Command6_Click() {
  // The input box runs its own event loop, so a second click could arrive while it is open;
  // searching_ turns that click away.
  if (searching_) return;
  searching_ = true;
  QPointer<frmSChoice> self(this);
  if (n_ > 0) {
    const std::string answer = InputBox(
        "検索する選択授業名を入力してください\r\r選択授業名に検索文字列が含まれている選択合同展開TT授業を選択します",
        "選択授業名の検索", "");
    if (self && !answer.empty()) {
      const std::string want = Trim(answer);
      int found = 0;
      for (int g = 1; g <= n_; ++g) {
        // Groups that rowShow has disabled are passed over and do not count as found.
        if (!chkSenPrn3[g]->isEnabled()) continue;
        // Looks for the text anywhere in the group's name, with an exact match of letter case and
        // width.
        if (Trim(gData.SJyugyoTbl[g].Name.view()).find(want) == std::string::npos) continue;
        ++found;
        setTick(g, true);
      }
      if (found == 0)
        MsgBox("処理対象の中に[" + answer + "]を含む選択合同展開TT授業が見つかりませんでした", MsgButtons::OK,
               MsgIcon::Critical, "選択授業名の検索");
    }
  }
  if (self) searching_ = false;
}

void frmSChoice::comSenPrn3_Click(int index) {
  if (index == 4) {
    if (++page_ > layout_.pages) page_ = 1;
    // Redrawing every row is what hides the old page and shows the new one, as rowShow compares
    // each row's page with page_.
    for (int g = 1; g <= n_; ++g) rowShow(g);
    return;
  }
  // Only the first button counts as a decision. Form_Unload reads this to tell it from the cancel
  // button.
  decide_ = index == 0;
  Unload();
}

void frmSChoice::Form_Unload(int& cancel) {
  // The boxes have the last word: ChkFlg is rebuilt from them here, whatever was set while
  // ticking.
  int ticked = 0;
  for (int g = 1; g <= n_; ++g) {
    const bool on = chkSenPrn3[g]->isChecked();
    ticked += on ? 1 : 0;
    chosen_[g].ChkFlg = on ? 1 : 0;
  }
  if (units_) {
    if (!decide_) return;
    if (ticked == 0) {
      // OK means going back to choose, so the unload is refused. Cancel lets the window close with
      // nothing applied.
      if (MsgBox(kNone, MsgButtons::OKCancel, MsgIcon::None, kAskTitle) == MsgAnswer::OK) cancel = 1;
      decide_ = true;
      return;
    }
    // Anything but OK here closes the window too, leaving the unit counts as they were.
    if (MsgBox(kGo, MsgButtons::OKCancel, MsgIcon::None, kAskTitle) != MsgAnswer::OK) return;
    Hide();
    sSJyuJisuApply(chosen_, newCount_);
    DoEvents();
    return;
  }
  // The chosen-group commands read the list the dialog leaves behind.
  if (static_cast<int>(ChoiceList.size()) < n_ + 2) ChoiceList.resize(static_cast<std::size_t>(n_ + 2));
  // Slot 0 holds the number of ticks and column 2 each group's flag. With groups 2 and 5 ticked,
  // [0][0] is 2 and both [2][2] and [5][2] are 1.
  ChoiceList[0][0] = static_cast<int16_t>(ticked);
  for (int g = 1; g <= n_; ++g) ChoiceList[g][2] = chosen_[g].ChkFlg;
  bool go = decide_;
  if (go && ticked == 0) {
    if (MsgBox(kNone, MsgButtons::OKCancel, MsgIcon::None, kAskTitle) == MsgAnswer::OK) {
      cancel = 1;
      return;
    }
    go = false;
  } else if (go && MsgBox(kGo, MsgButtons::OKCancel, MsgIcon::None, kAskTitle) != MsgAnswer::OK) {
    go = false;
  }
  // Giving up is reported through the count alone: it becomes 0 while the flags in column 2 stay
  // as ticked, so a reader has to look at the count first.
  if (!go) ChoiceList[0][0] = 0;
  decide_ = true;
}

}  // namespace hm
