#pragma once
// Window and drawing measures are kept in twips, 1440 to the inch, as the
// stored settings and layouts give them. They become pixels here and nowhere
// else, through the logical DPI of the screen (15 twips per pixel at 96 dpi).
#include <QRect>

class QWidget;

namespace hm {

class Twips {
public:
  // Twips per pixel of the current logical DPI.
  static double perPixel();
  static double dpi();
  static double toPixelsF(double twips);
  static int toPixels(double twips);     // rounded to the nearest pixel
  static double fromPixelsF(double px);
  static int fromPixels(double px);      // rounded to the nearest twip
  // A rectangle given by left, top, width and height in twips.
  static QRect toPixels(double left, double top, double width, double height);

  // Places a control inside its parent, all four values in twips.
  static void place(QWidget* w, double left, double top, double width, double height);

  // Tests fix the DPI; 0 returns to the screen's.
  static void setDpiOverride(double dpi);

  // Tells the Qt-free side the screen size in twips (for centring windows).
  static void publishScreenSize();
};

}  // namespace hm
