#pragma once
// The lesson-hour tile windows クラス別の授業 (frmClassJA), 先生別の授業
// (frmTeachJA), 科目別の授業 (frmLessonJA) and 教室（施設）別の授業
// (frmRoomJA): one tile per class, teacher, subject or room with its
// registered periods, coloured by the load count, in pages
// that follow the window size (common/tilepage.h). 次頁 / 前頁 page, 拡大 /
// 縮小 zoom, a double click opens the entity's detail window (jdetail.h), a
// right click the main window's pop-up popupClassJ; the teacher and subject
// windows search names with 検 索. The tile and window sizes are written under
// SIZE when the window closes.
//
// Published: Form_Paint (the refresh), Picture1_DblClick (tile index).
#include <QPushButton>
#include <array>
#include <map>

#include "common/tilepage.h"
#include "engine/checks/jviews/jview.h"
#include "platform/qt/form.h"
#include "platform/qt/picture_box.h"
#include "views/lessons/jdetail.h"

namespace hm {

class JTileWindow : public Form {
  Q_OBJECT
public:
  explicit JTileWindow(JKind kind);
  bool early() const { return early_; }

  void Form_Paint();
  void Command1_Click();
  void Command3_Click(int index);
  void Command6_Click();
  void Picture1_DblClick(int index);
  void Picture1_MouseUp(int index, int button);
  void Picture1_Paint(int index);

  JKind kind() const { return kind_; }
  const JTilePage& page() const { return page_; }
  // The tile of entity i when it exists (null otherwise).
  PictureBox* tile(int i) const;

  QPushButton* Command1 = nullptr;
  std::array<QPushButton*, 4> Command3{};
  QPushButton* Command6 = nullptr;  // teacher and subject windows

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;

private:
  void load();
  ViewGeom& geom() const;
  PictureBox* makeTile(int i);
  void discardTiles();
  void openDetail(int i);
  bool roomOverGuide(int i);

  JKind kind_;
  bool early_ = false;
  JTilePage page_;
  std::map<int, PictureBox*> tiles_;
  ReentryFlag dblFlag_, searchFlag_;
};

class frmClassJA : public JTileWindow {
  Q_OBJECT
public:
  frmClassJA() : JTileWindow(JKind::Class) {}
};
class frmTeachJA : public JTileWindow {
  Q_OBJECT
public:
  frmTeachJA() : JTileWindow(JKind::Teach) {}
};
class frmLessonJA : public JTileWindow {
  Q_OBJECT
public:
  frmLessonJA() : JTileWindow(JKind::Lesson) {}
};
class frmRoomJA : public JTileWindow {
  Q_OBJECT
public:
  frmRoomJA() : JTileWindow(JKind::Room) {}
};

}  // namespace hm
