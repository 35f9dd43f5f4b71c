#pragma once
// Print targets over a QPainter: the printer's pages (QtPrinters) and the
// preview picture, which shows a page in the printer's twips. Text is
// measured from unhinted outlines at a fixed size and scaled, so a preview
// and a printout of one page break their lines and pages alike.
#include <QFont>
#include <QImage>

#include "platform/printer.h"

class QPainter;

namespace hm {

class PainterPrintTarget : public PrintTarget {
protected:
  // The painter of the page, beginning the document when needed; null when
  // the device cannot be painted on.
  virtual QPainter* painter() = 0;
  // Device pixels per twip of the scale, across and down.
  virtual double pixelsX() const = 0;
  virtual double pixelsY() const = 0;
  // Twips of the scale per real twip: 1 on the printer, the reduction on a
  // preview, whose font sizes are real points on the smaller picture.
  virtual double unitsPerTwip() const = 0;
  // The result of a drawing call that got no painter: kPrinterError, or the
  // file error (files.h) of a printout whose file cannot be written.
  virtual int paintFailure() const { return kPrinterError; }

  int doLine(double x1, double y1, double x2, double y2, int32_t color) override;
  int doBox(double x1, double y1, double x2, double y2, int32_t edge, bool filled, int32_t fill) override;
  int doText(double x, double y, const std::string& text, int32_t color) override;
  double measureWidth(const std::string& text) const override;
  double measureHeight() const override;

private:
  // The current font at the measuring size.
  QFont measureFont() const;
  double fontScale() const;  // scale units per pixel of the measuring font
};

// A page picture: an image of the given pixels standing for a picture box of
// width × height twips that shows the printer's scaleWidth × scaleHeight.
class PreviewPrintTarget : public PainterPrintTarget {
public:
  PreviewPrintTarget(QSize pixels, double width, double height, double scaleWidth, double scaleHeight);
  ~PreviewPrintTarget() override;

  double ScaleWidth() const override { return scaleW_; }
  double ScaleHeight() const override { return scaleH_; }
  double Width() const override { return width_; }
  double Height() const override { return height_; }
  int Page() const override { return page_; }
  int16_t PrintQuality() const override { return 96; }

  // The drawing so far.
  const QImage& image();

protected:
  QPainter* painter() override;
  double pixelsX() const override { return image_.width() / scaleW_; }
  double pixelsY() const override { return image_.height() / scaleH_; }
  double unitsPerTwip() const override { return scaleW_ / width_; }
  int doClear() override;
  int doNewPage() override;
  int doEndDoc() override;
  int doAbort() override { return 0; }

private:
  void endPainting();
  QImage image_;
  QPainter* painter_ = nullptr;
  double width_, height_, scaleW_, scaleH_;
  int page_ = 1;
};

}  // namespace hm
