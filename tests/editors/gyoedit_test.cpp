// The row-edit dialogs (行編集): the chain's steps, its ends and its refusals,
// offscreen; last, tried as a new user would from the lesson table.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/dlgreq.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "editors/editorsinit.h"
#include "editors/frmjyugyo.h"
#include "editors/frmosel.h"
#include "editors/jyugrid_mute.h"
#include "engine/edits/lessons/listedit_cmds.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "platform/qt/menus.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "tests/common/school_builder.h"
#include "tests/editors/editors_fixture.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm {
namespace {

// Each test queues with onShown what the user does in a step and then starts the chain. The start
// returns when the chain has ended, so the tables and the list of shown dialogs can be checked
// right after it.
class GyoEdit : public test::EditorWindowsTest {
protected:
  void SetUp() override {
    EditorWindowsTest::SetUp();
    gOpt.GUIDEMSG = 1;
    gUi.GuideFlg[0] = gUi.GuideFlg[1] = 1;
    // The end code is a static member, so without this reset the value left by an earlier test
    // would still be there.
    frmOSel::mintEndCode = {};
    b = SchoolBuilder(5, 6);
    for (const char* n : {"1A", "1B", "1C"}) gData.ClassTbl[b.addClass()].Name = n;
    // The rooms bear the same names in the same order as the classes; the test where the room
    // follows its class depends on that.
    for (const char* n : {"1A", "1B", "1C"}) gData.RoomTbl[b.addRoom()].Name = n;
    for (const char* n : {"国語", "数学", "英語"}) gData.LessonTbl[b.addSubject()].Name = n;
    for (const char* n : {"山田", "佐藤", "鈴木"}) gData.TeachTbl[b.addTeacher()].Name = n;
    // Class, room, subject and teacher are all 1, so a pick of 2 or 3 shows up as a change.
    j = b.addLesson(1, 1, 1, 1, {1, 1});
    b.placeJ(j, 1, 1, 1);
    // The tables were written directly, so the data derived from them must be rebuilt before an
    // edit works on it.
    sKomaGridSET();
  }
  // The teacher, subject, class and room steps share the class frmOSel; the form name decides
  // which of them gets the action.
  void onShown(const char* name, std::function<void(frmOSel*)> act, int tries = 400) {
    EditorWindowsTest::onShown<frmOSel>(name, std::move(act), tries);
  }
  // The index i is the entry's number in its table, counted from 1. Button 0 accepts and goes on,
  // 1 cancels, 2 accepts and ends the chain.
  static void pick(frmOSel* d, int i, int button) {
    d->chkSenPrn1[i]->setChecked(true);
    d->comSenPrn1[button]->click();
  }
  void editLesson() {
    // popJEDIT has no parameter and finds its row here, so this must be set before the call.
    gUi.PopLessonRow = j;
    listedit::popJEDIT();
  }

  int16_t j = 0;
};

TEST_F(GyoEdit, CancelAtTheClassStepKeepsTheEarlierSteps) {
  onShown("frmOTeachSEL", [](frmOSel* d) { pick(d, 2, 0); });
  onShown("frmOLessonSEL", [](frmOSel* d) { pick(d, 3, 0); });
  onShown("frmOClassSEL", [this](frmOSel* d) {
    // The answers are used up in order: the first click on cancel gets No, the second gets Yes.
    dialogs.msgAnswers = {MsgAnswer::No, MsgAnswer::Yes};
    // Class 2 is chosen before the cancel, so a class that is still 1 afterwards shows that the
    // choice was dropped.
    d->chkSenPrn1[2]->setChecked(true);
    d->comSenPrn1[1]->click();  // No: nothing happens
    EXPECT_TRUE(d->Visible());
    d->comSenPrn1[1]->click();
  });
  editLesson();
  const JyugyoRec& L = gData.JyugyoTbl[j];
  EXPECT_EQ(L.Teach, 2);
  EXPECT_EQ(L.Lesson, 3);
  EXPECT_EQ(L.Class, 1) << "the cancelled step applies nothing";
  // No room step follows: the cancel ends the whole chain, not just its own step.
  EXPECT_EQ(shown, (std::vector<std::string>{"frmOTeachSEL", "frmOLessonSEL", "frmOClassSEL"}));
  ASSERT_GE(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown.back().text, "クラスや教室の設定を行わずに授業の登録を終わりますか");
  EXPECT_EQ(dialogs.shown.back().title, "行編集");
}

TEST_F(GyoEdit, EndAtTheSubjectStepAndTheRoomStepsButtonsAlike) {
  // The row already has a teacher, who is preselected, so going on without a pick is accepted.
  onShown("frmOTeachSEL", [](frmOSel* d) { d->comSenPrn1[0]->click(); });
  onShown("frmOLessonSEL", [](frmOSel* d) {
    EXPECT_TRUE(d->chkSenPrn1[1]->isChecked()) << "the row's subject is chosen";
    pick(d, 2, 2);
  });
  editLesson();
  EXPECT_EQ(gData.JyugyoTbl[j].Lesson, 2);
  EXPECT_EQ(shown.size(), 2u) << "行編集　終了 ends the chain";

  // In the room step 完 了 and 行編集　終了 both apply and end.
  for (int button : {0, 2}) {
    // The list grows over chains; without clearing it, the count of 4 below would include the
    // steps before.
    shown.clear();
    onShown("frmOTeachSEL", [](frmOSel* d) { d->comSenPrn1[0]->click(); });
    onShown("frmOLessonSEL", [](frmOSel* d) { d->comSenPrn1[0]->click(); });
    onShown("frmOClassSEL", [](frmOSel* d) { d->comSenPrn1[0]->click(); });
    onShown("frmORoomSEL", [button](frmOSel* d) {
      EXPECT_EQ(d->comSenPrn1[0]->text().toStdString(), "完 了");
      // The room goes from 1 to 3 in the first pass and from 3 to 2 in the second, so neither pass
      // can succeed on an unchanged room.
      pick(d, button == 0 ? 3 : 2, button);
    });
    editLesson();
    EXPECT_EQ(gData.JyugyoTbl[j].Room, button == 0 ? 3 : 2);
    EXPECT_EQ(shown.size(), 4u);
  }
}

TEST_F(GyoEdit, NothingChosenKeepsTheDialogAndEachStepOffersTheRowAsItIsNow) {
  // A row without a teacher opens the step with nothing preselected, which the refusal needs.
  gData.JyugyoTbl[j].Teach = 0;
  sKomaGridSET();
  onShown("frmOTeachSEL", [this](frmOSel* d) {
    test::expectTextsFit(d, "teacher step");
    EXPECT_EQ(d->Caption(), "授業の先生設定");
    d->comSenPrn1[0]->click();
    EXPECT_TRUE(d->Visible()) << "nothing chosen: the dialog stays";
    EXPECT_EQ(dialogs.shown.back().text, "何も選択されていません。対象の先生をクリックして選択してください。");
    EXPECT_EQ(dialogs.shown.back().title, "対象を選択してください");
    pick(d, 1, 0);
  });
  onShown("frmOLessonSEL", [](frmOSel* d) { d->comSenPrn1[0]->click(); });
  // The class change moves the room named like the class along: the room
  // step offers the room the row has now.
  onShown("frmOClassSEL", [](frmOSel* d) { pick(d, 2, 0); });
  onShown("frmORoomSEL", [](frmOSel* d) {
    EXPECT_TRUE(d->chkSenPrn1[2]->isChecked());
    d->comSenPrn1[0]->click();
  });
  editLesson();
  EXPECT_EQ(gData.JyugyoTbl[j].Class, 2);
  EXPECT_EQ(gData.JyugyoTbl[j].Room, 2) << "the old room is not put back";
}

TEST_F(GyoEdit, TheCloseBoxCancelsAndTheFontSizeIsKept) {
  // The setting must be stored before the dialog opens, because it picks its size option then.
  SaveSetting(kAppName, "SIZE", "FontRatioT", "8");
  onShown("frmOTeachSEL", [this](frmOSel* d) {
    EXPECT_TRUE(d->Option4[10]->isChecked()) << "a stored 8 reads as 10";
    // The click stores the size and sets gUi at once, while the dialog is still open.
    d->Option4[7]->click();
    EXPECT_EQ(GetSetting(kAppName, "SIZE", "FontRatioT", ""), "7");
    EXPECT_EQ(gUi.FontRatioT, 7);
    // Teacher 3 is ticked first, so that closing has a choice to throw away.
    d->chkSenPrn1[3]->setChecked(true);
    d->close();
  });
  editLesson();
  EXPECT_EQ(gData.JyugyoTbl[j].Teach, 1) << "the close box applies nothing";
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(GyoEdit, AMemberRowChangesInItsGroupAsOneUndoStep) {
  const int16_t g = b.addGroup({{1, 1, 1, 1, 1u}, {2, 2, 2, 2, 1u}}, {1});
  b.placeS(g, 1, 2, 2);
  sKomaGridSET();
  // Taken before the edit, so that the difference afterwards counts the undo steps the edit
  // opened.
  const int32_t step = gUndo.ItteStep;
  onShown("frmOTeachSEL", [](frmOSel* d) {
    EXPECT_TRUE(d->chkSenPrn1[2]->isChecked()) << "the member row's teacher";
    pick(d, 3, 2);
  });
  // popSJEDIT needs both the group and the row inside it; row 2 is the one with teacher 2.
  gUi.PopMemberGroup = g;
  gUi.PopMemberRow = 2;
  listedit::popSJEDIT();
  const SJyugyoRec& s = gData.SJyugyoTbl[g];
  EXPECT_EQ(s.Rows[2].Teach, 3);
  EXPECT_EQ(s.Rows[1].Teach, 1);
  EXPECT_EQ(s.Day[1], 2) << "the free teacher keeps the piece in place";
  EXPECT_EQ(gUndo.ItteStep, step + 1);
  sItteModosu();
  EXPECT_EQ(gData.SJyugyoTbl[g].Rows[2].Teach, 2);
}

TEST_F(GyoEdit, NewUserEditsALessonRowAndUndoesItInOneStep) {
  mainWithMenus().menu("menuJyugyo").Click();
  auto* w = static_cast<frmJyugyo*>(fFormFind("frmJyugyo"));
  ASSERT_NE(w, nullptr);
  // This is a copy, not a reference, so it keeps the old values while the edit changes the table.
  const JyugyoRec before = gData.JyugyoTbl[j];
  onShown("frmOTeachSEL", [](frmOSel* d) {
    // On the button's circle and name, where a click takes.
    QTest::mouseClick(d->chkSenPrn1[3], Qt::LeftButton, {}, QPoint(6, d->chkSenPrn1[3]->height() / 2));
    QTest::mouseClick(d->comSenPrn1[0], Qt::LeftButton);
  });
  onShown("frmOLessonSEL", [](frmOSel* d) {
    test::expectTextsFit(d, "subject step");
    QTest::mouseClick(d->chkSenPrn1[2], Qt::LeftButton, {}, QPoint(6, d->chkSenPrn1[2]->height() / 2));
    QTest::mouseClick(d->comSenPrn1[2], Qt::LeftButton);
  });
  // The right click on the row opens the context menu; 行編集 is its entry.
  gUi.PopLessonRow = j;
  main->menus().item("popJEDIT")->Click();
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(gData.JyugyoTbl[j].Teach, 3);
  EXPECT_EQ(gData.JyugyoTbl[j].Lesson, 2);
  EXPECT_EQ(w->grdJyu->TextMatrix(j, 2), "鈴木");
  EXPECT_EQ(w->grdJyu->TextMatrix(j, 3), "数学");
  QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier);
  QCoreApplication::processEvents();
  // The menu entry is clicked only while the teacher is still the new one, so an undo that the key
  // already made is not followed by a second.
  if (gData.JyugyoTbl[j].Teach != before.Teach) main->menu("menuItteModosi").Click();
  EXPECT_EQ(gData.JyugyoTbl[j].Teach, before.Teach);
  EXPECT_EQ(gData.JyugyoTbl[j].Lesson, before.Lesson);
  EXPECT_EQ(gData.JyugyoTbl[j].Day, before.Day);
  EXPECT_EQ(gData.JyugyoTbl[j].Stat, before.Stat);
}

}  // namespace
}  // namespace hm
