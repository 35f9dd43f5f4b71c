/*
 * Builds a window that switches name colours on or off for five kinds and picks the colour source
 * of lesson IDs, writing each change straight to gData and gOpt and then having the windows
 * redrawn. The controls only mirror those globals: Form_Paint copies them into the controls with
 * the window disabled, and the toggle handlers copy back only while it is enabled. Command_Click
 * leans on the same handlers, since ticking a box from code runs Check_Click too.
 */
#include "master/frmcolor.h"

#include <QPointer>

#include "common/globals.h"
#include "common/helpers.h"
#include "common/names/namecolor.h"
#include "common/options/optmark.h"
#include "common/refresh.h"
#include "mainwin/formopen.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"

namespace hm {

namespace {


// Returns a reference, so callers use it both to read and to set. Kind 5 is reached through the
// default, as is any number outside 1 to 4.
int32_t& switchOf(int kind) {
  TimetableData& d = gData;
  switch (kind) {
    case 1: return d.UseColorC;
    case 2: return d.UseColorR;
    case 3: return d.UseColorL;
    case 4: return d.UseColorT;
    default: return d.UseColorS;
  }
}

}  // namespace

frmColor::frmColor() : Form("frmColor") {
  setCaption("カラー自動設定");
  const char* const frames[] = {"授業IDのカラー設定", "クラスのカラー設定", "教室のカラー設定", "科目のカラー設定",
                                "先生のカラー設定", "選択合同展開TT授業のカラー設定"};
  const char* const boxes[] = {"", "クラス名にカラーを使用", "教室名にカラーを使用", "科目名にカラーを使用",
                               "先生名にカラーを使用", "選択授業名にカラーを使用"};
  for (int k = 1; k <= 5; ++k) {
    // Kind 1 starts at 60 and kind 5 at 60 + 4 * 780 = 3180, ending at 3900, just above the lesson
    // ID frame at 3980.
    const double top = 60 + (k - 1) * 780.0;
    Frame[k] = new QGroupBox(QString::fromUtf8(frames[k]), this);
    Twips::place(Frame[k], 120, top, 4980, 720);
    Check[k] = new QCheckBox(QString::fromUtf8(boxes[k]), Frame[k]);
    Twips::place(Check[k], 120, 300, 2520, 300);
    // Connected to toggled, not clicked, so that setChecked from Option1_Click and Command_Click
    // also reaches Check_Click.
    connect(Check[k], &QCheckBox::toggled, this, [this, k] { Check_Click(k); });
    const char* const cmds[] = {"自動設定", "全クリア"};
    for (int i = 0; i < 2; ++i) {
      Command[k][i] = new QPushButton(QString::fromUtf8(cmds[i]), Frame[k]);
      Twips::place(Command[k][i], 2760 + i * 1080.0, 260, 1020, 360);
      connect(Command[k][i], &QPushButton::clicked, this, [this, k, i] { Command_Click(k, i); });
    }
  }
  Frame[0] = new QGroupBox(QString::fromUtf8(frames[0]), this);
  Twips::place(Frame[0], 120, 3980, 4980, 600);
  const char* const opts[] = {"黒", "ｸﾗｽの色", "教室の色", "科目の色", "先生の色"};
  const double optLeft[] = {120, 640, 1680, 2720, 3760};
  const double optWidth[] = {480, 1020, 1020, 1020, 1020};
  for (int i = 0; i < 5; ++i) {
    Option1[i] = new QRadioButton(QString::fromUtf8(opts[i]), Frame[0]);
    Twips::place(Option1[i], optLeft[i], 260, optWidth[i], 280);
    // The button going off sends toggled too; testing on keeps it to one call per choice.
    connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on && isEnabled()) Option1_Click(i);
    });
  }
  Command0 = new QPushButton(QString::fromUtf8("閉じる"), this);
  Twips::place(Command0, 3960, 4680, 1140, 360);
  connect(Command0, &QPushButton::clicked, this, [this] { Command0_Click(); });
  publish("Form_Paint", [this] { Form_Paint(); });

  // Load.
  Move(Left(), Top(), 5325, 5600);
  Form_Paint();
  if (sGuideMsgSET(kGuideFlgColor,
                   {"表示や印刷で各項目の名称や略称をカラーで出力するか指定します。\r\r"
                    "チェックを付け「自動設定」を行うと、文字に色がつきます。\r\r"
                    "個別の詳細設定のウインドウでそれぞれの色を指定できます。ここでは、自動設定と全クリアが行えます。"
                    "\r\r「授業ＩＤ」は個別には色を指定できず、ほかの項目に依存したカラー設定を指定します"}))
    sInfoVisible();
}

void frmColor::Form_Paint() {
  // Boxes set while the window is disabled change no switch.
  setEnabled(false);
  for (int k = 1; k <= 5; ++k) Check[k]->setChecked(switchOf(k) != 0);
  const int sel = gOpt.JidColorSrc;
  // A stored source outside 0 to 4 is shown as 0, black, and would otherwise index past the array.
  Option1[sel >= 0 && sel <= 4 ? sel : 0]->setChecked(true);
  setEnabled(true);
}

void frmColor::Check_Click(int box) {
  if (!isEnabled()) return;
  const OptFileWatch mark;
  switchOf(box) = Check[box]->isChecked() ? 1 : 0;
  sAllFormReDisp();
  DoEvents();
}

void frmColor::Option1_Click(int index) {
  const OptFileWatch mark;
  gOpt.JidColorSrc = static_cast<int16_t>(index);
  // A source whose kind is not coloured gets its box ticked: index 3 with UseColorL at 0 ticks
  // Check[3], and Check_Click then sets UseColorL to 1. Index 0 belongs to no kind.
  if (index >= 1 && index <= 4 && switchOf(index) == 0) Check[index]->setChecked(true);
  sAllFormReDisp();
}

void frmColor::Command_Click(int kind, int index) {
  const OptFileWatch mark;
  QPointer<frmColor> self(this);
  // The rule colours the records before the box is ticked: the tick repaints
  // an open tile list, whose own box would otherwise find every colour still
  // 0 and ask whether to colour them, in the middle of this very colouring.
  if (!fColorKindSET(kind, index == 1)) return;
  if (index == 0) {
    if (!Check[kind]->isChecked()) Check[kind]->setChecked(true);
    // Written directly as well, since a box that was already ticked sends no toggled signal.
    if (kind == 5) gData.UseColorS = 1;
  } else {
    Check[kind]->setChecked(false);
    // Likewise needed when the box was already clear and Check_Click did not run.
    switchOf(kind) = 0;
  }
  sAllFormReDisp();
  static const char* const kLists[] = {"", "frmClassA", "frmRoomA", "frmLessonA", "frmTeachA"};
  // Kind 5 has no tile list; the test also keeps the index inside kLists.
  if (kind <= 4) sFormOpen(kLists[kind]);
  DoEvents();
}

void frmColor::Command0_Click() { Unload(); }

}  // namespace hm
