#include "platform/qt/caret_keep.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <algorithm>
#include <vector>

namespace hm {

namespace {

// The line box a control types into: itself, a combo's or a spin box's own.
QLineEdit* fLineOf(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
  if (qobject_cast<QAbstractSpinBox*>(w)) return w->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  return nullptr;
}

}  // namespace

std::optional<Caret> Caret::in(const QString& now) const {
  if (now == text) return *this;
  const auto lead = [](const QString& s) {
    int n = 0;
    while (n < s.size() && s[n] == u' ') ++n;
    return n;
  };
  const auto bare = [&lead](const QString& s) {
    int end = static_cast<int>(s.size());
    while (end > 0 && s[end - 1] == u' ') --end;
    return s.mid(lead(s), std::max(0, end - lead(s)));
  };
  if (bare(now) != bare(text)) return std::nullopt;
  const int shift = lead(now) - lead(text), size = static_cast<int>(now.size());
  const auto at = [&](int p) { return std::clamp(p + shift, 0, size); };
  Caret c{now, at(cursor), -1, 0};
  if (length > 0) {
    c.start = at(start);
    c.length = at(start + length) - c.start;
  }
  return c;
}

void Caret::put(QLineEdit* e) const {
  if (Caret::of(e) == *this) return;
  if (length <= 0) e->setCursorPosition(cursor);
  else if (cursor == start) e->setSelection(start + length, -length);
  else e->setSelection(start, length);
}

CaretKeep::CaretKeep(QWidget* box) : line_(fLineOf(box)) {
  if (line_) was_ = Caret::of(line_);
}

void CaretKeep::back() const {
  if (!line_) return;
  if (const std::optional<Caret> c = was_.in(line_->text())) c->put(line_);
}

namespace {

// The boxes whose selection Qt's focus-out dropped (and nothing else: not a
// refusal, which selects the whole text), with their caret and selection
// before and after it: the keys going to another child window (a press on
// it, Ctrl+F6, the ウィンドウ menu), a menu opened by the pointer, the
// window going to an icon or hiding for a moment. The keys coming back by
// any way but the user's Tab, Shift+Tab, a press or an Alt letter give the
// box back as the user left it, unless its text or caret was set since.
struct CaretLeft {
  QPointer<QLineEdit> line;
  Caret before, after;
};
struct CaretsLeft {
  std::vector<CaretLeft> boxes;
};
CaretsLeft gCarets;

// The control the last focus-out left and the one it went to: a focus-in
// that follows it is that move's, from that control.
struct FocusMove {
  QPointer<QWidget> from, to;
};
FocusMove gMove;
// The last move of the keys that reached its control, and the user's input
// counted then: the keys coming back from there to the control they left
// with no input of the user's between (Qt passing them on as a window
// changes its state, a box left as Tab would leave it, each given its keys
// back) is a return, not the program's give.
FocusMove gLastMove;
unsigned gInputs = 0, gLastMoveInputs = 0;

// A list box that takes typing, given the keys by the program from another
// control of its window that took them (not a window's frame, not a
// stand-in that takes no keys, not the box's own parts): its whole text is
// selected, as on the classic platform, so that the next key replaces the
// entry. A box the keys come back to (its window active again, the program
// giving them back to the box that had them) keeps its caret.
bool fProgramGivesList(const QLineEdit* line, const QWidget* from, Qt::FocusReason r) {
  const auto* box = line ? qobject_cast<const QComboBox*>(line->parentWidget()) : nullptr;
  if (!box || !box->isEditable() || r != Qt::OtherFocusReason || !from || from == box) return false;
  if (gLastMove.from == box && gLastMove.to == from && gLastMoveInputs == gInputs) return false;
  return from->window() == box->window() && !from->isAncestorOf(box) && !box->isAncestorOf(from) &&
         from->focusPolicy() != Qt::NoFocus;
}

// The user's own ways into a box: they give it no kept caret back.
bool fUserFocusReason(Qt::FocusReason r) {
  return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
         r == Qt::ShortcutFocusReason;
}

}  // namespace

void sCaretUserInput() { ++gInputs; }

CaretLeaving::CaretLeaving(QObject* receiver, const QFocusEvent* e)
    : line_(receiver->isWidgetType() ? fLineOf(static_cast<QWidget*>(receiver)) : nullptr) {
  if (line_) before_ = Caret::of(line_);
  // (a style hears of the focus events too: no control of its own)
  if (receiver->isWidgetType()) gMove = {static_cast<QWidget*>(receiver), QApplication::focusWidget()};
  // The user going into another box: its note goes now, before this
  // leaving's handler runs. A refresh there may take the focus from that
  // box and give it back, which is no return of the keys to it.
  if (QLineEdit* to = fLineOf(QApplication::focusWidget()); to && to != line_ && fUserFocusReason(e->reason()))
    std::erase_if(gCarets.boxes, [to](const CaretLeft& c) { return c.line == to; });
}

CaretLeaving::~CaretLeaving() {
  if (!line_ || line_->hasFocus()) return;
  std::erase_if(gCarets.boxes, [](const CaretLeft& c) { return !c.line; });
  const auto noted = std::find_if(gCarets.boxes.begin(), gCarets.boxes.end(),
                                  [this](const CaretLeft& c) { return c.line == line_; });
  // Qt drops the selection; a leaving handler that refills the box with
  // the text it holds (a print target's order number) puts the caret at
  // its end besides (or pads it, as a list writes its entry back): the
  // text the same, the selection is what was lost.
  const Caret after = Caret::of(line_);
  if (before_.length > 0 && after.length <= 0)
    if (const std::optional<Caret> before = before_.in(after.text)) {
      if (noted != gCarets.boxes.end()) *noted = {line_, *before, after};
      else gCarets.boxes.push_back({line_, *before, after});
      return;
    }
  // A leaving told again while the keys are away (the selection went with
  // the first) leaves the box as that one found it, unless it changed it.
  if (noted != gCarets.boxes.end() && !(after == noted->after)) gCarets.boxes.erase(noted);
}

CaretComing::CaretComing(QObject* receiver, const QFocusEvent* e)
    : line_(receiver->isWidgetType() ? fLineOf(static_cast<QWidget*>(receiver)) : nullptr) {
  user_ = fUserFocusReason(e->reason());
  const bool moved = receiver->isWidgetType() && gMove.to == receiver;
  given_ = fProgramGivesList(line_, moved ? gMove.from.data() : nullptr, e->reason());
  if (receiver->isWidgetType()) {
    gLastMove = {moved ? gMove.from.data() : nullptr, static_cast<QWidget*>(receiver)};
    gLastMoveInputs = gInputs;
    gMove = {};
  }
}

CaretComing::~CaretComing() {
  if (!line_) return;
  if (given_) {
    std::erase_if(gCarets.boxes, [this](const CaretLeft& c) { return c.line == line_; });
    if (line_->hasFocus()) line_->selectAll();
    return;
  }
  const auto it = std::find_if(gCarets.boxes.begin(), gCarets.boxes.end(),
                               [this](const CaretLeft& c) { return c.line == line_; });
  if (it == gCarets.boxes.end()) return;
  const CaretLeft left = *it;
  gCarets.boxes.erase(it);
  if (!user_ && line_->hasFocus() && Caret::of(line_) == left.after) left.before.put(line_);
}

}  // namespace hm
