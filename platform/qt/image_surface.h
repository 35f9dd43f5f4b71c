#pragma once
// A drawing surface over an image: the persistent backing store of a picture
// box, so that a repaint of the window shows what was drawn without running
// the drawing logic again. Coordinates are twips, turned into pixels of the
// screen's logical DPI.
#include <QFont>
#include <QImage>
#include <functional>
#include <memory>

#include "platform/qt/draw_surface.h"

class QPainter;

namespace hm {

class ImageSurface : public DrawSurface {
public:
  explicit ImageSurface(QSize pixels = QSize(1, 1));
  ~ImageSurface() override;
  ImageSurface(const ImageSurface&) = delete;
  ImageSurface& operator=(const ImageSurface&) = delete;

  // Keeps the drawing; new area gets BackColor.
  void resizeImage(QSize pixels);
  QSize pixelSize() const { return image_.size(); }
  // The drawing so far (finishes any pending painting).
  const QImage& image();
  // Colour of one pixel, as 0x00BBGGRR.
  int32_t pixel(int x, int y);

  double ScaleWidth() const override;
  double ScaleHeight() const override;

  // Called after every primitive; the picture box repaints from it.
  std::function<void()> changed;

protected:
  void doClear(int32_t color) override;
  void doLine(double x1, double y1, double x2, double y2, int32_t color) override;
  void doBox(double x1, double y1, double x2, double y2, int32_t edge, bool filled, int32_t fill) override;
  void doText(double x, double y, const std::string& text, int32_t color) override;
  void doCircle(double x, double y, double radius, int32_t color) override;
  void doPicture(const QImage& picture, double x, double y, double width, double height) override;
  double measureWidth(const std::string& text) const override;
  double measureHeight(const std::string& text) const override;
  double pictureTwips(int pixels) const override;
  // The size the image should have; a control returns its own size, so the
  // image follows it even before the control has been shown.
  virtual QSize wantedSize() const { return image_.size(); }

private:
  void syncSize();
  QPainter& painter();
  void endPainting();
  QFont currentFont() const;
  void notify();

  QImage image_;
  std::unique_ptr<QPainter> painter_;
};

}  // namespace hm
