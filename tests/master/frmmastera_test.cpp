// The tile lists as windows, offscreen: opening and closing with their sizes,
// 追加, the switches, 検索 and 並べ替え, the right click; last, the class list
// tried as a new user would from the main window's menu.
#include "master/frmmastera.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

#include "common/edition.h"
#include "common/globals.h"
#include "common/sheetopen.h"
#include "common/sheetstate.h"
#include "master/frmsheet.h"
#include "platform/qt/menus.h"
#include "platform/text.h"
#include "tests/master/master_fixture.h"
#include "tests/platform_qt/shown_boxes.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm {
namespace {

using namespace school;

class TileList : public test::MasterTest {
protected:
  void classes(int n) {
    for (int i = 1; i <= n; ++i) gData.ClassTbl[addClass()].Name = std::to_string(i) + "組";
  }
};

TEST_F(TileList, OpensWithItsDesignAndFits) {
  classes(3);
  for (const char* n : {"frmClassA", "frmLessonA", "frmTeachA", "frmRoomA"}) {
    frmMasterA* w = list(n);
    ASSERT_NE(w, nullptr) << n;
    EXPECT_EQ(w->page().PageCols > 0, true);
    test::expectTextsFit(w, n);
  }
  EXPECT_EQ(gUi.ClassAOpen, 1);
  frmMasterA* c = static_cast<frmMasterA*>(fFormFind("frmClassA"));
  EXPECT_EQ(c->Caption(), "クラス");
  EXPECT_EQ(c->page().PageSize, 24);
  EXPECT_DOUBLE_EQ(c->page().TileScale, 6.5);
  ASSERT_TRUE(c->Picture1.count(3));
  EXPECT_TRUE(c->Picture1[3]->isVisible());
}

TEST_F(TileList, AddOnAFullPageMovesToTheNewRecordsPageAsOneStep) {
  classes(12);
  gUi.View[kViewC] = {650, 6 * 682 + 90, 910, 2 * 956 + 1140};  // a page of 6 × 2
  frmMasterA* w = list("frmClassA");
  ASSERT_EQ(w->page().PageSize, 12);
  const int32_t step = gUndo.ItteStep;
  w->Command2->click();
  EXPECT_EQ(gData.ClassCnt, 13);
  EXPECT_EQ(Trim(gData.ClassTbl[13].Name), "新規");
  EXPECT_EQ(gData.ClassTbl[13].No, 13);
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_EQ(w->page().TopTile, 13);
  ASSERT_TRUE(w->Picture1.count(13));
  EXPECT_TRUE(w->Picture1[13]->isVisible());
  sItteModosu();
  EXPECT_EQ(gData.ClassCnt, 12);
}

TEST_F(TileList, CloseKeepsTheRestoredSizeInOrder) {
  classes(2);
  main = new mdi2018;
  main->resize(1200, 800);
  main->show();
  frmMasterA* w = list("frmClassA");
  const double width = w->Width(), height = w->Height();
  w->setWindowState(WindowStateMaximized);
  QCoreApplication::processEvents();
  w->Command1->click();
  QCoreApplication::processEvents();
  const ViewGeom& g = gUi.View[kViewC];
  EXPECT_NEAR(g.XF, width, 20);
  EXPECT_NEAR(g.YF, height, 20);
  EXPECT_EQ(get("SIZE", "ViewXpC"), "650");
  EXPECT_EQ(get("SIZE", "ViewYFC"), std::to_string(g.YF));
  EXPECT_EQ(gUi.ClassAOpen, 0);
}

TEST_F(TileList, ColourSwitchAsksOnlyWhenEveryColourIsZero) {
  classes(2);
  frmMasterA* w = list("frmClassA");
  dialogs.msgAnswers = {MsgAnswer::Yes};
  w->Check2->setChecked(true);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"クラスのカラーを自動設定しますか"}));
  EXPECT_NE(gData.ClassTbl[1].Color, 0);
  EXPECT_EQ(gUndo.ItteStep, 0) << "no undo step";
  w->Check2->setChecked(false);
  gData.ClassTbl[1].Color = 0;
  w->Check2->setChecked(true);  // class 2 still has its colour
  EXPECT_EQ(dialogs.messages().size(), 1u);
  w->CheckR->setChecked(true);
  EXPECT_EQ(get("SIZE", "RyakFLGC"), "1");
  w->Check1->setChecked(true);
  EXPECT_FALSE(w->CheckR->isEnabled());
  EXPECT_EQ(gUi.ZokuseiC, 1);
}

// 検索: an empty answer is Cancel; blanks alone are contained in every name,
// so the sheets open in index order until one that is open already, which
// comes forward and ends the search; no match is told.
TEST_F(TileList, SearchOfBlanksOpensTheSheetsInIndexOrderUntilAnOpenOne) {
  for (const char* n : {"国語", "数学", "理科", "社会"}) gData.LessonTbl[addSubject()].Name = n;
  frmMasterA* w = list("frmLessonA");
  const auto sheets = [] {
    std::vector<int> out;
    for (const FormInfo& f : loadedForms())
      if (f.className == "frmLessonS") out.push_back(fSheetShown(f.id, SheetKind::Lesson));
    return out;
  };
  dialogs.inputAnswers = {"", "   ", "  ", "英語"};
  w->Command6->click();
  EXPECT_TRUE(sheets().empty());
  w->Command6->click();
  EXPECT_EQ(sheets(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(dialogs.messages().empty());
  std::vector<int> others;
  for (const FormInfo& f : loadedForms())
    if (f.className == "frmLessonS" && fSheetShown(f.id, SheetKind::Lesson) != 2) others.push_back(f.id);
  for (int id : others) unloadForm(id);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(sheets(), std::vector<int>{2});
  w->Command6->click();
  EXPECT_EQ(sheets(), (std::vector<int>{2, 1})) << "3 and 4 stay closed";
  EXPECT_TRUE(dialogs.messages().empty());
  w->Command6->click();
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"[英語]を含む科目が見つかりませんでした"});
}

TEST_F(TileList, CancelledSortLeavesDataAndHistoryAlone) {
  classes(3);
  frmMasterA* w = list("frmClassA");
  gData.DataChanged = 0;
  // ｷｬﾝｾﾙ on the sort dialog once it shows; looks still pending when the
  // test ends (the dialog never showed) go with ticks, before cancel.
  std::function<void(int)> cancel;
  QObject ticks;
  cancel = [&cancel, &ticks](int tries) {
    Form* f = fFormFind("frmCSort");
    if (f && f->isVisible()) {
      f->handleCall("comSenPrn3_Click", {int32_t{1}});
      return;
    }
    if (tries > 0) QTimer::singleShot(20, &ticks, [&cancel, tries] { cancel(tries - 1); });
  };
  QTimer::singleShot(0, &ticks, [&cancel] { cancel(100); });
  w->Command4->click();
  EXPECT_EQ(gUndo.ItteStep, 0);
  EXPECT_EQ(gData.DataChanged, 0);
}

TEST_F(TileList, RightClickRemembersTheTileAndThePage) {
  classes(3);
  main = new mdi2018;
  main->show();
  frmMasterA* w = list("frmClassA");
  std::string opened;
  Menus::setPopupChooser([&](MenuItem* m) -> MenuItem* {
    opened = m->Name();
    return nullptr;
  });
  QTest::mouseClick(w->Picture1[2], Qt::LeftButton);
  EXPECT_EQ(opened, "");
  QTest::mouseClick(w->Picture1[2], Qt::RightButton);
  Menus::setPopupChooser(nullptr);
  EXPECT_EQ(opened, "popupClass");
  EXPECT_EQ(gUi.PopClassNo, 2);
  EXPECT_EQ(gUi.PopPageTop, 1);
}

// A right-click on a tile while the open room sheet holds an entry: the
// press takes the keys to the list, the sheet's box is left there and then,
// and a leaving that stored lets the press go on to its tile, whose release
// opens the pop-up menu at once. A refused entry keeps the press from the
// tile: its one message, no menu, the keys back in the box.
TEST_F(TileList, ARightClickAfterAPendingEntryOpensThePopUpUnlessTheEntryIsRefused) {
  for (int i = 1; i <= 2; ++i) gData.RoomTbl[addRoom()].Name = std::to_string(i) + "-1教室";
  main = new mdi2018;
  main->resize(1400, 900);
  main->show();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  gUi.GuideFlg[17] = 1;
  test::ShownBoxes boxes;
  ScopedDialogService scope(&boxes);
  frmMasterA* w = list("frmRoomA");
  ASSERT_NE(w, nullptr);
  std::string opened;
  Menus::setPopupChooser([&](MenuItem* m) -> MenuItem* {
    opened = m->Name();
    return nullptr;
  });
  for (const char* typed : {"5", "abc"}) {
    SCOPED_TRACE(typed);
    sSheetStartSET(SheetKind::Room, 2);
    auto* sheet = static_cast<frmSheetS*>(fFormNew("frmRoomS"));
    ASSERT_NE(sheet, nullptr);
    sheet->Show();
    sheet->Move(0, 0);
    w->Move(sheet->Width() + 100, 0);
    sheet->ZOrder();
    QCoreApplication::processEvents();
    QTest::mouseClick(sheet->Text2, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), sheet->Text2);
    QTest::keyClick(sheet->Text2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(sheet->Text2, typed);
    opened.clear();
    boxes.texts.clear();
    // By way of the main window, as the pointer's press and release reach
    // the tile (the release goes where the press went).
    QWidget* tile = w->Picture1[1];
    const QPoint at = main->mapFromGlobal(tile->mapToGlobal(QPoint(tile->width() / 2, tile->height() / 2)));
    QTest::mouseClick(main->windowHandle(), Qt::RightButton, {}, at);
    QCoreApplication::processEvents();
    EXPECT_FALSE(QWidget::mouseGrabber()) << "the pointer is free after the release";
    if (std::string(typed) == "5") {
      EXPECT_EQ(gData.RoomTbl[2].Syuyou, 5);
      EXPECT_TRUE(boxes.texts.empty());
      EXPECT_EQ(opened, "popupRoom") << "the first right-click opens the menu";
      EXPECT_EQ(gUi.PopRoomNo, 1);
    } else {
      EXPECT_EQ(boxes.texts, std::vector<std::string>{"同時収容数は数字で入力してください"});
      EXPECT_EQ(opened, "") << "the refused entry keeps the press from the tile";
      EXPECT_EQ(QApplication::focusWidget(), sheet->Text2);
      sheet->Text2->setText(" 5");
    }
    sheet->Unload();
    QCoreApplication::processEvents();
  }
  Menus::setPopupChooser(nullptr);
}

int inkedColours(const QImage& img) {
  std::set<QRgb> colours;
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) colours.insert(img.pixel(x, y));
  return static_cast<int>(colours.size());
}

TEST_F(TileList, NewUserPagesZoomsAndAddsFromTheMenu) {
  for (int i = 1; i <= 30; ++i) gData.ClassTbl[addClass()].Name = "1年" + std::to_string(i) + "組";
  addRoom();
  addSubject();
  addTeacher();
  gData.LessonTbl[1].Ryaku2 = "国";
  const int16_t j = addJyugyo(1, 1, 1, 1, {1, 2});
  placeJ(j, 1, 1, 1);
  placeJ(j, 2, 2, 3);
  rebuild();
  main = new mdi2018;
  main->resize(1400, 900);
  main->show();
  main->subMenuSET();
  main->menu("menuClass").Click();
  auto* w = static_cast<frmMasterA*>(fFormFind("frmClassA"));
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Visible());
  const int size = w->page().PageSize;
  ASSERT_GT(size, 0);
  w->Command3[0]->click();
  EXPECT_EQ(w->page().TopTile, size + 1) << "次頁";
  w->Command3[2]->click();
  EXPECT_DOUBLE_EQ(w->page().TileScale, 8.5) << "拡大";
  EXPECT_EQ(gUi.View[kViewC].Xp, 850);
  w->Check1->click();
  EXPECT_EQ(gUi.ZokuseiC, 1) << "属性表示";
  w->Command2->click();
  EXPECT_EQ(gData.ClassCnt, 31);
  EXPECT_TRUE(w->Picture1.count(31) && w->Picture1[31]->isVisible()) << "the new record's page";
  test::expectTextsFit(w, "attribute view");
  w->Command1->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(fFormFind("frmClassA"), nullptr);

  main->menu("menuClass").Click();
  w = static_cast<frmMasterA*>(fFormFind("frmClassA"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->page().TopTile, 1) << "the page is not kept between openings";
  EXPECT_EQ(gUi.View[kViewC].Xp, 850) << "the zoom is";
  w->Check1->click();
  QCoreApplication::processEvents();
  const QImage shot = w->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  shot.save("frmclassa_window.png");
  EXPECT_GT(inkedColours(shot), 6) << "the list is not blank";
  EXPECT_GT(inkedColours(w->Picture1[1]->image()), 4) << "the tile shows its week";
}

// Both editions of each list: the buttons the band-slide tool's lists keep
// and lack, their unspaced captions, and the release that opens the sheet.
TEST_F(TileList, BothEditionsOfTheListsAndTheToolsRelease) {
  classes(3);
  gData.LessonTbl[addSubject()].Name = "国語";
  gData.TeachTbl[addTeacher()].Name = "山田";
  gData.RoomTbl[addRoom()].Name = "理科室";
  auto shown = [](QWidget* w) { return w && w->isVisible(); };
  for (bool tool : {false, true}) {
    gEdition.tool = tool;
    for (const char* n : {"frmClassA", "frmLessonA", "frmTeachA", "frmRoomA"}) {
      frmMasterA* w = list(n);
      ASSERT_NE(w, nullptr) << n;
      const std::string tag = std::string(tool ? "tool " : "builder ") + n;
      const bool spaced = !tool && (w->kind() == TileKind::Subject || w->kind() == TileKind::Teacher);
      EXPECT_EQ(w->Command3[0]->text().toStdString(), spaced ? "次 頁" : "次頁") << tag;
      EXPECT_EQ(w->Command3[3]->text().toStdString(), spaced ? "縮 小" : "縮小") << tag;
      EXPECT_TRUE(shown(w->Check1) && shown(w->Check2) && shown(w->Command1)) << tag;
      EXPECT_EQ(shown(w->Command2), !tool) << tag;
      EXPECT_EQ(shown(w->Command4), !tool) << tag;
      EXPECT_EQ(shown(w->Command5), !tool) << tag;
      EXPECT_EQ(shown(w->CheckR), !tool) << tag;
      if (w->Command6) {
        EXPECT_EQ(shown(w->Command6), !tool) << tag;
      }
      if (w->Command7) {
        EXPECT_EQ(shown(w->Command7), !tool) << tag;
      }
      if (w->Command3[4]) {
        EXPECT_EQ(shown(w->Command3[4]), !tool) << tag;
      }
      if (w->Option1[0]) {
        EXPECT_EQ(shown(w->Option1[0]), !tool) << tag;
      }
      test::expectTextsFit(w, tag);
      w->Unload();
    }
  }
  // In the tool a left or middle release opens the class sheet; the right
  // one opens nothing, no menu either.
  main = new mdi2018;
  main->show();
  frmMasterA* w = list("frmClassA");
  std::string opened;
  Menus::setPopupChooser([&](MenuItem* m) -> MenuItem* {
    opened = m->Name();
    return nullptr;
  });
  QTest::mouseClick(w->Picture1[2], Qt::RightButton);
  EXPECT_EQ(opened, "");
  EXPECT_EQ(fFormFind("frmClassS"), nullptr);
  QTest::mouseClick(w->Picture1[2], Qt::MiddleButton);
  auto* s = static_cast<frmSheetS*>(fFormFind("frmClassS"));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->recNo(), 2);
  s->Unload();
  QTest::mouseClick(w->Picture1[3], Qt::LeftButton);
  s = static_cast<frmSheetS*>(fFormFind("frmClassS"));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->recNo(), 3);
  Menus::setPopupChooser(nullptr);
  gEdition = Edition{};
}

// A master list of count records through the size steps: after each, the
// pages are whole for the size the window has at last.
void expectPagesThroughSizeSteps(frmMasterA* w, int count, ViewKind view, const std::string& name) {
  test::expectListPages(w, count, view, name);
  for (const test::TileSizeStep& s : test::kTileSizeSteps) {
    if (s.nextPage) w->Command3_Click(0);
    test::resizeWhileLayingOut(w, s.firstW, s.firstH, s.finalW, s.finalH);
    test::expectListPages(w, count, view, name + ", " + s.what);
  }
}

// The teacher list as the user met it: opened from the menu, a teacher's
// sheet and the option window opened, the windows tiled, the main window
// made larger, which tiles them again. Then sizes that arrive while the list
// repaints: each time the page is laid out for the size the window has at
// last, with every teacher on the pages, in order, once.
TEST_F(TileList, EveryTeacherStaysOnThePagesThroughSizeChanges) {
  constexpr int kTeachers = 40;
  for (int i = 1; i <= kTeachers; ++i) gData.TeachTbl[addTeacher()].Name = "先生" + std::to_string(i);
  main = new mdi2018;
  main->resize(1000, 700);
  main->show();
  main->subMenuSET();
  test::MessageLoopTurns turns;
  main->menu("menuTAIRUT").Click();
  auto* w = static_cast<frmMasterA*>(fFormFind("frmTeachA"));
  ASSERT_NE(w, nullptr);
  w->Picture1_DblClick(1);
  ASSERT_NE(fFormFind("frmTeachS"), nullptr);
  main->menu("menuOption1").Click();
  main->windowitem_Click(1);  // 並べて表示
  QCoreApplication::processEvents();
  main->resize(1400, 900);
  QCoreApplication::processEvents();
  expectPagesThroughSizeSteps(w, kTeachers, kViewT, "teachers tiled");
}

// The other lists share the window and its layout.
TEST_F(TileList, EveryRecordStaysOnThePagesOfTheOtherLists) {
  constexpr int kCount = 30;
  for (int i = 1; i <= kCount; ++i) {
    gData.ClassTbl[addClass()].Name = std::to_string(i) + "組";
    gData.LessonTbl[addSubject()].Name = "科目" + std::to_string(i);
    gData.RoomTbl[addRoom()].Name = "教室" + std::to_string(i);
  }
  main = new mdi2018;
  main->resize(1000, 700);
  main->show();
  test::MessageLoopTurns turns;
  for (auto [name, view] : {std::pair{"frmClassA", kViewC}, {"frmLessonA", kViewL}, {"frmRoomA", kViewR}}) {
    frmMasterA* w = list(name);
    ASSERT_NE(w, nullptr) << name;
    QCoreApplication::processEvents();
    expectPagesThroughSizeSteps(w, kCount, view, name);
    w->Unload();
  }
}

}  // namespace
}  // namespace hm
