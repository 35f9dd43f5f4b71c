#pragma once
// What the lesson table and the lesson-group editor share: the cell combos'
// item lists, the window size settings, the load labels and the mouse state
// of the bare form.
#include <QLabel>
#include <QObject>
#include <array>
#include <cstdint>
#include <functional>

#include "engine/checks/hours/jcount_label.h"
#include "engine/checks/jviews/kakutei_view.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/cell_editors.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"

namespace hm {

// The teacher, subject, class and room lists of the cell combos (grid
// columns 2..5), refilled when their master changed since the stamp; a list
// found shorter than its master is filled whole.
void sCellListFill(CellCombo& box, int col, int16_t& stamp);

// The four item combos of grid columns 2..5 (teacher, subject, class, room)
// in the grid's face, each handing its column to the window's key and
// lost-focus handlers.
std::array<CellCombo*, 4> fItemCombosMake(QWidget* parent, const QFont& font,
                                           const std::function<void(int, int&)>& keyPress,
                                           const std::function<void(int)>& lostFocus);

// The item combos of an editor window, built together, and the one serving
// a grid column.
struct ItemCombos {
  CellCombo* comboT = nullptr;  // column 2, teachers
  CellCombo* comboL = nullptr;  // column 3, subjects
  CellCombo* comboC = nullptr;  // column 4, classes
  CellCombo* comboR = nullptr;  // column 5, rooms
  // Builds the four with fItemCombosMake.
  void sItemCombosMake(QWidget* parent, const QFont& font, const std::function<void(int, int&)>& keyPress,
                       const std::function<void(int)>& lostFocus);
  // The combo editor of a column 2..5, nullptr for any other column.
  CellCombo* comboOf(int col) const;
};

// The window size (MeW, MeH) and the 39 column widths (COLW00..COLW38) of
// an editor in its settings section: the width is at least 7900, a height
// below 4000 becomes fallbackH; colW holds the defaults of columns 0..6,
// unitW that of the unit columns.
void sEditorSizeLoad(Form& f, FlexGrid& grid, const char* section, double fallbackH, const double* colW,
                     double unitW);
void sEditorSizeSave(const Form& f, const FlexGrid& grid, const char* section);

// The teacher and class load labels: name caption (red when the count
// routine finds too many pieces) and the count.
void sJCountLabelsShow(const std::array<QLabel*, 2>& lblT, const std::array<QLabel*, 2>& lblC, const JCountLabel& tea,
                       const JCountLabel& cls);

// The fixed-lesson window (確定授業設定ウインドウ) of an editor: its label, the
// day labels above, the period labels left and the slots, at the top right
// of the window; the slots show the default explanation as tooltip.
struct KakuteiPics {
  QLabel* Label4 = nullptr;
  PictureBox* PicY = nullptr;
  PictureBox* PicJ = nullptr;
  PictureBox* Picture1 = nullptr;
};
// The width of the lesson and lesson-group editors: 7940, not 7900, so
// that the window's frame leaves the right column of the fixed-lesson grid
// (which ends at 7800) whole.
inline constexpr double kJyuFormWidth = 7940;

KakuteiPics fKakuteiPicsMake(QWidget* form);
// Builds the fixed-lesson window of an editor (a KakuteiPics itself) and
// hands the slots' mouse to the editor's Picture1_Mouse* handlers.
template <class Editor>
void sKakuteiPicsBuild(Editor& w) {
  static_cast<KakuteiPics&>(w) = fKakuteiPicsMake(&w);
  w.Picture1->MouseDown = [&w](int b, int s, double x, double y) { w.Picture1_MouseDown(b, s, x, y); };
  w.Picture1->MouseMove = [&w](int b, int s, double x, double y) { w.Picture1_MouseMove(b, s, x, y); };
  w.Picture1->MouseUp = [&w](int b, int s, double x, double y) { w.Picture1_MouseUp(b, s, x, y); };
}
// The period and the day labels of the school week.
void sKakuteiPicJPaint(PictureBox& PicJ);
void sKakuteiPicYPaint(PictureBox& PicY);
// Draws the week: per slot the mark image markOf(d, p) gives, stretched to
// the image size, its piece number and, around the selected piece, a frame.
// Returns the geometry (the cell sizes the clicks and the hover read).
KakuteiGeom sKakuteiMarksDraw(PictureBox& pic, int selectedPiece,
                              const std::function<KakuteiMark(int d, int p)>& markOf);

// The mouse over an editor's bare form (the window itself, not its
// controls): state 1 after a button went down, 2 after a move (with or
// without a button), 0 after a button came up. A button that comes up after
// going down on the form is a click, reported after the state is back at 0;
// the second press of a double-click is no click. The tracker is a child of
// the form and watches it from creation on.
class FormMouse : public QObject {
public:
  FormMouse(QWidget* form, int16_t& state, std::function<void()> click = {});

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  int16_t& state_;
  std::function<void()> click_;
  bool pressed_ = false;
};

// The editors' 一手戻す (redo false) and 一手戻しUndo (redo true) buttons:
// nothing while the program is busy or while the button's own step runs.
void sEditorUndoClick(ReentryFlag& flag, bool redo);

}  // namespace hm
