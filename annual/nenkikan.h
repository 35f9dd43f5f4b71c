#pragma once
// The date-range windows of harumonen: 計算期間 (frmKikan), a modal dialog
// that only stores the calculation period, 授業実績一括入力 (frmKikan2),
// 休業一括入力 (frmKikan3), 休業一括解除 (frmKikan4) and 授業実績一括解除
// (frmKikan5). One layout and one closing rule; each runs its operation over
// the range while it closes and then shows the month view.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "annual/core/nenrange.h"
#include "platform/qt/form.h"

namespace hm::nen {

class frmKikanRange : public Form {
  Q_OBJECT
public:
  explicit frmKikanRange(NenKikanKind kind);
  void cmbNenGetu_Click(int index);
  void ComOkCancel_Click(int index);
  // The range the four lists show.
  NenRange range() const;

  QLabel* Label2[2];
  QLabel* Label3[2];
  QComboBox* cmbNenGetu[2];
  QComboBox* hinichi[2];
  QPushButton* ComOkCancel[3];
  int result = 0;
  bool changed = false;

protected:
  void Form_Unload(int& cancel) override;

private:
  NenKikanKind kind_;
  bool filling_ = false;
};

// Fills a day list with the days of month position m (1..12).
void sNenDayListFill(QComboBox* list, int m);

}  // namespace hm::nen
