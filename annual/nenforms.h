#pragma once
// harumonen's small shared windows: the progress window 年間実績 (frmMsg),
// the status window 現在の設定状況 (frmReport), the start-up dialog
// (frmKidou) and the new-record dialog 年間実績の設定 (frmSinki).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/form_timer.h"
#include "platform/qt/picture_box.h"

namespace hm::nen {

class frmMsg : public Form {
  Q_OBJECT
public:
  frmMsg();
  void setMessage(const std::string& text);
  // The next picture of the animation (frame 1..5).
  void drawFrame(int frame);
  void Timer2_Timer();

  PictureBox* Pict1;
  QLabel* lblMessage;
  PictureBox* picBOX;
  FormTimer Timer2;
};

class frmReport : public Form {
  Q_OBJECT
public:
  frmReport();
  QPushButton* Command1;
  QPushButton* Command2;

protected:
  void paintEvent(QPaintEvent* e) override;
};

class frmKidou : public Form {
  Q_OBJECT
public:
  frmKidou();
  void Command1_Click(int index);
  void Combo1_Click();
  std::string lastFile;

  QPushButton* Command1[4];
  QComboBox* Combo1;
  PictureBox* Picture1;
  FormTimer Timer2;

protected:
  void Form_Unload(int& cancel) override;
  void paintEvent(QPaintEvent* e) override;
};

class frmSinki : public Form {
  Q_OBJECT
public:
  frmSinki();
  void ComOkCan_Click(int index);

  QLabel *Label1, *Label2, *Label3;
  QLineEdit *txtNendo, *txtJikanFile;
  QCheckBox* Check1;
  QPushButton* ComOkCan[3];
  int result = 0;

protected:
  void Form_Unload(int& cancel) override;
};

}  // namespace hm::nen
