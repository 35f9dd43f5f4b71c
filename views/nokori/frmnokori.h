#pragma once
// views/nokori/ owns the remaining-pieces window 現在の残り駒 (this header) and
// its own copy of the remaining-piece list with the sort and row texts
// (nokori_list.h).
//
// 現在の残り駒: the list of the remaining pieces, one row per block (per
// taking-part member row for a lesson group), sorted by class, room, subject
// or teacher; a double-click opens the detail sheets of the row's teacher
// (and class and room); 残り駒処理 runs one round of the retry passes of the
// automatic placement.
//
// Detail sheets are reached through the registry of loaded windows: a sheet
// publishes its record index as the value "<label>.Caption" (lblClass,
// lblRoom, LblTeach; the number with a leading blank) and a procedure of the
// same name that takes the new index.
//
// Published procedures: Form_DblClick (the refresh after data changes),
// Form_Paint, Form_Resize.
#include <QPushButton>
#include <array>
#include <cstdint>

#include "platform/forms.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"
#include "engine/runs/nokori_run.h"
#include "views/nokori/nokori_list.h"

namespace hm {

class frmNOKORI : public Form {
  Q_OBJECT
public:
  // Creating the window runs its load.
  frmNOKORI();

  void Form_DblClick();
  void Form_Paint();
  void Command1_Click();
  void Command2_Click(int key);
  void Command3_Click();
  void Command4_Click();
  void grdNokori_DblClick();

  QPushButton* Command1 = nullptr;  // 閉じる
  QPushButton* Command3 = nullptr;  // 残り駒処理
  QPushButton* Command4 = nullptr;  // ｵﾌﾟｼｮﾝ
  std::array<QPushButton*, 5> Command2{};  // 1..4: クラス順, 教室順, 科目順, 先生順
  FlexGrid* grdNokori = nullptr;

  const NokoriView& view() const { return view_; }
  int16_t iNokoriSort = 0;
  int16_t iNokoriRows = 0;

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;

private:
  void writeRows();

  NokoriView view_;
  ReentryFlag sortFlag_, paintFlag_, dblFlag_;
};

}  // namespace hm
