#pragma once
// 授業を削除する学年指定 (frmJSNenDSEL): the lessons and lesson-group member
// rows of the ticked grades are removed in one undo step (sNenDel,
// engine/edits/lessons/sjyu_bulk.h). The ticks are remembered for the run. The
// dialog enables the main window again whichever way it closes; it closes
// itself at once when no grade can be offered.
#include <QCheckBox>
#include <QPushButton>
#include <array>
#include <cstdint>

#include "platform/qt/form.h"

namespace hm {

class frmJSNenDSEL : public Form {
  Q_OBJECT
 public:
  frmJSNenDSEL();

  void comSenPrn1_Click(int index);  // 0 次 へ, 1 ｷｬﾝｾﾙ, 2 全選択, 3 全解除

  // Ticks of boxes 1..19 at the last closing.
  static inline std::array<int16_t, 20> Remembered{};

  std::array<QPushButton*, 4> comSenPrn1{};
  std::array<QCheckBox*, 20> chkSenPrn1{};  // 1..19

 protected:
  void Form_Unload(int& cancel) override;

 private:
  int closeMode_ = 0;     // 1 次 へ, 2 a confirmed ｷｬﾝｾﾙ
  bool nothing_ = false;  // no grade offered: closing at once
};

}  // namespace hm
