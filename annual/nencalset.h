#pragma once
// The month calendar view (frmCalSet): one month of the school-year calendar
// as day boxes; a click opens the day's holiday and event setting (calendar
// mode) or its lesson settings (lesson-record mode).
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "annual/core/nencalview.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm::nen {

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

}  // namespace hm::nen
