#pragma once
// The master tile lists クラス (frmClassA), 科目 (frmLessonA), 先生 (frmTeachA)
// and 教室(施設) (frmRoomA): one window class, one instance per kind, that
// shows the kind's records as a page of tiles (name, then the attribute view
// or the week grid), pages and zooms, adds, sorts, imports and searches
// records, opens a record's detail sheet on a double-click and the main
// window's pop-up menu on a right-click.
//
//   frmmastera.cpp      design, start-up, page layout, paging and zoom, close
//   frmmastera_cmd.cpp  the display switches and the commands
//   tiledraw.cpp        one tile drawn on a surface
//
// Published procedures: Form_Paint, Command2_Click, Command3_Click (index),
// Picture1_DblClick (index), Picture1_Paint (index), Picture1_Load (index),
// Picture1_Unload (index).
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <map>
#include <string>

#include "common/tilelayout.h"
#include "engine/checks/jviews/tilezoku.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"

namespace hm {

// The window class of a kind ("frmClassA", ...).
const char* fTileListName(TileKind k);

class frmMasterA : public Form {
  Q_OBJECT
public:
  // Creating the window runs its start-up.
  explicit frmMasterA(TileKind kind);
  ~frmMasterA() override;

  TileKind kind() const { return kind_; }
  const TilePage& page() const { return pg_; }

  void Form_Paint();
  void Picture1_Paint(int index);
  void Picture1_DblClick(int index);
  void Picture1_MouseUp(int index, int button);
  void Picture1_Load(int index);
  void Picture1_Unload(int index);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click(int index);
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void Check1_Click();
  void Check2_Click();
  void CheckR_Click();
  void Option1_Click();

  QPushButton* Command1 = nullptr;  // 閉じる
  QPushButton* Command2 = nullptr;  // 追加
  QPushButton* Command4 = nullptr;  // 並べ替え
  QPushButton* Command5 = nullptr;  // ﾌｧｲﾙから追加取込
  QPushButton* Command6 = nullptr;  // 検 索 (subjects, teachers)
  QPushButton* Command7 = nullptr;  // 個別オプションの一括変更 (subjects, teachers)
  std::array<QPushButton*, 5> Command3{};  // 次頁 前頁 拡大 縮小 先生禁制一括設定
  QCheckBox* Check1 = nullptr;  // 属性表示
  QCheckBox* Check2 = nullptr;  // 名称にカラーを使用
  QCheckBox* CheckR = nullptr;  // 略称2の表示
  std::array<QRadioButton*, 2> Option1{};  // 属性 / 条件 (teachers)
  // Tile i is the tile of record i; tile 0 is the hidden template.
  PictureArray Picture1;

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;

private:
  void design();
  void load();
  PictureBox* tile(int index, bool create);
  void removeTiles();
  void layoutTiles();
  int16_t& openFlag() const;
  int32_t& tileW() const;
  int32_t& tileH() const;

  TileKind kind_;
  TilePage pg_;
  TileLayoutPasses passes_;
  bool started_ = false;  // the start-up has run; it lays out the first page itself
  bool drawing_ = false;  // the drawing guard of the class and teacher lists
  ReentryFlag openFlag_, searchFlag_;
};

// Registers the four lists and their detail sheets with the main window's
// opener: all of the master windows the band-slide tool's build has.
void sMasterViewInit();

// The builder's: those of sMasterViewInit, the colour window, the sorts, the
// lesson-group picks, 授業ＩＤ設定 and the lesson-group list.
void sMasterInit();

}  // namespace hm
