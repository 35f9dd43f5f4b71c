// The name set-up windows as a user drives them: the wizard's pages, the two
// set-ups from files and the name import.
#include "common/itte.h"
#include "common/names/namecolor.h"
#include "editors/editorsinit.h"
#include "master/frmmastera.h"
#include "platform/qt/flex_grid.h"
#include "tests/mainwin/when_shown.h"
#include "tests/setup/setup_fixture.h"

namespace hm::test {
namespace {

const std::string kHme = std::string(HM_TEST_DATA) + "/part_small.hme";

class SetteiWZWin : public SetupTest {
 protected:
  frmSetteiWZ* openWZ() {
    makeMain();
    gData.AppState = kAppLoaded;
    sFormOpen("frmSetteiWZ");
    return find<frmSetteiWZ>("frmSetteiWZ");
  }
  // Teachers 旧先生 registered before the set-up.
  void oldTeachers() { csvTeaNameGET(textFile("old.txt", {"旧先生"})); }
};

TEST_F(SetteiWZWin, PagesAsAJuniorHighSchoolGoesThroughThem) {
  SaveSetting(kAppName, "USER", "TYUU", "1");
  oldTeachers();
  gUndo.ItteMode = kItteUnlimited;
  frmSetteiWZ* w = openWZ();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "簡単設定");
  EXPECT_EQ(gData.BusyState, kBusyRun);
  EXPECT_FALSE(main->isEnabled());
  EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(w->Text1[0]->text().toStdString(), "3");
  EXPECT_FALSE(w->Text1[0]->isEnabled());
  expectTextsFit(w, "class page");

  // A refused grade count stops 次へ on the page.
  w->OptClass[0]->click();
  w->Text1[0]->setText("30");
  w->ComTUGI[0]->click();
  EXPECT_EQ(w->page(), kWZClass);
  EXPECT_EQ(dialogs.messages().back().rfind("学年数は１～２４", 0), 0u);
  w->Text1[0]->setText(QString::fromUtf8("３"));
  w->Text1[1]->setText("2");
  w->ComTUGI[0]->click();
  ASSERT_EQ(w->page(), kWZLesson);
  expectTextsFit(w, "subject page");
  w->OptLesson[0]->click();
  w->ComTUGI[1]->click();
  ASSERT_EQ(w->page(), kWZTeach);
  EXPECT_EQ(w->LabelClass->text().toStdString(), "クラスの設定：クラスを自動設定（例：１－１)");
  EXPECT_EQ(w->LabelLesson->text().toStdString(), "科目の設定：科目名セットを読込む（中学校)");
  expectTextsFit(w, "teacher page");
  w->ComMae[2]->click();
  EXPECT_EQ(w->page(), kWZLesson);
  w->ComTUGI[1]->click();

  // A damaged teacher file keeps the teachers there were.
  w->OptTeach[2]->click();
  w->TextCSVFile[2]->setText(QString::fromStdString(textFile("bad.txt", {"佐藤,,,,,,,,,,色"})));
  dialogs.shown.clear();
  dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::No};
  w->ComTUGI[2]->click();
  EXPECT_FALSE(isLoaded("frmSetteiWZ"));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].title, "データファイル読み込みエラー");
  ASSERT_EQ(gData.TeachCnt, 1);
  EXPECT_EQ(Trim(gData.TeachTbl[1].Name), "旧先生");
  EXPECT_GE(gData.ClassCnt, 6);
  EXPECT_EQ(Trim(gData.LessonTbl[1].Name), "国語");
  EXPECT_EQ(gUndo.ItteDepth, 0);  // the set-up cannot be undone
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_EQ(gData.DataChanged, 1);
}

TEST_F(SetteiWZWin, ATimetableFileForClassesFillsTheLaterPages) {
  frmSetteiWZ* w = openWZ();
  w->OptClass[1]->click();
  EXPECT_TRUE(w->TextJikanFile[0]->isEnabled());
  dialogs.fileAnswers = {kHme};
  w->ComJikanFile[0]->click();
  w->ComTUGI[0]->click();
  ASSERT_EQ(w->page(), kWZLesson);
  EXPECT_TRUE(w->OptLesson[1]->isChecked());
  EXPECT_EQ(w->TextJikanFile[1]->text().toStdString(), kHme);
  EXPECT_EQ(w->TextJikanFile[2]->text().toStdString(), kHme);
  w->ComTUGI[1]->click();
  EXPECT_TRUE(w->OptTeach[1]->isChecked());
  // Yes to the easy lesson setting: its window takes over the busy program;
  // cancelling it ends the set-up idle.
  dialogs.msgAnswers = {MsgAnswer::Yes};
  w->ComTUGI[2]->click();
  EXPECT_EQ(gData.ClassCnt, 2);
  EXPECT_EQ(gData.TeachCnt, 2);
  auto* k = find<frmSetteiWZ2>("frmSetteiWZ2");
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(gData.BusyState, kBusyRun);
  EXPECT_FALSE(main->isEnabled());
  dialogs.msgAnswers = {MsgAnswer::Yes};  // 変更を無効にしてよろしいですか, when grades had to be found
  k->ComMAE->click();
  EXPECT_FALSE(isLoaded("frmSetteiWZ2"));
  EXPECT_EQ(gData.ClassCnt, 2);  // the names of the set-up stay
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_TRUE(main->isEnabled());
  EXPECT_TRUE(isLoaded("frmAutoReport"));
}

TEST_F(SetteiWZWin, EverythingLaterAsksNothingAboutTheEasySetting) {
  frmSetteiWZ* w = openWZ();
  w->OptClass[3]->click();
  w->ComTUGI[0]->click();
  w->ComTUGI[1]->click();  // no option: later
  w->ComTUGI[2]->click();
  EXPECT_FALSE(isLoaded("frmSetteiWZ"));
  EXPECT_EQ(
      dialogs.messages(),
      std::vector<std::string>{"設定を終わったあとで、授業の簡単設定を行うと、学年単位に授業を一括登録できます。"});
  EXPECT_EQ(gData.AppState, kAppLoaded);

  // ｷｬﾝｾﾙ gives the state back.
  gData.AppState = kAppNoData;
  sFormOpen("frmSetteiWZ");
  find<frmSetteiWZ>("frmSetteiWZ")->ComMae[0]->click();
  EXPECT_FALSE(isLoaded("frmSetteiWZ"));
  EXPECT_EQ(gData.AppState, kAppNoData);
}

TEST_F(SetteiWZWin, TheSetUpFromTimetableFilesFillsEveryEmptyBoxWithOneChoice) {
  makeMain();
  sFormOpen("frmSetteiWZ1b");
  auto* w = find<frmSetteiWZ1b>("frmSetteiWZ1b");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "時間割ファイルからの簡単設定");
  expectTextsFit(w, "timetable files");
  EXPECT_FALSE(w->TextCSVFile[0]->isEnabled());
  w->Chk[0]->click();
  dialogs.fileAnswers = {kHme};
  w->ComCSVFile[0]->click();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w->TextCSVFile[i]->text().toStdString(), kHme) << i;
  w->Chk[2]->click();
  dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::Yes};  // the message for empty kinds
  w->ComTUGI2->click();
  EXPECT_FALSE(isLoaded("frmSetteiWZ1b"));
  EXPECT_EQ(gData.ClassCnt, 2);
  EXPECT_EQ(gData.TeachCnt, 2);
  EXPECT_EQ(gData.RoomCnt, 0);
  EXPECT_EQ(dialogs.messages().back(),
            "設定を終わったあとで、授業の簡単設定を行うと、学年単位に授業を一括登録できます。");
}

TEST_F(SetteiWZWin, TheSetUpFromSpreadsheetOutput) {
  makeMain();
  sFormOpen("frmSetteiWZ1a");
  auto* w = find<frmSetteiWZ1a>("frmSetteiWZ1a");
  ASSERT_NE(w, nullptr);
  expectTextsFit(w, "spreadsheet output");
  EXPECT_TRUE(w->chkRoomOP1->isChecked());
  w->Chk[0]->click();
  w->Chk[3]->click();
  EXPECT_TRUE(w->chkRoomOP1->isEnabled());
  w->Chk[3]->click();
  EXPECT_FALSE(w->chkRoomOP1->isEnabled());
  w->ComTUGI2->click();
  EXPECT_EQ(dialogs.messages().back(), "読み込むテキストファイルを指定してください。");
  EXPECT_TRUE(isLoaded("frmSetteiWZ1a"));
  w->TextCSVFile[0]->setText(QString::fromStdString(textFile("c.txt", {"1-1", "1-2"})));
  dialogs.msgAnswers = {MsgAnswer::OK};
  w->ComTUGI2->click();
  EXPECT_FALSE(isLoaded("frmSetteiWZ1a"));
  EXPECT_EQ(gData.ClassCnt, 2);
  EXPECT_EQ(gData.RoomCnt, 2);  // one home room per class
}

TEST_F(SetteiWZWin, AClassImportIsOneStepThatUndoTakesBack) {
  makeMain();
  gUndo.ItteMode = kItteUnlimited;
  gData.AppState = kAppLoaded;
  csvClsNameGET(textFile("o.txt", {"１－１"}), 1);
  sFormOpen("frmMeisyoAdd");
  auto* w = find<frmMeisyoAdd>("frmMeisyoAdd");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Caption(), "ファイルからの名称取込");
  EXPECT_FALSE(w->Meisyou->isVisible());
  expectTextsFit(w, "import");
  w->Meisyou->setText(QString::fromUtf8("クラス"));
  w->OptClass[2]->click();
  dialogs.fileAnswers = {textFile("c.txt", {"２－１", "２－２"})};
  w->ComCSVFile->click();
  w->ComTUGI0->click();
  EXPECT_FALSE(isLoaded("frmMeisyoAdd"));
  EXPECT_EQ(gData.ClassCnt, 3);
  EXPECT_EQ(gData.RoomCnt, 3);
  EXPECT_EQ(gUndo.ItteDepth, 1);
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  EXPECT_TRUE(main->isEnabled());
  sItteModosu();
  EXPECT_EQ(gData.ClassCnt, 1);
  EXPECT_EQ(gData.RoomCnt, 1);
}

}  // namespace
}  // namespace hm::test

namespace hm::test {
namespace {

TEST_F(SetteiWZWin, GakujiIniInItsAutomaticModeTicksAndFillsTheKinds) {
  makeMain();
  gData.AplPath = dir.string() + "/";
  const std::string cls = textFile("クラス.txt", {"1-1"});
  const std::string rom = textFile("教室.txt", {"理科室"});
  textFile("gakuji.ini", {"INIT=AUTO", "CLASS=" + cls, "ROOM=" + rom});
  sFormOpen("frmSetteiWZ1a");
  auto* a = find<frmSetteiWZ1a>("frmSetteiWZ1a");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->Chk[0]->isChecked());
  EXPECT_TRUE(a->Chk[3]->isChecked());
  EXPECT_FALSE(a->Chk[1]->isChecked());
  EXPECT_EQ(a->TextCSVFile[3]->text().toStdString(), rom);
  EXPECT_TRUE(a->chkRoomOP1->isEnabled());
  EXPECT_TRUE(a->ComCSVFile[0]->isEnabled());
  ASSERT_EQ(gUi.GuideCnt, 1);
  const std::string guide = gUi.GuideMsg[1];
  a->ComMae0->click();
  EXPECT_FALSE(isLoaded("frmSetteiWZ1a"));

  // The twin shares the shown-once guide: it queues none.
  sFormOpen("frmSetteiWZ1b");
  EXPECT_EQ(gUi.GuideMsg[1], guide);

  // The wizard takes the same files on its class page.
  find<frmSetteiWZ1b>("frmSetteiWZ1b")->ComMae0->click();
  sFormOpen("frmSetteiWZ");
  auto* w = find<frmSetteiWZ>("frmSetteiWZ");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->OptClass[2]->isChecked());
  EXPECT_EQ(w->TextCSVFile[0]->text().toStdString(), cls);
  EXPECT_TRUE(w->TextCSVFile[3]->isEnabled());

  // The close box asks; Cancel keeps the page as it is.
  w->ComTUGI[0]->click();
  ASSERT_EQ(w->page(), kWZLesson);
  dialogs.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_FALSE(w->Unload());
  EXPECT_TRUE(isLoaded("frmSetteiWZ"));
  EXPECT_EQ(w->page(), kWZLesson);
  EXPECT_EQ(dialogs.shown.back().text, "簡単設定の内容を有効にして終了しますか");
}

// F1 asks for help as the help menu does in whatever window has the focus:
// the main window, a child window, and the name set-up wizard opened modally
// from its menu, on a frame whose tip promises it; a dialog that opens its
// own topic on F1 (a sort dialog) keeps it. Without a help viewer the help
// menu's message says so.
TEST_F(SetteiWZWin, F1InEveryWindowAsksForHelpAsTheHelpMenuDoes) {
  sMasterInit();
  makeMain().show();
  main->activateWindow();
  gData.AppState = kAppLoaded;
  std::vector<std::pair<std::string, int>> asked;
  setHelpOpenHook([&asked](const std::string& file, int topic) {
    asked.emplace_back(file, topic);
    return true;
  });
  main->menu("menuHelp").Click();
  ASSERT_EQ(asked.size(), 1u);
  const auto byMenu = asked.front();
  EXPECT_EQ(byMenu, (std::pair<std::string, int>{"./devidada2018.hlp", 0}));
  auto pressF1 = [&asked](QWidget* on) {
    asked.clear();
    QTest::keyClick(on, Qt::Key_F1);
    return asked;
  };
  using Asked = std::vector<std::pair<std::string, int>>;

  EXPECT_EQ(pressF1(main), Asked{byMenu}) << "main window";
  sInfoShow();
  Form* status = fFormFind("frmAutoReport");
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(pressF1(status), Asked{byMenu}) << "child window";

  Asked inWizard;
  QString tip;
  sWhenShown("frmSetteiWZ", [&](Form& f) {
    auto& w = static_cast<frmSetteiWZ&>(f);
    tip = w.FClass->toolTip();
    inWizard = pressF1(w.FClass);
    w.ComMae[0]->click();
  });
  main->menu("menuKantan").Click();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !isLoaded("frmSetteiWZ"); }));
  EXPECT_EQ(tip.toStdString(), "Ｆ１キーでヘルプ表示");
  EXPECT_FALSE(isLoaded("frmSetteiWZ"));
  EXPECT_EQ(inWizard, Asked{byMenu}) << "modal wizard";

  Asked inSort;
  sWhenShown("frmCSort", [&](Form& w) {
    inSort = pressF1(&w);
    w.Unload();
  });
  fFormShow("frmCSort", true);
  EXPECT_EQ(inSort, (Asked{{"./devidada2018.hlp", 2107}})) << "the sort dialog's own topic";
  // The subject sort dialog's 検 索 has a topic of its own.
  Asked onSearch;
  sWhenShown("frmLSort", [&](Form& w) {
    QPushButton* search = nullptr;
    for (QPushButton* b : w.findChildren<QPushButton*>())
      if (b->text() == QString::fromUtf8("検 索")) search = b;
    if (search) onSearch = pressF1(search);
    inSort = pressF1(&w);
    w.Unload();
  });
  fFormShow("frmLSort", true);
  EXPECT_EQ(onSearch, (Asked{{"./devidada2018.hlp", 2210}})) << "検 索";

  // A window whose help button opens a topic of its own gives F1 that topic,
  // with the focus on its grid (which takes other keys) or on the window.
  sEditorsInit();
  const std::pair<const char*, int> own[] = {{"frmJyugyo", 2400}, {"frmSJyugyo", 2440}, {"frmSetteiWZ2", 1710}};
  for (const auto& [name, topic] : own) {
    if (std::string(name) == "frmSetteiWZ2") sKantanKeepStart();
    Form* f = sFormOpen(name);
    ASSERT_NE(f, nullptr) << name;
    auto* grid = f->findChild<FlexGrid*>();
    ASSERT_NE(grid, nullptr) << name;
    for (QWidget* on : {static_cast<QWidget*>(grid), static_cast<QWidget*>(f)}) {
      EXPECT_EQ(pressF1(on), (Asked{{"./devidada2018.hlp", topic}})) << name << (on == grid ? " grid" : "");
    }
    f->Unload();
  }
  setHelpOpenHook(nullptr);
  dialogs.shown.clear();
  QTest::keyClick(main, Qt::Key_F1);
  ASSERT_EQ(dialogs.messages(), std::vector<std::string>{"ヘルプを開くことができません"});
  EXPECT_EQ(dialogs.shown.back().title, "WindowsHelp Error");

  // F1 pressed again while that message is up opens no second one over it.
  struct F1WhileUp : ScriptedDialogs {
    QWidget* on = nullptr;
    MsgAnswer msgBox(const MsgBoxRequest& r) override {
      const MsgAnswer a = ScriptedDialogs::msgBox(r);
      if (shown.size() == 1) QTest::keyClick(on, Qt::Key_F1);
      return a;
    }
  } up;
  up.on = main;
  ScopedDialogService scope(&up);
  QTest::keyClick(main, Qt::Key_F1);
  EXPECT_EQ(up.messages(), std::vector<std::string>{"ヘルプを開くことができません"});
  up.shown.clear();
  QTest::keyClick(main, Qt::Key_F1);
  EXPECT_EQ(up.messages().size(), 1u) << "the next F1 after the message asks again";
}

}  // namespace
}  // namespace hm::test
namespace hm::test {
namespace {

// Each page the wizard brings up gives the focus to its first control, an
// option group at its selected option, so the next key works there: Down
// selects the option after it, Return presses the focused 次へ or 戻る.
TEST_F(SetteiWZWin, EachPageShownTakesTheKeysAtItsFirstControl) {
  frmSetteiWZ* w = openWZ();
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  auto press = [](int key) {
    QWidget* f = QApplication::focusWidget();
    if (f) QTest::keyClick(f, static_cast<Qt::Key>(key));
    return f != nullptr;
  };
  auto focused = [] { return QApplication::focusWidget(); };
  // A timetable file for the classes selects it for the subjects as well.
  w->OptClass[1]->click();
  dialogs.fileAnswers = {kHme};
  w->ComJikanFile[0]->click();
  struct Step {
    QAbstractButton* button;  // pressed with Return
    int page;
    QWidget* focus;
  };
  const Step steps[] = {
      {w->ComTUGI[0], kWZLesson, w->OptLesson[1]},
      {w->ComTUGI[1], kWZTeach, w->OptTeach[1]},
      {w->ComMae[2], kWZLesson, w->OptLesson[1]},
      {w->ComMae[1], kWZClass, w->OptClass[1]},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button->text().toStdString());
    s.button->setFocus();
    ASSERT_TRUE(press(Qt::Key_Return));
    ASSERT_EQ(w->page(), s.page);
    EXPECT_EQ(focused(), s.focus);
  }
  // A page without a selected option: its first option, where Down selects
  // the next one.
  w->OptClass[3]->click();
  w->ComTUGI[0]->setFocus();
  ASSERT_TRUE(press(Qt::Key_Return));
  ASSERT_EQ(w->page(), kWZLesson);
  w->ComMae[1]->setFocus();
  ASSERT_TRUE(press(Qt::Key_Return));
  EXPECT_EQ(focused(), w->OptClass[3]);
  ASSERT_TRUE(press(Qt::Key_Down));
  EXPECT_TRUE(w->OptClass[0]->isChecked()) << "Down goes round to the first option";
  EXPECT_TRUE(w->Text1[0]->isEnabled());
  w->ComMae[0]->click();
}

}  // namespace
}  // namespace hm::test
