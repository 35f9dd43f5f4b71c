/*
 * Looks up sixteen fixed colours by number and converts packed colour longs to and from QColor.
 */
#include "platform/qt/color.h"

namespace hm {

int32_t QBColor(int n) {
  // Red is the low byte, so entry 1, RGB(0, 0, 128), is 0x800000.
  static constexpr int32_t palette[16] = {
      RGB(0, 0, 0),       RGB(0, 0, 128),     RGB(0, 128, 0),     RGB(0, 128, 128),
      RGB(128, 0, 0),     RGB(128, 0, 128),   RGB(128, 128, 0),   RGB(192, 192, 192),
      RGB(128, 128, 128), RGB(0, 0, 255),     RGB(0, 255, 0),     RGB(0, 255, 255),
      RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(255, 255, 0),   RGB(255, 255, 255),
  };
  return (n >= 0 && n < 16) ? palette[n] : ColorBlack;
}

QColor toQColor(int32_t c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// Alpha is dropped.
int32_t fromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace hm
