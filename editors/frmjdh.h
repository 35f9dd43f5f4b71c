#pragma once
// 指定の時限・曜日の全授業削除 (frmJDHDel) and 指定の時限・曜日の授業を駒はずし
// (frmJDHHaz): the user marks day-periods on a small picture of the school
// week; the operation deletes, or takes off, every piece lying at a mark in
// one undo step (sJDHDel / sJDHHaz, engine/edits/lessons/sjyu_bulk.h). Each dialog
// keeps its marks for the run. Both enable the main window again whichever
// way they close; the close box is キャンセル.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "common/records.h"
#include "platform/qt/form.h"

namespace hm {

class frmJDH : public Form {
  Q_OBJECT
 public:
  // haz false: frmJDHDel; true: frmJDHHaz.
  explicit frmJDH(bool haz);

  void Command4_Click();  // the operation
  void Command1_Click();  // キャンセル
  // A mouse release at (x, y) pixels of Picture1: toggles that cell.
  void Picture1_MouseUp(int x, int y);

  // The mark grids, [0] deletion, [1] take-off; 1 = marked.
  static inline std::array<SlotGrid, 2> Marks{};

  QFrame* Picture5 = nullptr;
  QWidget* Picture1 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command1 = nullptr;
  QCheckBox* ChkMask = nullptr;
  std::array<QLabel*, 3> Label3{};

 protected:
  void Form_Unload(int& cancel) override;

 private:
  bool haz_;
};

}  // namespace hm
