#pragma once
// The pointer over the grid of a grid window (the overview grid and the
// auxiliary grid): the press that grabs, the pointer move that starts a drag
// or forgets the grab, the dwell at an edge that scrolls during a drag, and
// the release. Each window keeps one GridPointer over its own variables and
// drawer; what differs between the windows (the strip, the drag icon over a
// row, the tooltips) stays in the window.
#include <QCursor>
#include <QScrollBar>
#include <QWidget>
#include <cstdint>

#include "engine/edits/koma/tenaosi.h"
#include "views/grids/tenall.h"
#include "views/grids/tenall_edge.h"

namespace hm {

// The drag icons of the grid windows: the piece, and the piece over a row it
// does not belong to.
QCursor fPieceDragIcon();
QCursor fPieceOtherRowIcon();

// Screen cell along one axis: Int(pos / size), a size below 1 taken as 1; a
// negative result becomes 0 when clampNegative.
int16_t fCellOf(double pos, double size, bool clampNegative = true);

// A drop source of the grid windows: a grid or a remaining-piece strip.
bool fFromGridOrStrip(const QWidget* source);

// Opens the main window's pop-up menu `name` at the pointer; its command
// runs before this returns.
void sMainPopup(const char* name);

class GridPointer {
public:
  GridPointer(TenallVars& vars, TenallGrid& grid) : v_(vars), grid_(grid) {}

  // A press on the grid at (x, y): records its cell and point and grabs the
  // piece there. select: the press also selects the piece (the overview
  // grid). True when the engine's grab says so.
  bool press(int shift, double x, double y, bool select);

  // A pointer move: the Shift state and the cell under the pointer are
  // kept. With the left button alone over a grabbed piece it tells whether
  // the pointer has left the press (more than 10 twips, another cell, or the
  // band at the right or bottom edge of a width × height grid).
  bool moved(int button, int shift, double x, double y, double width, double height);

  // Starts the drag of source: the drag icon, the proposal search and the
  // rows of the grabbed piece with their verdicts. iconSet is the flag that
  // the drag marks follow from now on. False during a run.
  bool dragStart(QWidget* source, bool& iconSet);

  // Whether a move without a drag forgets the grab: nothing grabbed, or a
  // grab in the room list.
  static bool fForgets();
  // Forgets the grab and ends the drags of the sources. True when the grid
  // showed a drag preview and needs its repaint (not with band numbers).
  bool forget(std::initializer_list<QWidget*> sources);

  // One drag-over event at (x, y): the edge dwell, and a step of the scroll
  // bars when it is due (their change handling redraws the grid).
  void edgeScroll(double x, double y, double width, double height, QScrollBar* hbar, QScrollBar* vbar);
  // A drag over the grid at (x, y): the drop cell there, then edgeScroll.
  void dragOver(double x, double y, double width, double height, QScrollBar* hbar, QScrollBar* vbar);

  // A drop of source at (x, y): the drag ends; from a grid or a remaining
  // strip the engine's drop on the cell there (Ignored for another source),
  // under the window's verdict rules.
  DropResult drop(QWidget* source, double x, double y, DropRules rules = {});

  // A release: its cell, the pop-up menu for the right button, then the
  // grab is forgotten.
  void release(int button, double x, double y, const char* popup);

  int16_t downCol = 0, downRow = 0, upCol = 0, upRow = 0;
  double Xon = 0, Yon = 0;
  EdgeScroll edge;
  int16_t teianFree = 0, teianPush = 0;

private:
  TenallVars& v_;
  TenallGrid& grid_;
};

}  // namespace hm
