#pragma once
// Colours are kept as the classic long 0x00BBGGRR, the form the records,
// settings and drawing code use; QColor appears only where Qt paints.
#include <QColor>
#include <cstdint>

namespace hm {

constexpr int32_t RGB(int r, int g, int b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr int RedOf(int32_t c) { return c & 0xFF; }
constexpr int GreenOf(int32_t c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(int32_t c) { return (c >> 16) & 0xFF; }

constexpr int32_t ColorBlack = RGB(0, 0, 0);
constexpr int32_t ColorWhite = RGB(255, 255, 255);

// Colour n (0 to 15) of the 16-colour palette; other numbers give black.
int32_t QBColor(int n);

QColor toQColor(int32_t c);
int32_t fromQColor(const QColor& c);

}  // namespace hm
