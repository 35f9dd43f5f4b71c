#pragma once
// What the picture boxes have drawn, in pixels: each text with the place its
// letters take, and the fills, pictures and lines drawn since the last Cls (a
// fill that covers a mark whole erases it). Kept only while switched on for
// the whole program, so that the window tests can tell a text cut or covered
// by what is drawn around it; the programs never pay for it.
#include <QLine>
#include <QRect>
#include <QString>
#include <vector>

namespace hm {

class ImageSurface;

struct DrawnMark {
  enum Kind { Text, Fill, Line };
  Kind kind = Text;
  QRect rect;    // Text: the ink of its letters; Fill: the area; Line: its bounds
  QLine line;    // Line only
  QString text;  // Text only
  bool onMixed = false;  // Text only: what lay under its letters had more than one colour
};

void sDrawnMarksKeep(bool on);
bool fDrawnMarksKept();
// The marks of one surface, oldest first (empty when none are kept).
const std::vector<DrawnMark>& fDrawnMarks(const ImageSurface& surface);

// Used by the surfaces.
void sDrawnMarkAdd(const ImageSurface& surface, DrawnMark mark);
void sDrawnMarksClear(const ImageSurface& surface);
void sDrawnMarksForget(const ImageSurface& surface);

}  // namespace hm
