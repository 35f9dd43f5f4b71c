#pragma once
// The lesson-group check lists: 選択合同展開ＴＴ授業の指定 (frmSChoicee),
// which hands the chosen groups to the main window's commands on chosen
// groups through ChoiceList, and 単位数を変更する選択合同展開ＴＴ授業の指定
// (frmSTChoice), which asks a new unit count per ticked group and changes
// them in one undo step when it closes. One class serves both; the layout,
// availability and apply are Qt-free (engine/edits/lessons/sjyu_bulk.h).
//
// Closing from the title bar goes on like 決 定, with its questions.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/junlist.h"
#include "engine/edits/lessons/sjyu_bulk.h"
#include "platform/qt/form.h"

namespace hm {

class frmSChoice : public Form {
  Q_OBJECT
 public:
  // units false: frmSChoicee; true: frmSTChoice.
  explicit frmSChoice(bool units);

  void comSenPrn3_Click(int index);  // 0 決 定, 1 ｷｬﾝｾﾙ, 4 表示頁切替
  void comSenPrn1_Click(int index);  // 2 全選択, 3 全解除
  void Option4_Click(int ratio);
  void Combo1_Click();           // subjects
  void Combo2_Click();           // grades
  void Command6_Click();         // 検 索
  void chkSenPrn3_Click(int g);  // the count of a ticked group
  void Form_Paint();

  // The last count accepted, kept for the run.
  static inline int16_t LastCount = 0;

  const SChoiceLayout& layout() const { return layout_; }
  int page() const { return page_; }
  const std::vector<int16_t>& newCounts() const { return newCount_; }

  std::array<QPushButton*, 5> comSenPrn3{};
  std::array<QPushButton*, 4> comSenPrn1{};
  QPushButton* Command6 = nullptr;
  QLabel* Label1 = nullptr;
  QGroupBox* Frame4 = nullptr;
  std::array<QRadioButton*, 14> Option4{};
  QComboBox* Combo1 = nullptr;
  QComboBox* Combo2 = nullptr;
  std::vector<QCheckBox*> chkSenPrn3;  // 1..n

 protected:
  void Form_Unload(int& cancel) override;

 private:
  double available() const;
  void relayout(bool keepPage);
  void rowShow(int g);
  void setTick(int g, bool on);  // by code: the handler runs as on a click
  void addTicks(const std::vector<int>& groups);

  bool units_;
  bool decide_ = true;  // the outcome
  bool searching_ = false;
  bool busy_ = false;  // a tick taken back by the code runs no handler
  int n_ = 0;
  int page_ = 1;
  int16_t ratio_ = 10;
  SChoiceLayout layout_;
  std::vector<std::string> caption_;  // 1..n
  std::vector<int16_t> newCount_;     // 0..n+1
  std::vector<SenItem> chosen_;       // 0..n+1
};

}  // namespace hm
