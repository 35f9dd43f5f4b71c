/*
 * Draws a push button in two passes: the style paints the button itself, then the caption is
 * painted over it on as many lines as it takes. The same broken-up caption and the same contents
 * area serve both the painting and the size measurement, so what is measured is what gets drawn.
 */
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

QString WrapButton::laidOutCaption() const {
  // Qt would break a Japanese caption between any two characters, so a line
  // full before the blank would end inside the word after it.
  const QStringList words = caption_.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.size() < 2) return caption_;
  const QFontMetrics fm = fontMetrics();
  const int width = captionRect().width();
  QStringList lines;
  QString line;
  for (const QString& word : words) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    // A word that starts a line is taken whatever its width, and drawing wraps it inside itself.
    // With a width of 60, words of 30 and 25 joined by a blank of 5 still share a line; the next
    // word starts another.
    if (line.isEmpty() || fm.horizontalAdvance(longer) <= width) {
      line = longer;
    } else {
      lines << line;
      line = word;
    }
  }
  lines << line;
  // One line: the caption as it is, blanks and all.
  return lines.size() == 1 ? caption_ : lines.join(QLatin1Char('\n'));
}

QSize WrapButton::captionNeeds() const {
  const QRect room = captionRect();
  // The height is practically unbounded, so only the width shapes the wrapping.
  return fontMetrics()
      .boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, laidOutCaption())
      .size();
}

void WrapButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  p.drawControl(QStyle::CE_PushButton, opt);
  QRect room = captionRect();
  // A pressed button's caption moves by the style's own shift, since the style draws no text here
  // that would move.
  if (isDown() || isChecked())
    room.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));
  style()->drawItemText(&p, room, kFlags, palette(), isEnabled(), laidOutCaption(), QPalette::ButtonText);
}

}  // namespace hm
