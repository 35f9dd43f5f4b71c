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
// grid's events), frmsjyugyo_kakutei.cpp (the fixed-lesson window),
// frmsjyugyo_cmd.cpp (the command buttons).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstdint>

#include "editors/editor_common.h"
#include "platform/forms.h"
#include "platform/qt/cell_editors.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"
#include "common/records.h"

class QGroupBox;

namespace hm {

// Default widths of grid columns 0..6 (column 6 the member's hours); the
// unit columns are as in the lesson table.
inline constexpr double kSJyuColWidths[7] = {0, 980, 1080, 1080, 900, 900, 460};

class frmSJyugyo : public Form, public ItemCombos, public KakuteiPics {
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

  // ---- the fixed-lesson window of the current group ----
  void Picture1_Paint();
  void PicJ_Paint();
  void PicY_Paint();
  void Picture1_MouseDown(int button, int shift, double x, double y);
  void Picture1_MouseMove(int button, int shift, double x, double y);
  void Picture1_MouseUp(int button, int shift, double x, double y);

  FlexGrid* grdSJyu = nullptr;
  CellText* TextName = nullptr;
  CellCombo* ComboS = nullptr;
  CellCombo* ComboZ = nullptr;
  CellCombo* ComboN = nullptr;
  CellText* TextRY1 = nullptr;
  CellText* TextRY2 = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QLabel*, 2> lblK{}, lblT{}, lblC{};
  QPushButton* Command1 = nullptr;   // 閉じる
  QPushButton* Command2 = nullptr;   // ヘルプ
  QPushButton* Command5 = nullptr;   // マークヘルプ
  QPushButton* Command6 = nullptr;   // 一手戻し
  QPushButton* Command7 = nullptr;   // 一手戻しUndo
  QPushButton* Command8 = nullptr;   // 並べ替え
  QPushButton* Command9 = nullptr;   // カラー設定
  QPushButton* Command10 = nullptr;  // 未設定チェック
  QPushButton* Command11 = nullptr;  // 授業ＩＤ設定
  QPushButton* Command12 = nullptr;  // 表示幅を戻す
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
  static inline int16_t mintPicDown = 0;
  static inline int32_t mlngCellW = 0, mlngCellH = 0;
  // The copy of 全複写 for 全貼付 (whose button a new window keeps disabled
  // until the first 全複写).
  static inline SJyugyoRec mSJyuCopy{};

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

  void buildKakutei();
  void buildCommands();
  int16_t groupAdd();
  void groupShow(int16_t g);
  void gridReset();

  // The band-slide tool's edition shows the groups and changes nothing.
  const bool tool_;

  ReentryFlag paintFlag_, selFlag_, scrollFlag_, clickFlag_;
  ReentryFlag picFlag_, hoverFlag_, cmd3Flag_, cmd4Flag_, undoFlag_, redoFlag_;
  bool drawingType_ = false;
  bool fillingS_ = false;
};

}  // namespace hm
