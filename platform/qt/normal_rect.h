#pragma once
// The rectangle a top-level window has in the normal state (frame included),
// as the program keeps it for itself, and when the window is to be put back
// there. Qt cannot be asked for it: its normal geometry takes the window's
// geometry the moment Qt hears of the normal state, and a window manager may
// send that state before it has put the window back, or never put it back
// (one that lost its own record during a minimise leaves the window at the
// maximised size, or at the screen's corner). So the record changes only by
// the program's own placing and by a move or resize that has settled while
// the window is framed in the normal state and is not on its way back to it;
// a window that comes (back) to the normal state is put at the record, and
// looked at once more when it has settled there.
#include <QRect>

namespace hm {

class NormalRect {
public:
  // The program places the window at whole.
  void placed(const QRect& whole) { rect_ = whole; }
  // The program shows the window (one shown maximised or minimised waits
  // for the normal state), or Qt reports its new state.
  void shown(bool normal);
  void stateChanged(bool normal);
  // The window is framed in the normal state, at whole: the rectangle it is
  // to be put at, or an invalid one when it stays where it is.
  QRect framed(const QRect& whole);
  // A move or resize has settled with the window at whole: records it, or,
  // right after a window coming back to the normal state was put at the
  // record, gives the record once more when the window is elsewhere (an
  // invalid rectangle otherwise).
  QRect settled(const QRect& whole, bool normal, bool framed);
  // The window's rectangle as the program reads it: the record while the
  // window is maximised or minimised, or on its way back from there, else
  // where the window is.
  QRect current(const QRect& whole, bool normal) const;
  const QRect& rect() const { return rect_; }
  // Waiting to be put at the record once it is framed in the normal state.
  bool due() const { return due_; }

private:
  QRect rect_;
  bool normal_ = true;  // the last state heard of
  bool due_ = false;
  bool back_ = false;   // back in the normal state, not yet settled at the record
  bool check_ = false;  // put at the record: the next settle looks whether it stayed
};

}  // namespace hm
