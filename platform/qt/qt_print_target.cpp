/*
 * Draws lines, boxes and text given in scale twips through the painter a subclass supplies,
 * turning positions into device pixels with pixelsX() and pixelsY(). Text is measured and drawn
 * with one large font and one shrinking factor, so measured widths fit the drawn text. The preview
 * opens its painter at the first drawing call and closes it before its image is read or cleared;
 * the next drawing call opens another.
 */
#include "platform/qt/qt_print_target.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "platform/qt/appfont.h"
#include "platform/qt/color.h"

namespace hm {

namespace {

// Text is laid out at this pixel size and scaled; hinting at this size moves
// nothing that a page could show.
constexpr int kMeasurePixels = 1000;

}  // namespace

QFont PainterPrintTarget::measureFont() const {
  sFontSubstitutesSET();
  QFont f(QString::fromStdString(FontName));
  f.setPixelSize(kMeasurePixels);
  f.setBold(FontBold);
  f.setItalic(FontItalic);
  f.setUnderline(FontUnderline);
  f.setStrikeOut(FontStrikethru);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// Points times 20 are twips: size 10 at unitsPerTwip 1 gives 0.2, so the font's 1000 pixels become
// 200 twips; at 4 they become 800.
double PainterPrintTarget::fontScale() const { return FontSize * 20.0 * unitsPerTwip() / kMeasurePixels; }

double PainterPrintTarget::measureWidth(const std::string& text) const {
  const QFontMetricsF fm(measureFont());
  return fm.horizontalAdvance(QString::fromStdString(text)) * fontScale();
}

double PainterPrintTarget::measureHeight() const {
  const QFontMetricsF fm(measureFont());
  return fm.height() * fontScale();
}

int PainterPrintTarget::doLine(double x1, double y1, double x2, double y2, int32_t color) {
  QPainter* p = painter();
  if (!p) return paintFailure();
  QPen pen(toQColor(color));
  // The width is in device pixels, not twips, so a line gets thinner on paper as the resolution
  // rises.
  pen.setWidthF(DrawWidth < 1 ? 1 : DrawWidth);
  pen.setCapStyle(Qt::SquareCap);
  p->setPen(pen);
  p->drawLine(QPointF(x1 * pixelsX(), y1 * pixelsY()), QPointF(x2 * pixelsX(), y2 * pixelsY()));
  return 0;
}

int PainterPrintTarget::doBox(double x1, double y1, double x2, double y2, int32_t edge, bool filled,
                              int32_t fill) {
  QPainter* p = painter();
  if (!p) return paintFailure();
  // The corners may come in any order. The fill goes first so that the edge lies on top of it.
  const QRectF r = QRectF(QPointF(x1 * pixelsX(), y1 * pixelsY()), QPointF(x2 * pixelsX(), y2 * pixelsY()))
                       .normalized();
  if (filled) p->fillRect(r, toQColor(fill));
  QPen pen(toQColor(edge));
  pen.setWidthF(DrawWidth < 1 ? 1 : DrawWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  p->setPen(pen);
  p->setBrush(Qt::NoBrush);
  p->drawRect(r);
  return 0;
}

int PainterPrintTarget::doText(double x, double y, const std::string& text, int32_t color) {
  QPainter* p = painter();
  if (!p) return paintFailure();
  const QFont f = measureFont();
  const QFontMetricsF fm(f);
  p->save();
  // Moving before scaling keeps x and y in page pixels; the shrinking then touches only the
  // glyphs. Without the restore below, later lines and boxes would be shrunk too.
  p->translate(x * pixelsX(), y * pixelsY());
  p->scale(fontScale() * pixelsX(), fontScale() * pixelsY());
  p->setFont(f);
  p->setPen(toQColor(color));
  // Qt places text by its baseline, while y is the top of the line, hence the ascent.
  p->drawText(QPointF(0, fm.ascent()), QString::fromStdString(text));
  p->restore();
  return 0;
}

// ---------------------------------------------------------------------------

PreviewPrintTarget::PreviewPrintTarget(QSize pixels, double width, double height, double scaleWidth,
                                       double scaleHeight)
    : image_(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32),
      width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      scaleW_(scaleWidth > 0 ? scaleWidth : 1),
      scaleH_(scaleHeight > 0 ? scaleHeight : 1) {
  // A new QImage holds undefined pixels until it is filled.
  image_.fill(Qt::white);
}

// The painter must end while image_ still exists.
PreviewPrintTarget::~PreviewPrintTarget() { endPainting(); }

QPainter* PreviewPrintTarget::painter() {
  if (!painter_) {
    painter_ = new QPainter(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
  }
  return painter_;
}

void PreviewPrintTarget::endPainting() {
  if (!painter_) return;
  painter_->end();
  delete painter_;
  painter_ = nullptr;
}

const QImage& PreviewPrintTarget::image() {
  endPainting();
  return image_;
}

int PreviewPrintTarget::doClear() {
  endPainting();
  image_.fill(Qt::white);
  return 0;
}

// Only the current page is kept; the one before is wiped.
int PreviewPrintTarget::doNewPage() {
  ++page_;
  return doClear();
}

// The last page stays in the image, and later drawing goes over it until a clear.
int PreviewPrintTarget::doEndDoc() {
  endPainting();
  page_ = 1;
  return 0;
}

}  // namespace hm
