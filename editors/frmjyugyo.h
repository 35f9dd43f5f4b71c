#pragma once
// 授業の設定 (frmJyugyo): the lesson table, one row per lesson with its ID,
// teacher, subject, class, room, number of units and one mark column per
// unit; the last row is the entry row in which a new lesson is typed.
//
// Only Form_Paint writes the grid's cells. Column 0 of each lesson row holds
// the row marker (the lesson number with its leading blank); the public
// procedures that follow changes of the lesson array (grdjyu_INS, grdjyu_DEL,
// grdjyu_PASTE, grdJyu_ALL, Form_DblClick) only resize the grid and clear
// markers, and the paint rewrites exactly the stale rows.
//
// Published by name: subJCount (lesson), grdjyu_INS, grdjyu_DEL,
// grdjyu_PASTE, grdJyu_ALL, Form_DblClick, Form_Paint, Form_Resize, and the
// grid's grdJyu.Row, grdJyu.Col, grdJyu.TopRow (a number each, a cell outside
// the grid ignored) and grdJyu.SetFocus. Other
// code calls them through the window registry; a call while the window is
// not loaded loads it hidden first (platform/form_loader.h).
//
// Files: frmjyugyo.cpp (window, load, size settings, grid maintenance),
// frmjyugyo_draw.cpp (the paint), frmjyugyo_edit.cpp (the cell editors),
// frmjyugyo_grid.cpp (the grid's events), frmjyugyo_kakutei.cpp (the
// fixed-lesson window 確定授業設定ウインドウ), frmjyugyo_cmd.cpp (the command
// buttons and the teacher picker).
#include <QLabel>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <functional>

#include "engine/checks/hours/jyugyo_dup.h"
#include "editors/editor_common.h"
#include "platform/forms.h"
#include "platform/qt/cell_editors.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

class QGroupBox;

namespace hm {

class frmJyugyo : public Form, public ItemCombos, public KakuteiPics {
  Q_OBJECT
public:
  // Creating the window runs its load.
  frmJyugyo();

  // ---- public procedures ----
  void subJCount(int16_t jyu);
  void grdjyu_INS();
  void grdjyu_DEL();
  void grdjyu_PASTE();
  void grdJyu_ALL();
  void Form_DblClick();
  void Form_Paint();

  // ---- grid events ----
  void grdJyu_DblClick();
  void grdJyu_KeyPress(int& key);
  void grdJyu_SelChange();
  void grdJyu_MouseMove(int button, int shift, double x, double y);
  void grdJyu_MouseUp(int button, int shift, double x, double y);
  void grdJyu_Scroll();

  // ---- cell editors: columns 2..5 share one pair of handlers ----
  void comboItem_KeyPress(int col, int& key);
  void comboItem_LostFocus(int col);
  void ComboN_KeyPress(int& key);
  void ComboN_LostFocus();
  void TextName_KeyPress(int& key);
  void TextName_LostFocus();

  // ---- commands ----
  void Command1_Click();
  void Command2_Click();
  void Command3_Click(int index);
  void Command4_Click(int index);
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  void Command11_Click();
  void Command12_Click();

  // ---- the fixed-lesson window of the current lesson ----
  void Picture1_Paint();
  void PicJ_Paint();
  void PicY_Paint();
  void Picture1_MouseDown(int button, int shift, double x, double y);
  void Picture1_MouseMove(int button, int shift, double x, double y);
  void Picture1_MouseUp(int button, int shift, double x, double y);

  // ---- the teacher picker of 先生サーチ, laid over the grid ----
  void Picture3_GotFocus();
  void Picture3_Paint();
  void Picture3_MouseUp(int button, int shift, double x, double y);

  // Cells written by the paint since the window was created (tests count
  // rewrites with it).
  int64_t cellWrites() const { return cellWrites_; }

  FlexGrid* grdJyu = nullptr;
  CellCombo* ComboN = nullptr;
  CellText* TextName = nullptr;
  QGroupBox* Frame2 = nullptr;
  std::array<QLabel*, 2> lblK{}, lblT{}, lblC{};
  QPushButton* Command1 = nullptr;  // 閉じる
  QPushButton* Command2 = nullptr;  // ヘルプ
  QPushButton* Command5 = nullptr;  // マークヘルプ
  QPushButton* Command6 = nullptr;  // 一手戻し
  QPushButton* Command7 = nullptr;  // 追加登録
  QPushButton* Command8 = nullptr;  // 授業削除
  QPushButton* Command9 = nullptr;  // 一手戻しUndo
  QPushButton* Command10 = nullptr; // 未設定チェック
  QPushButton* Command11 = nullptr; // 授業ＩＤ設定
  QPushButton* Command12 = nullptr; // 表示幅を戻す
  QGroupBox* Frame1 = nullptr;      // 並べ替え
  std::array<QPushButton*, 5> Command3{};  // 1 クラス順, 3 科目順, 4 先生順
  std::array<QPushButton*, 3> Command4{};  // 先生サーチ, 次へ, 前へ
  PictureBox* Picture3 = nullptr;   // teacher picker

  // ---- form-level state: it belongs to the window class and outlives a
  // close; the load resets only what it sets ----
  static inline int16_t mintDispRows = 0;
  static inline int16_t mintJyuNo = -1;
  static inline int16_t mintCurCol = -1;
  static inline int16_t mintEditStop = 0;
  static inline int16_t mintStampT = -1, mintStampL = -1, mintStampC = -1, mintStampR = -1;
  static inline int16_t mintFormMouse = 0;
  static inline int32_t mlngCellW = 0, mlngCellH = 0;
  static inline int16_t mintPicDown = 0;
  static inline int16_t mintTeaCols = 0, mintTeaRows = 0;
  static inline double msngTeaCellW = 0, msngTeaCellH = 0;
  static inline int16_t mintSearchTea = 0;

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  // Showing the window paints it, as the window's paint event would.
  void showEvent(QShowEvent* e) override;

private:
  friend class JyuGridMute;
  void buildControls();
  void sJSizeLoad();
  void sJSizeSave();
  void clearMarkers();
  void appendLesson();
  // The double-click's work on the grid's current cell: closes the open
  // editors, appends on the entry row, warns of fixed pieces, opens the
  // column's editor.
  void openCurrentCell();
  void openEditor(int col);
  void placeEditor(QWidget* box, bool widen);
  void closeEditors();
  void showFollowOn(int col, int row);
  void fillCombo(int col);
  void writeRow(int i, int16_t dup, int hiRow, bool stale);
  void setCell(int r, int c);
  void buildKakutei();
  void buildCommands();
  void bringIntoView();
  void drawTeachers();
  void searchStep(int step);
  void dialogChain(const char* first, ReentryFlag& flag, bool renumber);

  // The band-slide tool's edition shows the table and changes nothing.
  const bool tool_;

  ReentryFlag paintFlag_, selFlag_, scrollFlag_;
  ReentryFlag hoverFlag_, sortFlag_, undoFlag_, redoFlag_, addFlag_, delFlag_;
  JyugyoDupIndex dup_;
  int64_t cellWrites_ = 0;
};

}  // namespace hm
