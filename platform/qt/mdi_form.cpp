#include "platform/qt/mdi_form.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

#include "platform/qt/menus.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "platform/qt/window_rules.h"

namespace hm {

// Keeps the main window where the user can reach it when it is shown at a
// stored position: on the show, and again once the window manager has framed
// it (its caption is then known); later moves are the user's own. Notes the
// window's normal rectangle once a move or resize has settled in the normal
// state: a manager that maximises the window can send the new size before the
// new state.
class MdiFormWatch : public QObject {
public:
  explicit MdiFormWatch(MdiForm* form) : QObject(form), form_(form) {
    settle_.setSingleShot(true);
    settle_.setInterval(250);
    connect(&settle_, &QTimer::timeout, this, [this] { form_->noteNormalRect(); });
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != form_) return false;
    switch (e->type()) {
      case QEvent::Show:
        sFitVisible(form_);
        sWhenFramed(form_, "hmMainFitFramed", [f = form_] { sFitVisible(f); });
        break;
      case QEvent::Hide:
        form_->restoring_ = false;
        settle_.stop();
        break;
      case QEvent::Move:
      case QEvent::Resize:
        form_->restoring_ = false;
        settle_.start();
        break;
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

}  // namespace

MdiForm::MdiForm(const std::string& className) : className_(className) {
  setObjectName(QString::fromStdString(className));
  area_ = new QMdiArea(this);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(area_);
  sActiveChildFocusKeep(area_);
  sInsideUnderScrollBarsKeep(area_);
  menus_ = new Menus(menuBar(), this);
  if (!g_instance) g_instance = this;
  installEventFilter(new MdiFormWatch(this));
  Twips::publishScreenSize();
  id_ = registerForm(this);
  sWindowKeysSET();
}

MdiForm::~MdiForm() {
  if (id_ != 0) unregisterForm(this);
  if (g_instance == this) g_instance = nullptr;
}

MdiForm* MdiForm::instance() { return g_instance; }

std::string MdiForm::Caption() const { return windowTitle().toStdString(); }
void MdiForm::setCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

QRect MdiForm::wholeRect() const { return restoring_ && normal_.isValid() ? normal_ : frameGeometry(); }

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
  frameSize_.set(this, Twips::toPixels(left), Twips::toPixels(top), w, h);
  const QRect was = normal_.isValid() ? normal_ : frameGeometry();
  normal_ = QRect(Twips::toPixels(left), Twips::toPixels(top), w < 0 ? was.width() : w, h < 0 ? was.height() : h);
}

void MdiForm::noteNormalRect() {
  if (!isVisible() || !fWindowNormal(this) || frameGeometry() == geometry()) return;
  if (!restoring_) normal_ = frameGeometry();
}

void MdiForm::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  frameSize_.shown(this);
}

double MdiForm::ScaleWidth() const { return Twips::fromPixels(area_->viewport()->width()); }
double MdiForm::ScaleHeight() const { return Twips::fromPixels(area_->viewport()->height()); }

int MdiForm::WindowState() const { return fWindowStateOf(this); }

void MdiForm::setWindowState(int state) {
  // The manager restores the window later; until it has, the rectangle read
  // is the one it restores to.
  if (state == WindowStateNormal && isVisible() && !fWindowNormal(this)) restoring_ = true;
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
  int cancel = 0;
  MDIForm_Unload(cancel);
  if (cancel != 0) {
    e->ignore();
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

}  // namespace hm
