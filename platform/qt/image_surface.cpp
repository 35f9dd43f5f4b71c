/*
 * A line, box, text or picture is rounded from twips to pixels and drawn through painter(), which
 * first brings the image to the wanted size and then hands out one QPainter kept open from call to
 * call. What it covered is kept as a mark while marks are on, and notify() ends the call. Whatever
 * reads pixels, fills the image or replaces it calls endPainting() first; the next primitive opens
 * a new painter.
 */
#include "platform/qt/image_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/qt/appfont.h"
#include "platform/qt/color.h"
#include "platform/qt/drawn_marks.h"
#include "platform/qt/twips.h"

namespace hm {
namespace {

int px(double twips) { return static_cast<int>(std::lround(Twips::toPixelsF(twips))); }

QImage blankImage(QSize size, int32_t color) {
  QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  // Fonts given in points follow the same DPI as the twips.
  const int dpm = static_cast<int>(std::lround(Twips::dpi() / 0.0254));
  img.setDotsPerMeterX(dpm);
  img.setDotsPerMeterY(dpm);
  img.fill(toQColor(color));
  return img;
}

}  // namespace

ImageSurface::ImageSurface(QSize pixels) : image_(blankImage(pixels, 0xFFFFFF)) {}

ImageSurface::~ImageSurface() {
  endPainting();
  sDrawnMarksForget(*this);
}

// The drawing stays at the top left, and what a smaller size cuts off is lost. The painter is
// ended first because it paints on image_, which is replaced here.
void ImageSurface::resizeImage(QSize pixels) {
  pixels = pixels.expandedTo(QSize(1, 1));
  if (pixels == image_.size()) return;
  endPainting();
  QImage next = blankImage(pixels, BackColor);
  {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(next);
}

void ImageSurface::syncSize() {
  const QSize want = wantedSize().expandedTo(QSize(1, 1));
  if (want != image_.size()) resizeImage(want);
}

const QImage& ImageSurface::image() {
  syncSize();
  endPainting();
  return image_;
}

int32_t ImageSurface::pixel(int x, int y) {
  const QImage& img = image();
  if (!img.valid(x, y)) return -1;
  return fromQColor(QColor::fromRgb(img.pixel(x, y)));
}

// Taken from the wanted size, so the scale is right before the image has caught up; it can be 0
// while the image stays 1 × 1.
double ImageSurface::ScaleWidth() const { return Twips::fromPixelsF(wantedSize().width()); }
double ImageSurface::ScaleHeight() const { return Twips::fromPixelsF(wantedSize().height()); }

// The reference holds only until endPainting(), which a resize, image() or pixel() brings about.
// Pen, brush and font stay set from the primitive before, so each one sets what it uses.
QPainter& ImageSurface::painter() {
  syncSize();
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
  }
  return *painter_;
}

void ImageSurface::endPainting() {
  if (painter_) {
    painter_->end();
    painter_.reset();
  }
}

QFont ImageSurface::currentFont() const {
  QFont f = fJapaneseFont(std::max(1.0, FontSize));
  if (!FontName.empty()) f.setFamily(QString::fromStdString(FontName));
  f.setBold(FontBold);
  return f;
}

// Primitives call this last: the callback may ask for image(), which destroys the painter they
// were using.
void ImageSurface::notify() {
  if (changed) changed();
}

void ImageSurface::doClear(int32_t color) {
  syncSize();
  endPainting();
  image_.fill(toQColor(color));
  sDrawnMarksClear(*this);
  notify();
}

void ImageSurface::doLine(double x1, double y1, double x2, double y2, int32_t color) {
  QPainter& p = painter();
  p.setPen(QPen(toQColor(color), std::max(1, DrawWidth)));
  const QLine line(px(x1), px(y1), px(x2), px(y2));
  p.drawLine(line);
  if (fDrawnMarksKept()) sDrawnMarkAdd(*this, {DrawnMark::Line, QRect(line.p1(), line.p2()).normalized(), line, {}});
  notify();
}

void ImageSurface::doBox(double x1, double y1, double x2, double y2, int32_t edge, bool filled, int32_t fill) {
  const int l = px(std::min(x1, x2)), r = px(std::max(x1, x2));
  const int t = px(std::min(y1, y2)), b = px(std::max(y1, y2));
  QPainter& p = painter();
  // Both corners belong to the rectangle, as on the classic control.
  if (filled) p.fillRect(QRect(QPoint(l, t), QPoint(r, b)), toQColor(fill));
  // A one-pixel outline drawn r - l wide ends on column r, as the fill does: with l = 10 and r =
  // 20 both cover columns 10 to 20.
  if (!filled || fill != edge) {
    p.setPen(QPen(toQColor(edge), std::max(1, DrawWidth)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(l, t, r - l, b - t);
  }
  if (fDrawnMarksKept()) {
    if (filled) {
      sDrawnMarkAdd(*this, {DrawnMark::Fill, QRect(QPoint(l, t), QPoint(r, b)), QLine(), {}});
    } else {
      for (const QLine& e : {QLine(l, t, r, t), QLine(r, t, r, b), QLine(l, b, r, b), QLine(l, t, l, b)})
        sDrawnMarkAdd(*this, {DrawnMark::Line, QRect(e.p1(), e.p2()).normalized(), e, {}});
    }
  }
  notify();
}

void ImageSurface::doCircle(double x, double y, double radius, int32_t color) {
  QPainter& p = painter();
  p.setPen(QPen(toQColor(color), std::max(1, DrawWidth)));
  p.setBrush(Qt::NoBrush);
  const int r = std::max(1, px(radius));
  p.drawEllipse(QPoint(px(x), px(y)), r, r);
  notify();
}

void ImageSurface::doText(double x, double y, const std::string& text, int32_t color) {
  QPainter& p = painter();
  p.setFont(currentFont());
  p.setPen(toQColor(color));
  const QPointF at(Twips::toPixelsF(x), Twips::toPixelsF(y));
  const QString t = QString::fromStdString(text);
  DrawnMark mark;
  if (fDrawnMarksKept()) {
    // The letters only: blanks before and after a text cover nothing.
    const QFontMetricsF fm(p.font(), &image_);
    qsizetype first = 0, last = t.size();
    while (first < last && t[first].isSpace()) ++first;
    while (last > first && t[last - 1].isSpace()) --last;
    // Blank text and text of several lines leave the mark empty, and an empty mark is not added
    // below.
    if (first < last && !t.contains(QLatin1Char('\n'))) {
      // The letters' ink, from the baseline: a line's leading and the room
      // below the baseline that no letter uses cover nothing.
      const QString letters = t.mid(first, last - first);
      // The ink is measured from the baseline, so its top is usually negative: a top of -9, an
      // ascent of 12 and y = 20 put it at 20 + 12 - 9 = 23.
      const QRectF ink = fm.tightBoundingRect(letters);
      const double left = at.x() + fm.horizontalAdvance(t.left(first));
      mark = {DrawnMark::Text, ink.translated(left, at.y() + fm.ascent()).toAlignedRect(), QLine(), letters};
      // Letters on a ground of one colour stay legible; on a picture or
      // lines they run into what is there.
      endPainting();
      // Looked at before the text is drawn, or its own letters would count as a mixed ground. A
      // rectangle with nothing left inside the image skips the loops.
      const QRect under = mark.rect.adjusted(1, 1, -1, -1).intersected(image_.rect());
      for (int y = under.top(); y <= under.bottom() && !mark.onMixed; ++y)
        for (int x = under.left(); x <= under.right(); ++x)
          if (image_.pixel(x, y) != image_.pixel(under.topLeft())) {
            mark.onMixed = true;
            break;
          }
    }
  }
  // endPainting() may have destroyed the painter p refers to, so it is fetched again, and a new
  // one needs font and pen again.
  QPainter& q = painter();
  q.setFont(currentFont());
  q.setPen(toQColor(color));
  q.drawText(QRectF(at, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t);
  if (!mark.text.isEmpty()) sDrawnMarkAdd(*this, std::move(mark));
  notify();
}

void ImageSurface::doPicture(const QImage& picture, double x, double y, double width, double height) {
  // Both edges are rounded and then subtracted, so pictures side by side meet: at 96 DPI two of
  // 500 twips from 0 take columns 0 to 32 and 33 to 66, where a rounded width of 33 would leave
  // column 66 empty.
  const QRect target(px(x), px(y), px(x + width) - px(x), px(y + height) - px(y));
  if (target.isEmpty()) return;
  painter().drawImage(target, picture);
  if (fDrawnMarksKept()) sDrawnMarkAdd(*this, {DrawnMark::Fill, target, QLine(), {}});
  notify();
}

double ImageSurface::measureWidth(const std::string& text) const {
  QFontMetricsF fm(currentFont(), &image_);
  return Twips::fromPixelsF(fm.horizontalAdvance(QString::fromStdString(text)));
}

// The height of one line in the current font, whatever the text holds.
double ImageSurface::measureHeight(const std::string&) const {
  QFontMetricsF fm(currentFont(), &image_);
  return Twips::fromPixelsF(fm.height());
}

double ImageSurface::pictureTwips(int pixels) const { return Twips::fromPixelsF(pixels); }

}  // namespace hm
