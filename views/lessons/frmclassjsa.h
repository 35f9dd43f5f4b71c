#pragma once
// 全クラス授業時数一覧表 (frmClassJSA): every class against every subject,
// with the periods its lessons and lesson groups register there and its
// total coloured by the balance (engine/checks/jviews/hours_table.h). A
// double click (Enter, Space) on a class row opens the class's detail window
// クラスの詳細 (jdetail.h). Refreshed by both refreshes of the views.
//
// Published: Form_Paint (the fill), prnClsJYUGYO (one class row).
#include <QPushButton>

#include "engine/checks/jviews/hours_table.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"

namespace hm {

class frmClassJSA : public Form {
  Q_OBJECT
public:
  frmClassJSA();

  void Form_Paint();
  void prnClsJYUGYO();
  void Command1_Click();
  void Command2_Click();
  void grdJyu_DblClick();
  void grdJyu_KeyPress(int& key);
  void grdJyu_MouseUp(double y);

  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;  // 表示を更新, never shown
  FlexGrid* grdJyu = nullptr;

protected:
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;

private:
  ReentryFlag fillFlag_;
  int16_t current_ = 0;  // the class prnClsJYUGYO fills
  ClassJSATable table_;
};

}  // namespace hm
