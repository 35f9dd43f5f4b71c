#pragma once
// The reordering dialogs クラスの並べ替え (frmCSort), 教室の並べ替え
// (frmRSort), 科目の並べ替え (frmLSort) and 先生の並べ替え (frmTSort): one
// window class, shown modally by the tile lists' 並べ替え. A tile per record,
// a greyed name box and a number box with its position; the subject and
// teacher dialogs add 検 索 and the size choice 大 中 小, the teacher dialog
// 学年順, 科ｺﾒﾝﾄ順 and the teacher order file. The rules live in
// common/junsort.h; the opener renumbers after an applied order. The
// lesson-group dialog (frmSSort) adds 学年順 and the automatic orders
// 先生順 科目順 クラス順 教室順.
//
// The result (1 終了, 2 ｷｬﾝｾﾙ, 0 the close box) is published as "Result".
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <map>
#include <vector>

#include "common/junsort.h"
#include "platform/qt/form.h"

namespace hm {

class frmSort : public Form {
  Q_OBJECT
 public:
  explicit frmSort(JunKind kind);

  const JunSort& state() const { return s_; }

  void Form_Paint();
  void comSenPrn3_Click(int index);
  void chkSenPrn3_Click(int index);
  void txtSenPrin_LostFocus(int index);
  void txtSenPrin_KeyPress(int index);
  void Option4_Click(int ratio);
  void Command1_Click();           // 学年順
  void Command2_Click();           // 科ｺﾒﾝﾄ順
  void Command2_Click(int index);  // lesson groups: 1 先生順 2 科目順 3 クラス順 4 教室順
  void Command3_Click(int index);  // 順番を保存, 順番を読込み
  void Command6_Click();           // 検 索

  std::map<int, QPushButton*> comSenPrn3;  // 0 終了, 1 ｷｬﾝｾﾙ, 4 表示頁切替
  QLabel* Label1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 4> Option1{};  // 先頭に 一つ前に 一つ後ろに 末尾に
  QPushButton* Command6 = nullptr;
  QGroupBox* Frame4 = nullptr;
  QLabel* Label2 = nullptr;
  std::map<int, QRadioButton*> Option4;  // 13 大, 10 中, 7 小
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  std::array<QPushButton*, 2> Command3{};
  QGroupBox* FrameS = nullptr;
  std::array<QPushButton*, 5> Command2S{};  // [1..4]
  std::vector<QCheckBox*> chkSenPrn3;  // [1..N]
  std::vector<QLineEdit*> txtSenPrin;  // [1..N]

 protected:
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void design();
  void load();
  double available() const;
  void place();
  void setBusy(bool busy);

  JunKind kind_;
  JunSort s_;
  bool clickGuard_ = false, focusGuard_ = false, leaveGuard_ = false, searchGuard_ = false, fileGuard_ = false;
};

// Registers the five dialogs by name.
void sSortInit();

}  // namespace hm
