#pragma once
// Menus as the windows use them: named entries with Caption, Enabled,
// Checked and Visible; a Click procedure that runs when an entry is chosen
// (for an entry with a submenu: when the submenu opens, so its states can be
// set just before it shows); entry arrays loaded and unloaded at run time
// (the recent-file list); separators ("-") whose caption may be set to a
// text such as " ( 3手記憶)", which turns them into a text line; and pop-up
// menus whose chosen command has run when PopupMenu returns.
//
// An opening handler runs inside Qt's own opening of the menu, where a modal
// box cannot come up: a box it shows there is held, the menu is closed once
// Qt has done, the box shows, and then the menu opens again (its handler does
// not run a second time), so the user sees the box first and then the menu.
// Keys typed ahead of the box go to it (Return is its OK), never to the menu:
// no entry is chosen and no other menu opens while the box is held or up.
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs.h"

class QAction;
class QMdiArea;
class QMenu;
class QMenuBar;
class QKeySequence;

namespace hm {

class Menus;

class MenuItem : public QObject {
  Q_OBJECT
public:
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // element number in an array, else -1

  std::string Caption() const { return caption_; }
  void setCaption(const std::string& caption);  // "-" makes a separator line
  bool Enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool Checked() const { return checked_; }
  void setChecked(bool on);
  bool Visible() const { return visible_; }
  void setVisible(bool on);
  void setShortcut(const QKeySequence& keys);

  std::function<void()> Click;

  // What the command does, in the program's own terms (0 unless the program
  // sets it); the gate of its Menus reads it before the command runs.
  int Kind() const { return kind_; }
  void setKind(int kind) { kind_ = kind; }

  // The submenu of this entry (null for a plain entry) and its action in the
  // parent menu or menu bar.
  QMenu* menu() const { return menu_; }
  QAction* action() const { return action_; }
  bool isSeparator() const { return caption_ == "-"; }

  // The submenu lists the child windows of the area after its own entries.
  void setWindowList(QMdiArea* area);

private:
  friend class Menus;
  friend class MenuArray;
  MenuItem(Menus* owner, std::string name, int index);
  void attach(QAction* action, QMenu* menu);
  void onTriggered();
  void onOpening();
  void fillWindowList();
  // Shows the boxes held for this menu's opening, then opens it again.
  void sHeldShow();
  void sReopen(bool keyboard);
  // The menu back after its boxes, closed with nothing chosen, gives the keys
  // back to the control they were in (from; the bar's own when null).
  void sKeysBackOnEscape(const QPointer<QWidget>& from);
  // What an opening does: the window list, and the handler unless it has
  // run for this opening already. The program runs it itself for a pop-up,
  // before it shows.
  void sOpeningRun(bool handler);

  Menus* owner_;
  std::string name_;
  int index_;
  std::string caption_;
  bool enabled_ = true;
  bool checked_ = false;
  bool visible_ = true;
  int kind_ = 0;
  QAction* action_ = nullptr;
  QMenu* menu_ = nullptr;
  QMdiArea* windowArea_ = nullptr;
  std::vector<QAction*> windowActions_;
  // The handler has run for the opening under way (the menu shown again after
  // its held boxes, or a pop-up whose handler ran before it was shown).
  bool opened_ = false;
};

// A menu entry array: elements with indexes, in index order at one place of
// their parent menu, created (Load) and removed (Unload) at run time.
class MenuArray : public QObject {
  Q_OBJECT
public:
  const std::string& Name() const { return name_; }
  // Creates element i (visible, enabled, empty caption) in index order; an
  // existing element is returned as it is.
  MenuItem* Load(int index);
  void Unload(int index);
  MenuItem* item(int index) const;  // null when not loaded
  MenuItem& operator()(int index) const { return *item(index); }
  bool exists(int index) const { return item(index) != nullptr; }
  int Count() const { return static_cast<int>(items_.size()); }
  int LBound() const;  // -1 when empty
  int UBound() const;  // -1 when empty

  // Runs with the element's index when an element is chosen.
  std::function<void(int index)> Click;

  // The kind of every element, those loaded later included.
  void setKind(int kind);

private:
  friend class Menus;
  MenuArray(Menus* owner, QMenu* parent, std::string name);

  Menus* owner_;
  QMenu* parent_;
  std::string name_;
  QAction* end_;  // invisible marker after the last element
  std::map<int, MenuItem*> items_;
  int kind_ = 0;
};

// Closes every menu and pop-up list that is open, before a modal window comes
// up: an open menu keeps the keys and the pointer for itself.
void sMenusClose();

class Menus : public QObject {
  Q_OBJECT
public:
  explicit Menus(QMenuBar* bar, QObject* parent = nullptr);
  ~Menus() override;

  // A menu of the menu bar; with visible false a pop-up menu that windows
  // show as their context menu.
  MenuItem* addMenu(const std::string& name, const std::string& caption, bool visible = true);
  // An entry of the menu bar that is itself a command.
  MenuItem* addBarItem(const std::string& name, const std::string& caption);
  // An entry of a menu; caption "-" makes a separator.
  MenuItem* addItem(MenuItem* parent, const std::string& name, const std::string& caption);
  // A submenu inside a menu.
  MenuItem* addSubmenu(MenuItem* parent, const std::string& name, const std::string& caption);
  // An entry array at the current end of the menu.
  MenuArray* addArray(MenuItem* parent, const std::string& name);

  MenuItem* item(const std::string& name) const;  // null when unknown
  MenuItem& operator[](const std::string& name) const { return *item(name); }
  MenuArray* array(const std::string& name) const;

  // Shows the menu at the mouse pointer and returns after the chosen entry's
  // Click has run (nothing runs when the menu is dismissed).
  void PopupMenu(MenuItem* menu);
  // Tests replace the user's choice: the chooser gets the opened menu and
  // returns the entry to choose, or null to dismiss it.
  static void setPopupChooser(std::function<MenuItem*(MenuItem* menu)> chooser);

  // Every chosen command (an entry of the bar or a pop-up, by the pointer,
  // its keys or its shortcut) passes the gate before its Click runs; false
  // refuses it. The program decides there, by the entry's Kind, what a
  // command may do while a job of its own holds the data.
  void setGate(std::function<bool(MenuItem& item)> gate) { gate_ = std::move(gate); }

private:
  friend class MenuItem;
  friend class MenuArray;
  MenuItem* make(const std::string& name, int index);
  void runChosen(MenuItem* item);

  QMenuBar* bar_;
  std::map<std::string, MenuItem*> items_;
  std::map<std::string, MenuArray*> arrays_;
  std::map<QAction*, MenuItem*> byAction_;
  std::function<bool(MenuItem&)> gate_;
  int popupDepth_ = 0;
};

}  // namespace hm
