#pragma once
// One day's lesson settings (frmCalChilSet2): the subject and teacher of
// every class in every period of the day, taken from the timetable and
// corrected by hand, with the day's length, memo and event.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "annual/core/nendayedit.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm::nen {

class frmCalChilSet2 : public Form {
  Q_OBJECT
public:
  frmCalChilSet2();
  void fill();
  void subGridDISP();
  void subComboSET();
  void subDaySetDISP();
  void park();
  // The range of a command: periods pa..pb and classes ca..cb.
  void commandRange(int& pa, int& pb, int& ca, int& cb) const;
  void Command1_Click(int index);
  void Command2_Click(int index);
  void ComCal_Click(int index);
  void ComOkCancel_Click(int index);
  void cmd5_Click();
  void Grid1_DblClick();
  void Grid1_KeyDown(int& keyCode);
  void Grid1_MouseDown(double x, double y);
  // Applies a chooser (0 subject, 1 teacher, 2 slot) when its position changed.
  void chooserApply(int which);

  QPushButton* ComOkCancel[3];
  QPushButton* ComCal[2];
  QPushButton* cmd5;
  QLabel* Label5;
  QLineEdit *txtGyoji, *txtGyoji1;
  QLabel* Label4[2];
  QPushButton* Command1[3];
  QPushButton* Command2[2];
  PictureBox* picDaySet;
  PictureBox* picBOX[4] = {};  // legend boxes 0, 1 and 3
  QLabel* Label1[4] = {};
  FlexGrid* Grid1 = nullptr;
  QComboBox* Combo[3];  // Combo0 subjects, Combo1 teachers, Combo2 slots
  NenDayEdit ed;

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  int editRow_[3] = {}, editCol_[3] = {}, initial_[3] = {};
  bool filling_ = false;
};

}  // namespace hm::nen
