#pragma once
// The new-timetable form frmsinki (新規時間割 / 基本設定の変更 / 試験時間割の
// 作成, by gFileCmd.SinkiMode): school name, timetable name, school kinds,
// counts of days and periods with their labels, lunch break, band switch and
// the school-week grid with its legend, and the label editor panel. The
// frame and its rules are common/sinkiform.h; closing applies or discards it
// (common/sinkiapply.h) and opens the next window of the set-up.
//
//   frmsinki.cpp        layout, load, fields and keys, closing
//   frmsinki_draw.cpp   the school-week grid, legend, headers and summaries
//   frmsinki_label.cpp  the label editor panel and its in-place editors
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <map>

#include "common/sinkiform.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm {

class DrawSurface;

class frmsinki : public Form {
  Q_OBJECT
public:
  frmsinki();

  SinkiForm& frame() { return f_; }
  int16_t exitCode() const { return f_.ExitCode; }

  // Controls, by their names.
  std::array<QLabel*, 2> Label1{};
  std::array<QLineEdit*, 2> Text1{};
  QGroupBox* framGakkou = nullptr;
  std::array<QCheckBox*, 5> Check1{};
  QGroupBox* Frame2 = nullptr;
  std::array<QLabel*, 10> Label2{};
  std::array<QLineEdit*, 2> Text2{};
  PictureBox* PicYoubi = nullptr;
  PictureBox* PicJigen = nullptr;
  std::array<QPushButton*, 3> Command2{};  // 0 設定変更, 1 設定終了, 2 キャンセル
  QCheckBox* CheckObi = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::map<int, QRadioButton*> Option1;  // 3, 4, 5, 8
  QGroupBox* Frame3 = nullptr;
  PictureBox* Picture1 = nullptr;
  std::map<int, PictureBox*> Picture2;   // 0, 1, 9, 17, 57
  PictureBox* PicY = nullptr;
  PictureBox* PicJ = nullptr;
  std::array<QPushButton*, 3> Command1{};  // 終　了, ヘルプ, キャンセル
  QFrame* Picture3 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  FlexGrid* GridYoubi = nullptr;
  FlexGrid* GridJigen = nullptr;
  QLineEdit* Text3 = nullptr;
  QLineEdit* Text4 = nullptr;

  // Event procedures.
  void Command1_Click(int index);
  void Command2_Click(int index);
  void Check1_Click(int index);
  void CheckObi_Click();
  void Option1_Click(int index);
  void Text2_LostFocus(int index);
  void Picture1_MouseUp(int button, int shift, double x, double y);
  void Picture1_Paint();
  void Picture2_Paint(int index);
  void PicY_Paint();
  void PicJ_Paint();
  void PicYoubi_Paint();
  void PicJigen_Paint();
  void GridYoubi_DblClick();
  void GridJigen_DblClick();
  void Text3_KeyDown(int key);
  void Text4_KeyDown(int key);
  void Text3_LostFocus();
  void Text4_LostFocus();

  // Drawing on any surface (the window's boxes, or a test's recorder).
  void drawGrid(DrawSurface& s);
  void drawDayHeader(DrawSurface& s);
  void drawPeriodHeader(DrawSurface& s);

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildControls();
  void buildGridFrame();
  void buildLabelPanel();
  void syncControls();  // the frame's fields into the controls
  void syncLunch();
  void redrawAll();
  void sText2SelFocus(int index);
  void labelEditStart(FlexGrid* grid, QLineEdit* box);
  void labelEditKey(FlexGrid* grid, QLineEdit* box, int key);
  void labelEditEnd(FlexGrid* grid, QLineEdit* box);
  void afterClose();
  // The day header's font size, which the grid's band numbers follow.
  double dayHeaderFont() const;

  SinkiForm f_;
  bool syncing_ = false;   // controls being set from the frame: no click events
  bool checking_ = false;  // an entry check is running (its message takes the focus)
  bool closing_ = false;
  std::string editOld_;    // the cell's text when its edit box opened
};

}  // namespace hm
