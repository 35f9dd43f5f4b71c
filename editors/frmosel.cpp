/*
 * Runs one step of editing a lesson row: offers the names of one table as option buttons and hands
 * the pick on while the window unloads. The constructor takes in the row's present value, makes
 * the buttons and calls relayout, which settles size and pages and has placeItem set each button.
 * The closing buttons go through closeWith, which leaves a code in mintEndCode; Form_Unload reads
 * it to cancel, apply, or apply and open the next step. Index i means the same item in chkSenPrn1,
 * the button group and the data table, while colors_ counts from 0.
 */
#include "editors/frmosel.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <string>

#include "common/dlgreq.h"
#include "common/globals.h"
#include "engine/edits/lessons/gyo_edit.h"
#include "mainwin/formpos.h"
#include "platform/dialogs.h"
#include "platform/qt/appfont.h"
#include "platform/qt/help_key.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// Equals the width of the page switch in every row of kButtons. relayout hands it to
// fCheckListLayout, so the two have to change together.
constexpr double kPageSwitchW = 1212;

// The template item's font: the window face, as large as the item's height
// allows (at most 9 points).
double itemFont(const CheckListStyle& st) { return std::min(9.0, st.itemH / 24); }

// Positions in twips. No height is kept because the constructor gives each of these buttons 300.
struct Place {
  double left, top, width;
};
// Buttons 0, 1, 2, help, page switch; teacher, subject, class and room.
constexpr Place kButtons[4][5] = {
    {{120, 20, 852}, {1040, 20, 828}, {1920, 20, 1332}, {4680, 120, 972}, {5640, 120, 1212}},
    {{120, 20, 972}, {1200, 20, 948}, {2280, 20, 1332}, {4680, 20, 972}, {5640, 20, 1212}},
    {{120, 120, 852}, {1040, 120, 828}, {2040, 120, 1332}, {4560, 120, 972}, {5640, 120, 1212}},
    {{120, 120, 852}, {1040, 120, 828}, {2040, 120, 1332}, {4560, 120, 972}, {5640, 120, 1212}},
};

const CheckListStyle& styleOf(int step) {
  switch (step) {
    case 0: return kCheckListTeach;
    case 1: return kCheckListLesson;
    case 2: return kCheckListClass;
    default: return kCheckListRoom;
  }
}

struct Entity {
  std::string name;
  int32_t color;
};

// Copies names and colours out of the step's table. The tables count from 1, so row i lands at
// position i - 1 here; the size test stops a count larger than the table from reading past its
// end.
std::vector<Entity> entities(int step) {
  const TimetableData& d = gData;
  std::vector<Entity> v;
  auto add = [&v](const auto& tbl, int cnt) {
    for (int i = 1; i <= cnt && i < static_cast<int>(tbl.size()); ++i) v.push_back({Trim(tbl[i].Name.view()), tbl[i].Color});
  };
  switch (step) {
    case 0: add(d.TeachTbl, d.TeachCnt); break;
    case 1: add(d.LessonTbl, d.LessonCnt); break;
    case 2: add(d.ClassTbl, d.ClassCnt); break;
    default: add(d.RoomTbl, d.RoomCnt); break;
  }
  return v;
}

bool colored(int step) {
  const TimetableData& d = gData;
  switch (step) {
    case 0: return d.UseColorT > 0;
    case 1: return d.UseColorL > 0;
    case 2: return d.UseColorC > 0;
    default: return d.UseColorR > 0;
  }
}

// Falls back to the screen's width when there is no main window, so the layout still has a limit
// to work with.
double mainWidth() {
  if (MdiForm* m = MdiForm::instance()) return m->Width();
  return screenTwips().width;
}

void enableMain() {
  for (const FormInfo& f : loadedForms())
    if (f.className == "mdi2018") setFormEnabled(f.id, true);
}

}  // namespace

// The step is clamped for the base class and again for step_, since the base is built first.
// style_ reads step_, which therefore has to stay declared before it in the class.
frmOSel::frmOSel(int step)
    : Form(kGyoEditStep[std::clamp(step, 0, 3)].form, Kind::Dialog), step_(std::clamp(step, 0, 3)),
      style_(styleOf(step_)) {
  const GyoEditStep& st = kGyoEditStep[step_];
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setCaption(st.caption);
  const char* caps[5] = {st.okCaption, "ｷｬﾝｾﾙ", "行編集　終了", nullptr, "表示頁切替"};
  // Slot 3 is left out and stays null: the help button is Command1, placed from the fourth entry
  // of the same kButtons row.
  for (int i : {0, 1, 2, 4}) {
    const Place& p = kButtons[step_][i == 4 ? 4 : i];
    comSenPrn1[i] = new QPushButton(QString::fromUtf8(caps[i]), this);
    Twips::place(comSenPrn1[i], p.left, p.top, p.width, 300);
    connect(comSenPrn1[i], &QPushButton::clicked, this, [this, i] { comSenPrn1_Click(i); });
  }
  setDefaultButton(comSenPrn1[0]);
  setCancelButton(comSenPrn1[1]);
  comSenPrn1[0]->setToolTip(QString::fromUtf8(st.tip));
  comSenPrn1[2]->setToolTip(QString::fromUtf8(st.tip));
  comSenPrn1[1]->setToolTip(QString::fromUtf8("取りやめます"));
  comSenPrn1[4]->hide();
  comSenPrn1[4]->setEnabled(false);
  Command1 = new QPushButton(QString::fromUtf8("ﾍﾙﾌﾟ"), this);
  Twips::place(Command1, kButtons[step_][3].left, kButtons[step_][3].top, kButtons[step_][3].width, 300);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  sHelpTopicSET(this, 2412);

  // One choice among the items, whether shown or on another page.
  items_ = new QButtonGroup(this);
  items_->setExclusive(true);
  // The template every item copies its font and size from.
  chkSenPrn1.push_back(new QRadioButton(this));
  // Has to come before relayout, because placeItem reads this font as the starting size for every
  // item.
  chkSenPrn1[0]->setFont(fJapaneseFont(itemFont(style_)));
  Twips::place(chkSenPrn1[0], 0, 0, style_.itemW, style_.itemH);
  chkSenPrn1[0]->hide();

  if (sized()) {
    Frame4 = new QGroupBox(this);
    Frame4->setFont(fJapaneseFont(6));
    Twips::place(Frame4, 120, 310, 2180, 340);
    Label2 = new QLabel(QString::fromUtf8("文字サイズ"), Frame4);
    Label2->setFont(fJapaneseFont(7.2));
    Twips::place(Label2, 120, 120, 760, 180);
    const std::pair<int, const char*> sizes[3] = {{13, "大"}, {10, "中"}, {7, "小"}};
    double left = 900;
    for (const auto& [s, cap] : sizes) {
      Option4[s] = new QRadioButton(QString::fromUtf8(cap), Frame4);
      Option4[s]->setFont(fJapaneseFont(6));
      Twips::place(Option4[s], left, 120, 400, 156);
      const int size = s;
      connect(Option4[s], &QRadioButton::clicked, this, [this, size] { Option4_Click(size); });
      left += 420;
    }
  }

  // ---- load ----
  int16_t s = 10;
  // Option4 is indexed by the size itself, so its slots other than 7, 10 and 13 are null; hence
  // the test before checking one.
  if (sized()) {
    s = fCheckListFontSize(GetSetting(kAppName, "SIZE", step_ == 0 ? "FontRatioT" : "FontRatioL", "10"));
    (step_ == 0 ? gUi.FontRatioT : gUi.FontRatioL) = s;
    if (Option4[s]) Option4[s]->setChecked(true);
  }
  // The step offers what the row holds now.
  sGyoEditTakeCurrent(st.item);
  const std::vector<Entity> names = entities(step_);
  for (size_t i = 1; i <= names.size(); ++i) {
    auto* b = new QRadioButton(QString::fromStdString(names[i - 1].name), this);
    // The id is the table row. The hidden template is never added to the group, so it cannot take
    // part in the exclusive choice.
    items_->addButton(b, static_cast<int>(i));
    chkSenPrn1.push_back(b);
    colors_.push_back(names[i - 1].color);
  }
  relayout(false);
  // Follows relayout, which sets the window's size and toCorner. A window already moved to the
  // corner is left there.
  if (!layout_.toCorner) sFormPosOverMain(*this);
  // A value of 0 or one beyond the list checks nothing, and Form_Unload then refuses to apply
  // until an item is picked.
  const int16_t chosen = fGyoEditItem(st.item);
  if (chosen >= 1 && chosen < static_cast<int>(chkSenPrn1.size())) chkSenPrn1[chosen]->setChecked(true);
}

int16_t frmOSel::fontSize() const {
  if (!sized()) return 10;
  return step_ == 0 ? gUi.FontRatioT : gUi.FontRatioL;
}

// Recomputes everything that depends on the font size or item count. layout_ and page_ must both
// be settled before the placeItem loop, which reads them.
void frmOSel::relayout(bool keepPage) {
  const int n = static_cast<int>(chkSenPrn1.size()) - 1;
  layout_ = fCheckListLayout(style_, n, fontSize(), mainWidth(), kPageSwitchW);
  if (layout_.toCorner) Move(0, 0, layout_.width, layout_.height);
  else Move(Left(), Top(), layout_.width, layout_.height);
  // A larger font can change the number of pages. If page 3 was showing and only 2 remain, the
  // dialog returns to page 1.
  if (!keepPage || page_ < 1 || page_ > layout_.pages) page_ = 1;
  comSenPrn1[4]->setVisible(layout_.pageSwitch);
  comSenPrn1[4]->setEnabled(layout_.pageSwitch);
  if (layout_.pageSwitch) comSenPrn1[4]->move(Twips::toPixels(layout_.pageSwitchLeft), comSenPrn1[4]->y());
  for (int i = 1; i <= n; ++i) placeItem(i);
}

// Sets colour, font, place and tooltip of one item and shows it only if it belongs to the current
// page. Hiding does not uncheck it, so a choice survives paging.
void frmOSel::placeItem(int i) {
  QRadioButton* b = chkSenPrn1[i];
  const std::string name = b->text().toStdString();
  const int16_t s = fontSize();
  const CheckListItem it =
      fCheckListItem(style_, layout_, s, i, static_cast<int>(Len(Trim(name))), chkSenPrn1[0]->font().pointSizeF());
  QPalette p = b->palette();
  QColor c = palette().color(QPalette::ButtonText);
  if (colored(step_) && i - 1 < static_cast<int>(colors_.size())) {
    // The lowest byte is red, then green, then blue: 0x00FF8000 gives red 0, green 128, blue 255.
    const int32_t v = colors_[i - 1];
    c = QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
  }
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::ButtonText, c);
  b->setPalette(p);
  QFont f = chkSenPrn1[0]->font();
  // Qt takes only point sizes above zero, so the computed size is held at 1 or more.
  f.setPointSizeF(std::max(it.fontSize, 1.0));
  b->setFont(f);
  Twips::place(b, it.left, it.top, it.width, it.height);
  b->setToolTip(it.tip ? QString::fromStdString(name) : QString());
  b->setVisible(it.page == page_);
}

void frmOSel::Option4_Click(int size) {
  if (!sized() || (size != 7 && size != 10 && size != 13)) return;
  (step_ == 0 ? gUi.FontRatioT : gUi.FontRatioL) = static_cast<int16_t>(size);
  SaveSetting(kAppName, "SIZE", step_ == 0 ? "FontRatioT" : "FontRatioL", std::to_string(size));
  relayout(true);
}

void frmOSel::comSenPrn1_Click(int index) {
  const GyoEditStep& st = kGyoEditStep[step_];
  switch (index) {
    case 0:
      closeWith(1);
      break;
    case 1:
      if (MsgBox(st.cancelAsk, MsgButtons::YesNo, MsgIcon::None, kGyoEditAskTitle) == MsgAnswer::Yes) closeWith(2);
      break;
    case 2:
      // Code 11 applies this step but fails the test for 1 that opens the next dialog. Without a
      // next step, plain 1 already ends there.
      closeWith(st.next ? 11 : 1);
      break;
    case 4: {
      const int n = static_cast<int>(chkSenPrn1.size()) - 1;
      // With 20 items a page and 45 items, page 3 covers 41 to 45; the next click makes page_ 4,
      // past the 3 pages, and wraps to 1.
      const int N = std::max(layout_.perPage, 1);
      for (int i = (page_ - 1) * N + 1; i <= std::min(page_ * N, n); ++i) chkSenPrn1[i]->hide();
      if (++page_ > layout_.pages) page_ = 1;
      for (int i = (page_ - 1) * N + 1; i <= std::min(page_ * N, n); ++i) chkSenPrn1[i]->show();
      break;
    }
    default:
      break;
  }
  DoEvents();
}

void frmOSel::Command1_Click() { sHelpDisp(2412); }


// byButton_ is true only while Unload runs, which lets Form_Unload tell a button from the close
// box. It is cleared afterwards because the unload may be refused and the dialog stay open.
void frmOSel::closeWith(int16_t code) {
  mintEndCode[step_] = code;
  byButton_ = true;
  Unload();
  byButton_ = false;
}

// Every way of closing ends here. Setting cancel to 1 keeps the dialog open.
void frmOSel::Form_Unload(int& cancel) {
  const GyoEditStep& st = kGyoEditStep[step_];
  // The close box ends the chain without applying this step.
  if (!byButton_) mintEndCode[step_] = 2;
  const int n = static_cast<int>(chkSenPrn1.size()) - 1;
  // The pick is stored before the code is looked at, so cancelling stores it too; what cancelling
  // skips is sGyoEditApply.
  for (int i = 1; i <= n; ++i)
    if (chkSenPrn1[i]->isChecked()) {
      fGyoEditItem(st.item) = static_cast<int16_t>(i);
      break;
    }
  // Cancelling repaints the form the row edit was started from, chosen by gRowEdit.Kind, and
  // enables the main window again.
  if (mintEndCode[step_] == 2) {
    Hide();
    callForms(gRowEdit.Kind == 1 ? "frmSJyugyo" : "frmJyugyo", "Form_Paint");
    enableMain();
    DoEvents();
    return;
  }
  if (fGyoEditItem(st.item) == 0) {
    MsgBox(st.emptyMsg, MsgButtons::OK, MsgIcon::None, kGyoEditEmptyTitle);
    cancel = 1;
    return;
  }
  Hide();
  sGyoEditApply(st.item);
  // Comes after sGyoEditApply, so this step's change is already in the row when the next dialog's
  // constructor takes the current values.
  if (mintEndCode[step_] == 1 && st.next) fFormShow(st.next, true);
  if (step_ >= 2) enableMain();
  DoEvents();
}

}  // namespace hm
