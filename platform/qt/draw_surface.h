#pragma once
// Drawing in twips on a picture box, a page or a test recorder. The windows
// draw through this interface with the classic state (CurrentX/CurrentY, the
// colours as 0x00BBGGRR longs, the font) and primitives (Cls, Line, Box,
// BoxFill, Print, PaintPicture); ImageSurface paints them into an image,
// RecordingSurface keeps a list of what was drawn where in which colour.
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text_fit.h"

namespace hm {

// Colour argument meaning "the surface's ForeColor".
constexpr int32_t UseForeColor = -1;

// Values of FillStyle, as the classic control numbers them.
constexpr int FillSolid = 0;
constexpr int FillTransparent = 1;

class DrawSurface {
public:
  virtual ~DrawSurface() = default;

  // Drawing state, read and set directly as on the classic control.
  double CurrentX = 0;
  double CurrentY = 0;
  int32_t ForeColor = 0x000000;
  int32_t BackColor = 0xFFFFFF;
  int32_t FillColor = 0x000000;
  int FillStyle = FillTransparent;  // interior of Box
  double FontSize = 9;         // points
  std::string FontName;        // "" = the default face
  bool FontBold = false;
  int DrawWidth = 1;           // pixels

  // Size of the drawing area in twips.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;

  // Fills everything with BackColor and moves the pen to 0,0.
  void Cls();
  // A line from (x1,y1) to (x2,y2); the pen ends at (x2,y2).
  void Line(double x1, double y1, double x2, double y2, int32_t color = UseForeColor);
  // An outline rectangle between two corners; with FillStyle Solid its
  // interior is painted in FillColor first.
  void Box(double x1, double y1, double x2, double y2, int32_t color = UseForeColor);
  // A rectangle filled and edged in one colour.
  void BoxFill(double x1, double y1, double x2, double y2, int32_t color = UseForeColor);
  // A circle outline of the given radius around (x, y), as the classic
  // Circle method draws it; the pen ends at the centre.
  void Circle(double x, double y, double radius, int32_t color = UseForeColor);
  // Text in ForeColor with its top left at CurrentX/CurrentY. With newLine the
  // pen goes to the start of the next line (x 0), otherwise to the end of the text.
  void Print(const std::string& text, bool newLine = true);
  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text = "") const;
  // A picture stretched into the rectangle; a width or height below 0 takes
  // the picture's own size.
  void PaintPicture(const QImage& picture, double x, double y, double width = -1, double height = -1);

protected:
  // What a surface implements; colours already resolved.
  virtual void doClear(int32_t color) = 0;
  virtual void doLine(double x1, double y1, double x2, double y2, int32_t color) = 0;
  virtual void doBox(double x1, double y1, double x2, double y2, int32_t edge, bool filled, int32_t fill) = 0;
  virtual void doText(double x, double y, const std::string& text, int32_t color) = 0;
  virtual void doCircle(double x, double y, double radius, int32_t color) = 0;
  virtual void doPicture(const QImage& picture, double x, double y, double width, double height) = 0;
  virtual double measureWidth(const std::string& text) const = 0;
  virtual double measureHeight(const std::string& text) const = 0;
  // Twips of a picture's own size on this surface.
  virtual double pictureTwips(int pixels) const = 0;

private:
  int32_t resolve(int32_t color) const { return color < 0 ? ForeColor : color; }
};

// fFontToFit and fTextCut (platform/text_fit.h) set a text into its room.

// Records every primitive. Text is measured without fonts so that layouts
// are the same on every machine: a half-width character is FontSize × 10
// twips wide, any other character FontSize × 20; a line is FontSize × 24 high.
class RecordingSurface : public DrawSurface {
public:
  enum class Op { Cls, Line, Box, BoxFill, Text, Picture, Circle };
  struct Item {
    Op op = Op::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Text: x1,y1 only; Picture: x2,y2 = width,height; Circle: x2 = radius
    int32_t color = 0;                      // edge, fill, text or clear colour
    int32_t fill = -1;                      // Box with a solid interior: its colour
    std::string text;
    double fontSize = 0;
    std::string fontName;
    bool fontBold = false;
    QImage picture;
  };

  RecordingSurface(double width = 12000, double height = 8000) : width_(width), height_(height) {}

  double ScaleWidth() const override { return width_; }
  double ScaleHeight() const override { return height_; }
  void setSize(double width, double height) { width_ = width; height_ = height; }

  std::vector<Item> items;
  void clear() { items.clear(); }
  // The items of one kind, in drawing order.
  std::vector<Item> itemsOf(Op op) const;
  // The texts printed, in order.
  std::vector<std::string> texts() const;

protected:
  void doClear(int32_t color) override;
  void doLine(double x1, double y1, double x2, double y2, int32_t color) override;
  void doBox(double x1, double y1, double x2, double y2, int32_t edge, bool filled, int32_t fill) override;
  void doText(double x, double y, const std::string& text, int32_t color) override;
  void doCircle(double x, double y, double radius, int32_t color) override;
  void doPicture(const QImage& picture, double x, double y, double width, double height) override;
  double measureWidth(const std::string& text) const override;
  double measureHeight(const std::string& text) const override;
  double pictureTwips(int pixels) const override { return pixels * 15.0; }

private:
  double width_, height_;
};

}  // namespace hm
