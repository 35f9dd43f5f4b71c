#pragma once
// The list size choice 文字サイズ 大・中・小 of the check-list dialogs of this
// folder: a frame at 120, 310 (2180 × 340) holding the label and the three
// options 13 大, 10 中, 7 小. A pick calls back with its size.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <functional>
#include <map>

namespace hm {

struct SizeChoice {
  QGroupBox* Frame4 = nullptr;
  QLabel* Label2 = nullptr;
  std::map<int, QRadioButton*> Option4;
};

SizeChoice fSizeChoiceMake(QWidget* parent, std::function<void(int)> picked);

}  // namespace hm
