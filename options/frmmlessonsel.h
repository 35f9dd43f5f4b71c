#pragma once
// frmMLessonSEL 作成する科目の指定: the subject a continue run limited to
// one subject places. One option tile per subject; subjects without a lesson
// or member row that has a class, a room and a teacher are disabled,
// subjects without a remaining piece read "(済)" struck through and can
// still be chosen. The choice is the run's subject restriction
// (gPlace.SubjectFilter): the tile chosen sets it, ｷｬﾝｾﾙ clears it, and the
// subject of an earlier limited run stays chosen while it can be used.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <map>
#include <vector>

#include "common/options/lessonsel.h"
#include "platform/qt/form.h"

namespace hm {

class frmMLessonSEL : public Form {
  Q_OBJECT
public:
  frmMLessonSEL();

  const LsnSelDlg& state() const { return d_; }

  std::array<QPushButton*, 5> comSenPrn1{};  // 0 開　始, 1 ｷｬﾝｾﾙ, 4 表示頁切替
  QPushButton* Command1 = nullptr;           // ヘルプ
  QGroupBox* Frame4 = nullptr;
  QLabel* Label2 = nullptr;
  std::map<int, QRadioButton*> Option4;      // 13 大, 10 中, 7 小
  std::vector<QRadioButton*> OptionLL;       // [0] the hidden template

  void OptionLL_Click(int t);
  void comSenPrn1_Click(int index);
  void Command1_Click();
  void Option4_Click(int ratio);

protected:
  void Form_Unload(int& cancel) override;

private:
  void Form_Paint();  // the re-layout of a size choice
  void placeTile(int t);
  void showPage();
  void applySize();

  LsnSelDlg d_;
  QButtonGroup* tiles_ = nullptr;
};

}  // namespace hm
