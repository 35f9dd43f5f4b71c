#pragma once
// A caption the user names (a design name, a set name) can be longer than
// its button holds: it is shortened in the middle to the button's text room,
// with the whole text as the tooltip.
#include <QString>

#include "platform/qt/draw_surface.h"

class QAbstractButton;

namespace hm {

// Sets the button's caption to the text, shortened in the middle when it does
// not fit the room beside the indicator or inside the bevel at the button's
// present size and face.
void sCaptionFit(QAbstractButton* button, const QString& text);

// Sets the button's face smaller, half a point at a time, until its caption
// fits at the button's present size (a name that its layout's size rule
// leaves a pixel too wide), down to `smallest` points at most (a face
// already smaller keeps its size); a caption that still does not fit is cut
// at its end, with the whole text as the tooltip.
void sCaptionFontToFit(QAbstractButton* button, double smallest = kFitFontFloor);

}  // namespace hm
