#include "platform/qt/first_focus.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>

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

}  // namespace hm
