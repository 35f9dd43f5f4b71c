#pragma once
// The subject target window (fmdcPrnFrm6): which subjects the subject list
// (kind 12) and the subject-name file (kind 34) cover, always in
// registration order; for kind 34 also whether the lesson-group names
// follow. The ticks stay through the run.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <array>
#include <vector>

#include "platform/qt/form.h"
#include "print/core/prntarget.h"

namespace hm {

class fmdcPrnFrm6 : public Form {
  Q_OBJECT
public:
  fmdcPrnFrm6();
  void comSenPrn2_Click(int index);
  void Combo2_Click();

  std::array<QPushButton*, 7> comSenPrn2{};
  QPushButton* Command1;
  QComboBox* Combo2;
  QCheckBox* ChkSjyugyo;
  std::vector<QCheckBox*> chkSenPrn2;  // 1..n
  PrnTargetSize size;
  int page = 1;
  int result = 2;

protected:
  void Form_Unload(int& cancel) override;
};

}  // namespace hm
