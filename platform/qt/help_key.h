#pragma once
// F1 asks for the program's help in whatever window of it has the focus: the
// main window, its child windows and its dialogs, modal ones included. A
// window that opens its own help topic on F1 keeps it: a shortcut of its own,
// or a key handler of a control or a child window that takes the key; only a
// press that none of them took asks. The ask names the topic of the window
// (or control) the focus is in, as its help button does; 0, the contents, where
// it has none. While one ask runs (its message up), a further F1 asks nothing.
#include <QObject>
#include <functional>

class QWidget;

namespace hm {

// Installs the rule for the life of owner; ask is what the help menu does,
// given the topic.
void sHelpKeySET(QObject* owner, std::function<void(int topic)> ask);

// The help topic F1 asks for while the focus is in w (a window, or a control
// that has a topic of its own); the nearest one from the focus outwards wins.
void sHelpTopicSET(QWidget* w, int topic);
// The topic F1 would ask for with the focus on w.
int fHelpTopicOf(const QWidget* w);

}  // namespace hm
