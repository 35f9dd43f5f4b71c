#include "platform/qt/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <algorithm>

#include "platform/qt/appfont.h"
#include "platform/qt/close_guard.h"
#include "platform/qt/keys_back.h"
#include "platform/qt/keys_steps.h"
#include "platform/qt/menus.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_rules.h"

namespace hm {

// ---- FormTable ----

void FormTable::publish(const std::string& proc, std::function<void()> fn) {
  procs_[proc] = [fn = std::move(fn)](const FormArgs&) { fn(); };
}

void FormTable::publish(const std::string& proc, std::function<void(const FormArgs&)> fn) {
  procs_[proc] = std::move(fn);
}

void FormTable::publishValue(const std::string& name, std::function<std::string()> fn) {
  values_[name] = std::move(fn);
}

bool FormTable::call(const std::string& proc, const FormArgs& args) const {
  auto it = procs_.find(proc);
  if (it == procs_.end()) return false;
  // The procedure may unload the window and with it this table.
  auto fn = it->second;
  fn(args);
  return true;
}

bool FormTable::value(const std::string& name, std::string& out) const {
  auto it = values_.find(name);
  if (it == values_.end()) return false;
  out = it->second();
  return true;
}

// ---- Form ----

namespace {

QPointer<QMdiArea> gChildArea;
void (*gWindowKeysWay)() = nullptr;

// A press on a child window's caption acts on the part of it under the
// pointer, which Qt notes only as the pointer moves over it. A menu opened
// over the caption takes the pointer from it, and Qt forgets the part: with
// the pointer left on a minimised child's icon after its window menu went by
// Escape, the next press on the icon opened nothing. The part is noted
// again where the press is, before the press acts.
//
// A minimised child's caption clicked (pressed and let go where it was
// pressed, not dragged) opens its window menu, as its icon does on the
// classic platform.
class CaptionPress : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* sub = qobject_cast<QMdiSubWindow*>(o);
    if (e->type() == QEvent::MouseButtonRelease && sub && pressedOnCaption_) {
      pressedOnCaption_ = false;
      const auto* release = static_cast<QMouseEvent*>(e);
      if (sub->isMinimized() && release->button() == Qt::LeftButton &&
          (release->globalPosition().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance()) {
        // Once Qt has done with the release, which would close a menu
        // opened under it.
        QPointer<QMdiSubWindow> s(sub);
        QMetaObject::invokeMethod(
            sub, [s] { if (s && s->isMinimized() && !QApplication::activePopupWidget()) s->showSystemMenu(); },
            Qt::QueuedConnection);
      }
      return false;
    }
    if (e->type() != QEvent::MouseButtonPress) return false;
    const auto* press = static_cast<QMouseEvent*>(e);
    QMouseEvent move(QEvent::MouseMove, press->position(), press->scenePosition(), press->globalPosition(), Qt::NoButton,
                     Qt::NoButton, press->modifiers());
    QCoreApplication::sendEvent(o, &move);
    pressedOnCaption_ = sub && sub->isMinimized() && press->button() == Qt::LeftButton && onLabel(sub, press->position().toPoint());
    pressAt_ = press->globalPosition().toPoint();
    return false;
  }

private:
  // The caption's text, not one of its buttons or its icon (which opens the
  // menu itself).
  static bool onLabel(QMdiSubWindow* sub, QPoint at) {
    return fCaptionPartAt(sub, at) == QStyle::SC_TitleBarLabel;
  }

  bool pressedOnCaption_ = false;
  QPoint pressAt_;
};

// A child window's own window menu, as the classic child windows have it:
// restore, move, size, minimise, maximise, 閉じる (Ctrl+F4), 次のウィンドウ
// (Ctrl+F6). No stay-on-top entry, and no key of its own: the child
// windows' keys are the main window's (window_keys).
void sChildMenuSET(QMdiSubWindow* sub) {
  sub->installEventFilter(new CaptionPress(sub));
  QMenu* menu = sub->systemMenu();
  if (!menu) return;
  static const char* const kTexts[] = {"元のサイズに戻す(&R)", "移動(&M)", "サイズ変更(&S)", "最小化(&N)", "最大化(&X)",
                                       "閉じる(&C)\tCtrl+F4"};
  std::size_t n = 0;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    a->setShortcuts({});
    if (a->isCheckable()) {
      menu->removeAction(a);
      continue;
    }
    if (n < std::size(kTexts)) a->setText(QString::fromUtf8(kTexts[n++]));
  }
  menu->addSeparator();
  QAction* next = menu->addAction(QString::fromUtf8("次のウィンドウ(&T)\tCtrl+F6"));
  QObject::connect(next, &QAction::triggered, sub, [sub] { sChildWindowNext(sub->mdiArea(), true); });
}

}  // namespace

void sChildAreaSET(QMdiArea* area) { gChildArea = area; }

void sWindowKeysWaySET(void (*way)()) { gWindowKeysWay = way; }

void sWindowKeysUp() {
  if (gWindowKeysWay) gWindowKeysWay();
}

Form::Form(const std::string& className, Kind kind) : className_(className), kind_(kind) {
  setObjectName(QString::fromStdString(className));
  // A window's texts are in the window face at its default size unless the
  // layout gives a control its own; never the application's font.
  setFont(fJapaneseFont(kFormFontPoints));
  if (kind == Kind::Child) {
    if (QMdiArea* area = gChildArea) {
      sub_ = area->addSubWindow(this);
      sub_->setAttribute(Qt::WA_DeleteOnClose);
      sChildMenuSET(sub_);
      sub_->hide();
      connect(sub_, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates oldState, Qt::WindowStates now) {
        if ((oldState ^ now) & (Qt::WindowMinimized | Qt::WindowMaximized)) Form_Resize();
      });
    }
  }
  if (kind == Kind::Dialog && gChildArea) {
    // In front of the main window and centred on it, as a dialog of it.
    setParent(gChildArea->window(), Qt::Dialog);
  }
  if (!sub_) setAttribute(Qt::WA_DeleteOnClose);
  id_ = registerForm(this);
  sWindowKeysUp();
  sKeysBackSET();
  // A window disabled and enabled again keeps the focused control, as the
  // classic windows do; Qt leaves the focus nowhere meanwhile.
  // Not a control Qt moves the focus on to as the window hides (the
  // program's Hide): hidden, it is none the user gave the keys to.
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && isAncestorOf(now) && now->isVisible()) lastFocus_ = now;
  });
  sFocusHandOverWatch();
}

void Form::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Its enabling again is the keys' way back (sKeysKeep): noted here is only
  // the control the keys are to go back to.
  if (e->type() != QEvent::EnabledChange || isEnabled()) return;
  // Also when the window was not active then (a dialog of its own had just
  // closed): the focus is nowhere, or on the window around the control.
  QWidget* now = QApplication::focusWidget();
  const bool nowhere = !now || now->isAncestorOf(lastFocus_);
  QWidget* sent = nullptr;
  // Disabled while the control the focus leaves handles its loss: the focus
  // goes where it was sent (this window's control or none), never back to
  // the control left. Sent to a window around this one's controls, or to
  // none (another child window takes them next), the keys are on none of
  // them, as below.
  if (fFocusHandingOver(sent) && (!sent || (sent != this && !sent->isAncestorOf(this)))) {
    const bool mine = sent && isAncestorOf(sent);
    sKeysKeep(this, mine ? sent : nullptr, mine);
    return;
  }
  sKeysKeep(this, nowhere && lastFocus_ && lastFocus_ != this ? lastFocus_.data() : nullptr, false);
}

Form::~Form() {
  // The controls that go with the window lose their focus after this.
  disconnect(focusWatch_);
  if (id_ != 0) unregisterForm(this);
}

QWidget* Form::frame() const { return sub_ ? static_cast<QWidget*>(sub_) : const_cast<Form*>(this); }

std::string Form::Caption() const { return windowTitle().toStdString(); }

void Form::setCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
  if (sub_) sub_->setWindowTitle(windowTitle());
}

double Form::Left() const { return Twips::fromPixels(sub_ ? sub_->x() : frameGeometry().x()); }
double Form::Top() const { return Twips::fromPixels(sub_ ? sub_->y() : frameGeometry().y()); }
double Form::Width() const { return Twips::fromPixels(sub_ ? sub_->width() : frameGeometry().width()); }
double Form::Height() const { return Twips::fromPixels(sub_ ? sub_->height() : frameGeometry().height()); }

void Form::Move(double left, double top, double width, double height) {
  const int x = Twips::toPixels(left), y = Twips::toPixels(top);
  const int w = width < 0 ? -1 : Twips::toPixels(width);
  const int h = height < 0 ? -1 : Twips::toPixels(height);
  if (sub_) {
    const QRect now = sub_->geometry();
    sub_->setGeometry(x, y, w < 0 ? now.width() : w, h < 0 ? now.height() : h);
  } else {
    frameSize_.set(this, x, y, w, h);
  }
  sFitVisible(frame());
}

double Form::NormalWidth() const {
  if (!sub_ || fWindowNormal(sub_) || !normalSize_.isValid()) return Width();
  return Twips::fromPixels(normalSize_.width());
}

double Form::NormalHeight() const {
  if (!sub_ || fWindowNormal(sub_) || !normalSize_.isValid()) return Height();
  return Twips::fromPixels(normalSize_.height());
}

void Form::setLeft(double twips) { Move(twips, Top()); }
void Form::setTop(double twips) { Move(Left(), twips); }
void Form::setWidth(double twips) { Move(Left(), Top(), twips); }
void Form::setHeight(double twips) { Move(Left(), Top(), -1, twips); }

double Form::ScaleWidth() const { return Twips::fromPixels(QWidget::width()); }
double Form::ScaleHeight() const { return Twips::fromPixels(QWidget::height()); }

double Form::FrameWidth() const {
  if (sub_) return Twips::fromPixels(sub_->contentsMargins().left() + sub_->contentsMargins().right());
  return Twips::fromPixels(frameGeometry().width() - QWidget::width());
}

double Form::FrameHeight() const {
  if (sub_) return Twips::fromPixels(sub_->contentsMargins().top() + sub_->contentsMargins().bottom());
  return Twips::fromPixels(frameGeometry().height() - QWidget::height());
}

int Form::WindowState() const { return fWindowStateOf(frame()); }

void Form::setWindowState(int state) { frame()->setWindowState(fWindowStatesFor(frame()->windowState(), state)); }

bool Form::Visible() const { return frame()->isVisible(); }

void Form::Show(bool modal) {
  if (!isLoaded()) return;
  if (sub_) {
    // Opened while the child window in front is maximised, it opens
    // maximised too, as the classic workspace keeps its maximised mode; its
    // normal rectangle is where it would open beside that window restored.
    QMdiArea* area = sub_->mdiArea();
    QMdiSubWindow* front = area ? area->activeSubWindow() : nullptr;
    const bool again = !sub_->isVisible();
    // Read before the showing: Qt's activation gives the focus to a control
    // of its own choosing.
    const QPointer<QWidget> had = again ? lastFocus_ : nullptr;
    const bool maximised = again && front && front != sub_ && front->isVisible() && front->isMaximized();
    if (maximised) front->showNormal();
    sub_->show();
    QWidget::show();
    sFitVisible(sub_);
    if (maximised) sub_->showMaximized();
    // Shown again after the program hid it (a choice it opened, an output
    // it ran): the keys are on the control that had them, the button the
    // user pressed, not on the one Qt moved them on to as it hid.
    if (fUsable(had) && isAncestorOf(had) && area && area->activeSubWindow() == sub_ &&
        QApplication::focusWidget() != had)
      had->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!modal) {
    show();
    sFitVisible(this);
    return;
  }
  // An open menu would keep the keys and the pointer from the window. The
  // window the user worked in takes the keys back when this one closes
  // (`keys_back`).
  sMenusClose();
  sModalitySET(this, Qt::ApplicationModal);
  show();
  sFitVisible(this);
  QPointer<Form> self(this);
  QEventLoop loop;
  connect(this, &Form::hidden, &loop, &QEventLoop::quit);
  connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
  if (isVisible()) loop.exec();
  if (self) sModalitySET(this, Qt::NonModal);
}

void Form::Hide() {
  if (sub_ && sub_->isVisible() && sub_->isMaximized()) sMaximiseHandOnSET(sub_, true);
  frame()->hide();
}

bool Form::Unload() {
  if (!isLoaded()) return true;
  // The program's own unload (a command, a button's handler) comes where the
  // boxes have been left already, or where the classic window leaves none
  // (a cancel button reached by Escape).
  QPointer<Form> self(this);
  byCode_ = true;
  const bool closed = frame()->close();
  if (self) byCode_ = false;
  return closed;
}

void Form::ZOrder() {
  if (sub_) {
    if (QMdiArea* area = sub_->mdiArea()) area->setActiveSubWindow(sub_);
    sSubWindowRaise(sub_);
    sChildFront(sub_);
    return;
  }
  raise();
  activateWindow();
}

void Form::noControlBox() {
  if (sub_) sub_->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  else setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void Form::closeEvent(QCloseEvent* e) {
  if (!isLoaded()) {
    e->accept();
    return;
  }
  // The user's close waits for a job under way (its print, a save): it is
  // asked again when the job has ended.
  if (!byCode_ && fCloseWaitsForJob(this, id_)) {
    e->ignore();
    return;
  }
  // Closed by its frame, its window menu or its keys: the entry still in its
  // box is left first, an in-cell editor's as Enter takes it; a refusal (its
  // one message) keeps the window open.
  const CloseUnderWay underWay(this);
  CloseKeys keys(!byCode_);
  if (!byCode_ && !fWindowEntryLeave(this)) {
    e->ignore();
    return;
  }
  int cancel = 0;
  closing_ = true;
  Form_Unload(cancel);
  closing_ = false;
  if (cancel != 0) {
    e->ignore();
    sCloseKept(this);
    keys.cancelled();
    return;
  }
  unregisterForm(this);
  id_ = 0;
  e->accept();
  emit unloaded();
}

void Form::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The state changes before the size does, on the way to maximised or
  // minimised and back.
  if (sub_ && fWindowNormal(sub_)) normalSize_ = sub_->size();
  Form_Resize();
}

void Form::mouseDoubleClickEvent(QMouseEvent* e) {
  QWidget::mouseDoubleClickEvent(e);
  if (!DblClick || e->button() != Qt::LeftButton) return;
  // A control that ignores the double click (a label, a frame) passes it
  // on here too, but only a disabled one leaves it to the window.
  const QWidget* under = childAt(e->position().toPoint());
  if (under && under->isEnabled()) return;
  auto procedure = DblClick;
  procedure();
}

void Form::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!sub_) frameSize_.shown(this);
}

void Form::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // A window minimised by the user is not hidden by the program.
  if (!e->spontaneous()) emit hidden();
}

}  // namespace hm
