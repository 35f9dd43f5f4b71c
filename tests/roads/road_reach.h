#pragma once
// The walk's reach: the windows a menu entry, a pop-up entry, a button of an
// opened window, a press on its grids and pictures or its own close opens,
// each on a fresh start of the program (Maker: its road windows).
#include "tests/roads/road_spots.h"

namespace hm::test {

namespace road_table_detail {

// A button that leaves its window open with more boxes shown than before
// (全て表示 of the detail sheets): the window in that state is a family of
// its own, whose boxes are probed too. boxesBefore: the window's box count
// before the press, else -1.
inline void reachShownBoxes(std::set<std::string>& seen, std::vector<Opening>& todo, const Opening& via,
                            int boxesBefore) {
  if (boxesBefore < 0 || via.steps.empty() || via.steps.back().button.isEmpty()) return;
  const std::string& window = via.steps.back().window;
  Form* w = fFormFind(window);
  if (!w || !w->isVisible()) return;
  const int now = boxCount(w);
  if (now <= boxesBefore || !seen.insert(window + "|boxes " + std::to_string(now)).second) return;
  Opening o = via;
  o.window = window;
  int n = 1;
  for (const Opening& d : todo) n += d.window == window;
  o.family = window + "Mode" + std::to_string(n);
  todo.push_back(o);
}

// The modal windows the last reach met, in turn.
inline std::vector<std::string>& modalsMet() {
  static std::vector<std::string> met;
  return met;
}

// The messages the last reach gave, in turn.
inline std::vector<ScriptedDialogs::Shown>& messagesMet() {
  static std::vector<ScriptedDialogs::Shown> met;
  return met;
}

// Whether one of the messages from `from` on refuses (OK alone; a
// beginner's guide is none).
inline bool refusedFrom(const std::vector<ScriptedDialogs::Shown>& shown, std::size_t from) {
  for (std::size_t i = from; i < shown.size(); ++i)
    if (shown[i].kind == "msgbox" && shown[i].buttons == MsgButtons::OK &&
        shown[i].text.find("ガイドメッセージ") == std::string::npos)
      return true;
  return false;
}

// The windows a menu entry, then the buttons of the windows it opened, open;
// true when the step showed any window beyond its own. again: a class met
// once more in another mode than the one its caption tells (提案の表示 by
// 移動提案 after 振替提案), with the mode's name: walked again.
template <class Maker>
bool reach(RoadTable& t, std::set<std::string>& seen, std::vector<Opening>& todo, const Opening& via,
                  bool direct = false, int boxesBefore = -1,
                  const std::pair<std::string, std::string>& again = {}) {
  Maker m;
  m.up();
  ScriptedDialogs quiet;
  ScopedDialogService scope(&quiet);
  std::set<int> before;
  for (const FormInfo& f : loadedForms()) before.insert(f.id);
  ShownForms shown;
  m.openBy(via);
  // First the entries that open their window at once: a window reached on
  // the way through another's question is reached there only if no entry
  // opens it directly.
  // What the step showed beyond the window it starts from.
  const std::string from = via.steps.empty() ? std::string() : via.steps.back().window;
  modalsMet() = m.modalsSeen;
  messagesMet() = quiet.shown;
  bool showed = !m.modalsSeen.empty();
  for (const std::string& c : shown.classes) showed = showed || c != from;
  if (direct && !m.modalsSeen.empty()) {
    m.down();
    return showed;
  }
  for (const std::string& modal : m.modalsSeen)
    if (seen.insert(modal).second) {
      Opening o = via;
      o.window = modal;
      o.family = modal;
      o.modal = true;
      t.windows.push_back({o, {}, "modal"});
    }
  if (std::getenv("HM_ROADS_TRACE")) {
    std::string met;
    for (const std::string& c : shown.classes) met += " " + c;
    for (const std::string& c : m.modalsSeen) met += " modal:" + c;
    std::fprintf(stderr, "reach %s ->%s\n", describe(via.steps).c_str(), met.c_str());
  }
  // A window shown and gone within the step: reached there, as a modal one.
  std::set<std::string> open;
  for (const FormInfo& f : loadedForms())
    if (f.visible) open.insert(f.className);
  for (const std::string& c : shown.classes)
    if (!open.count(c) && seen.insert(c).second) {
      Opening o = via;
      o.window = c;
      o.family = c;
      o.modal = true;
      t.windows.push_back({o, {}, "shown and closed within its step"});
    }
  for (const FormInfo& f : loadedForms()) {
    if (before.count(f.id) || !f.visible) continue;
    // A window of one class in another mode (新規時間割, 基本設定の変更 and
    // 試験時間割's settings share theirs) is told by its caption: a family
    // of its own.
    QString title;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* form = qobject_cast<Form*>(w); form && form->isLoaded() && form->formId() == f.id)
        title = form->windowTitle();
    std::string mode = f.className + "|" + title.toStdString();
    if (f.className == again.first) mode += "|" + again.second;
    if (const std::string way = m.wayMode(via); !way.empty()) mode += "|" + way;
    if (seen.count(mode) || (seen.count(f.className) && title.isEmpty() && f.className != again.first)) continue;
    const bool met = seen.count(f.className) != 0;
    seen.insert(f.className);
    seen.insert(mode);
    Opening o = via;
    o.window = f.className;
    o.family = f.className;
    if (met) {
      int n = 1;
      for (const Opening& d : todo) n += d.window == f.className;
      o.family += "Mode" + std::to_string(n);
    }
    todo.push_back(o);
  }
  reachShownBoxes(seen, todo, via, boxesBefore);
  m.down();
  return showed;
}

// The buttons of an opened window that open further windows; returns the
// buttons that by themselves only refuse (採用 before a proposal is chosen).
template <class Maker>
std::vector<QString> reachButtons(RoadTable& t, std::set<std::string>& seen, std::vector<Opening>& todo,
                                  const Opening& op) {
  std::vector<QString> captions, refusing;
  std::size_t opening = 0;  // the messages the window's opening gives
  // The presses that open a window after another: an option the buttons
  // read (the prints' kind), or a tick that enables a button (the date, the
  // masks); and a tick that opens a window by itself.
  std::vector<std::pair<QString, QString>> pairs;
  std::vector<QString> ticks;
  QString firstTick;
  int boxes = -1;
  {
    Maker m;
    m.up();
    ScriptedDialogs quiet;
    ScopedDialogService scope(&quiet);
    QPointer<Form> f = m.openBy(op);
    opening = quiet.shown.size();
    const auto pushes = [&] {
      std::vector<QString> r;
      for (QAbstractButton* b : f ? f->findChildren<QAbstractButton*>() : QList<QAbstractButton*>{})
        if (qobject_cast<QPushButton*>(b) && b->isVisible() && b->isEnabled() && !captionOf(b).isEmpty()) r.push_back(captionOf(b));
      return r;
    };
    if (f && static_cast<QWidget*>(f.data()) != m.walkMain()) {
      captions = pushes();
      boxes = boxCount(f);
      std::vector<QString> options, checks;
      for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && !captionOf(b).isEmpty()) {
          if (qobject_cast<QRadioButton*>(b) && !b->isChecked()) options.push_back(captionOf(b));
          if (qobject_cast<QCheckBox*>(b)) checks.push_back(captionOf(b));
          // A window whose buttons want something ticked first (the prints'
          // choice of classes): its first tick, then each button.
          if (qobject_cast<QCheckBox*>(b) && !b->isChecked() && firstTick.isEmpty()) firstTick = captionOf(b);
        }
      for (const QString& o : options) {
        if (!f) break;
        QAbstractButton* b = Maker::buttonOf(f, o);
        if (!b) continue;  // disabled by an earlier press
        userPress(b);
        QCoreApplication::processEvents();
        for (const QString& c : pushes()) pairs.push_back({o, c});
      }
      for (const QString& c : checks) {
        if (!f) break;
        QAbstractButton* b = Maker::buttonOf(f, c);
        if (!b) continue;
        const std::vector<QString> was = pushes();
        const PressWatch watch(m.modalsSeen);
        userPress(b);
        QCoreApplication::processEvents();
        if (!f || !f->isVisible()) break;
        if (watch.opened(op.window)) ticks.push_back(c);
        for (const QString& p : pushes())
          if (std::find(was.begin(), was.end(), p) == was.end()) pairs.push_back({c, p});
        if (QAbstractButton* back = f ? Maker::buttonOf(f, c) : nullptr) {
          userPress(back);
          QCoreApplication::processEvents();
        }
      }
    }
    m.down();
  }
  // A button that opens a window by itself may open another after an
  // option; one that opens none (閉じる, a size) is not tried after each.
  std::set<QString> opens;
  for (const QString& c : captions) {
    Opening via = op;
    via.steps.push_back({{}, op.window, c});
    if (reach<Maker>(t, seen, todo, via, false, boxes)) opens.insert(c);
    if (refusedFrom(messagesMet(), opening)) refusing.push_back(c);
  }
  std::erase_if(pairs, [&](const std::pair<QString, QString>& p) {
    return std::find(captions.begin(), captions.end(), p.second) != captions.end() && !opens.count(p.second);
  });
  if (!firstTick.isEmpty())
    for (const QString& c : captions) pairs.push_back({firstTick, c});
  for (const QString& c : ticks) {
    Opening via = op;
    via.steps.push_back({{}, op.window, c});
    reach<Maker>(t, seen, todo, via);
  }
  for (const auto& [first, c] : pairs) {
    Opening via = op;
    via.steps.push_back({{}, op.window, first});
    via.steps.push_back({{}, op.window, c});
    reach<Maker>(t, seen, todo, via);
  }
  return refusing;
}

// The buttons of a modal window that open further windows.
template <class Maker>
void reachModalButtons(RoadTable& t, std::set<std::string>& seen, std::vector<Opening>& todo, const Opening& op,
                       bool pairs = true) {
  std::vector<QString> captions, ticks;
  {
    Maker m;
    m.up();
    ScriptedDialogs quiet;
    ScopedDialogService scope(&quiet);
    m.openBy(op);
    captions = m.modalButtons[op.window];
    ticks = m.modalTicks[op.window];
    m.down();
  }
  const auto press = [&](const QString& c) {
    OpenStep s;
    s.window = op.window;
    s.button = c;
    s.inModal = true;
    return s;
  };
  // The chain goes on from each window a press opens: a window of a chain
  // met first on another way is walked on this one too, once for each
  // menu entry the way starts from.
  static std::set<std::string> chained;
  std::set<QString> opens;
  const auto onward = [&](const Opening& via, const QString& c) {
    const bool showed = reach<Maker>(t, seen, todo, via);
    std::vector<std::string> next;
    for (const std::string& n : modalsMet()) {
      bool on = n != op.window;
      for (const OpenStep& s : via.steps) on = on && !(s.inModal && s.window == n);
      if (on && std::find(next.begin(), next.end(), n) == next.end()) next.push_back(n);
    }
    if (showed || !next.empty()) opens.insert(c);
    for (const std::string& n : next) {
      const std::string key = describe({via.steps.front()}) + "|" + n;
      if (via.steps.size() >= 6 || !chained.insert(key).second) continue;
      Opening o = via;
      o.window = n;
      reachModalButtons<Maker>(t, seen, todo, o, false);
    }
  };
  for (const QString& c : captions) {
    Opening via = op;
    via.steps.push_back(press(c));
    onward(via, c);
  }
  // A choice the window's buttons need first (a class ticked before 次へ,
  // the rooms asked for): the first tick of each group, then each button
  // that leads on by itself; on the window's first way only.
  for (const QString& k : pairs ? ticks : std::vector<QString>{})
    for (const QString& c : captions) {
      if (!opens.count(c)) continue;
      Opening via = op;
      via.steps.push_back(press(k));
      via.steps.push_back(press(c));
      onward(via, c);
    }
}

// The presses on an opened window's grids and pictures that open further
// windows: each place's double click, and each entry of the pop-up menu its
// right click opens.
// refusing: the window's buttons that refuse until a place is chosen, each
// pressed after each click that opens nothing.
template <class Maker>
void reachPointer(RoadTable& t, std::set<std::string>& seen, std::vector<Opening>& todo, const Opening& op,
                  const std::vector<QString>& refusing = {}) {
  std::vector<OpenStep> presses;
  // Each pop-up menu met: its entries, and the places it opened at (an
  // entry may need the place of a piece, not of a heading).
  struct Popup {
    std::vector<std::vector<QString>> entries;
    std::vector<std::pair<int, QPoint>> at;
  };
  std::map<std::string, Popup> popups;
  std::vector<std::string> menuOrder;
  // Every place of every surface, found in the first start; each is tried
  // by a click, then by a double click.
  std::vector<std::pair<int, QPoint>> places;
  std::size_t next = 0;
  for (int start = 0; start < 24; ++start) {
    Maker m;
    m.up();
    ScriptedDialogs quiet;
    ScopedDialogService scope(&quiet);
    QPointer<Form> f = m.openBy(op);
    if (!f || static_cast<QWidget*>(f.data()) == m.walkMain()) {
      m.down();
      return;
    }
    const auto surfaceAt = [&](int si) -> QWidget* {
      const std::vector<QWidget*> ss = f ? surfacesOf(f) : std::vector<QWidget*>{};
      return si < static_cast<int>(ss.size()) ? ss[static_cast<std::size_t>(si)] : nullptr;
    };
    if (start == 0) {
      const std::vector<QWidget*> ss = surfacesOf(f);
      for (std::size_t si = 0; si < ss.size(); ++si)
        for (const QPoint& p : pointsOf(ss[si])) places.push_back({static_cast<int>(si), p});
      // The right clicks first, with nothing chosen: the menus they open.
      for (const auto& [si, p] : places) {
        QWidget* on = surfaceAt(si);
        if (!on) break;
        Menus::setPopupChooser([&, si = si, p = p](MenuItem* root) -> MenuItem* {
          if (!root || !root->menu()) return nullptr;
          Popup& u = popups[root->Name()];
          if (u.at.empty()) {
            menuOrder.push_back(root->Name());
            u.entries = popupLeaves(root->menu());
          }
          u.at.push_back({si, p});
          return nullptr;
        });
        QTest::mouseClick(on, Qt::RightButton, {}, p);
        Menus::setPopupChooser(nullptr);
        QCoreApplication::processEvents();
        roadMenusClose();
      }
      m.down();
      continue;
    }
    // The presses in turn; one that opens something starts the window
    // again for the next.
    bool opened = false;
    for (; next < places.size() * 2 && !opened; ++next) {
      const auto& [si, p] = places[next / 2];
      const bool single = next % 2 == 0;
      QWidget* on = surfaceAt(si);
      if (!on) break;
      const PressWatch watch(m.modalsSeen);
      if (single) QTest::mouseClick(on, Qt::LeftButton, {}, p);
      else userDoubleClick(on, p);
      QCoreApplication::processEvents();
      flushDeletes();
      opened = !f || !f->isVisible() || watch.opened(op.window);
      if (opened) {
        OpenStep s{{}, op.window, {}, si, p, {}};
        s.click = single;
        presses.push_back(s);
      }
    }
    m.down();
    if (next >= places.size() * 2 || !opened) break;
  }
  // A button that refuses until a place is chosen (採用 before a proposal
  // is clicked): each place clicked, then the button, in one start, until
  // the button takes a place or opens a window; the pair is a way if the
  // button took the place and opened one. (A button that opens a window as
  // it refuses, 残り駒処理 with its message, is no chooser: one press ends it.)
  std::vector<std::vector<OpenStep>> chosen;
  for (const QString& c : refusing) {
    std::size_t at = 0;
    bool done = false;
    for (int start = 0; start < 24 && at < places.size() && !done; ++start) {
      Maker m;
      m.up();
      ScriptedDialogs quiet;
      ScopedDialogService scope(&quiet);
      QPointer<Form> f = m.openBy(op);
      for (bool again = false; f && f->isVisible() && at < places.size() && !again; ++at) {
        const auto& [si, p] = places[at];
        const std::vector<QWidget*> ss = surfacesOf(f);
        QWidget* on = si < static_cast<int>(ss.size()) ? ss[static_cast<std::size_t>(si)] : nullptr;
        if (on) QTest::mouseClick(on, Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
        flushDeletes();
        // (a click may show a window beside, as 提案の表示 its drawing)
        QAbstractButton* b = on && f && f->isVisible() ? Maker::buttonOf(f, c) : nullptr;
        if (!b) {
          again = true;
          continue;
        }
        const PressWatch press(m.modalsSeen);
        const std::size_t said = quiet.shown.size();
        userPress(b);
        QCoreApplication::processEvents();
        flushDeletes();
        const bool took = !refusedFrom(quiet.shown, said);
        const bool opened = press.opened(op.window);
        if (took && opened) {
          OpenStep s{{}, op.window, {}, si, p, {}};
          s.click = true;
          chosen.push_back({s, OpenStep{{}, op.window, c}});
        }
        done = took || opened;
        again = done || !f || !f->isVisible();
      }
      m.down();
    }
  }
  for (const OpenStep& s : presses) {
    Opening via = op;
    via.steps.push_back(s);
    reach<Maker>(t, seen, todo, via);
  }
  for (const std::vector<OpenStep>& pair : chosen) {
    Opening via = op;
    via.steps.insert(via.steps.end(), pair.begin(), pair.end());
    reach<Maker>(t, seen, todo, via);
  }
  // Each entry chosen at the places its menu opened at, in one start, until
  // one opens a window (an entry may need the place of a piece, not of a
  // heading); that place is the entry's way. A window that an earlier
  // entry of the same menu opened is that window in the entry's mode (振替提案
  // and 移動提案 open 提案の表示 to swap and to push): walked again.
  for (const std::string& name : menuOrder) {
    const Popup& u = popups[name];
    std::set<std::string> opened;
    for (const std::vector<QString>& e : u.entries) {
      int found = -1;
      std::vector<std::string> shows;
      {
        Maker m;
        m.up();
        ScriptedDialogs quiet;
        ScopedDialogService scope(&quiet);
        QPointer<Form> f = m.openBy(op);
        for (std::size_t i = 0; f && f->isVisible() && i < u.at.size() && found < 0; ++i) {
          const std::vector<QWidget*> ss = surfacesOf(f);
          if (u.at[i].first >= static_cast<int>(ss.size())) break;
          const PressWatch watch(m.modalsSeen);
          Menus::setPopupChooser([&](MenuItem* root) { return popupEntry(root, e); });
          QTest::mouseClick(ss[static_cast<std::size_t>(u.at[i].first)], Qt::RightButton, {}, u.at[i].second);
          Menus::setPopupChooser(nullptr);
          QCoreApplication::processEvents();
          flushDeletes();
          if (watch.opened(op.window)) found = static_cast<int>(i), shows = watch.shown(op.window);
        }
        m.down();
      }
      if (found < 0) continue;
      Opening via = op;
      via.steps.push_back({{}, op.window, {}, u.at[static_cast<std::size_t>(found)].first,
                           u.at[static_cast<std::size_t>(found)].second, e});
      std::pair<std::string, std::string> again;
      for (const std::string& c : shows)
        if (!opened.insert(c).second && again.first.empty()) again = {c, e.back().toStdString()};
      reach<Maker>(t, seen, todo, via, false, -1, again);
    }
  }
}

}  // namespace road_table_detail

}  // namespace hm::test
