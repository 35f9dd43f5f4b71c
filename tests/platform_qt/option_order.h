#pragma once
// The order Down and Up take through every option group of a window, pressed
// as a user presses them, against the order the screen shows the options in:
// options laid in columns down a column, then the next column to the right;
// options laid in rows along a row from the left, then the next row down. A
// group whose window gives it another keyboard order is listed with that
// order; the Tab order of the group's options that are disabled for now is
// checked against the same order. The gallery, which opens every window of the three
// programs, checks each window as it opens; the presses select no option for
// the window's own handling (the options' and groups' signals are held) and
// the selection and focus are put back afterwards.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/platform_qt/button_roles.h"

namespace hm::test {

// A group whose keyboard order is not the screen's: the window (gallery
// picture name), the caption of one of the group's options, and the
// captions in keyboard order, separated by "|".
struct OptionOrder {
  const char* window;
  const char* member;
  const char* order;
};

// clang-format off
inline constexpr OptionOrder kOptionOrders[] = {
    {"frmJTeachSEL", "大", "小|中|大"},
};
// clang-format on

inline std::string fOptionCaption(const QAbstractButton* b) { return fRoleCaption(b); }

// The window's option groups as a user meets them: the visible (and, for
// usable, enabled) options of each exclusive button group, and of each
// frame's options that are in no group, of the window itself (not of a
// window inside it).
inline std::vector<std::vector<QAbstractButton*>> fOptionGroups(const QWidget* window, bool usable = true) {
  std::map<const QObject*, std::vector<QAbstractButton*>> by;
  std::vector<const QObject*> keys;
  for (QAbstractButton* b : fWindowButtons(window)) {
    if (!b->isVisible() || (usable && !b->isEnabled())) continue;
    const QObject* key = nullptr;
    if (QButtonGroup* g = b->group()) {
      if (g->exclusive()) key = g;
    } else if (b->autoExclusive() && qobject_cast<QRadioButton*>(b)) {
      key = b->parentWidget();
    }
    if (!key) continue;
    if (!by.count(key)) keys.push_back(key);
    by[key].push_back(b);
  }
  std::vector<std::vector<QAbstractButton*>> out;
  for (const QObject* k : keys)
    if (by[k].size() >= 2) out.push_back(by[k]);
  return out;
}

// The options in the screen's order: laid in rows (no more rows than
// columns), row by row from the top, each from the left; laid in columns,
// column by column from the left, each from the top. Tops (lefts) a few
// pixels apart stand in one row (column).
inline std::vector<QAbstractButton*> fScreenOrder(std::vector<QAbstractButton*> group, const QWidget* window) {
  const auto lines = [&](auto coord) {
    std::vector<int> out;
    for (const QAbstractButton* b : group) {
      const int v = coord(b->mapTo(window, QPoint(0, 0)));
      if (std::none_of(out.begin(), out.end(), [v](int c) { return std::abs(c - v) <= 4; })) out.push_back(v);
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  const auto xOf = [](QPoint p) { return p.x(); };
  const auto yOf = [](QPoint p) { return p.y(); };
  const std::vector<int> columns = lines(xOf), rows = lines(yOf);
  const auto index = [window](const std::vector<int>& ls, const QAbstractButton* b, auto coord) {
    const int v = coord(b->mapTo(window, QPoint(0, 0)));
    return std::find_if(ls.begin(), ls.end(), [v](int c) { return std::abs(c - v) <= 4; }) - ls.begin();
  };
  const bool byRows = rows.size() <= columns.size();
  std::stable_sort(group.begin(), group.end(), [&](const QAbstractButton* a, const QAbstractButton* b) {
    const auto ra = index(rows, a, yOf), rb = index(rows, b, yOf);
    const auto ca = index(columns, a, xOf), cb = index(columns, b, xOf);
    return byRows ? (ra != rb ? ra < rb : ca < cb) : (ca != cb ? ca < cb : ra < rb);
  });
  return group;
}

inline std::string fCaptions(const std::vector<QAbstractButton*>& group) {
  std::string s;
  for (const QAbstractButton* b : group) s += (s.empty() ? "" : "|") + fOptionCaption(b);
  return s;
}

// The order the group should have: its listed order (of the options it has
// now), else the screen's.
inline std::string fOptionOrderWanted(const std::vector<QAbstractButton*>& screen, const std::string& name) {
  std::vector<std::string> captions;
  for (const QAbstractButton* b : screen) captions.push_back(fOptionCaption(b));
  for (const OptionOrder& o : kOptionOrders) {
    if (name != o.window || std::find(captions.begin(), captions.end(), o.member) == captions.end()) continue;
    std::string listed = std::string(o.order) + "|", out;
    for (std::size_t at = 0, bar; (bar = listed.find('|', at)) != std::string::npos; at = bar + 1) {
      const std::string c = listed.substr(at, bar - at);
      if (std::find(captions.begin(), captions.end(), c) != captions.end()) out += (out.empty() ? "" : "|") + c;
    }
    return out;
  }
  return fCaptions(screen);
}

// The options Down (or Up) reaches one press after another from the given
// option, as many presses as the group has options.
inline std::vector<QAbstractButton*> fOptionWalk(QAbstractButton* from, std::size_t presses, Qt::Key key) {
  std::vector<QAbstractButton*> seen;
  QWidget* top = from->window();
  top->activateWindow();
  QApplication::setActiveWindow(top);
  from->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  for (std::size_t i = 0; i < presses; ++i) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) break;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    if (QWidget* now = QApplication::focusWidget()) QCoreApplication::sendEvent(now, &release);
    seen.push_back(qobject_cast<QAbstractButton*>(QApplication::focusWidget()));
  }
  return seen;
}

// The group's options in their Tab order, one turn of the focus chain from
// the given one.
inline std::vector<QAbstractButton*> fTabOrder(QAbstractButton* from, const std::vector<QAbstractButton*>& group) {
  std::vector<QAbstractButton*> out{from};
  for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && std::find(group.begin(), group.end(), b) != group.end())
      out.push_back(b);
  return out;
}

// The first option of the group in its wanted order.
inline QAbstractButton* fFirstWanted(const std::vector<QAbstractButton*>& screen, const std::string& want) {
  const std::string first = want.substr(0, want.find('|'));
  for (QAbstractButton* b : screen)
    if (fOptionCaption(b) == first) return b;
  return screen.front();
}

// Empty when the Tab order of every option group of the window (its visible
// options, those disabled for now included) is the group's order and Down
// and Up walk its usable options in that order, round the end; else each
// group that goes another way.
inline std::string fOptionOrderWrong(QWidget* window, const std::string& name) {
  std::string wrong;
  for (const std::vector<QAbstractButton*>& group : fOptionGroups(window, false)) {
    const std::vector<QAbstractButton*> screen = fScreenOrder(group, window);
    const std::string want = fOptionOrderWanted(screen, name);
    const std::string tab = fCaptions(fTabOrder(fFirstWanted(screen, want), group));
    if (tab != want) wrong += "[" + fCaptions(screen) + "] want " + want + ", Tab " + tab + "; ";
  }
  QPointer<QWidget> focusBefore = QApplication::focusWidget();
  for (const std::vector<QAbstractButton*>& group : fOptionGroups(window)) {
    const std::vector<QAbstractButton*> screen = fScreenOrder(group, window);
    // Held: the presses select options, which the window is not to answer.
    std::vector<std::unique_ptr<QSignalBlocker>> held;
    QAbstractButton* checked = nullptr;
    for (QAbstractButton* b : group) {
      held.push_back(std::make_unique<QSignalBlocker>(b));
      if (b->isChecked()) checked = b;
    }
    if (QButtonGroup* g = group.front()->group()) held.push_back(std::make_unique<QSignalBlocker>(g));
    // The walk starts on the first option in the wanted order.
    const std::string want = fOptionOrderWanted(screen, name);
    QAbstractButton* first = fFirstWanted(screen, want);
    first->setChecked(true);
    std::vector<QAbstractButton*> down = fOptionWalk(first, group.size(), Qt::Key_Down);
    std::vector<QAbstractButton*> up = fOptionWalk(first, group.size(), Qt::Key_Up);
    // Down ends where it began; the order reads from the first option on.
    std::string downs = fOptionCaption(first), ups = fOptionCaption(first);
    for (std::size_t i = 0; i + 1 < down.size(); ++i) downs += "|" + (down[i] ? fOptionCaption(down[i]) : "(none)");
    std::vector<std::string> upSeen;
    for (std::size_t i = 0; i + 1 < up.size(); ++i) upSeen.push_back(up[i] ? fOptionCaption(up[i]) : "(none)");
    for (auto it = upSeen.rbegin(); it != upSeen.rend(); ++it) ups += "|" + *it;
    const bool round = !down.empty() && down.back() == first && !up.empty() && up.back() == first;
    if (downs != want || ups != want || !round)
      wrong += "[" + fCaptions(screen) + "] want " + want + ", Down " + downs + ", Up " + ups +
               (round ? "" : " (not round)") + "; ";
    // Put back: a group that had none selected is emptied again, which an
    // exclusive group allows only while it is not exclusive.
    if (checked) {
      checked->setChecked(true);
    } else {
      QButtonGroup* g = group.front()->group();
      if (g) g->setExclusive(false);
      for (QAbstractButton* b : group) {
        if (!g) b->setAutoExclusive(false);
        b->setChecked(false);
        if (!g) b->setAutoExclusive(true);
      }
      if (g) g->setExclusive(true);
    }
  }
  if (focusBefore) focusBefore->setFocus(Qt::OtherFocusReason);
  return wrong;
}

}  // namespace hm::test
