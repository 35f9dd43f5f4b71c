#pragma once
// The choice chain dialogs frmAIT 先生選択, frmAIL 科目選択, frmAIC
// クラス選択 and frmAIR 教室選択: one paged check list per step, modal.
// The main window's 指定授業 commands show all four in turn; the print
// windows (and the band-slide tool's) the subject and class steps. One class
// serves the four; the step table of common/options/choicechain.h gives what
// differs. The result is the step's target selection (gData.TaisyoSel…).
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <array>
#include <vector>

#include "common/options/choicechain.h"
#include "platform/qt/form.h"

namespace hm {

class frmAIChoice : public Form {
  Q_OBJECT
public:
  explicit frmAIChoice(int step);

  const ChainDlg& state() const { return d_; }

  // comSenPrn1 (teacher step) / comSenPrn2: 0 次へ/完了, 1 ｷｬﾝｾﾙ, 2 全選択,
  // 3 全解除, 4 表示頁切替.
  std::array<QPushButton*, 5> comSenPrn{};
  QPushButton* Command1 = nullptr;  // ﾍﾙﾌﾟ
  QComboBox* Combo2 = nullptr;      // grades
  QComboBox* Combo1 = nullptr;      // departments (teacher step)
  std::vector<QCheckBox*> chkSenPrn;  // [0] the hidden template

  void chkSenPrn_Click(int i);
  void comSenPrn_Click(int index);
  void Combo2_Click(int index);
  void Combo1_Click(int index);
  void Command1_Click();

protected:
  void Form_Unload(int& cancel) override;

private:
  void Form_Load();
  void showPage();
  void syncTicks();

  ChainDlg d_;
  bool reentry_ = false;
};

// Registers the four steps with the window opener.
void sChoiceChainInit();

}  // namespace hm
