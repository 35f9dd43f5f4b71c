#pragma once
// The school-administration export settings (fmdcPrnSettei3): which of the
// 21 fields an export line carries and in which column, numbered in ticking
// order like the target windows, two ready-made choices, and the way on to
// the class target window that runs the export. The rules are
// print/core/gakujiset over common/prnjun.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "common/prnjun.h"
#include "platform/qt/form.h"

namespace hm {

class fmdcPrnSettei3 : public Form {
  Q_OBJECT
public:
  fmdcPrnSettei3();
  void comPrnSetOK_Click(int index);
  void comSenPrn2_Click(int index);
  void chkSenPrn2_Click(int k);
  void txtSenPrin_GotFocus(int k, bool byTab);
  void txtSenPrin_LostFocus(int k);
  // Writes the chosen fields and their order, as the close does.
  void SetteiKeep();

  std::array<QPushButton*, 5> comPrnSetOK{};
  std::array<QPushButton*, 12> comSenPrn2{};
  QGroupBox* FrameA = nullptr;
  std::array<QCheckBox*, 22> chkSenPrn2{};  // 1..21
  std::array<QLineEdit*, 22> txtSenPrin{};  // 1..21
  PrnJunModel model;

protected:
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  void showNumbers();
  void gapWarning();
  bool inFocus_ = false, inLeave_ = false;
};

}  // namespace hm
