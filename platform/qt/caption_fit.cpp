#include "platform/qt/caption_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace hm {

namespace {

// The width the button's style leaves its caption.
int captionRoom(const QAbstractButton* button, const QString& text) {
  QStyleOptionButton opt;
  opt.initFrom(button);
  opt.text = text;
  const QStyle::SubElement e = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                               : qobject_cast<const QCheckBox*>(button)  ? QStyle::SE_CheckBoxContents
                                                                         : QStyle::SE_PushButtonContents;
  return button->style()->subElementRect(e, &opt, button).width();
}

}  // namespace

void sCaptionFontToFit(QAbstractButton* button, double smallest) {
  const QString text = button->text();
  const int room = captionRoom(button, text);
  QFont f = button->font();
  while (QFontMetrics(f).horizontalAdvance(text) > room && f.pointSizeF() - 0.5 >= smallest)
    f.setPointSizeF(f.pointSizeF() - 0.5);
  if (QFontMetrics(f).horizontalAdvance(text) > room && f.pointSizeF() > smallest) f.setPointSizeF(smallest);
  button->setFont(f);
}

void sCaptionFit(QAbstractButton* button, const QString& text) {
  const int room = captionRoom(button, text);
  const QFontMetrics fm(button->font());
  const QString shown = fm.horizontalAdvance(text) <= room ? text : fm.elidedText(text, Qt::ElideMiddle, room);
  button->setText(shown);
  button->setToolTip(shown == text ? QString() : text);
}

}  // namespace hm
