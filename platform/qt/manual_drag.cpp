/*
 * Routes the pointer of a running drag through one event filter on the application. sDragBegin
 * stores the source and installs the filter; moves then become enter, over and leave calls on the
 * registered targets, and a release ends the drag before the drop is told. Targets stay registered
 * from one drag to the next, while a null source means that no drag runs.
 */
#include "platform/qt/manual_drag.h"

#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>

#include "platform/qt/twips.h"

namespace hm {

namespace {

class DragRouter : public QObject {
public:
  QHash<QWidget*, DropTarget> targets;
  QPointer<QWidget> source;
  QPointer<QWidget> over;
  std::function<void()> nowhere;

  // The drop target under a global point: the control there or the nearest
  // of its parents that takes drops.
  QWidget* targetAt(const QPoint& global) const {
    QWidget* w = QApplication::widgetAt(global);
    // Where widgetAt finds nothing, the source's own window is searched by geometry; childAt gives
    // nullptr on bare background, so the window itself stands in there.
    if (!w && source) {
      QWidget* top = source->window();
      w = top->childAt(top->mapFromGlobal(global));
      if (!w && top->rect().contains(top->mapFromGlobal(global))) w = top;
    }
    for (; w; w = w->parentWidget())
      if (targets.contains(w)) return w;
    return nullptr;
  }

  static QPointF local(QWidget* w, const QPoint& global) { return QPointF(w->mapFromGlobal(global)); }

  void end() {
    if (!source) return;
    source = nullptr;
    over = nullptr;
    nowhere = {};
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
  }

  bool eventFilter(QObject* obj, QEvent* e) override {
    // The application filter sees a mouse event for the native window too; only its delivery to a
    // widget counts.
    if (!source || !obj->isWidgetType()) return false;
    if (e->type() != QEvent::MouseMove && e->type() != QEvent::MouseButtonRelease) return false;
    auto* me = static_cast<QMouseEvent*>(e);
    // A release that never arrived (the window lost the pointer): no drop.
    if (e->type() == QEvent::MouseMove && me->buttons() == Qt::NoButton) {
      // Copied first, because end() empties the member.
      auto nowhereFn = nowhere;
      end();
      if (nowhereFn) nowhereFn();
      return false;
    }
    const QPoint global = me->globalPosition().toPoint();
    QPointer<QWidget> src = source;
    QWidget* t = targetAt(global);
    // Leaving the control that had the pointer.
    if (over && over != t) {
      QWidget* old = over;
      // Cleared before the handler runs, so that events handled inside it don't tell the same
      // leave twice.
      over = nullptr;
      if (auto f = targets.value(old).DragOver) {
        const QPointF p = local(old, global);
        f(src, Twips::fromPixelsF(p.x()), Twips::fromPixelsF(p.y()), DragLeave);
      }
    }
    if (e->type() == QEvent::MouseMove) {
      // The leave handler may have ended the drag, hence the second look at source.
      if (t && source) {
        // Going from A to B, A gets 1 and B gets 0; the next move over B gives 2.
        const int state = over == t ? DragOverOn : DragEnter;
        over = t;
        if (auto f = targets.value(t).DragOver) {
          const QPointF p = local(t, global);
          f(src, Twips::fromPixelsF(p.x()), Twips::fromPixelsF(p.y()), state);
        }
      }
      return true;
    }
    auto nowhereFn = nowhere;
    // The drag is over before DragDrop or nowhere runs, so either may begin a new one; src still
    // names the old source.
    end();
    if (t) {
      if (auto f = targets.value(t).DragDrop) {
        const QPointF p = local(t, global);
        f(src, Twips::fromPixelsF(p.x()), Twips::fromPixelsF(p.y()));
      }
    } else if (nowhereFn) {
      nowhereFn();
    }
    return true;
  }
};

DragRouter& router() {
  static auto* r = new DragRouter;
  return *r;
}

}  // namespace

void setDropTarget(QWidget* w, DropTarget target) {
  if (!w) return;
  DragRouter& r = router();
  if (!target.DragOver && !target.DragDrop) {
    r.targets.remove(w);
    return;
  }
  // Replacing a known control's handlers adds no second connection.
  const bool known = r.targets.contains(w);
  r.targets.insert(w, std::move(target));
  if (!known) QObject::connect(w, &QObject::destroyed, &r, [w] { router().targets.remove(w); });
}

void sDragBegin(QWidget* source, const QCursor& icon, std::function<void()> nowhere) {
  DragRouter& r = router();
  r.end();
  if (!source) return;
  r.source = source;
  r.nowhere = std::move(nowhere);
  QApplication::setOverrideCursor(icon);
  qApp->installEventFilter(&r);
}

void sDragEnd(QWidget* source) {
  DragRouter& r = router();
  if (!source || r.source == source) r.end();
}

QWidget* fDragSource() { return router().source; }

void sDragIcon(const QCursor& icon) {
  if (router().source) QApplication::changeOverrideCursor(icon);
}

}  // namespace hm
