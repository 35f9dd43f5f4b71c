// The lesson-group registration chain through its real windows offscreen:
// the naming step and the four choice steps as a new user drives them from
// the lesson-group editor, the close boxes and the class step's look.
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
#include "editors/frmsjyugyo.h"
#include "editors/frmsname.h"
#include "mainwin/formopen.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "tests/common/school_builder.h"
#include "tests/editors/editors_fixture.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm {
namespace {

// Each test registers a callback per form name with onShown, then starts the chain. As each window
// appears its callback checks it and presses the button or close box that leads to the next step,
// so control returns to the test body once the chain has ended. The results are then read from
// gData, which SetUp fills with a small school of five days and six periods.
class SNameWindows : public test::EditorWindowsTest {
protected:
  void SetUp() override {
    EditorWindowsTest::SetUp();
    gUndo.ItteMode = kItteUnlimited;
    // EndMode is a static member and the two below are globals, so values left by an earlier test
    // would otherwise reach this one.
    frmJSel::EndMode = {};
    gJunList = JunResultLists{};
    gSNameReq = SNameReq{};
    b = SchoolBuilder(5, 6);
    // The add calls return the table index, and the steps' boxes follow the same numbering from 1:
    // box 2 of the teacher step is 佐藤, box 3 of the class step is 1C.
    for (const char* n : {"1A", "1B", "1C"}) gData.ClassTbl[b.addClass()].Name = n;
    for (const char* n : {"理科室", "音楽室"}) gData.RoomTbl[b.addRoom()].Name = n;
    for (const char* n : {"国語", "数学"}) gData.LessonTbl[b.addSubject()].Name = n;
    for (const char* n : {"山田", "佐藤", "鈴木"}) gData.TeachTbl[b.addTeacher()].Name = n;
    sKomaGridSET();
  }
  // Clicks six pixels in from the left edge at half height; without a point QTest would click the
  // centre of the box.
  static void tick(frmJSel* d, int i) {
    QTest::mouseClick(d->chkSenPrn1[i], Qt::LeftButton, {}, QPoint(6, d->chkSenPrn1[i]->height() / 2));
  }

};

TEST_F(SNameWindows, NewUserRegistersAnElectiveFromTheEditor) {
  mainWithMenus();
  fFormShow("frmSJyugyo", false);
  auto* editor = static_cast<frmSJyugyo*>(fFormFind("frmSJyugyo"));
  ASSERT_NE(editor, nullptr);
  // All five callbacks have to be in place before the click on Command3[1], because the whole
  // chain has run when that click returns.
  onShown<frmSName>("frmSName", [](frmSName* d) {
    test::expectTextsFit(d, "naming step");
    EXPECT_EQ(d->Caption(), "新規");
    EXPECT_EQ(d->TextName[0]->text().toStdString(), "選択 1");
    EXPECT_EQ(d->ComboS->count(), 1) << "the first group has nothing to refer to";
    d->TextName[0]->setFocus();
    d->TextName[0]->setText("英語\"選択");
    // setText does not emit textEdited, which Qt keeps for typing by the user, so the signal is
    // sent by hand.
    emit d->TextName[0]->textEdited(d->TextName[0]->text());
    d->TextName_LostFocus(0);
    EXPECT_EQ(d->TextName[1]->text().toStdString(), "英語'選択") << "short names follow the name";
    // Entry 2 ends up as KomaCnt 2 in the stored group.
    d->ComboN->setCurrentIndex(2);
    QTest::mouseClick(d->Command1[1], Qt::LeftButton);
  });
  onShown<frmJSel>("frmSTeachSEL", [](frmJSel* d) {
    test::expectTextsFit(d, "teacher step");
    EXPECT_EQ(d->Caption(), "選択・合同・展開授業の先生設定");
    // Ticked out of order on purpose: the order of the clicks, not of the boxes, decides the rows,
    // so row 1 gets teacher 2 and row 2 teacher 1.
    tick(d, 2), tick(d, 1);
    QTest::mouseClick(d->comSenPrn1[0], Qt::LeftButton);
  });
  onShown<frmJSel>("frmSLessonSEL", [](frmJSel* d) {
    test::expectTextsFit(d, "subject step");
    tick(d, 1);
    // One ticked subject goes to both teachers, listed in the order they were ticked.
    EXPECT_EQ(d->LblTeach->text().toStdString(), " 佐藤(国語)、山田(国語)");
    d->Check1->setChecked(true);
    QTest::mouseClick(d->comSenPrn1[0], Qt::LeftButton);
  });
  onShown<frmJSel>("frmSRoomSEL", [this](frmJSel* d) {
    test::expectTextsFit(d, "room step");
    // The close box checks like 次 へ: nothing ticked stays open.
    d->close();
    EXPECT_TRUE(d->Visible());
    EXPECT_EQ(dialogs.shown.back().text, "何も選択されていません。対象のチェックボックスをクリックして選択してください。");
    // With a box ticked the same close goes on to the class step, and the single room 2 lands in
    // both rows.
    tick(d, 2);
    d->close();
  });
  onShown<frmJSel>("frmSClassSEL", [](frmJSel* d) {
    test::expectTextsFit(d, "class step");
    EXPECT_EQ(d->Caption(), "選択・合同・展開授業のクラス設定");
    // Two classes for two rows are dealt out in turn: class 1 to row 1, class 3 to row 2.
    tick(d, 1), tick(d, 3);
    QImage shot = d->grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4)
      for (int x = 0; x < shot.width(); x += 4) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 3u) << "the class step is not blank";
    QTest::mouseClick(d->comSenPrn1[0], Qt::LeftButton);
  });
  QTest::mouseClick(editor->Command3[1], Qt::LeftButton);
  EXPECT_EQ(shown.size(), 5u);
  // Stops here on a wrong count, since the checks below read entry 1 of the table.
  ASSERT_EQ(gData.SJyugyoCnt, 1);
  const SJyugyoRec& g = gData.SJyugyoTbl[1];
  EXPECT_EQ(Trim(g.Name), "英語'選択");
  EXPECT_EQ(g.KomaCnt, 2);
  EXPECT_EQ(g.RowCnt, 2);
  EXPECT_EQ(g.Rows[1].Teach, 2);
  EXPECT_EQ(g.Rows[2].Teach, 1);
  EXPECT_EQ(g.Rows[1].Class, 1);
  EXPECT_EQ(g.Rows[2].Class, 3);
  EXPECT_EQ(g.Rows[1].Room, 2);
  EXPECT_EQ(g.Rows[2].Room, 2);
  EXPECT_EQ(Trim(g.TextA[0]), "同時展開");
  EXPECT_TRUE(main->isEnabled());
}

TEST_F(SNameWindows, CancelInTheTeacherStepTakesTheGroupBack) {
  main = new mdi2018;
  main->show();
  onShown<frmSName>("frmSName", [this](frmSName* d) {
    // The close box: Cancel stays, Yes goes on.
    dialogs.msgAnswers = {MsgAnswer::Cancel};
    d->close();
    EXPECT_TRUE(d->Visible());
    dialogs.msgAnswers = {MsgAnswer::Yes};
    d->close();
  });
  onShown<frmJSel>("frmSTeachSEL", [this](frmJSel* d) {
    dialogs.msgAnswers = {MsgAnswer::Yes};
    QTest::mouseClick(d->comSenPrn1[1], Qt::LeftButton);
  });
  EXPECT_EQ(fSNameChainRun(SNameEntry::TileAdd), 1);
  EXPECT_EQ(gSNameReq.Result, 2);
  // The naming step had already been passed, so a count of 0 shows that cancelling later leaves no
  // group behind.
  EXPECT_EQ(gData.SJyugyoCnt, 0);
  EXPECT_EQ(dialogs.shown.back().text, "選択授業の登録／変更をキャンセルしますか");
  EXPECT_TRUE(main->isEnabled());
}


// 変更 of a group without units offers 未設定 in the unit box, whole.
TEST_F(SNameWindows, ChangingAGroupWithoutUnitsShowsTheUnsetEntryWhole) {
  main = new mdi2018;
  main->show();
  const int16_t g = b.addGroup({{1, 1, 1, 1, 0u}}, {});
  // The group was added after SetUp made its call, so the grid is set again.
  sKomaGridSET();
  // The expectations sit inside the callback; without this flag the test would pass even if the
  // window never appeared.
  bool seen = false;
  onShown<frmSName>("frmSName", [this, &seen](frmSName* d) {
    seen = true;
    EXPECT_EQ(d->ComboN->currentText().toStdString(), "未設定");
    test::expectTextsFit(d, "no units");
    dialogs.msgAnswers = {MsgAnswer::No};
    d->close();
  });
  fSNameChainRun(SNameEntry::EditorChange, g);
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace hm
