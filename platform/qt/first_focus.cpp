#include "platform/qt/first_focus.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <algorithm>

namespace hm {

namespace {

bool fTakesTab(const QWidget* w, const QWidget* within) {
  return w->isEnabled() && w->isVisibleTo(within->window()) && (w->focusPolicy() & Qt::TabFocus) &&
         !w->focusProxy();
}

// The selected option of b's exclusive group when it is another one that can
// take the focus: Tab enters the group there.
QWidget* fCheckedOption(QAbstractButton* b, const QWidget* within) {
  if (b->isChecked()) return nullptr;
  QList<QAbstractButton*> group;
  if (QButtonGroup* g = b->group()) {
    if (g->exclusive()) group = g->buttons();
  } else if (b->autoExclusive() && qobject_cast<QRadioButton*>(b) && b->parentWidget()) {
    for (QAbstractButton* o : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
      if (o->autoExclusive() && !o->group() && qobject_cast<QRadioButton*>(o)) group.push_back(o);
  }
  for (QAbstractButton* o : group)
    if (o != b && o->isChecked() && fTakesTab(o, within)) return o;
  return nullptr;
}

}  // namespace

QWidget* fFirstFocusOf(const QWidget* within) {
  if (!within) return nullptr;
  // The focus chain is a ring through the whole window; the controls within
  // follow within in it.
  for (QWidget* w = within->nextInFocusChain(); w && w != within; w = w->nextInFocusChain()) {
    if (!within->isAncestorOf(w) || !fTakesTab(w, within)) continue;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
      if (QWidget* checked = fCheckedOption(b, within)) return checked;
    return w;
  }
  return nullptr;
}

bool sFirstFocusSET(QWidget* within) {
  QWidget* w = fFirstFocusOf(within);
  if (!w) return false;
  w->setFocus(Qt::TabFocusReason);
  return true;
}

void sTabFirstSET(QWidget* within, QWidget* control) {
  if (!within || !control || !within->isAncestorOf(control)) return;
  // The controls before it, each whole (a box's own parts go with it).
  QList<QWidget*> before;
  for (QWidget* w = within->nextInFocusChain(); w && w != control && w != within; w = w->nextInFocusChain()) {
    if (!within->isAncestorOf(w) || w->focusPolicy() == Qt::NoFocus || control->isAncestorOf(w)) continue;
    if (std::any_of(before.begin(), before.end(), [w](const QWidget* b) { return b->isAncestorOf(w); })) continue;
    before.push_back(w);
  }
  QWidget* prev = control;
  for (QWidget* w : before) {
    QWidget::setTabOrder(prev, w);
    prev = w;
  }
}

}  // namespace hm
