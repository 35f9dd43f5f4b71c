#pragma once
// Colours are kept as the classic long 0x00BBGGRR, the form the records,
// settings and drawing code use; QColor appears only where Qt paints.
#include <QColor>
#include <cstdint>

#include "platform/color.h"

namespace hm {

// Colour n (0 to 15) of the 16-colour palette; other numbers give black.
int32_t QBColor(int n);

QColor toQColor(int32_t c);
int32_t fromQColor(const QColor& c);

}  // namespace hm
