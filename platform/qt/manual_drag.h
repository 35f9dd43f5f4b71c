#pragma once
// The manual drag of the classic controls, inside the process: a control
// begins a drag from its own mouse move (the button still held) and from then
// until the button is released every pointer move goes to the control under
// the pointer as DragOver(source, x, y, state) and the release as
// DragDrop(source, x, y), in twips of that control. The source is known by
// its object name ("Pic1", "Pic3"). No system drag and drop takes part, so
// synthesized mouse events drive it like real ones. A release over a control
// that takes no drop ends the drag and runs the source's nowhere handler.
#include <QCursor>
#include <QWidget>
#include <functional>

namespace hm {

enum DragOverState { DragEnter = 0, DragLeave = 1, DragOverOn = 2 };

struct DropTarget {
  std::function<void(QWidget* source, double x, double y, int state)> DragOver;
  std::function<void(QWidget* source, double x, double y)> DragDrop;
};

// Makes w a drop target for as long as it exists (an empty target removes it).
void setDropTarget(QWidget* w, DropTarget target);

// Begins the drag of source with its drag icon; nowhere runs when the drag
// is released over a control that takes no drop. A drag already running ends.
void sDragBegin(QWidget* source, const QCursor& icon, std::function<void()> nowhere = {});
// Ends the drag when source is dragged (any drag for nullptr).
void sDragEnd(QWidget* source = nullptr);
// The source of the running drag, or nullptr.
QWidget* fDragSource();
// Changes the icon of the running drag.
void sDragIcon(const QCursor& icon);

}  // namespace hm
