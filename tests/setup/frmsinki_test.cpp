// The new-timetable form through its window: the set-up from 新規, the entry
// checks as typed, the band box, the label editor and the drawings.
#include <QImage>

#include "common/itte.h"
#include "common/komagrid.h"
#include "common/names/namedata.h"
#include "common/startup.h"
#include "mainwin/frmautoreport.h"
#include "mainwin/frmkidoucs.h"
#include "mainwin/mainstart.h"
#include "platform/qt/draw_surface.h"
#include "tests/common/school_builder.h"
#include "tests/platform/watched_dialogs.h"
#include "tests/setup/setup_fixture.h"

namespace hm::test {
namespace {

class Sinki : public SetupTest {
protected:
  // A modified timetable with one class, loaded.
  void modifiedTimetable() {
    SchoolBuilder b(5, 6);
    b.addClass();
    sKomaGridSET();
    gData.AppState = kAppLoaded;
    gData.DataChanged = 1;
  }
  frmsinki* open(int16_t mode) {
    gFileCmd.SinkiMode = mode;
    sFormOpen("frmsinki");
    dialogs.shown.clear();
    return find<frmsinki>("frmsinki");
  }
  // A click on slot (d, p) of the school-week grid.
  static void clickSlot(frmsinki* w, int d, int p, Qt::MouseButton button) {
    const SinkiForm& f = w->frame();
    const QSize size = w->Picture1->size();
    const int days = fSinkiDays(f), periods = fSinkiPeriods(f);
    const QPoint at((2 * d - 1) * size.width() / (2 * days), (2 * p - 1) * size.height() / (2 * periods));
    QTest::mouseClick(w->Picture1, button, Qt::NoModifier, at);
  }
  static int colours(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); y += 2)
      for (int x = 0; x < img.width(); x += 2) seen.insert(img.pixel(x, y));
    return seen.size();
  }
};

TEST_F(Sinki, ANewTimetableAsANewUserMakesIt) {
  // Started from a folder of the user's: the shipped name files are those
  // beside the program.
  gData.AplPath = dir.string() + "/";
  NameDataDir = fNameDataDirFind(HM_PROGRAM_DIR);
  ASSERT_EQ(NameDataDir, std::string(HM_PROGRAM_DIR) + "/");
  mdi2018& m = makeMain();
  m.show();
  modifiedTimetable();
  dialogs.msgAnswers = {MsgAnswer::No};  // the save question
  m.menuShinki_Click();
  ASSERT_EQ(dialogs.shown.at(0).text, "現在の編集内容をファイルに保存しますか");
  auto* w = find<frmsinki>("frmsinki");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "新規時間割");
  expectTextsFit(w, "new timetable");
  EXPECT_EQ(gData.AppState, kAppNewDialog);
  EXPECT_EQ(gData.BusyState, kBusyRun);
  enter(w->Text1[0], QString::fromUtf8("みなみ中学校"));
  enter(w->Text1[1], QString::fromUtf8("令和８年度"));
  // A press and release of the pointer on 中学校, through the window system.
  QTest::mouseClick(m.windowHandle(), Qt::LeftButton, {},
                    w->Check1[1]->mapTo(&m, QPoint(6, w->Check1[1]->height() / 2)));
  EXPECT_TRUE(w->Check1[1]->isChecked());
  EXPECT_EQ(w->frame().Kind[1], 1);
  enter(w->Text2[0], QString::fromUtf8("６"));
  EXPECT_EQ(w->Text2[0]->text().toStdString(), "6");
  enter(w->Text2[1], "7");
  EXPECT_TRUE(w->Option1[4]->isEnabled());
  EXPECT_FALSE(w->Option1[8]->isEnabled());
  w->Option1[4]->click();
  clickSlot(w, 2, 6, Qt::RightButton);  // no lesson
  clickSlot(w, 2, 6, Qt::RightButton);  // ＬＨＲ
  EXPECT_EQ(w->frame().Week.at(2, 6), kSlotLHR);
  QCoreApplication::processEvents();

  // The form as the user sees it: not blank, and its grid shows the strip's slot pictures.
  const QImage shot = w->grab().toImage();
  EXPECT_GT(colours(shot), 8);
  const QImage grid = w->Picture1->grab().toImage();
  EXPECT_EQ(QColor(grid.pixel(grid.width() / 10, grid.height() / 14)), QColor(128, 192, 255));  // 授業あり

  w->Command1[0]->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(isLoaded("frmsinki"));
  EXPECT_EQ(m.Caption(), std::string(kMainCaption) + "(新規)");
  EXPECT_EQ(gData.ClassCnt, 0);
  EXPECT_EQ(gData.Nissuu, 6);
  EXPECT_EQ(gData.Jigensuu, 7);
  EXPECT_EQ(gData.HiruYasumi, 4);
  EXPECT_EQ(gData.SchoolGrid.at(2, 6), kSlotLHR);
  EXPECT_EQ(gData.SchoolName, "みなみ中学校");
  EXPECT_EQ(gData.AppState, kAppLoaded);
  auto* wzs = find<frmSetteiWZS>("frmSetteiWZS");
  ASSERT_NE(wzs, nullptr);
  EXPECT_EQ(gData.BusyState, kBusyRun);
  wzs->Command1->click();  // 詳細な簡単設定
  QCoreApplication::processEvents();
  EXPECT_FALSE(isLoaded("frmSetteiWZS"));

  // The names: 3 × 2 generated classes, the junior-high subject set, teachers from a file.
  auto* wz = find<frmSetteiWZ>("frmSetteiWZ");
  ASSERT_NE(wz, nullptr);
  EXPECT_TRUE(wz->isEnabled());
  EXPECT_EQ(wz->Text1[0]->text().toStdString(), "3");
  wz->OptClass[0]->click();
  enter(wz->Text1[1], "2");
  wz->ComTUGI[0]->click();
  EXPECT_TRUE(wz->CheckKamoku[1]->isChecked());
  wz->OptLesson[0]->click();
  wz->ComTUGI[1]->click();
  const std::string teachers = teacherFile({"田中,,,,,１－１", "鈴木"});
  wz->OptTeach[2]->click();
  dialogs.fileAnswers = {teachers};
  wz->ComCSVFile[2]->click();
  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::No};  // no easy lesson setting
  wz->ComTUGI[2]->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(isLoaded("frmSetteiWZ"));
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"引き続き、授業の簡単設定をおこないますか？"});
  ASSERT_EQ(gData.ClassCnt, 6);
  EXPECT_EQ(Trim(gData.ClassTbl[6].Name), "３－２");
  EXPECT_GT(gData.LessonCnt, 5);
  EXPECT_EQ(Trim(gData.LessonTbl[1].Name), "国語");
  ASSERT_GE(gData.TeachCnt, 2);
  EXPECT_EQ(Trim(gData.TeachTbl[1].Name), "田中");
  EXPECT_EQ(gData.ClassTbl[1].Tannin, "田中");
  EXPECT_EQ(gData.JyugyoCnt, 6);  // the homeroom lessons of the LHR slot
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_TRUE(m.isEnabled());
  ASSERT_TRUE(isLoaded("frmAutoReport"));
  // The status window shows the timetable as the form made it.
  EXPECT_EQ(find<frmAutoReport>("frmAutoReport")->Label1[1]->text().toStdString(), "　時間割名：令和８年度");
  const std::string caption = m.Caption();
  EXPECT_EQ(caption.substr(caption.size() - std::string("(新規)").size()), "(新規)");
}

// The start-up window's 新規時間割の作成 with closes batched right after it
// (Alt+F4 on the start-up window, two closes of the main window): its road
// turns the loop before 新規時間割 comes, and the closes wait until it has,
// its guide shown: the start-up window's has nothing left to close, the main
// window's comes once, with 新規時間割 up, which asks about its set-up, as when
// the closes come one at a time; キャンセル keeps it.
TEST_F(Sinki, ClosesBatchedWithTheStartUpWindowsNewComeOnceItsWindowIsUp) {
  settings.write(kAppName, "OPTION", "GUIDEMSGB", "1");
  ASSERT_TRUE(sMainStart(""));
  main = mdi2018::instance();
  QPointer<frmKidouCS> k = find<frmKidouCS>("frmKidouCS");
  ASSERT_TRUE(main && k && k->windowHandle() && main->windowHandle());
  WatchedDialogs watched;
  ScopedDialogService scope(&watched);
  std::vector<std::string> seen;
  watched.at = [&](const std::string& what) {
    const bool guide = what.find("初心者用ガイドメッセージ") != std::string::npos;
    seen.push_back((guide ? "the guide" : what) + (find<frmsinki>("frmsinki") ? " (新規時間割 up)" : ""));
  };
  watched.msgAnswers = {MsgAnswer::OK, MsgAnswer::Cancel};
  int closes = 0;
  setDoEventsHook([&] {
    if (closes == 0 && k) windowSystemClose(k);
    if (closes < 2 && main) {
      ++closes;
      windowSystemClose(main);
    }
    sMessageLoopTurn();
  });
  k->Command1_Click(0);
  EXPECT_EQ(closes, 2) << "the closes came during the road";
  settle([&] { return seen.size() >= 2; });
  QCoreApplication::processEvents();
  setDoEventsHook([] { sMessageLoopTurn(); });
  EXPECT_FALSE(k);
  EXPECT_EQ(seen, (std::vector<std::string>{"the guide (新規時間割 up)", "新規時間割の設定を有効にして終了しますか (新規時間割 up)"}));
  EXPECT_TRUE(main && main->isVisible());
  EXPECT_TRUE(find<frmsinki>("frmsinki"));
}

TEST_F(Sinki, ADoubleQuoteInANameArrivesAsAnApostrophe) {
  makeMain();
  frmsinki* w = open(kSinkiNew);
  w->Text1[0]->setFocus();
  QTest::keyClicks(w->Text1[0], "A\"B");
  EXPECT_EQ(w->Text1[0]->text().toStdString(), "A'B");
  EXPECT_EQ(w->frame().SchoolName, "A'B");
}

TEST_F(Sinki, ASaveAskedForAndNotMadeOpensNoForm) {
  mdi2018& m = makeMain();
  modifiedTimetable();
  dialogs.msgAnswers = {MsgAnswer::Yes};  // the file dialog then cancels
  m.menuShinki_Click();
  EXPECT_FALSE(isLoaded("frmsinki"));
  EXPECT_EQ(gData.ClassCnt, 1);
  EXPECT_EQ(gData.DataChanged, 1);
}

TEST_F(Sinki, ARefusedCountIsSelectedWithTheCurrentCount) {
  makeMain();
  frmsinki* w = open(kSinkiNew);
  enter(w->Text2[0], "12.6");
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"日数は１～１２の範囲で指定してください"});
  EXPECT_EQ(w->Text2[0]->text().toStdString(), "5");
  EXPECT_EQ(w->Text2[0]->selectedText().toStdString(), "5");
}

TEST_F(Sinki, JuniorHighWithHighSchoolSwitchesTheBandOff) {
  makeMain();
  gOpt.OBIFLG = 3;
  frmsinki* w = open(kSinkiNew);
  QTest::mouseClick(w->Check1[1], Qt::LeftButton);
  EXPECT_TRUE(w->CheckObi->isEnabled());
  EXPECT_TRUE(w->CheckObi->isChecked());
  QTest::mouseClick(w->Check1[2], Qt::LeftButton);
  EXPECT_FALSE(w->CheckObi->isEnabled());
  EXPECT_FALSE(w->CheckObi->isChecked());
  EXPECT_EQ(GetSetting(kAppName, "OPTION", "OBIFLG"), "-3");
  // Even when the form is then cancelled.
  w->Command1[2]->click();
  EXPECT_EQ(gOpt.OBIFLG, -3);
}

TEST_F(Sinki, TheCloseBoxAsksAndNoKeepsThePreviousTimetable) {
  makeMain();
  modifiedTimetable();
  frmsinki* w = open(kSinkiNew);
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_FALSE(w->Unload());
  EXPECT_TRUE(isLoaded("frmsinki"));
  dialogs.msgAnswers = {MsgAnswer::No};
  EXPECT_TRUE(w->Unload());
  EXPECT_EQ(dialogs.shown.at(1).title, "新規時間割の終了");
  EXPECT_EQ(gData.ClassCnt, 1);
  EXPECT_EQ(gData.AppState, kAppLoaded);
  EXPECT_EQ(gData.BusyState, kBusyIdle);
}

TEST_F(Sinki, LabelsAreEditedInPlace) {
  makeMain();
  frmsinki* w = open(kSinkiNew);
  w->Command2[0]->click();
  ASSERT_FALSE(w->Picture3->isHidden());
  // The panel lies over the form's controls by design: its own texts are checked.
  expectTextsFit(w->Picture3, "label panel");
  EXPECT_EQ(w->GridYoubi->Rows(), 6);
  EXPECT_EQ(w->GridYoubi->TextMatrix(0, 1), "曜日の設定");
  EXPECT_EQ(w->GridJigen->TextMatrix(2, 1), "２");
  w->GridYoubi->setRow(1);
  w->GridYoubi_DblClick();
  ASSERT_FALSE(w->Text3->isHidden());
  EXPECT_FALSE(w->GridYoubi->isEnabled());
  QTest::keyClicks(w->Text3, "X");
  QTest::keyClick(w->Text3, Qt::Key_Escape);
  EXPECT_EQ(w->GridYoubi->TextMatrix(1, 1), "月曜日");
  EXPECT_TRUE(w->GridYoubi->isEnabled());
  w->GridYoubi->setRow(5);
  w->GridYoubi->setFocus();
  QTest::keyClick(w->GridYoubi->viewport(), Qt::Key_Space);
  ASSERT_FALSE(w->Text3->isHidden());
  w->Text3->setText(QString::fromUtf8("金"));
  QTest::keyClick(w->Text3, Qt::Key_Return);
  EXPECT_EQ(w->GridYoubi->TextMatrix(5, 1), "金");
  w->Command2[2]->click();  // キャンセル keeps the labels
  EXPECT_EQ(w->frame().Youbi[5], "金曜日");
  w->Command2[0]->click();
  w->GridYoubi->setTextMatrix(5, 1, "金");
  w->Command2[1]->click();
  EXPECT_TRUE(w->Picture3->isHidden());
  EXPECT_EQ(w->frame().Youbi[5], "金");
  EXPECT_EQ(fSinkiYoubiSummary(w->frame()), "月,火,水,木,金");
}

// Tab and Shift+Tab in a label's box take the text as Enter does, and the
// label list keeps the focus: Return then opens the box again rather than
// pressing 設定終了.
TEST_F(Sinki, TabInALabelsBoxTakesItAndKeepsTheList) {
  makeMain().show();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  frmsinki* w = open(kSinkiNew);
  ASSERT_NE(w, nullptr);
  w->Command2[0]->click();
  ASSERT_FALSE(w->Picture3->isHidden());
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
    w->GridJigen->setRow(2);
    w->GridJigen->setFocus();
    w->GridJigen_DblClick();
    ASSERT_FALSE(w->Text4->isHidden());
    w->Text4->setText(key == Qt::Key_Tab ? "2限" : "二限");
    QTest::keyClick(w->Text4, key, key == Qt::Key_Tab ? Qt::NoModifier : Qt::ShiftModifier);
    EXPECT_TRUE(w->Text4->isHidden());
    EXPECT_EQ(w->GridJigen->TextMatrix(2, 1), key == Qt::Key_Tab ? "2限" : "二限");
    EXPECT_TRUE(w->GridJigen->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->GridJigen);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(w->Picture3->isHidden());
  EXPECT_FALSE(w->Text4->isHidden()) << "Return opened the box again";
  QTest::keyClick(w->Text4, Qt::Key_Escape);
}

TEST_F(Sinki, GridAndHeadersAsDrawn) {
  makeMain();
  frmsinki* w = open(kSinkiNew);
  RecordingSurface grid(3600, 1620);
  w->drawGrid(grid);
  EXPECT_EQ(grid.itemsOf(RecordingSurface::Op::Picture).size(), 30u);
  EXPECT_TRUE(grid.texts().empty());

  SinkiForm& f = w->frame();
  f.Count[1] = "10";
  ASSERT_TRUE(fSinkiCountCHK(f, 1));
  f.Jigen[4] = "10時限";
  f.Jigen[1] = "10時限";
  RecordingSurface head(480, 1620);
  w->drawPeriodHeader(head);
  const double s = std::min(1620.0 / 10 / 20, 480.0 / 20);
  std::vector<RecordingSurface::Item> texts = head.itemsOf(RecordingSurface::Op::Text);
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(texts[0].text, "1");
  EXPECT_EQ(texts[3].text, "1");
  EXPECT_DOUBLE_EQ(texts[3].x1, 480 - 32 * s);
  EXPECT_EQ(texts[4].text, "0時限");
  EXPECT_DOUBLE_EQ(texts[4].x1, 480 - 19 * s);

  // Band mode: numbers on the grid, no labels above it.
  gOpt.OBIFLG = 4;
  RecordingSurface band(3600, 1620);
  w->drawGrid(band);
  EXPECT_EQ(band.texts().front(), "1");
  EXPECT_EQ(band.texts().back(), "50");
  RecordingSurface days(3600, 300);
  w->drawDayHeader(days);
  EXPECT_TRUE(days.texts().empty());
}

TEST_F(Sinki, ChangingTheBasicSettingsEndsWithTheStatusWindow) {
  makeMain();
  SchoolBuilder b(5, 6);
  gData.AppState = kAppLoaded;
  frmsinki* w = open(kSinkiChange);
  EXPECT_EQ(w->Caption(), "基本設定の変更");
  expectTextsFit(w, "basic settings");
  w->Command1[0]->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_TRUE(isLoaded("frmAutoReport"));
}

// The lunch options stand inside the frame's own margins, the last one too
// ("8-9の間" stood on the frame's bottom line where the fonts set a line a
// pixel lower), in the new-timetable form and in the exam frame alike.
TEST_F(Sinki, TheLunchOptionsStandInsideTheirFrame) {
  makeMain();
  SchoolBuilder b(5, 6);
  b.addClass();
  gData.ClassTbl[1].Gakunen = "１年";
  gData.AppState = kAppLoaded;
  for (const int16_t mode : {kSinkiNew, kSinkiExam}) {
    SCOPED_TRACE(mode);
    frmsinki* w = open(mode);
    ASSERT_NE(w, nullptr);
    const QRect inside = w->Frame1->contentsRect();
    for (const auto& [n, o] : w->Option1)
      EXPECT_LE(o->geometry().bottom(), inside.bottom()) << o->text().toStdString();
    expectTextsFit(w, mode == kSinkiNew ? "new timetable" : "exam frame");
    w->Command1[2]->click();
    QCoreApplication::processEvents();
  }
}

// 新規 stopped by the open exam frame's own question: the status window
// shown beside it stays shown, as the frame does.
TEST_F(Sinki, ANewTimetableStoppedByTheExamFrameKeepsTheStatusWindow) {
  mdi2018& m = makeMain();
  m.show();
  SchoolBuilder b(5, 6);
  b.addClass();
  gData.ClassTbl[1].Gakunen = "１年";
  gData.AppState = kAppLoaded;
  frmsinki* w = open(kSinkiExam);
  ASSERT_NE(w, nullptr);
  sInfoShow();
  auto* info = find<frmAutoReport>("frmAutoReport");
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->Visible());
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  m.menuShinki_Click();
  ASSERT_EQ(dialogs.messages(), std::vector<std::string>{"試験時間割の基本設定を有効にして終了しますか"});
  EXPECT_TRUE(isLoaded("frmsinki"));
  info = find<frmAutoReport>("frmAutoReport");
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->Visible());
}

// The year change from its menu entry while 基本設定の変更 is open, after a
// first キャンセル of the window's own question has put the undo memory back
// on and a step was remembered: the window asks first, and its キャンセル
// stops the year change before its own question, keeps the window with what
// was typed, and forgets no step. 一手戻し shows the step; 一手戻す waits
// for the window, whose closing empties the memory; an edit after it is
// undone again.
TEST_F(Sinki, AYearChangeStoppedByTheBasicSettingsKeepsTheUndoMemory) {
  mdi2018& m = makeMain();
  m.show();
  SchoolBuilder b(5, 6);
  b.addClass();
  gData.ClassTbl[1].Name = "1-1";
  gData.ClassTbl[1].Gakunen = "１年";
  sKomaGridSET();
  gData.AppState = kAppLoaded;
  sItteInit();
  gUndo.ItteMode = kItteUnlimited;
  m.subMenuSET();
  auto choose = [&m](const char* name) {
    MenuItem& item = m.menu(name);
    ASSERT_TRUE(item.Enabled()) << name;
    item.action()->trigger();
    QCoreApplication::processEvents();
  };
  auto rename = [](const char* name) {
    sItteStepOpen();
    sItteKiokuCls(1);
    gData.ClassTbl[1].Name = name;
  };
  auto className = [] { return Trim(gData.ClassTbl[1].Name.view()); };

  choose("menuJName");
  auto* w = find<frmsinki>("frmsinki");
  ASSERT_NE(w, nullptr);
  QTest::keyClicks(w->Text1[1], "Z2");
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_FALSE(w->close());
  ASSERT_EQ(gUndo.ItteMode, kItteUnlimited);
  rename("1-1組");
  ASSERT_EQ(gUndo.ItteDepth, 1);

  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  dialogs.inputAnswers = {"0"};
  choose("menuKantanN");
  ASSERT_EQ(dialogs.messages(), std::vector<std::string>{"基本設定の変更を有効にして終了しますか"});
  EXPECT_EQ(dialogs.inputAnswers.size(), 1u) << "the year change asked nothing";
  ASSERT_TRUE(isLoaded("frmsinki"));
  EXPECT_TRUE(w->Text1[1]->text().endsWith("Z2"));
  EXPECT_EQ(className(), "1-1組");
  EXPECT_EQ(gUndo.ItteDepth, 1);

  emit m.menu("menuItte").menu()->aboutToShow();
  EXPECT_EQ(m.menu("menuIttebar").Caption(), " ( 1手記憶)");
  choose("menuItteModosi");
  EXPECT_EQ(className(), "1-1組") << "nothing undone while the window holds the timetable";
  EXPECT_EQ(gUndo.ItteDepth, 1);

  w->Command1[2]->click();  // キャンセル
  QCoreApplication::processEvents();
  ASSERT_FALSE(isLoaded("frmsinki"));
  EXPECT_EQ(gUndo.ItteDepth, 0);
  EXPECT_EQ(gUndo.ItteMode, kItteUnlimited);
  rename("1-1A");
  m.subMenuSET();
  emit m.menu("menuItte").menu()->aboutToShow();
  choose("menuItteModosi");
  EXPECT_EQ(className(), "1-1組");
}

TEST_F(Sinki, AnExamFrameNamesItselfAndTheTimetable) {
  mdi2018& m = makeMain();
  SchoolBuilder b(5, 6);
  b.addClass();
  gData.ClassTbl[1].Gakunen = "１年";
  gData.AppState = kAppLoaded;
  frmsinki* w = open(kSinkiExam);
  EXPECT_EQ(w->Caption(), "試験時間割の作成");
  EXPECT_EQ(w->Frame3->title().toStdString(), "試験時間の設定");
  EXPECT_EQ(w->Label2[0]->text().toStdString(), "試験の日数");
  expectTextsFit(w, "exam frame");
  w->Command1[0]->click();
  EXPECT_EQ(m.Caption(), std::string(kMainCaption) + "(試験時間割)");
  EXPECT_EQ(gData.ClassCnt, 2);
  // The grade overview follows.
  EXPECT_TRUE(isLoaded("frmTestV"));
}

}  // namespace
}  // namespace hm::test
