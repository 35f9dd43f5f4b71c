// 先生禁制一括設定 as a window, offscreen: its design and opening, closing
// with its sizes, paging kept over a resize, the name and the right button,
// and the half days clicked as a new user would, with and without taking the
// lessons there off the timetable.
#include "options/frmteachka.h"

#include <QTest>

#include "common/itte.h"
#include "common/komagrid.h"
#include "common/sheetopen.h"
#include "common/sheetstate.h"
#include "platform/qt/menus.h"
#include "platform/qt/twips.h"
#include "tests/options/options_fixture.h"

namespace hm::test {
namespace {

// Stands for the teacher detail sheet: it shows the teacher it was opened for.
class FakeTeachS : public Form {
 public:
  FakeTeachS() : Form("frmTeachS"), shown_(SheetTeachNo) {
    publishValue("LblTeach.Caption", [this] { return " " + std::to_string(shown_); });
  }

 private:
  int shown_;
};

class TeachKAWindow : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    sItteInit();
    setFormFactory("frmTeachS", [] { return static_cast<Form*>(new FakeTeachS); });
  }
  // Five days of six periods, lunch after period 4, n teachers; teacher 1
  // gives a single lesson on Tuesday period 2 and takes part in a lesson
  // group of a 2-block on Tuesday periods 3 and 4 and a single on Friday.
  void school(int n) {
    SchoolBuilder b(5, 6);
    gData.HiruYasumi = 4;
    const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject();
    for (int i = 1; i <= n; ++i) gData.TeachTbl[b.addTeacher()].Name = "先生" + std::to_string(i);
    j = b.addLesson(c, r, l, 1, {1});
    b.placeJ(j, 1, 2, 2);
    g = b.addGroup({{c, r, l, 1, 0b111}}, {2, 1});
    b.placeS(g, 1, 2, 3);
    b.placeS(g, 3, 5, 1);
    gData.AppState = kAppLoaded;
    sKomaGridSET();
  }
  frmTeachKA* open() {
    sFormOpen("frmTeachKA");
    return qobject_cast<frmTeachKA*>(fFormFind("frmTeachKA"));
  }
  static void click(QWidget* tile, double x, double y, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(tile, b, {}, QPoint(Twips::toPixels(x), Twips::toPixels(y)));
  }
  static SlotGrid& grid(int t) { return gData.TeachTbl[t].Grid; }
  int16_t j = 0, g = 0;
};

TEST_F(TeachKAWindow, OpensWithItsDesignAndDefaults) {
  school(3);
  makeMain().resize(1200, 800);
  main->show();
  frmTeachKA* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "先生禁制一括設定");
  EXPECT_FALSE(w->Check1->isChecked());
  EXPECT_EQ(w->Check1->text().toStdString(), "配置済み授業を残り駒にして禁制にする");
  EXPECT_EQ(gUi.View[kViewTK].Xp, 650);
  EXPECT_EQ(gUi.View[kViewTK].Yp, 410);
  EXPECT_EQ(w->page().Pg.PageSize, 110);
  EXPECT_EQ(gUi.TeachAOpen, 1);
  for (int n = 1; n <= 3; ++n) ASSERT_TRUE(w->Picture1.count(n) && w->Picture1[n]->isVisible()) << n;
  EXPECT_EQ(gUi.GuideMsg[1].substr(0, 30),
            std::string("先生の禁制時間を半日あるいは一日単位で設定、変更します。").substr(0, 30));
  expectTextsFit(w, "three teachers");
  w->Command1->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(fFormFind("frmTeachKA"), nullptr);

  // No teachers: the buttons and the legend only; the guide was given once.
  gData.TeachCnt = 0;
  gUi.GuideMsg[1].clear();
  w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(gUi.GuideMsg[1].empty());
  EXPECT_EQ(w->Picture1.size(), 1u);
  expectTextsFit(w, "no teachers");
}

TEST_F(TeachKAWindow, ClosingStoresTheSizesAndClosesEveryTeacherSheet) {
  school(3);
  gUi.TeachAOpen = 1;  // the teacher tile list is open as well
  sSheetStartSET(SheetKind::Teach, 2);
  fFormNew("frmTeachS")->Show();
  frmTeachKA* w = open();
  w->Command3[2]->click();  // 拡大: nothing, no main window wider than the tile
  EXPECT_EQ(gUi.View[kViewTK].Xp, 650);
  w->Command3[3]->click();  // 縮小
  EXPECT_EQ(gUi.View[kViewTK].Xp, 550);
  EXPECT_EQ(gUi.View[kViewTK].Yp, 330);
  w->Check1->setChecked(true);
  const double width = w->Width();
  w->Command1->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(fFormFind("frmTeachS"), nullptr);
  EXPECT_EQ(gUi.TeachAOpen, 0);
  EXPECT_EQ(opt("SIZE", "ViewXpTK"), "550");
  EXPECT_EQ(opt("SIZE", "ViewYpTK"), "330");
  EXPECT_NEAR(std::stod(opt("SIZE", "ViewXFTK")), width, 20);
  w = open();
  EXPECT_FALSE(w->Check1->isChecked()) << "unticked at every opening";
  EXPECT_DOUBLE_EQ(w->page().Pg.TileScale, 5.5) << "the zoom is kept";
}

TEST_F(TeachKAWindow, PagingAndAResizeKeepTheFirstTeacherShown) {
  school(120);
  makeMain().resize(1200, 800);
  main->show();
  frmTeachKA* w = open();
  w->Command3[1]->click();  // 前頁 on the first page: nothing
  EXPECT_EQ(w->page().Pg.TopTile, 1);
  w->Command3[0]->click();
  EXPECT_EQ(w->page().Pg.TopTile, 111);
  EXPECT_TRUE(w->Picture1.count(120) && w->Picture1[120]->isVisible());
  EXPECT_FALSE(w->Picture1.count(1)) << "the tiles of the page left are gone";
  w->Command3[0]->click();  // 次頁 on the last page: nothing
  EXPECT_EQ(w->page().Pg.TopTile, 111);
  // Three tiles a page: the page starts past the last multiple of the page
  // size, at 112 (前頁 shows 111 again).
  w->Move(w->Left(), w->Top(), 2700, 1120 + 440);
  QCoreApplication::processEvents();
  w->Form_Paint();
  ASSERT_EQ(w->page().Pg.PageSize, 3);
  EXPECT_EQ(w->page().Pg.TopTile, 112);
  EXPECT_TRUE(w->Picture1[112]->isVisible());
}

TEST_F(TeachKAWindow, NameOpensTheSheetAndTheRightButtonTheMenu) {
  school(3);
  makeMain().show();
  frmTeachKA* w = open();
  click(w->Picture1[2], 300, 60);  // the name band
  QCoreApplication::processEvents();
  Form* sheet = fFormFind("frmTeachS");
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(fSheetShown(sheet->formId(), SheetKind::Teach), 2);
  click(w->Picture1[2], 700, 200);  // right of the days
  int sheets = 0;
  for (const FormInfo& f : loadedForms()) sheets += f.className == "frmTeachS";
  EXPECT_EQ(sheets, 1) << "the open sheet is brought forward, no second one";
  std::string opened;
  Menus::setPopupChooser([&](MenuItem* m) -> MenuItem* {
    opened = m->Name();
    return nullptr;
  });
  click(w->Picture1[3], 60, 200, Qt::RightButton);
  Menus::setPopupChooser(nullptr);
  EXPECT_EQ(opened, "popupTeach");
  EXPECT_EQ(gUi.PopTeacherNo, 3);
  EXPECT_EQ(gUi.PopPageTop, 1);
  EXPECT_EQ(gUndo.ItteStep, 0) << "none of these changes data";
}

TEST_F(TeachKAWindow, NewUserSetsAHalfDayUndoesItThenTakesLessonsOff) {
  school(3);
  makeMain().show();
  frmTeachKA* w = open();
  ASSERT_NE(w, nullptr);
  // Monday afternoon of teacher 1.
  click(w->Picture1[1], 60, 330);
  EXPECT_EQ(grid(1).at(1, 5), 90);
  EXPECT_EQ(grid(1).at(1, 6), 90);
  EXPECT_EQ(grid(1).at(1, 4), 1);
  EXPECT_EQ(fKinseiIcon(1, 1, true), 4);
  EXPECT_EQ(gData.DataChanged, 1);
  sItteModosu();
  EXPECT_EQ(grid(1).at(1, 5), 1);
  EXPECT_EQ(fKinseiIcon(1, 1, true), 1);

  // Tuesday morning holds the lesson and the group: unticked they stay.
  click(w->Picture1[1], 200, 200);
  EXPECT_EQ(grid(1).at(2, 1), 90);
  EXPECT_EQ(grid(1).at(2, 2), 1);
  EXPECT_EQ(fKinseiIcon(1, 2, false), 42);
  sItteModosu();
  // Ticked: the half day is set and every block there joins the remaining
  // pieces; the group's block on Friday stays.
  w->Check1->click();
  const int32_t step = gUndo.ItteStep;
  click(w->Picture1[1], 200, 200);
  EXPECT_EQ(gUndo.ItteStep, step + 1) << "one undo step";
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(grid(1).at(2, p), 90) << p;
  EXPECT_EQ(gData.JyugyoTbl[j].Day[1], 0);
  EXPECT_EQ(gData.SJyugyoTbl[g].Day[1], 0);
  EXPECT_EQ(gData.SJyugyoTbl[g].Day[3], 5) << "another block of the group stays";
  EXPECT_EQ(fKinseiIcon(1, 2, false), 4);
  expectTextsFit(w, "after the clicks");
  sItteModosu();
  EXPECT_EQ(grid(1).at(2, 1), 1);
  EXPECT_EQ(gData.JyugyoTbl[j].Day[1], 2);
  EXPECT_EQ(gData.SJyugyoTbl[g].Period[2], 4);
  EXPECT_EQ(fKinseiIcon(1, 2, false), 2);
}

}  // namespace
}  // namespace hm::test
