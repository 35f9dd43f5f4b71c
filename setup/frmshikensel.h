#pragma once
// The exam timetable's ordered check lists, one window class for four
// windows: the exam subjects of a period 試験科目の設定 (frmTSLessonSEL), its
// standby teachers 待機する先生の設定 (frmTSTeachSEL), the supervising teachers
// 試験時間割の先生設定 (frmTTeachSEL) and the classes 試験時間割のクラス設定
// (frmTClassSEL). A check box and a number box per record; ticking numbers
// the records in check order, a typed number moves one (common/senlist).
// The closings chain modally: subjects → standby teachers, teachers →
// classes, whose 完 了 ends the exam set-up (engine/exam/shiken_end).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <map>
#include <vector>

#include "common/checklist_layout.h"
#include "common/senlist.h"
#include "platform/qt/form.h"

namespace hm {

enum class ShikenSelKind { Lesson, STeach, TTeach, Class };

class frmShikenSEL : public Form {
  Q_OBJECT
public:
  explicit frmShikenSEL(ShikenSelKind kind);

  ShikenSelKind kind() const { return kind_; }
  int16_t counter() const { return N; }
  int page() const { return Page; }
  const CheckListLayout& layout() const { return L; }
  int fontRatio() const { return S; }

  void comSenPrn1_Click(int index);
  void Command6_Click();
  void Option4_Click(int size);
  void Combo_Click(QComboBox* box);
  void chkSenPrn1_Click(int i);

  std::array<QPushButton*, 6> comSenPrn1{};
  QPushButton* Command1 = nullptr;
  QPushButton* Command6 = nullptr;
  QGroupBox* Frame4 = nullptr;
  QLabel* Label2 = nullptr;
  std::map<int, QRadioButton*> Option4;
  QComboBox* Combo1 = nullptr;
  QComboBox* Combo2 = nullptr;
  QComboBox* Combo3 = nullptr;
  QCheckBox* CheckNCG = nullptr;
  std::vector<QCheckBox*> chkSenPrn1;   // element i: record i
  std::vector<QLineEdit*> txtSenPrin;

protected:
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  void design();
  void load();
  void layOut();
  void showItem(int i);
  void showAll();
  void showPage();
  void typed(int i);
  void defaults(bool on);
  int count() const;
  std::vector<SenItem>& work();
  std::string nameOf(int i) const;
  void fillFilter(QComboBox* box, const char* title);
  bool cancelAsk();

  ShikenSelKind kind_;
  int16_t N = 0;
  int S = 10;
  int Page = 1;
  int Outcome = 0;  // 1 proceed, 2 cancelled
  CheckListLayout L{};
  CheckListStyle style_{};
  std::vector<bool> offered_;   // record i offered (enabled / shown)
  std::vector<bool> withheld_;  // record i never shown (class list)
  bool busy_ = false;
};

}  // namespace hm
