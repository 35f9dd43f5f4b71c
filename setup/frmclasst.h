#pragma once
// The exam sheet of one grade 試験時間割の詳細 (frmClassT): the grade's exam
// class as a grid of the exam week with its legend. A right click switches
// an exam period for the grade, a left click sets the period's exam subjects
// and standby teachers (engine/exam/shiken_sheet); 次へ and 前へ step through
// the classes. Several sheets may be open, each found again by its class
// index published as "lblClass.Caption".
//
// Published: Form_Paint, Form_DblClick, Picture1_Paint.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "engine/exam/shiken_sheet.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm {

class frmClassT : public Form {
  Q_OBJECT
public:
  frmClassT();

  int classIndex() const { return iClass; }
  const ShikenGeom& geom() const { return geom_; }
  int16_t currentGroup() const { return CurrentSJyu; }

  void Form_Paint();
  void Form_DblClick();
  void Picture1_Paint();
  void Command1_Click();
  void Command4_Click();
  void Command5_Click();
  void Picture1_MouseDown();
  void Picture1_MouseMove(double x, double y);
  void Picture1_MouseUp(int button, double x, double y);

  QPushButton* Command1 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;
  QLabel* lblClass = nullptr;
  QGroupBox* Frame2 = nullptr;
  std::array<QLabel*, 3> Label2{};
  std::array<PictureBox*, 2> Picture2{};
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QFrame* Line1 = nullptr;
  std::array<QLabel*, 2> txtName{};
  PictureBox* Picture1 = nullptr;

protected:
  void Form_Resize() override;

private:
  void design();
  void load();
  void step(int delta);
  void nameShow();

  int iClass = 0;
  int16_t CurrentSJyu = 0;
  double CellFont = 9;
  int16_t TopDigit = 0, ModeDigit = 0;
  bool Pressed = false;
  bool TipBusy = false;
  bool painting_ = false;
  ShikenGeom geom_{};
};

}  // namespace hm
