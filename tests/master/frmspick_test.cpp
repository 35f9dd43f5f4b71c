// The lesson-group deletion and jump dialogs as windows, offscreen: their
// designs, the deletion asked and done from 削 除 or the close box, the jump
// handing its choice to the lesson-group editor, and the deletion tried as a
// new user would on 25 lesson groups.
#include "master/frmspick.h"

#include <gtest/gtest.h>

#include <QTest>

#include "common/komagrid.h"
#include "common/renumber.h"
#include "platform/forms.h"
#include "platform/text.h"
#include "tests/master/master_fixture.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm {
namespace {

using namespace school;

// The tests build lesson groups, open the deletion or the jump dialog on them and answer its
// prompts from queues filled beforehand. A deletion is checked in gData: the number of groups,
// their names and the pieces left in the class grid. The jump is checked on a stub editor that
// records what the dialog hands it. gUi.SJyuCurNo, or the stub's list index, must be set before
// the dialog opens, since it decides which tile starts ticked.
class SPickWindow : public test::MasterTest {
 protected:
  void SetUp() override {
    // The base set-up prepares the school, so it has to run before records are added.
    MasterTest::SetUp();
    for (int i = 1; i <= 3; ++i) {
      addClass();
      addRoom();
      addSubject();
      addTeacher();
    }
  }
  // n groups; every third one of 数学, pieces placed for the first five.
  void groups(int n) {
    for (int i = 1; i <= n; ++i) {
      // Runs 1, 2, 3, 1 and so on, so each group uses one of the three records of every kind made
      // in SetUp.
      const int e = (i - 1) % 3 + 1;
      const int16_t g = addGroup({row(e, e, e, e, {1})}, {1});
      gData.SJyugyoTbl[g].Name = (i % 3 == 0 ? "数学選択" : "英語表現演習グループ") + std::to_string(i);
      // Group i goes to period 1 of day i, so the five placed groups never share a day.
      if (i <= 5) place(gData.SJyugyoTbl[g], 1, i, 1);
    }
    sKomaGridSET();
  }
  frmSPick* open(const char* name) {
    Form* f = fFormLoad(name);
    if (f) f->Show();
    return qobject_cast<frmSPick*>(f);
  }
  // Counting period 1 alone is enough because groups() places pieces nowhere else, and each group
  // has one class, so none is counted twice.
  static int placedGroups() {
    int n = 0;
    for (int c = 1; c <= gData.ClassCnt; ++c)
      for (int d = 1; d <= 5; ++d) n += gData.KomaSlotC[c][slotIndex(d, 1)].SlotCnt;
    return n;
  }
};

TEST_F(SPickWindow, NewUserDeletesTheMathGroupsBySearch) {
  groups(25);
  // With no current group nothing starts ticked, so the count below comes from the search alone.
  gUi.SJyuCurNo = 0;
  frmSPick* w = open("frmSDelete");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "選択合同展開ＴＴ授業の削除");
  test::expectTextsFit(w, "frmSDelete");
  w->Option4[7]->click();
  test::expectTextsFit(w, "frmSDelete 小");
  w->Option4[13]->click();
  test::expectTextsFit(w, "frmSDelete 大");
  w->Option4[10]->click();
  dialogs.inputAnswers = {"数"};
  w->Command6->click();
  int ticked = 0;
  for (int i = 1; i <= 25; ++i) ticked += w->chkSenPrn3[i]->isChecked();
  // The groups 3, 6 .. 24 carry 数 in their names: 25 / 3 gives 8.
  EXPECT_EQ(ticked, 8);
  const QImage shot = w->grab().toImage();
  int inked = 0;
  for (int y = 0; y < shot.height(); y += 3)
    for (int x = 0; x < shot.width(); x += 3) inked += shot.pixel(x, y) != shot.pixel(0, 0);
  EXPECT_GT(inked, 50) << "the dialog is not blank";
  dialogs.msgAnswers = {MsgAnswer::OK};
  // The renumbering takes the count from before the deletion, so it is kept here; afterwards 25 -
  // 8 = 17 groups remain.
  const int16_t before = gData.SJyugyoCnt;
  w->comSenPrn3[0]->click();
  QCoreApplication::processEvents();
  subSJyuNoSet(before);
  sKomaGridSET();
  ASSERT_EQ(gData.SJyugyoCnt, 17);
  for (int g = 1; g <= 17; ++g) EXPECT_EQ(Trim(gData.SJyugyoTbl[g].Name).find("数学"), std::string::npos) << g;
  // Groups 1 to 5 were placed and of these only group 3 is a 数学 one, which leaves 4.
  EXPECT_EQ(placedGroups(), 4) << "group 3's piece is gone, the others stay";
  const int placed = placedGroups();
  sKomaGridSET();
  EXPECT_EQ(placedGroups(), placed) << "a fresh rebuild agrees";
}

TEST_F(SPickWindow, CloseBoxAsksAndCancelKeepsEverything) {
  groups(5);
  gUi.SJyuCurNo = 3;
  frmSPick* w = open("frmSDelete");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->chkSenPrn3[3]->isChecked()) << "the editor's group ticked";
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  w->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(dialogs.shown.back().title, "削除確認");
  EXPECT_EQ(gData.SJyugyoCnt, 5);
  EXPECT_EQ(gUndo.ItteStep, 0);
  // Group 3 is still the current one and starts ticked again, so OK now deletes exactly that
  // group.
  w = open("frmSDelete");
  dialogs.msgAnswers = {MsgAnswer::OK};
  w->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(gData.SJyugyoCnt, 4) << "the close box deletes as 削 除 does";
}

TEST_F(SPickWindow, JumpHandsTheChoiceToTheEditor) {
  groups(12);
  // A group without pieces gets a colour of its own, compared below with group 1, which keeps its
  // pieces.
  gData.SJyugyoTbl[2].KomaCnt = 0;
  StubForm editor("frmSJyugyo");
  // The dialog takes its starting choice from the editor's list index, which is why tile 4 is
  // checked.
  editor.properties["ComboS.ListIndex"] = "4";
  frmSPick* w = open("frmSSelect");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "選択合同展開ＴＴ授業の選択");
  test::expectTextsFit(w, "frmSSelect");
  EXPECT_TRUE(w->chkSenPrn3[4]->isChecked());
  EXPECT_EQ(w->chkSenPrn3[2]->palette().color(QPalette::Window), QColor(255, 192, 255));
  EXPECT_NE(w->chkSenPrn3[1]->palette().color(QPalette::Window), QColor(255, 192, 255));
  // A double click both chooses the tile and hands it over, with no need for 移 動.
  QTest::mouseDClick(w->chkSenPrn3[7], Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_FALSE(editor.callArgs.empty());
  EXPECT_EQ(editor.calls.back(), "ComboS.ListIndex");
  EXPECT_EQ(std::get<int32_t>(editor.callArgs.back()[0]), 7);
  // Esc changes nothing; 移 動 with nothing selected hands back 0.
  editor.properties["ComboS.ListIndex"] = "0";
  w = open("frmSSelect");
  // The number of calls is kept because Esc must add none; the last call alone could not show
  // that.
  const size_t calls = editor.calls.size();
  QTest::keyClick(w, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_EQ(editor.calls.size(), calls);
  w = open("frmSSelect");
  w->comSenPrn3[0]->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(std::get<int32_t>(editor.callArgs.back()[0]), 0);
}

}  // namespace
}  // namespace hm
