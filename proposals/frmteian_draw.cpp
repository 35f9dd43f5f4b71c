// The proposal window's verdict grid with its headers, its mouse, and the
// printing of the chain list and the related lists.
#include <QPointer>
#include <cmath>

#include "common/globals.h"
#include "common/helpers.h"
#include "engine/checks/slot/riyu_codes.h"
#include "engine/base/kanren.h"
#include "mainwin/formopen.h"
#include "platform/qt/icon_strip.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "proposals/frmteian.h"

namespace hm {

namespace {

// Colours hold red in the lowest byte: in 0xFF0500 blue is 255, green 5 and red 0.
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kTargetBlue = 0xFF0500;  // RGB(0, 5, 255)

// Under the default rounding mode a half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes
// 4.
double roundEven(double v) { return std::nearbyint(v); }

// Limited to the table sizes, so the grid loops cannot run past the slot arrays.
int days() { return std::clamp<int>(gData.Nissuu, 0, kMaxDays); }
int periods() { return std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods); }


}  // namespace

void sTeianGridPaint(DrawSurface& s, TeianWin& w, double& font, TeianGridGeom& g) {
  const int nd = days(), np = periods();
  if (nd < 1 || np < 1) return;
  const double W = s.ScaleWidth(), H = s.ScaleHeight();
  // The sizes stay in g because the mouse handlers use them to find the cell. With W 2772 and 6
  // days, markW is round(369.6) = 370 and cellW round(458.67) = 459.
  g.markW = roundEven(W / nd * 0.8);
  g.cellW = roundEven((W - 20) / nd);
  g.markH = roundEven(H / np * 0.8);
  g.cellH = roundEven((H - 20) / np);
  // font is the caller's variable, so a size worked out here is kept for later paints.
  if (font == 0) font = W / 20 / 4.2 / nd;
  s.Cls();
  s.FontSize = font > 1 ? font : 1;
  const SlotGrid& mask = gOpt.OptMaskGrid;
  for (int d = 1; d <= nd; ++d)
    for (int p = 1; p <= np; ++p) {
      // A reference into w.Riyu: the change two lines down alters the stored verdict, which the
      // tooltip reads later. The mark is picked before that change.
      int16_t& v = w.Riyu[slotIndex(d, p)];
      const int mark = fTeianMark(v, TeianMode, gOpt.OSIDASI);
      if (TeianMode == 1 && v == kRiyuRoomPush) v = kRiyuRoomFull;
      const double x = (d - 1) * g.cellW + 10, y = (p - 1) * g.cellH + 10;
      s.PaintPicture(fPicClip1().GraphicCell(mark), x, y, g.markW + 20, g.markH + 20);
      // Cell (0, 0) of the mask works as its main switch. This line falls to the right and the
      // teacher mask's line rises, so a slot with both shows a cross.
      if (mask.at(0, 0) != 0 && mask.at(d, p) > 0 && w.iNodeStart > 0)
        s.Line(x, y, x + g.markW + 20, y + g.markH + 20, kRed);
      if (v == kRiyuTeaMask) s.Line(x + g.markW + 20, y, x, y + g.markH + 20, kRed);
    }
  // Drawn after the marks, so that no neighbouring mark covers the frame.
  if (w.iDay >= 1 && w.iJigen >= 1)
    s.Box((w.iDay - 1) * g.cellW + g.markW + 20, (w.iJigen - 1) * g.cellH, (w.iDay - 1) * g.cellW,
          (w.iJigen - 1) * g.cellH + g.markH + 20, kTargetBlue);
}

void frmTEIAN::Picture1_Paint() { sTeianGridPaint(*Picture1, w_, sngFont_, grid_); }

void frmTEIAN::PicY_Paint() {
  PictureBox& s = *PicY;
  s.Cls();
  const int nd = gData.Nissuu;
  if (nd < 1 || nd > 12) return;
  // b is the column width in points and a the font size, held down by the height of the strip. A
  // strip of 2772 by 140 with 6 days gives b = 23.1 and a = 7.
  const double b = s.Width() / nd / 20;
  double a = std::min(b, s.Height() / 20);
  double row = s.Height() - a * 20;
  const bool band = gOpt.OBIFLG > 0;
  if (band && nd * gData.Jigensuu >= 100) {
    a *= 0.6;
    row = s.Height() - a * 14;
  }
  s.FontSize = std::max(a, 1.0);
  static const std::string weekdays[] = {"月", "火", "水", "木", "金", "土", "日"};
  for (int i = 1; i <= nd; ++i) {
    if (band) continue;
    const std::string label = gData.YoubiLabel[static_cast<size_t>(i)];
    const std::string first = hm::Left(label, 1);
    s.CurrentY = row;
    if (std::find(std::begin(weekdays), std::end(weekdays), first) != std::end(weekdays)) {
      // Half the spare width in twips is (b - a) * 20 / 2, here 161, which centres the one
      // character in its column.
      s.CurrentX = b * 20 * (i - 1) + (b - a) * 10;
      s.Print(first, false);
    } else {
      // A label that does not start with a weekday is printed from the left edge of its column, up
      // to three characters.
      s.CurrentX = b * 20 * (i - 1) + 10;
      s.Print(hm::Left(label, 3), false);
    }
  }
}

void frmTEIAN::PicJ_Paint() {
  PictureBox& s = *PicJ;
  const int np = gData.Jigensuu;
  if (np < 1 || np > 16) return;
  s.Cls();
  const double h = s.Height() / np / 20;
  // The row height and the strip width, both in points, limit the font; the smaller one wins so
  // that a character fits both ways.
  const double f = std::min(h, s.Width() / 20);
  s.FontSize = std::max(f, 1.0);
  const bool band = gOpt.OBIFLG > 0;
  for (int p = 1; p <= np; ++p) {
    const std::string label = gData.JigenLabel[static_cast<size_t>(p)];
    s.CurrentY = h * 20 * (p - 1) + (h - f) * 10;
    const bool two = Len(label) > 1 && s.CurrentX > 10;
    if (two) {
      s.CurrentX = s.Width() - 32 * f;
      s.Print(hm::Left(label, 1), false);
      s.CurrentX = s.Width() - 19 * f;
      if (band) s.Print(std::to_string(p));
      else s.Print(Mid(label, 2, 1), false);
    } else {
      s.CurrentX = s.Width() - 20 * f;
      if (band) s.Print(std::to_string(p));
      else s.Print(hm::Left(label, 1), false);
    }
  }
}

// MouseUp acts only after a press that began on this picture.
void frmTEIAN::Picture1_MouseDown(int, int, double, double) { mouseDown_ = true; }

void frmTEIAN::Picture1_MouseMove(int, int, double x, double y) {
  // busyTip_ stops a second entry while the tooltip is being set. Cell sizes of 0 mean that the
  // grid has not been painted yet, and the division below would fail.
  if (busyTip_ || grid_.cellW == 0 || grid_.cellH == 0) return;
  busyTip_ = true;
  if (x <= 0) x = 1;
  if (y <= 0) y = 1;
  // With cells 459 wide, x = 1000 gives floor(2.18) + 1 = 3, the third day.
  const int d = static_cast<int>(std::floor(x / grid_.cellW)) + 1, p = static_cast<int>(std::floor(y / grid_.cellH)) + 1;
  std::string tip;
  if (d >= 1 && d <= days() && p >= 1 && p <= periods())
    tip = std::string(fRiyuTipText(w_.Riyu[slotIndex(d, p)], TeianMode));
  Picture1->setToolTip(QString::fromStdString(tip));
  busyTip_ = false;
}

void frmTEIAN::Picture1_MouseUp(int, int, double x, double y) {
  if (x < 0 || y < 0 || !mouseDown_) return;
  mouseDown_ = false;
  if (grid_.cellW == 0 || grid_.cellH == 0) return;
  QPointer<frmTEIAN> self(this);
  // The graphic view still shows the former slot, so it is closed before the click is worked out;
  // Picture2_Paint opens it again if the new slot has something to show.
  if (gOpt.TEIANV == 1)
    if (Form* v = fFormFind("frmTeianV")) {
      v->Unload();
      sSizeBtnENABLE(false);
    }
  const int d = static_cast<int>(std::floor(x / grid_.cellW)) + 1, p = static_cast<int>(std::floor(y / grid_.cellH)) + 1;
  const TeianClickResult r = fTeianClick(w_, d, p);
  switch (r.action) {
    case TeianClick::None:
    case TeianClick::Mask: break;
    case TeianClick::Chains:
      Command3->setEnabled(w_.iTeianMax >= 1);
      Command4->setEnabled(w_.iTeianMax >= 1);
      Picture1_Paint();
      Picture2_Paint();
      break;
    case TeianClick::Direct:
      Picture1_Paint();
      Picture2_Paint();
      break;
    case TeianClick::Genzai:
    case TeianClick::Abc: {
      // sRiyuDisp clears Picture2 and sTeianTextsPrint does not, so the reason has to be printed
      // first for the list to join it.
      sRiyuDisp(r.reason);
      Picture1_Paint();
      const TeianDisp disp = r.action == TeianClick::Genzai ? fGenzaiJyuDisp(w_) : fAbcJyuDisp(w_);
      // The window may have been destroyed while the list was made; no member may be touched then.
      if (!self) return;
      sTeianTextsPrint(*Picture2, disp);
      if (r.action == TeianClick::Abc && gOpt.TEIANV == 1)
        if (Form* v = fFormFind("frmTeianV")) {
          v->Hide();
          sSizeBtnENABLE(false);
        }
      break;
    }
    case TeianClick::Reason:
      Picture1_Paint();
      sRiyuDisp(r.reason);
      break;
  }
  DoEvents();
}

void frmTEIAN::sRiyuDisp(const std::string& text) {
  Picture2->Cls();
  Picture2->ForeColor = 0;
  Picture2->CurrentX = 20;
  Picture2->CurrentY = 30;
  Picture2->Print(text);
}

void sTeianTextsPrint(DrawSurface& s, const TeianDisp& disp) {
  const double u = std::round(s.FontSize * 20), h = std::round(s.FontSize * 24);
  for (const TeianText& t : disp.texts) {
    s.CurrentX = t.col * u;
    s.CurrentY = t.line * h;
    s.ForeColor = t.color;
    s.Print(t.text, false);
  }
  // Back to black, so the colour of the last text does not stay on the surface.
  s.ForeColor = 0;
}

void frmTEIAN::Picture2_Paint() {
  // Without a chosen slot this returns before Cls, which keeps the opening hint in place.
  // busyList_ stops a nested call, which the event processing below could cause.
  if (busyList_ || w_.iDay == 0 || w_.iJigen == 0) return;
  busyList_ = true;
  QPointer<frmTEIAN> self(this);
  Picture2->Cls();
  const TeianDisp disp = fTeianDisp(w_);
  if (!self) return;
  sTeianTextsPrint(*Picture2, disp);
  lblTEIAN->setText(QString::fromStdString(disp.label));
  // The graphic view is opened only if its option is on and there is a chain or a move to draw;
  // sKanrenNarabi runs before the view is loaded and painted.
  if (gOpt.TEIANV == 1 && (w_.iNodeEnd > 0 || w_.iIdoFlg == 1)) {
    sKanrenNarabi();
    if (!self) return;
    if (Form* v = fFormLoad("frmTeianV")) {
      v->Show();
      callForms("frmTeianV", "Form_Paint");
      sSizeBtnENABLE(true);
    }
    DoEvents();
    // When the window is gone, the function leaves without resetting busyList_, since that member
    // went with it.
    if (!self) return;
  }
  busyList_ = false;
}

}  // namespace hm
