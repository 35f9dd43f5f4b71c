#pragma once
// The lesson-group target window (fmdcPrnFrm3): which lesson groups the
// lesson-settings report of kind 3 covers, always in registration order.
// One flag per group (gPrnRun.GroupTargetFlags), no numbers; the boxes are
// read when the window closes, by any way, so a cancel keeps the ticks too.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <vector>

#include "platform/qt/form.h"
#include "print/core/prntarget.h"

namespace hm {

class fmdcPrnFrm3 : public Form {
  Q_OBJECT
public:
  fmdcPrnFrm3();
  void comSenPrn3_Click(int index);

  std::array<QPushButton*, 5> comSenPrn3{};
  QPushButton* Command1;
  QLabel* Label1;
  std::vector<QCheckBox*> chkSenPrn3;  // 1..n
  PrnTargetSize size;
  int page = 1;
  int result = 2;

protected:
  void Form_Unload(int& cancel) override;
};

}  // namespace hm
