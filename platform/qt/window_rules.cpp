#include "platform/qt/window_rules.h"

#include <QChildEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/forms.h"

namespace hm {

void sModalitySET(QWidget* window, Qt::WindowModality modality) {
  if (!window || !window->isWindow() || window->windowModality() == modality) return;
  if (!window->isVisible()) {
    window->setWindowModality(modality);
    return;
  }
  const QSignalBlocker hold(window);
  const QPoint at = window->pos();
  window->hide();
  window->setWindowModality(modality);
  window->move(at);
  window->show();
}

bool fWindowNormal(const QWidget* w) {
  return !(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

int fWindowStateOf(const QWidget* w) {
  const Qt::WindowStates s = w->windowState();
  if (s & Qt::WindowMinimized) return WindowStateMinimized;
  if (s & Qt::WindowMaximized) return WindowStateMaximized;
  return WindowStateNormal;
}

Qt::WindowStates fWindowStatesFor(Qt::WindowStates now, int state) {
  Qt::WindowStates s = now & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (state == WindowStateMinimized) s |= Qt::WindowMinimized;
  if (state == WindowStateMaximized) s |= Qt::WindowMaximized;
  return s;
}

QRect fAvailableArea(const QWidget* w) {
  const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect();
}

QRect fFitInside(const QRect& r, const QRect& area) {
  QRect out = r;
  if (out.right() > area.right()) out.moveRight(area.right());
  if (out.bottom() > area.bottom()) out.moveBottom(area.bottom());
  if (out.left() < area.left()) out.moveLeft(area.left());
  if (out.top() < area.top()) out.moveTop(area.top());
  return out;
}

QRect fChildPlace(const QRect& r, const QRect& area) {
  if (r.width() > area.width() || r.height() > area.height()) return QRect(area.topLeft(), r.size());
  return fFitInside(r, area);
}

void sFitVisible(QWidget* window) {
  if (!window || !window->isVisible()) return;
  if (!fWindowNormal(window)) return;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window)) {
    QMdiArea* area = sub->mdiArea();
    if (!area) return;
    const QRect placed = fChildPlace(sub->geometry(), area->viewport()->rect());
    if (placed.topLeft() != sub->pos()) sub->move(placed.topLeft());
    return;
  }
  if (!window->isWindow()) return;
  const QRect area = fAvailableArea(window);
  if (area.isEmpty()) return;
  const QRect frame = window->frameGeometry();
  const QRect fitted = fFitInside(frame, area);
  if (fitted.topLeft() != frame.topLeft()) window->move(fitted.topLeft());
}

namespace {

class InsideUnderScrollBars : public QObject {
public:
  explicit InsideUnderScrollBars(QMdiArea* area) : QObject(area), area_(area) {
    size_ = area->size();
    room_ = area->viewport()->rect();
    for (auto [bar, kept] : {std::pair{area->horizontalScrollBar(), &scrollH_}, std::pair{area->verticalScrollBar(), &scrollV_}}) {
      *kept = {bar->value(), false};
      connect(bar, &QScrollBar::valueChanged, this, [this, bar, kept] { scrolled(bar, *kept); });
      connect(bar, &QScrollBar::rangeChanged, this, [this, bar, kept] { rangeChanged(bar, *kept); });
    }
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Resize) return false;
    const QRect was = room_;
    const QSize wasSize = size_;
    room_ = area_->viewport()->rect();
    size_ = area_->size();
    // Room that grew, whatever grew it, gives the windows moved in back
    // their places: a maximised window's buttons in the menu bar take a
    // pixel off the area, so its close brings the bars for a moment in an
    // area a pixel short, and the area regains the pixel only after (a
    // restore gives it back before it puts the window back, MdiForm).
    if (room_.width() >= was.width() && room_.height() >= was.height()) {
      if (room_ != was) putBack();
      return false;
    }
    // Only the scroll bars narrow the viewport of an area that kept its
    // size; a resized area (the main window's, or a tiled one) is left to
    // its own.
    if (size_ != wasSize) return false;
    for (QMdiSubWindow* w : area_->subWindowList()) {
      if (!w->isVisible() || !fWindowNormal(w)) continue;
      const QRect at = w->geometry();
      if (!was.contains(at) || room_.contains(at) || at.width() > room_.width() || at.height() > room_.height())
        continue;
      const QPoint to = fFitInside(at, room_).topLeft();
      auto it = std::find_if(movedIn_.begin(), movedIn_.end(), [w](const MovedIn& m) { return m.window == w; });
      if (it == movedIn_.end()) movedIn_.push_back({w, at.topLeft(), to});
      else it->to = to;
      w->move(to);
    }
    return false;
  }

private:
  // The bars gone (the larger window closed, or laid over the area by a
  // maximise), the windows they moved in go back where they were: the user
  // did not move them, and a click aimed at one of their boxes lands there.
  // One the user (or the program) moved since stays where it was put.
  void putBack() {
    const std::vector<MovedIn> moved = std::move(movedIn_);
    movedIn_.clear();
    for (const MovedIn& m : moved) {
      QMdiSubWindow* w = m.window;
      if (!w) continue;
      const QRect from(m.from, w->size());
      if (!fWindowNormal(w) || !room_.contains(from)) movedIn_.push_back(m);
      else if (w->pos() == m.to) w->move(m.from);
    }
  }

  // A maximised window lays itself over the area and takes its scroll bars
  // away, and with them where the area was scrolled to: every other window
  // moves by that much, and the restore (or the close) brings the bars back
  // scrolled to their start. The scroll the user left is what the windows'
  // places were read against: a bar's range that shuts it out owes it, and
  // it is given back once the range holds it again and the maximise or the
  // restore has settled (on its way the window hides itself for a moment and
  // the bars come and go) with no window maximised. Only a scroll of the
  // user's own (or the program's) clears it.
  struct KeptScroll {
    int value = 0;
    bool owed = false;
  };
  static bool shutOut(const QScrollBar* bar, const KeptScroll& kept) {
    return kept.value < bar->minimum() || kept.value > bar->maximum();
  }
  void scrolled(QScrollBar* bar, KeptScroll& kept) {
    if (anyMaximised() || (kept.owed && shutOut(bar, kept))) return;
    kept = {bar->value(), false};
  }
  void rangeChanged(QScrollBar* bar, KeptScroll& kept) {
    if (shutOut(bar, kept)) kept.owed = true;
    else if (kept.owed) QTimer::singleShot(0, this, [this] { scrollBack(); });
  }
  void scrollBack() {
    if (anyMaximised()) return;
    for (auto [bar, kept] : {std::pair{area_->horizontalScrollBar(), &scrollH_}, std::pair{area_->verticalScrollBar(), &scrollV_}}) {
      if (!kept->owed || shutOut(bar, *kept)) continue;
      kept->owed = false;
      if (bar->value() != kept->value) bar->setValue(kept->value);
    }
  }
  bool anyMaximised() const {
    const QList<QMdiSubWindow*> shown = area_->subWindowList();
    return std::any_of(shown.begin(), shown.end(),
                       [](const QMdiSubWindow* w) { return w->isVisible() && (w->windowState() & Qt::WindowMaximized); });
  }

  struct MovedIn {
    QPointer<QMdiSubWindow> window;
    QPoint from, to;
  };
  QMdiArea* area_;
  QSize size_;
  QRect room_;
  KeptScroll scrollH_, scrollV_;
  std::vector<MovedIn> movedIn_;
};

}  // namespace

void sInsideUnderScrollBarsKeep(QMdiArea* area) {
  if (!area) return;
  area->viewport()->installEventFilter(new InsideUnderScrollBars(area));
}

namespace {

QStyleOptionTitleBar captionOption(QMdiSubWindow* sub) {
  QStyleOptionTitleBar opt;
  opt.initFrom(sub);
  opt.titleBarFlags = sub->windowFlags();
  opt.titleBarState = static_cast<int>(sub->windowState());
  opt.subControls = QStyle::SC_All;
  opt.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub));
  return opt;
}

}  // namespace

QRect fCaptionPartRect(QMdiSubWindow* sub, QStyle::SubControl part) {
  const QStyleOptionTitleBar opt = captionOption(sub);
  return sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, part, sub);
}

QStyle::SubControl fCaptionPartAt(QMdiSubWindow* sub, QPoint at) {
  const QStyleOptionTitleBar opt = captionOption(sub);
  if (!opt.rect.contains(at)) return QStyle::SC_None;
  const QStyle::SubControl hit = sub->style()->hitTestComplexControl(QStyle::CC_TitleBar, &opt, at, sub);
  return hit == QStyle::SC_None ? QStyle::SC_TitleBarLabel : hit;
}

void sCascade(QMdiArea* area) {
  if (!area) return;
  QStyleOptionTitleBar bar;
  bar.initFrom(area);
  const int step = area->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, area);
  const QRect room = area->viewport()->rect();
  QList<QMdiSubWindow*> shown;
  for (QMdiSubWindow* w : area->subWindowList(QMdiArea::StackingOrder))
    if (w->isVisible() && fWindowStateOf(w) != WindowStateMinimized) shown << w;
  QPoint at(0, 0);
  for (QMdiSubWindow* w : shown) {
    if (fWindowStateOf(w) == WindowStateMaximized) w->showNormal();
    if (at != QPoint(0, 0) && (at.x() + w->width() > room.width() || at.y() + w->height() > room.height()))
      at = QPoint(0, 0);
    w->move(at);
    sSubWindowRaise(w);
    at += QPoint(step, step);
  }
  if (!shown.isEmpty()) area->setActiveSubWindow(shown.last());
}

void sSubWindowRaise(QMdiSubWindow* sub) {
  if (!sub) return;
  sub->raise();
  if (sub->windowFlags() & Qt::WindowStaysOnTopHint) return;
  QMdiArea* area = sub->mdiArea();
  if (!area) return;
  for (QMdiSubWindow* w : area->subWindowList(QMdiArea::StackingOrder))
    if (w != sub && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) w->raise();
}

namespace {

class ActiveChildFocus : public QObject {
public:
  ActiveChildFocus(QMdiArea* area, QObject* parent) : QObject(parent), area_(area) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    // The activation event comes before Qt hands the focus on.
    if (e->type() == QEvent::WindowActivate && area_) {
      auto* window = static_cast<QWidget*>(watched);
      const QWidget* focus = window->focusWidget();
      QMdiSubWindow* active = area_->activeSubWindow();
      if ((!focus || !focus->isVisible()) && active && active->isVisible() && active->isEnabled())
        active->setFocus(Qt::ActiveWindowFocusReason);
    }
    return false;
  }

private:
  QPointer<QMdiArea> area_;
};

// Set on a child window the program hides while it is maximised, until its
// hide is handed on.
constexpr char kMaximiseHandedOn[] = "hmMaximiseHandedOn";

// A child window that goes while it is active hands the activation to the
// child window in front of those still shown. The area itself would take the
// next one in its activation order after a close (the order of creation unless
// told otherwise), and after a hide the focus would go on to the next child
// window in the focus chain: either brings a window from behind to the front,
// most often the one opened first. Told to go by stacking order,
// the area takes the window in front after a close; a close that leaves it
// none (the window in front is hidden) and a hide are handed on here.
class ActiveChildHandOn : public QObject {
public:
  ActiveChildHandOn(QMdiArea* area, std::function<void(QWidget* window)> keysBack)
      : QObject(area), area_(area), viewport_(area->viewport()), keysBack_(std::move(keysBack)) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    // The child windows are destroyed inside the area's own destruction,
    // their parts sending their child events on the way: the viewport is
    // told by the pointer kept, never asked of the area, which is no longer
    // one by then.
    // A new child window comes here while it is being made, before it is a
    // QMdiSubWindow by class: each one is watched from the start.
    if (e->type() == QEvent::ChildAdded && watched == viewport_) {
      QObject* child = static_cast<QChildEvent*>(e)->child();
      if (child->isWidgetType()) child->installEventFilter(this);
    } else if (e->type() == QEvent::ChildRemoved && watched == viewport_) {
      // The area would keep a hidden maximised window's maximise for the
      // next window activated, whenever that comes.
      auto* w = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(e)->child());
      if (w && w->isHidden() && w->isMaximized()) w->overrideWindowState(w->windowState() & ~Qt::WindowMaximized);
    } else if (e->type() == QEvent::Close) {
      // The close deactivates the window before it hides it.
      auto* w = qobject_cast<QMdiSubWindow*>(watched);
      closingActive_ = w && area_->currentSubWindow() == w ? w : nullptr;
    } else if (e->type() == QEvent::WindowStateChange) {
      // Between normal and maximised the window hides itself for a moment
      // and shows itself again: it does not go.
      auto* w = qobject_cast<QMdiSubWindow*>(watched);
      auto* change = static_cast<QWindowStateChangeEvent*>(e);
      const Qt::WindowStates sized = Qt::WindowMinimized | Qt::WindowMaximized;
      if (w && !change->isOverride() && ((change->oldState() ^ w->windowState()) & sized)) {
        changing_ = w;
        QTimer::singleShot(0, this, [this] { changing_ = nullptr; });
      }
    } else if (e->type() == QEvent::Show) {
      if (watched == changing_) changing_ = nullptr;
    } else if (e->type() == QEvent::Hide && !e->spontaneous()) {
      auto* gone = qobject_cast<QMdiSubWindow*>(watched);
      if (gone && gone != changing_) handOn(gone);
    }
    return false;
  }

private:
  void handOn(QMdiSubWindow* gone) {
    const bool wasActive = area_->currentSubWindow() == gone || closingActive_ == gone;
    closingActive_ = nullptr;
    const bool maximised = gone->property(kMaximiseHandedOn).toBool();
    gone->setProperty(kMaximiseHandedOn, QVariant());
    if (!wasActive || gone->mdiArea() != area_ || !area_->isVisible()) return;
    QMdiSubWindow* active = area_->currentSubWindow();
    if (!active || active == gone || !active->isVisible()) {
      active = nullptr;
      const QList<QMdiSubWindow*> stack = area_->subWindowList(QMdiArea::StackingOrder);
      for (auto it = stack.crbegin(); it != stack.crend() && !active; ++it)
        if (*it != gone && (*it)->isVisible() && fWindowStateOf(*it) != WindowStateMinimized && (*it)->isEnabled())
          active = *it;
      if (!active) return;
      area_->setActiveSubWindow(active);
    }
    if (maximised && !active->isMaximized() && fWindowStateOf(active) != WindowStateMinimized) active->showMaximized();
    keysToFront();
  }

  // The keys went with the window: the one now in front has them once the
  // close is done (its own handler may send them elsewhere meanwhile). Qt
  // gives them as it activates that window, but not always: a maximised
  // window that puts itself back to normal as it closes (to keep its size)
  // leaves them on no control on a real display.
  void keysToFront() {
    QTimer::singleShot(0, this, [window = QPointer<QWidget>(area_->window()), back = keysBack_] {
      if (window && back) back(window);
    });
  }

  QMdiArea* area_;
  const QObject* viewport_;
  std::function<void(QWidget* window)> keysBack_;
  QPointer<QMdiSubWindow> closingActive_;
  QPointer<QMdiSubWindow> changing_;
};

}  // namespace

void sMaximiseHandOnSET(QMdiSubWindow* sub, bool handsOn) {
  if (sub) sub->setProperty(kMaximiseHandedOn, handsOn ? QVariant(true) : QVariant());
}

void sActiveChildFocusKeep(QMdiArea* area, std::function<void(QWidget* window)> keysBack) {
  if (!area) return;
  QWidget* window = area->window();
  window->installEventFilter(new ActiveChildFocus(area, window));
  area->setActivationOrder(QMdiArea::StackingOrder);
  auto* handOn = new ActiveChildHandOn(area, std::move(keysBack));
  area->viewport()->installEventFilter(handOn);
  for (QMdiSubWindow* w : area->subWindowList()) w->installEventFilter(handOn);
}

}  // namespace hm
