#include "editors/frmjsel.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <string>

#include "common/globals.h"
#include "common/komagrid.h"
#include "common/refresh.h"
#include "engine/edits/jyugyo_new.h"
#include "engine/edits/sjyu_bulk.h"
#include "mainwin/combos.h"
#include "mainwin/formopen.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/qt/appfont.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kNothing = "何も選択されていません。対象のチェックボックスをクリックして選択してください。";
constexpr const char* kNothingTitle = "対象を選択してください";
constexpr const char* kCancelAsk = "授業の登録をキャンセルしますか";
constexpr const char* kCancelTitle = "授業の新規登録";
constexpr const char* kGradeTitle = "学年指定";
constexpr int kCap = 32;
constexpr double kPageSwitchW = 1212;

}  // namespace

const JSelStep kJSelStep[kJSelSteps] = {
    {"frmJTeachSEL", "授業の先生設定", JSelKind::Teacher, "次 へ", true, true, true, "FontRatioT", kCap, 2412,
     "選択されている先生の数が多すぎます。一度の授業登録は３０人以下を目安にして登録してください。",
     "検索する先生名称を入力してください\r\n\r\n名称に検索文字列が含まれる先生にチェックをつけます", "先生名称の検索",
     "]を含む先生が見つかりませんでした", "全ての先生にチェックをつけます", "全ての先生のチェックをはずします"},
    {"frmJLessonSEL", "授業の科目設定", JSelKind::Subject, "次 へ", true, false, false, "FontRatioL", kCap, 2412,
     "選択されている科目の数が多すぎます。一度の授業登録は３０以下を目安にして登録してください。",
     "検索する科目名称を入力してください\r\n\r\n名称に検索文字列が含まれる科目にチェックをつけます", "科目名称の検索",
     "]を含む科目が見つかりませんでした", "全ての科目にチェックをつけます", "全ての科目のチェックをはずします"},
    {"frmJRoomSEL", "授業の教室設定", JSelKind::Room, "次 へ", false, false, false, nullptr, kCap, 2412,
     "選択されている科目の数が多すぎます。一度の授業登録は３０以下を目安にして登録してください。", "", "", "",
     "全ての教室にチェックをつけます", "全ての教室のチェックをはずします"},
    {"frmJClassSEL", "授業のクラス設定", JSelKind::Class, "完 了", false, true, false, nullptr, kCap, 2412,
     "選択されているクラスの数が多すぎます。一度の授業登録は３０以下を目安にして登録してください。", "", "", "",
     "全てのクラスにチェックをつけます", "全てのクラスのチェックをはずします"},
    {"frmJTLessonSEL", "授業の単位数一括変更", JSelKind::Subject, "次 へ", true, false, false, "FontRatioL", kCap, 2412,
     "選択されている科目の数が多すぎます。一度の授業登録は３０以下を目安にして登録してください。",
     "検索する科目名称を入力してください\r\r名称に検索文字列が含まれる科目にチェックをつけます", "科目名称の検索",
     "]を含む科目が見つかりませんでした", "すべての科目にチェックをつけます", "全ての科目のチェックをはずします", true,
     nullptr, nullptr, "新しい単位数（時間数）を入力してください",
     "単位数を変更する科目をクリックして変更後の単位数を入力します"},
    {"frmJTClassSEL", "授業の単位数一括変更のクラス設定", JSelKind::Class, "完 了", false, true, false, nullptr, kCap, 2412,
     "選択されているクラスの数が多すぎます。一度の授業登録は３０以下を目安にして登録してください。", "", "", "",
     "全てのクラスにチェックをつけます", "全てのクラスのチェックをはずします", true, "単位数の一括変更をキャンセルしますか",
     "授業の単位数一括変更", nullptr},
};

namespace {

const CheckListStyle& styleOf(JSelKind k) {
  switch (k) {
    case JSelKind::Teacher: return kCheckListTeach;
    case JSelKind::Subject: return kCheckListLesson;
    case JSelKind::Class: return kCheckListClass;
    default: return kCheckListRoom;
  }
}

// Room for the rows above the items: the chosen-so-far frame and the block
// sizes.
double extraTop(const JSelStep& s) {
  // The bulk subject step has no chosen-so-far frame.
  if (s.bulk && s.kind == JSelKind::Subject) return 0;
  switch (s.kind) {
    case JSelKind::Teacher: return 0;
    case JSelKind::Subject: return 400;
    case JSelKind::Room: return 450;
    default: return 1150;
  }
}

template <class T>
void names(const std::vector<T>& tbl, int cnt, std::vector<std::string>& n, std::vector<std::string>& g,
           std::vector<int32_t>& c) {
  for (int i = 1; i <= cnt && i < static_cast<int>(tbl.size()); ++i) {
    n.push_back(Trim(tbl[static_cast<std::size_t>(i)].Name.view()));
    g.push_back(tbl[static_cast<std::size_t>(i)].Gakunen);
    c.push_back(tbl[static_cast<std::size_t>(i)].Color);
  }
}

bool colored(JSelKind k) {
  const TimetableData& d = gData;
  switch (k) {
    case JSelKind::Teacher: return d.UseColorT > 0;
    case JSelKind::Subject: return d.UseColorL > 0;
    case JSelKind::Class: return d.UseColorC > 0;
    default: return d.UseColorR > 0;
  }
}

double mainWidth() {
  if (MdiForm* m = MdiForm::instance()) return m->Width();
  return screenTwips().width;
}

void enableMain() {
  for (const FormInfo& f : loadedForms())
    if (f.className == "mdi2018") setFormEnabled(f.id, true);
}

void refreshLessonTable() {
  callForms("frmJyugyo", "grdJyu_ALL");
  callForms("frmJyugyo", "Form_Paint");
}

// " 国語(4)、数学(3)": the subjects of the bulk chain with their new counts.
std::string fBulkSubjectLabel() {
  const TimetableData& d = gData;
  std::string s = " ";
  for (int i = 1; i <= fJunCount(gJunList.JunLsn); ++i) {
    const int l = fJunItem(gJunList.JunLsn, i);
    if (l < 1 || l >= static_cast<int>(d.LessonTbl.size())) continue;
    const int16_t n = l < static_cast<int>(gJunList.SenJisu.size()) ? gJunList.SenJisu[static_cast<std::size_t>(l)] : 0;
    s += (i > 1 ? "、" : "") + Trim(d.LessonTbl[static_cast<std::size_t>(l)].Name.view()) + "(" + std::to_string(n) + ")";
  }
  return s;
}

}  // namespace

void sJyugyoNewWizard() { fFormShow("frmJTeachSEL", true); }

frmJSel::frmJSel(int step) : Form(kJSelStep[std::clamp(step, 0, kJSelSteps - 1)].form, Kind::Dialog),
                             step_(std::clamp(step, 0, kJSelSteps - 1)) {
  const JSelStep& s = st();
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setCaption(s.caption);
  const char* caps[6] = {s.okCaption, "ｷｬﾝｾﾙ", "全選択", "全解除", "表示頁切替", "変更分"};
  const double lefts[6] = {120, 1040, 2000, 2880, 5640, 0};
  const double widths[6] = {852, 828, 828, 828, 1212, 828};
  for (int i = 0; i < 6; ++i) {
    comSenPrn1[i] = new QPushButton(QString::fromUtf8(caps[i]), this);
    Twips::place(comSenPrn1[i], lefts[i], 120, widths[i], 300);
    connect(comSenPrn1[i], &QPushButton::clicked, this, [this, i] { comSenPrn1_Click(i); });
  }
  comSenPrn1[0]->setDefault(true);
  comSenPrn1[2]->setToolTip(QString::fromUtf8(s.all));
  comSenPrn1[3]->setToolTip(QString::fromUtf8(s.none));
  comSenPrn1[4]->hide();
  comSenPrn1[4]->setEnabled(false);
  comSenPrn1[5]->hide();  // 変更分: kept hidden
  Command1 = new QPushButton(QString::fromUtf8("ﾍﾙﾌﾟ"), this);
  Twips::place(Command1, 3840, 120, 828, 300);
  connect(Command1, &QPushButton::clicked, this, [this] { sHelpDisp(st().help); });
  if (s.search) {
    Command6 = new QPushButton(QString::fromUtf8("検 索"), this);
    Twips::place(Command6, 4800, 120, 780, 300);
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  }
  const double row2 = 440;
  if (s.gradeFilter) {
    Combo2 = new QComboBox(this);
    Twips::place(Combo2, 2460, row2, 1180, 300);
    Combo2->setFont(fJapaneseFont(8));
    Combo2->setToolTip(QString::fromUtf8("学年にチェックをつけます"));
  }
  if (s.teachFilters) {
    Combo1 = new QComboBox(this);
    Twips::place(Combo1, 3670, row2, 1380, 300);
    Combo1->setFont(fJapaneseFont(8));
    Combo3 = new QComboBox(this);
    Twips::place(Combo3, 5080, row2, 1580, 300);
    Combo3->setFont(fJapaneseFont(8));
  }
  if (s.sizeKey) {
    auto* frame = new QGroupBox(this);
    Twips::place(frame, 120, row2 - 40, 2300, 340);
    auto* label = new QLabel(QString::fromUtf8("文字サイズ"), frame);
    label->setFont(fJapaneseFont(7.2));
    Twips::place(label, 100, 90, 800, 200);
    const std::pair<int, const char*> sizes[3] = {{13, "大"}, {10, "中"}, {7, "小"}};
    double left = 940;
    for (const auto& [sz, cap] : sizes) {
      Option4[sz] = new QRadioButton(QString::fromUtf8(cap), frame);
      Option4[sz]->setFont(fJapaneseFont(7));
      Twips::place(Option4[sz], left, 90, 440, 200);
      const int size = sz;
      connect(Option4[sz], &QRadioButton::clicked, this, [this, size] { Option4_Click(size); });
      left += 440;
    }
  }
  if (s.kind != JSelKind::Teacher && !(s.bulk && s.kind == JSelKind::Subject)) {
    const double top = s.sizeKey || s.gradeFilter ? 800 : 480;
    const char* title = s.bulk ? "選択された科目" : s.kind == JSelKind::Subject ? "選択された先生" : "先生(科目)";
    Frame1 = new QGroupBox(QString::fromUtf8(title), this);
    Twips::place(Frame1, 120, top, 6400, 560);
    LblTeach = new QLabel(Frame1);
    LblTeach->setFont(fJapaneseFont(8));
    Twips::place(LblTeach, 120, 250, 6160, 250);
    if (s.kind == JSelKind::Subject && !s.bulk) {
      Check1 = new QCheckBox(QString::fromUtf8("科目に続いて教室を指定する"), Frame1);
      Check1->setFont(fJapaneseFont(7));
      Twips::place(Check1, 1640, 0, 2900, 220);
    }
  }
  if (s.instruction) {
    // Two lines: the one-line design runs past the window's edge.
    Label1 = new QLabel(QString::fromUtf8(s.instruction), this);
    Label1->setWordWrap(true);
    Twips::place(Label1, 2480, row2 - 40, 4500, 440);
  }
  if (s.kind == JSelKind::Class) {
    auto* frame3 = new QGroupBox(this);
    Twips::place(frame3, 120, 1400, 6400, 400);
    const char* opts[3] = {"１時限ごとの授業（通常）", "２時限連続授業", "３時限連続授業"};
    const double ol[3] = {120, 2640, 4500};
    const double ow[3] = {2500, 1812, 1812};
    for (int k = 0; k < 3; ++k) {
      Option2[k] = new QRadioButton(QString::fromUtf8(opts[k]), frame3);
      Option2[k]->setFont(fJapaneseFont(8));
      Twips::place(Option2[k], ol[k], 120, ow[k], 220);
    }
  }

  // ---- load ----
  // A stale cancel from an earlier showing must not end this one.
  EndMode[step_] = 0;
  const TimetableData& d = gData;
  std::vector<int32_t> colors;
  switch (s.kind) {
    case JSelKind::Teacher: names(d.TeachTbl, d.TeachCnt, names_, grades_, colors); break;
    case JSelKind::Subject: names(d.LessonTbl, d.LessonCnt, names_, grades_, colors); break;
    case JSelKind::Room: names(d.RoomTbl, d.RoomCnt, names_, grades_, colors); break;
    case JSelKind::Class: names(d.ClassTbl, d.ClassCnt, names_, grades_, colors); break;
  }
  const int n = static_cast<int>(names_.size());
  model_.sInit(n);
  if (s.kind == JSelKind::Subject) gJunList.SenJisu.resize(static_cast<std::size_t>(n + 2), 0);
  if (s.kind == JSelKind::Room) gJunList.JunRom = fJunEmpty(n);
  if (s.kind == JSelKind::Class) gJunList.JunCls = fJunEmpty(n);
  // Each filter is filled while disabled, so filling it ticks nothing; its
  // title goes to position 1 and is selected.
  auto titled = [](QComboBox* box, const char* title) {
    const bool on = box->isEnabled();
    box->setEnabled(false);
    box->insertItem(1, QString::fromUtf8(title));
    box->setCurrentIndex(1);
    box->setEnabled(on);
  };
  if (Combo2) {
    Combo2->setEnabled(false);
    sGakunenCombo(*Combo2, "");
    Combo2->setEnabled(true);
    titled(Combo2, kGradeTitle);
    connect(Combo2, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo2_Click(); });
  }
  if (Combo1) {
    sTeachKaCombo(*Combo1);
    titled(Combo1, "科(ｺﾒﾝﾄ)指定");
    sTeachKoumuCombo(*Combo3);
    titled(Combo3, "校務ほかの指定");
    for (int i = 1; i <= d.TeachCnt && i < static_cast<int>(d.TeachTbl.size()); ++i) {
      depts_.push_back(d.TeachTbl[static_cast<std::size_t>(i)].Comment);
      duties_.push_back(d.TeachTbl[static_cast<std::size_t>(i)].Koumu);
    }
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    connect(Combo3, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo3_Click(); });
  }
  chkSenPrn1.push_back(nullptr);
  txtSenPrin.push_back(nullptr);
  for (int i = 1; i <= n; ++i) {
    auto* c = new QCheckBox(QString::fromStdString(names_[static_cast<std::size_t>(i - 1)]), this);
    auto* t = new QLineEdit(this);
    t->setAlignment(Qt::AlignRight);
    t->setFont(fJapaneseFont(7.8));
    t->installEventFilter(this);
    if (colored(s.kind)) {
      const int32_t v = colors[static_cast<std::size_t>(i - 1)];
      QPalette p = c->palette();
      p.setColor(QPalette::WindowText, QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF));
      c->setPalette(p);
    }
    connect(c, &QCheckBox::toggled, this, [this, i](bool) {
      if (!busy_) chkSenPrn1_Click(i);
    });
    chkSenPrn1.push_back(c);
    txtSenPrin.push_back(t);
  }
  if (s.sizeKey) {
    const int16_t sz = fCheckListFontSize(GetSetting(kAppName, "SIZE", s.sizeKey, "10"));
    (s.kind == JSelKind::Teacher ? gUi.FontRatioT : gUi.FontRatioL) = sz;
    Option4[sz]->setChecked(true);
  }
  relayout(false);
  if (s.bulk) bulkLoad();
  if (s.kind == JSelKind::Class && !s.bulk) {
    const int u = fNewLessonMaxUnits();
    Option2[0]->setChecked(true);
    Option2[1]->setEnabled(u > 1);
    Option2[2]->setEnabled(u > 2);
    // Rooms chosen before tick the classes named like them, in room order.
    for (int j = 1; j <= fJunCount(gJunList.JunRom); ++j) {
      const std::string room = Trim(d.RoomTbl[static_cast<std::size_t>(fJunItem(gJunList.JunRom, j))].Name.view());
      for (int k = 1; k <= n; ++k)
        if (names_[static_cast<std::size_t>(k - 1)] == room) {
          chkSenPrn1[k]->setChecked(true);
          break;
        }
    }
  }
  afterChange();
}

int16_t frmJSel::fontSize() const {
  if (!st().sizeKey) return 10;
  return st().kind == JSelKind::Teacher ? gUi.FontRatioT : gUi.FontRatioL;
}

void frmJSel::relayout(bool keepPage) {
  const int n = model_.count();
  const CheckListStyle& style = styleOf(st().kind);
  layout_ = fCheckListLayout(style, n, fontSize(), mainWidth(), kPageSwitchW);
  const double h = layout_.height + extraTop(st());
  if (layout_.toCorner) Move(0, 0, layout_.width, h);
  else Move(Left(), Top(), layout_.width, h);
  if (!keepPage || page_ < 1 || page_ > layout_.pages) page_ = 1;
  comSenPrn1[4]->setVisible(layout_.pageSwitch);
  comSenPrn1[4]->setEnabled(layout_.pageSwitch);
  if (layout_.pageSwitch) comSenPrn1[4]->move(Twips::toPixels(layout_.pageSwitchLeft), comSenPrn1[4]->y());
  for (int i = 1; i <= n; ++i) placeItem(i);
}

void frmJSel::placeItem(int i) {
  const CheckListStyle& style = styleOf(st().kind);
  const int16_t s = fontSize();
  const std::string& name = names_[static_cast<std::size_t>(i - 1)];
  const CheckListItem it = fCheckListItem(style, layout_, s, i, Len(name), 9);
  QCheckBox* c = chkSenPrn1[static_cast<std::size_t>(i)];
  QLineEdit* t = txtSenPrin[static_cast<std::size_t>(i)];
  QFont f = fJapaneseFont(9);
  f.setPointSizeF(std::max(it.fontSize, 1.0));
  c->setFont(f);
  const double top = it.top + extraTop(st());
  // The number box sits left of its check box: 272, 320 or 368 wide.
  const double tw = 320.0 * (s + 10) / 20, th = s * 20;
  Twips::place(t, it.left - tw - 80, top, tw, std::max(th, 250.0));
  Twips::place(c, it.left, top, it.width, std::max(it.height, 220.0));
  c->setToolTip(it.tip ? QString::fromStdString(name) : QString());
  c->setVisible(it.page == page_);
  t->setVisible(it.page == page_ && !st().bulk);
  showItem(i);
}

void frmJSel::showItem(int i) {
  busy_ = true;
  chkSenPrn1[static_cast<std::size_t>(i)]->setChecked(model_.ticked(i));
  busy_ = false;
  QLineEdit* t = txtSenPrin[static_cast<std::size_t>(i)];
  const QString v = QString::fromStdString(model_.boxText(i));
  if (t->text() != v) t->setText(v);
}

void frmJSel::afterChange() {
  switch (st().kind) {
    case JSelKind::Teacher: break;
    case JSelKind::Subject:
      gJunList.JunLsn = model_.fHandOver(kCap);
      if (st().bulk) break;
      sJunRowsSet(fJunCount(gJunList.JunLsn), false);
      LblTeach->setText(QString::fromStdString(fLblTeachSubjects()));
      break;
    case JSelKind::Room:
      gJunList.JunRom = model_.fHandOver(kCap);
      sJunRowsSet(fJunCount(gJunList.JunRom), false);
      LblTeach->setText(QString::fromStdString(fLblTeachRooms()));
      break;
    case JSelKind::Class:
      gJunList.JunCls = model_.fHandOver(kCap);
      if (st().bulk) {
        LblTeach->setText(QString::fromStdString(fBulkSubjectLabel()));
        break;
      }
      sJunRowsSet(fJunCount(gJunList.JunCls), false);
      LblTeach->setText(QString::fromStdString(fLblTeachRooms()));
      break;
  }
}

bool frmJSel::unitsAsk(int i) {
  int16_t& u = gJunList.SenJisu[static_cast<std::size_t>(i)];
  // The bulk step offers the last count given in this run.
  if (u == 0 && st().bulk) u = gJTLastJisu;
  if (u == 0 && st().bulk) gJTLastJisu = 3;
  if (u == 0) u = 3;
  const char* prompt = st().unitsPrompt ? st().unitsPrompt : "単位数（時間数）を入力してください";
  for (;;) {
    const JisuAnswer a = fJisuAnswer(InputBox(prompt, "科目別の時数指定", std::to_string(u)));
    if (a.kind == JisuAnswer::Cancel) return false;
    if (a.kind == JisuAnswer::Accept) {
      u = a.units;
      if (st().bulk) gJTLastJisu = a.units;
      return true;
    }
  }
}

void frmJSel::chkSenPrn1_Click(int i) {
  if (i < 1 || i > model_.count()) return;
  const bool on = chkSenPrn1[static_cast<std::size_t>(i)]->isChecked();
  const std::string& name = names_[static_cast<std::size_t>(i - 1)];
  if (on && !model_.ticked(i)) {
    if (st().kind == JSelKind::Subject) {
      if (!unitsAsk(i)) {
        showItem(i);  // the tick is taken back
        return;
      }
      chkSenPrn1[static_cast<std::size_t>(i)]->setText(QString::fromStdString(
          Trim(hm::Left(name, 6)) + "(" + std::to_string(gJunList.SenJisu[static_cast<std::size_t>(i)]) + ")"));
    } else if (st().kind == JSelKind::Room) {
      chkSenPrn1[static_cast<std::size_t>(i)]->setText(QString::fromStdString(Trim(hm::Left(name, 6))));
    }
    model_.tick(i);
  } else if (!on && model_.ticked(i)) {
    if (st().kind == JSelKind::Subject || st().kind == JSelKind::Room)
      chkSenPrn1[static_cast<std::size_t>(i)]->setText(QString::fromStdString(Trim(hm::Left(name, 6))));
    model_.untick(i);
  }
  for (int k = 1; k <= model_.count(); ++k) showItem(k);
  afterChange();
  DoEvents();
}

void frmJSel::txtSenPrin_GotFocus(int i) {
  if (txtSenPrin[static_cast<std::size_t>(i)]->text().isEmpty()) chkSenPrn1[static_cast<std::size_t>(i)]->setChecked(true);
  comSenPrn1[0]->setDefault(false);
  txtSenPrin[static_cast<std::size_t>(i)]->selectAll();
}

void frmJSel::txtSenPrin_LostFocus(int i) {
  QLineEdit* t = txtSenPrin[static_cast<std::size_t>(i)];
  if (model_.ticked(i) || !t->text().isEmpty()) {
    const std::string shown = model_.typed(i, t->text().toStdString());
    t->setText(QString::fromStdString(shown));
  }
  for (int k = 1; k <= model_.count(); ++k) showItem(k);
  afterChange();
  comSenPrn1[0]->setDefault(true);
}

bool frmJSel::eventFilter(QObject* o, QEvent* e) {
  const auto it = std::find(txtSenPrin.begin() + 1, txtSenPrin.end(), o);
  if (it == txtSenPrin.end()) return Form::eventFilter(o, e);
  const int i = static_cast<int>(it - txtSenPrin.begin());
  if (e->type() == QEvent::FocusIn) {
    txtSenPrin_GotFocus(i);
  } else if (e->type() == QEvent::FocusOut) {
    txtSenPrin_LostFocus(i);
  } else if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      if (key == Qt::Key_Escape) (*it)->setText(QString::fromStdString(model_.boxText(i)));
      comSenPrn1[0]->setFocus();  // leaving the box applies it
      return true;
    }
  }
  return Form::eventFilter(o, e);
}

void frmJSel::Command6_Click() {
  if (busy_ || model_.count() < 1) return;
  const std::string answer = InputBox(st().searchAsk, st().searchTitle, "");
  if (answer.empty()) return;
  int hits = 0;
  for (int i = 1; i <= model_.count(); ++i)
    if (chkSenPrn1[static_cast<std::size_t>(i)]->isEnabled() &&
        fJunSearchMatch(names_[static_cast<std::size_t>(i - 1)], answer)) {
      ++hits;
      chkSenPrn1[static_cast<std::size_t>(i)]->setChecked(true);
    }
  if (hits == 0) MsgBox("[" + answer + st().searchMiss, MsgButtons::OK, MsgIcon::Critical, st().searchTitle);
}

void frmJSel::filterClick(QComboBox* box, const char* title, const std::vector<std::string>& texts) {
  if (!box || !box->isEnabled() || box->currentIndex() < 2) return;
  const std::string entry = box->currentText().toStdString();
  const bool classes = st().kind == JSelKind::Class;
  if (MsgBox(entry + (classes ? "のクラスを追加します" : "の先生を追加します"), MsgButtons::OKCancel, MsgIcon::None,
             title) != MsgAnswer::OK)
    return;
  int hits = 0;
  for (int i = 1; i <= model_.count() && i <= static_cast<int>(texts.size()); ++i) {
    const std::string& g = texts[static_cast<std::size_t>(i - 1)];
    // Classes by the grade itself; teachers by containment (１年 in 中１年).
    if (classes ? Trim(g) == Trim(entry) : fJunFilterMatch(g, entry)) {
      ++hits;
      chkSenPrn1[static_cast<std::size_t>(i)]->setChecked(true);
    }
  }
  // Only the grade filter reports a miss.
  if (hits == 0 && box == Combo2)
    MsgBox(classes ? "指定された学年の属性を持つクラスが見つかりませんでした。クラスの詳細設定で学年の指定を確認してください"
                   : "指定された学年の属性を持つ先生が見つかりませんでした。先生の詳細設定で学年の指定を確認してください",
           MsgButtons::OK, MsgIcon::Information, kGradeTitle);
}

void frmJSel::Combo2_Click() { filterClick(Combo2, kGradeTitle, grades_); }
void frmJSel::Combo1_Click() { filterClick(Combo1, "科(ｺﾒﾝﾄ)指定", depts_); }
void frmJSel::Combo3_Click() { filterClick(Combo3, "校務ほかの指定", duties_); }

void frmJSel::Option4_Click(int size) {
  if (!st().sizeKey || (size != 7 && size != 10 && size != 13)) return;
  (st().kind == JSelKind::Teacher ? gUi.FontRatioT : gUi.FontRatioL) = static_cast<int16_t>(size);
  SaveSetting(kAppName, "SIZE", st().sizeKey, std::to_string(size));
  relayout(true);
}

void frmJSel::comSenPrn1_Click(int index) {
  switch (index) {
    case 0: {
      const int m = model_.tickedCount();
      if (m == 0) {
        MsgBox(kNothing, MsgButtons::OK, MsgIcon::None, kNothingTitle);
      } else if (st().limit > 0 && m > st().limit) {
        MsgBox(st().tooMany, MsgButtons::OK, MsgIcon::None, kNothingTitle);
      } else {
        EndMode[step_] = 1;
        byForward_ = true;
        Unload();
        byForward_ = false;
      }
      break;
    }
    case 1:
      if (fCancelAsked()) {
        EndMode[step_] = 2;
        Unload();
      }
      break;
    case 2:
      for (int i = 1; i <= model_.count(); ++i)
        if (!st().bulk || chkSenPrn1[static_cast<std::size_t>(i)]->isEnabled())
          chkSenPrn1[static_cast<std::size_t>(i)]->setChecked(true);
      break;
    case 3:
      for (int i = 1; i <= model_.count(); ++i) chkSenPrn1[static_cast<std::size_t>(i)]->setChecked(false);
      break;
    case 4: {
      if (++page_ > layout_.pages) page_ = 1;
      for (int i = 1; i <= model_.count(); ++i) placeItem(i);
      break;
    }
    default:
      break;
  }
  DoEvents();
}

void frmJSel::Form_Unload(int& cancel) {
  // The bulk class step's close box is ｷｬﾝｾﾙ with its question: rewriting
  // lessons unasked from a window's close box would surprise anyone.
  if (!byForward_ && EndMode[step_] != 2 && st().bulk && st().kind == JSelKind::Class) {
    if (!fCancelAsked()) {
      cancel = 1;
      return;
    }
    EndMode[step_] = 2;
  }
  if (EndMode[step_] == 2) {
    Hide();
    refreshLessonTable();
    if (st().bulk && st().kind == JSelKind::Class) {
      sKomaGridSET();
      sAllFormReDisp();
    }
    enableMain();
    DoEvents();
    return;
  }
  // The close box goes on like the forward button, with its checks (the
  // bulk subject step without the limit: the first 32 go on).
  if (!byForward_) {
    const int m = model_.tickedCount();
    if (m == 0 || (!st().bulk && st().limit > 0 && m > st().limit)) {
      MsgBox(m == 0 ? kNothing : st().tooMany, MsgButtons::OK, MsgIcon::None, kNothingTitle);
      cancel = 1;
      return;
    }
    EndMode[step_] = 1;
  }
  Hide();
  closeForward();
  enableMain();
  DoEvents();
}

void frmJSel::closeForward() {
  switch (st().kind) {
    case JSelKind::Teacher:
      gJunList.JunTea = model_.fHandOver(kCap);
      sJunRowsSet(fJunCount(gJunList.JunTea), true);
      fFormShow("frmJLessonSEL", true);
      break;
    case JSelKind::Subject:
      afterChange();
      if (st().bulk) {
        fFormShow("frmJTClassSEL", true);
      } else if (Check1->isChecked()) {
        fFormShow("frmJRoomSEL", true);
      } else {
        gJunList.JunRom = fJunEmpty(gData.RoomCnt);
        fFormShow("frmJClassSEL", true);
      }
      break;
    case JSelKind::Room:
      afterChange();
      fFormShow("frmJClassSEL", true);
      break;
    case JSelKind::Class: {
      afterChange();
      if (st().bulk) {
        bulkApply();
        break;
      }
      const int nC = fJunCount(gJunList.JunCls);
      const int block = Option2[2]->isChecked() ? 3 : Option2[1]->isChecked() ? 2 : 1;
      std::vector<int16_t> shares{static_cast<int16_t>(nC)};
      if (fSharesAsked(fJunCount(gJunList.JunTea), fJunCount(gJunList.JunLsn), nC)) {
        for (;;) {
          const ShareAnswer a = fShareAnswer(
              InputBox("先生のクラス分担数をカンマで区切って指定してください。（例 3,3,4)", "受け持ち数の指定", ""), nC);
          if (a.again) continue;
          shares = a.shares;
          break;
        }
      }
      gUi.JyuAddRow = sNewLessonsCreate(fNewLessonPlan(shares), block);
      refreshLessonTable();
      break;
    }
  }
}

void frmJSel::bulkLoad() {
  const TimetableData& d = gData;
  const int n = model_.count();
  std::vector<char> on(static_cast<std::size_t>(n + 1), 0);
  auto use = [&](int i) {
    if (i >= 1 && i <= n) on[static_cast<std::size_t>(i)] = 1;
  };
  if (st().kind == JSelKind::Subject) {
    for (int l = 1; l <= d.JyugyoCnt && l < static_cast<int>(d.JyugyoTbl.size()); ++l) use(d.JyugyoTbl[l].Lesson);
  } else {
    int x = 1;
    for (int i = 1; i <= fJunCount(gJunList.JunLsn); ++i) {
      const int s = fJunItem(gJunList.JunLsn, i);
      if (s >= 1 && s < static_cast<int>(gJunList.SenJisu.size()))
        x = std::max<int>(x, gJunList.SenJisu[static_cast<std::size_t>(s)]);
      for (int l = 1; l <= d.JyugyoCnt && l < static_cast<int>(d.JyugyoTbl.size()); ++l)
        if (d.JyugyoTbl[l].Lesson == s) use(d.JyugyoTbl[l].Class);
    }
    Option2[0]->setChecked(true);
    Option2[1]->setEnabled(x >= 2);
    Option2[2]->setEnabled(x >= 3);
  }
  for (int i = 1; i <= n; ++i) chkSenPrn1[static_cast<std::size_t>(i)]->setEnabled(on[static_cast<std::size_t>(i)] != 0);
}

void frmJSel::bulkApply() {
  // Every ticked class, in class order, without the limit of the open list.
  const int n = model_.count();
  std::vector<SenItem> cls = fJunEmpty(n);
  int16_t k = 0;
  for (int i = 1; i <= n; ++i)
    if (model_.ticked(i)) {
      ++k;
      cls[static_cast<std::size_t>(k)] = SenItem{static_cast<int16_t>(i), k, 1, 0};
    }
  cls[0].ItemNo = k;
  gJunList.JunCls = cls;
  const int block = Option2[2]->isChecked() ? 3 : Option2[1]->isChecked() ? 2 : 1;
  sJyuJisuApply(gJunList.JunLsn, cls, gJunList.SenJisu, block);
  sKomaGridSET();
  sAllFormReDisp();
}

bool frmJSel::fCancelAsked() const {
  return MsgBox(st().cancelAsk ? st().cancelAsk : kCancelAsk, MsgButtons::YesNo, MsgIcon::None,
                st().cancelTitle ? st().cancelTitle : kCancelTitle) == MsgAnswer::Yes;
}

}  // namespace hm
