#pragma once
// The per-teacher and per-subject options in bulk: the choosers
// frmTeachOPTSel (先生個別オプション一括変更) and frmLessonOPTSel (科目個別
// オプション一括変更), and the check lists they open modally,
// frmTeachOPTSet and frmLessonOPTSet. Each pair is one design with the
// kind's constants; the rules live in common/options/bulkopt.h.
//
// The windows register by name; the tile lists' "個別オプションの一括変更"
// opens the choosers.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <map>
#include <vector>

#include "common/options/bulkopt.h"
#include "platform/qt/form.h"

namespace hm {

class BulkSelForm : public Form {
  Q_OBJECT
public:
  BulkSelForm(const char* className, BulkKind kind);

  QLabel* Label1 = nullptr;
  std::vector<QRadioButton*> selOpt;
  std::array<QPushButton*, 2> comKekaNokori{};  // O　K, ｷｬﾝｾﾙ

  void selOpt_Click(int index) { chosen_ = index; }
  void comKekaNokori_Click(int index);

private:
  BulkKind kind_;
  int chosen_ = 0;
};

class frmTeachOPTSel : public BulkSelForm {
public:
  frmTeachOPTSel() : BulkSelForm("frmTeachOPTSel", BulkKind::Teacher) {}
};
class frmLessonOPTSel : public BulkSelForm {
public:
  frmLessonOPTSel() : BulkSelForm("frmLessonOPTSel", BulkKind::Subject) {}
};

class BulkSetForm : public Form {
  Q_OBJECT
public:
  BulkSetForm(const char* className, BulkKind kind);

  const BulkOpt& state() const { return b_; }

  // comSenPrn1 0 apply, 1 ｷｬﾝｾﾙ, 2 全選択, 3 全解除, 4 表示頁切替, 5 変更分 (never shown).
  std::array<QPushButton*, 6> comSenPrn1{};
  QPushButton* Command1 = nullptr;  // ﾍﾙﾌﾟ
  QPushButton* Command2 = nullptr;  // previous option
  QPushButton* Command3 = nullptr;  // next option
  QPushButton* Command6 = nullptr;  // search
  QGroupBox* Frame4 = nullptr;
  std::map<int, QRadioButton*> Option4;  // 13 大, 10 中, 7 小
  QLabel* Label1 = nullptr;
  std::vector<QCheckBox*> chkSenPrn1;  // [0] the hidden template
  std::vector<QLineEdit*> txtSenPrin;  // [0] the hidden template (teacher window)

  void chkSenPrn1_Click(int i);
  void comSenPrn1_Click(int index);
  void Command1_Click();
  void Command2_Click() { optionSwitch(-1); }
  void Command3_Click() { optionSwitch(+1); }
  void Command6_Click();
  void Option4_Click(int ratio);
  void txtSenPrin_LostFocus(int i);
  void Form_Paint();

protected:
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  double available() const;
  void titleSet();
  void sync();
  void optionSwitch(int dir);

  BulkKind kind_;
  BulkOpt b_;
  QFont boxFont_;
  bool checking_ = false;
};

class frmTeachOPTSet : public BulkSetForm {
public:
  frmTeachOPTSet() : BulkSetForm("frmTeachOPTSet", BulkKind::Teacher) {}
};
class frmLessonOPTSet : public BulkSetForm {
public:
  frmLessonOPTSet() : BulkSetForm("frmLessonOPTSet", BulkKind::Subject) {}
};

}  // namespace hm
