/*
 * Works out page boxes, scroll bar figures and scroll positions from the sizes passed in, keeping
 * no state between calls. Scroll positions normally run from 0 down to viewport minus surface, so
 * a negative one means the page has moved up or left. A page without positive width and height
 * gives an empty box instead of a division by zero.
 */
#include "print/core/prnview.h"

#include <cmath>

namespace hm {

PrnBox fPrnLiveFit(double pw, double ph, double fw, double fh) {
  PrnBox b;
  if (pw <= 0 || ph <= 0) return b;
  b.height = fw - 100;
  b.width = pw * b.height / ph;
  if (fw - 10 < pw * b.height / ph) {
    b.width = fw - 100;
    b.height = ph * b.width / pw;
  }
  if (fh - 10 < ph * b.width / pw) {
    b.height = fh - 100;
    b.width = pw * b.height / ph;
  }
  return b;
}

PrnBar fPrnLiveBar(double barLength, double surface, double viewport, double position) {
  PrnBar b;
  b.large = static_cast<int>(std::lround((barLength - 100) / 2));
  b.small = static_cast<int>(std::lround(surface / 40));
  // With surface 3000, viewport 2000 and position -600, max is 500 and value 300.
  b.max = static_cast<int>(std::lround((surface - viewport) / 2));
  if (b.max < 0) b.max = 0;
  b.value = position <= 0 ? static_cast<int>(std::lround(-position / 2)) : 0;
  if (b.value > b.max) b.value = b.max;
  return b;
}

bool fPrnZoomAllowed(double width, double height) { return width < kPrnZoomLimit && height < kPrnZoomLimit; }

double fPrnShrinkPos(double pos, double surface, double viewport) {
  // The order matters: for surface 800 in viewport 1000 this line gives 200, and the cap at 0 then
  // brings the page back to the corner.
  if (surface + pos < viewport) pos = viewport - surface;
  if (pos > 0) pos = 0;
  return pos;
}

PreViewBox fPreViewBox(PreViewStep step, double outerW, double outerH, double frameLeft, double frameTop,
                       double frameH, double pw, double ph, int16_t zoom) {
  PreViewBox b;
  if (pw <= 0 || ph <= 0) return b;
  // Load ignores the zoom step, so a window opens with the fitted page.
  const bool zoomed = step != PreViewStep::Load && zoom > 0;
  double h = step == PreViewStep::Paint ? frameH : outerH - 600;
  double w = pw * h / ph;
  if (outerW - frameLeft < w) {
    w = outerW - frameLeft;
    h = ph * w / pw;
  }
  b.frame = {w, h};
  b.surface = {w, h};
  if (zoomed) {
    b.surface.width = (zoom + 1) * w;
    b.surface.height = (zoom + 1) * h;
    b.frame.height = outerH - frameTop >= b.surface.height ? b.surface.height : outerH - frameTop;
    b.frame.width = outerW - frameLeft >= b.surface.width ? b.surface.width : outerW - frameLeft;
  }
  return b;
}

double fPreViewScrollBack(double pos) {
  pos += kPreViewScroll;
  return pos > 0 ? 0 : pos;
}

double fPreViewScrollOn(double pos, double surface, double frame) {
  pos -= kPreViewScroll;
  // No cap at 0 is needed while the frame is no larger than the surface, which is how fPreViewBox
  // returns them.
  if (pos + surface < frame) pos = frame - surface;
  return pos;
}

std::string fPrnPageLabel(int page) { return " " + std::to_string(page) + " 頁"; }

}  // namespace hm
