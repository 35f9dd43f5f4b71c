/*
 * Drives the controls around an auxiliary grid. A handler changes the view variables, stores the
 * choice in the settings section and calls the relayout callback; layoutPass turns the variables
 * into cell sizes, places picture and bars, draws the grid and saves the sizes. Because setting a
 * control from code can raise its own change handler, signals are blocked or the slider is
 * disabled around such steps, and Slider1_Change checks for the disabled state. The free functions
 * serve the guide message, the grabbed piece and the stop key.
 */
#include "views/grids/tenav_band.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/globals.h"
#include "common/runui.h"
#include "engine/base/komainfo.h"
#include "platform/dialogs.h"
#include "platform/qt/input_codes.h"
#include "platform/qt/manual_drag.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "views/grids/gridshare.h"
#include "views/grids/tenav.h"
#include "views/viewsutil.h"

namespace hm {

// The old messages are cleared and count and position set before the view is shown, so it starts
// on this one text.
void sTenavGuideShow(const std::string& text) {
  UiState& u = gUi;
  for (auto& m : u.GuideMsg) m.clear();
  u.GuideMsg[1] = text;
  u.GuideCnt = 1;
  u.GuidePos = 0;
  runUi().sInfoViewShow();
}

namespace {

QString qs(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// Kind and Index are left alone; scrollRedraw still reads them for its guide marks.
void sTenavForgetGrab() {
  GrabInfo.RowAxis = 0;
  GrabInfo.Teach = 0;
  GrabInfo.Class = 0;
}

void sTenavLostFocus() {
  // A drag in progress keeps its grab data when the focus moves away.
  if (!fDragSource()) sTenavForgetGrab();
}

void sTenavEscStop(int keyAscii) {
  // This just raises the request, and only while a run is on; ending is up to the code that reads
  // StopReq.
  if (keyAscii == KeyCodeEscape && gData.BusyState == kBusyRun) gRun.StopReq = kStopRequested;
}

TenavBand::TenavBand(Controls c, TenallVars& v, std::function<std::string()> section, std::function<void()> relayout,
                     std::function<void()> repaint)
    : c_(c), v_(v), section_(std::move(section)), relayout_(std::move(relayout)), repaint_(std::move(repaint)) {}

// ---------------------------------------------------------------------------
// The opening

void TenavBand::readChecks(const std::string& sec) {
  // Without stored values the first two items are ticked and the last two are not.
  const int16_t defaults[4] = {1, 1, 0, 0};
  for (int i = 0; i < 4; ++i)
    setCheck1(i, GetSettingInt(kAppName, sec, "Chk1" + std::to_string(i), defaults[i]) != 0 ? 1 : 0);
}

std::optional<int32_t> TenavBand::storedYdiff(const std::string& sec) const {
  const std::string ys = GetSetting(kAppName, sec, "Ydiff", "");
  // No usable number returns nullopt, which makes sTenavOpenGeom derive the height from YMAX.
  if (ys.empty() || !IsNumeric(ys)) return std::nullopt;
  // The limits lie inside the 32-bit range, so the cast is defined.
  return static_cast<int32_t>(std::clamp(Val(ys), -2.0e9, 2.0e9));
}

void TenavBand::showFontRatio(int ratio) {
  // count is asked first, since indexing the map with an unknown ratio would add an empty entry.
  if (c_.Option4.count(ratio)) sCheckQuiet(c_.Option4[ratio], true);
}

void TenavBand::placeOpening(const TenallGeom& g, int vbarMax, int vbarLarge, int sliderValue) {
  enableScrollers(false);
  c_.Pic1->Move(g.pic1L, g.pic1T, g.pic1W, std::max(g.pic1H, 15.0));
  c_.Pic1->FontSize = g.fontSize;
  {
    // Range and value changes would otherwise run the change handlers in the middle of the
    // opening. The range is set before the value, because Qt holds a value to the current range.
    const QSignalBlocker b1(c_.Vbar), b2(c_.Hbar), b3(c_.Slider1);
    Twips::place(c_.Vbar, g.vbarL, g.vbarT, g.vbarW, std::max(g.vbarH, 15.0));
    c_.Vbar->setRange(1, vbarMax);
    c_.Vbar->setPageStep(vbarLarge);
    c_.Vbar->setValue(1);
    Twips::place(c_.Hbar, g.hbarL, g.hbarT, g.hbarW, g.hbarH);
    c_.Hbar->setRange(1, g.hbarMax);
    c_.Hbar->setPageStep(g.hbarLarge);
    c_.Hbar->setValue(1);
    c_.Slider1->setRange(1, g.sliderMax);
    c_.Slider1->setValue(sliderValue);
  }
  enableScrollers(true);
}

void TenavBand::wholeWhileRunning(int rows) {
  if (gOpt.SINTYOK <= 0 || gData.BusyState == kBusyIdle) return;
  // During a run, showing exactly as many rows as exist counts as the whole list. The ratio is
  // then taken from the cells as drawn: 746 wide and 517 high gives 7 fifths.
  if (v_.YMAX == rows) {
    v_.iZentaiFLG = -1;
    v_.XMAX = gGrid.ColCount;
    v_.Hiritu =
        static_cast<int16_t>(std::nearbyint(static_cast<double>(v_.Xdiff) / std::max<int32_t>(v_.Ydiff, 1) * 5));
    c_.Command7->setText(qs("部分表示"));
  } else {
    c_.Command7->setText(qs("全体表示"));
    v_.iZentaiFLG = 0;
  }
}

// ---------------------------------------------------------------------------
// The layout pass

void TenavBand::enableScrollers(bool on) {
  for (QWidget* w : {static_cast<QWidget*>(c_.Vbar), static_cast<QWidget*>(c_.Hbar), static_cast<QWidget*>(c_.Slider1)})
    w->setEnabled(on);
}

// Returns true only when the grid was drawn; a minimized window or no ticked item gives false.
// quietBars decides whether the scroll bars may raise their change handlers while their maximum is
// set.
bool TenavBand::layoutPass(int rows, const GridLayoutRule& rule, bool quietBars) {
  Form& f = c_.form;
  bool laid = false;
  enableScrollers(false);
  if (f.WindowState() != WindowStateMinimized) {
    if (f.Height() < kTenavMinHeight) f.setHeight(kTenavMinHeight);
    if (f.Width() < kTenallMinWidth) f.setWidth(kTenallMinWidth);
    v_.iLcnt = fTenallLines(v_);
    if (v_.iLcnt != 0) {
      TenallGeom g;
      g.pic1L = 240;
      g.pic1T = 1100;
      sGridLayout(v_, f.Height(), f.Width(), rows, gGrid.ColCount, 0, false, rule, g);
      {
        // Lowering the maximum can move the slider, and Slider1_Change would then overwrite YMAX
        // during the layout.
        const QSignalBlocker b1(c_.Slider1);
        std::optional<QSignalBlocker> b2, b3;
        if (quietBars) {
          b2.emplace(c_.Vbar);
          b3.emplace(c_.Hbar);
        }
        c_.Slider1->setMaximum(g.sliderMax);
        c_.Pic1->Move(g.pic1L, g.pic1T, g.pic1W, std::max(g.pic1H, 15.0));
        c_.Pic1->FontSize = g.fontSize;
        c_.Command2[0]->setEnabled(g.narrowEnabled);
        Twips::place(c_.Vbar, g.vbarL, g.vbarT, g.vbarW, std::max(g.vbarH, 15.0));
        c_.Vbar->setPageStep(g.vbarLarge);
        Twips::place(c_.Hbar, g.hbarL, g.hbarT, g.hbarW, g.hbarH);
        c_.Hbar->setPageStep(g.hbarLarge);
        if (quietBars) {
          c_.Vbar->setMaximum(g.vbarMax);
          c_.Hbar->setMaximum(g.hbarMax);
        }
      }
      if (!quietBars) {
        // A maximum below the value moves the bar, whose change redraws.
        c_.Vbar->setMaximum(g.vbarMax);
        c_.Hbar->setMaximum(g.hbarMax);
      }
      // Read after the maxima are set, since a bar may have been pulled back: value 31 under a new
      // maximum of 21 becomes 21.
      v_.Ystart = c_.Vbar->value();
      v_.Xstart = c_.Hbar->value();
      c_.Pic1->Cls();
      c_.grid.sGridDisp();
      saveSizes();
      laid = true;
    }
  }
  enableScrollers(true);
  return laid;
}

// ---------------------------------------------------------------------------
// Sizes kept in the section

void TenavBand::saveSizes() {
  const Form& f = c_.form;
  const std::string sec = section_();
  const std::pair<const char*, std::string> values[] = {
      {"YMAX", std::to_string(v_.YMAX)},    {"XMAX", std::to_string(v_.XMAX)},   {"Hiritu", std::to_string(v_.Hiritu)},
      {"TenaHei", fSingleText(f.Height())}, {"Tenawid", fSingleText(f.Width())}, {"Ydiff", std::to_string(v_.Ydiff)},
      {"Xdiff", std::to_string(v_.Xdiff)}};
  // The section is part of the comparison, so another design is written even when its numbers are
  // the same.
  std::string all = sec;
  for (const auto& [k, val] : values) all += "|" + val;
  // The live repaint of a run writes only what changed.
  if (all == savedSizes_) return;
  for (const auto& [k, val] : values) SaveSetting(kAppName, sec, k, val);
  savedSizes_ = all;
}

void TenavBand::saveYoko() { SaveSettingInt(kAppName, section_(), "iYokoFLG", v_.iYokoFLG); }

// ---------------------------------------------------------------------------
// The controls

void TenavBand::setCheck1(int index, int value) { sCheckSet(c_.Check1[index], value, [&] { Check1_Click(index); }); }

void TenavBand::Check1_Click(int index) {
  for (int i = 0; i < 4; ++i) v_.Check1[i] = c_.Check1[i]->isChecked() ? 1 : 0;
  v_.iLcnt = fTenallLines(v_);
  // With no item ticked layoutPass would draw nothing, so the box just cleared is ticked again.
  if (v_.iLcnt == 0) {
    MsgBox("どれかひとつにチェックをつける必要があります", MsgButtons::OK, MsgIcon::Information, "表示項目の選択");
    setCheck1(index, 1);
  }
  SaveSettingInt(kAppName, section_(), "Chk1" + std::to_string(index), c_.Check1[index]->isChecked() ? 1 : 0);
  relayout_();
  DoEvents();
}

void TenavBand::Option4_Click(int ratio, const std::string& sizeSection) {
  // The ratio goes both to gTenav and to this grid's variables, and is stored under the section
  // the caller names, not section_().
  gTenav.FontRatiov2 = static_cast<int16_t>(ratio);
  v_.OwnFontRatio = gTenav.FontRatiov2;
  SaveSettingInt(kAppName, sizeSection, "FontRatiov2", ratio);
  relayout_();
}

void TenavBand::Command1_Click(int index) {
  QSlider* s = c_.Slider1;
  // While the slider is disabled Slider1_Change reads YMAX back but does not lay out, leaving one
  // layout at the end. On a slider of 1 to 28, YMAX 11 gives value 18, and 29 - 18 is 11 again.
  s->setEnabled(false);
  v_.iYokoFLG = 0;
  saveYoko();
  if (index == 0 && v_.YMAX > 1) --v_.YMAX;
  if (index == 1 && v_.YMAX < s->maximum()) ++v_.YMAX;
  s->setValue(s->maximum() + s->minimum() - v_.YMAX);
  s->setEnabled(true);
  relayout_();
}

void TenavBand::Slider1_Change() {
  // A disabled window, as during scrollRedraw, ignores the slider altogether.
  if (!c_.form.isEnabled()) return;
  QSlider* s = c_.Slider1;
  v_.YMAX = static_cast<int16_t>(s->maximum() + s->minimum() - s->value());
  if (!fOwnEnabled(s)) return;
  // Moving the slider ends fit-width, except in whole-list mode, which keeps the flag.
  if (v_.iZentaiFLG == 0) v_.iYokoFLG = 0;
  saveYoko();
  relayout_();
}

// Index 1 widens the cells, the other index narrows them. One step of Hiritu may fit the same
// number of columns, so steps go on until the number differs from XMAX or the limit of 20 or 1 is
// reached.
void TenavBand::Command2_Click(int index, bool narrowStops) {
  std::array<QPushButton*, 2>& buttons = c_.Command2;
  v_.iYokoFLG = 0;
  saveYoko();
  const double w = c_.form.Width();
  const int shown = v_.XMAX;
  auto fit = [&](int h) { return fTenallFit(w, v_.Ydiff, h); };
  if (index == 1) {
    ++v_.Hiritu;
    while (v_.Hiritu < 20 && fit(v_.Hiritu) == shown) ++v_.Hiritu;
    if (v_.Hiritu >= 20) {
      v_.Hiritu = 20;
      buttons[1]->setEnabled(false);
    }
    if (narrowStops) buttons[0]->setEnabled(true);
  } else {
    --v_.Hiritu;
    while (v_.Hiritu > 1 && fit(v_.Hiritu) == shown) --v_.Hiritu;
    const int lastFit = fit(v_.Hiritu);
    if (v_.Hiritu <= 1 || v_.XMAX == 0) {
      v_.Hiritu = 1;
      if (narrowStops) buttons[0]->setEnabled(false);
    }
    // With six days the narrowing button goes off once more than 48 columns fit.
    if (narrowStops && lastFit > 8 * gData.Nissuu) buttons[0]->setEnabled(false);
    buttons[1]->setEnabled(true);
  }
  relayout_();
  DoEvents();
}

void TenavBand::Command7_Click(int rows) {
  QSlider* s = c_.Slider1;
  // The mode is switched before the slider moves, because Slider1_Change looks at iZentaiFLG to
  // decide whether iYokoFLG survives.
  const bool whole = sTenavWholeList(v_, rows, gGrid.ColCount, s->maximum());
  c_.Command7->setText(qs(whole ? "部分表示" : "全体表示"));
  saveYoko();
  s->setValue(s->minimum());
  relayout_();
  DoEvents();
}

void TenavBand::Command9_Click() {
  QSlider* s = c_.Slider1;
  const int value = sTenavFitWidth(v_, c_.form.Height(), c_.form.Width(), gGrid.ColCount, s->minimum(), s->maximum());
  saveYoko();
  c_.Command7->setText(qs("全体表示"));
  // If the slider were enabled here, its change handler would clear the iYokoFLG that
  // sTenavFitWidth has just set.
  s->setEnabled(false);
  s->setValue(value);
  s->setEnabled(true);
  relayout_();
  DoEvents();
}

void TenavBand::Timer1_Timer(FormTimer& timer) {
  // Once the run is over the timer stops itself and the window takes input again; the repaint
  // below still follows, so the final state is drawn.
  if (gData.BusyState == kBusyIdle) {
    timer.setEnabled(false);
    c_.form.setEnabled(true);
  }
  repaint_();
}

void TenavBand::scrollRedraw(int firstCol, bool marks) {
  // Disabling the window makes Slider1_Change return at once during the redraw. Rows start at 0 to
  // include the head row, while firstCol lets the caller leave out columns on the left.
  c_.form.setEnabled(false);
  for (int c = firstCol; c <= v_.XMAX; ++c)
    for (int r = 0; r <= v_.YMAX; ++r)
      c_.grid.Disp1(c, r, marks ? c_.grid.fDGuideMark(c, r, GrabInfo.Kind, GrabInfo.Index) : 0);
  c_.Pic1->show();
  c_.form.setEnabled(true);
}

}  // namespace hm
