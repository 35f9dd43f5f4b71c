#include "platform/qt/wrap_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace hm {

namespace {
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
}

WrapButton::WrapButton(const QString& caption, QWidget* parent) : QPushButton(parent), caption_(caption) {
  setAccessibleName(caption);
}

QRect WrapButton::captionRect() const {
  QStyleOptionButton opt;
  initStyleOption(&opt);
  return style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
}

QSize WrapButton::captionNeeds() const {
  const QRect room = captionRect();
  return fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, caption_).size();
}

void WrapButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  p.drawControl(QStyle::CE_PushButton, opt);
  QRect room = captionRect();
  if (isDown() || isChecked())
    room.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));
  style()->drawItemText(&p, room, kFlags, palette(), isEnabled(), caption_, QPalette::ButtonText);
}

}  // namespace hm
