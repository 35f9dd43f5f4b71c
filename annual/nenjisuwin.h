#pragma once
// The tally windows of harumonen: one class or teacher at a time
// (frmJyuDilgClass, frmJyuDilgTea), the matrices of all classes and all
// teachers (frmJyuDilgClassA, frmJyuDilgTeaA) and the possible lesson hours
// of the calendar (frmJisuSum). They choose, call the tallies and format.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "annual/core/nenjisu.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm::nen {

// クラス単位の年間時数計算 / 先生単位の年間時数計算.
class frmJyuDilg : public Form {
  Q_OBJECT
public:
  explicit frmJyuDilg(bool teacher);
  void cmbJyuDilg1_Click();
  void ComCal_Click(int index);
  void comJyu1_Click(int index);
  void gridClear();
  void gridDisp();

  QLabel* Label1;
  QComboBox* cmbJyuDilg1;
  QPushButton* ComCal[2];
  QLabel *Label3, *grd1lblTotal, *Label7;
  QPushButton* comJyu1[3] = {};
  FlexGrid* grid = nullptr;
  int listed = 0;  // entries of the list (the teacher window leaves group texts out)

protected:
  void Form_Resize() override;

private:
  bool teacher_;
  bool selecting_ = false;
};

// クラスの授業実績一覧 (with 偏差表示) / 先生の授業実績一覧.
class frmJyuDilgA : public Form {
  Q_OBJECT
public:
  explicit frmJyuDilgA(bool teacher);
  // Builds the matrix: heads, tallies, figures, averages and colours.
  void build();
  void comJyu1_Click(int index);

  QPushButton* comJyu1[3] = {};
  QCheckBox* Check1 = nullptr;  // class matrix only
  QLabel *Label1, *Label2;
  FlexGrid* grid = nullptr;
  NenJisuMatrix matrix;

protected:
  void Form_Resize() override;

private:
  bool teacher_;
};

// 期間内の授業可能時数.
class frmJisuSum : public Form {
  Q_OBJECT
public:
  frmJisuSum();
  void Picture1_Paint();
  void PicJ_Paint();
  void PicY_Paint();

  QPushButton* Command1;
  QLabel *Label1, *Label2, *LGoukei;
  PictureBox *Picture1 = nullptr, *PicJ = nullptr, *PicY = nullptr;
  NenPossibleHours hours;

protected:
  void Form_Resize() override;

private:
  double fontSize_ = 9, indent_ = 200;
};

// Draws the grid of possible and event hours on a surface of the given
// font size and indent; returns the totals line.
std::string sNenJisuSumDraw(DrawSurface& s, double width, double height, const NenPossibleHours& h, double fontSize,
                            double indent);

}  // namespace hm::nen
