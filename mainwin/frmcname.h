#pragma once
// The pre-run dialog 時間割の作成: what will be created, the time limit of the
// run in seconds, the detailed lesson-hour check, and 開始 or ｷｬﾝｾﾙ. Shown
// modal by the run interface (fRunTimeAsk) before a creation run; the caller
// reads the result from gRunUi.TimeLeft (0 = cancelled) and
// gRun.DetailCheck. Each opening starts from the stored limit SEIGEN.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "platform/qt/form.h"

namespace hm {

class frmCName : public Form {
  Q_OBJECT
public:
  frmCName();

  std::array<QLabel*, 3> Label1{};
  QLineEdit* Text1 = nullptr;
  QCheckBox* CheckCHK = nullptr;
  std::array<QPushButton*, 2> Command1{};  // 0 ｷｬﾝｾﾙ, 1 開　始

  void CheckCHK_Click();
  void Text1_LostFocus();
  void Command1_Click(int index);

protected:
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  int answer_ = 0;  // 0 none yet, 1 cancel, 2 start
  bool checking_ = false;
  bool closing_ = false;  // no check of the box once the window goes
};

}  // namespace hm
