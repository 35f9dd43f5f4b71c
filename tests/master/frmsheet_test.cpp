// The class and subject detail sheets as windows, offscreen: the four states
// of the upper part and the mode, sizes, 次へ and 前へ, the grid and header
// clicks through the mouse, and last the class sheet tried as a new user
// would from the class list.
#include "master/frmsheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "common/edition.h"
#include "common/globals.h"
#include "common/itte.h"
#include "common/sheetopen.h"
#include "common/sheetstate.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "engine/base/search_nodes.h"
#include "platform/qt/twips.h"
#include "platform/text.h"
#include "tests/master/master_fixture.h"
#include "tests/master/room_entries.h"
#include "tests/master/tile_pages.h"
#include "tests/platform_qt/bare_spot.h"
#include "tests/platform_qt/queued_keys.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm {
namespace {

using namespace school;

class SheetWin : public test::MasterTest {
protected:
  void SetUp() override {
    MasterTest::SetUp();
    for (int f : {16, 18}) gUi.GuideFlg[f] = 1;
    for (int i = 1; i <= 3; ++i) gData.ClassTbl[addClass()].Name = std::to_string(i) + "組";
    gData.RoomTbl[addRoom()].Name = "理科室";
    gData.LessonTbl[addSubject()].Name = "国語";
    gData.LessonTbl[addSubject()].Name = "数学";
    gData.TeachTbl[addTeacher()].Name = "山田";
    gData.TeachTbl[addTeacher()].Name = "佐藤";
    main = new mdi2018;
    main->resize(1400, 900);
    main->show();
  }
  frmSheetS* open(SheetKind k, int rec) {
    sSheetStartSET(k, rec);
    auto* f = static_cast<frmSheetS*>(fFormNew(k == SheetKind::Class ? "frmClassS" : "frmLessonS"));
    if (f) f->Show();
    QCoreApplication::processEvents();
    return f;
  }
  static QPoint at(const PictureBox* p, double x, double y) {
    return {Twips::toPixels(x), Twips::toPixels(y)};
    (void)p;
  }
};

TEST_F(SheetWin, StatesGiveCaptionsAndFrames) {
  addJyugyo(1, 1, 1, 1, {1});
  rebuild();
  struct Case {
    int16_t mode;
    const char* cmd2;
    const char* mode2;
    bool frame2, frame3, upper;
  } cases[] = {{0, "手直しへ", "上部を隠す", true, false, true},
               {1, "設定へ", "上部を隠す", false, true, true},
               {10, "手直しへ", "全て表示", false, false, false},
               {11, "設定へ", "全て表示", false, false, false}};
  for (SheetKind k : {SheetKind::Class, SheetKind::Lesson}) {
    for (const Case& c : cases) {
      *fSheetMode(k, 1) = c.mode;
      frmSheetS* w = open(k, 1);
      ASSERT_NE(w, nullptr);
      const std::string tag = std::to_string(c.mode) + (k == SheetKind::Class ? " class" : " subject");
      EXPECT_EQ(w->Caption(), k == SheetKind::Class ? "クラスの詳細（1組)" : "科目の詳細（国語)") << tag;
      EXPECT_EQ(w->Command2->text().toStdString(), c.cmd2) << tag;
      EXPECT_EQ(w->comMODE->text().toStdString(), c.mode2) << tag;
      EXPECT_EQ(w->Frame2->isVisible(), c.frame2) << tag;
      EXPECT_EQ(w->Frame3->isVisible(), c.frame3) << tag;
      EXPECT_EQ(w->txtName[0]->isVisible(), c.upper) << tag;
      const SheetFrame& f = fSheetFrame(k);
      EXPECT_NEAR(w->Picture1->Top(), c.upper ? f.gridTopShown : f.gridTopHidden, 15) << tag;
      EXPECT_NEAR(w->Height() - w->Picture1->Height(), c.upper ? f.addShown : f.addHidden, 30) << tag;
      test::expectTextsFit(w, tag);
      std::string label;
      EXPECT_TRUE(formProperty(w->formId(), k == SheetKind::Class ? "lblClass.Caption" : "lblLesson.Caption", label));
      EXPECT_EQ(label, " 1");
      w->Unload();
    }
  }
}

TEST_F(SheetWin, StoredSizesAndTheSwitchesWithoutUndo) {
  gUi.ViewSXPic = 3950;
  gUi.ViewSYPic = 2600;
  frmSheetS* w = open(SheetKind::Class, 2);
  EXPECT_NEAR(w->Picture1->Height(), 2500, 15);
  EXPECT_NEAR(w->Picture1->Width(), 3900, 15);
  const int32_t s = gUndo.ItteStep;
  w->comMODE->click();
  EXPECT_EQ(gData.ClassTbl[2].SheetMode, 10);
  w->comMODE->click();
  EXPECT_EQ(gData.ClassTbl[2].SheetMode, 0);
  EXPECT_EQ(gUndo.ItteStep, s);
  w->setHeight(1000);  // held at 2300
  QCoreApplication::processEvents();
  EXPECT_NEAR(w->Height(), 2300, 15);
  EXPECT_NEAR(w->Picture1->Height(), 50, 15);
  w->Unload();
  gUi.ViewSXPic = 3950;
  gUi.ViewSYPic = 2600;
  frmSheetS* l = open(SheetKind::Lesson, 2);
  EXPECT_NEAR(l->Picture1->Height(), 2720, 15);
  EXPECT_NEAR(l->Picture1->Width(), 3980, 15);
}

TEST_F(SheetWin, NextAndPreviousCarryTheStateAndAddPastTheLast) {
  gData.ClassTbl[3].SheetMode = 10;
  frmSheetS* w = open(SheetKind::Class, 3);
  dialogs.msgAnswers = {MsgAnswer::No, MsgAnswer::Yes};
  w->Command4->click();  // No: wraps to class 1, which takes the state over
  EXPECT_EQ(w->recNo(), 1);
  EXPECT_EQ(gData.ClassTbl[1].SheetMode, 10);
  EXPECT_EQ(dialogs.shown.at(0).title, "次のクラス");
  w->Command5->click();
  EXPECT_EQ(w->recNo(), 3);
  w->Command4->click();  // Yes: a new class 新規
  EXPECT_EQ(gData.ClassCnt, 4);
  EXPECT_EQ(w->recNo(), 4);
  EXPECT_EQ(gData.ClassTbl[4].SheetMode, 0);
  EXPECT_EQ(gData.ClassTbl[3].SheetMode, 10);
  EXPECT_TRUE(w->txtName[0]->isVisible());
  // Moving onto a record whose sheet is open hands over to that sheet.
  QPointer<frmSheetS> other = open(SheetKind::Class, 1);
  QPointer<frmSheetS> self = w;
  dialogs.msgAnswers = {MsgAnswer::No};
  w->Command4->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(self.isNull() || !self->isLoaded());
  EXPECT_FALSE(other.isNull());
}

TEST_F(SheetWin, GridAndHeaderReleasesOutsideTheWeekChangeNothing) {
  frmSheetS* w = open(SheetKind::Class, 1);
  const SlotGrid before = gData.ClassTbl[1].Grid;
  const int32_t s = gUndo.ItteStep;
  const double right = w->Picture1->ScaleWidth() - 3, bottom = w->Picture1->ScaleHeight() - 3;
  for (auto [x, y] : {std::pair{right, 100.0}, std::pair{100.0, bottom}}) {
    w->Picture1_MouseDown(1, x, y);
    w->Picture1_MouseUp(1, x, y);
  }
  w->PicJ_MouseDown(0);
  w->PicJ_MouseUp(1, 0.5);
  EXPECT_EQ(gData.ClassTbl[1].Grid, before);
  EXPECT_EQ(gUndo.ItteStep, s);
  // A right click on the grid edits like a left one; on a header it does nothing.
  w->Picture1_MouseDown(2, 100, 100);
  w->Picture1_MouseUp(2, 100, 100);
  EXPECT_EQ(gData.ClassTbl[1].Grid.at(1, 1), 0);
  w->PicY_MouseDown(100);
  w->PicY_MouseUp(2, 100);
  EXPECT_EQ(gUndo.ItteStep, s + 1);
  w->PicY_MouseUp(1, 100);
  EXPECT_EQ(gData.ClassTbl[1].Grid.at(1, 1), 1);  // day 1 differed from the school week: reset
  EXPECT_EQ(gUndo.ItteStep, s + 2);
}

TEST_F(SheetWin, NewUserAdjustsAClassFromItsSheet) {
  const int16_t j = addJyugyo(1, 1, 1, 1, {1});
  const int16_t k = addJyugyo(1, 1, 2, 2, {1});
  placeJ(j, 1, 1, 1);
  placeJ(k, 1, 2, 2);
  rebuild();
  main->subMenuSET();
  main->menu("menuClass").Click();
  auto* list = static_cast<frmMasterA*>(fFormFind("frmClassA"));
  ASSERT_NE(list, nullptr);
  list->Picture1_DblClick(1);
  auto* w = static_cast<frmSheetS*>(fFormFind("frmClassS"));
  ASSERT_NE(w, nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->recNo(), 1);
  test::expectTextsFit(w, "from the list");
  // Settings mode: 授業あり → 授業なし on an empty slot.
  const SheetGeom g = w->geom();
  ASSERT_GT(g.ColW, 0);
  QTest::mouseClick(w->Picture1, Qt::LeftButton, {}, at(w->Picture1, 2 * g.ColW + 40, 40));
  EXPECT_EQ(gData.ClassTbl[1].Grid.at(3, 1), 0);
  // 手直しへ, hover over the piece, 駒はずし, 一手戻し.
  w->Command2->click();
  EXPECT_TRUE(w->Frame3->isVisible());
  QTest::mouseMove(w->Picture1, at(w->Picture1, 40, 40));
  w->Picture1_MouseMove(40, 40);
  EXPECT_EQ(w->HoverNo, j);
  EXPECT_EQ(w->Picture1->toolTip().toStdString(), "先生:山田、科目:国語、教室:理科室");
  const QImage shot = w->Picture1->grab().toImage();
  bool varied = false;
  for (int y = 0; y < shot.height() && !varied; y += 3)
    for (int x = 0; x < shot.width() && !varied; x += 3) varied = shot.pixel(x, y) != shot.pixel(0, 0);
  EXPECT_TRUE(varied) << "the adjust-mode grid is blank";
  test::expectTextsFit(w, "adjust");
  w->Command7[5]->click();
  EXPECT_EQ(gData.JyugyoTbl[j].Day[1], 0);
  EXPECT_EQ(gData.JyugyoTbl[k].Day[1], 0);
  EXPECT_TRUE(w->Command9->isEnabled());
  w->Command9->click();
  EXPECT_EQ(gData.JyugyoTbl[j].Day[1], 1);
  EXPECT_TRUE(w->Command10->isEnabled());
  // An adjust click asks, then opens nothing without a teacher sheet opener.
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  w->Picture1_MouseDown(1, 40, 40);
  w->Picture1_MouseUp(1, 40, 40);
  EXPECT_EQ(dialogs.messages().back(), "クリックした授業の先生ウインドウを開きますか？");
}

TEST_F(SheetWin, NewUserAdjustsATeacherFromItsSheet) {
  const int16_t j = addJyugyo(1, 1, 1, 1, {1});
  const int16_t k = addJyugyo(2, 1, 2, 1, {1});
  placeJ(j, 1, 1, 1);
  placeJ(k, 1, 2, 3);
  rebuild();
  gUi.GuideFlg[19] = 1;
  main->subMenuSET();
  main->menu("menuTeach").Click();
  auto* list = static_cast<frmMasterA*>(fFormFind("frmTeachA"));
  ASSERT_NE(list, nullptr);
  list->Picture1_DblClick(1);
  auto* w = static_cast<frmSheetS*>(fFormFind("frmTeachS"));
  ASSERT_NE(w, nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->Caption(), "先生の詳細（山田 2h)");
  test::expectTextsFit(w, "teacher settings");
  // A day header click: day 2 forbidden, its normal piece taken off.
  const double col = w->PicY->ScaleWidth() / 5;
  w->PicY_MouseDown(col + 50);
  w->PicY_MouseUp(1, col + 50);
  EXPECT_EQ(gData.TeachTbl[1].Grid.at(2, 1), 90);
  EXPECT_EQ(gData.JyugyoTbl[k].Day[1], 0);
  // 手直しへ, 駒はずし on the piece of day 1, then 一手戻し twice.
  w->Command2->click();
  EXPECT_TRUE(w->Frame3->isVisible());
  test::expectTextsFit(w, "teacher adjust");
  w->Option2[3]->click();
  EXPECT_EQ(gUi.TeachSheetAct, 3);
  w->Picture1_MouseMove(40, 40);
  EXPECT_EQ(w->Picture1->toolTip().toStdString(), "ｸﾗｽ:1組、科目:国語、教室:理科室");
  const QImage shot = w->Picture1->grab().toImage();
  bool varied = false;
  for (int y = 0; y < shot.height() && !varied; y += 3)
    for (int x = 0; x < shot.width() && !varied; x += 3) varied = shot.pixel(x, y) != shot.pixel(0, 0);
  EXPECT_TRUE(varied) << "the teacher grid is blank";
  w->Picture1_MouseDown(1, 40, 40);
  w->Picture1_MouseUp(1, 40, 40);
  EXPECT_EQ(gData.JyugyoTbl[j].Day[1], 0);
  w->Command9->click();
  w->Command9->click();
  EXPECT_EQ(gData.JyugyoTbl[j].Day[1], 1);
  EXPECT_EQ(gData.JyugyoTbl[k].Day[1], 2);
  w->comMODE->click();
  test::expectTextsFit(w, "teacher hidden");
  // The class sheet's adjust click opens the teacher's sheet through the installed opener.
  frmSheetS* c = open(SheetKind::Class, 1);
  c->Command2->click();
  gOpt.RENDO = 1;
  w->Unload();
  QCoreApplication::processEvents();
  c->Picture1_MouseDown(1, 40, 40);
  c->Picture1_MouseUp(1, 40, 40);
  QCoreApplication::processEvents();
  auto* again = static_cast<frmSheetS*>(fFormFind("frmTeachS"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->recNo(), 1);
  EXPECT_EQ(gData.TeachTbl[1].SheetMode % 10, 1);
}

// A subject sheet at a small size with the names of a real school: two lines
// the tiles are too short for are set smaller, one below the other, and a
// slot of two lessons keeps its count mark clear of the second line.
TEST_F(SheetWin, SmallTilesKeepTheirTwoLinesAndTheCountMarkApart) {
  school::week(6, 6);
  gData.ClassTbl[1].Name = "1年1組";
  gData.ClassTbl[2].Name = "2年1組";
  gData.TeachTbl[1].Name = "国語01";
  gData.TeachTbl[2].Name = "国語02";
  const int16_t j = addJyugyo(1, 1, 1, 1, {1});
  const int16_t k = addJyugyo(2, 1, 1, 2, {1});
  placeJ(j, 1, 1, 1);
  placeJ(k, 1, 1, 1);
  rebuild();
  frmSheetS* w = open(SheetKind::Lesson, 1);
  ASSERT_NE(w, nullptr);
  w->Command2->click();  // 手直しへ: the pieces' names
  QCoreApplication::processEvents();
  test::expectTextsFit(w, "subject");
  // The teacher's sheet: class and subject, one line each.
  sSheetStartSET(SheetKind::Teach, 1);
  auto* t = static_cast<frmSheetS*>(fFormNew("frmTeachS"));
  ASSERT_NE(t, nullptr);
  t->Show();
  t->Command2->click();
  QCoreApplication::processEvents();
  test::expectTextsFit(t, "teacher");
}

TEST_F(SheetWin, TeacherSheetRetargetedToNoTeacherStaysOpenUntilRenumbered) {
  addJyugyo(1, 1, 1, 1, {1});
  rebuild();
  gUi.GuideFlg[19] = 1;
  gData.TeachTbl[1].SheetMode = 1;  // adjust mode with its remaining grid
  auto openTeacher = [] {
    sSheetStartSET(SheetKind::Teach, 1);
    auto* w = static_cast<frmSheetS*>(fFormNew("frmTeachS"));
    if (w) w->Show();
    QCoreApplication::processEvents();
    return w ? w->formId() : 0;
  };
  auto retarget = [](int id, const char* index, const char* proc) {
    callForm(id, "LblTeach.Caption", {std::string(index)});
    callForm(id, proc);
    QCoreApplication::processEvents();
  };
  int id = openTeacher();
  retarget(id, " 0", "Form_Paint");
  ASSERT_TRUE(isFormLoaded(id));
  auto* w = static_cast<frmSheetS*>(fFormFind("frmTeachS"));
  EXPECT_EQ(w->Caption(), "先生の詳細（ 未設定 )");
  test::expectTextsFit(w, "unset teacher");
  retarget(id, " 0", "Form_DblClick");
  EXPECT_FALSE(isFormLoaded(id)) << "the renumbering's check closes it";
  id = openTeacher();
  retarget(id, " 3", "Form_Paint");
  EXPECT_FALSE(isFormLoaded(id)) << "beyond the last teacher";
}

// A double click on a sheet's own background runs its check of the index:
// the sheet of a record that is gone closes.
TEST_F(SheetWin, ADoubleClickOnTheSheetChecksItsIndex) {
  addJyugyo(1, 1, 1, 1, {1});
  rebuild();
  for (int f = 16; f <= 19; ++f) gUi.GuideFlg[f] = 1;
  const struct {
    SheetKind kind;
    const char* form;
    const char* label;
  } sheets[] = {{SheetKind::Class, "frmClassS", "lblClass"},
                {SheetKind::Lesson, "frmLessonS", "lblLesson"},
                {SheetKind::Teach, "frmTeachS", "LblTeach"},
                {SheetKind::Room, "frmRoomS", "lblRoom"}};
  for (const auto& s : sheets) {
    sSheetStartSET(s.kind, 1);
    auto* w = static_cast<frmSheetS*>(fFormNew(s.form));
    ASSERT_NE(w, nullptr) << s.form;
    w->Show();
    QCoreApplication::processEvents();
    const int id = w->formId();
    const QPoint bare = test::bareSpot(w);
    ASSERT_GE(bare.x(), 0) << s.form;
    QTest::mouseDClick(w, Qt::LeftButton, {}, bare);
    ASSERT_TRUE(isFormLoaded(id)) << s.form << ": its record is there";
    callForm(id, std::string(s.label) + ".Caption", {std::string(" 0")});
    QTest::mouseDClick(w, Qt::LeftButton, {}, bare);
    QCoreApplication::processEvents();
    EXPECT_FALSE(isFormLoaded(id)) << s.form;
  }
}

TEST_F(SheetWin, TeacherRemainingGridZoomResetAndPick) {
  const int16_t j = addJyugyo(1, 1, 1, 1, {3, 1});
  gData.JyugyoTbl[j].Jid = "J01";
  const int16_t g = addGroup({row(2, 1, 2, 1, {1})}, {1});
  gData.SJyugyoTbl[g].Name = "選択A";
  rebuild();
  gUi.GuideFlg[19] = 1;
  gData.TeachTbl[1].SheetMode = 1;
  sSheetStartSET(SheetKind::Teach, 1);
  auto* w = static_cast<frmSheetS*>(fFormNew("frmTeachS"));
  ASSERT_NE(w, nullptr);
  w->Show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(w->grdNokori->isVisible());
  ASSERT_EQ(w->grdNokori->Rows(), 4);
  std::vector<std::string> rows;
  for (int r = 1; r <= 3; ++r) rows.push_back(w->grdNokori->TextMatrix(r, 1) + "/" + w->grdNokori->TextMatrix(r, 2) + "/" +
                                              w->grdNokori->TextMatrix(r, 3));
  EXPECT_EQ(rows, (std::vector<std::string>{"選択A/選択/", "J01//３連", "J01//"}));
  test::expectTextsFit(w, "remaining grid");
  gUi.ViewNFont = 6;
  w->grdNokori->setColWidth(1, 820);
  w->NokoriZoom[0]->click();
  EXPECT_EQ(gUi.ViewNFont, 5);
  EXPECT_EQ(get("TSSIZE", "COLW01"), "683");
  w->NokoriReset->click();
  std::string widths;
  for (int c = 0; c <= 7; ++c) widths += get("TSSIZE", "COLW0" + std::to_string(c)) + ",";
  EXPECT_EQ(widths, "0,820,380,380,780,660,780,0,");
  EXPECT_EQ(get("SIZE", "ViewNFont"), "6");
  // A double click asks the proposal window for the chosen remaining piece.
  w->grdNokori->setRow(2);
  w->grdNokori_DblClick();
  EXPECT_EQ(TeianMode, 5);
  EXPECT_EQ(gSearch.TeianKoma.Idx, j);
  EXPECT_EQ(gSearch.TeianKoma.BlockLen, 3);
  for (const FormInfo& f : loadedForms())
    if (f.className == "frmTEIAN") unloadForm(f.id);
}

TEST_F(SheetWin, RoomSheetOpensWithItsFieldsAndFits) {
  addJyugyo(1, 1, 1, 1, {1});
  rebuild();
  gUi.GuideFlg[17] = 1;
  gData.RoomTbl[1].Gakunen = "";
  const int32_t before = gUndo.ItteStep;
  for (int16_t mode : {0, 1, 10}) {
    gData.RoomTbl[1].SheetMode = mode;
    sSheetStartSET(SheetKind::Room, 1);
    auto* w = static_cast<frmSheetS*>(fFormNew("frmRoomS"));
    ASSERT_NE(w, nullptr);
    w->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Caption(), "教室(施設)の詳細（理科室)");
    EXPECT_EQ(w->Text2->text().toStdString(), "1");
    // The same after a maximise and a restore, which refill the box.
    w->setWindowState(WindowStateMaximized);
    QCoreApplication::processEvents();
    w->setWindowState(WindowStateNormal);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Text2->text().toStdString(), "1") << "restored";
    EXPECT_EQ(w->Frame3->isVisible(), mode == 1);
    const std::pair<QWidget*, const char*> tips[] = {
        {w->Frame2, "右の時間割をクリックして設定"},
        {w->Command3[0], "右の基本設定を貼付用に記憶します"},
        {w->Command3[1], "複写で記憶した内容を貼り付けます"},
        {w->Picture2[1], "授業を行う時間"},
        {w->Picture2[0], "授業を行わない時間"},
        {w->PicY, "Ｆ１キーでヘルプ表示"},
        {w->PicJ, "Ｆ１キーでヘルプ表示"},
        {w->Text2, "普通教室は１にしてください"},
        {w->Combo2, "学年を選択します（省略可）"},
        // The class sheet's hints on the names and the comment are not the room's.
        {w->txtName[0], ""},
        {w->txtName[1], ""},
        {w->txtName[2], ""},
        {w->Text1[2], ""}};
    for (std::size_t i = 0; i < std::size(tips); ++i) EXPECT_EQ(tips[i].first->toolTip().toStdString(), tips[i].second) << i;
    test::expectTextsFit(w, "room " + std::to_string(mode));
    std::string label;
    EXPECT_TRUE(formProperty(w->formId(), "lblRoom.Caption", label));
    EXPECT_EQ(label, " 1");
    w->Unload();
  }
  // Filling the grade list stores nothing.
  EXPECT_EQ(gData.RoomTbl[1].Gakunen, "");
  EXPECT_EQ(gUndo.ItteStep, before);
}

// Enter through the upper part of the room sheet stores each box and goes
// on in the order name, short names, capacity, person in charge, grade,
// comment, 次へ; a capacity out of range keeps the focus. In the teacher
// sheet's name boxes Enter stores the box and the focus stays in it.
TEST_F(SheetWin, EnterMovesOnInTheRoomSheetAndStaysInTheTeachersNames) {
  gUi.GuideFlg[17] = 1;
  gUi.GuideFlg[19] = 1;
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  sSheetStartSET(SheetKind::Room, 1);
  auto* r = static_cast<frmSheetS*>(fFormNew("frmRoomS"));
  ASSERT_NE(r, nullptr);
  r->Show();
  QCoreApplication::processEvents();
  const std::pair<QWidget*, QWidget*> order[] = {
      {r->txtName[0], r->txtName[1]}, {r->txtName[1], r->txtName[2]}, {r->txtName[2], r->Text2},
      {r->Text2, r->Text1[0]},         {r->Text1[0], r->Combo2},       {r->Combo2, r->Text1[2]},
      {r->Text1[2], r->Command4}};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    order[i].first->setFocus();
    QTest::keyClick(order[i].first, Qt::Key_Return);
    EXPECT_TRUE(order[i].second->hasFocus()) << i;
  }
  r->txtName[0]->setFocus();
  r->txtName[0]->setText(QString::fromUtf8("化学室"));
  QTest::keyClick(r->txtName[0], Qt::Key_Return);
  EXPECT_EQ(Trim(std::string(gData.RoomTbl[1].Name.view())), "化学室");
  r->Text2->setFocus();
  r->Text2->setText("11");
  QTest::keyClick(r->Text2, Qt::Key_Return);
  EXPECT_TRUE(r->Text2->hasFocus());
  r->Text2->setText("2");
  r->Unload();

  sSheetStartSET(SheetKind::Teach, 1);
  auto* t = static_cast<frmSheetS*>(fFormNew("frmTeachS"));
  ASSERT_NE(t, nullptr);
  t->Show();
  QCoreApplication::processEvents();
  for (int i = 0; i < 3; ++i) {
    t->txtName[i]->setFocus();
    t->txtName[i]->setText(QString::fromUtf8(i == 2 ? "ｻﾄｳ" : "佐藤"));
    QTest::keyClick(t->txtName[i], Qt::Key_Return);
    EXPECT_TRUE(t->txtName[i]->hasFocus()) << i;
  }
  EXPECT_EQ(Trim(std::string(gData.TeachTbl[1].Name.view())), "佐藤");
  EXPECT_EQ(Trim(std::string(gData.TeachTbl[1].Ryaku2.view())), "ｻﾄｳ");
}

// Tab goes round each sheet with the lists open, as a user has them: from
// the name it passes every box of the upper part, each stored on leaving,
// and comes back to the name, the room sheet's comment included (its
// leaving refreshes the room list, which once sent the focus back into it).
TEST_F(SheetWin, TabGoesRoundEverySheetAndLeavesTheCommentToo) {
  for (int f : {16, 17, 18, 19}) gUi.GuideFlg[f] = 1;
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  const std::pair<SheetKind, const char*> sheets[] = {{SheetKind::Class, "frmClassS"},
                                                      {SheetKind::Lesson, "frmLessonS"},
                                                      {SheetKind::Teach, "frmTeachS"},
                                                      {SheetKind::Room, "frmRoomS"}};
  for (const char* l : {"frmClassA", "frmLessonA", "frmTeachA", "frmRoomA"}) ASSERT_NE(list(l), nullptr) << l;
  for (const auto& [kind, name] : sheets) {
    sSheetStartSET(kind, 1);
    auto* w = static_cast<frmSheetS*>(fFormNew(name));
    ASSERT_NE(w, nullptr) << name;
    w->Show();
    w->ZOrder();
    QCoreApplication::processEvents();
    QTest::mouseClick(w->txtName[0], Qt::LeftButton, {}, QPoint(4, w->txtName[0]->height() / 2));
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->txtName[0]->hasFocus()) << name;
    bool passedComment = false, round = false;
    for (int i = 0; i < 60 && !round; ++i) {
      QWidget* from = QApplication::focusWidget();
      ASSERT_TRUE(from && w->isAncestorOf(from)) << name << ": Tab " << i << " left the sheet";
      if (from == w->Text1[2]) {
        passedComment = true;
        w->Text1[2]->setText(QStringLiteral("tab"));
      }
      QTest::keyClick(from, Qt::Key_Tab);
      QCoreApplication::processEvents();
      ASSERT_NE(QApplication::focusWidget(), from) << name << ": Tab " << i << " stayed in "
                                                   << from->metaObject()->className();
      round = w->txtName[0]->hasFocus();
    }
    EXPECT_TRUE(round) << name << ": Tab never came back to the name";
    EXPECT_TRUE(passedComment) << name;
    std::string comment;
    switch (kind) {
      case SheetKind::Class: comment = gData.ClassTbl[1].Comment; break;
      case SheetKind::Lesson: comment = gData.LessonTbl[1].Comment; break;
      case SheetKind::Teach: comment = gData.TeachTbl[1].Comment; break;
      case SheetKind::Room: comment = gData.RoomTbl[1].Comment; break;
    }
    EXPECT_EQ(Trim(comment), "tab") << name << ": stored on leaving";
    w->Unload();
    QCoreApplication::processEvents();
  }
}

// A refresh sets the ticks from the record with their handlers off; the tick
// that holds the keys keeps them. Tab from 時間まで with a new number stores
// it and reaches 個別に一日に最低, Shift+Tab comes back with the number
// selected, so the next key replaces it; a tick pressed by Space keeps the
// keys, and the next Space presses it again (once it handed them on, and the
// next Space pressed 閉じる); so does the homeroom list stepped by Down.
TEST_F(SheetWin, TheTickWithTheKeysKeepsThemThroughTheRefresh) {
  gUi.GuideFlg[19] = 1;
  gData.TeachTbl[1].DayMax = 4;
  gData.TeachTbl[1].MinFree = 1;
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  sSheetStartSET(SheetKind::Teach, 1);
  QPointer<frmSheetS> t = static_cast<frmSheetS*>(fFormNew("frmTeachS"));
  ASSERT_NE(t, nullptr);
  t->Show();
  QCoreApplication::processEvents();
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, m);
    QCoreApplication::processEvents();
  };
  const auto holder = [] {
    QWidget* f = QApplication::focusWidget();
    auto* b = qobject_cast<QAbstractButton*>(f);
    return f ? std::string(f->metaObject()->className()) + " " + (b ? b->text().toStdString() : "") : std::string("none");
  };
  QTest::mouseClick(t->TextDAY, Qt::LeftButton, {}, QPoint(4, t->TextDAY->height() / 2));
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), t->TextDAY);
  t->TextDAY->selectAll();
  QTest::keyClicks(t->TextDAY, "3");
  key(Qt::Key_Tab);
  EXPECT_EQ(gData.TeachTbl[1].DayMax, 3);
  EXPECT_EQ(QApplication::focusWidget(), t->CheckNJKN) << holder();
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), t->TextDAY) << holder();
  key(Qt::Key_2);
  EXPECT_EQ(t->TextDAY->text().toStdString(), "2");

  sSheetStartSET(SheetKind::Lesson, 1);
  QPointer<frmSheetS> l = static_cast<frmSheetS*>(fFormNew("frmLessonS"));
  ASSERT_NE(l, nullptr);
  l->Show();
  QCoreApplication::processEvents();
  const struct {
    frmSheetS* sheet;
    QCheckBox* tick;
  } ticks[] = {{t, t->Check1[1]}, {t, t->CheckNJKN}, {t, t->CheckONAJ}, {l, l->Check[1]}, {l, l->Check[3]}};
  for (const auto& [sheet, tick] : ticks) {
    SCOPED_TRACE(tick->text().toStdString());
    sheet->ZOrder();
    tick->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const bool was = tick->isChecked();
    key(Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), tick) << holder();
    EXPECT_NE(tick->isChecked(), was);
    key(Qt::Key_Space);
    EXPECT_EQ(tick->isChecked(), was);
    EXPECT_TRUE(t && l) << "both sheets stay open";
    if (!t || !l) return;
  }
  EXPECT_EQ(gData.TeachTbl[1].MinFree, 1);
  // 担任クラス stepped by Down (its question answered いいえ) keeps the keys,
  // and the next Down steps it on (it went to 学年).
  dialogs.msgAnswers = {MsgAnswer::No, MsgAnswer::No};
  t->ZOrder();
  t->Combo1->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), t->Combo1) << holder();
  EXPECT_EQ(t->Combo1->currentIndex(), 2);
  EXPECT_EQ(gData.TeachTbl[1].HomeClass, 2);
}

// The room sheet's capacity, person in charge and comment store and refresh
// every view when they lose the focus; with the room list open that disables
// the sheet for a moment. The focus still goes where the user sends it
// (Return, Tab, a click on another box, on the grade list, on another window
// and back), the next letters land there, and each entry stays on the room
// it was typed for when 次へ or 前へ follows.
TEST_F(SheetWin, TheRoomSheetsStoringBoxesLetTheFocusGoWhereItIsSent) {
  gUi.GuideFlg[17] = 1;
  for (int i = 2; i <= 3; ++i) gData.RoomTbl[addRoom()].Name = std::to_string(i) + "-2教室";
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  frmMasterA* rooms = list("frmRoomA");
  ASSERT_NE(rooms, nullptr);
  sSheetStartSET(SheetKind::Room, 1);
  auto* r = static_cast<frmSheetS*>(fFormNew("frmRoomS"));
  ASSERT_NE(r, nullptr);
  r->Show();
  r->ZOrder();
  QCoreApplication::processEvents();
  auto click = [](QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
    QCoreApplication::processEvents();
  };
  auto type = [](const char* text) {
    // Letter by letter, as the input method hands them over.
    for (QChar c : QString::fromUtf8(text)) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    QCoreApplication::processEvents();
  };
  auto key = [](Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget(), k);
    QCoreApplication::processEvents();
  };
  // A click on the box, its text selected, the new one typed over it.
  auto retype = [&](QLineEdit* e, const char* text) {
    click(e);
    e->selectAll();
    type(text);
  };
  QWidget* otherWindow = rooms->parentWidget();  // the list's frame: its caption
  struct Road {
    const char* what;
    QLineEdit* from;
    const char* typed;
    std::function<void()> move;
    QLineEdit* to;
  } roads[] = {
      {"capacity, Return", r->Text2, "2", [&] { key(Qt::Key_Return); }, r->Text1[0]},
      {"capacity, Tab", r->Text2, "3", [&] { key(Qt::Key_Tab); }, r->Text1[0]},
      {"capacity, a click on the comment", r->Text2, "2", [&] { click(r->Text1[2]); }, r->Text1[2]},
      {"person in charge, a click on the comment", r->Text1[0], "管理係", [&] { click(r->Text1[2]); }, r->Text1[2]},
      {"comment, a click on the person in charge", r->Text1[2], "理科", [&] { click(r->Text1[0]); }, r->Text1[0]},
      {"capacity, another window and back", r->Text2, "4",
       [&] {
         QTest::mouseClick(otherWindow, Qt::LeftButton, {}, QPoint(otherWindow->width() / 2, 6));
         QCoreApplication::processEvents();
         click(r->Text1[2]);
       },
       r->Text1[2]},
  };
  for (const Road& road : roads) {
    retype(road.from, road.typed);
    road.move();
    EXPECT_TRUE(road.to->hasFocus()) << road.what;
    type("yw");
    EXPECT_EQ(road.from->text().toStdString(), road.typed) << road.what;
    EXPECT_TRUE(road.to->text().contains("yw")) << road.what;
  }
  EXPECT_EQ(gData.RoomTbl[1].Syuyou, 4);
  EXPECT_EQ(gData.RoomTbl[1].Tantou, "yw管理係");
  EXPECT_EQ(gData.RoomTbl[1].Comment, "理科");
  // Return goes on through the upper part with the list open too.
  const std::pair<QWidget*, QWidget*> order[] = {{r->txtName[2], r->Text2}, {r->Text2, r->Text1[0]},
                                                 {r->Text1[0], r->Combo2},  {r->Combo2, r->Text1[2]},
                                                 {r->Text1[2], r->Command4}};
  for (const auto& [from, to] : order) {
    if (from == r->Combo2) from->setFocus();  // a click would open its list
    else click(from);
    QCoreApplication::processEvents();
    key(Qt::Key_Return);
    EXPECT_TRUE(to->hasFocus()) << from->metaObject()->className();
  }
  // Tab from the second short name goes to the capacity beside it.
  click(r->txtName[2]);
  key(Qt::Key_Tab);
  EXPECT_TRUE(r->Text2->hasFocus());
  // A click on the grade list from the capacity opens the list.
  retype(r->Text2, "1");
  click(r->Combo2);
  EXPECT_TRUE(r->Combo2->view()->isVisible());
  r->Combo2->hidePopup();
  QCoreApplication::processEvents();

  // Typed, then 次へ or 前へ: the entry is the room's it was typed on.
  struct Step {
    QLineEdit* box;
    const char* typed;
    QPushButton* button;
    int from, to;
  } steps[] = {{r->Text2, "3", r->Command4, 1, 2},
               {r->Text1[0], "suzuki", r->Command4, 2, 3},
               {r->Text1[2], "物理", r->Command5, 3, 2}};
  std::array<test::RoomEntries, 4> want{};
  for (int room = 1; room <= 3; ++room) want[room] = test::fRoomEntries(room);
  for (const Step& st : steps) {
    retype(st.box, st.typed);
    click(st.button);
    want[st.from][test::fRoomEntryOf(*r, st.box)] = st.typed;
    ASSERT_EQ(r->recNo(), st.to);
    for (int room = 1; room <= 3; ++room) EXPECT_EQ(test::fRoomEntries(room), want[room]) << st.typed << ": room " << room;
    EXPECT_EQ(test::fRoomBoxes(*r), want[st.to]) << st.typed;
  }
  // A press on 次へ while the box holds the focus: stored on its own room
  // first, and the next room's value is shown.
  retype(r->Text1[0], "田中");
  QTest::mouseClick(r->Command4, Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_EQ(r->recNo(), 3);
  EXPECT_EQ(gData.RoomTbl[2].Tantou, "田中");
  EXPECT_EQ(gData.RoomTbl[3].Tantou, "");
  EXPECT_EQ(r->Text1[0]->text().toStdString(), "");
}

TEST_F(SheetWin, TeacherSheetKeepsTheStoredGridWidth) {
  gUi.GuideFlg[19] = 1;
  gUi.ViewSXPic = 4500;
  gUi.ViewSYPic = 3000;
  for (int i = 0; i < 3; ++i) {
    sSheetStartSET(SheetKind::Teach, 1);
    auto* w = static_cast<frmSheetS*>(fFormNew("frmTeachS"));
    ASSERT_NE(w, nullptr);
    w->Show();
    QCoreApplication::processEvents();
    w->Unload();
    QCoreApplication::processEvents();
  }
  EXPECT_NEAR(gUi.ViewSXPic, 4500, 20);
  EXPECT_NEAR(gUi.ViewSYPic, 3000, 20);
}

// The opener the grid views and lesson views use: a record whose sheet is not
// open gets a sheet of its own beside the open ones of the kind, in front.
TEST_F(SheetWin, ANewSheetOpensBesideTheOpenOnesOfItsKind) {
  sSheetNew(SheetKind::Class, 1, -1);
  sSheetNew(SheetKind::Class, 3, 1);
  sSheetNew(SheetKind::Teach, 2, -1);
  std::vector<int> classes, teachers;
  for (const FormInfo& f : loadedForms()) {
    if (f.className == "frmClassS") classes.push_back(fSheetShown(f.id, SheetKind::Class));
    if (f.className == "frmTeachS") teachers.push_back(fSheetShown(f.id, SheetKind::Teach));
  }
  EXPECT_EQ(classes, (std::vector<int>{1, 3}));
  EXPECT_EQ(teachers, std::vector<int>{2});
  EXPECT_EQ(*fSheetMode(SheetKind::Class, 3), 1) << "the state given is written";
  auto* last = static_cast<frmSheetS*>(fFormFind("frmTeachS"));
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->isVisible());
  EXPECT_EQ(last->Caption(), "先生の詳細（佐藤 0h)");
}

// The band-slide tool's edition of the four sheets beside the builder's: the
// captions that differ, the controls each edition has, and that the tool's
// sheet stores nothing but the subject's no-count tick.
// 個別に一日の授業時間を制限する ticked, a number typed over 時間まで, then
// Tab and Alt+F typed ahead of the program, both waiting in the window
// system's queue. Tab's leaving stores the number, and the refresh of every
// view turns the loop while the teacher tiles repaint, with the other
// windows disabled: Alt+F waits in the queue for the store, then drops the
// ファイル menu, with no message.
TEST_F(SheetWin, AMenuKeyTypedAheadOfANumberBoxLeftByTabOpensItsMenuAfterTheStore) {
  test::MessageLoopTurns turns;
  gData.AppState = kAppLoaded;
  main->subMenuSET();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  main->menu("menuTAIRUT").Click();
  QCoreApplication::processEvents();
  QPointer<Form> tiles = fFormFind("frmTeachA");
  ASSERT_TRUE(tiles);
  *fSheetMode(SheetKind::Teach, 1) = 0;
  sSheetStartSET(SheetKind::Teach, 1);
  QPointer<frmSheetS> t = static_cast<frmSheetS*>(fFormNew("frmTeachS"));
  ASSERT_TRUE(t);
  t->Show();
  t->ZOrder();
  QCoreApplication::processEvents();
  if (!t->CheckJIKAN->isChecked()) t->CheckJIKAN->click();
  QLineEdit* box = t->TextDAY;
  ASSERT_TRUE(box->isEnabled());
  const int before = std::abs(gData.TeachTbl[1].DayMax);
  const QString typed = QString::number(before == 2 ? 3 : 2);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), box);
  box->selectAll();
  QTest::keyClicks(box, typed);
  ASSERT_EQ(box->text(), typed);
  dialogs.shown.clear();
  test::queueKeys(main->windowHandle(), {{Qt::Key_Tab}, {Qt::Key_F, Qt::AltModifier, "f"}});
  QMenu* file = main->menus().item("menuFile")->action()->menu();
  const auto menuUp = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
  QElapsedTimer clock;
  clock.start();
  while (menuUp() != file && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(menuUp(), file) << "menu " << (menuUp() ? menuUp()->title().toStdString() : "none");
  EXPECT_EQ(std::abs(gData.TeachTbl[1].DayMax), typed.toInt()) << "the entry is stored";
  EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messages().front();
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  while (QMenu* m = menuUp()) {
    m->close();
    QCoreApplication::processEvents();
  }
  if (t) t->Unload();
  if (tiles) tiles->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ToolSheetWin : public SheetWin {
protected:
  void TearDown() override {
    gEdition = Edition{};
    SheetWin::TearDown();
  }
  frmSheetS* openAny(SheetKind k, int rec) {
    static const char* const names[] = {"frmClassS", "frmLessonS", "frmTeachS", "frmRoomS"};
    const int i = k == SheetKind::Class ? 0 : k == SheetKind::Lesson ? 1 : k == SheetKind::Teach ? 2 : 3;
    sSheetStartSET(k, rec);
    auto* f = static_cast<frmSheetS*>(fFormNew(names[i]));
    if (f) f->Show();
    QCoreApplication::processEvents();
    return f;
  }
};

TEST_F(ToolSheetWin, BothEditionsOfEachSheet) {
  addJyugyo(1, 1, 1, 1, {1});
  rebuild();
  auto shown = [](QWidget* w) { return w && w->isVisible(); };
  for (bool tool : {false, true}) {
    gEdition.tool = tool;
    for (int f : {16, 17, 18, 19}) gUi.GuideFlg[f] = tool ? 0 : 1;
    for (SheetKind k : {SheetKind::Class, SheetKind::Lesson, SheetKind::Teach, SheetKind::Room}) {
      *fSheetMode(k, 1) = 0;
      frmSheetS* w = openAny(k, 1);
      ASSERT_NE(w, nullptr);
      const std::string tag = std::string(tool ? "tool " : "builder ") + w->ClassName();
      EXPECT_EQ(w->Label1[1]->text().toStdString(), tool ? "略称(4文字)" : "略称１") << tag;
      EXPECT_EQ(w->Command2->text().toStdString(), tool && k == SheetKind::Room ? "表示へ" : "手直しへ") << tag;
      EXPECT_EQ(shown(w->Frame2), !tool) << tag;
      EXPECT_EQ(shown(w->Command6), !tool) << tag;
      EXPECT_EQ(shown(w->PicY), !tool) << tag;
      EXPECT_EQ(w->txtName[0]->isEnabled(), !tool) << tag;
      EXPECT_EQ(w->Combo2->isEnabled(), !tool) << tag;
      if (w->OptGaku[3]) {
        EXPECT_EQ(w->OptGaku[3]->text().toStdString(), tool ? "短" : "専") << tag;
      }
      if (k == SheetKind::Lesson) {
        EXPECT_EQ(w->Check[1]->text().toStdString(),
                  tool ? "この科目を授業としてカウントしない" : "授業としてカウントしない(ノーカウント)")
            << tag;
        EXPECT_EQ(w->Check[3] != nullptr, !tool) << tag;
        EXPECT_EQ(w->Combo1->isEnabled(), !tool) << tag;
      }
      if (k == SheetKind::Teach) {
        EXPECT_EQ(shown(w->Check1[2]), !tool) << tag;
        EXPECT_EQ(shown(w->CheckJIKAN), !tool) << tag;
        EXPECT_EQ(shown(w->Text1[3]), !tool) << tag;
        EXPECT_TRUE(shown(w->Check1[1])) << tag;
      }
      test::expectTextsFit(w, tag);
      w->Command2->click();
      EXPECT_EQ(w->Command2->text().toStdString(), "設定へ") << tag;
      EXPECT_EQ(*fSheetMode(k, 1), 1) << tag;
      EXPECT_EQ(shown(w->Frame3), !tool) << tag;
      if (k == SheetKind::Teach) {
        EXPECT_TRUE(shown(w->grdNokori)) << tag;
      }
      test::expectTextsFit(w, tag + " adjust");
      w->Unload();
      *fSheetMode(k, 1) = 0;
    }
  }
  // The tool guides no one: the first openings leave the guide flags unset.
  for (int f : {16, 17, 18, 19}) EXPECT_EQ(gUi.GuideFlg[f], 0) << f;
}

TEST_F(ToolSheetWin, ToolSheetStoresOnlyTheNoCountTick) {
  addJyugyo(1, 1, 1, 1, {1});
  rebuild();
  gEdition.tool = true;
  const int32_t step = gUndo.ItteStep;
  const TimetableData before = gData;
  frmSheetS* w = openAny(SheetKind::Lesson, 1);
  ASSERT_NE(w, nullptr);
  w->Check[2]->click();
  EXPECT_TRUE(w->Check[2]->isChecked());
  EXPECT_EQ(gData.LessonTbl[1].TwoPerDay, before.LessonTbl[1].TwoPerDay);
  w->Check[1]->click();
  EXPECT_EQ(gData.LessonTbl[1].NoCount, 1);
  EXPECT_EQ(gUndo.ItteStep, step);
  // A grid release in either mode changes nothing.
  for (int mode : {0, 1}) {
    *fSheetMode(SheetKind::Lesson, 1) = static_cast<int16_t>(mode);
    w->Form_Paint();
    const auto grid = gData.LessonTbl[1].Grid;
    w->Picture1_MouseDown(1, 50, 50);
    w->Picture1_MouseUp(1, 50, 50);
    EXPECT_EQ(gData.LessonTbl[1].Grid, grid) << mode;
  }
  // 次へ past the last subject goes on with the first, asking nothing.
  sSheetStartSET(SheetKind::Lesson, gData.LessonCnt);
  w->Unload();
  w = openAny(SheetKind::Lesson, gData.LessonCnt);
  ASSERT_NE(w, nullptr);
  w->Command4->click();
  EXPECT_EQ(w->recNo(), 1);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(gData.LessonCnt, before.LessonCnt);
  EXPECT_EQ(gUndo.ItteStep, step);
}

}  // namespace
}  // namespace hm
