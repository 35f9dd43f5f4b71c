// The proposal mask panel of frmOption: one picture of the icon strip per
// slot of the week, a red diagonal across the masked ones.
#include "common/refresh.h"
#include "options/frmoption.h"
#include "platform/qt/draw_surface.h"
#include "platform/qt/icon_strip.h"
#include "platform/qt/twips.h"
#include "platform/runtime.h"

namespace hm {

namespace {

constexpr int32_t kRed = 0x0000FF;  // RGB(255, 0, 0)

}  // namespace

void frmOption::buildMaskPanel() {
  Picture5 = new QFrame(this);
  Picture5->setAutoFillBackground(true);
  Picture5->hide();
  Picture5->setEnabled(false);
  Command4 = new QPushButton(QString::fromUtf8("戻 る"), Picture5);
  Twips::place(Command4, 3900, 100, 1140, 360);
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  Picture1 = new PictureBox(Picture5);
  Picture1->Move(120, 560, 4920, 6560);
  Picture1->Paint = [this] { drawMask(*Picture1); };
  Picture1->MouseUp = [this](int button, int shift, double x, double y) { Picture1_MouseUp(button, shift, x, y); };
  Label3 = new QLabel(QString::fromUtf8("クリックしてマスクを設定/解除できます。マスクされた時間は、ＡＩ手直しの候補から除外されます。"),
                      Picture5);
  Label3->setWordWrap(true);
  Twips::place(Label3, 120, 7240, 4920, 600);
}

void frmOption::CommandMASK_Click() {
  showPanel(Picture5);
  // This only asks for a repaint; the drawing itself comes through Picture1's Paint handler and
  // drawMask.
  Picture1->update();
}

// Measures the surface anew on each drawing and keeps the result in metrics_, which
// Picture1_MouseUp uses to find the clicked slot. Drawing on a surface of another size therefore
// also changes how clicks are read, until the picture is painted again.
void frmOption::drawMask(DrawSurface& s) {
  s.Cls();
  metrics_ = fOptMaskMetrics(s.ScaleWidth(), s.ScaleHeight());
  for (int d = 1; d <= metrics_.Days; ++d)
    for (int p = 1; p <= metrics_.Periods; ++p) drawMaskSlot(s, d, p);
}

void frmOption::drawMaskSlot(DrawSurface& s, int d, int p) {
  const OptMaskMetrics& m = metrics_;
  // Days and periods count from 1, so slot (1, 1) lies at the margins and day 3 starts at 2 *
  // PitchX + MarginX.
  const double x = (d - 1) * m.PitchX + m.MarginX;
  const double y = (p - 1) * m.PitchY + m.MarginY;
  const QImage cell = fPicClip1().GraphicCell(fOptMaskImage(d, p));
  if (!cell.isNull()) s.PaintPicture(cell, x, y, m.ImgW, m.ImgH);
  // The diagonal comes after the picture so that it lies on top, and a masked slot gets it even
  // when its picture is null.
  if (fOptMaskMasked(d, p)) s.Line(x, y, x + m.ImgW, y + m.ImgH, kRed);
}

void frmOption::Picture1_MouseUp(int button, int shift, double x, double y) {
  (void)button;
  (void)shift;
  int d = 0, p = 0;
  // A point that belongs to no slot changes nothing and refreshes nothing.
  if (!fOptMaskAt(metrics_, x, y, d, p)) return;
  fOptMaskToggle(d, p);
  Picture1->update();
  sOtherFormReDisp("frmOption");
  // update() only queues the repaint; handling the waiting events here lets the changed slot
  // appear without delay.
  DoEvents();
}

void frmOption::Command4_Click() {
  hidePanel(Picture5);
  sOtherFormReDisp("frmOption");
}

}  // namespace hm
