#pragma once
// How the windows of the programs behave towards each other, whatever the
// window: a change of modality never keeps blocking the other windows, a
// window placed by the program lies where the user can reach it, a cascade
// keeps each window's size, and a child window that stays on top stays above
// the others when any of them is brought to the front.
#include <QPoint>
#include <QRect>
#include <QStyle>
#include <Qt>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace hm {

// Changes how a top-level window blocks the others. Use it instead of
// setWindowModality: Qt registers a window's modality only when the window is
// shown and releases it only when it is hidden, so a change made while it is
// visible outlives the window and keeps the mouse from every other window
// after it closed. A visible window is hidden and shown again around the
// change, its signals held meanwhile, so that hiding is no closing.
void sModalitySET(QWidget* window, Qt::WindowModality modality);

// Neither minimised, maximised nor full screen.
bool fWindowNormal(const QWidget* w);
// The program's window state of w (0 normal, 1 minimised, 2 maximised), and
// Qt's states of a window with `now` set to the program's state `state`.
int fWindowStateOf(const QWidget* w);
Qt::WindowStates fWindowStatesFor(Qt::WindowStates now, int state);

// The part of w's screen (the primary screen before w has one) that windows
// may take, without the desktop's panels.
QRect fAvailableArea(const QWidget* w);

// r moved, not resized, so that it lies inside area; a rectangle larger than
// the area keeps its top-left corner (and with it the caption) inside.
QRect fFitInside(const QRect& r, const QRect& area);

// Where a child window of size r goes in the client area: moved inside it
// when it fits; one wider or taller than the area at the area's top-left
// corner, so that its caption and controls start where the area starts and
// the scroll bars reach the rest.
QRect fChildPlace(const QRect& r, const QRect& area);

// Moves a visible window inside what the user can reach: a child window of the
// main window into the client area (fChildPlace), a top-level window (frame
// included) into the available part of its screen.
void sFitVisible(QWidget* window);

// Keeps the child windows that lay inside the client area inside it when the
// area's scroll bars come (a window larger than the area brought them) and
// take their strips off it: each one they would cover is moved in, and
// back when they go. A maximised window's restore or close scrolls the area
// back where it was before the maximise took the bars away. The main
// window installs it on its area.
void sInsideUnderScrollBarsKeep(QMdiArea* area);

// Cascades the shown child windows that are neither minimised nor maximised
// from the client area's top-left corner, each one caption height lower and
// further right than the one before, each keeping its own size; a window
// that would run out of the area starts the next cascade from the corner.
// The last one ends in front.
void sCascade(QMdiArea* area);

// Brings a child window to the front, below the shown child windows that stay
// on top, as the area does when the user activates one.
void sSubWindowRaise(QMdiSubWindow* sub);

// Where a part of a child window's own caption is (a button, the window
// menu's icon, the label), in the window's pixels, as its style draws it in
// the window's present state.
QRect fCaptionPartRect(QMdiSubWindow* sub, QStyle::SubControl part);
// The part of the caption at a point of the window: a button, the icon,
// SC_TitleBarLabel anywhere else on the caption, SC_None off it.
QStyle::SubControl fCaptionPartAt(QMdiSubWindow* sub, QPoint at);

// Keeps the child window the user works in active when the main window comes
// back to the front without a widget holding the focus (it lost it while it
// was disabled behind a modeless window, or while the active child window
// disabled itself to redraw). Qt would then give the focus to the first
// child window in the focus chain, which activates it and, when the active
// one is maximised, shows it maximised over everything; the focus goes to the
// active child window instead. A child window hidden or closed while it is
// active hands the activation to the child window in front of those still
// shown, not to the next one in creation or focus order, and once the close
// is done asks `keysBack` to give the main window's keys to that window's
// control (the keys' way back, which lies above these rules: the main window
// gives its own).
void sActiveChildFocusKeep(QMdiArea* area, std::function<void(QWidget* window)> keysBack);

// A child window hidden by the program while it is maximised and active
// hands the maximise on with the activation, as the classic workspace does:
// the child window active next comes up maximised (Qt does so only for a
// window still maximised when it is removed). A hidden window removed later
// hands nothing on: its maximise went on at its hide, not to a window
// activated after that. A window whose unload puts it back to normal first
// (to keep its restored size) has ended the maximised mode there.
void sMaximiseHandOnSET(QMdiSubWindow* sub, bool handsOn);

}  // namespace hm
