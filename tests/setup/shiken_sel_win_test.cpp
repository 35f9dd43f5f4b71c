// The exam check lists as windows, offscreen: sizes and places, the font
// size, numbering through the number boxes, the class list's withheld
// classes and grade filter, the limits, and the whole chain from an exam
// sheet to the completion as a new user goes it.
#include <QLineEdit>

#include "common/itte.h"
#include "common/kantancmd.h"
#include "common/komagrid.h"
#include "common/senlist.h"
#include "common/sinkiapply.h"
#include "platform/qt/twips.h"
#include "setup/frmclasst.h"
#include "setup/frmshikensel.h"
#include "setup/frmtestv.h"
#include "tests/common/school_builder.h"
#include "tests/setup/setup_fixture.h"

namespace hm::test {
namespace {

// The window frame the platform adds around a dialog's size.
constexpr double kFrame = 100;

// Every test starts and ends with an empty gSen. The check lists keep their ticks and positions in
// that global, so leftovers from one test would change the next one's numbering. The main window
// is shown at a fixed size before any list opens.
class ShikenSelWin : public SetupTest {
protected:
  void SetUp() override {
    SetupTest::SetUp();
    gSen = SenState{};
    mdi2018& m = makeMain();
    m.resize(1400, 900);
    m.show();
  }
  void TearDown() override {
    SetupTest::TearDown();
    gSen = SenState{};
  }
  // Each call builds a new school of 3 days by 2 periods, so one test can call it again with
  // another count. The teachers are named by number, such as 先生1, 先生2 and so on.
  static void teachers(int n, const char* prefix = "先生") {
    SchoolBuilder b(3, 2);
    for (int k = 1; k <= n; ++k) gData.TeachTbl[b.addTeacher()].Name = prefix + std::to_string(k);
  }
  // Opens the list with Show, not modally, so the driver leaves it alone and the test works it by
  // hand. The cast is unchecked: name must be the window name of an exam check list.
  frmShikenSEL* open(const std::string& name) {
    auto* w = static_cast<frmShikenSEL*>(fFormNew(name));
    w->Show();
    QCoreApplication::processEvents();
    return w;
  }
  // Widgets sit on whole pixels while the expected places are in twips. One pixel is 15 twips at
  // 96 dpi, hence the tolerance of 15 in the checks.
  static double left(QWidget* w) { return Twips::fromPixels(w->x()); }
  static double top(QWidget* w) { return Twips::fromPixels(w->y()); }
  // The positions of entries 1 to n in table order, where 0 means not ticked: {1, 0, 2} says entry
  // 1 is first, entry 3 second and entry 2 left out.
  static std::vector<int> positions(int n) {
    std::vector<int> out;
    for (int i = 1; i <= n; ++i) out.push_back(gSen.SenWorkT[i].JunNo);
    return out;
  }
};

TEST_F(ShikenSelWin, SizesAndPlacesFollowTheCountAndTheFontSize) {
  teachers(16);
  frmShikenSEL* w = open("frmTTeachSEL");
  EXPECT_EQ(w->Caption(), "試験時間割の先生設定");
  EXPECT_NEAR(w->Width(), 6668, kFrame);
  EXPECT_NEAR(w->Height(), 5600, kFrame);
  EXPECT_FALSE(w->comSenPrn1[4]->isVisible());
  expectTextsFit(w, "16 teachers");
  w->Unload();

  teachers(20);
  w = open("frmTTeachSEL");
  EXPECT_NEAR(w->Width(), 6668, kFrame);
  EXPECT_NEAR(w->Height(), 6600, kFrame);
  EXPECT_EQ(w->layout().colsPage, 2);
  // Two columns of 20 rows give 40 places, so 20 teachers need one page. In a row the number box
  // stands at 300 and the tick at 700; rows are 250 apart, from 750 to 1000.
  EXPECT_EQ(w->layout().perPage, 40);
  EXPECT_EQ(w->layout().pages, 1);
  EXPECT_NEAR(left(w->chkSenPrn1[1]), 700, 15);
  EXPECT_NEAR(left(w->txtSenPrin[1]), 300, 15);
  EXPECT_NEAR(top(w->chkSenPrn1[1]), 750, 15);
  EXPECT_NEAR(top(w->chkSenPrn1[2]), 1000, 15);
  w->Unload();

  teachers(30);
  // Stored before the window opens, because the layout takes its font size from this setting.
  SaveSetting(kAppName, "SIZE", "FontRatioT", "7");
  w = open("frmTSTeachSEL");
  EXPECT_EQ(w->layout().rows, 26);
  // With 26 rows, teacher 27 is the first of the second column, one column width of 1360 to the
  // right of teacher 1.
  EXPECT_NEAR(left(w->chkSenPrn1[27]), 1360 + 700, 15);
  expectTextsFit(w, "small size");
  // Choosing a size lays the open window out again, from 26 rows down to 14, and stores the
  // choice.
  w->Option4_Click(13);
  EXPECT_EQ(w->layout().rows, 14);
  EXPECT_EQ(GetSetting(kAppName, "SIZE", "FontRatioT", ""), "13");
  w->Unload();

  SaveSetting(kAppName, "SIZE", "FontRatioT", "12");
  w = open("frmTTeachSEL");
  EXPECT_EQ(w->layout().rows, 16);
  // 12 is a usable stored size, giving 16 rows, but no option button stands for it, so none may
  // appear chosen.
  for (const auto& [size, o] : w->Option4) EXPECT_FALSE(o->isChecked()) << size;
}

TEST_F(ShikenSelWin, SupervisorsStartTickedAndNumberBoxesMoveThem) {
  teachers(3);
  // A teacher named 担任 starts without a tick, and the others are numbered past the gap: 1, 0, 2.
  gData.TeachTbl[2].Name = "担任";
  frmShikenSEL* w = open("frmTTeachSEL");
  EXPECT_EQ(positions(3), (std::vector<int>{1, 0, 2}));
  EXPECT_FALSE(w->chkSenPrn1[2]->isChecked());
  // A click into the empty box ticks the teacher with the next position.
  QLineEdit* b2 = w->txtSenPrin[2];
  QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(b2, &in);
  EXPECT_EQ(positions(3), (std::vector<int>{1, 3, 2}));
  // 1 typed into teacher 2's box moves it first.
  b2->setText("1");
  // Return commits the typed number. Teacher 2 goes from 3 to 1 and the two before it move down
  // one: teacher 1 from 1 to 2, teacher 3 from 2 to 3.
  QTest::keyClick(b2, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(positions(3), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(w->txtSenPrin[1]->text().toStdString(), "2");
  // Esc puts the position back.
  b2->setText("3");
  QTest::keyClick(b2, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_EQ(positions(3), (std::vector<int>{2, 1, 3}));
  // Esc in a number box drops only the typing; the window must stay open.
  EXPECT_TRUE(w->isVisible());
  // 全解除, then the ticks number again in order.
  w->comSenPrn1[3]->click();
  EXPECT_EQ(w->counter(), 0);
  // Numbers follow the order of the clicks, not of the list: teacher 3 is ticked first and gets 1,
  // then teacher 1 gets 2.
  w->chkSenPrn1[3]->click();
  w->chkSenPrn1[1]->click();
  EXPECT_EQ(positions(3), (std::vector<int>{2, 0, 1}));
}

TEST_F(ShikenSelWin, CloseBoxAsksAsCancelAndNeverProceeds) {
  teachers(3);
  // Two blank lists, so that the check at the end can read entry 0 and find its count still 0.
  gSen.SenListT.assign(2, {});
  // A guarded pointer, since closing may delete the window: after the answer No it must still be
  // set.
  QPointer<frmShikenSEL> w = open("frmTTeachSEL");
  dialogs.msgAnswers = {MsgAnswer::No};
  w->close();
  QCoreApplication::processEvents();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(dialogs.shown.at(0).text, "先生などの設定を行わずに試験時間割の作成を終わりますか");
  dialogs.msgAnswers = {MsgAnswer::Yes};
  w->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(isLoaded("frmTTeachSEL"));
  EXPECT_EQ(gSen.SenListT[0].ItemNo, 0);  // nothing handed on
  EXPECT_EQ(std::find(driver->seen.begin(), driver->seen.end(), "frmTClassSEL"), driver->seen.end());
}

TEST_F(ShikenSelWin, StandbyTeachersRefuseMoreThanFortyAndSupervisorsDoNot) {
  teachers(45);
  frmShikenSEL* w = open("frmTSTeachSEL");
  // Button 2 ticks all 45, button 3 clears them and button 0 proceeds. The recorded dialogs are
  // cleared before each attempt, so each check sees only that attempt's message.
  w->comSenPrn1[2]->click();
  dialogs.shown.clear();
  w->comSenPrn1[0]->click();
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{
                                    "選択されている先生の数が多すぎます。一つの選択授業には４０人以下を目安にして選択してください。"}));
  EXPECT_TRUE(w->isVisible());
  w->comSenPrn1[3]->click();
  dialogs.shown.clear();
  w->comSenPrn1[0]->click();
  EXPECT_EQ(dialogs.shown.at(0).title, "対象を選択してください");

  frmShikenSEL* t = open("frmTTeachSEL");
  EXPECT_EQ(t->counter(), 45);
  dialogs.shown.clear();
  QPointer<frmShikenSEL> tp(t);
  t->comSenPrn1[0]->click();  // the class list follows, cancelled by the driver
  QCoreApplication::processEvents();
  // The 45 supervisors were handed on before the class list opened, and cancelling that list does
  // not take them back.
  EXPECT_EQ(gSen.SenListT[0].ItemNo, 45);
  EXPECT_NE(std::find(driver->seen.begin(), driver->seen.end(), "frmTClassSEL"), driver->seen.end());
}

TEST_F(ShikenSelWin, ClassListSizeFollowsTheClassCount) {
  struct Case {
    int classes;
    double width, height;
    int colsPage;
  };
  // 17 classes ask for 3268 before the narrowest width; 100 take five of a page's six columns.
  for (const Case& c : {Case{16, 6668, 5600, 3}, Case{17, 6668, 6600, 1}, Case{100, 11268, 6600, 6}}) {
    SchoolBuilder b(3, 2);
    for (int k = 0; k < c.classes; ++k) b.addClass();
    frmShikenSEL* w = open("frmTClassSEL");
    EXPECT_NEAR(w->Width(), c.width, kFrame) << c.classes;
    EXPECT_NEAR(w->Height(), c.height, kFrame) << c.classes;
    EXPECT_EQ(w->layout().colsPage, c.colsPage) << c.classes;
    EXPECT_EQ(w->layout().pages, 1) << c.classes;
    EXPECT_FALSE(w->comSenPrn1[4]->isVisible()) << c.classes;
    w->Unload();
  }
}

TEST_F(ShikenSelWin, ClassListOffersTheGradesClassesAndFiltersByEquality) {
  SchoolBuilder b(3, 2);
  const char* grades[4] = {"１年", "１年", "中１年", ""};
  for (const char* g : grades) gData.ClassTbl[b.addClass()].Gakunen = g;
  // Adds one exam class for each distinct grade that isn't blank, so the four classes become six,
  // with the exam classes at 5 and 6.
  sShikenGakunenSET();  // exam classes for １年 and 中１年
  ASSERT_EQ(gData.ClassCnt, 6);
  frmShikenSEL* w = open("frmTClassSEL");
  EXPECT_EQ(w->Caption(), "試験時間割のクラス設定");
  EXPECT_TRUE(w->CheckNCG->isChecked());
  expectTextsFit(w, "classes");
  for (int i : {1, 2, 3}) EXPECT_TRUE(w->chkSenPrn1[i]->isVisible() && w->chkSenPrn1[i]->isChecked()) << i;
  // Class 4 has no grade, and 5 and 6 are exam classes. Select all must pass over these hidden
  // entries too, or they would be handed on unseen.
  for (int i : {4, 5, 6}) EXPECT_FALSE(w->chkSenPrn1[i]->isVisible()) << i;
  w->comSenPrn1[3]->click();
  w->comSenPrn1[2]->click();
  for (int i : {4, 5, 6}) EXPECT_EQ(gSen.SenWorkC[i].ChkFlg, 0) << i;
  w->comSenPrn1[3]->click();
  dialogs.msgAnswers = {MsgAnswer::OK};
  // The grade has to match as a whole: 中１年 contains １年, yet class 3 must stay unticked.
  w->Combo2->setCurrentIndex(w->Combo2->findText(QString::fromUtf8("１年")));
  w->Combo_Click(w->Combo2);
  EXPECT_EQ(gSen.SenWorkC[1].JunNo, 1);
  EXPECT_EQ(gSen.SenWorkC[2].JunNo, 2);
  EXPECT_EQ(gSen.SenWorkC[3].ChkFlg, 0);
}

TEST_F(ShikenSelWin, ANewUserSetsAPeriodAndCompletesTheExamTimetable) {
  SchoolBuilder b(3, 2);
  const int16_t c1 = b.addClass(), c2 = b.addClass(), r = b.addRoom();
  for (int16_t c : {c1, c2}) gData.ClassTbl[c].Gakunen = "１年";
  gData.ClassTbl[c1].Name = "1組";
  gData.ClassTbl[c2].Name = "2組";
  gData.RoomTbl[r].Name = "1組";
  const int16_t math = b.addSubject(), eng = b.addSubject();
  gData.LessonTbl[math].Name = "数学";
  gData.LessonTbl[eng].Name = "英語";
  const int16_t ta = b.addTeacher(), tb = b.addTeacher();
  gData.TeachTbl[ta].Name = "A";
  gData.TeachTbl[tb].Name = "B";
  b.addLesson(c1, r, math, ta, {1});
  b.addLesson(c2, r, eng, tb, {1});
  b.addGroup({{c1, r, eng, tb, 0x1}, {c2, r, math, ta, 0x1}}, {1});
  // Taken while ClassCnt still counts only the two ordinary classes, giving 3. The next call adds
  // the exam class and raises the count, so the order matters.
  gKantan.TestClassTop = static_cast<int16_t>(gData.ClassCnt + 1);
  sShikenGakunenSET();
  sKomaGridSET();
  sMotoJyugyoSET();
  gData.AppState = kAppLoaded;
  // Set to 1 so that the check for 0 at the end proves that completing the timetable resets it.
  gOpt.ONAJI = 1;
  sFormOpen("frmTestV");
  auto* v = find<frmTestV>("frmTestV");
  ASSERT_NE(v, nullptr);
  const int x = gShiken.ShikenGakunen[1].ShikenCls;
  v->Picture1_DblClick(x);
  auto* s = qobject_cast<frmClassT*>(fFormFind("frmClassT"));
  ASSERT_NE(s, nullptr);

  // Steps are queued before the click that opens the lists, because the lists run modally inside
  // it. The lambdas hold references to locals, which is fine as they run before the test returns.
  driver->then("frmTSLessonSEL", [&](frmShikenSEL* w) {
    expectTextsFit(w, "exam subjects");
    w->chkSenPrn1[math]->click();
    w->comSenPrn1[0]->click();
  });
  driver->then("frmTSTeachSEL", [&](frmShikenSEL* w) {
    expectTextsFit(w, "standby teachers");
    EXPECT_TRUE(w->chkSenPrn1[ta]->isChecked());  // taught 数学 to the grade
    w->comSenPrn1[0]->click();
  });
  const ShikenGeom& g = s->geom();
  // The middle of the first cell, day 1 and period 1, converted from twips to the pixels the mouse
  // event needs.
  QTest::mouseClick(s->Picture1, Qt::LeftButton, Qt::NoModifier,
                    QPoint(Twips::toPixels(g.ColW / 2.0), Twips::toPixels(g.RowH / 2.0)));
  QCoreApplication::processEvents();
  ASSERT_EQ(gData.SJyugyoCnt, 1);
  EXPECT_EQ(Trim(gData.SJyugyoTbl[1].Name.view()), "１年数学");
  EXPECT_EQ(gData.SJyugyoTbl[1].Rows[1].Teach, ta);
  // B stood in a source group with 数学 and the grade's classes: a second row.
  EXPECT_EQ(gData.SJyugyoTbl[1].RowCnt, 2);
  EXPECT_EQ(gData.KomaSlotC[x][slotIndex(1, 1)].SlotCnt, 2);

  driver->then("frmTTeachSEL", [&](frmShikenSEL* w) {
    expectTextsFit(w, "supervisors");
    w->comSenPrn1[0]->click();
  });
  driver->then("frmTClassSEL", [&](frmShikenSEL* w) { w->comSenPrn1[0]->click(); });
  // Proceeds from the overview: the supervisor list and then the class list open, and the two
  // steps just queued accept both with their starting ticks.
  v->Command1->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(isLoaded("frmTestV"));
  int duties = 0;
  // Each comparison adds 1 when it holds, so this counts the lessons whose Jid is 試験監督.
  for (int i = 1; i <= gData.JyugyoCnt; ++i) duties += Trim(gData.JyugyoTbl[i].Jid.view()) == "試験監督";
  EXPECT_EQ(duties, 12);  // two classes, six exam periods each
  EXPECT_EQ(gOpt.ONAJI, 0);
  EXPECT_EQ(gOpt.gstrOptReg, "0");
  EXPECT_EQ(gFileCmd.SinkiMode, 0);
  EXPECT_EQ(dialogs.messages().back(), "試験時間割のデータを登録しました。作成をおこなって時間割を完成させてください");
}

}  // namespace
}  // namespace hm::test
