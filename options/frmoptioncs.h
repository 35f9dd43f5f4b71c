#pragma once
// The extra placement and adjustment options window frmOptionCS
// (キャンパスセット・オプション設定): lessons with an empty teacher or room
// column, the class and subject masks with the buttons of their dialogs, two
// drag functions of the overview grid, the lesson to push out in move
// proposals and the related-information list. Every rule lives in
// common/options/optcs.h.
//
// Published procedure: CSv3set (the related-information views switched CSv3).
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "common/options/optcs.h"
#include "platform/qt/form.h"

namespace hm {

class frmOptionCS : public Form {
  Q_OBJECT
public:
  frmOptionCS();

  const OptCSForm& state() const { return f_; }

  void CSv3set();

  QPushButton* Command1 = nullptr;  // 閉じる
  std::array<QLabel*, 2> Heading{};  // 駒入れ条件, ＡＩ 手直し
  std::array<QCheckBox*, kOptCSCheckCount> Check{};
  QPushButton* CommandMASKC = nullptr;
  QPushButton* CommandMASKL = nullptr;

  void Check_Click(OptCSCtl c);
  void CommandMASKC_Click();
  void CommandMASKL_Click();
  void Command1_Click();

private:
  void Form_Load();
  void syncControls();

  OptCSForm f_;
};

}  // namespace hm
