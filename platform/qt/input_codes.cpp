/*
 * Plain mappings from Qt's mouse and key values to integer codes, with no state kept between
 * calls. A key press has two codes: keyCode() tells which key it was, keyAscii() which character
 * it typed.
 */
#include "platform/qt/input_codes.h"

#include <QKeyEvent>

namespace hm {

// For the one button an event is about; 0 where there is none, as in a move.
int mouseButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return ButtonLeft;
    case Qt::RightButton: return ButtonRight;
    case Qt::MiddleButton: return ButtonMiddle;
    default: return 0;
  }
}

// For all buttons held at once: left and right give 1 + 2 = 3.
int mouseButtonsCode(Qt::MouseButtons buttons) {
  int b = 0;
  if (buttons & Qt::LeftButton) b |= ButtonLeft;
  if (buttons & Qt::RightButton) b |= ButtonRight;
  if (buttons & Qt::MiddleButton) b |= ButtonMiddle;
  return b;
}

int shiftCode(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= 1;
  if (m & Qt::ControlModifier) s |= 2;
  if (m & Qt::AltModifier) s |= 4;
  return s;
}

int keyCode(const QKeyEvent* e) {
  const int k = e->key();
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  // Both tables number these keys without gaps, so the offset carries over: F5 is 112 + 4 = 116.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return KeyCodeF1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return KeyCodeBack;
    // Qt reports Shift+Tab as a key of its own, Key_Backtab; it gets Tab's code, and the Shift
    // shows in shiftCode().
    case Qt::Key_Tab: case Qt::Key_Backtab: return KeyCodeTab;
    case Qt::Key_Return: case Qt::Key_Enter: return KeyCodeReturn;
    case Qt::Key_Escape: return KeyCodeEscape;
    case Qt::Key_Space: return KeyCodeSpace;
    case Qt::Key_PageUp: return KeyCodePageUp;
    case Qt::Key_PageDown: return KeyCodePageDown;
    case Qt::Key_End: return KeyCodeEnd;
    case Qt::Key_Home: return KeyCodeHome;
    case Qt::Key_Left: return KeyCodeLeft;
    case Qt::Key_Up: return KeyCodeUp;
    case Qt::Key_Right: return KeyCodeRight;
    case Qt::Key_Down: return KeyCodeDown;
    case Qt::Key_Insert: return KeyCodeInsert;
    case Qt::Key_Delete: return KeyCodeDelete;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: return 0;
  }
}

int keyAscii(const QKeyEvent* e) {
  // These keys come first, so their codes do not depend on the text the event carries.
  switch (e->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: return KeyCodeReturn;
    case Qt::Key_Escape: return KeyCodeEscape;
    case Qt::Key_Backspace: return KeyCodeBack;
    case Qt::Key_Tab: return KeyCodeTab;
    default: break;
  }
  const QString t = e->text();
  if (t.isEmpty()) return 0;
  // One UTF-16 unit: a character beyond U+FFFF gives its high surrogate, and of several characters
  // the first counts.
  return static_cast<int>(t.at(0).unicode());
}

bool fReturnOrEsc(const QKeyEvent* e) {
  // The keypad bit is masked out below because the keypad's Enter carries it and would otherwise
  // be refused.
  const int k = e->key();
  return (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) &&
         (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace hm
