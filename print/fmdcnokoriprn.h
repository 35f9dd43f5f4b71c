#pragma once
// 残り駒　印刷順指定 (fmdcNokoriPrn): the number of remaining blocks and the
// order of the remaining-pieces report, by teacher, subject or class.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/qt/form.h"

namespace hm {

class fmdcNokoriPrn : public Form {
  Q_OBJECT
public:
  fmdcNokoriPrn();
  void comKekaNokori_Click(int index);

  QLabel* lblKekaNokori;
  std::array<QRadioButton*, 3> optKekaNokori{};
  std::array<QPushButton*, 3> comKekaNokori{};
  // 1 cancel, 0 output. A close that no button asked for (the title bar,
  // another window unloading it) is a cancel: it must not print unasked.
  int mode = 1;

protected:
  void Form_Unload(int& cancel) override;
};

}  // namespace hm
