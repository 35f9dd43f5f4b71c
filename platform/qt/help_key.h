#pragma once
// F1 asks for the program's help in whatever window of it has the focus: the
// main window, its child windows and its dialogs, modal ones included. A
// window that opens its own help topic on F1 keeps it: a shortcut of its own,
// or a key handler of a control or a child window that takes the key; only a
// press that none of them took asks.
#include <QObject>
#include <functional>

namespace hm {

// Installs the rule for the life of owner; ask is what the help menu does.
void sHelpKeySET(QObject* owner, std::function<void()> ask);

}  // namespace hm
