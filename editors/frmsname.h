#pragma once
// The naming step of the lesson-group registration chain (選択・合同・展開・
// TT授業, 会議, 行事): name, short names, units, reference group, the source of
// the lesson IDs and the lesson type. A thin window over the chain's
// controller (engine/edits/wizards/sname_chain.h), which decides what the close does
// and which step comes next.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "engine/edits/wizards/sname_chain.h"
#include "platform/qt/form.h"

namespace hm {

class frmSName : public Form {
  Q_OBJECT
public:
  frmSName();

  void Command1_Click(int index);  // 0 キャンセル, 1 次　へ
  void Check1_Click();
  void ComboS_Click();
  void TextName_LostFocus(int index);
  void ComboZ_Write();

  std::array<QLabel*, 6> Label1{};
  std::array<QLineEdit*, 3> TextName{};
  QComboBox* ComboN = nullptr;
  QCheckBox* ChkKaigi = nullptr;
  QCheckBox* Check1 = nullptr;
  QComboBox* ComboS = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 3> Option1{};
  QLabel* Label3 = nullptr;
  QComboBox* ComboZ = nullptr;
  std::array<QPushButton*, 2> Command1{};

protected:
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  int state_ = 0;  // 0 none, 1 cancel, 2 go on
  bool loading_ = true;
};

}  // namespace hm
