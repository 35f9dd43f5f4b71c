#pragma once
// The start-up dialog shown when the program starts without a file: a new
// timetable, the previous file, a chosen file, or just close; the drop-down
// list of recent files opens one at once.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/qt/form.h"
#include "platform/qt/form_timer.h"

namespace hm {

class frmKidouCS : public Form {
  Q_OBJECT
public:
  frmKidouCS();

  std::array<QPushButton*, 4> Command1{};
  QComboBox* Combo1 = nullptr;
  QFrame* Shape1 = nullptr;
  QLabel* Picture1 = nullptr;
  FormTimer Timer1;  // keeps the dialog in front
  FormTimer Timer2;  // closes it after a list entry was opened

  void Command1_Click(int index);
  void Combo1_Click();
  void Timer1_Timer();
  void Timer2_Timer();

protected:
  void Form_Unload(int& cancel) override;

private:
  void sLastFileOpen();
};

}  // namespace hm
