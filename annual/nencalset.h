#pragma once
// The month calendar view (frmCalSet): one month of the school-year calendar
// as day boxes; a click opens the day's holiday and event setting (calendar
// mode) or its lesson settings (lesson-record mode).
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QLabel>
#include <QPushButton>

#include "annual/core/nencalview.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm::nen {

// The day boxes of a month drawn on s at its font: the box, the day with
// its minutes, the memo and the event name, each text inside its box.
void sNenCalBoxesDraw(DrawSurface& s, const std::vector<NenCalBox>& boxes);

class frmCalSet : public Form {
  Q_OBJECT
public:
  frmCalSet();
  void cmbNenGetu_Click();
  void ComCal_Click(int index);
  void ComOkCancel_Click(int index);
  void picCalender_MouseDown(double x, double y);
  // Draws the month held in the grid.
  void subpicCalenderDISP();
  // What a click on day d prepares for the day window (column c of its box).
  void dayPrepare(int d, int c);

  QLabel* Label1;
  QPushButton* ComCal[2];
  QComboBox* cmbNenGetu;
  QPushButton* ComOkCancel[4];
  PictureBox* picCalender;
  int result = 0;
  int dayOpened = 0;
  NenMonthGrid grid{};

protected:
  void Form_Unload(int& cancel) override;

private:
  bool recordMode() const { return mode_ != 0; }
  int mode_ = 0;
  int16_t help_ = 6500;
  bool clickBusy_ = false;
};

// 休業・行事の一括設定 (frmCalChilSet): lesson length, period statuses, memo
// and event of the current day, written into every day of a range of the
// working calendar when it closes with a run.
class frmCalChilSet : public Form {
  Q_OBJECT
public:
  frmCalChilSet();
  void ComOkCancel_Click(int index);
  void cmbNenGetu_Click(int index);
  void picDaySet_MouseDown(double x, double y);
  void picBOX_Click(int index);
  void drawStrip();

  QPushButton* ComOkCancel[3];
  PictureBox* picBOX[4] = {};  // 0 休業, 1 授業, 3 行事
  QLabel* Label1[4] = {};
  QLineEdit* txtGyoji[2];
  QLabel *Label2[3], *Label3[3];
  PictureBox* picDaySet;
  QComboBox* cmbNenGetu[2];
  QComboBox* hinichi[2];
  QRadioButton* Option1[10] = {};  // by length code 0, 3, 5, 6, 9
  QCheckBox* Check1;
  int result = 0;
  bool changed = false;

protected:
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  bool filling_ = false;
};

}  // namespace hm::nen
