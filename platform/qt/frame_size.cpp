#include "platform/qt/frame_size.h"

#include <QEvent>
#include <algorithm>

namespace hm {

namespace {

constexpr const char* kLateFit = "hmFrameLateFit";

bool frameKnown(const QWidget* w) { return w->frameGeometry().size() != w->size(); }

// The layouts in twips give a window's whole size, and a window manager's
// frame takes its share of that from the inner area: a window placed by hand
// whose controls reach into that share grows by what they need (never by more
// than the frame took), so that no button is cut off by the frame.
void holdControls(QWidget* w, int frameW, int frameH) {
  if ((frameW <= 0 && frameH <= 0) || w->layout()) return;
  QRect controls;
  for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (c->isVisibleTo(w) && !c->isWindow()) controls |= c->geometry();
  if (controls.isEmpty()) return;
  constexpr int kMargin = 4;
  const int needW = controls.right() + 1 + kMargin - w->width();
  const int needH = controls.bottom() + 1 + kMargin - w->height();
  const int growW = needW > 0 && needW <= frameW + kMargin ? needW : 0;
  const int growH = needH > 0 && needH <= frameH + kMargin ? needH : 0;
  if (growW > 0 || growH > 0) w->resize(w->width() + growW, w->height() + growH);
}

void fit(QWidget* w, int width, int height) {
  const QRect outer = w->frameGeometry();
  const int frameW = outer.width() - w->width(), frameH = outer.height() - w->height();
  w->resize(std::max(1, (width < 0 ? outer.width() : width) - frameW),
            std::max(1, (height < 0 ? outer.height() : height) - frameH));
  holdControls(w, frameW, frameH);
}

// Under a window manager the frame comes after the show, with the move that
// puts the window into it: the size waits for that.
class LateFit : public QObject {
public:
  LateFit(QWidget* w, int width, int height) : QObject(w), w_(w), width_(width), height_(height) {
    setObjectName(kLateFit);
    w->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != w_) return false;
    if (e->type() == QEvent::Hide) {
      w_->removeEventFilter(this);
      deleteLater();
    } else if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && frameKnown(w_)) {
      w_->removeEventFilter(this);
      deleteLater();
      fit(w_, width_, height_);
    }
    return false;
  }

private:
  QWidget* w_;
  int width_, height_;
};

void dropLateFit(QWidget* w) {
  for (QObject* o : w->children()) {
    if (o->objectName() != kLateFit) continue;
    w->removeEventFilter(o);
    o->deleteLater();
  }
}

}  // namespace

void FrameSize::set(QWidget* w, int x, int y, int width, int height) {
  dropLateFit(w);
  w->move(x, y);
  fit(w, width, height);
  if (w->isVisible()) {
    width_ = height_ = -1;
    return;
  }
  if (width >= 0) width_ = width;
  if (height >= 0) height_ = height;
}

void FrameSize::shown(QWidget* w) {
  if (width_ < 0 && height_ < 0) return;
  const int width = width_, height = height_;
  width_ = height_ = -1;
  fit(w, width, height);
  if (!frameKnown(w)) new LateFit(w, width, height);
}

}  // namespace hm
