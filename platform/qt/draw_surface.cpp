/*
 * Turns the public drawing calls into the do* primitives a surface implements, and keeps the pen
 * between them. Line, Box, BoxFill and Circle resolve their colour first, draw, then move
 * CurrentX/CurrentY; Print starts from that pen, so the order of calls decides where text lands.
 * RecordingSurface implements the primitives by appending an Item to one list, which itemsOf and
 * texts filter without reordering.
 */
#include "platform/qt/draw_surface.h"

#include <algorithm>

#include "platform/text.h"

namespace hm {

void DrawSurface::Cls() {
  doClear(BackColor);
  CurrentX = 0;
  CurrentY = 0;
}

void DrawSurface::Line(double x1, double y1, double x2, double y2, int32_t color) {
  doLine(x1, y1, x2, y2, resolve(color));
  CurrentX = x2;
  CurrentY = y2;
}

// Only the edge colour goes through resolve, where a negative value means ForeColor; FillColor is
// passed on as it stands.
void DrawSurface::Box(double x1, double y1, double x2, double y2, int32_t color) {
  doBox(x1, y1, x2, y2, resolve(color), FillStyle == FillSolid, FillColor);
  CurrentX = x2;
  CurrentY = y2;
}

void DrawSurface::BoxFill(double x1, double y1, double x2, double y2, int32_t color) {
  const int32_t c = resolve(color);
  doBox(x1, y1, x2, y2, c, true, c);
  CurrentX = x2;
  CurrentY = y2;
}

void DrawSurface::Circle(double x, double y, double radius, int32_t color) {
  doCircle(x, y, radius, resolve(color));
  CurrentX = x;
  CurrentY = y;
}

// A new line returns to x 0, not to the x the text began at. On RecordingSurface at FontSize 9,
// "AB" moves the pen 216 down, or 180 right without newLine.
void DrawSurface::Print(const std::string& text, bool newLine) {
  doText(CurrentX, CurrentY, text, ForeColor);
  if (newLine) {
    CurrentX = 0;
    CurrentY += measureHeight(text);
  } else {
    CurrentX += measureWidth(text);
  }
}

double DrawSurface::TextWidth(const std::string& text) const { return measureWidth(text); }

double DrawSurface::TextHeight(const std::string& text) const { return measureHeight(text); }

// Each side is defaulted separately, and a zero stays zero. The pen does not move.
void DrawSurface::PaintPicture(const QImage& picture, double x, double y, double width, double height) {
  if (picture.isNull()) return;
  if (width < 0) width = pictureTwips(picture.width());
  if (height < 0) height = pictureTwips(picture.height());
  doPicture(picture, x, y, width, height);
}

std::vector<RecordingSurface::Item> RecordingSurface::itemsOf(Op op) const {
  std::vector<Item> out;
  for (const Item& i : items)
    if (i.op == op) out.push_back(i);
  return out;
}

std::vector<std::string> RecordingSurface::texts() const {
  std::vector<std::string> out;
  for (const Item& i : items)
    if (i.op == Op::Text) out.push_back(i.text);
  return out;
}

// Items recorded before the clear stay in the list.
void RecordingSurface::doClear(int32_t color) {
  Item i;
  i.op = Op::Cls;
  i.color = color;
  items.push_back(i);
}

void RecordingSurface::doLine(double x1, double y1, double x2, double y2, int32_t color) {
  Item i;
  i.op = Op::Line;
  i.x1 = x1, i.y1 = y1, i.x2 = x2, i.y2 = y2;
  i.color = color;
  items.push_back(i);
}

void RecordingSurface::doCircle(double x, double y, double radius, int32_t color) {
  Item i;
  i.op = Op::Circle;
  i.x1 = x, i.y1 = y, i.x2 = radius;
  i.color = color;
  items.push_back(i);
}

// A solid Box whose FillColor equals its edge is recorded as BoxFill too; an unfilled one keeps
// fill -1.
void RecordingSurface::doBox(double x1, double y1, double x2, double y2, int32_t edge, bool filled, int32_t fill) {
  Item i;
  i.op = (filled && fill == edge) ? Op::BoxFill : Op::Box;
  i.x1 = x1, i.y1 = y1, i.x2 = x2, i.y2 = y2;
  i.color = edge;
  i.fill = filled ? fill : -1;
  items.push_back(i);
}

void RecordingSurface::doText(double x, double y, const std::string& text, int32_t color) {
  Item i;
  i.op = Op::Text;
  i.x1 = x, i.y1 = y;
  i.color = color;
  i.text = text;
  // The font is copied because the surface's own may change before the list is read.
  i.fontSize = FontSize;
  i.fontName = FontName;
  i.fontBold = FontBold;
  items.push_back(std::move(i));
}

void RecordingSurface::doPicture(const QImage& picture, double x, double y, double width, double height) {
  Item i;
  i.op = Op::Picture;
  i.x1 = x, i.y1 = y, i.x2 = width, i.y2 = height;
  i.picture = picture;
  items.push_back(std::move(i));
}

double RecordingSurface::measureWidth(const std::string& text) const {
  double w = 0;
  for (std::size_t k = 0; k < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[k]);
    // The UTF-8 lead byte gives the character's length, so a character counts once: "Aあ" at
    // FontSize 9 is 90 + 180 = 270.
    int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    bool half = c < 0x80;
    // Half-width katakana U+FF61..U+FF9F: EF BD A1 .. EF BE 9F.
    if (len == 3 && k + 2 < text.size() && c == 0xEF) {
      const unsigned char c1 = static_cast<unsigned char>(text[k + 1]);
      const unsigned char c2 = static_cast<unsigned char>(text[k + 2]);
      half = (c1 == 0xBD && c2 >= 0xA1) || c1 == 0xBE;
    }
    w += FontSize * (half ? 10 : 20);
    k += static_cast<std::size_t>(len);
  }
  return w;
}

// The text is ignored, so line breaks in it add no height.
double RecordingSurface::measureHeight(const std::string&) const { return FontSize * 24; }

}  // namespace hm
