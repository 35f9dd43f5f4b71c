#include "platform/qt/controls.h"

#include <QButtonGroup>

#include "platform/qt/twips.h"

namespace hm {

QPushButton* button(QWidget* parent, const char* caption, double l, double t, double w, double h, QColor back,
                    const char* tip) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  Twips::place(b, l, t, w, h);
  if (back.isValid()) b->setStyleSheet(QStringLiteral("background-color: %1;").arg(back.name()));
  if (tip) b->setToolTip(QString::fromUtf8(tip));
  return b;
}

QLabel* label(QWidget* parent, const char* text, double l, double t, double w, double h, bool right) {
  auto* lb = new QLabel(QString::fromUtf8(text), parent);
  Twips::place(lb, l, t, w, h);
  if (right) lb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return lb;
}

void setRadio(QAbstractButton* b, bool on) {
  if (!b || b->isChecked() == on) return;
  // Checking goes through the group, which unchecks the button checked before.
  if (on) {
    b->setChecked(true);
    return;
  }
  // An exclusive group keeps its checked button; let go of that for a moment.
  QButtonGroup* g = b->group();
  const bool exclusive = g ? g->exclusive() : b->autoExclusive();
  if (g) g->setExclusive(false);
  else b->setAutoExclusive(false);
  b->setChecked(false);
  if (g) g->setExclusive(exclusive);
  else b->setAutoExclusive(exclusive);
}

}  // namespace hm
