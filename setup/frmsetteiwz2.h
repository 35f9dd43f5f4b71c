#pragma once
// 簡単授業設定 (frmSetteiWZ2): the lessons of a school entered one grade page
// at a time in one grid, kept in the easy-setting rows of common/kantan, and
// the choice dialog before it (frmSetteiWZ2a) when lessons exist already.
//
// The grid's rows reach the row table only when the page is stored
// (sUpdateKantanN: page change, save, the lesson-adding wizard, finishing),
// and only the page drawing (Form_Paint) fills the grid from the table; a
// system repaint never runs it, so rows not stored yet are never lost.
//
// Published by name: grdjyu_BUN (the answer), grdjyu_INS, grdjyu_DEL,
// grdjyu_PASTE, grdjyu_COPY, sUpdateKantanN, ComboN_LostFocus, Form_Paint,
// textID_LostFocus, TextName_LostFocus, Hide and sKantanPickRow (a row of
// the 授業追加登録 ウイザード's pick: nine cell texts).
//
// Files: frmsetteiwz2.cpp (load, pages, buttons, closing),
// frmsetteiwz2_edit.cpp (the six cell editors), frmsetteiwz2_rows.cpp (the
// row operations of the pop-up menu), frmsetteiwz2a.cpp (the choice dialog).
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/kantan/kantangrid.h"
#include "platform/forms.h"
#include "platform/qt/cell_editors.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"
#include "platform/qt/form_timer.h"

namespace hm {

class frmSetteiWZ2 : public Form {
  Q_OBJECT
public:
  // Creating the window runs its load.
  frmSetteiWZ2();

  // ---- public procedures ----
  void grdjyu_INS();
  void grdjyu_DEL();
  void grdjyu_PASTE();
  void grdjyu_COPY();
  void grdjyu_BUN(const std::string& answer);
  void sUpdateKantanN();
  void Form_Paint();
  // Fills the empty last row with a picked row and adds a new empty row;
  // the cells written lose the mark colour of incomplete cells, and the
  // group-name box takes the row's group name.
  void sKantanPickRow(const KantanGridRow& row);

  // ---- buttons ----
  void ComMAE_Click();
  void ComTugi_Click();
  void Command1_Click();  // 簡単設定を保存
  void Command2_Click();  // ヘルプ
  void Command3_Click();  // 科目追加
  void Command4_Click();  // 先生追加
  void Command5_Click();  // 授業追加登録 ウイザード
  void Command6_Click();  // 簡単設定を読込

  // ---- grid events ----
  void grdJyu_DblClick();
  void grdJyu_KeyPress(int& key);
  void grdJyu_MouseUp(int button, int shift, double x, double y);
  void grdJyu_Scroll();

  // ---- cell editors ----
  void comboL_KeyPress(int& key);
  void comboL_LostFocus();
  void comboT_KeyPress(int& key);
  void comboT_LostFocus();
  void ComboN_KeyPress(int& key);
  // False when it refused the typed units (its message shown, the keys back
  // in the box).
  bool ComboN_LostFocus();
  void TextName_KeyPress(int& key);
  void TextName_LostFocus();
  void textClass_KeyPress(int& key);
  void textClass_LostFocus();
  void textID_KeyPress(int& key);
  void textID_LostFocus();

  int16_t page() const { return page_; }
  const KantanPages& pages() const { return pages_; }

  FlexGrid* grdJyu = nullptr;
  CellCombo* comboL = nullptr;
  CellCombo* comboT = nullptr;
  CellCombo* ComboN = nullptr;
  CellText* TextName = nullptr;
  CellText* textClass = nullptr;
  CellText* textID = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* ComMAE = nullptr;
  QPushButton* ComTugi = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  QPushButton* Command6 = nullptr;

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;

private:
  void buildControls();
  void labelSet();
  void combosFill(bool always);
  // Editors
  void placeEditor(QWidget* box);
  // Enter commits and moves on to enterCol; Esc puts the cell's value back
  // into the editor, commits and stays in col. Other keys go to the editor.
  void editorKey(int& key, int col, int enterCol, const std::function<void()>& restore,
                 const std::function<void()>& commit);
  // 科目追加 / 先生追加.
  void masterAdd(bool subject);
  // Commits the open editor; false when it refused its entry.
  bool commitOpen();
  void gridAt(int col, int row);
  void cellSet(int r, int c, const std::string& text, bool pinkRule);
  void cellNormal(int r, int c, const std::string& text);
  std::string cell(int r, int c) const { return grdJyu->TextMatrix(r, c); }
  int lastRow() const { return grdJyu->Rows() - 1; }
  // The rows of the same group as row r (group number not empty nor "0"),
  // first to the one before the entry row.
  template <class F> void forGroup(int r, F f);
  // Row operations
  void rowMove(int from, int to);
  int popRow() const;
  void opBegin(int& c1, int& r1);
  void opEnd(int c1, int r1);

  int16_t page_ = 0;
  KantanPages pages_;
  int editRow_ = 1;
  int16_t stampL_ = -1, stampT_ = -1;
  ReentryFlag paintFlag_, wizardFlag_, insFlag_, delFlag_, pasteFlag_, copyFlag_, bunFlag_;
};

class frmSetteiWZ2a : public Form {
  Q_OBJECT
public:
  frmSetteiWZ2a();

  QLabel* Label1 = nullptr;
  std::array<QRadioButton*, 3> Option1{};
  QPushButton* Command1 = nullptr;
  FormTimer Timer1;

  void Command1_Click();
  void Timer1_Timer();

protected:
  void Form_Unload(int& cancel) override;

private:
  bool decided_ = false;
};

}  // namespace hm
