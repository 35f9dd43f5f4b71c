#pragma once
// The caret keeping of the line boxes, a part of the message loop: where a
// box's caret and selection are (Caret), kept through what is no move of the
// user's in it (CaretKeep), and the selection Qt's focus-out drops noted as
// the box loses the keys (CaretLeaving) and given back as they come back by
// no way of the user's (CaretComing), and a list box that takes typing
// given the keys by the program selected whole. The application object holds a
// CaretLeaving or a CaretComing around the delivery of each focus event.
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <optional>

namespace hm {

// Where a line box's caret and selection are, with the text they are in.
struct Caret {
  QString text;
  int cursor = 0, start = -1, length = 0;
  static Caret of(const QLineEdit* e) {
    return {e->text(), e->cursorPosition(), e->selectionStart(), e->selectionLength()};
  }
  bool operator==(const Caret&) const = default;
  // The same caret and selection in `now`, when it is this text but for the
  // blanks that pad it at either end (a refill with a number's sign blank,
  // a name padded to its field): they stay on the same characters.
  std::optional<Caret> in(const QString& now) const;
  // Put back in the box, with the caret at the end the user's Shift moved.
  void put(QLineEdit* e) const;
};

// A box's caret and selection through what is no move of the user's in it:
// Qt's own focus-out drops a selection (a leaving told before a command or a
// change of state, which is no Tab), and a handler that refills the box with
// the text it holds puts the caret at its end. `back` gives them back as the
// user left them while the box holds the same text, whatever blanks pad
// it; a box whose text changed keeps what the change left.
class CaretKeep {
public:
  explicit CaretKeep(QWidget* box);
  void back() const;

private:
  QPointer<QLineEdit> line_;
  Caret was_;
};

// Held around the delivery of a focus-out: a selection Qt dropped is noted.
class CaretLeaving {
public:
  CaretLeaving(QObject* receiver, const QFocusEvent* e);
  ~CaretLeaving();

private:
  QPointer<QLineEdit> line_;
  Caret before_;
};

// Told of each press and release of the user's and each key pressed, as it
// comes: a move of the keys back to the control they left with none between
// is a return.
void sCaretUserInput();

// Held around the delivery of a focus-in: a noted selection is given back;
// a list box that takes typing, given the keys by the program from another
// control of its window, has its whole text selected.
class CaretComing {
public:
  CaretComing(QObject* receiver, const QFocusEvent* e);
  ~CaretComing();

private:
  QPointer<QLineEdit> line_;
  bool user_ = false;
  bool given_ = false;
};

}  // namespace hm
