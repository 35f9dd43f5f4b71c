#pragma once
// 自習監督（補充）する先生の設定 (frmJiTeachSEL): one option button per
// teacher in pages of columns; teachers busy at the slot are disabled, the
// others coloured by whether they teach the class and whether one more period
// breaks their options (engine/edits/koma/jisyu_sel.h). Modeless; the choice is
// recorded when the dialog closes, for the request as it stood at opening.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <map>

#include "engine/edits/koma/jisyu_sel.h"
#include "platform/qt/form.h"

namespace hm {

class frmJiTeachSEL : public Form {
  Q_OBJECT
public:
  frmJiTeachSEL();

  void Option4_Click(int index);
  void comSenPrn1_Click(int index);
  void Command6_Click();
  void Command1_Click();

  std::map<int, QRadioButton*> chkSenPrn1;  // index = teacher
  std::map<int, QPushButton*> comSenPrn1;   // 0 設 定, 1 ｷｬﾝｾﾙ, 4 表示頁切替
  QPushButton* Command6 = nullptr;
  QPushButton* Command1 = nullptr;
  QGroupBox* Frame4 = nullptr;
  QLabel* Label2 = nullptr;
  std::map<int, QRadioButton*> Option4;     // index = font size
  QLabel* Label1 = nullptr;

  const JisyuLayout& layout() const { return layout_; }
  int page() const { return page_; }

protected:
  void Form_Unload(int& cancel) override;

private:
  void Form_Paint(bool relayout);

  JisyuReqRec req_;
  JisyuLayout layout_;
  int16_t size_ = 10;
  int page_ = 1;
  int closeKind_ = 0;
  bool searching_ = false;
};

}  // namespace hm
