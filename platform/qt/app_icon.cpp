#include "platform/qt/app_icon.h"

#include <QPainter>
#include <algorithm>
#include <QPixmap>

namespace hm {

namespace {

QPixmap sheet(AppIconKind kind, int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  const double u = size / 16.0;
  const QRectF page(1 * u, 1.5 * u, 14 * u, 13 * u);
  p.fillRect(page, QColor(255, 255, 255));
  // The header row and column of the week grid.
  const QColor head = kind == AppIconKind::Annual ? QColor(220, 110, 30) : QColor(40, 90, 160);
  p.fillRect(QRectF(page.left(), page.top(), page.width(), 3 * u), head);
  p.fillRect(QRectF(page.left(), page.top(), 3 * u, page.height()), head.lighter(150));
  // A few placed pieces.
  const QColor pieces[] = {QColor(128, 192, 255), QColor(255, 200, 120), QColor(150, 220, 150)};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if ((r + c) % 2 == 0) p.fillRect(QRectF((4.5 + 3.5 * c) * u, (5 + 3 * r) * u, 3 * u, 2.5 * u), pieces[(r + c) % 3]);
  if (kind == AppIconKind::BandSlide) {
    // The band that slides along the week.
    p.fillRect(QRectF(page.left(), 8 * u, page.width(), 2.5 * u), QColor(40, 160, 80));
  }
  if (kind == AppIconKind::Annual) {
    // The rings of a year's calendar.
    p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, u)));
    for (double x : {5.0, 11.0}) p.drawLine(QPointF(x * u, 0.5 * u), QPointF(x * u, 3 * u));
  }
  p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, u * 0.75)));
  p.setBrush(Qt::NoBrush);
  p.drawRect(page);
  return pm;
}

}  // namespace

QIcon fAppIcon(AppIconKind kind) {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(sheet(kind, size));
  return icon;
}

}  // namespace hm
