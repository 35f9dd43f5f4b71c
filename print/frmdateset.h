#pragma once
// 日付の設定 (frmDateSet): the header texts of the days of one output
// family (gPrnWin.DateSel), filled from a first date or edited by hand.
// Modal; the rules are print/core/dateset.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/qt/cell_editors.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"
#include "print/core/dateset.h"

namespace hm {

class frmDateSet : public Form {
  Q_OBJECT
public:
  frmDateSet();

  void Command_Click(int k);
  void Command2_Click(int index);
  void GridJigen_DblClick();
  void Text4_Store();

  FlexGrid *GridYoubi, *GridJigen;
  CellText* Text4;
  std::array<QPushButton*, 3> Command{};
  std::array<QPushButton*, 4> Command2{};  // 1, 2, 3
  DateSetModel model;

protected:
  void Form_Unload(int& cancel) override;

private:
  void fillRight();
  int editRow_ = 0;
};

}  // namespace hm
