#pragma once
// 印刷 ＆ プレビュー (frmPreView): the prepared print a page at a time, on a
// picture of the printer page's shape, with paging, zoom, scrolling, full
// screen, the six setting sets and 印刷. The dispatcher prnOutput opens it;
// while it is open the main window takes no input. Closing brings back the
// print settings window with its live preview redrawn. The page is drawn
// on load, resize, the buttons and a set switch (Form_Paint, by name too),
// never from the window system's paint.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm {

class frmPreView : public Form {
  Q_OBJECT
public:
  frmPreView();

  void Form_Paint();
  void CheckZoom_Click();
  void Command1_Click(int index);
  void Command2_Click(int index);
  void Command3_Click();
  void Command11_Click();
  void Option2_Click(int set);

  QPushButton *Command11, *Command3;
  std::array<QPushButton*, 3> Command2{};  // 0 印刷, 1 次頁, 2 前頁
  std::array<QPushButton*, 6> Command1{};  // ∧ ∨ ＜ ＞ 拡 縮
  QCheckBox* CheckZoom;
  QGroupBox* setti;
  std::array<QRadioButton*, 6> Option2{};
  QLabel* Label9;
  QWidget* Frame1;
  PictureBox* PicPreView;

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;

private:
  void layout(int step);
  void drawShown();
  void pageButtons();
  void setNames();
  bool painting_ = false;
  bool loading_ = true;
};

}  // namespace hm
