#pragma once
// The modal windows of a program's road table, each a row with cells: the
// window met in its own loop (the walk's watch hands it to the row instead
// of closing it), each of its boxes given a value there and crossed with the
// roads a modal window has: the button that takes, the button that cancels,
// its close box, Escape and Return, the main window's minimise and its
// return, Alt+Tab away and back, and Tab out of the box and Shift+Tab back.
// Each cell finds the value where the window's take put it (the settings
// store, the file), or finds that the cancel dropped it; on a road the
// window stays on, the box still shows the value and the next key lands in
// it, and the take then stores it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <memory>
#include <optional>
#include <utility>
#include <span>
#include <string>
#include <vector>

#include "platform/qt/window_keys.h"
#include "tests/roads/road_walk.h"

namespace hm::test {

enum class ModalRoad {
  Take,            // the button that takes (the default button, else OK)
  Cancel,          // the button that cancels (the cancel button, else キャンセル)
  CloseBoxYes,     // the window's close box, its question (if any) answered はい
  CloseBoxNo,      // いいえ
  CloseBoxCancel,  // キャンセル
  Escape,          // Escape in the box
  Return,          // Return in the box
  MainMinimise,    // the main window minimised and back, then the take
  AltTab,          // another program activated and this one again, then the take
  TabOutAndBack,   // Tab out of the box and back (roadTabOutAndBack), then the take
};

inline const char* modalRoadName(ModalRoad r) {
  switch (r) {
    case ModalRoad::Take: return "TakeButton";
    case ModalRoad::Cancel: return "CancelButton";
    case ModalRoad::CloseBoxYes: return "CloseBoxYes";
    case ModalRoad::CloseBoxNo: return "CloseBoxNo";
    case ModalRoad::CloseBoxCancel: return "CloseBoxCancel";
    case ModalRoad::Escape: return "Escape";
    case ModalRoad::Return: return "Return";
    case ModalRoad::MainMinimise: return "MainMinimiseAndBack";
    case ModalRoad::AltTab: return "AltTabAwayAndBack";
    case ModalRoad::TabOutAndBack: return "TabOutAndBack";
  }
  return "";
}

constexpr ModalRoad kModalRoads[] = {ModalRoad::Take,         ModalRoad::Cancel,         ModalRoad::CloseBoxYes,
                                     ModalRoad::CloseBoxNo,   ModalRoad::CloseBoxCancel, ModalRoad::Escape,
                                     ModalRoad::Return,       ModalRoad::MainMinimise,   ModalRoad::AltTab,
                                     ModalRoad::TabOutAndBack};

// A box of a modal window: the table's box, and the program's name its
// settings key is written under.
struct ModalBox : BoxSpot {
  std::string app;
  bool takeRefused = false;  // the take refuses with the box's value alone
  bool atOnce = false;       // its key is written as the box is left, before any button
  std::string shown;         // what the box showed once given its value
  int move = -1;             // the move the entry chooses: the window's tick of this number clicked before the take
  int widen = -1;            // the list of this number moved to its last entry before the take (what the tick narrows)
  std::string movedPlain;    // the file the same move or list leaves with the box not given
  // What the take that refuses the box alone needs first, done before the
  // box is given: a press on the window's surface of this number, at this
  // place (the event's time 行事名 names), or another box of the window
  // given its value (the text file 読込む's option reads).
  int readySurface = -1;
  QPoint readyAt;
  std::optional<BoxSpot> readyWith;
  bool chain = false;        // its take opens the next window of a chain, which the cells go through to its end
  // A chain's step: what the chain's end holds (the file, else what the
  // windows hold) when nothing is given in this step, which the entry's
  // chain must not leave.
  std::string chainPlain;
  // A box filed "nothing": the read that proves it (the file, what the
  // windows hold and the settings its take leaves, each equal to what the
  // take with nothing given leaves).
  std::string proof;
};

// The answers the user gives, in turn, to the questions a modal window's
// take brings (the plan window's 振りなおし after 曜日と時限の指定), with why;
// unlisted, each question has its default answer.
struct TakeAnswers {
  std::vector<MsgAnswer> answers;
  std::string why;
};

// A modal window of the table, as met in its loop.
struct ModalSpot {
  Opening opening;
  std::vector<ModalBox> boxes;
  QString take, cancel;   // its buttons' captions; empty when it has none
  bool closable = true;   // a close box on its caption
  bool escapes = false;   // a cancel button, which Escape presses
  bool returns = false;   // a default button, which Return presses
  std::string note;       // why it has no cells
  std::vector<std::string> left;  // its boxes with no cells, each with why
  std::vector<QString> buttons;   // its push buttons' captions, for the row's report
  // The controls of its widget tree that are no box, each with why; and
  // those accounted for in no way, which fail the row.
  std::vector<std::string> unboxed, unaccounted;
  TakeAnswers takeAnswers;  // the user's answers to the questions its take brings
  int grids = 0;            // its grids as it opens, each walked by the keys (road_keys.h)
  KeysSpot keys{};          // where the keys are as it opens
};

struct ModalTable {
  std::vector<ModalSpot> windows;
};

struct ModalCell {
  int window = 0;
  int box = 0;
  ModalRoad road{};
};

namespace road_modal_detail {

using namespace road_table_detail;

inline QAbstractButton* byCaption(const QWidget& f, const QString& caption) {
  if (caption.isEmpty()) return nullptr;
  for (QPushButton* b : f.findChildren<QPushButton*>())
    if (usable(b) && captionOf(b) == caption) return b;
  return nullptr;
}

// The boxes of an opened window, as the table's probe finds them.
inline std::vector<ModalBox> boxSpotsOf(QWidget* f) {
  std::vector<ModalBox> r;
  for (BoxKind k : {BoxKind::Edit, BoxKind::Spin, BoxKind::List, BoxKind::Check, BoxKind::Option, BoxKind::Area}) {
    const std::vector<QWidget*> bs = boxesOf(f, k);
    for (int i = 0; i < static_cast<int>(bs.size()); ++i) {
      ModalBox s;
      s.kind = k;
      s.index = i;
      s.editable = editableList(bs[static_cast<std::size_t>(i)]);
      s.label = labelOf(bs[static_cast<std::size_t>(i)]);
      r.push_back(s);
    }
  }
  return r;
}

inline QWidget* boxOf(QWidget* f, const BoxSpot& b) {
  const std::vector<QWidget*> bs = boxesOf(f, b.kind);
  return b.index < static_cast<int>(bs.size()) ? bs[static_cast<std::size_t>(b.index)] : nullptr;
}

// The move a box's entry chooses made as the user makes it: a click on the
// window's tick of that number (a name of a sort's list).
inline bool moveBy(Form& f, int move) {
  if (move < 0) return true;
  const std::vector<QWidget*> ticks = boxesOf(&f, BoxKind::Check);
  if (move >= static_cast<int>(ticks.size())) return false;
  QWidget* t = ticks[static_cast<std::size_t>(move)];
  QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(6, t->height() / 2));
  QCoreApplication::processEvents();
  return true;
}

// The range a tick narrows widened as the user widens it: the window's
// list of this number moved to its last entry.
inline bool widenBy(Form& f, int list) {
  if (list < 0) return true;
  const std::vector<QWidget*> lists = boxesOf(&f, BoxKind::List);
  if (list >= static_cast<int>(lists.size())) return false;
  QWidget* l = lists[static_cast<std::size_t>(list)];
  l->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(l, Qt::Key_End);
  QCoreApplication::processEvents();
  return true;
}

// What the box's take needs first, done as the user does it.
template <class Maker>
bool readyBy(Form& f, const ModalBox& b) {
  if (b.readySurface >= 0) {
    const std::vector<QWidget*> ss = surfacesOf(&f);
    if (b.readySurface >= static_cast<int>(ss.size())) return false;
    QTest::mouseClick(ss[static_cast<std::size_t>(b.readySurface)], Qt::LeftButton, {}, b.readyAt);
    QCoreApplication::processEvents();
  }
  if (b.readyWith) {
    QWidget* other = boxOf(&f, *b.readyWith);
    if (!other) return false;
    Maker::give(other, b.readyWith->kind, b.readyWith->value, b.readyWith->editable);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : other, Qt::Key_Tab);
    QCoreApplication::processEvents();
  }
  return true;
}

inline bool textKind(const BoxSpot& b) { return b.kind == BoxKind::Edit || b.kind == BoxKind::Area || b.editable; }

// Every control of the opened window's widget tree (treeControls) is one of
// its boxes, or listed with why it is none; one accounted for in no way
// fails the row.
inline void accountModalControls(QWidget* f, ModalSpot& s) {
  std::set<QWidget*> boxed;
  for (BoxKind k : {BoxKind::Edit, BoxKind::Spin, BoxKind::List, BoxKind::Check, BoxKind::Option, BoxKind::Area})
    for (QWidget* b : boxesOf(f, k)) boxed.insert(b);
  for (QWidget* c : treeControls(f)) {
    if (boxed.count(c)) continue;
    if (readOnlyControl(c)) s.unboxed.push_back(controlName(c) + ": read-only: it shows a value and takes no entry");
    else if (!c->isEnabled()) s.unboxed.push_back(controlName(c) + ": disabled as the window opens");
    else s.unaccounted.push_back(controlName(c));
  }
}

// The window's own close: its close box, as the window manager sends it.
inline void closeByBox(Form& f) {
  f.window()->close();
  QCoreApplication::processEvents();
}

// The modal window of the opening met on a fresh start, visit run in its
// loop; the window closed by the watch if the visit leaves it up.
template <class Walk>
bool visitModal(Walk& m, const Opening& op, std::function<void(Form&)> visit) {
  auto alive = std::make_shared<bool>(true);
  auto met = std::make_shared<bool>(false);
  m.modalVisitClass = op.window;
  m.modalVisit = [alive, met, visit](Form& f) {
    if (!*alive) return;
    *met = true;
    visit(f);
  };
  m.openBy(op);
  QCoreApplication::processEvents();
  flushDeletes();
  *alive = false;
  m.modalVisit = nullptr;
  return *met;
}

// Whether the window went away (hidden or unloaded) from its making on: the
// road that ends it, seen as it ends it (a window shown again after the next
// window of a chain closed was ended all the same).
class EndWatch {
public:
  // onEnd: called once, as the window goes.
  explicit EndWatch(Form& f, std::function<void()> onEnd = {}) : onEnd_(std::move(onEnd)) {
    QObject::connect(&f, &Form::hidden, &ctx_, [this] { end(); });
    QObject::connect(&f, &Form::unloaded, &ctx_, [this] { end(); });
  }
  bool ended() const { return ended_; }

private:
  void end() {
    if (!ended_ && onEnd_) onEnd_();
    ended_ = true;
  }
  QObject ctx_;
  bool ended_ = false;
  std::function<void()> onEnd_;
};

// The settings keys a window writes, with their values.
inline std::map<std::string, std::string> writtenOf(const WritesSeen& w) {
  std::map<std::string, std::string> r;
  for (const WritesSeen::Write& x : w.writes) r[x.app + "/" + x.section + "/" + x.key] = x.value;
  return r;
}

// What a take leaves in the settings store: each key it writes with its last
// value and each it removes, but for the window's place and size, which
// every take writes as the window stands.
inline std::map<std::string, std::string> settingsLeftBy(const WritesSeen& w) {
  std::map<std::string, std::string> r;
  for (const WritesSeen::Write& x : w.writes)
    if (!placeKey(x.key)) r[x.app + "/" + x.section + "/" + x.key] = x.value;
  for (const WritesSeen::Write& x : w.removes)
    if (!placeKey(x.key)) r[x.app + "/" + x.section + "/" + x.key] = "<removed>";
  return r;
}

struct ChainEnd {
  std::string file, held;
  bool ended = false;  // the window's take ended it
};

// A window's takes with none of its boxes given, read once for all its
// boxes (each a fresh start): the file a move or a widened list leaves, the
// chain's end after what a take needs first, and its counts of ticks and
// lists (as its first opening found them).
struct PlainTakes {
  int ticks = 0, lists = 0;
  std::map<std::pair<int, int>, std::string> moved;  // (move, widen): the file
  std::map<std::string, ChainEnd> readied;           // what was done first: the chain's end
  std::optional<std::vector<std::pair<int, QPoint>>> surfaces;  // each surface's first place
};

// The file as the window's take leaves it, the window met on a fresh start:
// the box given its value (or none given), then the move made (a click on
// the window's tick of that number) or the list of that number widened,
// then the take.
template <class Maker>
std::string takenWithMove(const Opening& op, const ModalBox* b, int move, int widen = -1) {
  Maker p;
  p.up();
  ScriptedDialogs q;
  ScopedDialogService scope(&q);
  bool moved = false;
  visitModal(p, op, [&](Form& f) {
    QWidget* box = b ? boxOf(&f, *b) : nullptr;
    if (b && !box) return;
    if (box) Maker::give(box, b->kind, b->value, b->editable);
    moved = moveBy(f, move) && widenBy(f, widen);
    if (QAbstractButton* take = moved ? takeOf(f) : nullptr) userPress(take);
    QCoreApplication::processEvents();
  });
  const std::string file = moved ? p.savedBytes() : std::string();
  p.down();
  return file;
}

// An option whose take alone changes nothing may choose how the window's
// next move goes (the sorts' 先頭に, 一つ前に, 一つ後ろに, 末尾に act on the
// name clicked next): each tick of the window clicked after it in turn,
// then the take, against the same move with no option given and against
// no move. The first tick whose move the option makes differ from both has
// the option's entry in the file, by the move.
template <class Maker>
const std::string& plainMoved(const Opening& op, PlainTakes& memo, int move, int widen) {
  const auto at = memo.moved.find({move, widen});
  if (at != memo.moved.end()) return at->second;
  return memo.moved[{move, widen}] = takenWithMove<Maker>(op, nullptr, move, widen);
}

template <class Maker>
void moveReads(const Opening& op, ModalBox& b, PlainTakes& memo) {
  if (b.kind != BoxKind::Option) return;
  const int ticks = memo.ticks;
  if (ticks < 2) return;
  const std::string unmoved = plainMoved<Maker>(op, memo, -1, -1);
  for (int k = 0; k < ticks; ++k) {
    const std::string plain = plainMoved<Maker>(op, memo, k, -1);
    const std::string given = takenWithMove<Maker>(op, &b, k);
    if (given.empty() || given == plain || given == unmoved) continue;
    b.store = BoxStore::File;
    b.inFile = true;
    b.proof.clear();
    b.move = k;
    b.movedPlain = plain;
    b.why = "read by the move it chooses: a click on the window's tick " + std::to_string(k) + ", then the take";
    return;
  }
  b.why = "the take changes nothing the row reads, and no move on one of the window's " + std::to_string(ticks) +
          " ticks tells it from the window's first option";
}

// A tick whose take alone changes nothing may narrow the range the
// window's lists give (土曜と日曜は設定を行わない leaves the range's weekend
// out, and the window opens on one weekday): each list of the window moved
// to its last entry in turn, then the take, against the same list moved
// with the tick not given. The first list the tick makes differ has the
// tick's entry in the file, by that list.
template <class Maker>
void widenReads(const Opening& op, ModalBox& b, PlainTakes& memo) {
  if (b.kind != BoxKind::Check) return;
  const int lists = memo.lists;
  for (int k = 0; k < lists; ++k) {
    const std::string plain = plainMoved<Maker>(op, memo, -1, k);
    const std::string given = takenWithMove<Maker>(op, &b, -1, k);
    if (given.empty() || given == plain) continue;
    b.store = BoxStore::File;
    b.inFile = true;
    b.proof.clear();
    b.widen = k;
    b.movedPlain = plain;
    b.why = "read by the range it narrows: the window's list " + std::to_string(k) + " moved to its last entry, then the take";
    return;
  }
  b.why = "the take changes nothing the row reads, and no list of the window's " + std::to_string(lists) +
          " moved to its last entry tells it";
}

// The file and what the windows hold as a chain leaves them, the window met
// on a fresh start: the box given its value (or none given), the take, and
// each next window of the chain taken in turn, everything chosen there.

template <class Maker>
ChainEnd chainEnd(const ModalSpot& s, const ModalBox* b, const ModalBox* readied = nullptr) {
  Maker p;
  p.up();
  ScriptedDialogs q;
  ScopedDialogService scope(&q);
  p.modalChainGoesOn = true;
  bool ended = false;
  visitModal(p, s.opening, [&](Form& f) {
    QWidget* box = b ? boxOf(&f, *b) : nullptr;
    if (b && !box) return;
    if (readied && !readyBy<Maker>(f, *readied)) return;
    if (box) {
      Maker::give(box, b->kind, b->value, b->editable);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Tab);
      QCoreApplication::processEvents();
    }
    q.msgAnswers.assign(s.takeAnswers.answers.begin(), s.takeAnswers.answers.end());
    EndWatch end(f);
    if (QAbstractButton* take = takeOf(f)) userPress(take);
    QCoreApplication::processEvents();
    ended = end.ended();
  });
  flushDeletes();
  ChainEnd r{p.savedBytes(), p.heldBytes(), ended};
  p.modalChainGoesOn = false;
  p.down();
  return r;
}

// A box whose take refuses it alone may need a press on the window's
// surface first (the event's time 行事名 names) or another of its boxes
// given (the option that reads the file a name box names): each tried in
// turn, the window's other boxes first, then the first place of each
// surface, through the chain the take may open, against the same done
// with the box not given. The first whose take ends the window with a
// file (else what the window that opened it holds) the box makes differ
// has the box's entry there, read where the take leaves it.
template <class Maker>
void readyReads(const ModalSpot& s, ModalBox& b, PlainTakes& memo) {
  std::vector<ModalBox> readies;
  for (const ModalBox& o : s.boxes)
    if (o.name() != b.name() && !o.value.empty() && o.store != BoxStore::Refused && o.enabler.empty() &&
        o.kind != BoxKind::CellEdit && o.kind != BoxKind::CellList) {
      ModalBox r = b;
      r.readyWith = static_cast<const BoxSpot&>(o);
      readies.push_back(r);
    }
  if (!memo.surfaces) {
    memo.surfaces.emplace();
    Maker m;
    m.up();
    ScriptedDialogs q;
    ScopedDialogService scope(&q);
    visitModal(m, s.opening, [&](Form& f) {
      const std::vector<QWidget*> ss = surfacesOf(&f);
      for (std::size_t i = 0; i < ss.size(); ++i) {
        const std::vector<QPoint> at = pointsOf(ss[i]);
        if (!at.empty()) memo.surfaces->push_back({static_cast<int>(i), at.front()});
      }
    });
    m.down();
  }
  for (const auto& [surface, at] : *memo.surfaces) {
    ModalBox r = b;
    r.readySurface = surface;
    r.readyAt = at;
    readies.push_back(r);
  }
  for (const ModalBox& r : readies) {
    const std::string first = r.readySurface >= 0 ? "surface " + std::to_string(r.readySurface)
                                                  : "box " + r.readyWith->name();
    if (!memo.readied.count(first)) memo.readied[first] = chainEnd<Maker>(s, nullptr, &r);
    const ChainEnd& plain = memo.readied[first];
    const ChainEnd given = chainEnd<Maker>(s, &r, &r);
    if (!given.ended || (given.file == plain.file && given.held == plain.held)) continue;
    const std::string why = r.readySurface >= 0
                                ? "a press on the window's surface " + std::to_string(r.readySurface) + " first"
                                : r.readyWith->name() + " given first";
    b = r;
    b.inFile = given.file != plain.file;
    b.store = b.inFile ? BoxStore::File : BoxStore::Held;
    b.literal = b.inFile && textKind(b) && given.file.find(b.value) != std::string::npos;
    b.takeRefused = false;
    b.movedPlain = b.inFile ? plain.file : plain.held;
    b.why = "read where its take leaves it, " + why;
    return;
  }
}

// Each modal window of the table met again, its buttons and boxes read, and
// each box probed: a value given, the box left by Tab, the take pressed, and
// where the value went.
template <class Maker>
ModalTable modalTableOf(const ::hm::test::RoadTable& t, const std::map<std::string, TakeAnswers>& answers = {}) {
  ModalTable r;
  for (const WindowSpot& w : t.windows) {
    if (!w.opening.modal) continue;
    ModalSpot s;
    s.opening = w.opening;
    if (const auto a = answers.find(w.opening.window); a != answers.end()) s.takeAnswers = a->second;
    if (w.note != "modal") {
      s.note = "no loop of its own to give a value in (" + w.note + ")";
      r.windows.push_back(s);
      continue;
    }
    std::vector<ModalBox> spots;
    bool met = false;
    {
      Maker m;
      m.up();
      ScriptedDialogs quiet;
      ScopedDialogService scope(&quiet);
      met = visitModal(m, w.opening, [&](Form& f) {
        s.keys = keysSpotOf(&f);
        if (QAbstractButton* b = takeOf(f)) s.take = captionOf(b);
        if (QAbstractButton* b = cancelOf(f)) s.cancel = captionOf(b);
        s.escapes = usable(fCancelButton(&f));
        s.returns = usable(fDefaultButton(&f));
        const Qt::WindowFlags fl = f.window()->windowFlags();
        s.closable = !fl.testFlag(Qt::CustomizeWindowHint) || fl.testFlag(Qt::WindowCloseButtonHint);
        spots = boxSpotsOf(&f);
        for (QPushButton* b : f.findChildren<QPushButton*>())
          if (usable(b)) s.buttons.push_back(captionOf(b));
        accountModalControls(&f, s);
        s.grids = static_cast<int>(gridsOf(&f).size());
        if (s.grids > 0) s.left.push_back("its grids: a modal window's cells are opened by its own rows, walked by the keys");
      });
      m.down();
    }
    if (!met) {
      s.note = "does not open again";
      r.windows.push_back(s);
      continue;
    }
    if (spots.empty()) s.note = "no storing box";
    // The window taken with nothing given: what its take writes by itself
    // (its size, its remembered choices), to tell the box's own from.
    std::map<std::string, std::string> plain, plainLeft;
    std::string plainFile, plainHeld;
    {
      Maker p;
      p.up();
      ScriptedDialogs q;
      ScopedDialogService scope(&q);
      WritesSeen writes(p.store());
      visitModal(p, w.opening, [&](Form& f) {
        setSettingsStore(&writes);
        q.msgAnswers.assign(s.takeAnswers.answers.begin(), s.takeAnswers.answers.end());
        if (QAbstractButton* take = takeOf(f)) userPress(take);
        QCoreApplication::processEvents();
      });
      plain = writtenOf(writes);
      plainLeft = settingsLeftBy(writes);
      plainFile = p.savedBytes();
      plainHeld = p.heldBytes();
      setSettingsStore(&p.store());
      p.down();
    }
    std::optional<ChainEnd> plainChain;
    PlainTakes memo;
    for (const ModalBox& b : spots) {
      memo.ticks += b.kind == BoxKind::Check;
      memo.lists += b.kind == BoxKind::List;
    }
    for (ModalBox& b : spots) {
      std::vector<std::string> tries = {"down", "up"};
      if (b.kind == BoxKind::Check || b.kind == BoxKind::Option) tries = {"next"};
      const bool text = textKind(b);
      bool found = false;
      std::string why;
      // A chain's step whose entry its chain's end shows nowhere: the first
      // such entry, kept while the box's further values are tried (the order
      // number of the second of three teachers changes nothing a school of
      // two invigilated classes builds; a 1 there does).
      const ModalBox fresh = b;
      std::optional<ModalBox> unshown;
      std::size_t candidates = 5;
      for (std::size_t k = 0; k < (text ? candidates : tries.size()) && !found; ++k) {
        b = fresh;
        Maker p;
        p.up();
        ScriptedDialogs q;
        ScopedDialogService scope(&q);
        WritesSeen writes(p.store());
        std::string value;
        std::string chainNext;
        bool given = false, taken = false;
        std::size_t modals = 0, left = 0;
        visitModal(p, w.opening, [&](Form& f) {
          QWidget* box = boxOf(&f, b);
          if (!box) return;
          if (text) {
            const std::vector<std::string> c = Maker::candidates(box);
            if (k >= c.size()) return;
            tries = c;
          }
          const std::string was = shownOf(box);
          setSettingsStore(&writes);
          const std::size_t said = q.shown.size();
          Maker::give(box, b.kind, tries[k], b.editable);
          const std::string shown = shownOf(box);
          QPointer<QWidget> at = box;
          QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Tab);
          QCoreApplication::processEvents();
          const bool kept = at && shownOf(at) == shown;
          if (refusedFrom(q.shown, said) || !kept || shown == was || shown.empty()) {
            why = refusedFrom(q.shown, said) ? q.shown.back().text : !kept ? "left, it shows another value" : "unchanged: " + shown;
            return;
          }
          given = true;
          value = tries[k];
          b.shown = shown;
          left = writes.writes.size();
          QAbstractButton* take = takeOf(f);
          if (!take) return;
          const std::size_t before = q.shown.size();
          modals = p.modalsSeen.size();
          EndWatch end(f);
          q.msgAnswers.assign(s.takeAnswers.answers.begin(), s.takeAnswers.answers.end());
          userPress(take);
          QCoreApplication::processEvents();
          taken = end.ended();
          if (!taken) why = "the take refuses" + (q.shown.size() > before ? ": " + q.shown.back().text : std::string());
        });
        if (given) {
          found = true;
          b.value = value;
          // The take that opens another modal window is a step of a chain:
          // the entry is the chain's, stored (or undone) by its last step.
          std::string next;
          for (std::size_t i = modals; taken && i < p.modalsSeen.size(); ++i)
            if (p.modalsSeen[i] != w.opening.window) next = p.modalsSeen[i];
          const std::string file = p.savedBytes();
          const std::string held = p.heldBytes();
          // The box's own settings key: one the take (or the box's leaving)
          // writes that the take with nothing given does not, or not so. A
          // key the take writes twice (the exam's options, saved as they
          // were and again as the exam sets them) holds its last value.
          if (taken) {
            const std::map<std::string, std::string> last = writtenOf(writes);
            for (const WritesSeen::Write& wr : writes.writes) {
              const std::string id = wr.app + "/" + wr.section + "/" + wr.key;
              const auto was = plain.find(id);
              if (last.at(id) != wr.value) continue;
              if (!placeKey(wr.key) && (was == plain.end() || was->second != wr.value))
                b.section = wr.section, b.key = wr.key, b.keyValue = wr.value, b.app = wr.app;
            }
            for (std::size_t i = 0; i < left; ++i)
              b.atOnce = b.atOnce || (writes.writes[i].key == b.key && writes.writes[i].section == b.section &&
                                      writes.writes[i].value == b.keyValue);
          }
          // A key written as the box is left (a list's size, kept for every
          // window of its kind) is the box's own whatever the take does with
          // the rest: the take that refuses the box alone stores it all the
          // same.
          if (!taken)
            for (std::size_t i = 0; i < left; ++i) {
              const WritesSeen::Write& wr = writes.writes[i];
              const auto was = plain.find(wr.app + "/" + wr.section + "/" + wr.key);
              if (!placeKey(wr.key) && (was == plain.end() || was->second != wr.value))
                b.section = wr.section, b.key = wr.key, b.keyValue = wr.value, b.app = wr.app, b.atOnce = true;
            }
          if (!taken) {
            b.takeRefused = !s.take.isEmpty();
            b.store = b.key.empty() ? BoxStore::Nothing : BoxStore::Settings;
            b.why = s.take.isEmpty() ? "no button takes it" : why;
          } else if (!next.empty()) {
            // Read where the chain's end puts it (below), else in its key.
            b.store = b.key.empty() ? BoxStore::Nothing : BoxStore::Settings;
            chainNext = next;
          } else {
            b.inFile = file != plainFile;
            b.literal = text && file.find(value) != std::string::npos;
            // Else what the window that opened it holds for its own take
            // (the plan window's cell the band picker sets).
            b.store = !b.key.empty() ? BoxStore::Settings
                      : b.inFile     ? BoxStore::File
                      : held != plainHeld ? BoxStore::Held
                                          : BoxStore::Nothing;
            if (b.store == BoxStore::Held) b.why = "the window that opened it holds it for its own take";
            if (b.store == BoxStore::Nothing) b.why = "the take changes nothing the row reads";
            // Nothing, read: the file, what the windows hold and the
            // settings the take leaves are the plain take's, byte for byte.
            const std::map<std::string, std::string> left = settingsLeftBy(writes);
            if (b.store == BoxStore::Nothing && held == plainHeld && left == plainLeft) {
              b.proof = "its take leaves the file (" + std::to_string(file.size()) +
                        " bytes), what the windows hold and the settings (" + std::to_string(left.size()) +
                        " keys) as the take with nothing given does";
            }
          }
        }
        setSettingsStore(&p.store());
        p.down();
        // A chain's step: read where the chain's end puts it, against the
        // same chain with nothing given in this step; else in the settings
        // key it writes; else the box's next value is tried.
        if (!chainNext.empty()) {
          if (!plainChain) plainChain = chainEnd<Maker>(s, nullptr);
          const ChainEnd given = chainEnd<Maker>(s, &b);
          const std::string& file = given.file;
          const std::string& held = given.held;
          if (file != plainChain->file || held != plainChain->held) {
            b.chain = true;
            b.inFile = file != plainChain->file;
            b.literal = text && file.find(b.value) != std::string::npos;
            b.store = b.inFile ? BoxStore::File : BoxStore::Held;
            b.chainPlain = b.inFile ? plainChain->file : plainChain->held;
            b.why = "read where the chain its take opens (" + chainNext + ") puts it at its end";
          } else if (b.store == BoxStore::Settings) {
            b.why = "its take opens the next window of a chain (" + chainNext + "); the entry is its settings key's";
          } else {
            b.why = "its take opens the next window of a chain (" + chainNext + "), whose end holds its entry (" +
                    b.value + ") nowhere";
            b.proof = "the chain its take opens ends with the file (" + std::to_string(file.size()) +
                      " bytes) and what the windows hold as it ends with nothing given in this step";
            if (!unshown) unshown = b;
            found = false;
            candidates = 16;
          }
        }
      }
      if (!found && unshown) found = true, b = *unshown;
      if (!found) {
        b.store = BoxStore::Refused;
        b.why = why.empty() ? "no value taken" : why;
      }
      if (b.store == BoxStore::Nothing && b.why == "the take changes nothing the row reads") moveReads<Maker>(w.opening, b, memo);
      if (b.store == BoxStore::Nothing && b.why == "the take changes nothing the row reads") widenReads<Maker>(w.opening, b, memo);
      s.boxes.push_back(b);
    }
    // (once every box has its value, which the others' takes may need)
    for (ModalBox& b : s.boxes)
      if (b.store == BoxStore::Nothing && b.takeRefused && b.key.empty()) readyReads<Maker>(s, b, memo);
    r.windows.push_back(s);
  }
  return r;
}

// The cells of a table: each box that took a value, with each road its
// window has. A box whose take stores nowhere the row reads has the roads
// the window stays on only.
inline std::vector<ModalCell> modalCells(const ModalTable& t) {
  std::vector<ModalCell> r;
  for (std::size_t i = 0; i < t.windows.size(); ++i) {
    const ModalSpot& w = t.windows[i];
    for (std::size_t j = 0; j < w.boxes.size(); ++j) {
      const ModalBox& b = w.boxes[j];
      if (b.store == BoxStore::Refused) continue;
      const bool stores = b.store == BoxStore::Settings || b.store == BoxStore::File || b.store == BoxStore::Held;
      for (ModalRoad road : kModalRoads) {
        const bool closeBox = road == ModalRoad::CloseBoxYes || road == ModalRoad::CloseBoxNo || road == ModalRoad::CloseBoxCancel;
        const bool ends = road == ModalRoad::Take || road == ModalRoad::Cancel || road == ModalRoad::Escape ||
                          road == ModalRoad::Return || closeBox;
        if (ends && !stores) continue;
        if (road == ModalRoad::Take && w.take.isEmpty()) continue;
        // (a take that refuses the box's value alone is no road of its entry,
        // which its key holds as the box is left: the cancel ends the others)
        if ((road == ModalRoad::Take || road == ModalRoad::Return) && b.takeRefused) continue;
        if (road == ModalRoad::Cancel && w.cancel.isEmpty()) continue;
        if (closeBox && !w.closable) continue;
        // Return in a text area is a new line; Escape and Return where no
        // button has their role leave the window as it is, and the cell
        // ends it by the window's button.
        if (road == ModalRoad::Return && (b.kind == BoxKind::Area || w.take.isEmpty())) continue;
        if (road == ModalRoad::Escape && w.cancel.isEmpty()) continue;
        if (road == ModalRoad::TabOutAndBack && !tabsInAndOut(b)) continue;
        r.push_back({static_cast<int>(i), static_cast<int>(j), road});
      }
    }
  }
  return r;
}

inline std::string modalCellName(const ModalTable& t, const ModalCell& c) {
  const ModalSpot& w = t.windows[static_cast<std::size_t>(c.window)];
  return w.opening.family + "_" + w.boxes[static_cast<std::size_t>(c.box)].name() + "_" + modalRoadName(c.road);
}

// A modal window's row: how it is reached, its buttons, its boxes with
// where each entry goes, and what has no cells with why. It fails where the
// window has boxes and no take the walk finds, where a control of its tree
// is accounted for in no way, and where a box is filed "nothing" with no
// read that proves it (its take leaving the file, what the windows hold and
// the settings as the take with nothing given does: a take that refuses
// the box alone proves nothing) or unread does not list it (window_box,
// with why the row's school cannot show its entry).
inline void modalRowCheck(const ModalTable& t, int index, std::span<const Finding> unread) {
  const ModalSpot& w = t.windows[static_cast<std::size_t>(index)];
  QString buttons;
  for (const QString& b : w.buttons) buttons += QString::fromUtf8("「") + b + QString::fromUtf8("」");
  std::printf("%s: by %s; takes by 「%s」, cancels by 「%s」%s; buttons %s\n", w.opening.family.c_str(),
              describe(w.opening.steps).c_str(), w.take.toStdString().c_str(), w.cancel.toStdString().c_str(),
              w.closable ? "" : ", no close box", buttons.toStdString().c_str());
  if (!w.note.empty()) std::printf("%s: %s\n", w.opening.family.c_str(), w.note.c_str());
  if (!w.takeAnswers.why.empty()) std::printf("  its take's questions: %s\n", w.takeAnswers.why.c_str());
  for (const std::string& l : w.left) std::printf("  left out: %s\n", l.c_str());
  for (const std::string& u : w.unboxed) std::printf("  no box: %s\n", u.c_str());
  static const char* const kStores[] = {"settings", "file", "held", "nothing", "refused"};
  for (const ModalBox& b : w.boxes)
    std::printf("  %s 「%s」: %s%s%s%s%s\n", b.name().c_str(), b.label.c_str(), kStores[static_cast<int>(b.store)],
                b.key.empty() ? "" : (" " + b.section + "/" + b.key).c_str(), b.atOnce ? " (as it is left)" : "",
                b.why.empty() ? "" : (" (" + b.why + ")").c_str(),
                b.store == BoxStore::Nothing && !b.proof.empty() ? (", read: " + b.proof).c_str() : "");
  EXPECT_NE(w.note, "does not open again") << w.opening.family;
  if (w.note == "does not open again" || w.note.rfind("no loop of its own", 0) == 0) return;
  for (const std::string& u : w.unaccounted)
    ADD_FAILURE() << w.opening.family << ": " << u << " is no box of the row and is not listed";
  if (!w.boxes.empty() && w.take.isEmpty())
    ADD_FAILURE() << w.opening.family << ": no button the walk knows takes its boxes (buttons "
                  << buttons.toStdString() << ")";
  for (const ModalBox& b : w.boxes) {
    if (b.store != BoxStore::Nothing) continue;
    // The builder's choice windows' grade list (学年にチェックをつけます)
    // ticks nothing on the road school, whose first grade holds a class
    // alone, and the take refuses it: unread still. A school whose first
    // grade has a teacher, a subject and a room too makes the placement run
    // at the chain's end run for minutes in the list walk.
    if (b.proof.empty() && b.takeRefused) {
      std::printf("  %s: nothing (the take refuses it alone; not read)\n", b.name().c_str());
      continue;
    }
    if (b.proof.empty())
      ADD_FAILURE() << w.opening.family << ": " << b.name() << " 「" << b.label << "」 is filed nothing ("
                    << (b.why.empty() ? "no reason found" : b.why)
                    << ") with no read that proves it: its take does not leave the file, what the windows hold and "
                       "the settings as the take with nothing given does";
    const std::string cell = w.opening.family + "_" + b.name();
    const Finding* listed = nullptr;
    for (const Finding& u : unread)
      if (std::regex_match(cell, std::regex(u.cells))) listed = &u;
    if (listed) std::printf("  %s: nothing (listed: %s)\n", b.name().c_str(), listed->what);
    else ADD_FAILURE() << w.opening.family << ": " << b.name() << " 「" << b.label << "」 is filed nothing ("
                       << (b.why.empty() ? "no reason found" : b.why) << ") and is not listed with its reason";
  }
}

// A modal window's row against its widget tree, met again in its loop by
// the row's fixture: as many controls as the row has boxes and lists.
template <class Fixture>
void modalRowBoxes(Fixture& fx, const ModalTable& t, int index) {
  const ModalSpot& w = t.windows[static_cast<std::size_t>(index)];
  if (!w.note.empty() && w.note != "no storing box") return;
  ScriptedDialogs quiet;
  ScopedDialogService scope(&quiet);
  std::size_t tree = 0;
  const bool met = visitModal(fx, w.opening, [&](Form& f) { tree = treeControls(&f).size(); });
  ASSERT_TRUE(met) << w.opening.family << " opens again by " << describe(w.opening.steps);
  EXPECT_EQ(tree, w.boxes.size() + w.unboxed.size())
      << w.opening.family << ": the window holds " << tree << " controls; the row has " << w.boxes.size()
      << " boxes and lists " << w.unboxed.size();
}

// The table's counts, for the run's report.
inline void modalCounts(const char* program, const ModalTable& t) {
  std::size_t boxes = 0, cells = modalCells(t).size(), nothing = 0, steps = 0, stepsRead = 0, stepsKey = 0;
  for (const ModalSpot& w : t.windows) {
    boxes += w.boxes.size();
    for (const ModalBox& b : w.boxes) {
      nothing += b.store == BoxStore::Nothing;
      const bool step = b.chain || b.why.rfind("its take opens the next window of a chain", 0) == 0;
      steps += step;
      stepsRead += step && b.chain;
      stepsKey += step && !b.chain && b.store == BoxStore::Settings;
    }
  }
  std::printf("%s: %zu modal windows, %zu boxes, %zu cells; %zu boxes nothing; %zu chain steps: %zu read at the "
              "chain's end, %zu in their settings key, %zu nowhere\n",
              program, t.windows.size(), boxes, cells, nothing, steps, stepsRead, stepsKey, steps - stepsRead - stepsKey);
}

}  // namespace road_modal_detail

// The rows' fixture over a program's road windows (Windows: its walk).
template <class Windows>
class ModalRoadRows : public Windows {
protected:
  // The cell: the window met in its loop, the box given its value, the
  // road taken there, and where the value went.
  void runCell(const ModalTable& t, const ModalCell& c, std::span<const road_table_detail::Finding> findings) {
    using namespace road_modal_detail;
    const ModalSpot& w = t.windows[static_cast<std::size_t>(c.window)];
    const ModalBox& b = w.boxes[static_cast<std::size_t>(c.box)];
    ScriptedDialogs q;
    ScopedDialogService scope(&q);
    std::vector<std::string> wrong;
    const auto check = [&wrong](bool ok, const std::string& what) {
      if (!ok) wrong.push_back(what);
    };
    const auto stored = [&] {
      std::string v;
      return this->settings.read(b.app, b.section, b.key, v) ? v : std::string("<none>");
    };
    // The file before the window opened (its opening may prepare the record,
    // as 会議の簡単設定 adds the group its cancel takes away), and as it
    // stands once the window is up.
    const std::string fileBefore = this->savedBytes();
    std::string fileIn, heldIn, keyBefore;
    bool boxMet = false, ended = false;
    // How the road ends the entry: taken, dropped, or either (the close
    // box's はい to a window's own question, which may take or only close).
    enum class End { Took, Dropped, Either } end = End::Dropped;
    // A chain's step: its take goes on through the chain to its end.
    this->modalChainGoesOn = b.chain || b.readySurface >= 0 || b.readyWith;
    const bool met = visitModal(*this, w.opening, [&](Form& f) {
      QWidget* box = boxOf(&f, b);
      if (!box) return;
      boxMet = true;
      fileIn = this->savedBytes();
      heldIn = this->heldBytes();
      keyBefore = stored();
      // A tick the window remembers from an earlier opening of the run
      // (授業を削除する学年指定) may stand as the probe left it: the user
      // takes it off first, so that the value given is the probe's.
      check(readyBy<Windows>(f, b), "the window shows what its take needs first");
      if (b.kind == BoxKind::Check && shownOf(box) == b.shown) Windows::give(box, b.kind, b.value);
      if (b.kind != BoxKind::Option || shownOf(box) != b.shown) Windows::give(box, b.kind, b.value, b.editable);
      StayedBox s{b, box, QApplication::focusWidget(), nullptr, shownOf(box)};
      QWidget* keys = s.keys ? s.keys.data() : box;
      QPointer<Form> self(&f);
      // What was said by the time the window went: a chain's step that goes
      // on as it closes leaves the questions after it to the chain's next
      // windows.
      std::size_t saidWhenGone = std::string::npos;
      EndWatch gone(f, [&] { saidWhenGone = std::min(saidWhenGone, q.shown.size()); });
      this->modalMet = [&](const std::string& c) {
        if (c != w.opening.window) saidWhenGone = std::min(saidWhenGone, q.shown.size());
      };
      const auto press = [&](const QString& caption) {
        // The move the entry chooses is made just before its take, and the
        // questions the take brings are answered as the table's answers say.
        if (self && caption == w.take) {
          check(moveBy(*self, b.move), "the window shows the tick the move clicks");
          check(widenBy(*self, b.widen), "the window shows the list the tick's range is widened by");
          q.msgAnswers.assign(w.takeAnswers.answers.begin(), w.takeAnswers.answers.end());
        }
        QAbstractButton* p = self ? byCaption(*self, caption) : nullptr;
        check(p, "the window shows 「" + caption.toStdString() + "」");
        if (p) userPress(p);
        QCoreApplication::processEvents();
      };
      // The window stays with the entry as given and the keys in the box
      // (keysBack). No key is typed: a chooser's search line would change
      // the choice; the typed key is the child windows' rows' to read.
      const auto stays = [&](bool keysBack) {
        check(!gone.ended() && self && self->isVisible(), "the window stays");
        if (!self || !self->isVisible()) return false;
        checkStayed(s, self->window(), self->window()->isActiveWindow(), false, check);
        check(self->window()->isActiveWindow(), "the window drawn active is the user's");
        if (keysBack) check(QApplication::focusWidget() == keys, "the keys are back in the box");
        return true;
      };
      // A road the window stays on ends by the take, else by the cancel.
      const auto finish = [&] {
        const bool take = !w.take.isEmpty() && !b.takeRefused;
        end = take ? End::Took : End::Dropped;
        press(take ? w.take : w.cancel);
      };
      const auto up = [&] { return !gone.ended() && self && self->isVisible(); };
      const std::size_t said = q.shown.size();
      switch (c.road) {
        case ModalRoad::Take:
          end = End::Took;
          press(w.take);
          break;
        case ModalRoad::Cancel: press(w.cancel); break;
        case ModalRoad::CloseBoxYes:
        case ModalRoad::CloseBoxNo:
        case ModalRoad::CloseBoxCancel: {
          const MsgAnswer a = c.road == ModalRoad::CloseBoxYes  ? MsgAnswer::Yes
                              : c.road == ModalRoad::CloseBoxNo ? MsgAnswer::No
                                                                : MsgAnswer::Cancel;
          q.msgAnswers = {a};
          closeByBox(f);
          q.msgAnswers.clear();
          bool asked = false;
          for (std::size_t i = said; i < std::min(q.shown.size(), saidWhenGone); ++i)
            asked = asked || q.shown[i].buttons != MsgButtons::OK;
          // The window's question after a change: はい takes or only
          // closes; いいえ drops; キャンセル drops, or keeps the window with
          // the entry, which the cell then ends.
          // With no question, windows differ: one applies as it closes
          // (授業ＩＤの一括設定), one drops.
          end = !asked || c.road == ModalRoad::CloseBoxYes ? End::Either : End::Dropped;
          // (a question whose answer keeps the window: the cell ends it; so
          // too a close that takes, refused as the take is with the box's
          // value alone)
          if (asked && up() && stays(false)) finish();
          else if (!asked && b.takeRefused && up()) finish();
          break;
        }
        case ModalRoad::Escape:
          QTest::keyClick(keys, Qt::Key_Escape);
          QCoreApplication::processEvents();
          // No cancel button: Escape leaves the window (a box may take back
          // its entry), the cell cancels it.
          if (up()) {
            if (b.atOnce) end = End::Either;
            press(w.cancel);
          }
          break;
        case ModalRoad::Return:
          QTest::keyClick(keys, Qt::Key_Return);
          QCoreApplication::processEvents();
          // Return that moves on to the next box leaves the window up.
          end = End::Took;
          if (up() && stays(false)) finish();
          break;
        case ModalRoad::MainMinimise: {
          QWidget* main = this->walkMain();
          main->showMinimized();
          QCoreApplication::processEvents();
          main->showNormal();
          QApplication::setActiveWindow(main);
          QCoreApplication::processEvents();
          // The window manager gives the activation to the modal window
          // over the main window the user brought back.
          if (self && !self->window()->isActiveWindow()) QApplication::setActiveWindow(self->window());
          QCoreApplication::processEvents();
          if (stays(true)) finish();
          break;
        }
        case ModalRoad::AltTab:
          QApplication::setActiveWindow(nullptr);
          QCoreApplication::processEvents();
          if (self) QApplication::setActiveWindow(self->window());
          QCoreApplication::processEvents();
          if (stays(true)) finish();
          break;
        case ModalRoad::TabOutAndBack: {
          check(roadTabOutAndBack(keys) != keys, "Tab takes the keys out of the box");
          // An option group gives the keys back to its option that is on.
          QWidget* back = QApplication::focusWidget();
          check(back == keys || (b.kind == BoxKind::Option && back && back->parentWidget() == box->parentWidget()),
                "Shift+Tab gives the keys back to the box, not to " + typed_key_detail::nameOf(back).toStdString());
          if (stays(true)) finish();
          break;
        }
      }
      ended = gone.ended();
      this->modalMet = nullptr;
      if (!ended) {
        QWidget* m = QApplication::activeModalWidget();
        check(false, std::string("after the road: ") + (self && self->isVisible() ? "the window is up" : "the window is hidden") +
                         ", in front " + (m ? typed_key_detail::nameOf(m).toStdString() : std::string("nothing")) +
                         (q.shown.size() > said ? ", said " + q.shown.back().text : std::string()));
      }
    });
    flushDeletes();
    this->modalChainGoesOn = false;
    this->modalMet = nullptr;
    ASSERT_TRUE(met) << "the window opens by " << describe(w.opening.steps);
    ASSERT_TRUE(boxMet) << b.name();
    check(ended, "the road ends the window");
    if (ended && b.store == BoxStore::Settings) {
      const std::string now = stored();
      // A key written as the box is left stays written, however the window ends.
      if (b.atOnce && end != End::Either) end = End::Took;
      if (end == End::Took)
        check(now == b.keyValue, "the settings store holds the entry: " + b.section + "/" + b.key + " = " + now +
                                     ", not " + b.keyValue);
      if (end == End::Dropped)
        check(now == keyBefore, "the entry is dropped: " + b.section + "/" + b.key + " = " + now + ", as before " +
                                    keyBefore);
    }
    if (ended && b.store == BoxStore::File) {
      const std::string now = this->savedBytes();
      if (end == End::Took) {
        check(now != fileIn && now != fileBefore, "the file holds the entry");
        if (b.literal) check(now.find(b.value) != std::string::npos, "the file holds " + b.value);
        if (!b.movedPlain.empty())
          check(now != b.movedPlain, "the file holds the entry: it is not what the same move leaves with the box not given");
        if (b.chain) check(now != b.chainPlain, "the file the chain ends with holds the entry: it is what the chain leaves with nothing given in this step");
      }
      if (end == End::Dropped) check(now == fileIn || now == fileBefore, "the entry is dropped: the file is as before");
    }
    if (ended && b.store == BoxStore::Held) {
      const std::string now = this->heldBytes();
      if (end == End::Took) check(now != heldIn, "the window that opened it holds the entry");
      if (end == End::Took && !b.movedPlain.empty())
        check(now != b.movedPlain, "the window that opened it holds the entry: not what the same step leaves with the box not given");
      if (end == End::Took && b.chain)
        check(now != b.chainPlain, "the windows the chain ends with hold the entry: they hold what the chain leaves with nothing given in this step");
      if (end == End::Dropped) check(now == heldIn, "the entry is dropped: the window that opened it holds what it held");
    }
    road_table_detail::verdict(modalCellName(t, c), wrong, findings);
  }
};

// A program's modal rows, in its road table's file (Prefix: its suite's
// prefix; Windows: its road windows; table: its modal table, made once;
// findings: its cells that fail on known faults; unread: its boxes filed
// "nothing" for a reason of their own, each with it).
#define HM_MODAL_ROAD_ROWS(Prefix, Windows, table, findings, unread)                                                    \
  class Prefix##ModalRoads : public ::hm::test::ModalRoadRows<Windows>,                                          \
                             public ::testing::WithParamInterface<::hm::test::ModalCell> {};                     \
  GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Prefix##ModalRoads);                                         \
  TEST_P(Prefix##ModalRoads, TheEntryGoesWhereTheRoadSendsIt) { runCell(table(), GetParam(), findings); }         \
  INSTANTIATE_TEST_SUITE_P(Prefix, Prefix##ModalRoads,                                                           \
                           ::testing::ValuesIn(::hm::test::road_modal_detail::modalCells(table())),             \
                           [](const ::testing::TestParamInfo<::hm::test::ModalCell>& i) {                       \
                             return ::hm::test::road_table_detail::safe(                                          \
                                 ::hm::test::road_modal_detail::modalCellName(table(), i.param));                 \
                           });                                                                                   \
  class Prefix##ModalWindows : public Windows, public ::testing::WithParamInterface<int> {};                      \
  TEST_P(Prefix##ModalWindows, MetInItsLoopWithItsBoxes) {                                                       \
    if (GetParam() == 0) ::hm::test::road_modal_detail::modalCounts(#Prefix, table());                           \
    ::hm::test::road_modal_detail::modalRowCheck(table(), GetParam(), unread);                                   \
    ::hm::test::road_modal_detail::modalRowBoxes(*this, table(), GetParam());                                    \
  }                                                                                                              \
  INSTANTIATE_TEST_SUITE_P(Prefix, Prefix##ModalWindows,                                                         \
                           ::testing::Range(0, static_cast<int>(table().windows.size())),                        \
                           [](const ::testing::TestParamInfo<int>& i) {                                          \
                             return ::hm::test::road_table_detail::safe(                                          \
                                 table().windows[static_cast<std::size_t>(i.param)].opening.family);              \
                           })

}  // namespace hm::test
