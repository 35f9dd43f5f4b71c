#pragma once
// Fixtures of the two auxiliary grid windows' tests (補助一覧表示 and
// 関連情報の一覧表示): a small school drawn by the shared cell drawer on
// recording surfaces over the window's set of variables, and the window
// itself offscreen over six classes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPoint>
#include <QPointer>
#include <string>
#include <vector>

#include "common/itte.h"
#include "common/komagrid.h"
#include "platform/qt/manual_drag.h"
#include "platform/qt/twips.h"
#include "tests/engine/school_builder.h"
#include "tests/views/views_fixture.h"
#include "views/grids/tenall.h"

namespace hm::test {

// Two classes of 10 (1年A組, 1年B組), a room of two seats (理科室), one
// subject (数学) and two teachers (山田, 佐藤): each class a lesson of 山田 on
// Monday 1st (山田 twice there) and a group of both classes on Monday 3rd,
// its class rows taught by groupTeachers. One line of text a cell, 1000 ×
// 600 twips.
class GridDrawFixture : public ViewsTest {
 protected:
  explicit GridDrawFixture(TenallVars& vars) : grid{vars, pic1, pic2, pic3}, vars_(vars) {}

  void buildSchool(std::pair<int, int> groupTeachers) {
    using namespace school;
    week(5, 6);
    TimetableData& d = gData;
    c1 = addClass(10);
    c2 = addClass(10);
    d.ClassTbl[c1].Name = "1年A組";
    d.ClassTbl[c2].Name = "1年B組";
    r1 = addRoom(2);
    d.RoomTbl[r1].Name = "理科室";
    s1 = addSubject();
    d.LessonTbl[s1].Name = "数学";
    t1 = addTeacher(10);
    t2 = addTeacher(10);
    d.TeachTbl[t1].Name = "山田";
    d.TeachTbl[t2].Name = "佐藤";
    j1 = addJyugyo(c1, r1, s1, t1, {1});
    placeJ(j1, 1, 1, 1);
    j2 = addJyugyo(c2, r1, s1, t1, {1});
    placeJ(j2, 1, 1, 1);  // teacher 1 twice on Monday 1st
    const int16_t g1t = groupTeachers.first == 1 ? t1 : t2, g2t = groupTeachers.second == 1 ? t1 : t2;
    g1 = addGroup({row(c1, r1, s1, g1t, {1}), row(c2, r1, s1, g2t, {1})}, {1});
    placeS(g1, 1, 1, 3);
    rebuild();
    sNarabiSET();
    sSlotNoSET();
    TenallVars& v = vars_;
    v.Xdiff = 1000;
    v.Ydiff = 600;
    v.aida = 21;
    v.XMAX = 10;
    v.YMAX = 4;
    v.Check1 = {1, 0, 0, 0};
    v.iLcnt = 1;
  }

  std::vector<RecordingSurface::Item> cell(int i, int j) {
    pic1.clear();
    grid.Disp1(i, j, 0);
    return pic1.items;
  }
  static std::vector<std::string> texts(const std::vector<RecordingSurface::Item>& items) {
    std::vector<std::string> out;
    for (const auto& it : items)
      if (it.op == RecordingSurface::Op::Text) out.push_back(it.text);
    return out;
  }
  static std::vector<int> pictures(const std::vector<RecordingSurface::Item>& items) {
    std::vector<int> out;
    for (const auto& it : items)
      if (it.op == RecordingSurface::Op::Picture) out.push_back(stripCellOf(it.picture));
    return out;
  }

  RecordingSurface pic1{12000, 4000}, pic2{100, 100}, pic3{100, 100};
  TenallGrid grid;
  int16_t c1 = 0, c2 = 0, r1 = 0, s1 = 0, t1 = 0, t2 = 0, j1 = 0, j2 = 0, g1 = 0;

 private:
  TenallVars& vars_;
};

// Six classes (1組..6組), rooms and teachers and one subject (国語): class c
// taught by teacher c in room c, its two pieces at period c on Monday and
// Tuesday. The window W opens at 1300 pixels by height, laid out once.
template <class W>
class GridWindowFixture : public ViewsTest {
 protected:
  GridWindowFixture(TenallVars& vars, bool& guideQueued, int height)
      : vars_(vars), guideQueued_(guideQueued), height_(height) {}

  void SetUp() override {
    ViewsTest::SetUp();
    using namespace school;
    gOpt.GUIDEMSG = 1;
    guideQueued_ = true;
    options();
    sItteInit();
    gUndo.ItteMode = 1;
    week(5, 6);
    for (int i = 1; i <= 6; ++i) {
      gData.ClassTbl[addClass()].Name = std::to_string(i) + "組";
      gData.RoomTbl[addRoom()].Name = "教室" + std::to_string(i);
      gData.TeachTbl[addTeacher()].Name = "先生" + std::to_string(i);
    }
    gData.LessonTbl[addSubject()].Name = "国語";
    for (int c = 1; c <= 6; ++c) {
      const int16_t j = addJyugyo(c, c, 1, c, {1, 1});
      placeJ(j, 1, 1, c);
      placeJ(j, 2, 2, c);
    }
    rebuild();
  }
  // The window's own options, set before the school is built.
  virtual void options() {}
  void TearDown() override {
    sDragEnd();
    delete win.data();
    sKomaInfoCLR(GrabInfo);
    ViewsTest::TearDown();
  }
  W& open() {
    win = new W;
    win->resize(1300, height_);
    QCoreApplication::processEvents();
    win->reDisp();
    QCoreApplication::processEvents();
    return *win;
  }
  // The centre of grid cell (c, r) in pixels.
  QPoint cell(int c, int r) const {
    const TenallVars& v = vars_;
    return {Twips::toPixels(c * v.Xdiff + v.Xdiff / 2.0), Twips::toPixels(r * v.Ydiff + v.Ydiff / 2.0)};
  }

  QPointer<W> win;

 private:
  TenallVars& vars_;
  bool& guideQueued_;
  int height_;
};

}  // namespace hm::test
