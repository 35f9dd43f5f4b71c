#pragma once
// The band-slide windows of harumoai_OB: the settings window frmMOption
// (帯スライドのオプション), the slide plan window frmsasikae (帯スライドの実行),
// whose closing runs the slide, and its band picker frmDayHourSet
// (曜日と時限の指定).
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "bandslide/core/obislide.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm::obi {

class frmMOption : public Form {
  Q_OBJECT
public:
  frmMOption();

  void com2_Click();
  void Command1_Click();
  // The test of one box; false when it refused.
  bool boxTest(QLineEdit* box);
  // Enter in a box: the test, then the focus on when it passed.
  void boxEnter(QLineEdit* box);

  QWidget* Picture1;
  QLabel* Label1;
  QPushButton *Command1, *com2;
  QLineEdit* Text1;
  std::array<QLineEdit*, 2> Text2{};
  std::array<QLineEdit*, 7> Text3{}, Text4{}, Text5{};  // [1..6]
  std::array<QLineEdit*, 3> Text6{}, Text7{};           // [1..2]
  int16_t n = 0;  // the band count when the window opened
  bool failed = false;

protected:
  void Form_Resize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QLineEdit* box(double l, double t, double w);
  // Which setting a box holds.
  bool which(QLineEdit* b, ObiBox& kind, int& row) const;
  QWidget* next(QLineEdit* b) const;
};

class frmsasikae : public Form {
  Q_OBJECT
public:
  frmsasikae();

  void Command1_Click(int index);
  void sCellMetrics();
  void Picture1_Paint();
  void PicY_Paint();
  void PicJ_Paint();
  void Picture1_DblClick();
  // Mouse and drag procedures of the three surfaces (x, y in twips).
  void surfaceDown(QWidget* surface, double x, double y);
  void surfaceMove(QWidget* surface, int button);
  void surfaceUp(QWidget* surface, double x, double y);
  void surfaceDragOver(QWidget* surface, QWidget* source);
  void surfaceDragDrop(QWidget* surface, QWidget* source, double x, double y);
  void dropNowhere();

  ObiPlan plan;
  int16_t closeMode = 1;
  int16_t fromCol = 0, fromRow = 0, dragState = 0, toCol = 0, toRow = 0;
  int16_t lastDay = 0, lastPeriod = 0;
  double cellW = 0, cellH = 0, colPitch = 0, rowPitch = 0, xOff = 0, yOff = 0;

  std::array<QPushButton*, 3> Command1{};
  QGroupBox* Frame3;
  PictureBox *PicY, *PicJ, *Picture1;

protected:
  void Form_Unload(int& cancel) override;

private:
  int colOf(double x) const;
  int rowOf(double y) const;
  void dragReset();
  void repaint();
  void sObiRunAndSave();
  QCursor dragIcon_, mouseIcon_;
  bool running_ = false;
};

class frmDayHourSet : public Form {
  Q_OBJECT
public:
  frmDayHourSet();

  void Command1_Click(int index);

  std::array<QPushButton*, 3> Command1{};
  QLabel *Label1, *Label2;
  QComboBox* ComboHH;
  int16_t closeMode = 0;
  bool changed = false;

protected:
  void Form_Unload(int& cancel) override;
};

// Registers the band-slide windows.
void sObiSlideWinInit();

}  // namespace hm::obi
