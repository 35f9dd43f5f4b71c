// A cancelled close gives the activation and the keys back to where they
// were as it began (CloseKeys, keys_back.h).
#include <QApplication>
#include <QTimer>

#include "platform/qt/cell_editors.h"
#include "platform/qt/keys_back.h"
#include "platform/qt/keys_parts.h"
#include "platform/qt/keys_steps.h"

namespace hm {

namespace {

// The closes under way, the outermost first, and the top-level window that
// kept itself open when one of them asked it to close.
int gCloseDepth = 0;
QPointer<QWidget> gCloseKept;

// An in-cell editor that its leaving committed and hid gives the keys to the
// grid it was laid over, at the cell it edited.
QWidget* fEditorGridOf(QWidget* c) {
  for (QWidget* p = c; p && !p->isWindow(); p = p->parentWidget()) {
    if (auto* t = qobject_cast<CellText*>(p)) return t->Grid;
    if (auto* b = qobject_cast<CellCombo*>(p)) return b->Grid;
  }
  return nullptr;
}

void sCloseBack(QWidget* window, QWidget* control, QWidget* kept) {
  if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
  QWidget* w = window;
  QWidget* c = control;
  if (fUsable(kept) && kept != window) {
    w = kept;
    c = fControlOf(kept);
  }
  if (!fUsable(w)) return;
  if (c && !fUsable(c)) c = fEditorGridOf(c);
  if (!fUsable(c) || c->window() != w) c = nullptr;
  // Qt's activation only where the manager shows the window focused: the
  // press on the main close box may have given the manager's to another.
  sFrontWith(w, c, FrontWay::Shown, Qt::ActiveWindowFocusReason);
}

}  // namespace

CloseKeys::CloseKeys(bool begun) {
  if (!begun) return;
  sKeysBackSET();
  if (gCloseDepth++ > 0) {
    counted_ = true;
    return;
  }
  counted_ = outer_ = true;
  gCloseKept = nullptr;
  QWidget* w = QApplication::activeWindow();
  // Pressed while disabled under the window that holds the user, the main
  // window's close box is no going to the main window.
  if (!w || !w->isEnabled() || fTaker(w)) w = fUserWindow();
  window_ = w;
  if (!w) return;
  QWidget* f = fFocusOf(w);
  control_ = fKeysControl(f) && f->window() == w ? f : fKeysHolder(w);
}

CloseKeys::~CloseKeys() {
  if (counted_) --gCloseDepth;
  if (outer_) gCloseKept = nullptr;
}

void CloseKeys::cancelled() {
  if (!outer_ || !window_) return;
  // After the question's own way back, which gives the keys to where they
  // were when it came up: the leaving had moved them already.
  QTimer::singleShot(0, qApp, [w = window_, c = control_, kept = gCloseKept] { sCloseBack(w, c, kept); });
}

void sCloseKept(QWidget* window) {
  if (gCloseDepth > 0 && window && window->isWindow()) gCloseKept = window;
}

}  // namespace hm
