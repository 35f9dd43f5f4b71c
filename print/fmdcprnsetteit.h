#pragma once
// タイトルやメモの印刷設定 (fmdcPrnSetteiT): which texts outside the ruled
// area print (titles, page number, item titles), the memo line, the names
// of the headings and the header dates of the active print set. Beside the
// print settings window; every change redraws its live preview.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/qt/form.h"

namespace hm {

class fmdcPrnSetteiT : public Form {
  Q_OBJECT
public:
  fmdcPrnSetteiT();

  void Check_Click(QCheckBox* box);
  void Option4_Click(int i);
  void TextCMT_LostFocus();
  void CommandDate_Click();
  // The reset of the header dates unticks 曜日欄に日付も出力する.
  void CheckDATE_Off();

  QCheckBox *CheckNNoPrint, *CheckNNoPrintN, *CheckNNoPrintP, *CheckNNoPrintT, *CheckKobetu, *ChkCMT, *CheckDATE;
  QLineEdit* TextCMT;
  std::array<QRadioButton*, 3> Option4{};
  QPushButton *CommandDate, *comPrnSetOK;

protected:
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  void preview();
};

}  // namespace hm
