#pragma once
// The overview grid ＡＩ一覧表示: the whole timetable as one grid of teacher,
// class or room rows against the slots of the week, with the auxiliary strip
// and the remaining-piece strip under it, four screen designs kept in the
// settings, and the buttons that zoom, reshape and switch the view.
//
//   frmtenall2.cpp          controls, opening, layout pass, repaint, closing,
//                           scrolling, timer, tooltips
//   frmtenall2_design.cpp   screen designs, view kind, strip size, character size
//   frmtenall2_buttons.cpp  shown items and the buttons
//   frmtenall2_drag.cpp     grab, drag, drop and the pointer over the grid and
//                           the remaining-piece strip
//   frmtenall2_dblclick.cpp double-clicks on the grid and the strips (detail
//                           sheets)
// The drawing itself is TenallGrid (tenall.h); the window-level variables
// are gTenall and outlive the window.
//
// Published procedures: Form_Paint, reDisp, Disp0, Disp1, Disp2,
// siCRLTJSClear, sNarabiSET; values Option1 (the view kind) and
// Timer1.Enabled. Procedures Option1_Click (kind), Timer1_Enable and
// Form_Enable let a creation run choose the view and start the live repaint.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <array>
#include <map>
#include <string>

#include "common/edition.h"
#include "platform/forms.h"
#include "platform/qt/form.h"
#include "platform/qt/form_timer.h"
#include "platform/qt/picture_box.h"
#include "engine/edits/koma/tenaosi.h"
#include "views/grids/tenall.h"
#include "views/grids/grid_pointer.h"
#include "views/grids/tenall_edge.h"

namespace hm {

class frmTenall2 : public Form {
  Q_OBJECT
public:
  // Creating the window runs its opening.
  frmTenall2();
  ~frmTenall2() override;

  // Public procedures.
  void Form_Paint();
  void reDisp() { Form_Resize(); }
  void Disp0(int start) { grid_.Disp0(start); }
  void Disp1(int i, int j, int mark) { grid_.Disp1(i, j, mark); }
  void Disp2(int c, int row) { grid_.Disp2(c, row); }
  void siCRLTJSClear() { grid_.siCRLTJSClear(); }
  TenallGrid& grid() { return grid_; }

  // Event procedures.
  void Check1_Click(int index);
  void ChkDisp2_Click();
  void Com1_Click();
  void Command1_Click(int index);
  void Command2_Click(int index);
  void Command3_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  void Command11_Click();
  void Command4_Click();
  void Command12_Click();
  void Option1_Click(int index);
  void Option2_Click(int index);
  void Option2_DblClick(int index);
  void Option3_Click(int index);
  void Option4_Click(int index);
  void Slider1_Change();
  void Timer1_Timer();
  void Hbar_Change();
  void Vbar_Change();
  void Hbar2_Change();
  void Pic1_MouseDown(int button, int shift, double x, double y);
  void Pic1_MouseMove(int button, int shift, double x, double y);
  void Pic1_MouseUp(int button, int shift, double x, double y);
  void Pic1_DragOver(QWidget* source, double x, double y, int state);
  void Pic1_DragDrop(QWidget* source, double x, double y);
  void Pic3_MouseDown(int button, int shift, double x, double y);
  void Pic3_MouseMove(int button, int shift, double x, double y);
  void Pic3_MouseUp(int button, int shift, double x, double y);
  void Pic3_DragOver(QWidget* source, double x, double y, int state);
  void Pic3_DragDrop(QWidget* source, double x, double y);
  void Pic1_DblClick();
  void Pic2_DblClick();
  void Pic3_DblClick();

  // Controls (names as the window gives them).
  QPushButton* Com1 = nullptr;                 // 閉じる
  QPushButton* Command3 = nullptr;             // オプション
  QPushButton* Command6 = nullptr;             // 一手戻し
  QPushButton* Command8 = nullptr;             // 一手戻しUndo
  QPushButton* Command11 = nullptr;            // 補助一覧表示
  QPushButton* Command9 = nullptr;             // 横幅一杯
  QPushButton* Command7 = nullptr;             // 全体表示 / 部分表示
  std::array<QPushButton*, 2> Command1{};      // 拡大, 縮小
  std::array<QPushButton*, 2> Command2{};      // |<<, >>|
  QPushButton* Command4 = nullptr;             // 残り駒処理
  QPushButton* Command5 = nullptr;             // マークヘルプ
  QPushButton* Command10 = nullptr;            // 最後に外した駒を表示
  QPushButton* Command12 = nullptr;            // 赤駒自動振替
  QGroupBox* Frame1 = nullptr;                 // 一覧
  QGroupBox* Frame2 = nullptr;                 // 画面デザイン
  QGroupBox* Frame3 = nullptr;                 // 残り駒欄の表示数
  QGroupBox* Frame4 = nullptr;                 // 文字サイズ
  QGroupBox* Frame5 = nullptr;                 // 表示項目
  std::array<QRadioButton*, 3> Option1{};      // 先生, クラス, 教室
  std::array<QRadioButton*, 5> Option2{};      // デザイン１..４ at 1..4
  std::array<QRadioButton*, 4> Option3{};      // 10, 20, 30, 40
  std::map<int, QRadioButton*> Option4;        // 12 大, 10 中, 7 小
  std::array<QCheckBox*, 4> Check1{};
  QCheckBox* ChkDisp2 = nullptr;
  QSlider* Slider1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  PictureBox* Pic1;  // the grid
  PictureBox* Pic2;  // the auxiliary strip
  PictureBox* Pic3;  // the remaining-piece strip
  QScrollBar* Vbar = nullptr;
  QScrollBar* Hbar = nullptr;
  QScrollBar* Hbar2 = nullptr;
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
  void publishProcedures();
  // Design and view-setting reads of the opening.
  void loadDesign();
  void loadStripSize();
  std::string section() const;
  void saveSizes();
  void sButtonStates();
  void sStripScroll(bool fromLayout);
  void sVScrollReDisp();
  void sHScrollReDisp();
  // Sets a check box from code; runs its click handling when the value changes.
  void setCheck1(int index, int value);
  void setCheckDisp2(int value);
  void setDesignCaption(int n, const std::string& name);
  void escStop(int keyAscii);
  // The grid and strips without the settings write (pointer moves).
  void sRepaintGrid();
  // Drag and drop (frmtenall2_drag.cpp).
  void wireDrag();
  void wireDblClick();
  void sDragStart(QWidget* source);
  // A drop in the tool's edition.
  void sToolDrop(QWidget* source);
  // Forgets the grab: nothing to drag any more, previews go.
  void sGrabForget();
  // Day, period and row of grid cell (c, r) as a drop place.
  DropPlace fCellPlace(int c, int r) const;
  int fStripPos(double x) const;

  // Drag state: the cell and point of the last press, the release cell, the
  // strip slot of the last press or release, the edge dwell and the two
  // counts of the last drag start's search.
  int16_t iNokoriPos = 0;
  double XonN = 0, YonN = 0;
  ReentryFlag dropFlag_, dragOverFlag_, nokoriDropFlag_, pic1DblFlag_, pic2DblFlag_, pic3DblFlag_;

  TenallGrid grid_;
  GridPointer pointer_{gTenall, grid_};
  ReentryFlag resizeFlag_, paintFlag_, moveFlag_, command2Flag_, command6Flag_, command7Flag_, command8Flag_,
      command9Flag_;
  // The eight sizes as last written, so an unchanged repaint writes nothing.
  std::string savedSizes_;
  bool loading_ = false;
  // The band-slide tool's edition: three sizes, fewer controls, a drag that
  // only shows the verdicts (its drop changes nothing), no menus, no keys.
  const bool tool_;
  void applyToolEdition();
};

// The window's section of the current design: "SIZE" & sSizeNo.
std::string fTenallSection();
// Font size of a design button that shows a name of n characters.
double fDesignNameFont(int n);

}  // namespace hm
