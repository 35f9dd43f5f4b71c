#include "platform/qt/caption_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace hm {

void sCaptionFit(QAbstractButton* button, const QString& text) {
  QStyleOptionButton opt;
  opt.initFrom(button);
  opt.text = text;
  const QStyle::SubElement e = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                               : qobject_cast<QCheckBox*>(button)  ? QStyle::SE_CheckBoxContents
                                                                   : QStyle::SE_PushButtonContents;
  const int room = button->style()->subElementRect(e, &opt, button).width();
  const QFontMetrics fm(button->font());
  const QString shown = fm.horizontalAdvance(text) <= room ? text : fm.elidedText(text, Qt::ElideMiddle, room);
  button->setText(shown);
  button->setToolTip(shown == text ? QString() : text);
}

}  // namespace hm
