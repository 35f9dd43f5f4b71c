#include "platform/qt/frame_size.h"

#include <QEvent>
#include <QTimer>
#include <algorithm>

namespace hm {

namespace {

constexpr const char* kLateFit = "hmFrameLateFit";

bool frameKnown(const QWidget* w) { return w->frameGeometry().size() != w->size(); }

// A maximised window keeps the manager's size: resizing it would take it out
// of that state. Its normal size is fitted once it is shown normal.
bool normalState(const QWidget* w) {
  return !(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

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

// Under a window manager the frame comes after the show, mostly with the move
// that puts the window into it: the size waits for that. A window the manager
// frames where it stands (its inner area already where it asked to be) gets
// no move, so the frame is also looked for a few times after the show.
class LateFit : public QObject {
public:
  LateFit(QWidget* w, int width, int height) : QObject(w), w_(w), width_(width), height_(height) {
    setObjectName(kLateFit);
    w->installEventFilter(this);
    poll_.setInterval(50);
    connect(&poll_, &QTimer::timeout, this, [this] {
      if (++polls_ >= kPolls) poll_.stop();
      if (frameKnown(w_) && normalState(w_)) fitNow();
    });
    poll_.start();
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != w_) return false;
    if (e->type() == QEvent::Hide) {
      done();
    } else if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && frameKnown(w_) && normalState(w_)) {
      fitNow();
    }
    return false;
  }

private:
  static constexpr int kPolls = 60;
  void done() {
    poll_.stop();
    w_->removeEventFilter(this);
    deleteLater();
  }
  void fitNow() {
    done();
    fit(w_, width_, height_);
  }
  QWidget* w_;
  int width_, height_;
  QTimer poll_;
  int polls_ = 0;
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
  if (normalState(w)) fit(w, width, height);
  if (!frameKnown(w) || !normalState(w)) new LateFit(w, width, height);
}

}  // namespace hm
