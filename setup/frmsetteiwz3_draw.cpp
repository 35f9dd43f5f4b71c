// The week grid of the school-event wizard: a normal cell shows the picture
// of its school-week code, an event cell picture 7, a cut cell picture 24
// under a red cross; the legend; the day and period headers, whose clicks
// mark a whole line.
#include <algorithm>

#include "common/globals.h"
#include "platform/qt/draw_surface.h"
#include "platform/qt/icon_strip.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "setup/frmsetteiwz3.h"

namespace hm {

namespace {

// The red part is the lowest byte of a colour here, so 0x0000FF is red, not blue.
constexpr int32_t kRed = 0x0000FF;
constexpr int kLeftButton = 1;

// In this mode the day header stays blank and the period header shows plain numbers in place of
// the labels.
bool bandMode() { return gOpt.OBIFLG > 0; }
int days() { return gData.Nissuu; }
int periods() { return gData.Jigensuu; }
// Guards the divisions by days and periods and the lookups by day and period; drawing and clicks
// do nothing while it is false.
bool frameOk() { return days() >= 1 && days() <= kMaxDays && periods() >= 1 && periods() <= kMaxPeriods; }

void cross(DrawSurface& s, double x, double y, double w, double h, double inset) {
  s.Line(x + inset, y + inset, x + w - inset, y + h - inset, kRed);
  s.Line(x + w - inset, y + inset, x + inset, y + h - inset, kRed);
}

}  // namespace

// The headers line up with the grid by sharing its numbers: PicY has the same left and width (600,
// 3600), PicJ the same top and height (380, 2200). Change them together, or a header click marks a
// line other than the one it stands over.
void frmSetteiWZ3::buildGrid() {
  PicY = new PictureBox(Picture5);
  PicY->Move(600, 60, 3600, 300);
  PicJ = new PictureBox(Picture5);
  PicJ->Move(120, 380, 480, 2200);
  Picture1 = new PictureBox(Picture5);
  Picture1->Move(600, 380, 3600, 2200);
  Picture1->Paint = [this] { drawGrid(*Picture1); };
  PicY->Paint = [this] { drawDayHeader(*PicY); };
  PicJ->Paint = [this] { drawPeriodHeader(*PicJ); };
  Picture1->MouseUp = [this](int b, int sh, double x, double y) { Picture1_MouseUp(b, sh, x, y); };
  PicY->MouseDown = [this](int b, int sh, double x, double y) { PicY_MouseDown(b, sh, x, y); };
  PicY->MouseUp = [this](int b, int sh, double x, double y) { PicY_MouseUp(b, sh, x, y); };
  PicJ->MouseDown = [this](int b, int sh, double x, double y) { PicJ_MouseDown(b, sh, x, y); };
  PicJ->MouseUp = [this](int b, int sh, double x, double y) { PicJ_MouseUp(b, sh, x, y); };

  // The first value is both the picture number and the key in Picture2; drawGrid uses the same 7
  // and 24 for marked cells.
  const std::pair<int, const char*> legend[3] = {{1, "通常"}, {7, "行事"}, {24, "授業カット"}};
  for (int k = 0; k < 3; ++k) {
    const int code = legend[k].first;
    auto* pic = new PictureBox(Picture5);
    pic->Move(600 + 1300 * k, 2660, 300, 270);
    pic->Paint = [this, code, pic] { drawLegend(*pic, code); };
    Picture2[code] = pic;
    Label1[k] = new QLabel(QString::fromUtf8(legend[k].second), Picture5);
    Twips::place(Label1[k], 960 + 1300 * k, 2670, k == 2 ? 1200 : 800, 250);
  }
}

void frmSetteiWZ3::redrawGrid() {
  for (PictureBox* p : {Picture1, PicY, PicJ})
    if (p) p->update();
}

void frmSetteiWZ3::drawGrid(DrawSurface& s) {
  s.Cls();
  if (!frameOk()) return;
  const int D = days(), P = periods();
  const double SW = s.ScaleWidth(), SH = s.ScaleHeight();
  // The gaps of a row add up to one cell width, half a gap lying at either end. With a width of
  // 3600 and 5 days, CW is 600, PX 720 and MX 60, so day 2 runs from 780 to 1380.
  const double CW = SW / (D + 1), PX = SW / D, MX = (PX - CW) / 2;
  const double CH = SH / (P + 1), PY = SH / P, MY = (PY - CH) / 2;
  for (int d = 1; d <= D; ++d)
    for (int p = 1; p <= P; ++p) {
      const double x = MX + (d - 1) * PX, y = MY + (p - 1) * PY;
      const int16_t m = f_.Mark.at(d, p);
      // A mark hides the school-week code of its cell; without one the code from SchoolGrid picks
      // the picture.
      const int code = m == kGyojiEvent ? 7 : m == kGyojiCut ? 24 : gData.SchoolGrid.at(d, p);
      const QImage cell = fPicClip1().GraphicCell(code);
      if (!cell.isNull()) s.PaintPicture(cell, x, y, CW, CH);
      if (m == kGyojiCut) cross(s, x, y, CW, CH, 10);
    }
  DoEvents();
}

void frmSetteiWZ3::drawLegend(DrawSurface& s, int index) {
  s.Cls();
  s.PaintPicture(fPicClip1().GraphicCell(index), 0, 0, s.ScaleWidth(), s.ScaleHeight());
  if (index == 24) cross(s, 0, 0, s.ScaleWidth(), s.ScaleHeight(), 0);
}

void frmSetteiWZ3::drawDayHeader(DrawSurface& s) {
  s.Cls();
  const int D = days();
  if (D < 1 || D > kMaxDays) return;
  const double W = s.ScaleWidth(), H = s.ScaleHeight();
  // A font size is in points of 20 twips, so G is the size at which one full-width character fills
  // a column. With a width of 3600, 5 days and a height of 300, G is 36 but H / 20 is 15, so F is
  // 15.
  const double G = W / D / 20;
  const double F = std::min(G, H / 20);
  s.FontSize = F;
  if (bandMode()) return;
  static const std::string kWeekChars = "月火水木金土日";
  for (int d = 1; d <= D; ++d) {
    const std::string& label = gData.YoubiLabel[d];
    const std::string first = hm::Left(label, 1);
    s.CurrentY = H - F * 20;
    // An empty string is found in any text, so an empty label has to be ruled out before the
    // search.
    if (!first.empty() && kWeekChars.find(first) != std::string::npos) {
      // Centres the character: (G - F) * 10 is half of the room left over. With G 36 and F 15 that
      // is 210 on either side of a character 300 wide, 720 in all.
      s.CurrentX = G * 20 * (d - 1) + (G - F) * 10;
      s.Print(first, false);
    } else {
      // A label that does not start with a weekday character is written from the left of its
      // column, cut to three characters.
      s.CurrentX = G * 20 * (d - 1) + 10;
      s.Print(hm::Left(label, 3), false);
    }
  }
}

void frmSetteiWZ3::drawPeriodHeader(DrawSurface& s) {
  s.Cls();
  const int P = periods();
  if (P < 1 || P > kMaxPeriods) return;
  const double W = s.ScaleWidth();
  const double G = s.ScaleHeight() / P / 20;
  // A label in two parts takes 32 twentieths of the font size from the
  // right edge, one character 20: the font is no larger than the box holds.
  bool twoParts = false;
  // One long label is enough to shrink the font for the whole column, so the periods all keep one
  // size.
  for (int p = 1; p <= P; ++p) twoParts = twoParts || (!bandMode() && Len(gData.JigenLabel[p]) > 1);
  // With a width of 480, two-part labels allow at most 15 and single characters 24; the row height
  // G may lower either.
  const double F = std::min(G, W / (twoParts ? 32 : 20));
  s.FontSize = F;
  for (int p = 1; p <= P; ++p) {
    const double y = G * 20 * (p - 1) + (G - F) * 10;
    const std::string& label = gData.JigenLabel[p];
    const std::string rest = bandMode() ? std::to_string(p) : Mid(label, 2);
    // Two parts only for a label of more than one character: its first
    // character, then the rest.
    s.CurrentY = y;
    if (!bandMode() && Len(label) > 1) {
      // With W 480 and F 15 the first character starts at 0 and the rest at 195.
      s.CurrentX = W - F * 32;
      s.Print(hm::Left(label, 1), false);
      s.CurrentX = W - F * 19;
      s.CurrentY = y;
      s.Print(rest, false);
    } else {
      s.CurrentX = W - F * 20;
      s.Print(bandMode() ? std::to_string(p) : hm::Left(label, 1), false);
    }
  }
}

void frmSetteiWZ3::Picture1_MouseUp(int button, int shift, double x, double y) {
  (void)button;
  (void)shift;
  if (!frameOk()) return;
  // Divides by the full column pitch, not the cell width, so a click in the gap beside a cell
  // counts for that cell. With a width of 3600 and 5 days, x = 1500 gives 2.08, cut to 2, so day
  // 3.
  const int d = static_cast<int>(x / (Picture1->ScaleWidth() / days())) + 1;
  const int p = static_cast<int>(y / (Picture1->ScaleHeight() / periods())) + 1;
  sGyojiCellClick(f_, d, p);
  Picture1->update();
}

void frmSetteiWZ3::PicY_MouseDown(int button, int shift, double x, double y) {
  (void)button, (void)shift, (void)y;
  // Any button arms the flag; the release handler is what insists on the left one.
  if (x >= 0 && x <= PicY->ScaleWidth()) pressed_ = true;
}

void frmSetteiWZ3::PicJ_MouseDown(int button, int shift, double x, double y) {
  (void)button, (void)shift, (void)x;
  if (y >= 0 && y <= PicJ->ScaleHeight()) pressed_ = true;
}

void frmSetteiWZ3::PicY_MouseUp(int button, int shift, double x, double y) {
  (void)shift, (void)y;
  if (button != kLeftButton) return;
  if (pressed_ && frameOk() && x >= 0 && x <= PicY->ScaleWidth()) {
    // Taking 1 off keeps the right edge in the last column: at a width of 3600 with 5 days, x =
    // 3600 gives 4.99 and so day 5, where 3600 / 720 would give day 6. At x = 0 the small negative
    // quotient is cut to 0, which is day 1.
    sGyojiDaySET(f_, static_cast<int>((x - 1) / (PicY->ScaleWidth() / days())) + 1);
    Picture1->update();
  }
  // Cleared even when the release fell outside the box, so a press dragged away marks nothing
  // later.
  pressed_ = false;
}

void frmSetteiWZ3::PicJ_MouseUp(int button, int shift, double x, double y) {
  (void)shift, (void)x;
  if (button != kLeftButton) return;
  if (pressed_ && frameOk() && y >= 0 && y <= PicJ->ScaleHeight()) {
    // The same edge rule for rows: with a height of 2200 and 6 periods, y = 2200 gives period 6,
    // not 7.
    sGyojiJigenSET(f_, static_cast<int>((y - 1) / (PicJ->ScaleHeight() / periods())) + 1);
    Picture1->update();
  }
  pressed_ = false;
}

}  // namespace hm
