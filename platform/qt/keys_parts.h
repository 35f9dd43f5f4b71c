#pragma once
// The parts of the keys' watch (keys_back.cpp), one per concern, each with
// what it remembers of a window and its own forgetting when the window goes:
//   - KeysUser: the window the user works in;
//   - KeysHolders: the control of each window and child window that had the
//     keys last, kept through a change of a child window's state;
//   - KeysTakers: the takers (popups, modal windows) from their showing to
//     their hiding, and the way back when one has gone;
//   - IconHandBack: a window brought back from its icon hands the activation
//     to the window of its own the user was in; a disabled window activated
//     hands it back to the one that holds the user;
//   - EnabledAgain: a window enabled again (sKeysKeep, sChildFront);
//   - TopOpeners: a window of its own beside the main window gives the
//     activation, once it has closed, to the window it was opened from.
// The watch in keys_back.cpp sees the events and passes each to its part;
// the cancelled close's way back (CloseKeys) is in close_keys.cpp.
#include <QHash>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/qt/focus_back.h"

namespace hm {

// A control that can hold the keys for its window.
bool fKeysControl(const QWidget* w);
// A window that takes the keys for as long as it is shown.
bool fTaker(const QWidget* w);
// The focus of the window: Qt's own while it is active, else the control it
// gives the focus to when it is activated.
QWidget* fFocusOf(QWidget* window);
// The keys are nowhere in the window: on no control, on the window itself or
// on its menu bar with no menu lit.
bool fKeysNowhere(QWidget* window);
// The window the user works in, when it can take the keys (KeysUser).
QWidget* fUserWindow();
// The child window in front has the activation and its control the keys:
// `had` (the one the user had there, read before the activation), else the
// one the holders noted, else its own or its first; with none, the window.
void sChildFrontKeys(QMdiSubWindow* s, QWidget* had = nullptr);

// A part that remembers something of a window forgets it once the window is
// destroyed.
class KeysPart : public QObject {
public:
  explicit KeysPart(QObject* parent) : QObject(parent) {}

protected:
  void watch(QWidget* w);
  virtual void forget(const QObject* o) = 0;

private:
  QSet<const QObject*> watched_;
};

// The window the user works in: the last enabled window of the program that
// was active, other than a taker; the one before it, and whether nothing was
// typed or pressed in it since it became the user's.
class KeysUser {
public:
  void note(QWidget* w);
  // A key or a press the user gave in window.
  void acted(const QWidget* window);
  // The time of the user's last input, on the window system's clock.
  void inputAt(unsigned long time) { time_ = time; }
  unsigned long inputTime() const { return time_; }
  QWidget* user() const;
  QWidget* raw() const { return user_; }
  // The window the user was in when `w` went to its icon: a press on its
  // caption's minimise button activates it just before it goes.
  QWidget* before(const QWidget* w) const { return user_ == w && quiet_ ? prev_.data() : user_.data(); }

private:
  QPointer<QWidget> user_;
  QPointer<QWidget> prev_;
  bool quiet_ = false;
  unsigned long time_ = 0;
};

class KeysHolders : public KeysPart {
public:
  explicit KeysHolders(QObject* parent);
  QWidget* holder(const QWidget* window) const;
  // The control of the child window that had the keys last, when it is
  // still there to take them.
  QWidget* childHolder(const QMdiSubWindow* sub) const;
  void stateChanging(QMdiSubWindow* sub);

protected:
  void forget(const QObject* o) override;

private:
  QHash<const QObject*, QPointer<QWidget>> holders_;
  QHash<const QObject*, QPointer<QWidget>> childHolders_;
  QSet<const QObject*> changing_;
};

class KeysTakers : public KeysPart {
public:
  KeysTakers(QObject* parent, const KeysUser& user, const KeysHolders& holders)
      : KeysPart(parent), user_(user), holders_(holders) {}
  void taken(QWidget* taker);
  void gone(QWidget* taker);
  // The focus sent to a control of `window` by the code that showed a taker.
  void sent(const QWidget* window);
  // A taker over `window` has gone, and its way back is still to come.
  bool goneOver(const QWidget* window) const;

protected:
  void forget(const QObject* o) override;

private:
  struct Taken;
  QWidget* fUnder(QWidget* taker) const;
  static void back(const Taken& t);

  const KeysUser& user_;
  const KeysHolders& holders_;
  QHash<const QObject*, std::shared_ptr<Taken>> takers_;
  QHash<const QObject*, QPointer<QWidget>> underOf_;
  std::vector<std::shared_ptr<Taken>> goneTakers_;
};

class IconHandBack : public KeysPart {
public:
  IconHandBack(QObject* parent, const KeysUser& user) : KeysPart(parent), user_(user) {}
  void iconChange(QWidget* w, Qt::WindowStates was);
  void handOn(QWidget* w);
  void focusWent(QWindow* now);
  void handBack(QWidget* disabled);

protected:
  void forget(const QObject* o) override;

private:
  const KeysUser& user_;
  QHash<const QObject*, QPointer<QWidget>> wentFrom_;
  QHash<const QObject*, QPointer<QWidget>> backTo_;
};

class EnabledAgain : public KeysPart {
public:
  explicit EnabledAgain(QObject* parent) : KeysPart(parent) {}
  void front(QMdiSubWindow* sub);
  void keep(QWidget* view, QWidget* control, bool sent);
  // A widget enabled or disabled: a window, a child window or its view.
  void enabledChange(QWidget* w);

protected:
  void forget(const QObject* o) override;

private:
  struct Kept {
    FocusBack back;
    bool sent = false;
  };
  void enabledAgain(QWidget* view);
  void enabledNow(QWidget* view);

  QHash<const QObject*, Kept> kept_;
  QHash<const QObject*, QPointer<QMdiSubWindow>> fronts_;
  QSet<const QObject*> enabling_;
  QSet<const QObject*> disabledSubs_;
};

// A window of its own beside the main window that is no taker (a wizard, a
// set-up window, a start-up window, a preview) notes, as it is first shown,
// the window the user opened it from; closed while the user is in it, it
// gives that window the activation and its control the keys, once the close
// is done: the window manager would give the activation to the window it
// focused last, another program's after a visit there. An opener that has
// gone hands on to the window it was opened from in turn, and with none left
// the program's main window takes it. A window the close itself shows (the
// next step, the window the set-up opens) takes the activation instead; the
// messages the close brings up hold it until the last of them has gone.
class TopOpeners : public KeysPart {
public:
  TopOpeners(QObject* parent, const KeysUser& user, const KeysTakers& takers)
      : KeysPart(parent), user_(user), takers_(takers) {}
  void shown(QWidget* w);
  void hidden(QWidget* w);
  // A window enabled again: the one to go to, held disabled until the
  // close was done.
  void enabled(QWidget* w);
  // A taker gone (a message the close brought up): the activation still
  // to be given once the last of them has gone.
  void takerGone();

protected:
  void forget(const QObject* o) override;

private:
  // A close whose activation is still to be given.
  struct Pending {
    std::vector<QPointer<QWidget>> openers;
    QPointer<QWidget> gone, fresh;
    int count = 0;
  };
  void front();
  struct Opener {
    QPointer<QWidget> window;
    const QObject* key = nullptr;  // to hand on to its own opener once it is destroyed
  };
  // The windows w was opened from, nearest first, then the main window.
  std::vector<QPointer<QWidget>> fOpenersOf(const QWidget* w) const;

  const KeysUser& user_;
  const KeysTakers& takers_;
  QHash<const QObject*, Opener> openers_;
  // The window shown last within the turn of the loop under way, and how
  // many have been shown.
  QPointer<QWidget> fresh_;
  int shownCount_ = 0;
  std::shared_ptr<Pending> pending_;
};

}  // namespace hm
