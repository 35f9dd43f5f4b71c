// The list-editing pop-up items and 時間割名変更 as the user meets them in the
// main window.
#include <QLineEdit>
#include <cmath>
#include <QPushButton>
#include <QTest>

#include "common/itte.h"
#include "common/popitems.h"
#include "common/tileclip.h"
#include "mainwin/formopen.h"
#include "mainwin/frmjname.h"
#include "platform/qt/window_keys.h"
#include "tests/mainwin/mainwin_fixture.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm::test {
namespace {

// Clicks menu entries and dialog buttons on real windows and reads the results back from the
// global records. The commands keep their state in globals that outlive a window, so each test
// starts with reset pop-up items, an empty clip and small blank tables, and clears them again
// afterwards. The dialog tests get their form through openName, and the message boxes it raises
// are answered from the fixture's scripted queue.
class Edit : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    sPopItemsReset();
    gClip = TileClipSet{};
    // Records are used from index 1, so two elements mean the unused entry 0 and one blank record.
    gData.ClassTbl.assign(2, ClassRec{});
    gData.JyugyoTbl.assign(2, JyugyoRec{});
    gData.SJyugyoTbl.assign(2, SJyugyoRec{});
    for (auto* v : {&gData.KomaSlotC, &gData.KomaSlotR, &gData.KomaSlotL, &gData.KomaSlotT}) v->assign(2, {});
    for (auto* v : {&gData.KomaSlotNoC, &gData.KomaSlotNoR, &gData.KomaSlotNoL, &gData.KomaSlotNoT})
      v->assign(2, {});
  }
  // The globals are cleared before the base fixture is torn down, so a copied class or a changed
  // item state does not reach the next test.
  void TearDown() override {
    sPopItemsReset();
    gClip = TileClipSet{};
    sItteInit();
    WindowTest::TearDown();
  }
  // The dialog is looked up by its class name after the click. The cast is unchecked but keeps a
  // null as null, so callers assert on the result before using it.
  frmJName* openName(mdi2018& w) {
    w.menu("menuJName2").Click();
    return static_cast<frmJName*>(fFormFind("frmJName"));
  }
};

TEST_F(Edit, MenusMirrorTheItemStatesOfTheCommands) {
  mdi2018& w = makeMain();
  EXPECT_FALSE(w.menu("popJPASTE").Enabled());
  EXPECT_FALSE(w.menu("popJCINS").Enabled());
  EXPECT_FALSE(w.menu("popCPASTE").Enabled());
  gData.ClassCnt = 1;
  // Entry 0, class 1 and one spare entry: the insert below takes the count from 1 to 2.
  gData.ClassTbl.resize(3);
  gData.ClassTbl[1].No = 1;
  gUi.PopClassNo = 1;
  w.menu("popCCOPY").Click();
  EXPECT_TRUE(w.menu("popCPASTE").Enabled());
  EXPECT_EQ(w.menu("popCINS").Caption(), "挿入");
  w.menu("popCINS").Click();
  EXPECT_EQ(gData.ClassCnt, 2);
  EXPECT_EQ(w.menu("popCINS").Caption(), "新規挿入");
}

TEST_F(Edit, TimetableNameTakesTheTypedNameWithoutQuotes) {
  mdi2018& w = makeMain();
  // Sizes are in twips, 15 to the pixel, so this window is 800 by 600 pixels.
  w.Move(0, 0, 12000, 9000);
  w.Show();
  QCoreApplication::processEvents();
  gData.AppState = kAppLoaded;
  gData.JikanwariName = "旧時間割";
  frmJName* f = openName(w);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(gData.BusyState, kBusyRun) << "上書き保存 and the backup wait while it is open";
  EXPECT_EQ(f->Caption(), "時間割名の変更");
  EXPECT_EQ(f->lbloldName->text().toStdString(), "旧時間割");
  EXPECT_EQ(f->Command1[0]->text().toStdString(), "キャンセル");
  EXPECT_EQ(f->Command1[1]->text().toStdString(), "変　更");
  EXPECT_TRUE(f->Command1[1]->isDefault());
  // 変　更 stays the default button, and shows it, after the focus passed it.
  f->window()->show();
  // Qt moves the keyboard focus only within the active window; without this the focus steps below
  // would not exercise the default button.
  QApplication::setActiveWindow(f->window());
  f->Command1[1]->setFocus(Qt::TabFocusReason);
  f->Command1[0]->setFocus(Qt::TabFocusReason);
  // The focus ends on the text box, so neither button can be the default merely because it holds
  // the focus.
  f->Text1->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(fDefaultButton(f), f->Command1[1]);
  EXPECT_TRUE(f->Command1[1]->isDefault());
  EXPECT_FALSE(f->Command1[0]->isDefault());
  EXPECT_NEAR(f->Width(), 4776, 30);
  EXPECT_NEAR(f->Height(), 2196, 30);
  // A child window, centred in the client area its place counts from (the
  // screen's room for a task bar is no part of it), whatever the main
  // window's size.
  auto centred = [&](const char* what) {
    // Halves are whole twips: a dialog 4776 wide has a half of 2388, so in a client area 11800
    // wide Left should be near 3512. The tolerance of 15 is one pixel.
    EXPECT_NEAR(f->Left(), std::lround(w.ScaleWidth()) / 2 - std::lround(f->Width()) / 2, 15) << what;
    EXPECT_NEAR(f->Top(), std::lround(w.ScaleHeight()) / 2 - std::lround(f->Height()) / 2, 15) << what;
  };
  centred("12000 x 9000");
  f->Command1[0]->click();
  // Closed forms are deleted later, so the first dialog is flushed away before openName looks for
  // the same name again.
  flushDeletes();
  w.Move(0, 0, 9000, 6600);
  QCoreApplication::processEvents();
  f = openName(w);
  ASSERT_NE(f, nullptr);
  centred("9000 x 6600");
  f->window()->show();
  QApplication::setActiveWindow(f->window());
  expectTextsFit(f, "opened");
  f->Text1->selectAll();
  // Real key events replace the selected text one character at a time, so the quote passes through
  // the dialog's own handling of typed input.
  QTest::keyClicks(f->Text1, "a\"b");
  EXPECT_EQ(f->Text1->text().toStdString(), "a'b");
  // This pointer turns null when the form is destroyed, whereas f would dangle after the flush.
  QPointer<frmJName> alive = f;
  f->Command1[1]->click();
  flushDeletes();
  EXPECT_TRUE(alive.isNull());
  EXPECT_TRUE(dialogs.shown.empty()) << "変　更 asks nothing";
  EXPECT_EQ(gData.JikanwariName, "a'b");
  EXPECT_EQ(gData.DataChanged, 1) << "a renamed timetable is asked to be saved";
  EXPECT_EQ(gData.BusyState, kBusyIdle);
}

TEST_F(Edit, TimetableNameCloseBoxAsks) {
  mdi2018& w = makeMain();
  gData.AppState = kAppLoaded;
  gData.JikanwariName = "旧時間割";
  // Opening the dialog must replace this negative limit; it is expected to be 180 below.
  gOpt.SEIGEN = -5;
  // An old name longer than its place shows shortened, whole in the tooltip
  // (the text box scrolls through it as text boxes do).
  gData.JikanwariName = "２０２６年度　前期　第二学年　特別時間割　改訂版";
  frmJName* f = openName(w);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->lbloldName->toolTip().toStdString(), gData.JikanwariName);
  EXPECT_LE(f->lbloldName->fontMetrics().horizontalAdvance(f->lbloldName->text()),
            f->lbloldName->contentsRect().width());
  EXPECT_EQ(f->Text1->text().toStdString(), gData.JikanwariName);
  // The short name goes back while the dialog is open, so the last checks can tell that answering
  // No left the stored name alone.
  gData.JikanwariName = "旧時間割";
  EXPECT_EQ(gOpt.SEIGEN, 180);
  f->Text1->setText(QString::fromUtf8("新しい名"));
  // The answers are used in order: the first Unload gets Cancel and returns false, the second gets
  // No and closes.
  dialogs.msgAnswers = {MsgAnswer::Cancel, MsgAnswer::No};
  EXPECT_FALSE(f->Unload()) << "Cancel keeps the dialog";
  EXPECT_TRUE(f->Unload());
  ASSERT_EQ(dialogs.messages(), (std::vector<std::string>(2, "時間割名を変更しますか")));
  EXPECT_EQ(dialogs.shown[0].title, "時間割名の変更");
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(gData.JikanwariName, "旧時間割");
  EXPECT_EQ(gData.DataChanged, 0);
  EXPECT_EQ(gData.BusyState, kBusyIdle);
}

}  // namespace
}  // namespace hm::test
