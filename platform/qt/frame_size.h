#pragma once
// The whole size of a top-level window, frame included, as the twip layouts
// and the stored window sizes give it. Qt sizes a window by its inner area
// and learns the frame only when the window shows: a size asked for before
// then is set again at the show, so that a window opened at a stored size
// does not grow by its frame each time.
#include <QWidget>
#include <functional>

namespace hm {

// Calls `framed` once the window manager has framed the shown window w and w
// is in the normal state (a maximised window waits until it is shown
// normal): on a move or resize then, or found by looking a few times after
// the call, since a window framed where it stands gets no move. A wait of
// the same tag is replaced by the new one; hiding the window drops it (a
// minimise does not).
void sWhenFramed(QWidget* w, const char* tag, std::function<void()> framed);

// Moves w to whole's top-left corner and sizes it so that, with its frame
// as far as that is known, it covers whole.
void sWholeRectSET(QWidget* w, const QRect& whole);

class FrameSize {
public:
  // Moves the window to (x, y) and sizes it to the whole width and height in
  // pixels; a negative width or height keeps that side.
  void set(QWidget* w, int x, int y, int width, int height);
  // Called from the window's show event.
  void shown(QWidget* w);

private:
  int width_ = -1, height_ = -1;  // asked for while the frame was unknown
};

}  // namespace hm
