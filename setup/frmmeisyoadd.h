#pragma once
// ファイルからの名称取込: names of one kind appended to their list from a
// timetable file or a name text file, as one undo step. The tile list that
// opens it sets the hidden label Meisyou to its kind word (クラス, 教室, 科目,
// 先生) first; the import itself is fMeisyoAdd (common/names/meisyoread.h).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/qt/form.h"

namespace hm {

class frmMeisyoAdd : public Form {
  Q_OBJECT
 public:
  frmMeisyoAdd();

  std::array<QRadioButton*, 3> OptClass{};  // 1 timetable file, 2 text file
  QLineEdit* TextJikanFile = nullptr;
  QPushButton* ComJikanFile = nullptr;
  QLineEdit* TextCSVFile = nullptr;
  QPushButton* ComCSVFile = nullptr;
  QPushButton* ComTUGI0 = nullptr;  // ComTUGI(0) O K
  QPushButton* ComMae0 = nullptr;   // ComMae(0) ｷｬﾝｾﾙ
  QLabel* Meisyou = nullptr;        // hidden: the kind word

  void ComJikanFile_Click();
  void ComCSVFile_Click();
  void ComTUGI_Click();
  void ComMae_Click();

 protected:
  void Form_Unload(int& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int16_t exit_ = 1;
  int16_t source_ = 1;
  int16_t appStateAtOpen_ = 0;
  bool checking_ = false;
};

}  // namespace hm
