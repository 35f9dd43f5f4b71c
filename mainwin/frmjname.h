#pragma once
// The timetable-name dialog 時間割名の変更, a child window of the main window
// opened by 時間割名変更: the old name, a box for the new one, キャンセル and
// 変　更. Closing it by the close box asks whether to take the new name. The
// program is busy while it is open (the status window is hidden meanwhile).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "platform/qt/form.h"

namespace hm {

class frmJName : public Form {
  Q_OBJECT
public:
  frmJName();

  QLabel* lbloldName = nullptr;
  QLineEdit* Text1 = nullptr;
  std::array<QLabel*, 3> Label1{};
  std::array<QPushButton*, 2> Command1{};  // 0 キャンセル, 1 変　更

  void Command1_Click(int index);
  // Quotes typed into the name become single quotes as they are typed.
  void Text1_KeyPress();

protected:
  void Form_Unload(int& cancel) override;

private:
  int result_ = 0;  // 0 not decided, 1 keep the old name, 2 take the new one
};

}  // namespace hm
