#pragma once
// 選択・合同・展開・ＴＴ授業一覧 (frmSentakuA): every lesson group as a tile, a
// page at a time: its attributes (units, lesson type and per member row the
// chosen items) or a miniature week grid. Pages and zooms, opens a group in
// the lesson-group editor, adds, deletes, sorts and searches groups, opens
// the bulk lesson-ID dialog for groups and switches the group name colours.
// The rules live in engine/edits/jid/sentakua.h; the page arithmetic is the
// master lists' (common/tilelayout.h).
//
// Published procedures: Form_Paint, Command2_Click, Command3_Click (index),
// Picture1_DblClick (index), Picture1_Paint (index), Picture1_Load (index),
// Picture1_Unload (index).
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <array>
#include <map>

#include "common/tilelayout.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"
#include "platform/forms.h"

namespace hm {

class frmSentakuA : public Form {
  Q_OBJECT
public:
  frmSentakuA();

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
  void Command11_Click();
  void Check1_Click();
  void Check2_Click();
  void Check3_Click(int k);
  void Check4_Click();

  QPushButton* Command1 = nullptr;   // 閉じる
  QPushButton* Command2 = nullptr;   // 追加
  QPushButton* Command4 = nullptr;   // 並べ替え
  QPushButton* Command5 = nullptr;   // 削除
  QPushButton* Command6 = nullptr;   // 検 索
  QPushButton* Command11 = nullptr;  // 授業ＩＤ設定
  std::array<QPushButton*, 4> Command3{};  // 次頁 前頁 拡大 縮小
  QCheckBox* Check1 = nullptr;  // 属性表示
  QCheckBox* Check2 = nullptr;  // 名称にｶﾗｰを使用
  QCheckBox* Check4 = nullptr;  // 横長タイルで表示
  QGroupBox* Frame1 = nullptr;  // 表示項目
  std::array<QCheckBox*, 6> Check3{};  // [1..5] 授業ＩＤ 先生 科目 クラス 教室
  // Tile i shows group i; tile 0 is the hidden template.
  PictureArray Picture1;

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;

private:
  void design();
  void load();
  PictureBox* tile(int index, bool create);
  void removeTiles();

  TilePage pg_;
  TileLayoutPasses passes_;
  bool started_ = false;  // the start-up has run; it lays out the first page itself
  bool drawing_ = false;
  ReentryFlag searchFlag_;
};

void sSentakuAInit();

}  // namespace hm
