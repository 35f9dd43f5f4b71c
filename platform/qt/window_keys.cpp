#include "platform/qt/window_keys.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/qt/form.h"
#include "platform/qt/keys_back.h"
#include "platform/qt/message_loop.h"

namespace hm {

namespace {

const char* const kDefaultRole = "hmDefaultButton";
const char* const kCancelRole = "hmCancelButton";
const char* const kOwnReturn = "hmReturnOwn";

// The window a control belongs to for its keys: its program window (a child
// window counts as one), else its top-level window.
QWidget* fKeyWindowOf(const QWidget* w) {
  for (QWidget* p = const_cast<QWidget*>(w); p; p = p->parentWidget())
    if (qobject_cast<Form*>(p) || p->isWindow()) return p;
  return nullptr;
}

// The window's buttons, without those of a window inside it.
std::vector<QAbstractButton*> fButtonsOf(const QWidget* window) {
  std::vector<QAbstractButton*> out;
  if (!window) return out;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (fKeyWindowOf(b) == window) out.push_back(b);
  return out;
}

bool fUsable(const QAbstractButton* b) { return b && b->isVisible() && b->isEnabled(); }

// The other options of b's group, b included, in the order Tab visits them.
std::vector<QAbstractButton*> fOptionGroupOf(QAbstractButton* b) {
  std::vector<QAbstractButton*> members;
  QButtonGroup* g = b->group();
  if (g ? !g->exclusive() : !b->autoExclusive() || !qobject_cast<QRadioButton*>(b)) return members;
  QList<QAbstractButton*> all;
  if (g) {
    all = g->buttons();
  } else if (QWidget* parent = b->parentWidget()) {
    for (QAbstractButton* o : parent->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
      if (o->autoExclusive() && !o->group() && qobject_cast<QRadioButton*>(o)) all.push_back(o);
  }
  members.push_back(b);
  // The focus chain is a ring; one turn of it from b gives the Tab order.
  for (QWidget* w = b->nextInFocusChain(); w && w != b; w = w->nextInFocusChain()) {
    auto* o = qobject_cast<QAbstractButton*>(w);
    if (o && all.contains(o) && o->isVisible() && o->isEnabled()) members.push_back(o);
  }
  return members;
}

QAbstractButton* fCheckedOf(const std::vector<QAbstractButton*>& group) {
  for (QAbstractButton* o : group)
    if (o->isChecked()) return o;
  return nullptr;
}

// The menu bar of the main window a window lives in, when it shows one.
QMenuBar* fMenuBarOf(QWidget* window) {
  auto* main = qobject_cast<QMainWindow*>(window);
  if (!main || !main->menuWidget()) return nullptr;
  auto* bar = qobject_cast<QMenuBar*>(main->menuWidget());
  return bar && bar->isVisible() && !bar->actions().isEmpty() ? bar : nullptr;
}

// Whether an entry of the menus (a submenu's too) that can be chosen now has
// the key as its shortcut.
bool fMenuNames(const QMenu* menu, const QKeySequence& keys);
bool fMenuNames(const QList<QAction*>& actions, const QKeySequence& keys) {
  for (const QAction* a : actions) {
    if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
    if (a->menu() ? fMenuNames(a->menu(), keys) : a->shortcuts().contains(keys)) return true;
  }
  return false;
}
bool fMenuNames(const QMenu* menu, const QKeySequence& keys) { return fMenuNames(menu->actions(), keys); }
bool fMenuNames(const QMenuBar* bar, const QKeySequence& keys) { return bar && fMenuNames(bar->actions(), keys); }

// Puts the menu bar into its keyboard mode (first menu lit, none open), as
// Alt pressed and let go alone does: the bar watches its window for that.
void sMenuBarKeyboard(QWidget* from, QMenuBar* bar) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QCoreApplication::sendEvent(from, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(from, &release);
  if (!bar->hasFocus()) bar->setFocus(Qt::MenuBarFocusReason);
}

// Scrolls the main window's workspace so that the control is in view, when
// its child window runs out of the workspace and the focus came to it from
// within that window (Tab, a shortcut, the program). The focus a window gets
// as it opens or is activated scrolls nothing: the windows above would lose
// their captions from view; nor does the focus the frame gives back after a
// press on its caption: the window would move under the pointer between the
// press and the release of its close box.
void sScrollIntoView(QWidget* w, const QWidget* from) {
  QMdiSubWindow* sub = nullptr;
  for (QWidget* p = w->parentWidget(); p && !sub; p = p->parentWidget()) sub = qobject_cast<QMdiSubWindow*>(p);
  if (!sub || !sub->mdiArea() || sub->isMinimized() || sub->isMaximized()) return;
  if (!from || from == sub || !sub->isAncestorOf(from)) return;
  QMdiArea* area = sub->mdiArea();
  QWidget* port = area->viewport();
  const QRect view = port->rect();
  const QRect r(w->mapTo(port, QPoint(0, 0)), w->size());
  const auto shift = [](int lo, int hi, int viewLo, int viewHi) {
    if (hi > viewHi) {
      const int d = hi - viewHi;
      return lo - d < viewLo ? lo - viewLo : d;
    }
    return lo < viewLo ? lo - viewLo : 0;
  };
  const int dx = shift(r.left(), r.right(), view.left(), view.right());
  const int dy = shift(r.top(), r.bottom(), view.top(), view.bottom());
  if (dx != 0) area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() + dx);
  if (dy != 0) area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + dy);
}

// The main window's active child window, when it shows a window menu. Not
// the window a control is in (fOwnWindow): Alt+minus on the main window's
// own bars or grids opens the menu of the child window in front.
QMdiSubWindow* fMenuChildOf(const QWidget* w) {
  auto* main = qobject_cast<QMainWindow*>(w->window());
  auto* area = main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
  QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
  if (!sub || !sub->isVisible() || !sub->systemMenu()) return nullptr;
  const Qt::WindowFlags f = sub->windowFlags();
  return !(f & Qt::CustomizeWindowHint) || (f & Qt::WindowSystemMenuHint) ? sub : nullptr;
}

class WindowKeys : public QObject {
public:
  explicit WindowKeys(QObject* parent) : QObject(parent) {
    // Told after the control that takes the focus had its FocusIn: there,
    // focus_ is still the control that had it before.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focus_ = now; });
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    // A workspace watches the application's keys too and takes Ctrl+Tab
    // for its own switch; one made after these keys (a main window made
    // again) would have it first. Polished as it is first shown, before any
    // key reaches it: these keys go first again.
    if (e->type() == QEvent::Polish && qobject_cast<QMdiArea*>(w)) {
      QCoreApplication::instance()->removeEventFilter(this);
      QCoreApplication::instance()->installEventFilter(this);
      return false;
    }
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress)
      if (QMdiArea* area = fChildKeyArea(w, static_cast<QKeyEvent*>(e))) {
        // Before the menus' shortcuts: the main window's child windows have
        // these keys first, as on the classic platform.
        e->accept();
        if (e->type() == QEvent::KeyPress) childKey(area, static_cast<QKeyEvent*>(e));
        return true;
      }
    if (e->type() == QEvent::KeyPress) return keyPress(w, static_cast<QKeyEvent*>(e));
    if (e->type() == QEvent::FocusIn) return focusIn(w, static_cast<QFocusEvent*>(e));
    return false;
  }

private:
  // Ctrl+F4 closes the active child window, Ctrl+F6 and Ctrl+Tab go to the
  // next one (with Shift to the one before): the child windows' own keys,
  // in the main window that holds them. The close leaves the window's box
  // first (Form's close), the switch leaves it once the next window has the
  // keys; a refusal keeps the keys in the box and does neither.
  static QMdiArea* fChildKeyArea(QWidget* w, const QKeyEvent* k) {
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return nullptr;
    const Qt::KeyboardModifiers mods = k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = k->key();
    if (mods != Qt::ControlModifier || (key != Qt::Key_F4 && key != Qt::Key_F6 && key != Qt::Key_Tab && key != Qt::Key_Backtab))
      return nullptr;
    auto* main = qobject_cast<QMainWindow*>(w->window());
    auto* area = main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
    if (!area || !area->activeSubWindow()) return nullptr;
    // A menu entry of the program that names the key as its own (harumonen's
    // 終了 Ctrl+F4) has it first.
    const Qt::KeyboardModifiers named = k->modifiers() & ~Qt::KeypadModifier;
    if (fMenuNames(fMenuBarOf(main), QKeySequence(QKeyCombination(named, Qt::Key(key))))) return nullptr;
    if (key == Qt::Key_F4 && !fChildClosable(area->activeSubWindow())) return nullptr;
    return area;
  }

  static void childKey(QMdiArea* area, const QKeyEvent* k) {
    if (k->isAutoRepeat() && k->key() == Qt::Key_F4) return;
    if (k->key() == Qt::Key_F4) {
      if (QMdiSubWindow* sub = area->activeSubWindow()) sub->close();
      return;
    }
    const bool back = (k->modifiers() & Qt::ShiftModifier) || k->key() == Qt::Key_Backtab;
    sChildWindowNext(area, !back);
  }

  bool keyPress(QWidget* w, QKeyEvent* k) {
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    if (QApplication::activePopupWidget() || k == passing_) return false;
    // An Alt letter that no menu and no access key took comes here as a
    // typed letter: it types nothing. Alt+minus opens the active child
    // window's window menu, as on the classic platform.
    if ((mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::MetaModifier)) && !k->text().isEmpty() &&
        k->text().at(0).isPrint()) {
      if (k->key() == Qt::Key_Minus && !k->isAutoRepeat())
        if (QMdiSubWindow* sub = fMenuChildOf(w)) sub->showSystemMenu();
      k->accept();
      return true;
    }
    if (mods != Qt::NoModifier) return false;
    const int key = k->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)
      return optionArrow(w, key);
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape && key != Qt::Key_F10) return false;
    QPointer<QWidget> window = w->window();
    if (qobject_cast<QDialog*>(window.data())) return false;
    // This is the press's first stop, the control it was sent to. It goes on
    // its way from there to the window first, as Qt sends it: the control
    // and every key handler on the way have it before the buttons do, and
    // one that takes it (or moves the focus while it answers) is the only one.
    QPointer<QWidget> focus = w;
    QPointer<QWidget> before = QApplication::focusWidget();
    // A handler may run a modal window's loop, whose own keys come here too.
    const QEvent* outer = passing_;
    passing_ = k;
    QCoreApplication::sendEvent(w, k);
    passing_ = outer;
    if (k->isAccepted() || !window || !focus || QApplication::focusWidget() != before) return true;
    k->accept();
    if (key == Qt::Key_F10) {
      if (QMenuBar* bar = fMenuBarOf(window)) sMenuBarKeyboard(focus && focus->window() == window ? focus : window, bar);
      return true;
    }
    if (key == Qt::Key_Escape) {
      if (QAbstractButton* b = fCancelButton(fKeyWindowOf(focus)); fUsable(b)) b->click();
      return true;
    }
    if (focus->property(kOwnReturn).toBool()) return true;
    if (auto* pb = qobject_cast<QPushButton*>(focus.data()); fUsable(pb)) {
      pb->click();
      return true;
    }
    if (QAbstractButton* b = fDefaultButton(fKeyWindowOf(focus)); fUsable(b)) b->click();
    return true;
  }

  // An arrow key on an option moves to the next (Down, Right) or the one
  // before (Up, Left) of its group, round the end, and selects it.
  bool optionArrow(QWidget* w, int key) {
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || b != QApplication::focusWidget()) return false;
    const std::vector<QAbstractButton*> group = fOptionGroupOf(b);
    if (group.size() < 2) return false;
    QAbstractButton* to = key == Qt::Key_Down || key == Qt::Key_Right ? group[1] : group.back();
    QPointer<QAbstractButton> target = to;
    // Selected first, so that the focus arrives on the selected option.
    if (!target->isChecked()) target->click();
    if (target) target->setFocus(key == Qt::Key_Down || key == Qt::Key_Right ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }

  bool focusIn(QWidget* w, QFocusEvent* f) {
    if (w->isWindow()) return false;
    // Tab enters an option group at its selected option.
    if (f->reason() == Qt::TabFocusReason || f->reason() == Qt::BacktabFocusReason)
      if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->isChecked()) {
        QAbstractButton* checked = fCheckedOf(fOptionGroupOf(b));
        if (checked && checked != b) {
          checked->setFocus(f->reason());
          return true;
        }
      }
    if (w == QApplication::focusWidget()) sScrollIntoView(w, focus_);
    return false;
  }

  // The press being passed on from its first stop, which goes by unseen.
  const QEvent* passing_ = nullptr;
  QPointer<QWidget> focus_;
};

void sRoleSET(QAbstractButton* b, const char* role, bool on) {
  if (!b) return;
  if (on)
    for (QAbstractButton* o : fButtonsOf(fKeyWindowOf(b)))
      if (o != b) sRoleSET(o, role, false);
  b->setProperty(role, on);
  if (role == kDefaultRole)
    if (auto* pb = qobject_cast<QPushButton*>(b)) pb->setDefault(on);
}

QAbstractButton* fRoleOf(const QWidget* window, bool (*is)(const QAbstractButton*)) {
  for (QAbstractButton* b : fButtonsOf(window))
    if (is(b)) return b;
  return nullptr;
}

// Every window sets the keys up as it is made (sWindowKeysUp); handed to
// the windows before main runs, so that it is there whenever these keys are
// linked into the program.
[[maybe_unused]] const bool kWindowKeysWay = (sWindowKeysWaySET(sWindowKeysSET), true);

}  // namespace

void sWindowKeysSET() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || app->findChild<QObject*>(QStringLiteral("hmWindowKeys"), Qt::FindDirectChildrenOnly)) return;
  auto* keys = new WindowKeys(app);
  keys->setObjectName(QStringLiteral("hmWindowKeys"));
  app->installEventFilter(keys);
}

void setDefaultButton(QAbstractButton* b, bool on) { sRoleSET(b, kDefaultRole, on); }
void setCancelButton(QAbstractButton* b, bool on) { sRoleSET(b, kCancelRole, on); }

bool fIsDefaultButton(const QAbstractButton* b) { return b && b->property(kDefaultRole).toBool(); }

bool fIsCancelButton(const QAbstractButton* b) { return b && b->property(kCancelRole).toBool(); }

QAbstractButton* fDefaultButton(const QWidget* window) { return fRoleOf(window, fIsDefaultButton); }
QAbstractButton* fCancelButton(const QWidget* window) { return fRoleOf(window, fIsCancelButton); }

void sOptionTabOrderSET(std::vector<QAbstractButton*> options) {
  std::erase(options, nullptr);
  if (options.size() < 2) return;
  QWidget* window = options.front()->window();
  const auto at = [window](const QAbstractButton* b) { return b->mapTo(window, QPoint(0, 0)); };
  // Places a few pixels apart stand in one row (column): the twips of a
  // layout round to either side of a pixel.
  const auto line = [](std::vector<int>& lines, int v) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (std::abs(lines[i] - v) <= 4) return static_cast<int>(i);
    lines.push_back(v);
    return static_cast<int>(lines.size() - 1);
  };
  std::vector<int> rowTops, columnLefts;
  for (const QAbstractButton* b : options) {
    line(rowTops, at(b).y());
    line(columnLefts, at(b).x());
  }
  std::sort(rowTops.begin(), rowTops.end());
  std::sort(columnLefts.begin(), columnLefts.end());
  const bool byRows = rowTops.size() <= columnLefts.size();
  const auto key = [&](const QAbstractButton* b) {
    const int row = line(rowTops, at(b).y()), column = line(columnLefts, at(b).x());
    return byRows ? std::pair(row, column) : std::pair(column, row);
  };
  std::stable_sort(options.begin(), options.end(),
                   [&](const QAbstractButton* a, const QAbstractButton* b) { return key(a) < key(b); });
  for (std::size_t i = 1; i < options.size(); ++i) QWidget::setTabOrder(options[i - 1], options[i]);
}

void sOptionTabOrderSET(const QButtonGroup* group) {
  if (!group) return;
  const QList<QAbstractButton*> options = group->buttons();
  sOptionTabOrderSET(std::vector<QAbstractButton*>(options.begin(), options.end()));
}

bool fChildClosable(const QMdiSubWindow* sub) {
  if (!sub) return false;
  const Qt::WindowFlags f = sub->windowFlags();
  return !(f & Qt::CustomizeWindowHint) || (f & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
}

void sReturnOwn(QWidget* box) {
  if (box) box->setProperty(kOwnReturn, true);
}

}  // namespace hm
