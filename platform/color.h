#pragma once
// Colours are kept as the classic long 0x00BBGGRR (red in the lowest byte),
// the form the records, the settings and the drawing code share.
#include <cstdint>

namespace hm {

// Each part is clamped to 0..255, as the classic function does.
constexpr int32_t RGB(int r, int g, int b) {
  auto part = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
  return part(r) | (part(g) << 8) | (part(b) << 16);
}
constexpr int RedOf(int32_t c) { return c & 0xFF; }
constexpr int GreenOf(int32_t c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(int32_t c) { return (c >> 16) & 0xFF; }

constexpr int32_t ColorBlack = RGB(0, 0, 0);
constexpr int32_t ColorWhite = RGB(255, 255, 255);

}  // namespace hm
