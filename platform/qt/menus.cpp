#include "platform/qt/menus.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/qt/keys_back.h"
#include "platform/qt/keys_steps.h"

#include "platform/qt/message_loop.h"

namespace hm {
namespace {

std::function<MenuItem*(MenuItem*)>& popupChooser() {
  static std::function<MenuItem*(MenuItem*)> chooser;
  return chooser;
}

// The boxes an opening asked for, held until Qt has done with the opening,
// and the menu they came from. While they are held or up, the menu takes no
// key and runs no command: keys typed ahead of the boxes (arriving together
// with the key that opened the menu) go to the first box, so one gesture
// gives one message, and Return is its OK. Qt itself would drop them once
// the box is up: they are addressed to the menu's window, which the box blocks.
struct HeldBoxes {
  QPointer<MenuItem> item;
  std::vector<MsgBoxRequest> boxes;
  std::vector<std::shared_ptr<QKeyEvent>> keys;
  bool up = false;
  // The control that had the keys when the menu opened by the pointer (the
  // menu bar takes them by the menu's keys, and gives them back itself).
  QPointer<QWidget> from;
};
HeldBoxes& heldBoxes() {
  static HeldBoxes held;
  return held;
}
bool fBoxesHeld() { return heldBoxes().item || heldBoxes().up; }

// The box in front now, or null.
QWidget* fBoxUp() {
  QWidget* box = QApplication::activeModalWidget();
  return box && box->isVisible() ? box : nullptr;
}

void sKeyToBox(const QKeyEvent* k) {
  if (QWidget* box = fBoxUp()) {
    const std::unique_ptr<QKeyEvent> copy(k->clone());
    QCoreApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, copy.get());
  }
}

// Keeps the keys and presses that come while an opening's boxes are held or
// up from the menus: the keys go to the first box, the presses on a menu or
// the menu bar are dropped (no entry chosen, no other menu opened).
class HeldBoxKeys : public QObject {
public:
  HeldBoxKeys() : QObject(qApp) {
    setObjectName(QStringLiteral("hmHeldBoxKeys"));
    qApp->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!fBoxesHeld() || !o->isWidgetType() || o->thread() != thread()) return false;
    auto* w = static_cast<QWidget*>(o);
    const QEvent::Type t = e->type();
    const bool key = t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::ShortcutOverride;
    const bool press = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick;
    if (!key && !(press && (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w)))) return false;
    // The box's own keys and presses.
    if (QWidget* box = fBoxUp(); box && (box == w || box->isAncestorOf(w))) return false;
    if (t == QEvent::ShortcutOverride) {
      e->accept();  // no shortcut either
      return true;
    }
    if (!key) return true;
    if (heldBoxes().up)
      sKeyToBox(static_cast<QKeyEvent*>(e));
    else
      heldBoxes().keys.emplace_back(static_cast<QKeyEvent*>(e)->clone());
    return true;
  }
};

}  // namespace

// ---- MenuItem ----

MenuItem::MenuItem(Menus* owner, std::string name, int index)
    : QObject(owner), owner_(owner), name_(std::move(name)), index_(index) {}

void MenuItem::attach(QAction* action, QMenu* menu) {
  action_ = action;
  menu_ = menu;
  owner_->byAction_[action] = this;
  if (menu) {
    connect(menu, &QMenu::aboutToShow, this, &MenuItem::onOpening);
    // Qt gives a submenu's entry the enabled state of the submenu's widget
    // whenever that changes with its window; the entry keeps the state the
    // program set once the widget is enabled again.
    connect(action, &QAction::enabledChanged, this, [this](bool on) {
      if (on && !enabled_) action_->setEnabled(false);
    });
  } else
    connect(action, &QAction::triggered, this, &MenuItem::onTriggered);
}

void MenuItem::setCaption(const std::string& caption) {
  caption_ = caption;
  const QString text = QString::fromStdString(caption);
  if (menu_) {
    menu_->setTitle(text);
    return;
  }
  // A separator whose caption becomes a text is shown as an entry with that
  // text, and back to a line when the caption is "-" again.
  action_->setSeparator(caption == "-");
  action_->setText(caption == "-" ? QString() : text);
}

void MenuItem::setEnabled(bool on) {
  enabled_ = on;
  action_->setEnabled(on);
}

void MenuItem::setChecked(bool on) {
  checked_ = on;
  if (on) action_->setCheckable(true);
  action_->setChecked(on);
}

void MenuItem::setVisible(bool on) {
  visible_ = on;
  action_->setVisible(on);
}

void MenuItem::setShortcut(const QKeySequence& keys) { action_->setShortcut(keys); }

void MenuItem::setWindowList(QMdiArea* area) { windowArea_ = area; }

void MenuItem::onTriggered() {
  // The check mark is the program's to set, not the click's.
  action_->setChecked(checked_);
  // Inside PopupMenu the chosen entry runs after the menu has closed.
  if (owner_->popupDepth_ > 0) return;
  owner_->runChosen(this);
}

void MenuItem::onOpening() {
  // Opened again after its boxes: the handler has run for this opening.
  const bool again = opened_;
  opened_ = false;
  std::vector<MsgBoxRequest> held;
  {
    MsgBoxHold hold;
    sOpeningRun(!again);
    held = hold.take();
  }
  if (held.empty()) return;
  HeldBoxes& h = heldBoxes();
  // One opening's boxes at a time (keys do not reach a menu while they are held).
  if (h.item || h.up) return;
  h.item = this;
  h.boxes = std::move(held);
  h.keys.clear();
  QWidget* f = QApplication::focusWidget();
  h.from = f && !qobject_cast<QMenuBar*>(f) && !qobject_cast<QMenu*>(f) && !(f->window()->windowType() == Qt::Popup) ? f : nullptr;
  // Shown from the event loop, once Qt has finished opening the menu and
  // has delivered the input that came with the key that opened it.
  QTimer::singleShot(0, this, [this] { sHeldShow(); });
}

void MenuItem::sHeldShow() {
  HeldBoxes& h = heldBoxes();
  if (h.item != this || h.up) return;
  std::vector<MsgBoxRequest> held = std::move(h.boxes);
  h.boxes.clear();
  h.item = nullptr;
  // The keys typed ahead go to the first box once it is up.
  std::vector<std::shared_ptr<QKeyEvent>> keys = std::move(h.keys);
  h.keys.clear();
  if (!keys.empty())
    QTimer::singleShot(0, this, [keys] {
      for (const auto& k : keys) sKeyToBox(k.get());
    });
  const QPointer<QWidget> from = h.from;
  h.from = nullptr;
  sMenusClose();
  QPointer<MenuItem> self(this);
  h.up = true;
  for (const MsgBoxRequest& req : held) dialogs().msgBox(req);
  h.up = false;
  // Opened by the pointer or by its keys, the menu comes back after its
  // boxes with its first entry lit, as the keys light it.
  if (self) sReopen(true);
  if (self) sKeysBackOnEscape(from);
}

void MenuItem::sKeysBackOnEscape(const QPointer<QWidget>& from) {
  QMenuBar* bar = owner_->bar_;
  if (!bar || !menu_ || !menu_->isVisible()) return;
  // The menu closed with no entry chosen and no other menu open (Escape, a
  // click elsewhere): the keys go back to the control the user was in, not
  // to the menu bar left lit, nor to nothing (the activation came back
  // from the boxes while the menu was up).
  auto chosen = std::make_shared<bool>(false);
  auto choosing = std::make_shared<QMetaObject::Connection>(
      connect(menu_, &QMenu::triggered, this, [chosen] { *chosen = true; }));
  QPointer<QMenuBar> b = bar;
  connect(
      menu_, &QMenu::aboutToHide, this,
      [b, from, chosen, choosing] {
        // Once Qt has done with the key or the press that closed it.
        QTimer::singleShot(0, b, [b, from, chosen, choosing] {
          disconnect(*choosing);
          if (!b || *chosen || QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
          // Escape leaves the bar's keyboard mode: the keys go back to the
          // control the bar took them from.
          if (b->hasFocus()) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(b, &esc);
          }
          if (b->activeAction()) b->setActiveAction(nullptr);
          if (fUsable(from) && from->window() == b->window() && QApplication::focusWidget() != from)
            sFrontWith(from->window(), from, FrontWay::Asked, Qt::OtherFocusReason);
        });
      },
      Qt::SingleShotConnection);
}

void MenuItem::sReopen(bool keyboard) {
  // Only a menu of the menu bar opens again; the user may have gone on to
  // another window or the program may have disabled the menu meanwhile.
  QMenuBar* bar = owner_->bar_;
  if (!bar || !menu_ || !bar->actions().contains(action_) || !bar->isVisible() || !action_->isVisible() ||
      !action_->isEnabled() || !bar->window()->isEnabled() || QApplication::activeModalWidget() ||
      QApplication::activePopupWidget())
    return;
  opened_ = true;
  bar->setActiveAction(action_);
  opened_ = false;
  if (!keyboard || !menu_->isVisible() || menu_->activeAction()) return;
  // Lit as the keys light it when they open the menu: Down in a menu with
  // nothing lit lights its first entry and opens no submenu of it
  // (setActiveAction opens the entry's submenu at once, with the keys in it).
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(menu_, &down);
}

void MenuItem::sOpeningRun(bool handler) {
  if (windowArea_) fillWindowList();
  if (!handler || !Click) return;
  auto procedure = Click;
  procedure();
}

void MenuItem::fillWindowList() {
  for (QAction* a : windowActions_) {
    menu_->removeAction(a);
    delete a;
  }
  windowActions_.clear();
  const auto windows = windowArea_->subWindowList(QMdiArea::CreationOrder);
  int n = 0;
  for (QMdiSubWindow* w : windows) {
    if (!w->isVisible()) continue;
    if (n == 0) windowActions_.push_back(menu_->addSeparator());
    // A caption's own "&" is a letter there, not the entry's access key.
    QString caption = w->windowTitle();
    caption.replace(u'&', QStringLiteral("&&"));
    QAction* a = menu_->addAction(QString("&%1 %2").arg(++n).arg(caption));
    a->setCheckable(true);
    a->setChecked(w == windowArea_->activeSubWindow());
    QPointer<QMdiSubWindow> target(w);
    connect(a, &QAction::triggered, windowArea_, [target] {
      if (target) sChildActivate(target);
    });
    windowActions_.push_back(a);
  }
}

// ---- MenuArray ----

MenuArray::MenuArray(Menus* owner, QMenu* parent, std::string name)
    : QObject(owner), owner_(owner), parent_(parent), name_(std::move(name)) {
  end_ = new QAction(parent);
  end_->setVisible(false);
  parent->addAction(end_);
}

MenuItem* MenuArray::Load(int index) {
  if (MenuItem* existing = item(index)) return existing;
  MenuItem* el = owner_->make(name_, index);
  auto next = items_.upper_bound(index);
  QAction* before = next == items_.end() ? end_ : next->second->action();
  auto* a = new QAction(parent_);
  parent_->insertAction(before, a);
  el->attach(a, nullptr);
  el->setKind(kind_);
  el->Click = [this, index] {
    if (Click) {
      auto procedure = Click;
      procedure(index);
    }
  };
  items_[index] = el;
  return el;
}

void MenuArray::Unload(int index) {
  auto it = items_.find(index);
  if (it == items_.end()) return;
  MenuItem* el = it->second;
  items_.erase(it);
  owner_->byAction_.erase(el->action());
  parent_->removeAction(el->action());
  el->action()->deleteLater();
  el->deleteLater();
}

void MenuArray::setKind(int kind) {
  kind_ = kind;
  for (auto& [index, el] : items_) el->setKind(kind);
}

MenuItem* MenuArray::item(int index) const {
  auto it = items_.find(index);
  return it == items_.end() ? nullptr : it->second;
}

int MenuArray::LBound() const { return items_.empty() ? -1 : items_.begin()->first; }
int MenuArray::UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

// ---- Menus ----

Menus::Menus(QMenuBar* bar, QObject* parent) : QObject(parent), bar_(bar) {
  sKeysBackSET();
  if (!qApp->findChild<QObject*>(QStringLiteral("hmHeldBoxKeys"), Qt::FindDirectChildrenOnly)) new HeldBoxKeys;
}

Menus::~Menus() = default;

MenuItem* Menus::make(const std::string& name, int index) {
  auto* it = new MenuItem(this, name, index);
  if (index < 0) items_[name] = it;
  return it;
}

MenuItem* Menus::addMenu(const std::string& name, const std::string& caption, bool visible) {
  QMenu* m = bar_->addMenu(QString::fromStdString(caption));
  MenuItem* it = make(name, -1);
  it->attach(m->menuAction(), m);
  it->caption_ = caption;
  if (!visible) it->setVisible(false);
  return it;
}

MenuItem* Menus::addBarItem(const std::string& name, const std::string& caption) {
  QAction* a = bar_->addAction(QString::fromStdString(caption));
  MenuItem* it = make(name, -1);
  it->attach(a, nullptr);
  it->caption_ = caption;
  return it;
}

MenuItem* Menus::addItem(MenuItem* parent, const std::string& name, const std::string& caption) {
  if (!parent || !parent->menu()) return nullptr;
  auto* a = new QAction(parent->menu());
  parent->menu()->addAction(a);
  MenuItem* it = make(name, -1);
  it->attach(a, nullptr);
  it->setCaption(caption);
  return it;
}

MenuItem* Menus::addSubmenu(MenuItem* parent, const std::string& name, const std::string& caption) {
  if (!parent || !parent->menu()) return nullptr;
  QMenu* m = parent->menu()->addMenu(QString::fromStdString(caption));
  MenuItem* it = make(name, -1);
  it->attach(m->menuAction(), m);
  it->caption_ = caption;
  return it;
}

MenuArray* Menus::addArray(MenuItem* parent, const std::string& name) {
  if (!parent || !parent->menu()) return nullptr;
  auto* arr = new MenuArray(this, parent->menu(), name);
  arrays_[name] = arr;
  return arr;
}

MenuItem* Menus::item(const std::string& name) const {
  auto it = items_.find(name);
  return it == items_.end() ? nullptr : it->second;
}

MenuArray* Menus::array(const std::string& name) const {
  auto it = arrays_.find(name);
  return it == arrays_.end() ? nullptr : it->second;
}

void Menus::runChosen(MenuItem* item) {
  if (!item || !item->Click) return;
  // A press typed ahead of an opening's held boxes chooses nothing.
  if (fBoxesHeld()) return;
  // The entry still in its box is left first; a refusal stops the command.
  if (!fPendingEntryLeave()) return;
  // The program's gate: a command its kind does not allow now is refused here.
  if (gate_ && !gate_(*item)) return;
  auto procedure = item->Click;
  procedure();
}

void Menus::PopupMenu(MenuItem* menu) {
  if (!menu || !menu->menu()) return;
  MenuItem* chosen = nullptr;
  ++popupDepth_;
  // Its opening handler runs before the menu is shown, outside Qt's own
  // opening, so that a box it shows comes up as usual.
  menu->sOpeningRun(true);
  QPointer<MenuItem> guard(menu);
  if (!guard) {
    --popupDepth_;
    return;
  }
  if (popupChooser()) {
    chosen = popupChooser()(menu);
  } else {
    // The pop-up menus hang from the main window's menu bar, and a window
    // that holds the user (the easy lesson setting) disables the main
    // window while it is open: Qt would disable the pop-up with it and grey
    // out every entry. A pop-up's entries are the program's to set.
    menu->menu()->setEnabled(true);
    menu->opened_ = true;
    QAction* a = menu->menu()->exec(QCursor::pos());
    if (guard) menu->opened_ = false;
    auto it = byAction_.find(a);
    if (it != byAction_.end()) chosen = it->second;
  }
  --popupDepth_;
  if (chosen && chosen->Enabled() && chosen->Visible() && !chosen->menu() && !chosen->isSeparator())
    runChosen(chosen);
}

void sMenusClose() {
  // Each close hands the pop-up state to the one below it; a pop-up that
  // refuses to close ends the walk.
  for (int i = 0; i < 16; ++i) {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) break;
    popup->close();
    if (QApplication::activePopupWidget() == popup) break;
  }
  // A menu bar that holds the focus gives it back to the control it took it
  // from: the box would hand it back to the bar when it closes, which then
  // holds the keys with no menu lit, and Escape no longer leaves it.
  auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
  if (!bar) return;
  QWidget* from = fKeysHolder(bar->window());
  if (from && from->isVisible() && from->isEnabled())
    from->setFocus(Qt::MenuBarFocusReason);
  else
    bar->clearFocus();
}

void Menus::setPopupChooser(std::function<MenuItem*(MenuItem*)> chooser) { popupChooser() = std::move(chooser); }

}  // namespace hm
