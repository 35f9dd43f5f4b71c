#pragma once
// The choice dialog 名称の簡単設定を行いますか？ that follows a new timetable:
// the detailed name set-up, the set-up from spreadsheet output, the set-up
// from a timetable file, or none. Its timer brings it to the front every
// 20 seconds, so it is not lost behind other windows. When it closes the
// chosen set-up window opens; without one (none chosen, the close box, or a
// set-up window the program does not have) the set-up ends: the program is
// idle again and the status window shows.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <map>

#include "platform/qt/form.h"
#include "platform/qt/form_timer.h"

namespace hm {

class frmSetteiWZS : public Form {
  Q_OBJECT
public:
  frmSetteiWZS();

  QLabel* Label2 = nullptr;
  std::map<int, QRadioButton*> Option1;  // 0, 1, 2, 9
  QPushButton* Command1 = nullptr;
  FormTimer Timer1;

  void Command1_Click();
  void Timer1_Timer();

protected:
  void Form_Unload(int& cancel) override;

private:
  bool decided_ = false;
};

}  // namespace hm
