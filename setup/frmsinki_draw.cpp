// The school-week grid of the new-timetable form: slot pictures from the icon
// strip, band numbers in band mode, the legend, the day and period headers
// and the one-line summaries of the labels.
#include <algorithm>

#include "common/globals.h"
#include "common/obino.h"
#include "platform/qt/draw_surface.h"
#include "platform/qt/icon_strip.h"
#include "platform/qt/twips.h"
#include "platform/text.h"
#include "setup/frmsinki.h"

namespace hm {

namespace {

// Follows the global option, not the check box field f_.ObiChecked.
bool bandMode() { return gOpt.OBIFLG > 0; }

// The period header's font size for its box.
double periodFont(const DrawSurface& s, int periods) {
  // Avoids a division by zero. Otherwise the size in points is the row height in twips over 20,
  // capped by the box width: 1620 high with 6 periods gives 13.5, below the cap of 24 for a width
  // of 480.
  if (periods <= 0) return 9;
  const double r = s.ScaleHeight() / periods / 20;
  return std::min(r, s.ScaleWidth() / 20);
}

}  // namespace

// The headers and the grid line up only through these numbers: PicY shares left 600 and width 3600
// with Picture1, PicJ shares top 560 and height 1620. Change them in pairs.
void frmsinki::buildGridFrame() {
  Frame3 = new QGroupBox(QString::fromUtf8("授業時間の設定"), this);
  Twips::place(Frame3, 120, 2980, 5460, 2220);
  PicY = new PictureBox(Frame3);
  PicY->Move(600, 240, 3600, 300);
  PicJ = new PictureBox(Frame3);
  PicJ->Move(120, 560, 480, 1620);
  Picture1 = new PictureBox(Frame3);
  Picture1->Move(600, 560, 3600, 1620);
  PicY->Paint = [this] { PicY_Paint(); };
  PicJ->Paint = [this] { PicJ_Paint(); };
  Picture1->Paint = [this] { Picture1_Paint(); };
  Picture1->MouseUp = [this](int button, int shift, double x, double y) { Picture1_MouseUp(button, shift, x, y); };

  Label2[4] = new QLabel(QString::fromUtf8("授業"), Frame3);
  Twips::place(Label2[4], 4380, 260, 900, 240);
  // Each code is at once the cell number in the icon strip and the key in Picture2. The grid
  // passes its slot values to the same strip, so legend and slots show the same pictures.
  const std::pair<int, const char*> legend[5] = {{1, "あり"}, {0, "なし"}, {9, "振替元"}, {17, "振替先"}, {57, "ＬＨＲ"}};
  for (int k = 0; k < 5; ++k) {
    const int code = legend[k].first;
    auto* pic = new PictureBox(Frame3);
    pic->Move(4380, 560 + 330 * k, 300, 270);
    pic->Paint = [this, code] { Picture2_Paint(code); };
    Picture2[code] = pic;
    Label2[5 + k] = new QLabel(QString::fromUtf8(legend[k].second), Frame3);
    Twips::place(Label2[5 + k], 4740, 570 + 330 * k, 660, 250);
  }
}

void frmsinki::redrawAll() {
  for (PictureBox* p : {PicYoubi, PicJigen, PicY, PicJ, Picture1}) p->update();
}

double frmsinki::dayHeaderFont() const {
  const int days = fSinkiDays(f_), periods = fSinkiPeriods(f_);
  if (days <= 0) return 9;
  const double c = PicY->ScaleWidth() / days / 20;
  // A box 3600 by 300 with 6 days allows 30 points across but 15 down, so 15 is used. In band
  // mode, 7 days of 15 periods make 105 slots and reduce it to 9.
  double s = std::min(c, PicY->ScaleHeight() / 20);
  if (bandMode() && days * periods >= 100) s *= 0.6;
  return s;
}

void frmsinki::Picture1_Paint() { drawGrid(*Picture1); }
void frmsinki::PicY_Paint() { drawDayHeader(*PicY); }
void frmsinki::PicJ_Paint() { drawPeriodHeader(*PicJ); }

void frmsinki::drawGrid(DrawSurface& s) {
  const int D = fSinkiDays(f_), P = fSinkiPeriods(f_);
  // Has to run before the loop reads gObiTable.ObiNo, so that the numbers match the week as it now
  // stands.
  if (bandMode()) sObiNoSET(f_.Week, D, P);
  s.Cls();
  s.FontSize = std::min(dayHeaderFont() - 0.2, periodFont(*PicJ, P));
  if (D > kMaxDays || D <= 0 || P > kMaxPeriods || P <= 0) return;
  const double W = s.ScaleWidth(), H = s.ScaleHeight();
  // Pictures are sized as if there were one more column and row, and the spare space becomes the
  // margin. With W 3600 and 5 days a slot is 720 wide, its picture 600 and the margin 60 on either
  // side.
  const double sw = W / D, sh = H / P, pw = W / (D + 1), ph = H / (P + 1);
  const double mx = (sw - pw) / 2, my = (sh - ph) / 2;
  for (int d = 1; d <= D; ++d)
    for (int p = 1; p <= P; ++p) {
      const double x = (d - 1) * sw + mx, y = (p - 1) * sh + my;
      const QImage cell = fPicClip1().GraphicCell(f_.Week.at(d, p));
      if (!cell.isNull()) s.PaintPicture(cell, x, y, pw, ph);
      if (bandMode() && gObiTable.ObiNo[d][p] >= 1) {
        s.CurrentX = x + 20;
        s.CurrentY = y;
        s.Print(std::to_string(gObiTable.ObiNo[d][p]), false);
      }
    }
}

void frmsinki::Picture2_Paint(int index) {
  // The index must be a legend code: operator[] would add a null entry for another one, and the
  // next line would dereference it.
  PictureBox* pic = Picture2[index];
  pic->Cls();
  pic->PaintPicture(fPicClip1().GraphicCell(index), 0, 0, pic->ScaleWidth(), pic->ScaleHeight());
}

void frmsinki::drawDayHeader(DrawSurface& s) {
  s.Cls();
  const int D = fSinkiDays(f_);
  if (D > kMaxDays || D <= 0) return;
  const double W = s.ScaleWidth(), H = s.ScaleHeight();
  const double c = W / D / 20;
  const double size = dayHeaderFont();
  s.FontSize = size;
  // Band mode writes no labels (its smaller size governs the band numbers).
  if (bandMode()) return;
  const double top = H - 20 * size;
  static const std::string kWeekChars = "月火水木金土日";
  for (int d = 1; d <= D; ++d) {
    // The hm:: is needed because the form's own Left() hides the text function inside its methods.
    const std::string first = hm::Left(f_.Youbi[d], 1);
    s.CurrentY = top;
    // The empty test matters, as find reports an empty string as found at position 0.
    if (!first.empty() && kWeekChars.find(first) != std::string::npos) {
      // Centres one full-width character in its column. With c 30 and size 15, day 2 starts at 600
      // + 150 = 750 twips.
      s.CurrentX = 20 * c * (d - 1) + 10 * (c - size);
      s.Print(first, false);
    } else {
      s.CurrentX = 20 * c * (d - 1) + 10;
      s.Print(hm::Left(f_.Youbi[d], 3), false);
    }
  }
}

void frmsinki::drawPeriodHeader(DrawSurface& s) {
  const int P = fSinkiPeriods(f_);
  if (P <= 0 || P >= 17) return;
  s.Cls();
  const double W = s.ScaleWidth();
  const double r = s.ScaleHeight() / P / 20;
  const double size = periodFont(s, P);
  s.FontSize = size;
  for (int p = 1; p <= P; ++p) {
    // Half the spare row height goes above the text. With 2 periods in a box 1620 by 480, r is
    // 40.5 and size 24, so the first row starts at 165.
    s.CurrentY = 20 * r * (p - 1) + 10 * (r - size);
    const std::string& label = f_.Jigen[p];
    if (bandMode()) {
      s.CurrentX = W - 20 * size;
      s.Print(std::to_string(p), false);
    } else if (p == 1 || Len(label) <= 1) {
      s.CurrentX = W - 20 * size;
      s.Print(hm::Left(label, 1), false);
    } else {
      // A longer label is printed in two parts set closer than full character width: at size 12 in
      // a box 480 wide they start at 96 and 252.
      s.CurrentX = W - 32 * size;
      s.Print(hm::Left(label, 1), false);
      s.CurrentX = W - 19 * size;
      // Set again so that the second part stands level with the first, wherever Print left the
      // position.
      s.CurrentY = 20 * r * (p - 1) + 10 * (r - size);
      s.Print(Mid(label, 2), false);
    }
  }
}

void frmsinki::PicYoubi_Paint() {
  PicYoubi->Cls();
  PicYoubi->Print(fSinkiYoubiSummary(f_), false);
}

void frmsinki::PicJigen_Paint() {
  PicJigen->Cls();
  PicJigen->Print(fSinkiJigenSummary(f_), false);
}

void frmsinki::Picture1_MouseUp(int button, int shift, double x, double y) {
  (void)shift;
  int d = 0, p = 0;
  // The hit test gets the size that drawGrid divides into slots, so a click and the drawn slot
  // agree. A point that yields no slot is ignored, and the grid is repainted only if fSinkiClick
  // returns true.
  if (!fSinkiSlotAt(f_, x, y, Picture1->ScaleWidth(), Picture1->ScaleHeight(), d, p)) return;
  if (fSinkiClick(f_, d, p, button)) Picture1->update();
}

}  // namespace hm
