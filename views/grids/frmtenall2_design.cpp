// Screen designs and the view settings of the overview grid: view kind,
// strip size, character size and the choice and naming of a design.
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "platform/dialogs.h"
#include "platform/qt/caption_fit.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "views/grids/frmtenall2.h"
#include "views/grids/gridshare.h"
#include "views/grids/tenall_layout.h"
#include "views/viewsutil.h"

namespace hm {

namespace {

constexpr const char* kNameTitle = "表示設定名変更";
constexpr const char* kNamePrompt =
    "四文字以下で「ｸﾗｽ用」や「教師用」など分かり易い表示設定名を入力してください";

}  // namespace

// Shrinks by half a point as the length passes 4, 6 and 7: a length of 4 gives 8 points, 5 or 6
// gives 7.5, 7 gives 7, and 8 or more stays at 6.5.
double fDesignNameFont(int n) { return 8 - 0.5 * ((n > 4) + (n > 6) + (n > 7)); }

void frmTenall2::setDesignCaption(int n, const std::string& name) {
  if (n < 1 || n > 4) return;
  QFont f = Option2[n]->font();
  // The length is counted without outer blanks, and the reduced font is set before the fitting
  // below.
  f.setPointSizeF(fDesignNameFont(Len(Trim(name))));
  Option2[n]->setFont(f);
  // A name longer than the advised four characters may still not fit.
  sCaptionFit(Option2[n], QString::fromStdString(name));
}

// Reads the design names, then the chosen design and its values. sSizeNo has to be set before
// fTenallSection is called, because the section follows it.
void frmTenall2::loadDesign() {
  TenallVars& v = gTenall;
  for (int n = 0; n <= 4 && !tool_; ++n) {
    v.sSizeNo = std::to_string(n);
    gGrid.DesignName[n] = GetSetting(kAppName, fTenallSection(), "SetteiName", "");
    // Slot 0 keeps a name but has no button: setDesignCaption turns 0 away, so only 1 to 4 get a
    // caption.
    if (!gGrid.DesignName[n].empty()) setDesignCaption(n, gGrid.DesignName[n]);
  }
  int16_t sel = GetSettingInt(kAppName, "SIZE", "iSizeSEL", 1);
  // The tool accepts designs 1 to 3, so a stored 4 becomes 1 there, while the normal window keeps
  // it.
  if (sel < 1 || sel > (tool_ ? 3 : 4)) sel = 1;
  v.iSizeSEL = sel;
  {
    // Selecting the design's button is not a choice of the design.
    const QSignalBlocker b(Option2[sel]);
    // Option2_Click leaves at once while the button of iSizeSEL is disabled, so iSizeSEL is set
    // first and the button is disabled while it is ticked.
    Option2[sel]->setEnabled(false);
    Option2[sel]->setChecked(true);
    Option2[sel]->setEnabled(true);
  }
  // The name loop leaves sSizeNo at 4; it must name the chosen design again before the section is
  // taken.
  v.sSizeNo = std::to_string(sel);
  const std::string sec = fTenallSection();

  if (tool_) {
    // The tool reads the sizes of the design only: one auxiliary row, the
    // middle character size.
    gGrid.DISP2 = 0;
    sTenallReadCounts(v, sec, 8, 12, 4);
    gUi.FontRatio = 10;
    return;
  }
  ChkDisp2->show();
  sCheckQuiet(ChkDisp2, false);
  gGrid.DISP2 = 0;
  setCheckDisp2(GetSettingInt(kAppName, sec, "DISP2", 1) != 0 ? 1 : 0);

  sTenallReadCounts(v, sec, 8, 12, 4);
  gUi.FontRatio = GetSettingInt(kAppName, sec, "FontRatio", 10);
  for (auto& [f, o] : Option4) sCheckQuiet(o, false);
  if (Option4.count(gUi.FontRatio)) {
    sCheckQuiet(Option4[gUi.FontRatio], true);
    // The quiet tick is followed by a direct call of the handler, which stores the ratio again and
    // lays the grid out. A stored ratio without a button stays in force with nothing ticked for
    // it.
    Option4_Click(gUi.FontRatio);
  }
}

void frmTenall2::loadStripSize() {
  TenallVars& v = gTenall;
  if (tool_) {
    v.iNokoriDisp = 10;
    return;
  }
  const int16_t n = GetSettingInt(kAppName, fTenallSection(), "iNokoriDisp", 10);
  // Only 20, 30 and 40 lead to a later button; anything else falls to the first. A stored 25 gives
  // j = 0 and iNokoriDisp = 10, and Option3_Click then stores that 10.
  const int j = n == 20 ? 1 : n == 30 ? 2 : n == 40 ? 3 : 0;
  for (QRadioButton* o : Option3) sCheckQuiet(o, false);
  sCheckQuiet(Option3[j], true);
  v.iNokoriDisp = static_cast<int16_t>(10 * j + 10);
  Option3_Click(j);
}

void frmTenall2::Option1_Click(int index) {
  TenallVars& v = gTenall;
  if (index < 0 || index > 2) return;
  v.ViewKind = static_cast<int16_t>(index);
  {
    // The grid starts at the first row; the layout below redraws it.
    const QSignalBlocker b(Vbar);
    Vbar->setValue(1);
  }
  // The blocked bar reports no change, so the first row is set by hand.
  v.Ystart = 1;
  static const char* const first[] = {"クラス名", "先生名", "先生名"};
  static const char* const fourth[] = {"教室名", "教室名", "クラス名"};
  Check1[0]->setText(QString::fromUtf8(first[index]));
  Check1[3]->setText(QString::fromUtf8(fourth[index]));
  const std::string sec = fTenallSection();
  SaveSettingInt(kAppName, sec, "AOption", index);
  for (int i = 0; i < 4; ++i) SaveSettingInt(kAppName, sec, "Chk1" + std::to_string(i), Check1[i]->isChecked() ? 1 : 0);
  // While the window is disabled the choice is stored but no layout pass starts.
  if (isEnabled()) Form_Resize();
  DoEvents();
}

void frmTenall2::Option2_Click(int index) {
  TenallVars& v = gTenall;
  if (index < 1 || index > 4) return;
  if (!fOwnEnabled(Option2[std::clamp<int>(v.iSizeSEL, 1, 4)])) return;
  v.sSizeNo = std::to_string(index);
  const std::string sec = fTenallSection();

  // Asked only while the design has no name. An empty answer leaves it unnamed, so the next choice
  // of this design asks again.
  if (!tool_ && gGrid.DesignName[index].empty() && Visible()) {
    const std::string answer = Trim(InputBox(kNamePrompt, kNameTitle, gGrid.DesignName[index]));
    if (!answer.empty()) {
      setDesignCaption(index, answer);
      gGrid.DesignName[index] = answer;
    }
    SaveSetting(kAppName, sec, "SetteiName", gGrid.DesignName[index]);
  }

  const bool chosen = fOwnEnabled(Option2[index]);
  if (chosen) {
    // The values of the design in use serve as fallbacks, so a design without stored counts takes
    // over the previous ones.
    sTenallReadCounts(v, sec, v.YMAX, v.XMAX, v.Hiritu);
    const double height = Height();
    // Fallback cell sizes come from the window: a height of 7320 with YMAX 8 gives Ydiff = 5000 /
    // 10 = 500, and Hiritu 4 then gives Xdiff = 4 * 500 / 5 = 400.
    v.Ydiff = GetSettingLong(kAppName, sec, "Ydiff", static_cast<int32_t>(std::lround((height - 2320) / (std::max<int>(v.YMAX, 1) + 2))));
    v.Xdiff = GetSettingLong(kAppName, sec, "Xdiff", static_cast<int32_t>(std::lround(v.Hiritu * static_cast<double>(v.Ydiff) / 5)));
    v.iYokoFLG = GetSettingInt(kAppName, sec, "iYokoFLG", v.iYokoFLG);
    if (!tool_) {
      v.iNokoriDisp = GetSettingInt(kAppName, sec, "iNokoriDisp", 10);
      gUi.FontRatio = GetSettingInt(kAppName, sec, "FontRatio", gUi.FontRatio);
    }
    if (!tool_ && Option4.count(gUi.FontRatio)) sCheckQuiet(Option4[gUi.FontRatio], true);
  }

  setEnabled(false);
  if (WindowState() == WindowStateNormal)
    Move(Left(), Top(), fAbsSetting(sec, "Tenawid", Width()), fAbsSetting(sec, "TenaHei", Height()));
  if (!tool_) {
    ChkDisp2->setEnabled(false);
    setCheckDisp2(GetSettingInt(kAppName, sec, "DISP2", 0) != 0 ? 1 : 0);
    ChkDisp2->setEnabled(true);
  }
  const int16_t defaults[4] = {1, 1, 0, 0};
  // The boxes are loaded before Option1_Click below, which stores their state under the new
  // design; in the other order the previous design's boxes would be written there.
  for (int i = 0; i < 4; ++i)
    setCheck1(i, GetSettingInt(kAppName, sec, "Chk1" + std::to_string(i), defaults[i]) != 0 ? 1 : 0);
  setEnabled(true);

  const int kind = std::clamp<int>(GetSettingInt(kAppName, sec, "AOption", 1), 0, 2);
  if (!Option1[kind]->isChecked()) {
    Option1[kind]->setChecked(true);
    Option1_Click(kind);
  }

  // With the new button disabled, iSizeSEL and the stored selection keep the previous design.
  if (!chosen) return;
  v.iSizeSEL = static_cast<int16_t>(index);
  SaveSettingInt(kAppName, "SIZE", "iSizeSEL", index);
  Form_Resize();
}

void frmTenall2::Option2_DblClick(int index) {
  if (tool_ || index < 1 || index > 4) return;
  gTenall.sSizeNo = std::to_string(index);
  const std::string answer = InputBox(kNamePrompt, kNameTitle, gGrid.DesignName[index]);
  // Cancelling or leaving the answer empty keeps the old name, which is simply stored again.
  if (!answer.empty()) {
    const std::string name = Trim(answer);
    setDesignCaption(index, name);
    gGrid.DesignName[index] = name;
  }
  SaveSetting(kAppName, "SIZE" + std::to_string(index), "SetteiName", gGrid.DesignName[index]);
}

void frmTenall2::Option3_Click(int index) {
  if (index < 0 || index > 3 || !fOwnEnabled(Option3[index])) return;
  gTenall.iNokoriDisp = static_cast<int16_t>(10 * index + 10);
  SaveSettingInt(kAppName, fTenallSection(), "iNokoriDisp", gTenall.iNokoriDisp);
  Form_Resize();
  grid_.Disp0(0);
}

// The argument is the ratio itself, the key of Option4, not a position among the buttons.
void frmTenall2::Option4_Click(int ratio) {
  gUi.FontRatio = static_cast<int16_t>(ratio);
  SaveSettingInt(kAppName, fTenallSection(), "FontRatio", ratio);
  Form_Resize();
}

}  // namespace hm
