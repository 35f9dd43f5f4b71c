#pragma once
// The related-information grid 関連情報の一覧表示: for one piece chosen in the
// overview grid, the week of every related teacher, class, room and subject
// as the rows of one grid. The pop-up 関連情報表示 fills KanrenList and calls
// the public Form_Load (again on an open window) and Form_Paint. The cells
// are drawn by TenallGrid over gTenav3.grid; a press grabs the piece of a
// cell and a move with the left button drags it through the in-process drag
// of the grid windows; a piece dropped on a cell moves there or, on another
// teacher's, class's, room's or subject's row, changes that item of its lesson
// (the engine's drop under the auxiliary grids' rules).
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <array>
#include <map>
#include <string>

#include "platform/forms.h"
#include "platform/qt/form.h"
#include "platform/qt/form_timer.h"
#include "platform/qt/picture_box.h"
#include "views/grids/grid_pointer.h"
#include "views/grids/tenall.h"
#include "views/grids/tenav3.h"
#include "views/grids/tenav_band.h"

namespace hm {

class frmTenav3 : public Form {
  Q_OBJECT
public:
  frmTenav3();
  ~frmTenav3() override;

  // Takes the related-item list anew (also on an open window) and lays the
  // window out.
  void Form_Load();
  void Form_Paint();
  void reDisp() { Form_Resize(); }
  TenallGrid& grid() { return grid_; }

  void Check1_Click(int index);
  void Com1_Click();
  void Command1_Click(int index);
  void Command2_Click(int index);
  void Command3_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  void Command9_Click();
  void Option4_Click(int ratio);
  void Slider1_Change();
  void Timer1_Timer();
  void Hbar_Change();
  void Vbar_Change();
  void Pic1_MouseDown(int button, int shift, double x, double y);
  void Pic1_MouseMove(int button, int shift, double x, double y);
  void Pic1_MouseUp(int button, int shift, double x, double y);
  void Pic1_DragOver(QWidget* source, double x, double y, int state);
  // The drop on the grid (a later addition): the drag ends, nothing moves.
  void Pic1_DragDrop(QWidget* source, double x, double y);
  void Pic1_DblClick();

  QPushButton* Com1 = nullptr;      // 閉じる
  QPushButton* Command3 = nullptr;  // ﾀｲﾙ表示へ
  QPushButton* Command6 = nullptr;  // 一手戻し
  QPushButton* Command8 = nullptr;  // 一手戻しUndo
  QGroupBox* Frame3 = nullptr;      // 表示項目
  QGroupBox* Frame4 = nullptr;      // 文字サイズ
  std::array<QCheckBox*, 4> Check1{};
  QPushButton* Command9 = nullptr;         // 横幅一杯
  QPushButton* Command7 = nullptr;         // 全体表示 / 部分表示
  std::array<QPushButton*, 2> Command2{};  // |<<, >>|
  std::array<QPushButton*, 2> Command1{};  // 拡大, 縮小
  QSlider* Slider1 = nullptr;
  std::map<int, QRadioButton*> Option4;  // 12 大, 10 中, 7 小
  PictureBox* Pic1;
  QScrollBar* Vbar = nullptr;
  QScrollBar* Hbar = nullptr;
  FormTimer Timer1;

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
 void buildControls();
 void savePlace();
 void undoButtons();
 // The list row under screen row r (0 for the header row).
 int listRow(int r) const;

 PictureBox* unusedStrip2_;
 PictureBox* unusedStrip3_;
 TenallGrid grid_;
 GridPointer pointer_{gTenav3.grid, grid_};
 TenavBand band_{{*this, grid_, Pic1, Slider1, Vbar, Hbar, Command1, Command2, Command7, Check1, Option4},
                 gTenav3.grid,
                 [] { return std::string(kTenav3Section); },
                 [this] { Form_Resize(); },
                 [this] { Form_Paint(); }};
 bool loading_ = false;
 bool opened_ = false;  // the first load of this window object ran
 ReentryFlag dblFlag_, moveFlag_, dragOverFlag_, resizeFlag_, paintFlag_, command2Flag_, command6Flag_, command7Flag_,
     command8Flag_, command9Flag_, dropFlag_;
};

}  // namespace hm
