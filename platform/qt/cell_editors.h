#pragma once
// Editors laid over a grid cell: a drop-down list (CellCombo, with typed
// text when editable) and a one-line text box (CellText), hidden while not
// in use. Two events the editing windows build on:
//   KeyPress(key)  every typed character, Enter (13) and Esc (27) before the
//                  box acts on them; the key is passed by reference: 0
//                  swallows it, another code types that character instead
//                  (a character beyond ASCII is its Unicode code point).
//   LostFocus()    the focus went to another control of the same window. It
//                  does not fire when the box's own drop-down opens, when
//                  another window (a child window of the main window, a
//                  dialog, another program) is activated, or while the box
//                  is being hidden — the box keeps its value until the user
//                  really leaves it.
// A box with EnterOnChoice set takes an entry chosen in its drop-down list
// (with the mouse or Enter in the list; not an arrow key on the closed box)
// as Enter in the box: KeyPress(13). A box wider than its cell lies over the
// next one; so it closes, and the next click on that cell reaches the grid.
// Sizes and positions are in twips, as the grid reports its cells. A box
// that takes typing is widened, when shown, until its field shows its longest
// entry whole, and its list is as wide as its widest entry.
// A box that takes typing, shown and then given the keys by the program (an
// in-cell list opened over its cell), has its whole text selected, as Tab
// selects it: the next key replaces the entry. A click into it puts the
// caret where it lands; the keys coming back to it keep its caret.
// A box given its Grid edits a cell of that grid: Tab and Shift+Tab in it
// end the edit as Enter does (KeyPress(13)) and leave the focus on the grid,
// or on the box the edit opened next over it; a refusal that keeps the box
// open keeps the focus there. A box without a Grid is a control of its own,
// and Tab moves on from it as from any other.
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <string>

#include "platform/qt/cell_over.h"

namespace hm {

class CellCombo : public QComboBox, public CellOver {
  Q_OBJECT
public:
  explicit CellCombo(QWidget* parent = nullptr);

  // The chosen entry, or -1 when none is chosen or the typed text is not
  // that entry's text.
  int ListIndex() const;
  void setListIndex(int i);
  std::string Text() const;
  std::string ListText(int i) const;
  int ListCount() const { return count(); }
  void AddItem(const std::string& text);
  // Place and width in twips, in the parent's coordinates.
  void MoveTwips(double left, double top);
  double WidthTwips() const;
  void setWidthTwips(double twips);

  std::function<void(int& key)> KeyPress;
  std::function<void()> LostFocus;
  bool EnterOnChoice = false;

  void showPopup() override;
  void hidePopup() override;

protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void showEvent(QShowEvent* e) override;

private:
  void fitEntries();
  bool listClosed_ = false;  // the drop-down has just closed: a choice now is the list's
  bool opened_ = false;      // shown by the program, the keys not yet in it
};

class CellText : public QLineEdit, public CellOver {
  Q_OBJECT
public:
  explicit CellText(QWidget* parent = nullptr);

  std::string Text() const;
  // Shown from its start; the text it holds already changes nothing (the
  // caret and the selection stay where the user left them).
  void setTextU8(const std::string& text);
  void MoveTwips(double left, double top);
  double WidthTwips() const;
  void setWidthTwips(double twips);

  // A box that shows a fixed-length field padded with blanks and takes no
  // more characters than the field holds (half- or full-width alike). The
  // padding is no part of the name: a typed character goes in while the name
  // is shorter than the field, a blank of the padding giving way to it, and
  // one typed at the very end (End) goes right after the name. Only a
  // character past the field is refused.
  void setPaddedField(int chars);

  std::function<void(int& key)> KeyPress;
  std::function<void()> LostFocus;

protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

private:
  // Puts typed text in as the padded field takes it.
  void insertPadded(const QString& typed);
  int field_ = 0;
};

}  // namespace hm
