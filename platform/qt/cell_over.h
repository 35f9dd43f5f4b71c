#pragma once
// What the message loop knows of an editor laid over a grid's cell (the
// in-cell text box and list of cell_editors): the grid it edits, which takes
// the keys back once the editor's leaving has committed and hidden it.
#include <QPointer>
#include <QWidget>

namespace hm {

class CellOver {
public:
  // The grid whose cell the editor edits; null for a control of its own.
  QPointer<QWidget> Grid;
};

// The grid an in-cell editor is laid over, or null for any other control.
inline QWidget* fCellEditorGrid(const QWidget* w) {
  const auto* over = dynamic_cast<const CellOver*>(w);
  return over ? over->Grid.data() : nullptr;
}

}  // namespace hm
