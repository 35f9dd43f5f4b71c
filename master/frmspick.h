#pragma once
// 選択合同展開ＴＴ授業の削除 (frmSDelete, modal: tick groups, 削 除 asks and
// deletes them as one undo step) and 選択合同展開ＴＴ授業の選択 (frmSSelect,
// modeless: select one group, 移 動 or a double click makes it the lesson-
// group editor's group). One window class: a tile per lesson group in the
// order dialog's layout, the page switch, 検 索 and the size choice 大 中 小.
// The rules live in engine/edits/lessons/sjyupick.h; the openers renumber.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <vector>

#include "engine/edits/lessons/sjyupick.h"
#include "platform/qt/form.h"

namespace hm {

class frmSPick : public Form {
  Q_OBJECT
 public:
  explicit frmSPick(SJyuPickKind kind);

  const SJyuPick& state() const { return p_; }

  void Form_Paint();
  void comSenPrn3_Click(int index);
  void Option4_Click(int ratio);
  void Command6_Click();
  void chkSenPrn3_DblClick(int index);

  std::map<int, QPushButton*> comSenPrn3;  // 0 削 除 / 移 動, 1 ｷｬﾝｾﾙ, 4 表示頁切替
  QLabel* Label1 = nullptr;
  QPushButton* Command6 = nullptr;
  QGroupBox* Frame4 = nullptr;
  QLabel* Label2 = nullptr;
  std::map<int, QRadioButton*> Option4;       // 13 大, 10 中, 7 小
  std::vector<QAbstractButton*> chkSenPrn3;   // [1..N]: check boxes, or option buttons of the jump

 protected:
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void design();
  void load();
  double available() const;
  void place();
  void showPage();

  SJyuPickKind kind_;
  SJyuPick p_;
  bool searchGuard_ = false;
};

// Registers frmSDelete and frmSSelect by name.
void sSPickInit();

}  // namespace hm
