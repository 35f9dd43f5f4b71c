#pragma once
// 先生禁制一括設定 (frmTeachKA): every teacher as a small tile with a morning
// and an afternoon icon per day; a click on an icon sets or clears the
// teacher's unavailable half day (with 配置済み授業を残り駒にして禁制にする
// ticked, taking the lessons placed there off the timetable), a click on the
// name opens the teacher's sheet, the right button the teacher pop-up menu.
// The rules live in common/options/teachka.h.
//
// Registered by name; the teacher tile list's "先生禁制一括設定" opens it.
// Published procedures: Form_Paint, Command3_Click (index), Picture1_Paint
// (index), Picture1_DblClick (index).
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <array>
#include <map>

#include "common/options/teachka.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm {

class frmTeachKA : public Form {
  Q_OBJECT
 public:
  // Creating the window runs its opening.
  frmTeachKA();

  const KinseiPage& page() const { return k_; }

  void Form_Paint();
  void Picture1_Paint(int index);
  void Picture1_DblClick(int index);
  void Picture1_MouseUp(int index, int button, double x, double y);
  void Command1_Click();
  void Command3_Click(int index);
  void PicHelp_Paint();

  QPushButton* Command1 = nullptr;         // 閉じる
  std::array<QPushButton*, 4> Command3{};  // 次頁 前頁 拡大 縮小
  QGroupBox* Frame1 = nullptr;
  PictureBox* PicHelp = nullptr;  // the legend
  QCheckBox* Check1 = nullptr;    // 配置済み授業を残り駒にして禁制にする
  // Tile n shows teacher n; tile 0 is the hidden template.
  PictureArray Picture1;

 protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;
  void showEvent(QShowEvent* e) override;

 private:
  void design();
  void load();
  PictureBox* tile(int index, bool create);
  void removeTiles();

  KinseiPage k_;
  bool drawing_ = false;
  ReentryFlag sheetFlag_;
};

}  // namespace hm
