#pragma once
// 選択・合同・展開・TT授業の設定 (frmSJyugyo): one lesson group at a time,
// chosen by name in ComboS, with one grid row per member row (ID, teacher,
// subject, class, room, hours and the member's part in each piece) and an
// entry row below them; type, unit count and short names above the grid.
//
// As in the lesson table only Form_Paint writes grid cells, from the row
// markers in column 0 that the public grid procedures clear.
//
// Published by name: subSJCount (member row), grdSJyu_INS, grdSJyu_DEL,
// grdSJyu_PASTE, grdSJyu_ALL, SentakuCHG, SentakuCHG2, Form_DblClick,
// Form_Paint; ComboS selects a group from other windows (setListIndex runs
// its Click).
//
// Files: frmsjyugyo.cpp (window, load, size settings, grid procedures, the
// paint), frmsjyugyo_edit.cpp (group-level editors, member editors and the
// grid's events).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstdint>

#include "platform/forms.h"
#include "platform/qt/cell_editors.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"

class QGroupBox;

namespace hm {

class frmSJyugyo : public Form {
  Q_OBJECT
public:
  frmSJyugyo();

  // ---- public procedures ----
  void subSJCount(int16_t row);
  void grdSJyu_INS();
  void grdSJyu_DEL();
  void grdSJyu_PASTE();
  void grdSJyu_ALL();
  void SentakuCHG();
  void SentakuCHG2();
  void Form_DblClick();
  void Form_Paint();
  // A click on the bare form puts the focus back on the member grid.
  void Form_Click();

  // ---- grid events ----
  void grdSJyu_DblClick();
  void grdSJyu_KeyPress(int& key);
  void grdSJyu_SelChange();
  void grdSJyu_MouseUp(int button, int shift, double x, double y);
  void grdSJyu_Scroll();

  // ---- editors ----
  void comboItem_KeyPress(int col, int& key);
  void comboItem_LostFocus(int col);
  void ComboS_Click();
  void ComboS_KeyPress(int& key);
  void ComboS_LostFocus();
  void ComboZ_Change();
  void ComboZ_LostFocus();
  void ComboN_KeyPress(int& key);
  void ComboN_LostFocus();
  void TextName_KeyPress(int& key);
  void TextName_LostFocus();
  void TextRY_KeyPress(int which, int& key);
  void TextRY_LostFocus(int which);

  void Picture1_Paint() {}
  CellCombo* comboOf(int col) const;

  FlexGrid* grdSJyu = nullptr;
  CellCombo* comboT = nullptr;
  CellCombo* comboL = nullptr;
  CellCombo* comboC = nullptr;
  CellCombo* comboR = nullptr;
  CellText* TextName = nullptr;
  CellCombo* ComboS = nullptr;
  CellCombo* ComboZ = nullptr;
  CellCombo* ComboN = nullptr;
  CellText* TextRY1 = nullptr;
  CellText* TextRY2 = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QLabel*, 2> lblK{}, lblT{}, lblC{};
  QPushButton* Command1 = nullptr;  // 閉じる
  QPushButton* Command6 = nullptr;  // 一手戻し
  QPushButton* Command7 = nullptr;  // 一手戻しUndo
  QPushButton* Command9 = nullptr;  // カラー設定
  std::array<QPushButton*, 6> Command3{};  // 変更, 追加登録, 選択授業削除, 全複写, 全貼付, 選択授業Jump
  std::array<QPushButton*, 2> Command4{};  // 次へ, 前へ

  // ---- form-level state, kept across a close ----
  static inline int16_t mintDispRows = 0;
  static inline int16_t mintSJyuNo = 0;
  static inline int16_t mintGyoNo = 0;
  static inline int16_t mintCurCol = -1;
  static inline int16_t mintEditStop = 0;
  static inline int16_t mintStampT = -1, mintStampL = -1, mintStampC = -1, mintStampR = -1;
  static inline int16_t mintFormMouse = 0;

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent* e) override;

private:
  void buildControls();
  void sSSizeLoad();
  void sSSizeSave();
  void clearMarkers();
  void resetRows(int rows);
  void piecesOff();
  void openEditor(int col);
  void placeEditor(QWidget* box);
  void closeEditors();
  void showFollowOn(int col, int row);
  void paintBody();
  void writeRow(int r, int m, bool stale);
  void unitBacks(int r, int m);
  bool hasGroup() const;

  ReentryFlag paintFlag_, selFlag_, scrollFlag_, clickFlag_;
  bool drawingType_ = false;
  bool fillingS_ = false;
};

}  // namespace hm
