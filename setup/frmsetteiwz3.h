#pragma once
// The school-event wizard 行事の簡単設定 (frmSetteiWZ3), opened modal from the
// main window: the week grid whose periods a click marks as event or lesson
// cut, the day and period headers that mark a whole line, the legend, the
// choice of a new event or one registered before, and the registration
// (engine/edits/wizards/gyoji.h), after which the window closes.
//
//   frmsetteiwz3.cpp       layout, load, choices and buttons
//   frmsetteiwz3_draw.cpp  the grid, legend and headers, and their clicks
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <map>

#include "engine/edits/wizards/gyoji.h"
#include "platform/qt/cell_editors.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm {

class DrawSurface;

class frmSetteiWZ3 : public Form {
  Q_OBJECT
public:
  frmSetteiWZ3();

  GyojiForm& state() { return f_; }

  // Controls, by their names; all lie in Picture5.
  QWidget* Picture5 = nullptr;
  PictureBox* Picture1 = nullptr;
  PictureBox* PicY = nullptr;
  PictureBox* PicJ = nullptr;
  std::map<int, PictureBox*> Picture2;  // 1, 7, 24
  std::array<QLabel*, 3> Label1{};      // 通常, 行事, 授業カット
  std::array<QRadioButton*, 2> Option1{};
  QLabel* Labelg = nullptr;
  QLineEdit* Text1 = nullptr;
  CellCombo* ComboS = nullptr;
  QPushButton* Command1 = nullptr;  // キャンセル
  QPushButton* Command2 = nullptr;  // 全解除
  QPushButton* Command4 = nullptr;  // 指定の行事を設定する
  std::array<QLabel*, 3> Label3{};

  // Event procedures.
  void Option1_Click(int index);
  void ComboS_Change();
  void Command1_Click();
  void Command2_Click();
  void Command4_Click();
  void Picture1_MouseUp(int button, int shift, double x, double y);
  void PicY_MouseDown(int button, int shift, double x, double y);
  void PicY_MouseUp(int button, int shift, double x, double y);
  void PicJ_MouseDown(int button, int shift, double x, double y);
  void PicJ_MouseUp(int button, int shift, double x, double y);

  // Drawing on any surface (the window's boxes, or a test's recorder).
  void drawGrid(DrawSurface& s);
  void drawLegend(DrawSurface& s, int index);
  void drawDayHeader(DrawSurface& s);
  void drawPeriodHeader(DrawSurface& s);

protected:
  void Form_Unload(int& cancel) override;

private:
  void buildControls();
  void buildGrid();
  void redrawGrid();
  void closeWizard();

  GyojiForm f_;
  bool pressed_ = false;   // a press on a header box waits for its release
  bool syncing_ = false;   // ComboS being set by the window: no change event
};

}  // namespace hm
