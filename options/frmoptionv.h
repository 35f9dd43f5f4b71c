#pragma once
// The display and other options window frmOptionV (オプション(表示他)): how
// timetables, proposals and changes are shown, the automatic naming of
// lesson groups, the guide messages and the folder of the automatic backup.
// Every rule lives in common/options/optview.h and savepath.h; the window
// mirrors the state into its controls and reports the user's actions.
//
// Published procedures: ItteViewSET (the undo menu changed the blue frames)
// and filechk (the backup folder's write test).
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "common/options/optview.h"
#include "platform/qt/form.h"

namespace hm {

class frmOptionV : public Form {
  Q_OBJECT
public:
  // Creating the window runs its load.
  frmOptionV();

  const OptVForm& state() const { return f_; }

  // Public procedures.
  void ItteViewSET();
  void filechk();

  QPushButton* Command5 = nullptr;  // 駒入れ･手直しｵﾌﾟｼｮﾝを開く
  QPushButton* Command3 = nullptr;  // ｷｬﾝﾊﾟｽｾｯﾄｵﾌﾟｼｮﾝを開く
  QPushButton* Command1 = nullptr;  // 閉じる
  std::array<QLabel*, 3> Heading{};  // 表示オプション, その他のオプション, 自動バックアップ先
  std::array<QGroupBox*, 6> Frame{};
  // The check boxes, indexed by OptVCtl.
  std::array<QCheckBox*, kOptVCheckCount> Check{};
  std::array<QRadioButton*, 4> Option3{};  // [1..3]
  std::array<QRadioButton*, 2> Option2{};
  QLineEdit* TextSavePath = nullptr;
  QPushButton* Command2 = nullptr;  // 参照

  // Event procedures.
  void Check_Click(OptVCtl c);
  void Option3_Click(int k);
  void Option2_Click(int index);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command5_Click();
  void TextSavePath_LostFocus();

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Form_Load();
  void buildControls();
  void syncControls();
  void syncMenus();

  OptVForm f_;
  bool committing_ = false;  // an edited backup path is being taken
};

}  // namespace hm
