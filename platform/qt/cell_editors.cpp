#include "platform/qt/cell_editors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "platform/qt/form.h"
#include "platform/qt/input_codes.h"
#include "platform/qt/keys_steps.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/twips.h"

namespace hm {

namespace {

// The window a control belongs to: its Form (also a child window inside the
// main window, whose frame is the Form's own: a press on its caption's
// buttons gives the frame the focus), else its top-level window. Not the
// window the user sees (fOwnWindow): a Form laid inside another window (a
// frame in place of another, two Forms in one window) is a window of its
// own here, and going into it leaves the box.
const QWidget* formOf(const QWidget* w) {
  if (auto* sub = qobject_cast<const QMdiSubWindow*>(w); sub && qobject_cast<const Form*>(sub->widget()))
    return sub->widget();
  for (const QWidget* p = w; p; p = p->parentWidget())
    if (qobject_cast<const Form*>(p)) return p;
  return w->window();
}

// The focus left for another control of the same window: not the box's own
// drop-down, not another window (nor another child window of the main
// window), not the box hiding itself. A box left before a command counts.
bool leftForAnotherControl(const QWidget* box, const QFocusEvent* e) {
  if (!box->isVisible()) return false;
  // Left before a command, a close or a save: the value is written back.
  if (fEntryLeaving()) return true;
  const Qt::FocusReason r = e->reason();
  if (r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason) return false;
  if (QApplication::activePopupWidget()) return false;
  const QWidget* next = QApplication::focusWidget();
  if (!next || next == box || box->isAncestorOf(next)) return false;
  return formOf(next) == formOf(box);
}

// A box of a grid left for a part of its window that takes no keys (a click
// on a frame, a label, the bare window: in a child window its frame takes
// the focus then) and closed by its LostFocus: the keys go to the grid's
// current cell, which the grid draws. Left on the frame they would be on no
// control, and Down, Return and typed letters would do nothing until Tab. A
// control the click went to, or the next cell's box, keeps them.
void sKeysToGridAfterLeave(const QPointer<QWidget>& box, const QPointer<QWidget>& grid) {
  if (!box || !grid || box->isVisible() || !grid->isVisible() || !grid->isEnabled()) return;
  const QWidget* now = QApplication::focusWidget();
  if (!now || (now != formOf(box) && now != fChildWindowOf(box))) return;
  grid->setFocus(Qt::OtherFocusReason);
}

// Runs the KeyPress handler; returns false when the key is swallowed, and
// sets typed to the character the handler put in its place (empty when the
// key stays as it was).
bool filterKey(const std::function<void(int&)>& handler, QKeyEvent* e, QString& typed) {
  if (!handler) return true;
  const int before = keyAscii(e);
  if (before == 0) return true;
  int key = before;
  handler(key);
  if (key == 0) return false;
  if (key != before) typed = QString(QChar(char32_t(key)));
  return true;
}

// The box that has the focus is one laid over a cell of the grid.
bool fEditsCellOf(const QWidget* w, const QWidget* grid) {
  if (!w || !w->isVisible()) return false;
  if (auto* t = qobject_cast<const CellText*>(w)) return t->Grid == grid;
  if (auto* c = qobject_cast<const CellCombo*>(w)) return c->Grid == grid;
  return false;
}

// Tab or Shift+Tab in a box over a grid's cell: the edit ends as Enter ends
// it, and the focus stays on the grid. Qt's Tab would go on along the
// window's chain instead (to the first button), inside a child window by way
// of its frame, which the box does not take as being left: it stayed drawn
// over its cell with its value not taken.
bool fTabEndsEdit(QWidget* box, QWidget* grid, QEvent* e, const std::function<void(QKeyEvent*)>& enter) {
  if (!grid || e->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  if (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) return false;
  if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  k->accept();
  QPointer<QWidget> self = box, g = grid;
  QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  enter(&ret);
  if (!self || !g) return true;
  QWidget* now = QApplication::focusWidget();
  if (now == self && self->isVisible()) return true;  // the edit goes on, as after Enter
  if (now != self && fEditsCellOf(now, g)) return true;  // the next cell's box
  if (g->isVisible() && g->isEnabled()) g->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace

CellCombo::CellCombo(QWidget* parent) : QComboBox(parent) {
  hide();
  setInsertPolicy(QComboBox::NoInsert);
  // The list reports its choice right after it has closed itself.
  connect(this, &QComboBox::activated, this, [this] {
    if (!listClosed_) return;
    listClosed_ = false;
    int key = 13;
    if (EnterOnChoice && KeyPress) KeyPress(key);
  });
}

int CellCombo::ListIndex() const {
  const int i = currentIndex();
  if (i < 0) return -1;
  if (isEditable() && currentText() != itemText(i)) return -1;
  return i;
}

void CellCombo::setListIndex(int i) {
  // The text first: a handler of the index change that chooses another
  // entry must not see its choice overwritten afterwards.
  if (isEditable() && i >= 0 && i < count()) setEditText(itemText(i));
  setCurrentIndex(i);
}

std::string CellCombo::Text() const { return currentText().toStdString(); }

std::string CellCombo::ListText(int i) const { return itemText(i).toStdString(); }

void CellCombo::AddItem(const std::string& text) { addItem(QString::fromStdString(text)); }

void CellCombo::MoveTwips(double left, double top) { move(Twips::toPixels(left), Twips::toPixels(top)); }

double CellCombo::WidthTwips() const { return Twips::fromPixelsF(width()); }

void CellCombo::setWidthTwips(double twips) { resize(Twips::toPixels(twips), height()); }

bool CellCombo::event(QEvent* e) {
  // (its own showing, not its window's coming back from an icon)
  if (e->type() == QEvent::ShowToParent) opened_ = true;
  if (fTabEndsEdit(this, Grid, e, [this](QKeyEvent* k) { keyPressEvent(k); })) return true;
  return QComboBox::event(e);
}

void CellCombo::keyPressEvent(QKeyEvent* e) {
  listClosed_ = false;
  QString typed;
  if (!filterKey(KeyPress, e, typed)) {
    e->accept();
    return;
  }
  if (!typed.isEmpty() && isEditable()) {
    QKeyEvent replaced(e->type(), 0, e->modifiers(), typed);
    QComboBox::keyPressEvent(&replaced);
    return;
  }
  QComboBox::keyPressEvent(e);
}

void CellCombo::focusInEvent(QFocusEvent* e) {
  QComboBox::focusInEvent(e);
  const bool opening = std::exchange(opened_, false);
  if (opening && e->reason() == Qt::OtherFocusReason && lineEdit()) lineEdit()->selectAll();
}

void CellCombo::focusOutEvent(QFocusEvent* e) {
  QComboBox::focusOutEvent(e);
  if (!LostFocus || !leftForAnotherControl(this, e)) return;
  const QPointer<QWidget> self = this, grid = Grid;
  LostFocus();
  sKeysToGridAfterLeave(self, grid);
}

void CellCombo::showEvent(QShowEvent* e) {
  QComboBox::showEvent(e);
  fitEntries();
}

// A box laid over a narrow cell ("未設定" over the units column) would show
// only the end of its text, scrolled to the cursor ("設定").
void CellCombo::fitEntries() {
  if (!isEditable()) return;
  const QFontMetrics fm(font());
  int widest = 0;
  for (int i = 0; i < count(); ++i) widest = std::max(widest, fm.horizontalAdvance(itemText(i)));
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  const int field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width();
  // The typing field sets its text 2 px in from both ends.
  const int lacking = widest + 4 - field;
  if (lacking > 0) resize(width() + lacking, height());
}

void CellCombo::showPopup() {
  listClosed_ = false;
  fitEntries();
  QComboBox::showPopup();
}

void CellCombo::hidePopup() {
  QComboBox::hidePopup();
  // A list closed without a choice (Esc, a click elsewhere) leaves no mark
  // for a later arrow key on the closed box.
  listClosed_ = true;
  QTimer::singleShot(0, this, [this] { listClosed_ = false; });
}

CellText::CellText(QWidget* parent) : QLineEdit(parent) { hide(); }

std::string CellText::Text() const { return text().toStdString(); }

void CellText::setTextU8(const std::string& t) {
  // The text it holds already (in a padded field, the same name, whatever
  // blanks pad it): the caret and the selection stay where the user left
  // them (a window refills its boxes from the record as it is resized).
  const QString now = QString::fromStdString(t);
  const auto name = [this](QString s) {
    if (field_ > 0)
      while (!s.isEmpty() && s.back() == u' ') s.chop(1);
    return s;
  };
  if (name(now) == name(text())) return;
  setText(now);
  // Shown from its start, as a box set from code is: a name padded to its
  // field's length would otherwise scroll its beginning out of sight.
  setCursorPosition(0);
}

void CellText::MoveTwips(double left, double top) { move(Twips::toPixels(left), Twips::toPixels(top)); }

double CellText::WidthTwips() const { return Twips::fromPixelsF(width()); }

void CellText::setWidthTwips(double twips) { resize(Twips::toPixels(twips), height()); }

bool CellText::event(QEvent* e) {
  if (fTabEndsEdit(this, Grid, e, [this](QKeyEvent* k) { keyPressEvent(k); })) return true;
  return QLineEdit::event(e);
}

void CellText::setPaddedField(int chars) {
  field_ = chars;
  // Also caps what a paste from the context menu brings.
  setMaxLength(chars);
}

void CellText::insertPadded(const QString& typed) {
  const QString t = text();
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int len = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
  const QString rest = t.left(start) + t.mid(start + len);
  const auto blanksEnd = [](const QString& s) {
    int n = static_cast<int>(s.size());
    while (n > 0 && s[n - 1] == u' ') --n;
    return n;
  };
  // Typed at the very end (End), a letter goes right after the name rather
  // than after the padding; elsewhere it goes where the cursor is.
  const int at = start >= rest.size() ? blanksEnd(rest) : start;
  const QString tail = rest.mid(at).left(blanksEnd(rest.mid(at)));
  const QString put = typed.left(std::max<int>(0, field_ - at - static_cast<int>(tail.size())));
  if (put.isEmpty()) return;  // the name fills the field
  const QString name = rest.left(at) + put + tail;
  const int padding =
      std::min(static_cast<int>(rest.size() - at - tail.size()), field_ - static_cast<int>(name.size()));
  // One step of the box's own undo, as a typed character is.
  selectAll();
  insert(name + QString(std::max(0, padding), u' '));
  setCursorPosition(at + static_cast<int>(put.size()));
}

void CellText::keyPressEvent(QKeyEvent* e) {
  QString typed;
  if (!filterKey(KeyPress, e, typed)) {
    e->accept();
    return;
  }
  const bool command = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const QString letters = !typed.isEmpty() ? typed : command ? QString() : e->text();
  const bool printable =
      !letters.isEmpty() && std::all_of(letters.begin(), letters.end(), [](QChar c) { return c.isPrint(); });
  if (field_ > 0 && (printable || e->matches(QKeySequence::Paste))) {
    insertPadded(printable ? letters : QApplication::clipboard()->text().split(u'\n').value(0).remove(u'\r'));
    e->accept();
    return;
  }
  if (!typed.isEmpty()) {
    insert(typed);
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void CellText::inputMethodEvent(QInputMethodEvent* e) {
  // A committed word of an input method goes in as typed letters do.
  if (field_ > 0 && e->preeditString().isEmpty() && !e->commitString().isEmpty() && e->replacementLength() == 0) {
    insertPadded(e->commitString());
    e->accept();
    return;
  }
  QLineEdit::inputMethodEvent(e);
}

void CellText::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (!LostFocus || !leftForAnotherControl(this, e)) return;
  const QPointer<QWidget> self = this, grid = Grid;
  LostFocus();
  sKeysToGridAfterLeave(self, grid);
}

}  // namespace hm
