#pragma once
// 関連情報のグラフィック表示 (frmJohoV): the classes, rooms, teachers and
// subjects of the related-information list as tiles, each with its name, a
// reason by its load count and a small week grid of marks
// (engine/checks/jviews/joho_tiles.h). 拡大 / 縮小 zoom, a double click opens
// the item's detail sheet, 一覧表示へ switches to the list form frmTenav3.
// Painted only when a caller asks (Form_Paint), not by the refreshes.
//
// Published: Form_Paint, Command3_Click (index), Picture1_Paint (index).
#include <QLabel>
#include <QPushButton>
#include <array>
#include <map>

#include "engine/checks/jviews/joho_tiles.h"
#include "engine/search/teian_view.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm {

class frmJohoV : public Form {
  Q_OBJECT
public:
  frmJohoV();

  void Form_Paint();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click(int index);
  // Paints the tile of item index of kind (1 class, 2 room, 3 subject, 4 teacher).
  void TilePaint(int kind, int index);
  void Picture1_Paint(int index) { TilePaint(1, index); }
  void Tile_DblClick(int kind, int index);

  const JohoPage& page() const { return page_; }
  const TeianVGeom& geom() const { return geom_; }
  // The tile of an item, or null.
  PictureBox* tile(int kind, int index) const;

  QPushButton* Command1 = nullptr;
  std::array<QPushButton*, 4> Command3{};  // 2 拡大, 3 縮小
  QPushButton* Command2 = nullptr;
  QLabel* Label2 = nullptr;
  // Tiles by item index: Picture1 classes, Picture2 rooms, Picture3
  // teachers, Picture4 subjects.
  std::map<int, PictureBox*> Picture1, Picture2, Picture3, Picture4;

protected:
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;

private:
  std::map<int, PictureBox*>& tiles(int kind);
  ViewGeom& sizes() const;

  JohoPage page_;
  TeianVGeom geom_;
  std::array<ReentryFlag, 5> paintFlags_, dblFlags_;
};

}  // namespace hm
