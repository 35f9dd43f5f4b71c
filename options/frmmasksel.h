#pragma once
// The mask dialogs frmMClassSEL (クラスマスクの設定), frmMASKLessonSEL
// (科目マスクの設定) and frmMTeachSEL (先生マスクの設定): one box per class,
// subject or teacher in columns and pages; a box writes the record's mask
// flag at once. Modal, without cancel. One design built three times:
// MaskSelForm holds it, the windows give their kind. The rules live in common/options/maskdlg.h.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <map>
#include <vector>

#include "common/options/maskdlg.h"
#include "platform/qt/form.h"

namespace hm {

// The widest a check-list dialog may be: what the screen grants a window,
// held to the main window's width less 300.
double fDialogAvailWidth();

class MaskSelForm : public Form {
  Q_OBJECT
public:
  MaskSelForm(const char* className, MaskKind kind);

  const MaskDlg& state() const { return d_; }

  // comSenPrn1 0 閉じる, 2 全選択, 3 全解除, 4 表示頁切替 (1 is none).
  std::array<QPushButton*, 5> comSenPrn1{};
  QComboBox* Combo2 = nullptr;  // grades
  QComboBox* Combo1 = nullptr;  // subject groups (subject dialog)
  QPushButton* Command1 = nullptr;  // ﾍﾙﾌﾟ
  QGroupBox* Frame4 = nullptr;      // list size (subject dialog)
  QLabel* Label2 = nullptr;
  std::map<int, QRadioButton*> Option4;  // 13 大, 10 中, 7 小
  std::vector<QCheckBox*> chkSenPrn1;    // [0] the hidden template

  void chkSenPrn1_Click(int i);
  void comSenPrn1_Click(int index);
  void Combo2_Click(int index);
  void Combo1_Click(int index);
  void Command1_Click();
  void Option4_Click(int ratio);

protected:
  void Form_Unload(int& cancel) override;

private:
  void Form_Load();
  void Form_Paint();  // the re-layout of a size choice
  double available() const;
  void applySize();
  void placeBox(int i);
  void showPage();
  void syncTicks();
  void refresh();

  MaskDlg d_;
  QFont boxFont_;
};

class frmMClassSEL : public MaskSelForm {
public:
  frmMClassSEL() : MaskSelForm("frmMClassSEL", MaskKind::Class) {}
};

class frmMASKLessonSEL : public MaskSelForm {
public:
  frmMASKLessonSEL() : MaskSelForm("frmMASKLessonSEL", MaskKind::Subject) {}
};

// 先生マスクの設定, opened by the placement options' 先生マスクの設定.
class frmMTeachSEL : public MaskSelForm {
public:
  frmMTeachSEL() : MaskSelForm("frmMTeachSEL", MaskKind::Teacher) {}
};

}  // namespace hm
