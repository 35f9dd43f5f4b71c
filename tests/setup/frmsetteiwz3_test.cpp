// The school-event wizard's window: its load, marks by click and by header,
// the drawing of the marks, the registration and the refusals; and the year
// change tried from the menu on a saved timetable.
#include "setup/frmsetteiwz3.h"

#include <QTimer>

#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "platform/qt/draw_surface.h"
#include "tests/common/school_builder.h"
#include "tests/setup/setup_fixture.h"

namespace hm::test {
namespace {

// Runs on a school of five days and six periods with two classes, rooms, subjects and teachers.
// Its one lesson, for class 1, stands on day 3, period 2; the registration test relies on that
// place.
class SetteiWZ3 : public SetupTest {
protected:
  void SetUp() override {
    SetupTest::SetUp();
    gUndo.ItteMode = kItteUnlimited;
    SchoolBuilder b(5, 6);
    for (int i = 0; i < 2; ++i) b.addClass(), b.addRoom(), b.addSubject(), b.addTeacher();
    b.addLesson(1, 1, 1, 1, {1});
    b.placeJ(1, 1, 3, 2);
    // Each weekday character takes three bytes in UTF-8, so day 2 reads bytes 3 to 5 and gets 火.
    for (int d = 1; d <= 5; ++d) gData.YoubiLabel[d] = std::string("月火水木金").substr((d - 1) * 3, 3);
    for (int p = 1; p <= 6; ++p) gData.JigenLabel[p] = std::to_string(p) + "限";
    gData.AppState = kAppLoaded;
    // Marks the beginner guide as already shown, so that it queues nothing; the first test sets
    // this back to 0 to see it.
    gUi.GuideFlg[kGuideFlgSetteiWZ3] = 1;
    // Comes after the placement, so that the slot records count the lesson.
    sKomaGridSET();
  }
  // The main window has to exist first. The result is null when the wizard did not load, hence the
  // ASSERT_NE in the callers.
  frmSetteiWZ3* open() {
    makeMain();
    sFormOpen("frmSetteiWZ3");
    return find<frmSetteiWZ3>("frmSetteiWZ3");
  }
  ScriptedSNameChain chain;
  // Declared after chain, whose address it holds: members are destroyed in reverse order, so the
  // scope ends while chain still exists.
  ScopedSNameChain scoped{&chain};
};

TEST_F(SetteiWZ3, OpensForANewEventAndOffersChangesOnlyWithOne) {
  gUi.GuideFlg[kGuideFlgSetteiWZ3] = 0;
  frmSetteiWZ3* w = open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(gUi.GuideCnt, 1) << "the beginner guide, once";
  EXPECT_NE(gUi.GuideMsg[1].find("\r\r「一手戻し」で元に戻せます。"), std::string::npos);
  EXPECT_TRUE(isLoaded("frmAutoReport"));
  EXPECT_EQ(w->Caption(), "行事の簡単設定");
  EXPECT_TRUE(w->Option1[0]->isChecked());
  EXPECT_FALSE(w->Option1[1]->isEnabled());
  EXPECT_EQ(w->Text1->text(), QString::fromUtf8("新規行事"));
  EXPECT_TRUE(w->Text1->isVisible());
  EXPECT_FALSE(w->ComboS->isVisible());
  expectTextsFit(w, "new event");
  w->Unload();

  // With an event group: both choices; 変更・修正 shows it in the list.
  SchoolBuilder::placeJ(1, 1, 3, 2);
  // Entries are numbered from 1: three elements give indexes 0 to 2, and the count of 1 covers
  // entry 1 alone.
  gData.SJyugyoTbl.resize(3);
  gData.SJyugyoCnt = 1;
  gData.SJyugyoTbl[1].Name = "遠足";
  gData.SJyugyoTbl[1].TextA[0] = "行事";
  gSNameReq.Mode = 9;
  sFormOpen("frmSetteiWZ3");
  w = find<frmSetteiWZ3>("frmSetteiWZ3");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Option1[1]->isEnabled());
  w->Option1[1]->click();
  EXPECT_TRUE(w->ComboS->isVisible());
  EXPECT_FALSE(w->Text1->isVisible());
  EXPECT_EQ(w->ComboS->ListIndex(), 1);
  EXPECT_EQ(w->ComboS->Text(), "遠足");
  expectTextsFit(w, "change of an event");
}

TEST_F(SetteiWZ3, ClicksMarkCellsAndLinesAndTheGridShowsThem) {
  frmSetteiWZ3* w = open();
  ASSERT_NE(w, nullptr);
  // Days run across and periods down, so the middle of a cell lies half a cell before its number:
  // 1.5 widths and 2.5 heights hit day 2, period 3.
  const double cw = w->Picture1->ScaleWidth() / 5, ch = w->Picture1->ScaleHeight() / 6;
  // Day 2, period 3, any button: event, then cut.
  w->Picture1_MouseUp(2, 0, cw * 1.5, ch * 2.5);
  EXPECT_EQ(w->state().Mark.at(2, 3), kGyojiEvent);
  w->Picture1_MouseUp(1, 0, cw * 1.5, ch * 2.5);
  EXPECT_EQ(w->state().Mark.at(2, 3), kGyojiCut);
  RecordingSurface s(w->Picture1->ScaleWidth(), w->Picture1->ScaleHeight());
  w->drawGrid(s);
  int redLines = 0;
  // Colours keep red in the low byte, so 0x0000FF is pure red. One cell is cut, and its cross is
  // two lines.
  for (const auto& it : s.items) redLines += it.op == RecordingSurface::Op::Line && it.color == 0x0000FF;
  EXPECT_EQ(redLines, 2) << "a cut cell carries a red cross";

  // A left click on the header of day 4 marks the whole day; a right one nothing.
  const double dw = w->PicY->ScaleWidth() / 5;
  w->PicY_MouseDown(1, 0, dw * 3.5, 10);
  w->PicY_MouseUp(1, 0, dw * 3.5, 10);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(w->state().Mark.at(4, p), kGyojiEvent);
  // Day 4 already holds events, so a right click that counted would move them on to cut.
  w->PicY_MouseDown(2, 0, dw * 3.5, 10);
  w->PicY_MouseUp(2, 0, dw * 3.5, 10);
  EXPECT_EQ(w->state().Mark.at(4, 1), kGyojiEvent);
  const double ph = w->PicJ->ScaleHeight() / 6;
  w->PicJ_MouseDown(1, 0, 10, ph * 4.5);
  w->PicJ_MouseUp(1, 0, 10, ph * 4.5);
  EXPECT_EQ(w->state().Mark.at(4, 5), kGyojiCut) << "the first marked cell of period 5 is day 4's event";
  // Day 1 was blank, yet it becomes cut and not event: the whole line takes the one mark that
  // follows its first marked cell.
  EXPECT_EQ(w->state().Mark.at(1, 5), kGyojiCut);
  w->Command2->click();
  EXPECT_EQ(w->state().Mark, SlotGrid{});
}

TEST_F(SetteiWZ3, RegistrationClosesTheWizardAndARefusalKeepsItOpen) {
  frmSetteiWZ3* w = open();
  ASSERT_NE(w, nullptr);
  // Without the lesson in its slot beforehand, the zero expected at the end would prove nothing.
  ASSERT_EQ(gData.KomaSlotC[1][slotIndex(3, 2)].SlotCnt, 1);
  w->Command4->click();
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"行事の時間をクリックして設定してください"}));
  EXPECT_TRUE(isLoaded("frmSetteiWZ3"));

  w->Text1->setText(QString::fromUtf8("  体育祭 "));
  // The marks go straight into the state, without clicks: the first falls on the lesson's slot,
  // the second on an empty one.
  w->state().Mark.at(3, 2) = kGyojiEvent;
  w->state().Mark.at(3, 3) = kGyojiEvent;
  // Answers the choice of classes with class 1, the one that has the lesson.
  chain.classes = {1};
  w->Command4->click();
  flushDeletes();
  EXPECT_FALSE(isLoaded("frmSetteiWZ3"));
  ASSERT_EQ(gData.SJyugyoCnt, 1);
  EXPECT_EQ(Trim(gData.SJyugyoTbl[1].Name), "体育祭");
  EXPECT_EQ(gData.JyugyoTbl[1].Day[1], 0);
  EXPECT_EQ(gData.SJyugyoTbl[1].Stat[1], 41);
  EXPECT_EQ(gData.KomaSlotC[1][slotIndex(3, 2)].SlotCnt, 0) << "the slot records were rebuilt without the lesson";
}

TEST_F(SetteiWZ3, TheMenuOpensItModalAndItsCancelChangesNothing) {
  mdi2018& m = makeMain();
  bool seen = false;
  // Queued before the menu click, because that click returns only when the modal window has
  // closed; the timer fires inside the window's own loop.
  QTimer::singleShot(0, [&] {
    auto* w = find<frmSetteiWZ3>("frmSetteiWZ3");
    if (!w) return;
    seen = w->isVisible() && w->isModal();
    // Gives the cancel something to discard.
    w->state().Mark.at(1, 1) = kGyojiEvent;
    // Ends the modal loop; without it the menu click would not return.
    w->Command1->click();
  });
  m.menu("menuKantanG").Click();
  flushDeletes();
  EXPECT_TRUE(seen);
  EXPECT_FALSE(isLoaded("frmSetteiWZ3"));
  EXPECT_EQ(gData.SJyugyoCnt, 0);
  EXPECT_TRUE(m.isEnabled());
}

// A new user's year change: a saved two-grade timetable opened, 年度変更,
// answer 3, Yes to deleting the lessons.
TEST_F(SetteiWZ3, YearChangeFromTheMenuOnASavedTimetable) {
  gData.ClassTbl[1].Name = "1-1";
  gData.ClassTbl[1].Gakunen = "１年";
  gData.ClassTbl[2].Name = "2-1";
  gData.ClassTbl[2].Gakunen = "２年";
  gData.RoomTbl[1].Name = "R1";
  gData.RoomTbl[2].Name = "R2";
  const std::string path = (dir / "two.hme").string();
  ASSERT_EQ(fDataSave(path), 0);
  // Empties the data, so that what the year change works on comes from the file.
  sDataInit();
  ASSERT_EQ(fDataLoad(path), 0);
  ASSERT_EQ(gData.JyugyoCnt, 1);
  gData.AppState = kAppLoaded;
  mdi2018& m = makeMain();
  // Both answers must be waiting before the click, which runs the whole year change.
  dialogs.inputAnswers = {"3"};
  dialogs.msgAnswers = {MsgAnswer::Yes};
  m.menu("menuKantanN").Click();
  EXPECT_EQ(dialogs.messages().back(), "年度変更（持ち上がり）の設定を終わりました。");
  // Three new first-grade classes, as answered, and one second-grade class make 4, so only one of
  // the two old classes has a successor here.
  ASSERT_EQ(gData.ClassCnt, 4);
  EXPECT_EQ(Trim(gData.ClassTbl[1].Name), "1-１");
  EXPECT_EQ(Trim(gData.ClassTbl[3].Name), "1-３");
  EXPECT_EQ(Trim(gData.ClassTbl[4].Name), "2-1");
  EXPECT_EQ(gData.ClassTbl[4].Gakunen, "２年");
  // The two rooms from before and three more, as many as the new classes.
  EXPECT_EQ(gData.RoomCnt, 5);
  EXPECT_EQ(gData.JyugyoCnt, 0);
  EXPECT_EQ(gData.SJyugyoCnt, 0);
  EXPECT_EQ(gData.DataChanged, 1);
  // The undo mode must come out of the year change as SetUp put it.
  EXPECT_EQ(gUndo.ItteMode, kItteUnlimited);
}

}  // namespace
}  // namespace hm::test
