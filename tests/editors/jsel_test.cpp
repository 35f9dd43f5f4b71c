// The new-lesson wizard's ordered check lists offscreen: the steps, their
// refusals, the units and shares questions, and the chain from the lesson
// table's 追加登録 as a new user drives it.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

#include "common/itte.h"
#include "common/komagrid.h"
#include "editors/editorsinit.h"
#include "editors/frmjsel.h"
#include "editors/frmjyugyo.h"
#include "common/kantan/kantan.h"
#include "engine/edits/wizards/jyugyo_kpick.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "tests/common/school_builder.h"
#include "tests/common/slot_compare.h"
#include "tests/editors/editors_fixture.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm {
namespace {

// The steps hand their choices on through the global gJunList. A test queues its actions and
// answers first, then starts a wizard that returns when the chain is over; a handler can therefore
// look at what the step before it stored.
class JSel : public test::EditorWindowsTest {
protected:
  void SetUp() override {
    EditorWindowsTest::SetUp();
    // Both the static end mode and the global lists outlive a test; leftovers would look like
    // choices or a cancel made in this one.
    frmJSel::EndMode = {};
    gJunList = JunResultLists{};
    b = SchoolBuilder(5, 6);
    for (const char* n : {"1A", "1B", "1C", "1D"}) gData.ClassTbl[b.addClass()].Name = n;
    // A room name of eight characters: the list's size rule, then smaller still.
    for (const char* n : {"第二多目的ホール", "1B"}) gData.RoomTbl[b.addRoom()].Name = n;
    for (const char* n : {"国語", "数学", "英語"}) gData.LessonTbl[b.addSubject()].Name = n;
    for (const char* n : {"山田", "佐藤", "鈴木"}) gData.TeachTbl[b.addTeacher()].Name = n;
    // The one lesson at the start is also the last row, so lessons made by a wizard begin at j +
    // 1.
    j = b.addLesson(1, 1, 1, 1, {1});
    sKomaGridSET();
  }
  // The steps of the three wizards are all of the class frmJSel, and the form name tells them
  // apart.
  void onShown(const char* name, std::function<void(frmJSel*)> act, int tries = 400) {
    EditorWindowsTest::onShown<frmJSel>(name, std::move(act), tries);
  }
  // Checking the box runs the dialog's own handling, which gives out the order number and, in the
  // subject step, asks for the units. Answers to that question must be queued before the tick.
  static void tick(frmJSel* d, int i) { d->chkSenPrn1[i]->setChecked(true); }

  int16_t j = 0;
};

TEST_F(JSel, TeacherStepOrdersRefusesAndHandsOver) {
  onShown("frmJTeachSEL", [this](frmJSel* d) {
    test::expectTextsFit(d, "teacher step");
    EXPECT_EQ(d->Caption(), "授業の先生設定");
    d->comSenPrn1[0]->click();
    EXPECT_TRUE(d->Visible());
    EXPECT_EQ(dialogs.shown.back().text, "何も選択されていません。対象のチェックボックスをクリックして選択してください。");
    // The close box checks like 次 へ.
    d->close();
    EXPECT_TRUE(d->Visible());
    // The order of ticking counts, not the table order: teacher 3 gets number 1, teacher 1 gets 2
    // and teacher 2 gets 3.
    tick(d, 3), tick(d, 1), tick(d, 2);
    EXPECT_EQ(d->txtSenPrin[3]->text().toStdString(), "1");
    d->txtSenPrin[2]->setText("1");
    // Setting the text does not move the focus, so the handler that applies a typed number is
    // called directly. Teacher 2 takes place 1 and the others move back: 3 to place 2, 1 to place
    // 3.
    d->txtSenPrin_LostFocus(2);
    EXPECT_EQ(d->txtSenPrin[3]->text().toStdString(), "2");
    d->comSenPrn1[0]->click();
  });
  onShown("frmJLessonSEL", [this](frmJSel* d) {
    // The subject step sees the list as renumbered, 2, 3, 1, and its label names the teachers in
    // that order.
    EXPECT_EQ(fJunCount(gJunList.JunTea), 3);
    EXPECT_EQ(fJunItem(gJunList.JunTea, 1), 2);
    EXPECT_EQ(fJunItem(gJunList.JunTea, 2), 3);
    EXPECT_EQ(gJunList.JunRows, 3);
    EXPECT_EQ(d->LblTeach->text().toStdString(), " 佐藤、鈴木、山田");
    dialogs.msgAnswers = {MsgAnswer::Yes};
    d->comSenPrn1[1]->click();
  });
  sJyugyoNewWizard();
  EXPECT_EQ(shown.size(), 2u);
  // The lesson from SetUp is the last row, so a count equal to j means that no row was added.
  EXPECT_EQ(gData.JyugyoCnt, j) << "a cancel creates nothing";
  EXPECT_EQ(dialogs.shown.back().text, "授業の登録をキャンセルしますか");

  // The next showing starts afresh and the close box is no stale cancel.
  shown.clear();
  onShown("frmJTeachSEL", [](frmJSel* d) {
    EXPECT_EQ(d->model().MaxJun(), 0);
    tick(d, 1);
    // With a teacher ticked the close box goes on to the subject step, where the empty list above
    // was refused.
    d->close();
  });
  onShown("frmJLessonSEL", [this](frmJSel* d) {
    dialogs.msgAnswers = {MsgAnswer::Yes};
    d->comSenPrn1[1]->click();
  });
  sJyugyoNewWizard();
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(JSel, FiltersTickByGradeDepartmentAndSearch) {
  gNames.GakunenName[1] = "１年";
  gNames.GakunenName[2] = "２年";
  // The grade name needs only to be contained in the teacher's text: both 中１年 and 高１年 match １年.
  gData.TeachTbl[1].Gakunen = "中１年";
  gData.TeachTbl[3].Gakunen = "高１年";
  gData.TeachTbl[2].Comment = "理科";
  onShown("frmJTeachSEL", [this](frmJSel* d) {
    EXPECT_EQ(d->Combo2->currentText().toStdString(), "学年指定");
    // One OK for each of the three filter runs below, in case it shows a message.
    dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::OK, MsgAnswer::OK};
    d->Combo2->setCurrentIndex(d->Combo2->findText(QString::fromUtf8("１年")));
    d->Combo2_Click();
    EXPECT_EQ(d->model().number(1), 1);
    // Teachers found by a filter are numbered in table order, so 1 and 3 get the numbers 1 and 2.
    EXPECT_EQ(d->model().number(3), 2);
    EXPECT_FALSE(d->model().ticked(2));
    d->Combo2->setCurrentIndex(d->Combo2->findText(QString::fromUtf8("２年")));
    d->Combo2_Click();
    EXPECT_EQ(dialogs.shown.back().text,
              "指定された学年の属性を持つ先生が見つかりませんでした。先生の詳細設定で学年の指定を確認してください");
    d->Combo1->setCurrentIndex(d->Combo1->findText(QString::fromUtf8("理科")));
    d->Combo1_Click();
    // A filter adds to the ticks already there: teacher 2 follows the two of the grade and gets
    // number 3.
    EXPECT_EQ(d->model().number(2), 3);
    d->comSenPrn1[3]->click();  // 全解除
    EXPECT_EQ(d->model().MaxJun(), 0);
    // The first search finds 鈴木, teacher 3, by a part of the name; the second finds no one and is
    // answered with a message.
    dialogs.inputAnswers = {"木", "無い"};
    d->Command6_Click();
    EXPECT_TRUE(d->model().ticked(3));
    d->Command6_Click();
    EXPECT_EQ(dialogs.shown.back().text, "[無い]を含む先生が見つかりませんでした");
    // Assigning the list replaces any answer not yet used, so the cancel question is certain to
    // get Yes.
    dialogs.msgAnswers = {MsgAnswer::Yes};
    d->comSenPrn1[1]->click();
  });
  sJyugyoNewWizard();
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(JSel, SubjectUnitsRoomsAndClassesMakeLessonsInOneUndoStep) {
  // Taken before the wizard, to prove at the end that the undo restores the derived data as well
  // as the lesson count.
  const DerivedSnapshot before = DerivedSnapshot::take();
  onShown("frmJTeachSEL", [](frmJSel* d) {
    tick(d, 1), tick(d, 2);
    d->comSenPrn1[0]->click();
  });
  onShown("frmJLessonSEL", [this](frmJSel* d) {
    test::expectTextsFit(d, "subject step");
    // The first tick takes the empty answer and is withdrawn, leaving the units at 3. The second
    // tick takes 31, which is refused, and then the full-width ４, which is read as 4.
    dialogs.inputAnswers = {"", "31", "４"};
    tick(d, 2);  // empty answer: no tick
    EXPECT_FALSE(d->chkSenPrn1[2]->isChecked());
    EXPECT_EQ(gJunList.SenJisu[2], 3);
    tick(d, 2);  // 31 asks again, then 4
    EXPECT_EQ(gJunList.SenJisu[2], 4);
    EXPECT_EQ(d->chkSenPrn1[2]->text().toStdString(), "数学(4)");
    EXPECT_EQ(d->LblTeach->text().toStdString(), " 山田(数学)、佐藤(数学)");
    // This box brings in the room step; the chains that leave it unchecked go straight from
    // subject to class.
    d->Check1->setChecked(true);
    d->comSenPrn1[0]->click();
  });
  onShown("frmJRoomSEL", [](frmJSel* d) {
    test::expectTextsFit(d, "room step");
    // Room 2 is 1B, the same name as class 2, which is why the class step opens with that class
    // ticked.
    tick(d, 2);
    EXPECT_EQ(d->LblTeach->text().toStdString(), " 山田(数学:1B)、佐藤(数学:1B)");
    d->comSenPrn1[0]->click();
  });
  onShown("frmJClassSEL", [this](frmJSel* d) {
    test::expectTextsFit(d, "class step");
    EXPECT_TRUE(d->chkSenPrn1[2]->isChecked()) << "the class named like the chosen room";
    EXPECT_TRUE(d->Option2[2]->isEnabled());
    // Class 2 was ticked on opening and holds place 1, so the order of the classes becomes 2, 1,
    // 3, 4.
    tick(d, 1), tick(d, 3), tick(d, 4);
    // The answers must be there before the option and the button are used. The shares 1 and 3 add
    // up to the 4 units given in the subject step.
    dialogs.inputAnswers = {"-1", "1,3"};
    d->Option2[1]->setChecked(true);
    d->comSenPrn1[0]->click();
  });
  sJyugyoNewWizard();
  EXPECT_EQ(shown, (std::vector<std::string>{"frmJTeachSEL", "frmJLessonSEL", "frmJRoomSEL", "frmJClassSEL"}));
  // Two teachers and four classes make four lessons, not eight. The class order shows in the rows:
  // the first new one has class 2, the last has class 4.
  ASSERT_EQ(gData.JyugyoCnt, j + 4);
  EXPECT_EQ(gUi.JyuAddRow, j + 4);
  const JyugyoRec& first = gData.JyugyoTbl[j + 1];
  EXPECT_EQ(first.Teach, 1);
  EXPECT_EQ(first.Class, 2);
  EXPECT_EQ(first.Room, 2);
  EXPECT_EQ(first.KomaCnt, 4);
  EXPECT_EQ(first.Stat[1], 11);
  EXPECT_EQ(gData.JyugyoTbl[j + 2].Teach, 2);
  EXPECT_EQ(gJunList.NewTani, 4) << "the units of the last lesson made";
  EXPECT_EQ(gData.JyugyoTbl[j + 4].Class, 4);
  // A single undo takes back all four lessons.
  sItteModosu();
  EXPECT_EQ(gData.JyugyoCnt, j);
  // An empty text means that the two snapshots do not differ.
  EXPECT_EQ(derivedDiff(before, DerivedSnapshot::take(), false), "");
}

TEST_F(JSel, NewUserAddsLessonsFromTheLessonTable) {
  mainWithMenus().menu("menuJyugyo").Click();
  auto* w = static_cast<frmJyugyo*>(fFormFind("frmJyugyo"));
  ASSERT_NE(w, nullptr);
  onShown("frmJTeachSEL", [](frmJSel* d) {
    QTest::mouseClick(d->chkSenPrn1[3], Qt::LeftButton, {}, QPoint(6, d->chkSenPrn1[3]->height() / 2));
    QImage shot = d->grab().toImage();
    std::set<QRgb> colours;
    // Every fourth pixel in both directions is enough to tell a drawn dialog from a blank one,
    // which would give hardly more than its background colour.
    for (int y = 0; y < shot.height(); y += 4)
      for (int x = 0; x < shot.width(); x += 4) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 3u) << "the teacher step is not blank";
    QTest::mouseClick(d->comSenPrn1[0], Qt::LeftButton);
  });
  onShown("frmJLessonSEL", [this](frmJSel* d) {
    // The click on the subject asks for the units at once, so the answer has to be queued first.
    dialogs.inputAnswers = {"2"};
    QTest::mouseClick(d->chkSenPrn1[1], Qt::LeftButton, {}, QPoint(6, d->chkSenPrn1[1]->height() / 2));
    QTest::mouseClick(d->comSenPrn1[0], Qt::LeftButton);
  });
  // The room box was left unchecked, so the class step comes next and no action is queued for a
  // room step.
  onShown("frmJClassSEL", [](frmJSel* d) {
    QTest::mouseClick(d->chkSenPrn1[3], Qt::LeftButton, {}, QPoint(6, d->chkSenPrn1[3]->height() / 2));
    QTest::mouseClick(d->comSenPrn1[0], Qt::LeftButton);
  });
  // The chain runs inside this click; when it returns, the lesson is made and the table is filled
  // again.
  QTest::mouseClick(w->Command7, Qt::LeftButton);
  ASSERT_EQ(gData.JyugyoCnt, j + 1);
  const JyugyoRec& L = gData.JyugyoTbl[j + 1];
  EXPECT_EQ(L.Teach, 3);
  EXPECT_EQ(L.Lesson, 1);
  EXPECT_EQ(L.Class, 3);
  EXPECT_EQ(L.KomaCnt, 2);
  EXPECT_EQ(w->grdJyu->Row(), j + 1) << "the table selects the new lesson";
  EXPECT_EQ(w->grdJyu->TextMatrix(j + 1, 2), "鈴木");
}


TEST_F(JSel, ThirtyThreeTeachersAreRefusedAndThirtyTwoPass) {
  // Three teachers exist already, so these 30 make 33, one more than the step accepts. The names
  // T4 to T33 match their table numbers.
  for (int i = 0; i < 30; ++i) gData.TeachTbl[b.addTeacher()].Name = "T" + std::to_string(i + 4);
  onShown("frmJTeachSEL", [this](frmJSel* d) {
    d->comSenPrn1[2]->click();  // 全選択
    EXPECT_EQ(d->model().MaxJun(), 33);
    d->comSenPrn1[0]->click();
    EXPECT_TRUE(d->Visible());
    EXPECT_EQ(dialogs.shown.back().text,
              "選択されている先生の数が多すぎます。一度の授業登録は３０人以下を目安にして登録してください。");
    EXPECT_EQ(dialogs.shown.back().title, "対象を選択してください");
    // Dropping teacher 1 leaves 32 and moves the rest up, so teacher 2 heads the list that the
    // subject step receives.
    d->chkSenPrn1[1]->setChecked(false);
    d->comSenPrn1[0]->click();
  });
  onShown("frmJLessonSEL", [this](frmJSel* d) {
    EXPECT_EQ(fJunCount(gJunList.JunTea), 32);
    EXPECT_EQ(fJunItem(gJunList.JunTea, 1), 2);
    dialogs.msgAnswers = {MsgAnswer::Yes};
    d->comSenPrn1[1]->click();
  });
  sJyugyoNewWizard();
  EXPECT_EQ(shown.size(), 2u);
}

// Lessons (class, room, subject, teacher) besides the fixture's first.
class JSelDelete : public JSel {
protected:
  void SetUp() override {
    // The base makes the builder and the tables that the lessons below refer to, so it must run
    // first.
    JSel::SetUp();
    b.addLesson(2, 1, 2, 2, {1});  // j + 1
    b.addLesson(3, 1, 1, 1, {1});  // j + 2
    b.addLesson(1, 1, 2, 1, {1});  // j + 3
    b.addLesson(4, 1, 1, 2, {1});  // j + 4
    // The call in the base covered the first lesson only; the four added here need it again.
    sKomaGridSET();
  }
};

TEST_F(JSelDelete, NewUserDeletesLessonsFromTheLessonTable) {
  mainWithMenus().menu("menuJyugyo").Click();
  auto* w = static_cast<frmJyugyo*>(fFormFind("frmJyugyo"));
  ASSERT_NE(w, nullptr);
  const int16_t n = gData.JyugyoCnt;
  // Row 0 is copied too, so that the copy has the same numbering from 1 as the table.
  const std::vector<JyugyoRec> was(gData.JyugyoTbl.begin(), gData.JyugyoTbl.begin() + n + 1);
  onShown("frmJTeachDSEL", [this](frmJSel* d) {
    test::expectTextsFit(d, "deletion teacher step");
    // Enter is 次 へ from the opening, Esc ｷｬﾝｾﾙ.
    QTest::keyClick(d, Qt::Key_Return);
    EXPECT_EQ(dialogs.shown.back().text, "何も選択されていません。対象のチェックボックスをクリックして選択してください。");
    // With No the question leaves the dialog open, so the same showing can go on to the selection.
    dialogs.msgAnswers = {MsgAnswer::No};
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_EQ(dialogs.shown.back().text, "授業の削除を終わりますか");
    EXPECT_TRUE(d->Visible());
    EXPECT_EQ(d->Caption(), "削除する授業の先生の指定");
    EXPECT_FALSE(d->chkSenPrn1[3]->isEnabled()) << "a teacher without a lesson is greyed";
    EXPECT_EQ(d->Combo3, nullptr);
    QTest::mouseClick(d->comSenPrn1[2], Qt::LeftButton);  // 全選択
    // Selecting all passes over greyed entries; teacher 3 has no lesson and stays out.
    EXPECT_FALSE(d->model().ticked(3));
    QTest::mouseClick(d->comSenPrn1[0], Qt::LeftButton);
  });
  onShown("frmJLessonDSEL", [](frmJSel* d) {
    test::expectTextsFit(d, "deletion subject step");
    EXPECT_EQ(fJunCount(gJunList.JunTea), 2);
    EXPECT_EQ(d->LblTeach->text().toStdString(), " 山田、佐藤");
    EXPECT_FALSE(d->chkSenPrn1[3]->isEnabled());
    EXPECT_EQ(d->Check1, nullptr);
    QTest::mouseClick(d->chkSenPrn1[1], Qt::LeftButton, {}, QPoint(6, d->chkSenPrn1[1]->height() / 2));
    EXPECT_EQ(d->chkSenPrn1[1]->text().toStdString(), "国語") << "no units asked";
    QTest::mouseClick(d->comSenPrn1[0], Qt::LeftButton);
  });
  onShown("frmJClassDSEL", [this](frmJSel* d) {
    test::expectTextsFit(d, "deletion class step");
    EXPECT_EQ(d->LblTeach->text().toStdString(), " 山田、佐藤、国語");
    EXPECT_TRUE(d->chkSenPrn1[1]->isEnabled());
    // The steps narrow each other: the only lesson of class 2 has subject 2, so with subject 1
    // chosen the class is greyed.
    EXPECT_FALSE(d->chkSenPrn1[2]->isEnabled());
    QTest::mouseClick(d->comSenPrn1[2], Qt::LeftButton);  // 全選択: 1, 3, 4
    QImage shot = d->grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4)
      for (int x = 0; x < shot.width(); x += 4) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 3u) << "the class step is not blank";
    EXPECT_FALSE(d->model().ticked(2));
    // Class 4 has a lesson of subject 1 that would match; unticking it must keep that lesson.
    d->chkSenPrn1[4]->setChecked(false);
    dialogs.msgAnswers = {MsgAnswer::OK};
    QTest::mouseClick(d->comSenPrn1[0], Qt::LeftButton);
  });
  QTest::mouseClick(w->Command8, Qt::LeftButton);
  EXPECT_EQ(shown, (std::vector<std::string>{"frmJTeachDSEL", "frmJLessonDSEL", "frmJClassDSEL"}));
  EXPECT_EQ(dialogs.shown.back().text, "指定された条件の授業を削除します");
  // (1,1,1,1) and (3,1,1,1) went; the rest closed up and were renumbered.
  ASSERT_EQ(gData.JyugyoCnt, n - 2);
  EXPECT_EQ(gData.JyugyoTbl[j].Class, 2);
  EXPECT_EQ(gData.JyugyoTbl[j + 1].Lesson, 2);
  EXPECT_EQ(gData.JyugyoTbl[j + 2].Class, 4);
  EXPECT_EQ(gData.JyugyoTbl[j + 2].No, j + 2);
  EXPECT_EQ(derivedDiff(DerivedSnapshot::take(), [] {
              sKomaGridSET();
              return DerivedSnapshot::take();
            }(), false),
            "");
  sItteModosu();  // the deletion and the renumbering after it
  ASSERT_EQ(gData.JyugyoCnt, n);
  // Comparing each row's class with the copy shows that the deleted lessons came back at their old
  // places, not at the end.
  for (int k = 1; k <= n; ++k) EXPECT_EQ(gData.JyugyoTbl[k].Class, was[k].Class) << k;
}

TEST_F(JSelDelete, CancelAtTheQuestionAndNothingFound) {
  const int16_t n = gData.JyugyoCnt;
  const int32_t step = gUndo.ItteStep;
  // Queues the three steps and runs the deletion once. Teacher 2 with subject 2 leaves one lesson
  // to match, that of class 2; confirm chooses the answer to the final question.
  auto chain = [this](bool confirm, int cls) {
    shown.clear();
    onShown("frmJTeachDSEL", [](frmJSel* d) {
      tick(d, 2);
      d->comSenPrn1[0]->click();
    });
    onShown("frmJLessonDSEL", [](frmJSel* d) {
      tick(d, 2);
      d->comSenPrn1[0]->click();
    });
    onShown("frmJClassDSEL", [this, confirm, cls](frmJSel* d) {
      dialogs.msgAnswers = {confirm ? MsgAnswer::OK : MsgAnswer::Cancel};
      // The grade filter may tick a greyed class; it matches nothing.
      d->chkSenPrn1[cls]->setChecked(true);
      d->comSenPrn1[0]->click();
    });
    sJyugyoDeleteWizard();
  };
  chain(false, 2);
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(gData.JyugyoCnt, n);
  EXPECT_EQ(gUndo.ItteStep, step) << "Cancel at the question opens no undo step";
  gNames.GakunenName[2] = "２年";
  // The only lesson of class 4 has subject 1. For teacher 2 and subject 2 the class is therefore
  // greyed, but the grade filter can still find it.
  gData.ClassTbl[4].Gakunen = "２年";
  shown.clear();
  onShown("frmJTeachDSEL", [](frmJSel* d) {
    tick(d, 2);
    d->comSenPrn1[0]->click();
  });
  onShown("frmJLessonDSEL", [](frmJSel* d) {
    tick(d, 2);
    d->comSenPrn1[0]->click();
  });
  onShown("frmJClassDSEL", [this](frmJSel* d) {
    EXPECT_FALSE(d->chkSenPrn1[4]->isEnabled());
    // Enough answers for the filter, the question before deleting and the message that nothing was
    // found.
    dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::OK, MsgAnswer::OK};
    d->Combo2->setCurrentIndex(d->Combo2->findText(QString::fromUtf8("２年")));
    d->Combo2_Click();
    EXPECT_TRUE(d->model().ticked(4)) << "the grade filter ticks greyed classes too";
    d->comSenPrn1[0]->click();
  });
  sJyugyoDeleteWizard();
  EXPECT_EQ(gData.JyugyoCnt, n);
  EXPECT_EQ(dialogs.shown.back().text, "指定された条件を満たす授業が見つかりませんでした");
  // The step is opened once the question is answered with OK, before it is known whether a lesson
  // matches. The cancelled run before it added none, hence exactly one more.
  EXPECT_EQ(gUndo.ItteStep, step + 1) << "the deletion that removed nothing keeps its undo step";
}

TEST_F(JSel, EasySettingPickAppendsGridRows) {
  // Classes 1, 3 and 4 form the first grade and class 2 lies between them, so a class's place in
  // the grade differs from its table number.
  for (int k = 1; k <= 4; ++k) gData.ClassTbl[k].Gakunen = k == 2 ? "２年" : "１年";
  // One name exists besides the empty entry 0, so the name made up below gets the number 2.
  gKantanN.KantanSName = {"", "既存"};
  main = new mdi2018;
  main->setEnabled(false);  // as the easy setting keeps it
  // The easy setting's grid as the pick reaches it.
  auto* grid = new Form("frmSetteiWZ2", Form::Kind::Dialog);
  std::vector<KantanGridRow> rows;
  int stored = 0;
  // The pick calls this by name once per row to be added. The handler holds rows by reference, so
  // the form must be gone before the test returns.
  grid->publish("sKantanPickRow", [&](const FormArgs& a) {
    KantanGridRow r;
    for (std::size_t c = 0; c < r.size() && c < a.size(); ++c) r[c] = std::get<std::string>(a[c]);
    rows.push_back(r);
  });
  grid->publish("sUpdateKantanN", [&] { ++stored; });
  gJunList.SenJisu = {0, 2, 3, 0, 0};
  onShown("frmKTeachSEL", [](frmJSel* d) {
    test::expectTextsFit(d, "easy teacher step");
    EXPECT_TRUE(d->comSenPrn1[0]->isDefault());
    // Teacher 3 is ticked first, so the label and the first grid row pair 鈴木 with the first
    // subject.
    tick(d, 3), tick(d, 1);
    d->comSenPrn1[0]->click();
  });
  onShown("frmKLessonSEL", [this](frmJSel* d) {
    test::expectTextsFit(d, "easy subject step");
    EXPECT_EQ(gJunList.SenJisu.size(), 5u) << "not resized here";
    // The two subjects get 2 and 3 units on purpose: the difference brings up the message whose
    // title is checked after the run.
    dialogs.inputAnswers = {"2", "3"};
    tick(d, 1), tick(d, 2);
    EXPECT_EQ(d->LblTeach->text().toStdString(), " 鈴木(国語)、山田(数学)");
    d->comSenPrn1[0]->click();
  });
  onShown("frmKClassSEL", [this](frmJSel* d) {
    test::expectTextsFit(d, "easy class step");
    EXPECT_FALSE(d->chkSenPrn1[2]->isEnabled()) << "a class of another grade";
    d->comSenPrn1[2]->click();  // 全選択: places 1..3
    EXPECT_FALSE(d->model().ticked(2));
    // Leaving the name empty is allowed here: the frame shows no name, and the rows get the
    // generated 選択2 instead.
    dialogs.inputAnswers = {""};
    d->Option1[kKPickTenkai]->click();
    EXPECT_EQ(d->Frame2->title().toStdString(), "");
    d->Option2[2]->setChecked(true);
    dialogs.msgAnswers = {MsgAnswer::OK};
    d->comSenPrn1[0]->click();
  });
  // The spaces around the grade must not matter; the class step still enables the classes of １年.
  sKantanPickWizard(" １年 ");
  EXPECT_EQ(shown, (std::vector<std::string>{"frmKTeachSEL", "frmKLessonSEL", "frmKClassSEL"}));
  EXPECT_EQ(dialogs.shown.back().title, "科目によって、指定された単位数が異なっています");
  ASSERT_EQ(rows.size(), 2u);
  // The classes 1, 3 and 4 appear as 1-2-3, their places in the grade. The generated name stands
  // in the row and is also added to the list of names.
  EXPECT_EQ(rows[0], (KantanGridRow{"国語", "1", "鈴木", "3", "3③", "選択2", "2", "1-2-3", "国語"}));
  EXPECT_EQ(rows[1][2], "山田");
  EXPECT_EQ(rows[1][4], "3③");
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(gKantanN.KantanSName.back(), "選択2");
  EXPECT_EQ(fJunItem(gJunList.JunCls, 2), 2) << "class 3 by its place in the grade, not its index";

  // A cancel adds no row and stores the page as it was.
  rows.clear();
  shown.clear();
  onShown("frmKTeachSEL", [](frmJSel* d) {
    tick(d, 1);
    d->comSenPrn1[0]->click();
  });
  onShown("frmKLessonSEL", [this](frmJSel* d) {
    dialogs.inputAnswers = {"2"};
    tick(d, 1);
    d->comSenPrn1[0]->click();
  });
  onShown("frmKClassSEL", [this](frmJSel* d) {
    // The spaces around the name are cut off before it goes into the frame's title.
    dialogs.inputAnswers = {" 音楽 "};
    d->Option1[kKPickTT]->click();
    EXPECT_EQ(d->Frame2->title().toStdString(), "選択・合同・展開・ＴＴ授業名：音楽");
    // Going back to the single kind clears the name, as the title shows.
    d->Option1[kKPickSingle]->click();
    EXPECT_EQ(d->Frame2->title().toStdString(), "");
    dialogs.msgAnswers = {MsgAnswer::Yes};
    d->comSenPrn1[1]->click();
  });
  sKantanPickWizard("１年");
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_TRUE(rows.empty());
  // The count goes from 1 to 2 although no row came, so storing does not depend on the pick being
  // completed.
  EXPECT_EQ(stored, 2);
  EXPECT_EQ(dialogs.shown.back().text, "登録をキャンセルしますか");
  // Still the empty entry, 既存 and 選択2: the name typed before the cancel was not added.
  EXPECT_EQ(gKantanN.KantanSName.size(), 3u);
  EXPECT_FALSE(main->isEnabled()) << "the easy setting is still open";
  // The test created this form itself, so it also has to unload it.
  unloadForm(grid->formId());
}

}  // namespace
}  // namespace hm
