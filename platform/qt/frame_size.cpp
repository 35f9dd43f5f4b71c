#include "platform/qt/frame_size.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "platform/qt/window_rules.h"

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

// One wait of sWhenFramed: on a move or resize, and on a few looks after it
// starts, it calls its procedure once the frame is there and the window is
// normal, then goes.
class FramedWait : public QObject {
public:
  FramedWait(QWidget* w, const char* tag, std::function<void()> framed)
      : QObject(w), w_(w), framed_(std::move(framed)) {
    setObjectName(QString::fromLatin1(tag));
    w->installEventFilter(this);
    poll_.setInterval(50);
    connect(&poll_, &QTimer::timeout, this, [this] {
      if (++polls_ >= kPolls) {
        poll_.stop();
        askAgain();
      }
      tryNow();
    });
    poll_.start();
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != w_) return false;
    // A window the user minimises is hidden too, and still waits to be
    // shown normal: only the program's own hide ends the wait.
    if (e->type() == QEvent::Hide && !e->spontaneous()) done();
    else if (e->type() == QEvent::Move || e->type() == QEvent::Resize) tryNow();
    return false;
  }
  void done() {
    poll_.stop();
    w_->removeEventFilter(this);
    deleteLater();
  }

private:
  static constexpr int kPolls = 60;
  // The toolkit reads a window's frame from the X server only when it is
  // told of a configure: a manager that frames a window where it already
  // stands (one as large as the screen) may tell it nothing after the frame,
  // and the window would wait for it for good, its caption above the screen.
  // A size asked once more brings the notification.
  void askAgain() {
    if (frameKnown(w_) || !w_->isVisible() || !fWindowNormal(w_) || w_->height() < 2 ||
        QGuiApplication::platformName() != QLatin1String("xcb"))
      return;
    const QSize was = w_->size();
    w_->resize(was.width(), was.height() - 1);
    w_->resize(was);
  }
  void tryNow() {
    if (!frameKnown(w_) || !fWindowNormal(w_)) return;
    const std::function<void()> framed = std::move(framed_);
    done();
    if (!framed) return;
    framed();
    // A manager that takes a window out of the maximised state may send the
    // new state and size before its new frame: once that has come, the same
    // call again with it.
    QTimer::singleShot(kFrameLateMs, w_, [w = w_, framed, was = frameOf(w_)] {
      if (fWindowNormal(w) && frameKnown(w) && frameOf(w) != was) framed();
    });
  }
  static QSize frameOf(const QWidget* w) { return w->frameGeometry().size() - w->size(); }
  static constexpr int kFrameLateMs = 200;
  QWidget* w_;
  std::function<void()> framed_;
  QTimer poll_;
  int polls_ = 0;
};

void dropWaits(QWidget* w, const char* tag) {
  for (auto* o : w->findChildren<FramedWait*>(QString::fromLatin1(tag), Qt::FindDirectChildrenOnly)) o->done();
}

}  // namespace

void sWhenFramed(QWidget* w, const char* tag, std::function<void()> framed) {
  dropWaits(w, tag);
  new FramedWait(w, tag, std::move(framed));
}

void sWholeRectSET(QWidget* w, const QRect& whole) {
  w->move(whole.topLeft());
  fit(w, whole.width(), whole.height());
}

void FrameSize::set(QWidget* w, int x, int y, int width, int height) {
  dropWaits(w, kLateFit);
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
  if (fWindowNormal(w)) fit(w, width, height);
  if (!frameKnown(w) || !fWindowNormal(w)) sWhenFramed(w, kLateFit, [w, width, height] { fit(w, width, height); });
}

}  // namespace hm
