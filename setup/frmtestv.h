#pragma once
// The grade overview of an exam timetable 学年別の試験科目と待機教員の設定
// (frmTestV): one tile per class whose name ends in 試験時間割, zoomed by
// 拡大/縮小; a double click opens the grade's exam sheet (frmClassT). Every
// closing goes on to the supervising teachers (frmTTeachSEL, modal) and then
// shows the status window.
//
// Published: Form_Paint, Picture1_Paint (class index), Command3_Click (index).
#include <QLabel>
#include <QPushButton>
#include <QSizeF>
#include <array>
#include <map>

#include "engine/exam/shiken_sheet.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm {

class mdi2018;

class frmTestV : public Form {
  Q_OBJECT
public:
  frmTestV();

  void Form_Paint();
  void Picture1_Paint(int c);
  void Picture1_DblClick(int c);
  void Command1_Click();
  void Command3_Click(int index);

  int columns() const { return Cols; }
  int rows() const { return RowsN; }
  const ShikenTileGeom& tileGeom() const { return geom_; }

  QPushButton* Command1 = nullptr;
  std::array<QPushButton*, 4> Command3{};
  QLabel* Label2 = nullptr;
  std::map<int, PictureBox*> Picture1;  // by class index

protected:
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;

private:
  void design();
  void load();
  void fit();
  void holdEveryGrade(double& w, double& h, int days, int periods) const;
  // The tile at a zoom scale, and whether 拡大 may zoom in.
  static QSizeF tileAt(double scale, int days, int periods);
  static bool zoomsIn(const mdi2018& main, int days);

  int Cols = 0, RowsN = 0;
  ShikenTileGeom geom_{};
  bool FirstPaint = true;
  bool DblBusy = false, TileBusy = false, Unloading = false;
};

}  // namespace hm
