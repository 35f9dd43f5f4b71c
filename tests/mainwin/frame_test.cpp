// The main window's own life: close sequence, rectangle, timer, and the
// faults mended around timers and pointer moves.
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <filesystem>

#include "common/autobackup.h"
#include "common/datainit.h"
#include "mainwin/formopen.h"
#include "mainwin/frmautoreport.h"
#include "mainwin/frmkidoucs.h"
#include "mainwin/frmmsg.h"
#include "tests/mainwin/mainwin_fixture.h"
#include "tests/platform/own_temp.h"

namespace hm::test {
namespace {

// Starts, resizes, minimises and closes the main window and compares what it leaves in the
// settings, the global state and the list of dialogs shown. Timers are fired by hand, so a test
// decides which tick meets a busy program or an open message box. Answers for message boxes and
// file dialogs are queued before the action that asks for them. Positions are in twips, 15 to the
// pixel. The last test swaps in a small form of its own to ask for a window in the middle of an
// unload.
class Frame : public WindowTest {
protected:
  // One class is enough for the save commands to have something to write; with empty data they
  // stop before the file dialog. It resets the data first, so callers set DataChanged after it.
  void withMasters() {
    sDataInit();
    gData.ClassTbl.assign(2, {});
    gData.ClassCnt = 1;
  }
};

TEST_F(Frame, FirstStartIsCentredWithTheDefaultSize) {
  mdi2018& w = makeMain();
  const ScreenTwips s = screenTwips();
  EXPECT_NEAR(w.Width(), 11840, 15);
  EXPECT_NEAR(w.Height(), 8804, 15);
  EXPECT_NEAR(w.Left(), s.width / 2 - 11840 / 2, 15);
  // The height is cut to 85 percent and to a whole number before it is halved. On a screen 11520
  // twips high that is 9792 / 2 - 4402 = 494, while plain centring would give 1358.
  EXPECT_NEAR(w.Top(), static_cast<long>(s.height * 0.85) / 2 - 8804 / 2, 15);
}

TEST_F(Frame, UnmodifiedCloseAsksNothingAndWritesTheRectangle) {
  // The stored state has to be there before makeMain, because the window takes it up as it opens.
  settings.write(kAppName, "Rect", "state", "1");
  mdi2018& w = makeMain();
  EXPECT_EQ(w.WindowState(), WindowStateNormal);  // a minimised start opens normal
  // Multiples of 15 are whole pixels (20, 30, 600 and 400), so the stored numbers come back
  // exactly.
  w.Move(300, 450, 9000, 6000);
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(GetSetting(kAppName, "Rect", "state"), "0");
  EXPECT_EQ(GetSetting(kAppName, "Rect", "left"), "300");
  EXPECT_EQ(GetSetting(kAppName, "Rect", "top"), "450");
  EXPECT_EQ(GetSetting(kAppName, "Rect", "width"), "9000");
  EXPECT_EQ(GetSetting(kAppName, "Rect", "height"), "6000");
  EXPECT_EQ(gRun.StopReq, kStopRequested);
}

TEST_F(Frame, CancelAtTheSaveQuestionKeepsTheProgramAndShowsTheStatus) {
  mdi2018& w = makeMain();
  gData.DataChanged = 1;
  dialogs.msgAnswers.push_back(MsgAnswer::Cancel);
  EXPECT_FALSE(w.close());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "現在の編集内容をファイルに保存しますか");
  EXPECT_EQ(dialogs.shown[0].title, "終了の確認");
  EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNoCancel);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(w.menu("menuView").Checked());
  EXPECT_EQ(gStatus.InfoView, -1);
  EXPECT_TRUE(isLoaded("frmAutoReport"));
  EXPECT_EQ(gData.DataChanged, 1);
  // A refused close must not store the rectangle, so the lookup falls back to its default.
  EXPECT_EQ(GetSetting(kAppName, "Rect", "state", "<none>"), "<none>");
}

TEST_F(Frame, YesThenCancelledSaveDialogKeepsTheProgram) {
  mdi2018& w = makeMain();
  withMasters();
  gData.DataChanged = 1;
  dialogs.msgAnswers.push_back(MsgAnswer::Yes);  // the file dialog answers cancel
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(dialogs.shown.back().kind, "file");
  EXPECT_EQ(dialogs.shown.back().title, "出力先のファイル名を指定");
}

TEST_F(Frame, YesAndSavedClosesAndNoClosesWithoutSaving) {
  const test::OwnTempDir temp("hm_mainwin_close");
  const auto& dir = temp.path();
  const std::string path = (dir / "閉じる.hme").string();
  std::filesystem::remove(path);
  {
    mdi2018& w = makeMain();
    withMasters();
    gData.DataChanged = 1;
    dialogs.msgAnswers.push_back(MsgAnswer::Yes);
    dialogs.fileAnswers.push_back(path);
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(gData.DataChanged, 0);
    EXPECT_EQ(gRecent.LastFile, path);
    // The first window has to be gone before makeMain builds the second one, and the block keeps
    // its reference from being used afterwards.
    closeAll();
  }
  mdi2018& w = makeMain();
  gData.DataChanged = 1;
  // The first half's dialogs are dropped, so the count of one below is the save question alone,
  // with no file dialog after it.
  dialogs.shown.clear();
  dialogs.msgAnswers.push_back(MsgAnswer::No);
  EXPECT_TRUE(w.close());
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

// Saving also loads the status window, which could take the front place or end the child's
// maximised state, so both are checked after the save.
TEST_F(Frame, SaveAsKeepsAMaximisedChildMaximisedAndInFront) {
  const test::OwnTempDir temp("hm_mainwin_saveas");
  const auto& dir = temp.path();
  mdi2018& w = makeMain();
  w.show();
  withMasters();
  auto* child = new Form("frmJyugyo");
  child->Show();
  child->setWindowState(WindowStateMaximized);
  dialogs.fileAnswers.push_back((dir / "最大化.hme").string());
  w.menuSaveAs_Click();
  EXPECT_TRUE(isLoaded("frmAutoReport"));
  EXPECT_EQ(child->WindowState(), WindowStateMaximized);
  EXPECT_EQ(w.ActiveForm(), child);
  EXPECT_EQ(w.Caption(), "ハルモのルカノ時間割 2018 Pro 最大化.hme");
  EXPECT_EQ(gData.DataFolder, dir.string() + "/");
}

TEST_F(Frame, MaximisedCloseWritesTwoAndTheNormalRectangle) {
  mdi2018& w = makeMain();
  w.Move(600, 600, 9000, 6000);
  w.show();
  w.setWindowState(WindowStateMaximized);
  // The maximised state has to reach the window before the close reads it.
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.close());
  EXPECT_EQ(GetSetting(kAppName, "Rect", "state"), "2");
  // The rectangle the window is restored to, not the maximised one the
  // window still has when the close asks for it.
  EXPECT_EQ(GetSetting(kAppName, "Rect", "left"), "600");
  EXPECT_EQ(GetSetting(kAppName, "Rect", "top"), "600");
  EXPECT_EQ(GetSetting(kAppName, "Rect", "width"), "9000");
  EXPECT_EQ(GetSetting(kAppName, "Rect", "height"), "6000");
}

// The manager that takes a window out of the maximised state after a minimise
// may leave it at the maximised size or at the screen's corner: the window
// goes back to the normal rectangle it had, and that is what the close stores.
TEST_F(Frame, ShownNormalAfterAMinimiseTheWindowTakesItsNormalRectangleAgain) {
  // The normal size moved to the corner, then a larger size: the first case shows that comparing
  // sizes alone would not be enough.
  const QRect corners[] = {QRect(0, 0, 600, 400), QRect(0, 0, 800, 600)};
  for (const QRect& left : corners) {
    SCOPED_TRACE(left.width());
    mdi2018& w = makeMain();
    w.Move(3000, 2250, 9000, 6000);
    w.setWindowState(WindowStateMaximized);
    w.show();
    QTest::qWait(100);
    // The qualified calls go straight to Qt and play the window manager's part, passing by the
    // form's own state setter.
    w.QMainWindow::setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
    QTest::qWait(50);
    w.QMainWindow::setWindowState(Qt::WindowMaximized);
    QTest::qWait(50);
    w.QMainWindow::setWindowState(Qt::WindowNoState);
    // setGeometry places the client area, so two pixels a side are left for the frame: 600 by 400
    // at 0,0 becomes 596 by 396 at 2,2.
    w.setGeometry(left.adjusted(2, 2, -2, -2));
    // The window puts its rectangle right some time after the state change, so the check has to
    // wait for it.
    QTest::qWait(700);
    // The rectangle from Move in pixels: 3000 / 15 = 200, 2250 / 15 = 150, 9000 / 15 = 600 and
    // 6000 / 15 = 400.
    EXPECT_EQ(w.frameGeometry(), QRect(200, 150, 600, 400));
    EXPECT_TRUE(w.close());
    EXPECT_EQ(GetSetting(kAppName, "Rect", "state"), "0");
    EXPECT_EQ(GetSetting(kAppName, "Rect", "left"), "3000");
    EXPECT_EQ(GetSetting(kAppName, "Rect", "top"), "2250");
    EXPECT_EQ(GetSetting(kAppName, "Rect", "width"), "9000");
    EXPECT_EQ(GetSetting(kAppName, "Rect", "height"), "6000");
    closeAll();
  }
}

// A rectangle stored on a larger screen, or taken from a maximised window,
// opens no larger than the screen, so the caption stays within reach.
TEST_F(Frame, AStoredRectangleLargerThanTheScreenIsCutToIt) {
  // One pixel outside the corner, as a maximised window's frame may lie; the width and height
  // below come to 16020 and 10020 pixels.
  settings.write(kAppName, "Rect", "top", "-15");
  settings.write(kAppName, "Rect", "left", "-15");
  settings.write(kAppName, "Rect", "width", "240300");
  settings.write(kAppName, "Rect", "height", "150300");
  mdi2018& w = makeMain();
  w.show();
  QCoreApplication::processEvents();
  const ScreenTwips s = screenTwips();
  EXPECT_LE(w.Width(), s.width);
  EXPECT_LE(w.Height(), s.height);
  EXPECT_GE(w.Top(), 0);
  EXPECT_GE(w.Left(), 0);
}

TEST_F(Frame, PointerMovesAndResizesLeaveTheSettingsAlone) {
  mdi2018& w = makeMain();
  w.show();
  frmAutoReport* report = static_cast<frmAutoReport*>(fFormLoad("frmAutoReport"));
  report->Show();
  // Counted once both windows are up, so anything stored while they open is left out.
  const std::size_t before = settings.size();
  for (int i = 0; i < 20; ++i) {
    QTest::mouseMove(&w, QPoint(10 + i * 7, 40 + i * 3));
    QTest::mouseMove(report, QPoint(5 + i, 5 + i));
  }
  w.Move(100, 100, 10000, 7000);
  report->Move(0, 0, 6000, 3400);
  QCoreApplication::processEvents();
  EXPECT_EQ(settings.size(), before);
}

TEST_F(Frame, BackupTickCountsAndWaitsForIdle) {
  const test::OwnTempDir temp("hm_mainwin_backup");
  const auto& dir = temp.path();
  gOpt.SAVEPATH = (dir / "自動バックアップ.hme").string();
  // The path goes into the settings as well as into gOpt before the window is made, so both agree
  // when it starts.
  SaveSetting(kAppName, "OPTION", "SAVEPATH", gOpt.SAVEPATH);
  std::filesystem::remove(gOpt.SAVEPATH);
  mdi2018& w = makeMain();
  withMasters();
  gOpt.SAVEAUTO = 1;
  // An interval of 1 falls due at 10 ticks, so nine stay just short of it.
  for (int i = 0; i < 9; ++i) w.Timer1.fire();
  EXPECT_EQ(w.SaveAutoCnt, 9);
  gData.BusyState = kBusyRun;
  w.Timer1.fire();
  w.Timer1.fire();
  EXPECT_EQ(w.SaveAutoCnt, 11);  // no backup during a run; the count goes on
  EXPECT_FALSE(std::filesystem::exists(gOpt.SAVEPATH));
  gData.BusyState = kBusyIdle;
  // The overdue count of 11 is acted on at the first idle tick, which writes the file and starts
  // again from 0.
  w.Timer1.fire();
  EXPECT_EQ(w.SaveAutoCnt, 0);
  EXPECT_TRUE(std::filesystem::exists(gOpt.SAVEPATH));
  // A negative interval means the backup is off, so the tick leaves the count at 0.
  gOpt.SAVEAUTO = -3;
  w.Timer1.fire();
  EXPECT_EQ(w.SaveAutoCnt, 0);
}

// A timer that fires while a message box is open does not act on the half-done
// work of the procedure that opened it, nor start it again.
TEST_F(Frame, TimersHoldBackWhileAMessageBoxIsOpen) {
  mdi2018& w = makeMain();
  w.show();
  gOpt.GUIDEMSGB = 1;
  frmAutoReport* report = static_cast<frmAutoReport*>(sFormOpen("frmAutoReport"));
  ASSERT_NE(report, nullptr);
  gUi.GuideMsg[1] = "案内";
  // One message is waiting: the position is still 0 while the count is 1.
  gUi.GuideCnt = 1;
  gUi.GuidePos = 0;

  // A modal box that is shown rather than executed returns at once, so the test can fire timers
  // while it is open.
  QDialog box(&w);
  box.setModal(true);
  box.show();
  ASSERT_TRUE(fModalOpen());
  const int32_t ticks = gStatus.SearchTickCount;
  report->Timer1.fire();
  EXPECT_EQ(gStatus.SearchTickCount, ticks + 1);  // the heartbeat still counts
  EXPECT_TRUE(dialogs.shown.empty());            // but shows no guide message

  const test::OwnTempDir temp("hm_mainwin_modal");
  const auto& dir = temp.path();
  gOpt.SAVEPATH = (dir / "自動バックアップ.hme").string();
  SaveSetting(kAppName, "OPTION", "SAVEPATH", gOpt.SAVEPATH);
  std::filesystem::remove(gOpt.SAVEPATH);
  withMasters();
  gOpt.SAVEAUTO = 1;
  // One tick short of due, so only the open box can keep the next tick from writing the file.
  w.SaveAutoCnt = 9;
  w.Timer1.fire();
  EXPECT_FALSE(std::filesystem::exists(gOpt.SAVEPATH));

  box.hide();
  ASSERT_FALSE(fModalOpen());
  // With the box gone, the same two timers do the work they held back: one guide message and the
  // backup file.
  report->Timer1.fire();
  EXPECT_EQ(dialogs.messages().size(), 1u);
  w.Timer1.fire();
  EXPECT_TRUE(std::filesystem::exists(gOpt.SAVEPATH));
}

TEST_F(Frame, JapaneseTextHasAFaceInEveryWindow) {
  mdi2018& w = makeMain();
  w.show();
  // The window itself is listed too, because findChildren returns only what lies below a widget.
  std::vector<QWidget*> windows{&w};
  for (const char* n : {"frmMsg", "fmLOG", "frmAutoReport", "frmKidouCS"}) {
    Form* f = fFormLoad(n);
    ASSERT_NE(f, nullptr) << n;
    windows.push_back(f);
  }
  for (QWidget* win : windows) {
    std::vector<QWidget*> widgets{win};
    for (QWidget* c : win->findChildren<QWidget*>()) widgets.push_back(c);
    for (QWidget* c : widgets) {
      QFontMetrics fm(c->font());
      // A kanji and a katakana are both asked for, since a face may hold one script and lack the
      // other.
      EXPECT_TRUE(fm.inFontUcs4(U'時') && fm.inFontUcs4(U'ア')) << c->metaObject()->className() << " in "
                                                                << win->objectName().toStdString();
    }
  }
  QFontMetrics menuFont(w.menu("menuFile").menu()->font());
  EXPECT_TRUE(menuFont.inFontUcs4(U'新'));
}

TEST_F(Frame, InfoViewTogglesTheStatusWindow) {
  mdi2018& w = makeMain();
  w.menuView_Click();
  EXPECT_TRUE(isLoaded("frmAutoReport"));
  EXPECT_TRUE(w.menu("menuView").Checked());
  EXPECT_EQ(gStatus.JohoFlag, -1);
  // Closing the form directly, not through the menu, must still clear the menu's check mark and
  // InfoView.
  static_cast<Form*>(fFormFind("frmAutoReport"))->Unload();  // its close box: the entry follows
  EXPECT_FALSE(w.menu("menuView").Checked());
  EXPECT_EQ(gStatus.InfoView, 0);
  w.menuView_Click();
  EXPECT_EQ(gStatus.InfoView, -1);
  w.menuView_Click();
  // The closed form is deleted later; the flush lets isLoaded report it gone.
  flushDeletes();
  EXPECT_FALSE(isLoaded("frmAutoReport"));
  EXPECT_FALSE(w.menu("menuView").Checked());
  EXPECT_EQ(gStatus.JohoFlag, 0);
  w.menuVER_Click();
  EXPECT_EQ(dialogs.messages().back(), "現在のバージョン　V 1.0.0　");
}

// Both entries work on the class table itself, so their effect shows with no list window open:
// menuClass takes class 1 from 11 to 10, and after menuTAIRUC class 2 stands at 1.
TEST_F(Frame, TileListEntriesSwitchTheSheetModeEvenBeforeTheListExists) {
  mdi2018& w = makeMain();
  gData.ClassTbl.assign(3, {});
  gData.ClassCnt = 2;
  gData.ClassTbl[1].SheetMode = 11;
  w.menu("menuClass").Click();
  EXPECT_EQ(gData.ClassTbl[1].SheetMode, 10);
  EXPECT_EQ(gData.DataChanged, 1);
  w.menu("menuTAIRUC").Click();
  EXPECT_EQ(gData.ClassTbl[2].SheetMode, 1);
}


// A window asked for while an instance of its kind runs its unload handler:
// another open instance answers; only when there is none is a new one made.
class ReopeningProbe : public Form {
public:
  ReopeningProbe() : Form("frmReopenProbe", Kind::Dialog) {}
  // Off by default, so the instance made during the last unload can be cleaned up without asking
  // for yet another.
  bool asks = false;
  QPointer<Form> askedWhileClosing;
  void Form_Unload(int&) override {
    // At this point the closing instance has not finished unloading, so the lookup must pass over
    // it.
    if (asks) askedWhileClosing = fFormLoad("frmReopenProbe");
  }
};

TEST_F(Frame, AWindowAskedForWhileOneOfItsKindClosesTakesAnOpenOne) {
  setFormFactory("frmReopenProbe", [] { return static_cast<Form*>(new ReopeningProbe); });
  QPointer<ReopeningProbe> first = static_cast<ReopeningProbe*>(fFormLoad("frmReopenProbe"));
  QPointer<Form> second = fFormNew("frmReopenProbe");
  // The instance closed first has the lower id, so a search that simply took the oldest form would
  // return the closing one.
  ASSERT_TRUE(first && second && first->formId() < second->formId());
  first->asks = true;
  ASSERT_TRUE(first->Unload());
  EXPECT_EQ(first->askedWhileClosing, second) << "the open instance, not a third";
  QPointer<ReopeningProbe> last = static_cast<ReopeningProbe*>(second.data());
  last->asks = true;
  // With the first instance already unloaded, no other one is open while this one closes.
  ASSERT_TRUE(last->Unload());
  ASSERT_TRUE(last->askedWhileClosing);
  EXPECT_NE(last->askedWhileClosing, second) << "none open: a new one";
  // The form made during the last unload is still open and would otherwise stay loaded after the
  // test.
  for (const FormInfo& f : loadedForms())
    if (f.className == "frmReopenProbe") unloadForm(f.id);
}

}  // namespace
}  // namespace hm::test
