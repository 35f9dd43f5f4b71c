#include "platform/qt/mdi_form.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <algorithm>

#include "platform/qt/menus.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_rules.h"

namespace hm {
namespace {

MdiForm* g_instance = nullptr;

// Keeps the main window where the user can reach it when it is shown at a
// stored position: on the show, and again once the window manager has framed
// it (its caption is then known); later moves are the user's own.
class FitOnShow : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* w = static_cast<QWidget*>(watched);
    switch (e->type()) {
      case QEvent::Show:
        framed_ = false;
        sFitVisible(w);
        break;
      case QEvent::Move:
      case QEvent::Resize:
        if (!framed_ && w->isVisible() && w->frameGeometry() != w->geometry()) {
          framed_ = true;
          sFitVisible(w);
        }
        break;
      default: break;
    }
    return false;
  }

private:
  bool framed_ = false;
};

}  // namespace

MdiForm::MdiForm(const std::string& className) : className_(className) {
  setObjectName(QString::fromStdString(className));
  area_ = new QMdiArea(this);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(area_);
  sActiveChildFocusKeep(area_);
  menus_ = new Menus(menuBar(), this);
  if (!g_instance) g_instance = this;
  installEventFilter(new FitOnShow(this));
  Twips::publishScreenSize();
  id_ = registerForm(this);
}

MdiForm::~MdiForm() {
  if (id_ != 0) unregisterForm(this);
  if (g_instance == this) g_instance = nullptr;
}

MdiForm* MdiForm::instance() { return g_instance; }

std::string MdiForm::Caption() const { return windowTitle().toStdString(); }
void MdiForm::setCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

double MdiForm::Left() const { return Twips::fromPixels(frameGeometry().x()); }
double MdiForm::Top() const { return Twips::fromPixels(frameGeometry().y()); }
double MdiForm::Width() const { return Twips::fromPixels(frameGeometry().width()); }
double MdiForm::Height() const { return Twips::fromPixels(frameGeometry().height()); }

void MdiForm::Move(double left, double top, double width, double height) {
  frameSize_.set(this, Twips::toPixels(left), Twips::toPixels(top), width < 0 ? -1 : Twips::toPixels(width),
                 height < 0 ? -1 : Twips::toPixels(height));
}

void MdiForm::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  frameSize_.shown(this);
}

double MdiForm::ScaleWidth() const { return Twips::fromPixels(area_->viewport()->width()); }
double MdiForm::ScaleHeight() const { return Twips::fromPixels(area_->viewport()->height()); }

int MdiForm::WindowState() const {
  const Qt::WindowStates s = windowState();
  if (s & Qt::WindowMinimized) return WindowStateMinimized;
  if (s & Qt::WindowMaximized) return WindowStateMaximized;
  return WindowStateNormal;
}

void MdiForm::setWindowState(int state) {
  Qt::WindowStates s = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (state == WindowStateMinimized) s |= Qt::WindowMinimized;
  if (state == WindowStateMaximized) s |= Qt::WindowMaximized;
  QMainWindow::setWindowState(s);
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
        if (!w->isVisible() || !w->isMinimized()) continue;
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
