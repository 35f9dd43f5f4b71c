// The exam timetable's overview and exam sheet as windows, offscreen: tiles
// that fit, zoom limits, 次 へ without groups, the sheet's clicks through the
// mouse, stepping through classes, the grid drawn on a recording surface, and
// last the whole way from a loaded timetable as a new user would go.
#include <QImage>
#include <QMouseEvent>
#include <QSet>
#include <functional>

#include "common/itte.h"
#include "common/kantancmd.h"
#include "common/komagrid.h"
#include "common/sinkiapply.h"
#include "common/startup.h"
#include "common/hmeread.h"
#include "common/refresh.h"
#include "platform/qt/draw_surface.h"
#include "platform/qt/twips.h"
#include "setup/frmclasst.h"
#include "setup/frmshikensel.h"
#include "setup/frmtestv.h"
#include "setup/shikendraw.h"
#include "tests/common/school_builder.h"
#include "tests/platform_qt/bare_spot.h"
#include "tests/setup/setup_fixture.h"

namespace hm::test {
namespace {

class ShikenWin : public SetupTest {
protected:
  void SetUp() override {
    SetupTest::SetUp();
    gUndo.ItteMode = 1;
    sItteInit();
  }

  // grades × 4 classes over days × periods, what more adds, then the exam
  // frame.
  void school(int grades, int days = 3, int periods = 4, const std::function<void(SchoolBuilder&)>& more = {}) {
    SchoolBuilder b(days, periods);
    const char* names[6] = {"１年", "２年", "３年", "４年", "５年", "６年"};
    for (int g = 0; g < grades; ++g)
      for (int k = 1; k <= 4; ++k) {
        const int16_t c = b.addClass();
        gData.ClassTbl[c].Gakunen = names[g];
        gData.ClassTbl[c].Name = std::string(names[g]) + std::to_string(k) + "組";
      }
    gData.RoomTbl[b.addRoom()].Name = "理科室";
    gData.LessonTbl[b.addSubject()].Name = "数学";
    gData.TeachTbl[b.addTeacher()].Name = "山田";
    if (more) more(b);
    gKantan.TestClassTop = static_cast<int16_t>(gData.ClassCnt + 1);
    sShikenGakunenSET();
    sKomaGridSET();
    sMotoJyugyoSET();
    gData.AppState = kAppLoaded;
  }
  frmTestV* overview() {
    sFormOpen("frmTestV");
    QCoreApplication::processEvents();
    return find<frmTestV>("frmTestV");
  }
  frmClassT* sheet(int c) {
    gShiken.OpenClass = static_cast<int16_t>(c);
    auto* f = static_cast<frmClassT*>(fFormNew("frmClassT"));
    f->Show();
    QCoreApplication::processEvents();
    return f;
  }
  // A click on slot (d, p) of the sheet's grid.
  static void click(frmClassT* w, int d, int p, Qt::MouseButton button) {
    const ShikenGeom& g = w->geom();
    const QPoint at(Twips::toPixels((d - 0.5) * g.ColW), Twips::toPixels((p - 0.5) * g.RowH));
    QTest::mouseClick(w->Picture1, button, Qt::NoModifier, at);
    QCoreApplication::processEvents();
  }
  static int colours(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); y += 2)
      for (int x = 0; x < img.width(); x += 2) seen.insert(img.pixel(x, y));
    return seen.size();
  }
  // An exam class whose period (1, 1) holds n exam-period groups "１年試験"
  // of the teachers 佐藤, 鈴木 and 高橋; returns the class.
  static int16_t threeTeacherExams(SchoolBuilder& b, int n) {
    const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject();
    gData.ClassTbl[c].Name = "１年試験時間割";
    std::vector<SchoolBuilder::Row> rows;
    for (const char* name : {"佐藤", "鈴木", "高橋"}) {
      const int16_t t = b.addTeacher();
      gData.TeachTbl[t].Name = name;
      rows.push_back({c, r, l, t, 1u});
    }
    for (int k = 0; k < n; ++k) {
      const int16_t g = b.addGroup(rows, {1});
      gData.SJyugyoTbl[g].Name = "１年試験";
      SchoolBuilder::placeS(g, 1, 1, 1, true);
    }
    sKomaGridSET();
    return c;
  }
  int sheets() {
    int n = 0;
    for (const FormInfo& f : loadedForms()) n += f.className == "frmClassT";
    return n;
  }
  void closeOverview() {
    if (auto* v = find<frmTestV>("frmTestV")) v->Unload();
    QCoreApplication::processEvents();
  }
};

TEST_F(ShikenWin, OverviewShowsTheTilesThatFitAndZoomsWithinItsLimits) {
  mdi2018& m = makeMain();
  m.resize(1400, 900);
  m.show();
  school(4);
  ViewGeom& v = gUi.View[kViewVT];
  v.Xp = 1800;  // scale 30; the first paint zooms to 31: 1860 x 3100
  v.Yp = 3000;
  v.XF = 6400;
  v.YF = 4175;
  frmTestV* w = overview();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "学年別の試験科目と待機教員の設定");
  EXPECT_DOUBLE_EQ(w->tileGeom().Scale, 31);
  EXPECT_EQ(w->columns(), 3);
  EXPECT_EQ(w->rows(), 1);
  ASSERT_EQ(w->Picture1.size(), 3u);
  EXPECT_EQ(w->Picture1.begin()->first, 17);  // １年試験時間割
  expectTextsFit(w, "overview");
  EXPECT_GT(colours(w->grab().toImage()), 8);
  for (int k = 0; k < 30; ++k) w->Command3[3]->click();
  EXPECT_DOUBLE_EQ(w->tileGeom().Scale, 2);
  EXPECT_EQ(w->Picture1.size(), 4u);
  closeOverview();
}

// With no size stored the overview opens at the main window's top left, its
// tiles one zoom step above days x 500 by periods x 350 + 200, and as many
// columns as floor((width - 60) / (tile width x 1.05)). The window offers no
// paging, so it opens 5120 high and at least 6400 wide, wider where every
// grade's tile needs it: 6400 held only two tiles of a five- or six-day week
// and left the third grade out. Where the grades do not go side by side in
// the workspace the window takes the columns that fit and the rows they wrap
// into.
TEST_F(ShikenWin, OverviewOpensAtItsDefaultSizeWithTheColumnsItHolds) {
  mdi2018& m = makeMain();
  m.resize(1400, 900);
  m.show();
  auto closeAll = [this] {
    closeOverview();
    for (const FormInfo& f : loadedForms())
      if (f.className != "mdi2018") unloadForm(f.id);
    QCoreApplication::processEvents();
  };
  // Every tile shown, whole, inside the window and the window inside the
  // workspace.
  auto expectEveryGrade = [&m](frmTestV* w, int grades) {
    EXPECT_EQ(static_cast<int>(w->Picture1.size()), grades);
    for (const auto& [c, tile] : w->Picture1) EXPECT_TRUE(w->rect().contains(tile->geometry())) << c;
    EXPECT_LE(w->Width(), m.ScaleWidth());
    EXPECT_LE(w->Height(), m.ScaleHeight());
  };
  struct Case {
    int days, periods;
    double width;  // before the read-back to whole pixels
  };
  // Three tiles of 2420, 2017, 1613 and 2100 twips.
  const Case cases[] = {{6, 6, 3 * 2420 * 1.05 + 60 + 15},
                        {5, 6, 3 * 2017 * 1.05 + 60 + 15},
                        {4, 6, 6400},
                        {5, 4, 3 * 2100 * 1.05 + 60 + 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.days) + " days, " + std::to_string(c.periods) + " periods");
    school(3, c.days, c.periods);
    gUi.View[kViewVT] = ViewGeom{};
    frmTestV* w = overview();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Twips::toPixels(w->Width()), Twips::toPixels(c.width));
    EXPECT_EQ(Twips::toPixels(w->Height()), Twips::toPixels(5120));
    EXPECT_EQ(w->Left(), 0);
    EXPECT_EQ(w->Top(), 0);
    // The first layout zooms in once from the default tile.
    const double d = c.days, p = c.periods;
    const double zoomed = std::min(d * 500 / 20 / d, (p * 350 + 200) / 20 / p) + 1;
    const double tileW = std::nearbyint(d * 20 * zoomed), tileH = std::nearbyint(p * 20 * zoomed + 20 * zoomed);
    EXPECT_EQ(gUi.View[kViewVT].Xp, tileW);
    EXPECT_EQ(gUi.View[kViewVT].Yp, tileH);
    EXPECT_DOUBLE_EQ(w->tileGeom().Scale, std::min(tileW / 20 / d, tileH / 20 / p));
    EXPECT_EQ(w->columns(), static_cast<int>(std::floor((w->Width() - 60) / (tileW * 1.05))));
    EXPECT_EQ(w->columns(), 3);
    EXPECT_EQ(w->rows(), 1);
    expectEveryGrade(w, 3);
    expectTextsFit(w, "default size");
    closeAll();
  }
  // Six grades of a six-day week: side by side in a wide workspace; in a
  // narrow one as wide as the workspace and two rows high.
  struct Many {
    QSize main;
    int columns, rows;
  };
  for (const Many& k : {Many{{1400, 900}, 6, 1}, Many{{760, 700}, 4, 2}}) {
    SCOPED_TRACE(std::to_string(k.main.width()) + " x " + std::to_string(k.main.height()));
    m.resize(k.main);
    QCoreApplication::processEvents();
    school(6, 6, 6);
    gUi.View[kViewVT] = ViewGeom{};
    frmTestV* w = overview();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->columns(), k.columns);
    EXPECT_EQ(w->rows(), k.rows);
    expectEveryGrade(w, 6);
    expectTextsFit(w, "six grades");
    closeAll();
  }
  // A stored size stands as it is.
  m.resize(1400, 900);
  QCoreApplication::processEvents();
  school(3, 6, 6);
  gUi.View[kViewVT] = ViewGeom{};
  gUi.View[kViewVT].XF = 6400;
  gUi.View[kViewVT].YF = 5120;
  frmTestV* w = overview();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Twips::toPixels(w->Width()), Twips::toPixels(6400));
  EXPECT_EQ(w->columns(), 2);
  closeAll();
}

// The overview opens from the exam set-up before it is on screen: its tiles
// are drawn all the same, not left blank until the next zoom or resize.
TEST_F(ShikenWin, OverviewDrawsItsTilesAsItOpens) {
  mdi2018& m = makeMain();
  m.show();
  school(2);
  frmTestV* w = overview();
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->Picture1.empty());
  for (const auto& [c, tile] : w->Picture1) EXPECT_GT(colours(tile->image()), 2) << c;
  closeOverview();
}

TEST_F(ShikenWin, NextWithoutGroupsAsksForThemAndOpensTheFirstExamSheet) {
  mdi2018& m = makeMain();
  m.show();
  school(2);
  frmTestV* w = overview();
  dialogs.shown.clear();
  w->Command1->click();
  QCoreApplication::processEvents();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "学年別の試験科目と待機する先生を設定してください");
  EXPECT_EQ(dialogs.shown[0].title, "試験科目未設定");
  EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Critical);
  EXPECT_TRUE(isLoaded("frmTestV"));
  ASSERT_EQ(sheets(), 1);
  EXPECT_EQ(qobject_cast<frmClassT*>(fFormFind("frmClassT"))->classIndex(), 9);
  // The same tile again brings that sheet forward.
  w->Picture1_DblClick(9);
  EXPECT_EQ(sheets(), 1);
  closeOverview();
}

TEST_F(ShikenWin, NextWithoutAnyExamClassOpensNothing) {
  mdi2018& m = makeMain();
  m.show();
  SchoolBuilder b(3, 4);
  b.addClass();
  gKantan.TestClassTop = 2;
  sShikenGakunenSET();  // no grade: no exam class
  frmTestV* w = overview();
  dialogs.shown.clear();
  w->Command1->click();
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"学年別の試験科目と待機する先生を設定してください"}));
  EXPECT_EQ(sheets(), 0);
  EXPECT_TRUE(w->Picture1.empty());
  closeOverview();
}

TEST_F(ShikenWin, SheetStepsThroughTheClassesAndClosesPastTheLast) {
  mdi2018& m = makeMain();
  m.show();
  school(1);
  const int x = gShiken.ShikenGakunen[1].ShikenCls;  // 5, the last class
  QPointer<frmClassT> w = sheet(1);
  EXPECT_EQ(w->Caption(), "試験時間割の詳細（１年1組)");
  gData.ClassTbl[1].SheetMode = 1;
  w->Command5->click();  // before the first: the last class
  EXPECT_EQ(w->classIndex(), x);
  EXPECT_EQ(gData.ClassTbl[x].SheetMode, 1);
  EXPECT_EQ(w->Caption(), "試験時間割の詳細（１年試験時間割)");
  const std::size_t size = gData.ClassTbl.size();
  const ClassRec beyond = size > static_cast<std::size_t>(x + 1) ? gData.ClassTbl[x + 1] : ClassRec{};
  w->Command4->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(sheets(), 0);
  EXPECT_EQ(gData.ClassTbl.size(), size);
  if (size > static_cast<std::size_t>(x + 1)) { EXPECT_EQ(gData.ClassTbl[x + 1].SheetMode, beyond.SheetMode); }

  // 次へ onto a class that another sheet shows brings that one up instead.
  QPointer<frmClassT> a = sheet(2), b = sheet(3);
  a->Command4->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(sheets(), 1);
  EXPECT_FALSE(b.isNull());
  EXPECT_EQ(b->classIndex(), 3);
}

// The window's own double click checks the class index; one on the exam grid
// is the grid's (its clicks) and closes nothing.
TEST_F(ShikenWin, SheetDoubleClickOnTheWindowChecksItsClass) {
  mdi2018& m = makeMain();
  m.show();
  school(1);
  QPointer<frmClassT> w = sheet(1);
  w->lblClass->setText(" 0");
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), w->Picture1->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w->Picture1, &dbl);
  QCoreApplication::processEvents();
  ASSERT_EQ(sheets(), 1) << "a double click on the grid";
  const QPoint bare = test::bareSpot(w);
  ASSERT_GE(bare.x(), 0);
  QTest::mouseDClick(w, Qt::LeftButton, {}, bare);
  QCoreApplication::processEvents();
  EXPECT_EQ(sheets(), 0);
}

TEST_F(ShikenWin, SheetClicksSwitchPeriodsAndOpenTheSubjectDialog) {
  mdi2018& m = makeMain();
  m.show();
  school(1);
  const int x = gShiken.ShikenGakunen[1].ShikenCls;
  frmClassT* w = sheet(x);
  expectTextsFit(w, "exam sheet");
  click(w, 2, 3, Qt::RightButton);
  EXPECT_EQ(gData.ClassTbl[x].Grid.at(2, 3), 0);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(gData.ClassTbl[c].Grid.at(2, 3), 0);
  dialogs.shown.clear();
  click(w, 2, 3, Qt::LeftButton);
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{"この時間は試験を行わない時間です。右クリックで試験時間に変更してから設定してください。"}));
  click(w, 1, 1, Qt::LeftButton);
  EXPECT_EQ(gData.SJyugyoCnt, 1);
  EXPECT_EQ(w->currentGroup(), 1);
  // A press elsewhere and a release on the grid is not a click on the grid.
  QTest::mouseRelease(w->Picture1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(gData.SJyugyoCnt, 1);
  // A locked sheet ignores every click.
  gData.ClassTbl[x].SheetMode = 10;
  click(w, 1, 2, Qt::RightButton);
  EXPECT_EQ(gData.ClassTbl[x].Grid.at(1, 2), 1);
}

TEST_F(ShikenWin, GridDrawsTheEntryCountAndNoSeverityFramesByDefault) {
  SchoolBuilder b(3, 4);
  const int16_t c = b.addClass(), r = b.addRoom(), l = b.addSubject(), t = b.addTeacher();
  gData.LessonTbl[l].Name = "数学";
  for (int k = 0; k < 3; ++k) SchoolBuilder::placeJ(b.addLesson(c, r, l, t, {1}), 1, 2, 3, true);
  sKomaGridSET();
  ASSERT_EQ(gOpt.JOHOV, 1);
  RecordingSurface s(3980, 2720);
  const ShikenGeom g = sShikenGridDraw(s, c, 9);
  bool count = false;
  for (const auto& it : s.itemsOf(RecordingSurface::Op::Text))
    if (it.text == " 3") {
      count = true;
      // At the cell's bottom right, moved in onto the tile's face.
      EXPECT_LE(it.x1, 2 * g.ColW - 120);
      EXPECT_LE(it.y1, 3 * g.RowH - 130);
      EXPECT_GT(it.x1, 1.5 * g.ColW);
      EXPECT_GT(it.y1, 2.5 * g.RowH);
    }
  EXPECT_TRUE(count);
  for (const auto& it : s.itemsOf(RecordingSurface::Op::Box)) {
    EXPECT_NE(it.color, 0x00F0FF);
    EXPECT_NE(it.color, 0x000AFF);
  }
  EXPECT_EQ(fShikenTip(c, 2, 3).substr(fShikenTip(c, 2, 3).size() - std::string("、ほか2").size()), "、ほか2");
}

// The count of a slot's entries stands inside the slot's tile, in the last
// day and period too.
TEST_F(ShikenWin, TheEntryCountStandsInsideItsTile) {
  mdi2018& m = makeMain();
  m.resize(1400, 900);
  m.show();
  school(1, 3, 4, [](SchoolBuilder& b) {
    for (int k = 0; k < 2; ++k) {
      SchoolBuilder::placeJ(b.addLesson(1, 1, 1, 1, {1}), 1, 3, 4, true);
      SchoolBuilder::placeJ(b.addLesson(1, 1, 1, 1, {1}), 1, 2, 2, true);
    }
  });
  frmClassT* w = sheet(1);
  ASSERT_EQ(gData.KomaSlotC[1][slotIndex(3, 4)].SlotCnt, 2);
  expectTextsFit(w, "two entries");
}

// Two exam-period groups in one period: the count at the tile's bottom
// right is not drawn over the end of the first group's teachers
// ("佐藤,鈴木,他"), in weeks whose tiles bring the two together.
TEST_F(ShikenWin, TheEntryCountStandsClearOfTheTeachers) {
  mdi2018& m = makeMain();
  m.resize(1400, 900);
  m.show();
  const std::pair<int, int> weeks[] = {{2, 3}, {3, 5}, {5, 6}, {6, 7}};
  for (const auto& [days, periods] : weeks) {
    SCOPED_TRACE(std::to_string(days) + " days, " + std::to_string(periods) + " periods");
    SchoolBuilder b(days, periods);
    const int16_t c = threeTeacherExams(b, 2);
    ASSERT_GE(gData.KomaSlotC[c][slotIndex(1, 1)].SlotCnt, 2);
    frmClassT* w = sheet(c);
    expectTextsFit(w, "two groups in a period");
    w->Unload();
    QCoreApplication::processEvents();
  }
}

// The teachers of an exam period on the sheet's narrow tiles of a six-day
// week are set no smaller than the size that is still read: "佐藤,鈴木,他"
// becomes "佐藤,他", which fits.
TEST_F(ShikenWin, TheTeacherLineIsShortenedNotSetBelowTheSmallestSize) {
  SchoolBuilder b(6, 6);
  const int16_t c = threeTeacherExams(b, 1);
  // The sheet's own font for its default picture (Load step 5).
  const double font = std::min(3980.0 / 20 / 4.2 / 6, (2720.0 - 40) / 20 / 2.5 / 6);
  RecordingSurface s(3980, 2720);
  const ShikenGeom geo = sShikenGridDraw(s, c, font);
  std::string line;
  double smallest = 100, right = 0;
  for (const auto& it : s.itemsOf(RecordingSurface::Op::Text)) {
    // The entry count (" 3") keeps its own smaller size.
    if (it.x1 > geo.ColW || it.y1 < 100 || it.y1 > geo.RowH || it.text == " 3") continue;
    line += it.text;
    smallest = std::min(smallest, it.fontSize);
    right = it.x1 + Len(it.text) * it.fontSize * 20;
  }
  EXPECT_EQ(line, "佐藤,他");
  EXPECT_GE(smallest, kFitFontFloor);
  EXPECT_LE(right, geo.ColW + 10);
}

// A week of six days of six periods gives the sheet its smallest tiles; an
// exam of a long subject name that the user then makes a two-period exam
// shows a block's tile, whose white square the names must not stand on.
TEST_F(ShikenWin, ALongTwoPeriodExamFitsItsSmallTiles) {
  mdi2018& m = makeMain();
  m.resize(1400, 900);
  m.show();
  int16_t subject = 0;
  school(1, 6, 6, [&](SchoolBuilder& b) {
    subject = b.addSubject();
    gData.LessonTbl[subject].Name = "総合的な学習";
    for (int16_t c = 1; c <= 4; ++c) b.addLesson(c, 1, subject, 1, {2});
  });
  frmTestV* v = overview();
  ASSERT_NE(v, nullptr);
  const int x = gShiken.ShikenGakunen[1].ShikenCls;
  v->Picture1_DblClick(x);
  auto* w = qobject_cast<frmClassT*>(fFormFind("frmClassT"));
  ASSERT_NE(w, nullptr);
  driver->then("frmTSLessonSEL", [&](frmShikenSEL* s) {
    s->chkSenPrn1[subject]->click();
    s->comSenPrn1[0]->click();
  });
  driver->then("frmTSTeachSEL", [&](frmShikenSEL* s) { s->comSenPrn1[0]->click(); });
  click(w, 1, 1, Qt::LeftButton);
  ASSERT_EQ(gData.SJyugyoCnt, 1);
  SJyugyoRec& g = gData.SJyugyoTbl[1];
  EXPECT_EQ(Trim(g.Name.view()), "１年総合的な学習");
  expectTextsFit(w, "one-period exam");
  // The exam takes two periods: its piece becomes a block of two, fixed
  // at periods 1 and 2, and every view is refreshed.
  g.KomaCnt = 2;
  g.BlockHead[2] = 2;
  g.BlockId[2] = 1;
  for (int k = 1; k <= g.RowCnt; ++k) g.Rows[k].KomaMark.setChar(2, "○");
  SchoolBuilder::placeS(1, 1, 1, 1, true);
  sKomaGridSET();
  sAllFormReDisp();
  QCoreApplication::processEvents();
  ASSERT_EQ(gData.KomaSlotC[x][slotIndex(1, 2)].SlotCnt, 1);
  expectTextsFit(w, "two-period exam");
  expectTextsFit(v, "overview of a two-period exam");
  closeOverview();
}

TEST_F(ShikenWin, ANewUserMakesAnExamTimetableFromAFile) {
  mdi2018& m = makeMain();
  m.resize(1400, 900);
  m.show();
  sDataInit();
  ASSERT_EQ(fDataLoad(std::string(HM_TEST_DATA) + "/golden.hme"), 0);
  gData.DataChanged = 0;
  const int classes = gData.ClassCnt;
  dialogs.msgAnswers = {MsgAnswer::OK};  // create from the current timetable
  sKantanTest();
  QCoreApplication::processEvents();
  auto* s = find<frmsinki>("frmsinki");
  ASSERT_NE(s, nullptr);
  dialogs.msgAnswers = {MsgAnswer::Yes};
  s->Command1[0]->click();
  QCoreApplication::processEvents();
  ASSERT_GT(gData.ClassCnt, classes);
  frmTestV* v = find<frmTestV>("frmTestV");
  ASSERT_NE(v, nullptr);
  ASSERT_FALSE(v->Picture1.empty());
  const int x = v->Picture1.begin()->first;
  v->Picture1_DblClick(x);
  auto* w = qobject_cast<frmClassT*>(fFormFind("frmClassT"));
  ASSERT_NE(w, nullptr);
  expectTextsFit(w, "exam sheet from a file");
  click(w, 1, 1, Qt::RightButton);
  click(w, 1, 2, Qt::RightButton);
  const int16_t p1 = gData.ClassTbl[x].Grid.at(1, 1);
  click(w, 1, 1, Qt::RightButton);  // back on
  EXPECT_NE(gData.ClassTbl[x].Grid.at(1, 1), p1);
  const int groups = gData.SJyugyoCnt;
  click(w, 1, 1, Qt::LeftButton);  // the subject dialog is cancelled
  EXPECT_EQ(gData.SJyugyoCnt, groups + 1);
  EXPECT_EQ(gData.KomaSlotC[x][slotIndex(1, 1)].SlotCnt, 0);
  EXPECT_GT(colours(w->grab().toImage()), 8);
  EXPECT_GT(colours(v->grab().toImage()), 8);
  expectTextsFit(v, "overview from a file");
  closeOverview();
}

}  // namespace
}  // namespace hm::test
