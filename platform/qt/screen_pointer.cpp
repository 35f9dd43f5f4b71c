#include "platform/qt/screen_pointer.h"

#include <QApplication>
#include <QCursor>

namespace hm {

void sScreenPointerSET(int pointer) {
  if (pointer == 0) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    return;
  }
  Qt::CursorShape shape = Qt::ArrowCursor;
  if (pointer == 11) shape = Qt::WaitCursor;
  else if (pointer == 99) shape = Qt::BusyCursor;
  else return;
  // One pointer over the program at a time: a change replaces it.
  if (QApplication::overrideCursor()) QApplication::changeOverrideCursor(shape);
  else QApplication::setOverrideCursor(shape);
}

}  // namespace hm
