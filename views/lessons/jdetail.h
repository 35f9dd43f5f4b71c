#pragma once
// views/lessons/ owns the lesson views: the tile and detail windows per class,
// teacher, subject and room (jtiles.h, this header), the all-class hours table
// frmClassJSA and the related-information tiles frmJohoV.
//
// The lesson detail windows クラスの詳細 (frmClassJS), 先生の詳細 (frmTeachJS),
// 科目の詳細 (frmLessonJS) and 教室(施設)の詳細 (frmRoomJS): one entity's lessons and lesson-group member
// rows in the grid grdJyu (lines from engine/checks/jviews/jview.h), its total of
// hours coloured by the load, 次へ / 前へ, 一手戻し / 一手戻しUndo, 幅を戻す,
// the breakdown switch CheckSS, and in-place editing: a double click (Enter,
// Space) brings the line's record up in its editor window and opens a combo
// over the cell; leaving the combo commits it (engine/edits/lessons/jview_commit.h).
// Several windows of a kind can be open, each bound to an entity index kept
// in its hidden label (lblClass, lblTeach, lblLesson, lblRoom). Sizes are
// stored under CSIZE, TSIZE, LSIZE, RSIZE.
//
// Published: Form_Paint (the refresh), Form_DblClick, the filler
// (prnClsJYUGYO, prnTeaJYUGYO, prnLsnJYUGYO, prnRomJYUGYO) and "<label>.Caption".
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "common/edition.h"
#include "engine/checks/jviews/jview.h"
#include "platform/qt/cell_editors.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"

namespace hm {

// The band-slide tool's earlier form of the class and teacher windows, which
// the windows take when this switch is on as they are created. Tile windows:
// no search, guide or tooltips, names in black, a teacher pink exactly when
// overloaded, a plain click opens the detail window, that tool's six-entry
// pop-up. Detail windows: 閉じる, 次へ, 前へ and the total only, eight
// columns of single lines without 未設定 or colours in columns 2 to 4, no
// editing (a double click only brings the record up), no stored sizes.
inline bool gJViewEarly = false;
// The earlier form is the band-slide tool's edition as well.
inline bool fJViewEarly() { return gJViewEarly || gEdition.tool; }

class JDetailWindow : public Form {
  Q_OBJECT
public:
  explicit JDetailWindow(JKind kind);
  bool early() const { return early_; }

  void Form_Paint();
  void Form_DblClick();
  void prnJYUGYO();  // the grid filler
  void Command1_Click();
  void Command4_Click();  // 次へ
  void Command5_Click();  // 前へ
  void Command9_Click();  // 一手戻し
  void Command10_Click(); // 一手戻しUndo
  void Command12_Click(); // 幅を戻す
  void CheckSS_Click();
  void grdJyu_DblClick();
  void grdJyu_KeyPress(int& key);
  void grdJyu_MouseUp(double y);
  void grdJyu_Scroll();
  // Keys and commit of a combo over the grid (one of the five below).
  void combo_KeyPress(CellCombo* box, int& key);
  void combo_LostFocus(CellCombo* box);

  JKind kind() const { return kind_; }
  int entity() const;
  void sSizeSave();
  void sSizeLoad();

  QPushButton* Command1 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command12 = nullptr;
  QPushButton* Command9 = nullptr;
  QPushButton* Command10 = nullptr;
  QLabel* Label1 = nullptr;
  QCheckBox* CheckSS = nullptr;
  FlexGrid* grdJyu = nullptr;
  QLabel* lblIndex = nullptr;  // lblClass / lblTeach / lblLesson
  CellCombo* comboR = nullptr;
  CellCombo* comboL = nullptr;
  CellCombo* comboT = nullptr;
  CellCombo* comboC = nullptr;
  CellCombo* ComboN = nullptr;

  int16_t EditSJyuNo = 0;
  int16_t EditNo = 0;
  int16_t LineCount = 0;
  int16_t iTopRow = 0;  // the grid's top row at the last mouse release over it

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;  // grdJyu_LostFocus

private:
  void setIndex(int index);
  void stepTo(int index);
  CellCombo* comboOfCol(int col) const;  // the editor over a column, or null
  int16_t itemOfCombo(const CellCombo* box) const;
  void fillCombo(CellCombo* box);
  void openCombo(CellCombo* box, int16_t value);
  void hideEditors();
  void roomOverGuide(int result);
  const char* cautionTitle() const;
  void bringUpEditor(int16_t group, int16_t no);
  void keysToGrid();

  JKind kind_;
  bool early_ = false;
  int16_t stampR_ = -1, stampL_ = -1, stampT_ = -1, stampC_ = -1;
  ReentryFlag paintFlag_, undoFlag_, redoFlag_;
  bool loading_ = true;
};

class frmClassJS : public JDetailWindow {
  Q_OBJECT
public:
  frmClassJS() : JDetailWindow(JKind::Class) {}
};
class frmTeachJS : public JDetailWindow {
  Q_OBJECT
public:
  frmTeachJS() : JDetailWindow(JKind::Teach) {}
};
class frmLessonJS : public JDetailWindow {
  Q_OBJECT
public:
  frmLessonJS() : JDetailWindow(JKind::Lesson) {}
};
class frmRoomJS : public JDetailWindow {
  Q_OBJECT
public:
  frmRoomJS() : JDetailWindow(JKind::Room) {}
};

// The opening of a detail window: the open window that shows the entity
// comes to the front in the normal state (true), otherwise a new one opens
// for it (false).
bool sJDetailOpen(JKind kind, int index);

}  // namespace hm
