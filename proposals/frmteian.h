#pragma once
// The proposal window 提案の表示: the verdict of every slot for one piece
// block, the proposals of a chosen slot one by one with next and previous,
// three memories, and 採用. It searches once at its opening (the logic is
// engine/search/teian_win.h and teian_disp.h) and disables the main window
// while it is open; the status window's heartbeat keeps it in front through
// TeianState.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <map>

#include "engine/search/teian_disp.h"
#include "engine/search/teian_win.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm {

// Prints the texts of the chain list or a related list on a surface: each at
// its column × u and line × h, u and h the font size × 20 and × 24 rounded.
void sTeianTextsPrint(DrawSurface& s, const TeianDisp& disp);

// The verdict grid: one mark per slot stretched over its cell, the red lines
// of the proposal mask and the teacher mask, and the frame of the chosen
// target in RGB(0, 5, 255). Swap mode turns a 24 into 21 as it draws.
struct TeianGridGeom {
  double markW = 0, markH = 0, cellW = 0, cellH = 0;
};
void sTeianGridPaint(DrawSurface& s, TeianWin& w, double& font, TeianGridGeom& g);

class frmTEIAN : public Form {
  Q_OBJECT
public:
  frmTEIAN();

  void Command1_Click();  // ｷｬﾝｾﾙ
  void Command2_Click();  // 採　用
  void Command3_Click();  // 次提案
  void Command4_Click();  // 前提案
  void Command5_Click(int index);  // メモリ
  void Command6_Click(int index);  // 呼出し
  void Command7_Click(int index);  // size of the graphic view
  void Picture1_Paint();
  void Picture2_Paint();
  void PicY_Paint();
  void PicJ_Paint();
  void Picture1_MouseDown(int button, int shift, double x, double y);
  void Picture1_MouseMove(int button, int shift, double x, double y);
  void Picture1_MouseUp(int button, int shift, double x, double y);
  void sSizeBtnENABLE(bool enabled);
  void sRiyuDisp(const std::string& text);

  TeianWin& state() { return w_; }

  std::map<int, QLabel*> Label1;
  PictureBox* PicY = nullptr;
  PictureBox* PicJ = nullptr;
  PictureBox* Picture1 = nullptr;
  PictureBox* Picture2 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  std::map<int, QGroupBox*> Frame1;
  std::map<int, QPushButton*> Command5;
  std::map<int, QPushButton*> Command6;
  std::map<int, QPushButton*> Command7;
  QLabel* lblTEIAN = nullptr;

  // The window's remembered height while the program runs.
  static inline double TeianHeight = 0;

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  void buildControls();
  void formLoad();
  void labelsSET();

  TeianWin w_;
  double sngFont_ = 0;
  bool mouseDown_ = false;
  TeianGridGeom grid_;
  bool busyTip_ = false, busyList_ = false;
};

}  // namespace hm
