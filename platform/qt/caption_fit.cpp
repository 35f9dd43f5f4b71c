/*
 * Measures a caption against the room the button's style leaves for it, then either shortens the
 * text or shrinks the font before cutting the text. Both ways work from the button's present size
 * and font, so they have to be called again after either changes. Only the font way remembers its
 * cut, in two dynamic properties on the button.
 */
#include "platform/qt/caption_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>
#include <algorithm>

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
  // A caption cut by an earlier fit is fitted whole again: the button may
  // have grown since.
  QString text = button->text();
  if (const QVariant cut = button->property("hmCutCaption"); cut.isValid() && cut.toString() == text) {
    text = button->property("hmWholeCaption").toString();
    button->setText(text);
    button->setToolTip(QString());
  }
  // An invalid QVariant removes the property, so a caption that now fits leaves no record of an
  // old cut.
  button->setProperty("hmCutCaption", QVariant());
  const int room = captionRoom(button, text);
  smallest = std::min(smallest, button->font().pointSizeF());
  QFont f = button->font();
  while (QFontMetrics(f).horizontalAdvance(text) > room && f.pointSizeF() - 0.5 >= smallest)
    f.setPointSizeF(f.pointSizeF() - 0.5);
  // Half-point steps can stop above the floor: from 9 with a floor of 6.2 they end at 6.5, and
  // this takes the last 0.3.
  if (QFontMetrics(f).horizontalAdvance(text) > room && f.pointSizeF() > smallest) f.setPointSizeF(smallest);
  button->setFont(f);
  // Smaller than that a name is no longer read: it is cut instead.
  const QFontMetrics fm(f);
  if (fm.horizontalAdvance(text) <= room) return;
  QString cut = text;
  // A surrogate pair is dropped whole, so no half character ends the caption.
  while (cut.size() > 1 && fm.horizontalAdvance(cut) > room)
    cut.chop(cut.size() > 1 && cut.back().isLowSurrogate() ? 2 : 1);
  button->setText(cut);
  button->setToolTip(text);
  // The next call restores the whole caption only while the button still shows exactly this cut
  // text.
  button->setProperty("hmCutCaption", cut);
  button->setProperty("hmWholeCaption", text);
}

void sCaptionFit(QAbstractButton* button, const QString& text) {
  const int room = captionRoom(button, text);
  const QFontMetrics fm(button->font());
  const QString shown = fm.horizontalAdvance(text) <= room ? text : fm.elidedText(text, Qt::ElideMiddle, room);
  button->setText(shown);
  button->setToolTip(shown == text ? QString() : text);
}

}  // namespace hm
