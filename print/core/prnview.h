#pragma once
// The arithmetic of the two page previews, in twips: the live preview of
// the print settings window (a viewport of its own size) and the preview
// window 印刷 ＆ プレビュー (a frame sized from the window). Both draw the
// page in the printer's coordinates on a picture of the page's shape; a
// zoom step n ≥ 1 draws it n + 1 times the fitted size.
#include <cstdint>
#include <string>

namespace hm {

struct PrnBox {
  double width = 0, height = 0;
};

// The live preview's fitted page in a viewport of fw × fh for a printer
// page of pw × ph: as high as the viewport is wide less 100, narrowed to
// the viewport's width or height when it would overrun it.
PrnBox fPrnLiveFit(double pw, double ph, double fw, double fh);

// A scroll bar over a surface larger than its viewport: one step of the
// bar is 2 twips of movement.
struct PrnBar {
  int large = 0, small = 0, max = 0, value = 0;
};
PrnBar fPrnLiveBar(double barLength, double surface, double viewport, double position);

// "拡大" / "拡" is refused from 50000 twips on in either direction.
bool fPrnZoomAllowed(double width, double height);
inline constexpr double kPrnZoomLimit = 50000;

// After a zoom step out: the position kept, but no empty band at the right
// or bottom of the viewport, and never beyond its top-left corner.
double fPrnShrinkPos(double pos, double surface, double viewport);

// The preview window's page box. outerW, outerH: the window with its frame;
// frameLeft, frameTop: the viewport frame's place; frameH: its height now
// (used by a paint). zoomed: paint and resize apply the zoom step.
struct PreViewBox {
  PrnBox frame, surface;
};
enum class PreViewStep { Load, Paint, Resize };
PreViewBox fPreViewBox(PreViewStep step, double outerW, double outerH, double frameLeft, double frameTop,
                       double frameH, double pw, double ph, int16_t zoom);

// The scroll buttons ∧ ∨ ＜ ＞ move by 1400 twips within the frame.
inline constexpr double kPreViewScroll = 1400;
double fPreViewScrollBack(double pos);                                   // ∧ and ＜
double fPreViewScrollOn(double pos, double surface, double frame);      // ∨ and ＞

// " 3 頁": the page label of both previews.
std::string fPrnPageLabel(int page);

}  // namespace hm
