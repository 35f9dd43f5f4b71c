#pragma once
// The auxiliary overview grid 補助一覧表示: a second, independent view of the
// whole timetable beside the overview grid, rows of teachers, classes or
// room seats against the usable slots of the week, in four named screen
// designs of its own. The cells are drawn by TenallGrid over gTenav.grid;
// the arithmetic of the opening and of the fit buttons is in tenav.h.
//
// A press grabs the piece of a cell, a pointer move with the left button
// drags it through the in-process drag of the grid windows; pieces dragged
// from the overview grid are taken over this grid too and dropped on it
// through the engine's drop of the grid windows.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <array>
#include <map>

#include "platform/forms.h"
#include "platform/qt/form.h"
#include "platform/qt/form_timer.h"
#include "platform/qt/picture_box.h"
#include "views/grids/grid_pointer.h"
#include "views/grids/tenall.h"
#include "views/grids/tenav.h"
#include "views/grids/tenav_band.h"

namespace hm {

class frmTenav2 : public Form {
  Q_OBJECT
public:
  // Creating the window runs its opening.
  frmTenav2();
  ~frmTenav2() override;

  void Form_Paint();
  void reDisp() { Form_Resize(); }
  TenallGrid& grid() { return grid_; }

  void Check1_Click(int index);
  void Com1_Click();
  void Command1_Click(int index);
  void Command2_Click(int index);
  void Command7_Click();
  void Command9_Click();
  void Option1_Click(int index);
  void Option2_Click(int index);
  void Option2_DblClick(int index);
  void Option4_Click(int ratio);
  void Slider1_Change();
  void Timer1_Timer();
  void Hbar_Change();
  void Vbar_Change();
  // The pointer over the grid: the grab, the drag start, the tooltip of the
  // cell under it, the pop-up menu at a right release.
  void Pic1_MouseDown(int button, int shift, double x, double y);
  void Pic1_MouseMove(int button, int shift, double x, double y);
  // A piece dragged over the grid: scrolling at the edges, and the drag icon
  // tells whether the row under the pointer is the piece's.
  void Pic1_DragOver(QWidget* source, double x, double y, int state);
  void Pic1_MouseUp(int button, int shift, double x, double y);
  // Detail sheets of the cell of the last release over the grid.
  void Pic1_DblClick();
  // The drop on the grid: the shared drop of the grid windows on the cell.
  void Pic1_DragDrop(QWidget* source, double x, double y);

  QPushButton* Com1 = nullptr;             // 閉じる
  QGroupBox* Frame1 = nullptr;             // 一覧
  QGroupBox* Frame2 = nullptr;             // 画面デザイン
  QGroupBox* Frame3 = nullptr;             // 表示項目
  QGroupBox* Frame4 = nullptr;             // 文字サイズ
  std::array<QRadioButton*, 3> Option1{};  // 先生, クラス, 教室
  std::array<QRadioButton*, 5> Option2{};  // デザイン１..４ at 1..4
  std::map<int, QRadioButton*> Option4;    // 12 大, 10 中, 7 小
  std::array<QCheckBox*, 4> Check1{};
  QPushButton* Command9 = nullptr;         // 横幅一杯
  QPushButton* Command7 = nullptr;         // 全体表示 / 部分表示
  std::array<QPushButton*, 2> Command2{};  // |<<, >>|
  std::array<QPushButton*, 2> Command1{};  // 拡大, 縮小
  QSlider* Slider1 = nullptr;
  PictureBox* Pic1;  // the grid
  QScrollBar* Vbar = nullptr;
  QScrollBar* Hbar = nullptr;
  FormTimer Timer1;

protected:
  void Form_Load();
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildControls();
  void setDesignCaption(int n, const std::string& name);

  // The drawer's two strips, never shown: this window has none.
  PictureBox* unusedStrip2_;
  PictureBox* unusedStrip3_;
  TenallGrid grid_;
  bool loading_ = false;
  GridPointer pointer_{gTenav.grid, grid_};
  TenavBand band_{{*this, grid_, Pic1, Slider1, Vbar, Hbar, Command1, Command2, Command7, Check1, Option4},
                  gTenav.grid,
                  [] { return fTenavSection(); },
                  [this] { Form_Resize(); },
                  [this] { Form_Paint(); }};
  ReentryFlag dblFlag_, moveFlag_, dragOverFlag_, dropFlag_, resizeFlag_, paintFlag_, command2Flag_, command7Flag_,
      command9Flag_;
};

}  // namespace hm
