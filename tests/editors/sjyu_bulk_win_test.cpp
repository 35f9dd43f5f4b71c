// The bulk-operation dialogs offscreen through the main window's commands:
// the lesson-group check list and its unit-count twin, the two steps of the
// lessons' unit counts, the deletion by grade and the day-period dialogs,
// each ending in one undo step or, when cancelled, in none.
#include <gtest/gtest.h>

#include "bench/school_gen.h"
// Qt after it.

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <random>
#include <set>

#include "common/globals.h"
#include "common/itte.h"
#include "common/junlist.h"
#include "common/komagrid.h"
#include "editors/editorsinit.h"
#include "editors/frmjdh.h"
#include "editors/frmjsel.h"
#include "editors/frmjsnend.h"
#include "editors/frmschoice.h"
#include "engine/runs/siko.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "tests/common/records_compare.h"
#include "tests/common/school_builder.h"
#include "tests/common/slot_compare.h"
#include "tests/editors/editors_fixture.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm {
namespace {

// Fixture for dialogs that block their command. A test first queues a handler with onShown, then
// calls the main window's command; the handler runs from a timer inside the dialog's event loop
// and must close the dialog, or the command does not return. The window names gathered in shown
// tell afterwards which dialogs opened, and gUndo.ItteStep whether the command opened an undo
// step.
class BulkWin : public test::EditorWindowsTest {
 protected:
  // The dialogs keep marks, counts and end modes in static members and globals that outlive a
  // window, so they are cleared first; otherwise a test would start with the choices of the one
  // before it. The small school built next is what the numbers in the tests refer to.
  void SetUp() override {
    EditorWindowsTest::SetUp();
    frmJSel::EndMode = {};
    frmJSNenDSEL::Remembered = {};
    frmJDH::Marks = {};
    frmSChoice::LastCount = 0;
    gJTLastJisu = 0;
    gJunList = JunResultLists{};
    ChoiceList.clear();
    // The classes below carry their grade as text, and the same text stands here: 1A and 1B are in
    // the first grade, 2A in the second.
    gNames.GakunenName[1] = "１年";
    gNames.GakunenName[2] = "２年";
    b = SchoolBuilder(5, 6);
    for (const char* n : {"1A", "1B", "2A"}) gData.ClassTbl[b.addClass()].Name = n;
    gData.ClassTbl[1].Gakunen = gData.ClassTbl[2].Gakunen = "１年";
    gData.ClassTbl[3].Gakunen = "２年";
    for (const char* n : {"理科室", "体育館"}) gData.RoomTbl[b.addRoom()].Name = n;
    for (const char* n : {"国語", "数学", "英語コミュニケーション"}) gData.LessonTbl[b.addSubject()].Name = n;
    for (const char* n : {"山田", "佐藤", "鈴木"}) gData.TeachTbl[b.addTeacher()].Name = n;
    // j1 is two single pieces of 国語 for class 1, placed on day 1 at periods 1 and 3. j2 is one
    // block of two periods of 数学 for class 3, placed from day 2 period 1, so it also covers period
    // 2.
    j1 = b.addLesson(1, 1, 1, 1, {1, 1});
    j2 = b.addLesson(3, 1, 2, 2, {2});
    SchoolBuilder::placeJ(j1, 1, 1, 1);
    SchoolBuilder::placeJ(j1, 2, 1, 3);
    SchoolBuilder::placeJ(j2, 1, 2, 1);
    // g1 joins classes 1 and 2 in subject 3 and has two single pieces, of which the first is
    // placed on day 3 at period 2 and the second stays unplaced.
    g1 = b.addGroup({{1, 1, 3, 1, 0b11}, {2, 2, 3, 2, 0b11}}, {1, 1});
    gData.SJyugyoTbl[g1].Name = "英語選択";
    SchoolBuilder::placeS(g1, 1, 3, 2);
    // g2 has class 3 alone, with subject 2, and gets no placement. The tests use it as the group
    // that has nothing to take off, and as the one that falls with the second grade.
    g2 = b.addGroup({{3, 2, 2, 3, 0b1}}, {1});
    gData.SJyugyoTbl[g2].Name = "数学習熟度別クラス";
    // Called after the last placement, since the slot grid has to match the records before a
    // command works on them.
    sKomaGridSET();
    main = new mdi2018;
    main->resize(1280, 900);
    main->show();
  }
  // Acts on the window once it shows; a wait of an earlier round (its
  // command refused before any window) ends when the round does.
  template <class W>
  void onShown(const char* name, std::function<void(W*)> act, int tries = 400, int round = -1) {
    // The first call takes the current round; the retries pass it on, so a wait keeps the round it
    // was made in.
    if (round < 0) round = rounds;
    QTimer::singleShot(5, [this, name, act, tries, round] {
      // This test comes before act is touched: a handler of an earlier round may hold references
      // to locals that are gone by now.
      if (round != rounds) return;
      Form* f = fFormFind(name);
      if (f && f->Visible()) {
        // Noted before act runs, because act closes the window and may let the command go on to
        // its next dialog.
        shown.push_back(name);
        act(static_cast<W*>(f));
      } else if (tries > 0) {
        onShown<W>(name, act, tries - 1, round);
      } else {
        ADD_FAILURE() << name << " was not shown";
      }
    });
  }
  // Clicks near the left edge, on the box itself. A QCheckBox ignores a click beyond its box and
  // text, so the centre of a wide widget with a short caption could miss.
  static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }

  int16_t j1 = 0, j2 = 0, g1 = 0, g2 = 0;
  // Number of the current round. Raising it ends the waits still pending from earlier rounds.
  int rounds = 0;
};

TEST_F(BulkWin, GroupListHandsChosenGroupsToTheTakeOffCommand) {
  // The longest caption, 12 full-width characters, at every size.
  const int16_t longName = b.addGroup({{1, 1, 1, 1, 0b1}}, {1});
  // The name has 14 characters and the caption shows the first 12, so 前長 is cut off.
  gData.SJyugyoTbl[longName].Name = "全角十二文字の選択授業名前長";
  onShown<frmSChoice>("frmSChoicee", [this, longName](frmSChoice* d) {
    EXPECT_EQ(d->chkSenPrn3[longName]->text().toStdString(), "全角十二文字の選択授業名");
    for (int r : {7, 13, 10}) {
      d->Option4_Click(r);
      test::expectTextsFit(d, "size " + std::to_string(r));
    }
    d->comSenPrn3[1]->click();
  });
  main->subSHITEISJyugyo(3);
  // Drops the extra group again by lowering the count, so that the list opened next holds g1 and
  // g2.
  gData.SJyugyoCnt = longName - 1;
  shown.clear();
  onShown<frmSChoice>("frmSChoicee", [this](frmSChoice* d) {
    test::expectTextsFit(d, "group list");
    EXPECT_EQ(d->Caption(), "選択合同展開ＴＴ授業の指定");
    EXPECT_EQ(d->layout().width, 7200);
    EXPECT_FALSE(d->comSenPrn3[4]->isVisible());
    // Mode 5: the group with no placed piece is struck and disabled.
    EXPECT_TRUE(d->chkSenPrn3[1]->isEnabled());
    EXPECT_FALSE(d->chkSenPrn3[2]->isEnabled());
    EXPECT_TRUE(d->chkSenPrn3[2]->font().strikeOut());
    EXPECT_EQ(d->chkSenPrn3[2]->text().toStdString(), "数学習熟度別クラス");
    // The search never ticks a struck row.
    dialogs.inputAnswers = {"数学"};
    // 数学 does occur in the name of g2, but that row is struck, so the search reports no hit.
    d->Command6_Click();
    EXPECT_FALSE(d->chkSenPrn3[2]->isChecked());
    EXPECT_EQ(dialogs.shown.back().text, "処理対象の中に[数学]を含む選択合同展開TT授業が見つかりませんでした");
    // Nothing ticked: OK keeps the dialog.
    dialogs.msgAnswers = {MsgAnswer::OK};
    d->comSenPrn3[0]->click();
    EXPECT_TRUE(d->Visible());
    EXPECT_EQ(dialogs.shown.back().title, "確認");
    // The subject filter ticks by the member rows' subject.
    dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::OK};
    d->Combo1->setCurrentIndex(4);  // 英語コミュニケーション
    // Setting the index from code does not stand for the user's choice here, so the handler is
    // called as well. Both member rows of g1 have subject 3 and g1 is ticked.
    d->Combo1_Click();
    EXPECT_EQ(dialogs.shown[dialogs.shown.size() - 1].text,
              "英語コミュニケーションの科目を含む選択・合同・展開・ＴＴ授業を追加します");
    EXPECT_TRUE(d->chkSenPrn3[1]->isChecked());
    d->comSenPrn3[0]->click();
  });
  const int32_t step = gUndo.ItteStep;
  main->subSHITEISJyugyo(5);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(dialogs.shown.back().text, "指定の選択合同展開ＴＴ授業を処理します");
  // ChoiceList[0][0] is the number of chosen groups: 1 here, and 0 after the cancelled run below.
  EXPECT_EQ(ChoiceList[0][0], 1);
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_EQ(gData.SJyugyoTbl[g1].Day[1], 0) << "taken off";

  // ｷｬﾝｾﾙ: count 0, no step.
  onShown<frmSChoice>("frmSChoicee", [](frmSChoice* d) {
    d->comSenPrn1_Click(2);
    EXPECT_TRUE(d->chkSenPrn3[2]->isChecked()) << "全選択 ticks struck rows too";
    d->comSenPrn3[1]->click();
  });
  main->subSHITEISJyugyo(3);
  EXPECT_EQ(ChoiceList[0][0], 0);
  EXPECT_EQ(gUndo.ItteStep, step + 1);
}

TEST_F(BulkWin, GroupListPagesUnderANarrowMainWindow) {
  // With g1 and g2 this makes 62 groups, more than one page of the narrow window holds.
  for (int k = 0; k < 60; ++k) b.addGroup({{1, 1, 1, 1, 0b1}}, {1});
  main->resize(400, 600);  // 6000 twips: two columns a page
  onShown<frmSChoice>("frmSChoicee", [](frmSChoice* d) {
    const SChoiceLayout& l = d->layout();
    EXPECT_TRUE(l.toCorner);
    ASSERT_GE(l.pages, 2);
    EXPECT_TRUE(d->comSenPrn3[4]->isVisible());
    // Index 0 is not a row, the groups start at 1, so the last index is also the number of the
    // last group.
    const int last = static_cast<int>(d->chkSenPrn3.size()) - 1;
    EXPECT_TRUE(d->chkSenPrn3[1]->isVisible());
    EXPECT_FALSE(d->chkSenPrn3[last]->isVisible());
    // Starts from page 1, so pages - 1 clicks reach the last page; the click after this loop wraps
    // round to page 1.
    for (int p = 2; p <= l.pages; ++p) d->comSenPrn3[4]->click();
    EXPECT_TRUE(d->chkSenPrn3[last]->isVisible()) << "the last page shows the last group";
    EXPECT_FALSE(d->chkSenPrn3[1]->isVisible());
    d->comSenPrn3[4]->click();
    EXPECT_EQ(d->page(), 1) << "after the last page comes the first";
    test::expectTextsFit(d, "paged");
    d->comSenPrn3[1]->click();
  });
  main->subSHITEISJyugyo(4);
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(BulkWin, GroupUnitCountsAskPerTickAndApplyAtTheCloseBox) {
  onShown<frmSChoice>("frmSTChoice", [this](frmSChoice* d) {
    EXPECT_EQ(d->chkSenPrn3[1]->text().toStdString(), "英語選択(2)");
    test::expectTextsFit(d, "unit-count list");
    // 33 is refused and the question comes again; the full-width １ is accepted as 1, which turns
    // the caption from 英語選択(2) into 英語選択(1).
    dialogs.inputAnswers = {"33", "１"};
    click(d->chkSenPrn3[1]);
    EXPECT_EQ(dialogs.shown.size(), 2u) << "33 asks again";
    EXPECT_EQ(dialogs.shown[0].text, "新しい単位数（時間数）を入力してください");
    EXPECT_EQ(dialogs.shown[0].title, "選択授業毎の時数指定");
    EXPECT_EQ(dialogs.shown[0].kind, "input");
    EXPECT_EQ(d->chkSenPrn3[1]->text().toStdString(), "英語選択(1)");
    // 全選択 asks the one not ticked yet, offering the last count; an empty
    // answer unticks it.
    dialogs.inputAnswers = {""};
    d->comSenPrn1[2]->click();
    EXPECT_FALSE(d->chkSenPrn3[2]->isChecked());
    // The close box works like OK in this list: the chosen counts are applied after the
    // confirmation answered below.
    d->close();
  });
  dialogs.msgAnswers = {MsgAnswer::OK};
  const int32_t step = gUndo.ItteStep;
  main->menuJugyoJisuS_Click();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(dialogs.shown.back().text, "指定の選択合同展開ＴＴ授業を処理します");
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  const SJyugyoRec& g = gData.SJyugyoTbl[g1];
  // g1 goes from two pieces to one. The unplaced piece is the one given up, and the placed one
  // stays on day 3.
  EXPECT_EQ(g.KomaCnt, 1);
  EXPECT_EQ(g.Day[1], 3) << "a cut keeps the placed piece";
  EXPECT_EQ(gData.SJyugyoTbl[g2].KomaCnt, 1);
  EXPECT_EQ(frmSChoice::LastCount, 1);
  // The next opening offers the last count.
  onShown<frmSChoice>("frmSTChoice", [this](frmSChoice* d) {
    dialogs.inputAnswers = {""};
    click(d->chkSenPrn3[2]);
    d->comSenPrn3[1]->click();
  });
  main->menuJugyoJisuS_Click();
  // The last dialog shown is still the question for the count, so ｷｬﾝｾﾙ asked for no confirmation.
  EXPECT_EQ(dialogs.shown.back().kind, "input");
  EXPECT_EQ(gUndo.ItteStep, step + 1) << "ｷｬﾝｾﾙ opens no step";
}

TEST_F(BulkWin, LessonUnitCountsInTwoSteps) {
  // Both waits are queued before the command, because the class step opens within the same call as
  // the subject step.
  onShown<frmJSel>("frmJTLessonSEL", [this](frmJSel* d) {
    test::expectTextsFit(d, "subject step");
    // Subject 3 is taught in group g1 but in no single lesson, and this list counts single
    // lessons.
    EXPECT_FALSE(d->chkSenPrn1[3]->isEnabled()) << "no lesson of that subject";
    EXPECT_FALSE(d->txtSenPrin[1]->isVisible());
    // 31 is refused and asked again, then 4 is taken.
    dialogs.inputAnswers = {"31", "4"};
    click(d->chkSenPrn1[1]);
    EXPECT_EQ(dialogs.shown[0].text, "新しい単位数（時間数）を入力してください");
    EXPECT_EQ(dialogs.shown[0].title, "科目別の時数指定");
    EXPECT_EQ(d->chkSenPrn1[1]->text().toStdString(), "国語(4)");
    dialogs.inputAnswers = {"3"};
    click(d->chkSenPrn1[2]);
    d->comSenPrn1[0]->click();
  });
  onShown<frmJSel>("frmJTClassSEL", [this](frmJSel* d) {
    test::expectTextsFit(d, "class step");
    EXPECT_EQ(d->LblTeach->text().toStdString(), " 国語(4)、数学(3)");
    EXPECT_TRUE(d->Option2[2]->isEnabled());
    // Class 2 has its teaching in g1 alone, so no single lesson of 国語 or 数学 is found for it.
    EXPECT_FALSE(d->chkSenPrn1[2]->isEnabled()) << "no lesson of a chosen subject";
    click(d->chkSenPrn1[1]);
    click(d->chkSenPrn1[3]);
    // The close box is ｷｬﾝｾﾙ: No keeps the window.
    dialogs.msgAnswers = {MsgAnswer::No};
    d->close();
    EXPECT_TRUE(d->Visible());
    EXPECT_EQ(dialogs.shown.back().text, "単位数の一括変更をキャンセルしますか");
    d->Option2[1]->setChecked(true);
    d->comSenPrn1[0]->click();
  });
  const int32_t step = gUndo.ItteStep;
  // The command prepares the lesson chains' shared words as the lesson table does.
  gJunList.NewTani = 0;
  gUi.JyuAddRow = 5;
  main->menuJugyoJisuJ_Click();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(gJunList.NewTani, 3);
  EXPECT_EQ(gUi.JyuAddRow, 0);
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  const JyugyoRec& a = gData.JyugyoTbl[j1];
  EXPECT_EQ(a.KomaCnt, 4);
  EXPECT_EQ(a.Stat[1], 11);
  EXPECT_EQ(a.Day[1], 0) << "every piece off before the new blocks";
  EXPECT_EQ(gData.JyugyoTbl[j2].KomaCnt, 3);
  // One undo takes back the whole bulk change: j1 has its two pieces again and the first is back
  // on day 1.
  sItteModosu();
  EXPECT_EQ(gData.JyugyoTbl[j1].KomaCnt, 2);
  EXPECT_EQ(gData.JyugyoTbl[j1].Day[1], 1);

  // The close box of the class step with Yes: nothing changes, no step.
  shown.clear();
  onShown<frmJSel>("frmJTLessonSEL", [this](frmJSel* d) {
    dialogs.inputAnswers = {""};
    click(d->chkSenPrn1[1]);
    EXPECT_FALSE(d->chkSenPrn1[1]->isChecked());
    // 全選択 asks for both subjects that have lessons, so two empty answers are needed; each unticks
    // its box.
    dialogs.inputAnswers = {"", ""};
    d->comSenPrn1[2]->click();
    EXPECT_FALSE(d->chkSenPrn1[2]->isChecked());
    dialogs.inputAnswers = {"2"};
    click(d->chkSenPrn1[2]);
    // In the subject step the close box goes on to the class step, unlike in the class step, where
    // it cancels.
    d->close();
  });
  onShown<frmJSel>("frmJTClassSEL", [this](frmJSel* d) {
    click(d->chkSenPrn1[3]);
    dialogs.msgAnswers = {MsgAnswer::Yes};
    d->close();
  });
  // Read after the undo above, so the comparison covers the cancelled run alone.
  const int32_t before = gUndo.ItteStep;
  gJunList.NewTani = 4;
  gUi.JyuAddRow = 2;
  main->menuJugyoJisuJ_Click();
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(gJunList.NewTani, 4) << "a count already chosen stays";
  EXPECT_EQ(gUi.JyuAddRow, 0);
  EXPECT_EQ(gUndo.ItteStep, before);
  EXPECT_EQ(gData.JyugyoTbl[j2].KomaCnt, 2);
}

TEST_F(BulkWin, GradeDeletion) {
  onShown<frmJSNenDSEL>("frmJSNenDSEL", [this](frmJSNenDSEL* d) {
    test::expectTextsFit(d, "grades");
    EXPECT_TRUE(d->chkSenPrn1[1]->isEnabled());
    EXPECT_TRUE(d->chkSenPrn1[2]->isEnabled());
    // No class of the school belongs to a third grade, so its box cannot be ticked.
    EXPECT_FALSE(d->chkSenPrn1[3]->isEnabled());
    d->comSenPrn1[0]->click();
    EXPECT_TRUE(d->Visible()) << "nothing ticked";
    d->chkSenPrn1[2]->setChecked(true);
    // The close box asks like ｷｬﾝｾﾙ.
    dialogs.msgAnswers = {MsgAnswer::No};
    d->close();
    EXPECT_TRUE(d->Visible());
    EXPECT_EQ(dialogs.shown.back().text, "授業の削除を終わりますか");
    d->comSenPrn1[0]->click();
  });
  const int32_t step = gUndo.ItteStep;
  main->menuJugyoDel2_Click();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  // j2 belongs to class 3 of the second grade and is deleted, j1 stays. Of the groups, g2 goes and
  // g1, with classes 1 and 2, stays.
  EXPECT_EQ(gData.JyugyoCnt, 1);
  EXPECT_EQ(gData.SJyugyoCnt, 1) << "the group of grade 2 alone is gone";
  EXPECT_EQ(frmJSNenDSEL::Remembered[2], 1);

  // No grade left to offer: the message, no dialog, no step.
  for (int c = 1; c <= 3; ++c) gData.ClassTbl[c].Gakunen = "";
  dialogs.shown.clear();
  main->menuJugyoDel2_Click();
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().text,
            "削除の対象とできる学年の指定が見つかりません。クラスの学年指定を行ってください");
  EXPECT_EQ(dialogs.shown.back().title, "学年指定のエラー");
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(gUndo.ItteStep, step + 1);
}

TEST_F(BulkWin, NewUserTakesOffTheMarkedDayPeriods) {
  main->subMenuSET();
  // Finds the middle of a cell through fJdhCell for 5 days and 6 periods at the picture's present
  // size, so the clicks hit whatever size the dialog has.
  const auto cellCentre = [](frmJDH* d, int day, int period) {
    const JdhCell c = fJdhCell(d->Picture1->width(), d->Picture1->height(), 5, 6, day, period);
    return QPoint(static_cast<int>(c.left + c.width / 2), static_cast<int>(c.top + c.height / 2));
  };
  onShown<frmJDH>("frmJDHHaz", [&](frmJDH* d) {
    test::expectTextsFit(d, "take-off");
    EXPECT_FALSE(main->isEnabled());
    // Marks day 1 period 1, where the first piece of j1 lies, and then day 3 period 2, where the
    // piece of g1 lies.
    QTest::mouseClick(d->Picture1, Qt::LeftButton, {}, cellCentre(d, 1, 1));
    QTest::mouseClick(d->Picture1, Qt::LeftButton, {}, cellCentre(d, 3, 2));
    QImage shot = d->Picture1->grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3)
      for (int x = 0; x < shot.width(); x += 3) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 3u) << "the mark grid is not blank";
    // The colours were sampled at every third pixel in both directions, which can miss a thin
    // line. If red is not among them, each pixel is looked at before the test fails.
    EXPECT_TRUE(colours.count(qRgb(255, 0, 0)) || [&] {
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
          if (shot.pixel(x, y) == qRgb(255, 0, 0)) return true;
      return false;
    }()) << "a marked cell is crossed in red";
    QTest::mouseClick(d->Command4, Qt::LeftButton);
  });
  // NokoriSuu is a stored count, so sKomaCount brings it up to date before each of the two
  // readings compared here.
  sKomaCount();
  const int remaining = gData.NokoriSuu;
  const int32_t step = gUndo.ItteStep;
  main->menuHAZUSHIDH_Click();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  EXPECT_EQ(gData.JyugyoTbl[j1].Day[1], 0);
  EXPECT_EQ(gData.JyugyoTbl[j1].Day[2], 1) << "an unmarked single stays";
  EXPECT_EQ(gData.SJyugyoTbl[g1].Day[1], 0);
  sKomaCount();
  // One piece of j1 and one of g1 came off. A group's piece counts once, though two classes share
  // it.
  EXPECT_EQ(gData.NokoriSuu, remaining + 2) << "the two marked pieces are remaining pieces";
  main->menu("menuItteModosi").Click();
  EXPECT_EQ(gData.JyugyoTbl[j1].Day[1], 1);
  EXPECT_EQ(gData.SJyugyoTbl[g1].Day[1], 3);

  // キャンセル keeps the marks for the next opening.
  shown.clear();
  onShown<frmJDH>("frmJDHHaz", [](frmJDH* d) {
    // Marks[1] belongs to the take-off dialog and Marks[0] to the deletion dialog; the first index
    // of at is the day, the second the period.
    EXPECT_EQ(frmJDH::Marks[1].at(3, 2), 1);
    EXPECT_FALSE(d->ChkMask->isChecked());
    QTest::mouseClick(d->Command1, Qt::LeftButton);
  });
  main->menuHAZUSHIDH_Click();
  EXPECT_EQ(shown.size(), 1u);
  // The undo brought the counter back to step, and the cancelled dialog added nothing to it.
  EXPECT_EQ(gUndo.ItteStep, step);
  EXPECT_EQ(gData.JyugyoTbl[j1].Day[1], 1);
}

TEST_F(BulkWin, DeletionDialogDeletesAtItsOwnMarks) {
  frmJDH::Marks[1].at(1, 1) = 1;  // the take-off dialog's mark is not this one's
  frmJDH::Marks[0].at(2, 1) = 1;
  onShown<frmJDH>("frmJDHDel", [](frmJDH* d) {
    test::expectTextsFit(d, "deletion");
    EXPECT_EQ(d->Caption(), "指定の時限・曜日の全授業削除");
    EXPECT_EQ(d->ChkMask, nullptr);
    QTest::mouseClick(d->Command4, Qt::LeftButton);
  });
  main->menuJugyoDel3_Click();
  ASSERT_EQ(shown.size(), 1u);
  // j1 has a piece on day 1 period 1, so its two pieces show that the take-off dialog's mark was
  // not used.
  EXPECT_EQ(gData.JyugyoTbl[j1].KomaCnt, 2);
  EXPECT_EQ(gData.JyugyoTbl[j2].KomaCnt, 1);
  EXPECT_EQ(gData.JyugyoTbl[j2].Day[1], 2);
  // The mark hits the first half of the double block at periods 1 and 2 of day 2. That half is
  // deleted and the other stays as a single piece at period 2.
  EXPECT_EQ(gData.JyugyoTbl[j2].Period[1], 2);
}

// The dialogs as a user drives them on generated schools: random commands,
// random ticks, counts and marks, then the forward button or a cancel. A
// finished operation is exactly one undo step that undo takes back record
// for record and redo brings again; a cancel changes nothing and opens no
// step; the slot records equal a fresh rebuild after each.
TEST_F(BulkWin, RandomDialogRunsAreOneStepOrNone) {
  // The fixed seed makes a failing round repeatable with the same standard library; the numbers
  // that uniform_int_distribution draws may differ between libraries.
  std::mt19937 rng(55);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Ticks about one in three of the boxes that exist, are enabled and are not ticked yet, and
  // returns how many it ticked. Boxes that were ticked before are not counted.
  const auto tickSome = [&](auto& boxes, int from) {
    int ticked = 0;
    for (std::size_t i = static_cast<std::size_t>(from); i < boxes.size(); ++i)
      if (boxes[i] && boxes[i]->isEnabled() && pick(0, 2) == 0 && !boxes[i]->isChecked()) {
        boxes[i]->setChecked(true);
        // Ticking can open the question for a count, and the box may come back unticked, so its
        // state is read again before it counts.
        ticked += boxes[i]->isChecked() ? 1 : 0;
      }
    return ticked;
  };
  for (uint64_t seed = 1; seed <= 3; ++seed) {
    gen::sSchoolGen(6, seed);
    gen::sSchoolPlaceFirstFit();
    // Odd classes get the first grade and even ones the second, so the deletion by grade has
    // something to offer.
    for (int c = 1; c <= gData.ClassCnt; ++c) gData.ClassTbl[c].Gakunen = c % 2 ? "１年" : "２年";
    sItteInit();
    sKomaGridSET();
    for (int round = 0; round < 14; ++round) {
      const RecordSnap before = RecordSnap::take();
      const int32_t step = gUndo.ItteStep;
      // Three rounds in four try to finish the operation. The handlers lower go when nothing could
      // be ticked, so after the command it tells whether an undo step is due.
      bool go = pick(0, 3) != 0;
      const int op = pick(0, 5);
      SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round) + " op " + std::to_string(op));
      shown.clear();
      // Ends the waits that the previous round left behind, for instance when its command refused
      // before any dialog.
      ++rounds;
      dialogs.msgAnswers.clear();
      dialogs.inputAnswers.clear();
      switch (op) {
        case 0:
          onShown<frmSChoice>("frmSChoicee", [&](frmSChoice* d) {
            // In a cancel round the ticking is skipped altogether, because && stops at the false
            // go.
            go = go && tickSome(d->chkSenPrn3, 1) > 0;
            dialogs.msgAnswers = {MsgAnswer::OK};
            d->comSenPrn3[go ? 0 : 1]->click();
          });
          main->subSHITEISJyugyo(static_cast<int16_t>(pick(3, 5)));
          break;
        case 1:
          onShown<frmSChoice>("frmSTChoice", [&](frmSChoice* d) {
            // Each tick takes an answer from this queue, so it is filled well beforehand; what is
            // left over is cleared at the next round.
            for (int k = 0; k < 20; ++k) dialogs.inputAnswers.push_back(std::to_string(pick(0, 5)));
            go = go && tickSome(d->chkSenPrn3, 1) > 0;
            dialogs.msgAnswers = {MsgAnswer::OK};
            d->comSenPrn3[go ? 0 : 1]->click();
          });
          main->menuJugyoJisuS_Click();
          break;
        case 2: {
          // Set by the class step's handler during the command below and read after it, so it has
          // to live outside both handlers.
          bool classes = false;
          onShown<frmJSel>("frmJTLessonSEL", [&](frmJSel* d) {
            for (int k = 0; k < 40; ++k) dialogs.inputAnswers.push_back(std::to_string(pick(0, 6)));
            // The class step is reached with at least one subject chosen, so one is clicked when
            // the random ticks gave none.
            if (tickSome(d->chkSenPrn1, 1) == 0) click(d->chkSenPrn1[1]);
            d->comSenPrn1[0]->click();
          });
          onShown<frmJSel>("frmJTClassSEL", [&](frmJSel* d) {
            classes = tickSome(d->chkSenPrn1, 1) > 0;
            d->Option2[static_cast<std::size_t>(pick(0, 2))]->setChecked(true);
            if (go && classes) {
              d->comSenPrn1[0]->click();
            } else {
              dialogs.msgAnswers = {MsgAnswer::Yes};
              d->comSenPrn1[1]->click();
            }
          });
          main->menuJugyoJisuJ_Click();
          go = go && classes;
          break;
        }
        case 3:
          onShown<frmJSNenDSEL>("frmJSNenDSEL", [&](frmJSNenDSEL* d) {
            go = go && tickSome(d->chkSenPrn1, 1) > 0;
            if (go) {
              d->comSenPrn1[0]->click();
            } else {
              dialogs.msgAnswers = {MsgAnswer::Yes};
              d->comSenPrn1[1]->click();
            }
          });
          main->menuJugyoDel2_Click();
          break;
        default: {
          const char* name = op == 4 ? "frmJDHDel" : "frmJDHHaz";
          onShown<frmJDH>(name, [&](frmJDH* d) {
            // Between none and four releases at random points of the grid. go is not lowered when
            // there are none, so the forward button is expected to open its step in that case too.
            for (int k = pick(0, 4); k > 0; --k)
              d->Picture1_MouseUp(pick(0, d->Picture1->width() - 1), pick(0, d->Picture1->height() - 1));
            // The deletion dialog has no such box, its pointer is null there.
            if (d->ChkMask) d->ChkMask->setChecked(pick(0, 1) == 1);
            (go ? d->Command4 : d->Command1)->click();
          });
          if (op == 4)
            main->menuJugyoDel3_Click();
          else
            main->menuHAZUSHIDH_Click();
          break;
        }
      }
      // With nothing registered the command refuses before any dialog.
      go = go && !shown.empty();
      // From here on the checks are ASSERTs, because a later round on records already wrong would
      // hide the round that broke them.
      ASSERT_TRUE(main->isEnabled());
      ASSERT_EQ(gUndo.ItteStep, step + (go ? 1 : 0));
      ASSERT_EQ(diffAgainstRebuild(false), "");
      if (!go) {
        ASSERT_EQ(recordsDiff(RecordSnap::take(), before), "");
        continue;
      }
      // The snapshot before the command is the state undo must reach, the one taken now the state
      // redo must bring back.
      ASSERT_EQ(fUndoRedoDiff(before, RecordSnap::take()), "");
    }
  }
}

}  // namespace
}  // namespace hm
