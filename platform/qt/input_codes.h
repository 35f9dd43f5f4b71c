#pragma once
// Mouse and key values in the form the event procedures take them: button
// 1 left, 2 right, 4 middle; Shift state the sum of 1 Shift, 2 Ctrl, 4 Alt;
// key codes of the classic key table (13 Enter, 27 Esc, 37..40 arrows, 65..90
// letters, 112.. F1..) and character codes of typed keys.
#include <Qt>

class QKeyEvent;

namespace hm {

constexpr int ButtonLeft = 1;
constexpr int ButtonRight = 2;
constexpr int ButtonMiddle = 4;

constexpr int KeyCodeBack = 8, KeyCodeTab = 9, KeyCodeReturn = 13, KeyCodeEscape = 27, KeyCodeSpace = 32;
constexpr int KeyCodePageUp = 33, KeyCodePageDown = 34, KeyCodeEnd = 35, KeyCodeHome = 36;
constexpr int KeyCodeLeft = 37, KeyCodeUp = 38, KeyCodeRight = 39, KeyCodeDown = 40;
constexpr int KeyCodeInsert = 45, KeyCodeDelete = 46, KeyCodeF1 = 112;

int mouseButtonCode(Qt::MouseButton button);
int mouseButtonsCode(Qt::MouseButtons buttons);
int shiftCode(Qt::KeyboardModifiers modifiers);
// 0 for keys without a code.
int keyCode(const QKeyEvent* event);
// Character code of a typed key (13 Enter, 27 Esc, 8 Back, the character
// otherwise); 0 when the key types nothing.
int keyAscii(const QKeyEvent* event);
// Return, Enter or Esc without Ctrl, Alt or Shift: the keys of a window's
// default and cancel buttons.
bool fReturnOrEsc(const QKeyEvent* event);

}  // namespace hm
