#pragma once
// 提案のグラフィック表示 (frmTeianV): the proposal shown in the proposal
// window as small timetables, one tile per entry of KanrenList, with the red
// circles and lines of every step (engine/search/teian_view.h). It has no
// controls of its own that the user works; the proposal window lays it out
// (Form_Paint) and sizes it (Command3_Click) by name.
#include <QLabel>
#include <QPushButton>
#include <map>

#include "engine/search/teian_view.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm {

class frmTeianV : public Form {
  Q_OBJECT
public:
  frmTeianV();

  void Form_Paint();
  void Command3_Click(int index);
  // Paints the tile of entity index of kind (1 class, 2 room, 3 subject, 4 teacher).
  void TilePaint(int kind, int index);

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  // Tiles by entity index: Picture1 classes, Picture2 rooms, Picture3
  // teachers, Picture4 subjects.
  std::map<int, PictureBox*> Picture1, Picture2, Picture3, Picture4;

  double tileW() const { return TW_; }
  double tileH() const { return TH_; }
  double scale() const { return geom_.scale; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;

private:
  std::map<int, PictureBox*>& tiles(int kind);
  void sizesSave();

  double TW_ = 0, TH_ = 0;
  double keep_[4] = {0, 0, 0, 0};  // ViewXpT3, ViewYpT3, ViewXFT3V, ViewYFT3V: carried through
  int columns_ = 0, rows_ = 0, shown_ = 0;
  TeianVGeom geom_;
  bool busy_ = false;
  bool tileBusy_[5] = {false, false, false, false, false};
};

}  // namespace hm
