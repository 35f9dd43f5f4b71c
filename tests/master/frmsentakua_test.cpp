// The lesson-group tile list as a window, offscreen: the default page, the
// last display item kept, 追加 through the registration chain, the search,
// the colour question, closing with its sizes; last, a new user zooming and
// setting the groups' lesson IDs from it.
#include "master/frmsentakua.h"

#include <gtest/gtest.h>

#include <QTest>
#include <set>

#include "common/dlgreq.h"
#include "common/globals.h"
#include "engine/edits/jid/sentakua.h"
#include "engine/edits/wizards/gyoji.h"
#include "master/frmjid.h"
#include "platform/qt/menus.h"
#include "platform/text.h"
#include "tests/master/master_fixture.h"
#include "tests/platform/watched_dialogs.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm {
namespace {

using namespace school;

class GroupList : public test::MasterTest {
protected:
  void SetUp() override {
    MasterTest::SetUp();
    gUi.GuideFlg[23] = 1;
    for (int i = 1; i <= 6; ++i) gUi.SentakuAShow[i] = 1;
    gUi.SentakuAShow[0] = 5;
    gOpt.SWIDE = 0;
    const char* cls[] = {"1-1", "1-2", "1-3"};
    const char* les[] = {"数学", "国語", "英語"};
    for (int i = 0; i < 3; ++i) {
      gData.ClassTbl[addClass()].Name = cls[i];
      addRoom();
      gData.LessonTbl[addSubject()].Name = les[i];
      addTeacher();
    }
  }
  void groups(int n) {
    for (int i = 1; i <= n; ++i) {
      const int16_t g = addGroup({row(1, 1, 1, 1, {1}), row(2, 2, 2, 2, {1})}, {1});
      gData.SJyugyoTbl[g].Name = "１年選択" + std::to_string(i);
    }
  }
  frmSentakuA* open() { return static_cast<frmSentakuA*>(sFormOpen("frmSentakuA")); }
  static int inked(const QImage& img) {
    std::set<QRgb> colours;
    for (int y = 0; y < img.height(); y += 2)
      for (int x = 0; x < img.width(); x += 2) colours.insert(img.pixel(x, y));
    return static_cast<int>(colours.size());
  }
};

TEST_F(GroupList, DefaultPageAndTexts) {
  groups(20);
  frmSentakuA* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "選択・合同・展開・ＴＴ授業一覧");
  EXPECT_EQ(gUi.View[kViewS].Xp, 1500);
  EXPECT_EQ(gUi.View[kViewS].Yp, 910);
  EXPECT_EQ(w->page().PageSize, 15);
  EXPECT_NEAR(w->page().TileScale, 3.7917, 1e-4);
  ASSERT_TRUE(w->Picture1.count(6));
  EXPECT_TRUE(w->Picture1[6]->isVisible());
  EXPECT_NEAR(w->Picture1[6]->Top(), 1735.5, 15) << "to the pixel";
  EXPECT_NEAR(w->Picture1[6]->Left(), 10, 15);
  EXPECT_FALSE(w->Picture1.count(16) && w->Picture1[16]->isVisible());
  test::expectTextsFit(w, "frmSentakuA");
  w->Command3[0]->click();
  EXPECT_EQ(w->page().TopTile, 16) << "次頁";
  EXPECT_TRUE(w->Picture1[20]->isVisible());
  EXPECT_EQ(w->Picture1.size(), 1u + 5) << "only the template and the page's surfaces";
  w->Command3[0]->click();
  EXPECT_EQ(w->page().TopTile, 16) << "the last page stays";
}

TEST_F(GroupList, TheLastDisplayItemStaysOn) {
  groups(1);
  frmSentakuA* w = open();
  ASSERT_TRUE(w->Check1->isChecked());
  for (int k = 1; k <= 4; ++k) w->Check3[k]->click();
  EXPECT_EQ(gUi.SentakuAShow[0], 1);
  EXPECT_TRUE(dialogs.messages().empty());
  w->Check3[5]->click();
  EXPECT_EQ(dialogs.messages().back(), "表示する項目を少なくとも１つ選んでください");
  EXPECT_TRUE(w->Check3[5]->isChecked());
  EXPECT_EQ(gUi.SentakuAShow[5], 1);
  EXPECT_EQ(gUi.SentakuAShow[0], 1);
}

TEST_F(GroupList, AddRunsTheRegistrationChainInModeNew) {
  groups(7);
  frmSentakuA* w = open();
  ScriptedSNameChain chain;
  ScopedSNameChain scope(&chain);
  const int32_t step = gUndo.ItteStep;
  w->Command2->click();
  ASSERT_EQ(chain.seen.size(), 1u);
  EXPECT_EQ(chain.seen[0].Mode, 0);
  EXPECT_EQ(chain.seen[0].Group, 8);
  EXPECT_EQ(chain.seen[0].Name, "選択 8");
  EXPECT_EQ(gData.SJyugyoCnt, 8);
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_TRUE(w->Picture1.count(8) && w->Picture1[8]->isVisible());
}

TEST_F(GroupList, NoTileStaysOnceTheLastGroupHasGone) {
  groups(2);
  frmSentakuA* w = open();
  ASSERT_TRUE(w->Picture1[2]->isVisible());
  gData.SJyugyoCnt = 0;
  w->Form_Paint();
  EXPECT_FALSE(w->Picture1[1]->isVisible());
  EXPECT_FALSE(w->Picture1[2]->isVisible());
}

// Only an empty answer (Cancel) ends the search; blanks alone are contained
// in every name that has something and open the first such group.
TEST_F(GroupList, SearchOfBlanksOpensTheFirstNamedGroupAndTellsWhatIsNotFound) {
  groups(3);
  gData.SJyugyoTbl[1].Name = "";
  StubForm editor("frmSJyugyo");
  frmSentakuA* w = open();
  dialogs.inputAnswers = {"", "  ", "理科"};
  w->Command6->click();
  EXPECT_TRUE(editor.calls.empty());
  EXPECT_TRUE(dialogs.messages().empty());
  w->Command6->click();
  ASSERT_FALSE(editor.callArgs.empty());
  EXPECT_EQ(editor.calls.back(), "ComboS.ListIndex");
  EXPECT_EQ(std::get<int32_t>(editor.callArgs.back()[0]), 2);
  EXPECT_TRUE(dialogs.messages().empty());
  w->Command6->click();
  EXPECT_EQ(dialogs.messages().back(), "[理科]を含む選択合同展開TT授業が見つかりませんでした");
}

TEST_F(GroupList, ColourQuestionMarksTheDataChangedWithoutAnUndoStep) {
  groups(3);
  frmSentakuA* w = open();
  gData.DataChanged = 0;
  dialogs.msgAnswers = {MsgAnswer::Yes};
  w->Check2->click();
  EXPECT_EQ(dialogs.messages().back(), "カラーを自動設定しますか");
  EXPECT_NE(gData.SJyugyoTbl[1].Color, 0);
  EXPECT_EQ(gData.DataChanged, 1);
  EXPECT_EQ(gUndo.ItteStep, 0);
  // Some colour set: no question the next time.
  w->Check2->click();
  const std::size_t asked = dialogs.messages().size();
  w->Check2->click();
  EXPECT_EQ(dialogs.messages().size(), asked);
}

TEST_F(GroupList, ClosingStoresTheSizesAndReopeningUsesThem) {
  groups(2);
  frmSentakuA* w = open();
  w->Command3[2]->click();  // 拡大 needs a main window: none here, nothing changes
  w->Check4->click();
  EXPECT_EQ(get("OPTION", "SWIDE"), "1");
  const int32_t wide = gUi.View[kViewS].Xp;
  EXPECT_GT(wide, 1500);
  w->Command1->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(get("SIZE", "ViewXpS"), std::to_string(wide));
  EXPECT_EQ(get("SIZE", "ViewYpS"), "910");
  EXPECT_NE(get("SIZE", "ViewXFS"), "<none>");
  w = open();
  EXPECT_EQ(gUi.View[kViewS].Xp, wide);
  EXPECT_TRUE(w->Check4->isChecked());
  EXPECT_EQ(w->page().TopTile, 1);
}

TEST_F(GroupList, NewUserZoomsAndSetsTheGroupsLessonIds) {
  groups(4);
  gData.SJyugyoTbl[2].Rows[2].Room = 0;  // an incomplete group: pink
  main = new mdi2018;
  main->resize(1400, 900);
  main->show();
  main->subMenuSET();
  main->menu("menuSjyugyoA").Click();
  auto* w = static_cast<frmSentakuA*>(fFormFind("frmSentakuA"));
  ASSERT_NE(w, nullptr);
  const double f = w->page().TileScale;
  w->Command3[2]->click();
  // The repaint derives the scale again from the rounded tile size.
  EXPECT_NEAR(w->page().TileScale, f + 1, 0.01) << "拡大";
  w->Command3[3]->click();
  EXPECT_NEAR(w->page().TileScale, f, 0.01) << "縮小";
  QCoreApplication::processEvents();
  const QImage shot = w->grab().toImage();
  shot.save("frmsentakua_window.png");
  EXPECT_GT(inked(shot), 6) << "the list is not blank";
  EXPECT_NE(w->Picture1[2]->image().pixel(2, 2), w->Picture1[1]->image().pixel(2, 2)) << "pink";
  w->Check1->click();  // the week grid
  QCoreApplication::processEvents();
  EXPECT_GT(inked(w->Picture1[1]->image()), 3) << "the tile shows its week";
  w->grab().toImage().save("frmsentakua_grid.png");

  std::string opened;
  Menus::setPopupChooser([&](MenuItem* m) -> MenuItem* {
    opened = m->Name();
    return nullptr;
  });
  QTest::mouseClick(w->Picture1[3], Qt::RightButton);
  Menus::setPopupChooser(nullptr);
  EXPECT_EQ(opened, "popupSentakuA");
  EXPECT_EQ(gUi.PopGroupNo, 3);

  w->Command11->click();
  auto* j = static_cast<frmJID*>(fFormFind("frmJID"));
  ASSERT_NE(j, nullptr);
  EXPECT_TRUE(j->isVisible());
  EXPECT_FALSE(j->Option1[2]->isEnabled());
  j->chkS[2]->click();
  j->chkS[0]->click();
  const QImage dlg = j->grab().toImage();
  dlg.save("frmjid_groups.png");
  EXPECT_GT(inked(dlg), 6);
  const int32_t step = gUndo.ItteStep;
  j->comSenPrn3[0]->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_EQ(Trim(gData.SJyugyoTbl[4].TextA[2].str()), "国語1-2");
  sItteModosu();
  EXPECT_EQ(Trim(gData.SJyugyoTbl[4].TextA[2].str()), "");
}

// 授業ＩＤの一括設定's 設 定 with two main closes batched right after it: the
// apply draws every window again with the loop turning, and the closes wait
// until the window has gone; the main close then asks about the IDs set, and
// キャンセル keeps them.
TEST_F(GroupList, AMainCloseBatchedWithTheIdSetUpsApplyAsksOnceTheWindowHasGone) {
  groups(2);
  main = new mdi2018;
  main->show();
  main->subMenuSET();
  main->menu("menuSjyugyoA").Click();
  auto* w = static_cast<frmSentakuA*>(fFormFind("frmSentakuA"));
  ASSERT_NE(w, nullptr);
  w->Command11->click();
  auto* j = static_cast<frmJID*>(fFormFind("frmJID"));
  ASSERT_TRUE(j && main->windowHandle());
  j->chkS[2]->click();
  test::WatchedDialogs watched;
  ScopedDialogService scope(&watched);
  std::vector<std::string> asked;
  watched.at = [&](const std::string& what) {
    const Form* up = fFormFind("frmJID");
    asked.push_back(what + (up && up->isVisible() ? " (the ID set-up up)" : ""));
  };
  watched.msgAnswers = {MsgAnswer::Cancel};
  int closes = 0;
  setDoEventsHook([&] {
    if (closes < 2 && main) {
      ++closes;
      test::windowSystemClose(main);
    }
    sMessageLoopTurn();
  });
  j->comSenPrn3[0]->click();
  EXPECT_EQ(closes, 2) << "the closes came during the apply";
  EXPECT_TRUE(test::settle([&] { return !asked.empty(); }));
  QCoreApplication::processEvents();
  setDoEventsHook([] { sMessageLoopTurn(); });
  EXPECT_EQ(asked, std::vector<std::string>{"現在の編集内容をファイルに保存しますか"});
  EXPECT_TRUE(main && main->isVisible()) << "キャンセル keeps the program";
  EXPECT_EQ(Trim(gData.SJyugyoTbl[2].TextA[2].str()), "国語") << "the IDs set";
}

// The group list beside a master list in the main window: sizes that arrive
// while it draws its tiles, and while the master list lays out (which
// disables every other window), end in the page of the size it has at last,
// every group on the pages once.
TEST_F(GroupList, EveryGroupStaysOnThePagesThroughSizeChanges) {
  constexpr int kGroups = 40;
  groups(kGroups);
  main = new mdi2018;
  main->resize(1000, 700);
  main->show();
  test::MessageLoopTurns turns;
  frmMasterA* classes = list("frmClassA");
  frmSentakuA* w = open();
  ASSERT_NE(w, nullptr);
  main->windowitem_Click(1);  // 並べて表示
  QCoreApplication::processEvents();
  const ViewGeom& g = gUi.View[kViewS];
  auto expected = [&] {
    TilePage pg = w->page();
    double width = w->Width(), height = w->Height();
    sSenPageLayout(pg, width, height, g.Xp, g.Yp, gData.Nissuu, gData.Jigensuu, 0, kGroups);
    return pg;
  };
  test::expectTilePages(w, kGroups, g.Xp, g.Yp, expected, "tiled");
  for (const test::TileSizeStep& s : test::kTileSizeSteps) {
    if (s.nextPage) w->Command3_Click(0);
    test::resizeWhileLayingOut(w, s.firstW, s.firstH, s.finalW, s.finalH);
    test::expectTilePages(w, kGroups, g.Xp, g.Yp, expected, s.what);
  }
  {
    test::MessageLoopTurns during([&](int turn) {
      if (turn == 1) test::queueSize(w, 7000, 4000);
    });
    classes->Form_Paint();
  }
  QCoreApplication::processEvents();
  test::expectTilePages(w, kGroups, g.Xp, g.Yp, expected, "resized while the class list lays out");
}

}  // namespace
}  // namespace hm
