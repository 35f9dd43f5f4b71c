#include "platform/qt/mdi_form.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

#include "platform/qt/close_guard.h"
#include "platform/qt/frame_size.h"
#include "platform/qt/keys_back.h"
#include "platform/qt/menus.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_rules.h"

namespace hm {

namespace {
constexpr int kLateLookMs = 300;
// The longest ShowActive waits for the manager's activation (it takes a few
// milliseconds; a display with no manager may never give it).
constexpr int kActivationWaitMs = 1000;
}  // namespace

// Keeps the main window at its normal rectangle (NormalRect): notes it once a
// move or resize has settled, and puts the window there, where the user can
// reach it, when the program shows it and whenever it comes back to the
// normal state. A manager that maximises the window can send the new size
// before the new state: a change of state drops a settle under way.
class MdiFormWatch : public QObject {
public:
  explicit MdiFormWatch(MdiForm* form) : QObject(form), form_(form) {
    settle_.setSingleShot(true);
    settle_.setInterval(250);
    connect(&settle_, &QTimer::timeout, this, [this] { form_->normalSettled(); });
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != form_) return false;
    switch (e->type()) {
      case QEvent::Show:
        // A window the user restores from a minimise is shown by the
        // manager; its change of state tells what to do.
        if (!e->spontaneous()) form_->normalShown();
        break;
      case QEvent::WindowStateChange:
        settle_.stop();
        form_->normalStateChanged();
        break;
      case QEvent::Hide: settle_.stop(); break;
      case QEvent::Move:
      case QEvent::Resize: settle_.start(); break;
      default: break;
    }
    return false;
  }

private:
  MdiForm* form_;
  QTimer settle_;
};

namespace {

MdiForm* g_instance = nullptr;

// A maximised child window puts its buttons into the menu bar, a pixel
// taller than the bar's titles, and takes them out as it is restored. The
// main window lays its bar out again only on a request it is posted: the
// restore puts the window back, shows it and gives it the keys while the
// client area is still a pixel short, so a window that reaches the area's
// bottom comes back fitted in above it, or with the area scrolled to its
// control. The restore hides the window once the buttons are out and before
// it puts the window back: there the bar takes its height and the area its
// room. (A window on its way to an icon or to the maximised state hides
// too; its own layout is under way and is left to the request.)
class MenuBarHeightNow : public QObject {
public:
  MenuBarHeightNow(QMenuBar* bar, QMdiArea* area) : QObject(area), bar_(bar), viewport_(area->viewport()) {
    area->viewport()->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    // A child window comes here while it is being made, before it is a
    // QMdiSubWindow by class. The viewport is the one kept: the child
    // windows' events come on during the area's own destruction too.
    if (e->type() == QEvent::ChildAdded && watched == viewport_) {
      QObject* child = static_cast<QChildEvent*>(e)->child();
      if (child->isWidgetType()) child->installEventFilter(this);
    } else if (e->type() == QEvent::Hide && !e->spontaneous()) {
      auto* sub = qobject_cast<QMdiSubWindow*>(watched);
      QWidget* main = bar_->parentWidget();
      if (sub && fWindowNormal(sub) && main && main->layout()) {
        bar_->updateGeometry();
        main->layout()->activate();
      }
    }
    return false;
  }

private:
  QMenuBar* bar_;
  const QObject* viewport_;
};

}  // namespace

MdiForm::MdiForm(const std::string& className) : className_(className) {
  setObjectName(QString::fromStdString(className));
  area_ = new QMdiArea(this);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(area_);
  sActiveChildFocusKeep(area_, sKeysBack);
  sInsideUnderScrollBarsKeep(area_);
  menus_ = new Menus(menuBar(), this);
  new MenuBarHeightNow(menuBar(), area_);
  if (!g_instance) {
    g_instance = this;
    sChildAreaSET(area_);
  }
  installEventFilter(new MdiFormWatch(this));
  Twips::publishScreenSize();
  id_ = registerForm(this);
  sWindowKeysUp();
}

MdiForm::~MdiForm() {
  if (id_ != 0) unregisterForm(this);
  if (g_instance == this) {
    g_instance = nullptr;
    sChildAreaSET(nullptr);
  }
}

MdiForm* MdiForm::instance() { return g_instance; }

std::string MdiForm::Caption() const { return windowTitle().toStdString(); }
void MdiForm::setCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

QRect MdiForm::wholeRect() const { return normal_.current(frameGeometry(), fWindowNormal(this)); }

double MdiForm::Left() const { return Twips::fromPixels(wholeRect().x()); }
double MdiForm::Top() const { return Twips::fromPixels(wholeRect().y()); }
double MdiForm::Width() const { return Twips::fromPixels(wholeRect().width()); }
double MdiForm::Height() const { return Twips::fromPixels(wholeRect().height()); }

void MdiForm::Move(double left, double top, double width, double height) {
  // A stored size from a larger screen, or one taken from a maximised
  // window, would put the caption out of reach.
  const QRect area = fAvailableArea(this);
  auto side = [](double twips, int limit) {
    const int px = Twips::toPixels(twips);
    return limit > 0 ? std::min(px, limit) : px;
  };
  const int w = width < 0 ? -1 : side(width, area.width());
  const int h = height < 0 ? -1 : side(height, area.height());
  const QRect was = normal_.rect().isValid() ? normal_.rect() : frameGeometry();
  const QRect r(Twips::toPixels(left), Twips::toPixels(top), w < 0 ? was.width() : w, h < 0 ? was.height() : h);
  normal_.placed(r);
  // A maximised or minimised window goes there when it is shown normal.
  if (!isVisible() || fWindowNormal(this)) sWholeRectSET(this, r);
}

bool MdiForm::normalNow() const { return isVisible() && fWindowNormal(this); }
bool MdiForm::framedNow() const { return frameGeometry() != geometry(); }

void MdiForm::normalPlace(const QRect& to) {
  const QRect area = fAvailableArea(this);
  const QRect at = area.isEmpty() ? to : fFitInside(to, area);
  normal_.placed(at);
  sWholeRectSET(this, at);
}

bool MdiForm::ShowActive() {
  show();
  QElapsedTimer waited;
  waited.start();
  while (isVisible() && QApplication::activeWindow() != this && waited.elapsed() < kActivationWaitMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return isLoaded();
}

void MdiForm::normalWait() {
  sWhenFramed(this, "hmMainNormal", [this] {
    const QRect to = normal_.framed(frameGeometry());
    if (to.isValid()) normalPlace(to);
    else sFitVisible(this);
    // A manager that places a window as large as the screen by its own rule
    // may still move it after framing it, its caption above the screen: it
    // is put back inside once, a moment later.
    QTimer::singleShot(kLateLookMs, this, [this] {
      if (normalNow() && framedNow()) sFitVisible(this);
    });
  });
}

void MdiForm::normalShown() {
  normal_.shown(fWindowNormal(this));
  if (!fWindowNormal(this)) return;  // its change to the normal state places it
  if (normal_.rect().isValid()) normalPlace(normal_.rect());
  else sFitVisible(this);
  // Placed with its frame known it is where it goes; else again once framed.
  if (framedNow()) normal_.framed(frameGeometry());
  else normalWait();
}

void MdiForm::normalStateChanged() {
  normal_.stateChanged(fWindowNormal(this));
  if (normal_.due() && isVisible()) normalWait();
}

void MdiForm::normalSettled() {
  const QRect again = normal_.settled(frameGeometry(), normalNow(), framedNow());
  if (again.isValid()) normalPlace(again);
}

double MdiForm::ScaleWidth() const { return Twips::fromPixels(area_->viewport()->width()); }
double MdiForm::ScaleHeight() const { return Twips::fromPixels(area_->viewport()->height()); }

int MdiForm::WindowState() const { return fWindowStateOf(this); }

void MdiForm::setWindowState(int state) {
  QMainWindow::setWindowState(fWindowStatesFor(windowState(), state));
}

void MdiForm::ZOrder() {
  raise();
  activateWindow();
}

void MdiForm::Arrange(int how) {
  switch (how) {
    case 0: sCascade(area_); break;
    case 1: area_->tileSubWindows(); break;
    default: {
      // Minimised windows in a row along the bottom of the client area.
      int x = 0;
      const int bottom = area_->viewport()->height();
      for (QMdiSubWindow* w : area_->subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isVisible() || fWindowStateOf(w) != WindowStateMinimized) continue;
        w->move(x, bottom - w->height());
        x += w->width();
      }
      break;
    }
  }
}

Form* MdiForm::ActiveForm() const {
  QMdiSubWindow* w = area_->activeSubWindow();
  return w ? qobject_cast<Form*>(w->widget()) : nullptr;
}

void MdiForm::closeEvent(QCloseEvent* e) {
  if (!isLoaded()) {
    e->accept();
    return;
  }
  // A close asked while a job runs (a print, an output, a save, a window's
  // road) waits for it, and asks once the job has ended.
  if (fCloseWaitsForJob(this, id_)) {
    e->ignore();
    return;
  }
  // The entry still in its box is left before the close asks or saves; a
  // refusal keeps the program open.
  const CloseUnderWay underWay(this);
  CloseKeys keys;
  if (!fPendingEntryLeave()) {
    e->ignore();
    return;
  }
  int cancel = 0;
  MDIForm_Unload(cancel);
  if (cancel != 0) {
    e->ignore();
    keys.cancelled();
    return;
  }
  unregisterForm(this);
  id_ = 0;
  e->accept();
}

void MdiForm::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  MDIForm_Resize();
}

ScreenTwips fHolderTwips(const Form& form) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(form.parentWidget()))
    if (QMdiArea* area = sub->mdiArea()) {
      const QWidget* room = area->viewport();
      return {Twips::fromPixels(room->width()), Twips::fromPixels(room->height())};
    }
  return screenTwips();
}

}  // namespace hm
