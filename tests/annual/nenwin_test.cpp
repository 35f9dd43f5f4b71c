// harumonen as a user meets it: the main window's file commands, the recent
// list, the start-up dialog, the new-record dialog, the status window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPaintEvent>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <tuple>

#include "annual/core/nendata.h"
#include "annual/core/nencalendar.h"
#include "annual/core/nenfile.h"
#include "annual/core/nenjisu.h"
#include "annual/core/nenrecord.h"
#include "annual/core/nenttread.h"
#include "annual/core/nenui.h"
#include "annual/fmdinenkan.h"
#include "annual/nencalset.h"
#include "annual/nenday2.h"
#include "annual/nenjisuwin.h"
#include "annual/nenoutwin.h"
#include "annual/core/nenout.h"
#include "annual/core/nenhelp.h"
#include "annual/nenforms.h"
#include "annual/nenkikan.h"
#include "annual/nenwin.h"
#include "mainwin/formopen.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/twips.h"
#include "platform/print_script.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "tests/annual/nen_fixture.h"
#include "tests/platform/no_new_files.h"
#include "tests/platform/own_temp.h"
#include "tests/platform/watched_dialogs.h"
#include "tests/platform_qt/queued_keys.h"
#include "tests/platform_qt/start_close.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm::nen {
namespace {

namespace fs = std::filesystem;
using test::expectTextsFit;

class NenWin : public ::testing::Test {
protected:
  void SetUp() override {
    nenTestBegin(&settings, &dlg, [this] {
      if (onDoEvents) onDoEvents();
      sMessageLoopTurn();
    });
  }
  void TearDown() override {
    // The test's own steps die with its body.
    onDoEvents = nullptr;
    dlg.onMessage = nullptr;
    nenTestEnd(main);
  }
  fmdiNenkan& makeMain(const std::string& commandLine = "") {
    // A second one would outlive the test and keep the activation from the
    // next test's windows.
    EXPECT_TRUE(main.isNull()) << "one main window a test";
    main = new fmdiNenkan(commandLine);
    main->Show();
    return *main;
  }
  std::vector<std::string> recentCaptions() {
    std::vector<std::string> out;
    MenuArray& r = *main->menus().array("menuRecent");
    for (int k = 1; r.exists(k); ++k) out.push_back(r(k).Caption());
    return out;
  }
  // A new record of 2024 on golden.hme through the dialog.
  void newRecord() { ASSERT_TRUE(nenNewRecord(*main)); }
  // The main window with a new record of 2024 whose every day from 1/1 to
  // 12/31 has its lessons entered.
  void newRecordWithTheYearEntered() {
    makeMain();
    ASSERT_TRUE(nenNewRecordEntered(*main, {1, 1, 12, 31}));
  }
  // 授業実績入力: the month view in lesson-record mode.
  frmCalSet* recordView() {
    main->fmdiJissekiItem_Click(11);
    return qobject_cast<frmCalSet*>(fFormFind("frmCalSet"));
  }
  // The day window of day d, opened over the view as the view's day boxes
  // open it.
  static frmCalChilSet2* dayWindow(frmCalSet& view, int d) {
    view.dayPrepare(d, 0);
    auto* w = new frmCalChilSet2;
    w->Show();
    return w;
  }
  // The main window's close asked twice while road runs (nenwin_test below).
  std::vector<std::string> mainClosesDuring(const std::function<void()>& road);
  // The first two classes' records of a new record printed on the PDF
  // printer into pdf, by the menus, the output choice and the class choice.
  void printClassRecords(const std::string& pdf) { printOnThePdfPrinter(1, pdf); }
  // The same road for the output choice's button: 1 the class records, 6 the
  // summary table, whose subject choice then takes every subject. An empty
  // pdf cancels the PDF printer's save dialog.
  void printOnThePdfPrinter(int button, const std::string& pdf) {
    NenPdfPrinter prn;
    ASSERT_TRUE(prn.ready());
    newRecordWithTheYearEntered();
    main->fmdiFileItem_Click(5);
    auto* choice = qobject_cast<frmSenPrn1*>(fFormFind("frmSenPrn1"));
    ASSERT_TRUE(choice);
    choice->comSenakuPrn1_Click(button);
    auto* cls = qobject_cast<fmdcPrnFrmSel*>(fFormFind("fmdcPrnFrm2"));
    ASSERT_TRUE(cls);
    cls->chkSen[1]->setChecked(true);
    cls->chkSen[2]->setChecked(true);
    dlg.fileAnswers = {pdf};
    cls->comSen_Click(0);
    if (auto* sub = qobject_cast<fmdcPrnFrmSel*>(fFormFind("fmdcPrnFrm6")); sub && sub->isVisible()) {
      sub->comSen_Click(2);
      sub->comSen_Click(0);
    }
  }
  // The scripted answers; onMessage runs as a message box comes up, for what
  // a user does before answering it.
  struct Dialogs : ScriptedDialogs {
    std::function<void(const MsgBoxRequest&)> onMessage;
    MsgAnswer msgBox(const MsgBoxRequest& req) override {
      if (onMessage) onMessage(req);
      return ScriptedDialogs::msgBox(req);
    }
  };
  MemorySettingsStore settings;
  Dialogs dlg;
  // Runs at every turn of the message loop, for what happens meanwhile.
  std::function<void()> onDoEvents;
  QPointer<fmdiNenkan> main;
  const test::OwnTempDir tmp{"nenwin"};
  const fs::path& dir = tmp.path();
};

TEST_F(NenWin, RecentListKeepsMostRecentFirst) {
  SaveSetting("harumonen", "Recent", "Max", "3");
  SaveSetting("harumonen", "Recent", "Num", "5");
  for (int k = 1; k <= 5; ++k) SaveSetting("harumonen", "Recent", std::to_string(k), "f" + std::to_string(k));
  makeMain();
  EXPECT_EQ(recentCaptions(), (std::vector<std::string>{"f1", "f2", "f3", "f4", "f5"}));
  main->subNenRecentAdd("new");
  EXPECT_EQ(recentCaptions(), (std::vector<std::string>{"new", "f1", "f2", "f3", "f4"}));
  main->subNenRecentAdd("f2");
  EXPECT_EQ(recentCaptions(), (std::vector<std::string>{"f2", "new", "f1", "f3", "f4"}));
  // A recent entry whose file is gone says so and stays where it is.
  main->menuRecent_Click(3);
  EXPECT_EQ(dlg.messages().back(), "ファイルが見つかりません。新規に年間実績を開始するか、ファイルを指定しなおしてください");
  EXPECT_EQ(recentCaptions()[2], "f1");
}

TEST_F(NenWin, MenusFollowTheRecordAndThePrintLock) {
  makeMain();
  MenuArray& file = *main->menus().array("fmdiFileItem");
  EXPECT_FALSE(file(2).Enabled());
  EXPECT_FALSE(main->menu("menuJisseki").Enabled());
  EXPECT_FALSE(main->toolButton("save")->isEnabled());
  EXPECT_EQ(main->Caption(), "ハルモのルカノ時間割 年間実績");
  newRecord();
  EXPECT_EQ(main->Caption(), "ハルモのルカノ時間割 年間実績 (新規)");
  EXPECT_TRUE(file(5).Enabled());
  EXPECT_TRUE(main->menu("menuSyukei").Enabled());
  EXPECT_TRUE(main->toolButton("print")->isEnabled());
  Form* report = fFormFind("frmReport");
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->Visible());
  main->mdiMenuSave();
  main->mdiMenuLock();
  EXPECT_FALSE(main->menu("menuJisseki").Enabled());
  EXPECT_FALSE(report->Visible());
  main->mdiMenuRestore();
  EXPECT_TRUE(main->menu("menuJisseki").Enabled());
  EXPECT_TRUE(report->Visible());
  expectTextsFit(report, "status");

  // The status window of a 5 × 6 timetable just set up.
  const std::vector<NenReportLine> lines = fNenReportLines();
  EXPECT_EQ(lines[0].text, "基本設定：  5日 ×  6時間");
  EXPECT_EQ(lines[7].text, " 2024  ( 2024/4/01 - 2025/3/31 )");
  EXPECT_EQ(lines[9].text, "(新規)");
  EXPECT_EQ(lines[10].text, "[対象時間割ファイル名]");
  EXPECT_EQ(lines[11].text, nenGolden());
}

TEST_F(NenWin, NewRecordChecksInOrder) {
  makeMain();
  struct Case {
    const char* year;
    std::string path;
    const char* message;
  } cases[] = {
      {"1900", nenGolden(), "年度を西暦４桁(1901～2099)で入力してください"},
      {"2100", nenGolden(), "年度を西暦４桁(1901～2099)で入力してください"},
      {"abc", nenGolden(), "年度を西暦４桁(1901～2099)で入力してください"},
      {"", nenGolden(), "年度を西暦４桁(1901～2099)で入力してください"},
      {"1901", "", "参照ボタンをクリックして、時間割ファイルを入力してください"},
      {"2099", "/nowhere/x.hme", "入力された時間割ファイルが見つかりません"},
  };
  main->fmdiFileItem_Click(0);
  auto* s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
  ASSERT_TRUE(s);
  expectTextsFit(s);
  for (const Case& c : cases) {
    s->txtNendo->setText(QString::fromUtf8(c.year));
    s->txtJikanFile->setText(QString::fromStdString(c.path));
    s->ComOkCan[0]->click();
    ASSERT_EQ(fFormFind("frmSinki"), s) << c.year;
    EXPECT_EQ(dlg.messages().back(), c.message) << c.year;
    EXPECT_EQ(dlg.shown.back().title, "年間実績の設定（入力エラー）");
  }
  s->ComOkCan[1]->click();
  EXPECT_FALSE(fFormFind("frmSinki"));
  newRecord();
  EXPECT_EQ(gNen.st.modified, 1) << "the record built by O K is one to save";
  dlg.msgAnswers = {MsgAnswer::No};  // 新規作成's save question
  main->fmdiFileItem_Click(0);
  s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->txtNendo->text().toStdString(), " 2024");
}

TEST_F(NenWin, SaveQuestionAndAFailedOpenKeepTheRecord) {
  makeMain();
  newRecord();
  const std::string good = (dir / "good.hmj").string();
  dlg.fileAnswers.push_back(good);
  main->fmdiFileItem_Click(3);
  EXPECT_EQ(main->Caption(), "ハルモのルカノ時間割 年間実績 " + good);
  gNen.st.modified = 1;

  // Cancel keeps everything; Yes whose save dialog is cancelled stops too.
  dlg.msgAnswers.push_back(MsgAnswer::Cancel);
  main->fmdiFileItem_Click(1);
  EXPECT_EQ(gNen.st.modified, 1);
  gNen.st.recordFile.clear();
  dlg.msgAnswers.push_back(MsgAnswer::Yes);
  dlg.fileAnswers.push_back("");  // the save's name dialog cancelled
  const std::size_t before = dlg.shown.size();
  main->fmdiFileItem_Click(1);
  EXPECT_EQ(gNen.st.modified, 1);
  EXPECT_EQ(dlg.shown.size(), before + 2);  // the question and the save dialog, no open dialog
  gNen.st.recordFile = good;

  // No clears the flag; then a damaged record opened over the good one.
  const std::string bad = (dir / "bad.hmj").string();
  ASSERT_EQ(fWriteTextCp932(bad, "2024,\"\",\"\"\r\n"), 0);
  dlg.msgAnswers.push_back(MsgAnswer::No);
  dlg.fileAnswers.push_back(bad);
  main->fmdiFileItem_Click(1);
  EXPECT_EQ(gNen.st.modified, 0);
  EXPECT_EQ(gNen.st.recordFile, good);
  EXPECT_EQ(main->Caption(), "ハルモのルカノ時間割 年間実績 " + good);
  EXPECT_EQ(gNen.head.year, 2024);
  EXPECT_EQ(gNen.calendar.size(), 367u);
}

TEST_F(NenWin, PlanFileIsSavedAsARecordBesideIt) {
  makeMain();
  newRecord();
  const std::string plan = (dir / "x.hmn").string();
  gNen.st.workPath = plan;
  ASSERT_EQ(subNenFileWrite(), 0);
  std::string planBytes;
  ASSERT_EQ(fReadBytes(plan, planBytes), 0);
  dlg.fileAnswers.push_back(plan);
  main->fmdiFileItem_Click(1);
  EXPECT_EQ(dlg.messages().back(),
            "年間計画ファイル(.hmn)を読み込みました。保存の際には年間実績ファイル(.hmj)として拡張子が変わって保存されます");
  const std::string record = (dir / "x.hmj").string();
  EXPECT_EQ(main->Caption(), "ハルモのルカノ時間割 年間実績 " + record);
  main->fmdiFileItem_Click(2);
  EXPECT_TRUE(fs::exists(record));
  std::string after;
  ASSERT_EQ(fReadBytes(plan, after), 0);
  EXPECT_EQ(after, planBytes);
}

TEST_F(NenWin, NewUserStartsARecordSavesItAndOpensItAgain) {
  makeMain();
  // The progress window as the file operations show it.
  nenUi().progressShow(nenGolden() + "を読み込み中です");
  auto* msg = qobject_cast<frmMsg*>(fFormFind("frmMsg"));
  ASSERT_TRUE(msg);
  expectTextsFit(msg, "progress");
  nenUi().progressClose();
  fFormShow("frmKidou", false);
  auto* kidou = qobject_cast<frmKidou*>(fFormFind("frmKidou"));
  ASSERT_TRUE(kidou);
  EXPECT_FALSE(kidou->Combo1->isVisible());
  EXPECT_FALSE(kidou->Command1[1]->isEnabled());
  expectTextsFit(kidou, "start-up");
  EXPECT_FALSE(kidou->grab().toImage().isNull());
  kidou->Command1[0]->click();
  EXPECT_FALSE(fFormFind("frmKidou"));
  auto* s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
  ASSERT_TRUE(s);
  nenSinkiTake(*s);
  const std::string saved = (dir / "year.hmj").string();
  dlg.fileAnswers.push_back(saved);
  main->fmdiFileItem_Click(2);
  ASSERT_TRUE(fs::exists(saved));
  expectTextsFit(main.data(), "main");
  const QImage shot = main->grab().toImage();
  EXPECT_FALSE(shot.isNull());
  EXPECT_NE(shot.pixel(5, 5), shot.pixel(shot.width() / 2, shot.height() / 2));
  delete main.data();
  for (const FormInfo& f : loadedForms()) unloadForm(f.id);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  gNen = NenData{};
  makeMain(saved);
  EXPECT_EQ(main->Caption(), "ハルモのルカノ時間割 年間実績 " + saved);
  EXPECT_EQ(gNen.head.year, 2024);
  EXPECT_TRUE(main->menu("menuJisseki").Enabled());
  // The start-up dialog now offers the record saved last.
  fFormShow("frmKidou", false);
  kidou = qobject_cast<frmKidou*>(fFormFind("frmKidou"));
  ASSERT_TRUE(kidou);
  EXPECT_TRUE(kidou->Command1[1]->isEnabled());
  EXPECT_EQ(kidou->Command1[1]->toolTip().toStdString(), saved + "を開きます");
  EXPECT_EQ(kidou->Combo1->itemText(0).toStdString(), "以前の年間実績ファイルを指定");
}


TEST_F(NenWin, BulkInputOverAReversedRangeThenTheMonthView) {
  makeMain();
  newRecord();
  main->fmdiJissekiItem_Click(12);
  auto* k = qobject_cast<frmKikanRange*>(fFormFind("frmKikan2"));
  ASSERT_TRUE(k);
  EXPECT_EQ(k->Caption(), "授業実績一括入力");
  EXPECT_EQ(k->Label2[0]->text().toStdString(), "入力開始日付");
  EXPECT_EQ(k->cmbNenGetu[0]->currentText().toStdString(), "2024/4");
  EXPECT_EQ(k->hinichi[1]->currentText().toStdString(), " 1");
  EXPECT_FALSE(k->changed);
  expectTextsFit(k, "range");
  k->cmbNenGetu[0]->setCurrentIndex(2);
  EXPECT_EQ(k->hinichi[0]->count(), 30);
  k->hinichi[0]->setCurrentIndex(9);  // 2024/6/10
  k->cmbNenGetu[1]->setCurrentIndex(1);
  EXPECT_EQ(k->hinichi[1]->currentText().toStdString(), "31");
  k->hinichi[1]->setCurrentIndex(2);  // 2024/5/3
  gNen.st.modified = 0;
  k->ComOkCancel[0]->click();
  EXPECT_FALSE(fFormFind("frmKikan2"));
  EXPECT_EQ(gNen.st.rangeStartMonth, "2024/5");
  EXPECT_EQ(gNen.st.rangeEndDay, "10");
  EXPECT_EQ(gNen.st.modified, 1);
  const int d = fNenDayIndex(2024, {2024, 5, 13});
  EXPECT_EQ(gNen.jisseki[d].entryCount, gNen.names.clsCount);
  auto* view = qobject_cast<frmCalSet*>(fFormFind("frmCalSet"));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Caption(), "授業実績の入力");
  EXPECT_EQ(view->cmbNenGetu->currentIndex(), 1);
  expectTextsFit(view, "month");

  // The next range window shows the last range.
  main->fmdiJissekiItem_Click(1);
  auto* h = qobject_cast<frmKikanRange*>(fFormFind("frmKikan3"));
  ASSERT_TRUE(h);
  EXPECT_FALSE(fFormFind("frmCalSet"));
  EXPECT_EQ(h->Caption(), "休業一括入力");
  EXPECT_EQ(h->hinichi[0]->currentText().toStdString(), " 3");
  EXPECT_EQ(h->cmbNenGetu[1]->currentText().toStdString(), "2024/6");
  // A list without a selection: the warning, the window stays.
  h->hinichi[0]->setCurrentIndex(-1);
  h->ComOkCancel[0]->click();
  EXPECT_EQ(dlg.messages().back(), "期間の指定で未入力の部分があります");
  EXPECT_TRUE(fFormFind("frmKikan3"));
  // The close box after a change asks; Cancel keeps the window, No closes
  // it with nothing done.
  dlg.msgAnswers = {MsgAnswer::Cancel, MsgAnswer::No};
  const auto before = gNen.calendar;
  h->Unload();
  EXPECT_EQ(dlg.messages().back(), "指定期間に休業を一括して設定しますか？");
  EXPECT_TRUE(fFormFind("frmKikan3"));
  h->Unload();
  EXPECT_FALSE(fFormFind("frmKikan3"));
  EXPECT_EQ(gNen.calendar[d].status, before[d].status);
}

// 授業実績一括入力's O K with the main close batched right after it: the
// close waits for the O K's road, so its question comes with the month view
// that shows the input open and the range window gone, and キャンセル leaves
// the view as it was.
TEST_F(NenWin, AMainCloseBatchedWithTheBulkInputAsksOnceItsViewIsOpen) {
  makeMain();
  newRecord();
  main->fmdiJissekiItem_Click(12);
  auto* k = qobject_cast<frmKikanRange*>(fFormFind("frmKikan2"));
  ASSERT_TRUE(k && main->windowHandle());
  auto shown = [](const char* name) {
    Form* f = fFormFind(name);
    return f && f->isVisible();
  };
  std::vector<std::string> at;
  dlg.onMessage = [&](const MsgBoxRequest& r) {
    if (r.text == "現在の内容をファイルに保存しますか？")
      at.push_back(std::string(shown("frmCalSet") ? "view shown" : "no view") +
                   (fFormFind("frmKikan2") ? ", range up" : ", range gone"));
  };
  bool closed = false;
  onDoEvents = [&] {
    if (!std::exchange(closed, true)) test::windowSystemClose(main);
  };
  dlg.msgAnswers = {MsgAnswer::Cancel};
  k->ComOkCancel[0]->click();
  ASSERT_TRUE(test::settle([&] { return !at.empty(); })) << "the close asks";
  EXPECT_EQ(at, std::vector<std::string>{"view shown, range gone"});
  QCoreApplication::processEvents();
  EXPECT_TRUE(main && main->isVisible());
  EXPECT_TRUE(shown("frmCalSet")) << "キャンセル leaves the view";
  EXPECT_EQ(at.size(), 1u);
}

// The main window's close asked twice while a window's road turns the loop
// (the Return and the closes typed in one batch), answered キャンセル: the
// closes wait until the road has ended and are taken then, as when they come
// one at a time; what each question was asked under.
std::vector<std::string> NenWin::mainClosesDuring(const std::function<void()>& road) {
  std::vector<std::string> asked;
  dlg.onMessage = [&](const MsgBoxRequest& r) {
    const Form* s = fFormFind("frmSinki");
    asked.push_back(r.text + (s && s->isVisible() ? " (年間実績の設定 up)" : ""));
  };
  int closes = 0;
  onDoEvents = [&] {
    if (closes < 2 && main) {
      ++closes;
      test::windowSystemClose(main);
    }
  };
  dlg.msgAnswers = {MsgAnswer::Cancel};
  road();
  EXPECT_EQ(closes, 2) << "the closes came during the road";
  EXPECT_TRUE(test::settle([&] { return !asked.empty() || !main; }));
  QCoreApplication::processEvents();
  onDoEvents = nullptr;
  dlg.onMessage = nullptr;
  EXPECT_TRUE(main && main->isVisible()) << "キャンセル keeps the program";
  return asked;
}

// 年間実績の設定's O K: the close asks to save the record it built.
TEST_F(NenWin, AMainCloseBatchedWithTheNewRecordsOKAsksToSaveTheRecord) {
  makeMain();
  main->fmdiFileItem_Click(0);
  auto* s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
  ASSERT_TRUE(s);
  EXPECT_EQ(mainClosesDuring([&] { nenSinkiTake(*s); }),
            std::vector<std::string>{"現在の内容をファイルに保存しますか？"});
  EXPECT_FALSE(fFormFind("frmSinki"));
  EXPECT_EQ(gNen.head.year, 2024) << "the record built";
}

// The start-up window's 新規年間実績ファイルの作成: the close comes with 年間実績
// の設定 up, which asks about its entries.
TEST_F(NenWin, AMainCloseBatchedWithTheStartUpWindowsNewComesWithTheNewRecordsWindowUp) {
  makeMain();
  fFormShow("frmKidou", false);
  auto* k = qobject_cast<frmKidou*>(fFormFind("frmKidou"));
  ASSERT_TRUE(k);
  EXPECT_EQ(mainClosesDuring([&] { k->Command1[0]->click(); }),
            std::vector<std::string>{"設定内容を保存しますか？ (年間実績の設定 up)"});
  EXPECT_TRUE(fFormFind("frmSinki"));
}

// The user closes the program as it starts with no file: the window
// system's close, once or twice, queued as the main window first shows,
// before it was ever active, or as the start-up window comes. The close runs
// as it does later (here with nothing to ask) and the start ends the program,
// with no start-up window coming after it; or the start goes on with both
// windows up: never a program left with no window. The start-up window comes
// once the main window is active.
class NenStartClose : public NenWin, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(NenStartClose, EndsTheProgramOrLeavesItsStartUpWindowUp) {
  const auto [shown, closes] = GetParam();
  test::StartClose close(shown, closes);
  const bool goesOn = Main("");
  main = fmdiNenkan::instance();
  ASSERT_TRUE(main);
  const Form* k = fFormFind("frmKidou");
  if (close.reached() > 0) {
    EXPECT_FALSE(goesOn) << "the start goes on after the main window's close";
    EXPECT_FALSE(main->isLoaded() || main->isVisible()) << "the main window's close did not run";
    EXPECT_FALSE(k && k->isVisible()) << "a start-up window came after the close";
  } else {
    EXPECT_TRUE(goesOn);
    EXPECT_TRUE(main->isVisible() && k && k->isVisible()) << "the start goes on without its windows";
  }
  if (std::string(shown) == "frmKidou") {
    // Shown over a main window not active yet, it comes behind it as the
    // manager activates that.
    EXPECT_TRUE(close.shownOverActive()) << "the start-up window came before the main window was active";
  } else {
    EXPECT_GT(close.reached(), 0) << "the close came after the start";
    EXPECT_FALSE(close.reachedActive()) << "the close reached the main window once it was active";
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, NenStartClose,
                         ::testing::Combine(::testing::Values("fmdiNenkan", "frmKidou"), ::testing::Values(1, 2)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param));
                         });

TEST_F(NenWin, MonthViewTakesItsChangesOnlyWithoutCancel) {
  makeMain();
  newRecord();
  gNen.st.modified = 0;
  gNen.st.calendarMonth = 3;
  main->fmdiJissekiItem_Click(0);
  auto* view = qobject_cast<frmCalSet*>(fFormFind("frmCalSet"));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Caption(), "カレンダ設定");
  EXPECT_EQ(view->cmbNenGetu->currentIndex(), 3);
  {
    // A school day's box is white; the ground between the boxes is not, so
    // the boxes stand out.
    ASSERT_GT(view->grid[1][0], 0);
    const QImage month = view->picCalender->image();
    const auto at = [&month](double x, double y) { return month.pixel(Twips::toPixels(x), Twips::toPixels(y)); };
    EXPECT_EQ(at(800, 1500), qRgb(255, 255, 255));
    EXPECT_NE(at(960, 1500), qRgb(255, 255, 255));
  }
  view->ComCal[1]->click();
  EXPECT_EQ(view->cmbNenGetu->currentIndex(), 4);
  view->ComOkCancel[0]->click();
  EXPECT_EQ(gNen.st.modified, 1);
  EXPECT_EQ(gNen.st.calendarMonth, 4);

  gNen.st.modified = 0;
  view = recordView();
  ASSERT_TRUE(view);
  gNen.calendarWork[40].memo = "変更";
  view->ComCal[0]->click();
  view->ComOkCancel[1]->click();
  EXPECT_EQ(gNen.st.modified, 0);
  EXPECT_EQ(gNen.st.calendarMonth, 3);
  EXPECT_NE(gNen.calendar[40].memo, "変更");
}


// The month view's texts stay inside their day boxes: a memo too long for
// the box at the picture's font (振り替え休日 on 2026/5/6) is set smaller and
// shown whole; an event name too long even at 7 pt is cut at its end.
TEST(NenCalDraw, EachTextStaysInsideItsDayBox) {
  gNen = NenData{};
  gNen.head.year = 2026;
  gNen.head.days = 5;
  gNen.head.periods = 6;
  for (int t = 1; t <= 5; ++t) gNen.week.weekday[t] = static_cast<int16_t>(t - 1);
  sNenRecordClear();
  subNenCalendarMake(2026);
  sNenCalWorkOpen(0);
  const int d = fNenDayIndex(2026, {2026, 5, 6});
  ASSERT_EQ(Trim(gNen.calendarWork[d].memo), "振り替え休日");
  const std::string event = "全校避難訓練と防災講話の日";
  gNen.calendarWork[d].event = FixLen(event, 12);
  gNen.calendarWork[d].length = 9;
  NenMonthGrid grid{};
  sNenMonthGrid(2, grid);
  RecordingSurface s;
  const double size = s.FontSize;
  sNenCalBoxesDraw(s, fNenMonthBoxes(grid, false));
  bool memoWhole = false, eventCut = false;
  for (const RecordingSurface::Item& it : s.itemsOf(RecordingSurface::Op::Text)) {
    SCOPED_TRACE(it.text);
    s.FontSize = it.fontSize;
    const double left = std::floor(it.x1 / 1000) * 1000 + 20;
    EXPECT_GE(it.x1, left);
    EXPECT_LE(it.x1 + s.TextWidth(it.text), left + 900) << "past the box";
    EXPECT_GE(it.fontSize, std::min(size * 0.9, kFitFontFloor) - 1e-9);
    memoWhole = memoWhole || it.text == "振り替え休日";
    eventCut = eventCut || (!it.text.empty() && it.text != Left(event, 12) && Left(event, Len(it.text)) == it.text);
  }
  EXPECT_TRUE(memoWhole);
  EXPECT_TRUE(eventCut);
  gNen = NenData{};
}

// 授業実績の入力's 年／月 box with the keys: Ups typed ahead of the program
// all at once, each redrawing the month, reach the month as many back;
// Downs as many on. Each key goes on from the month the one before left.
TEST_F(NenWin, MonthKeysTypedAheadIntoTheRecordViewReachTheirMonth) {
  makeMain();
  newRecord();
  frmCalSet* view = recordView();
  ASSERT_TRUE(view);
  QComboBox* box = view->cmbNenGetu;
  box->setCurrentIndex(11);  // 2025/3
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  box->setFocus();
  ASSERT_TRUE(test::settle([&] { return box->hasFocus(); }));
  for (const auto& [key, to] : {std::pair{Qt::Key_Up, 8}, std::pair{Qt::Key_Down, 11}}) {
    test::queueKeys(main->windowHandle(), {{key}, {key}, {key}});
    test::settle([&] { return box->currentIndex() == to; }, 3000);
    // Any key still on its way lands in these turns.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(box->currentIndex(), to) << (key == Qt::Key_Up ? "Up" : "Down") << " x3 reached "
                                       << box->currentText().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), box) << "the keys stay in the box";
  }
}

TEST_F(NenWin, HolidayAndEventSettingWritesTheWorkingCalendar) {
  makeMain();
  newRecord();
  main->fmdiJissekiItem_Click(0);
  auto* view = qobject_cast<frmCalSet*>(fFormFind("frmCalSet"));
  ASSERT_TRUE(view);
  const int d = fNenDayIndex(2024, {2024, 5, 13});
  gNen.calendarWork[d].length = 10;
  gNen.calendarWork[d].status[0] = 0;
  view->dayPrepare(d, 0);
  EXPECT_EQ(gNen.st.captionPrefix, "2024/5/13 （月）");
  auto* c = new frmCalChilSet;
  c->Show();
  EXPECT_EQ(c->Caption(), "休業・行事の一括設定");
  EXPECT_EQ(c->hinichi[1]->currentText().toStdString(), "13");
  EXPECT_TRUE(c->Option1[0]->isChecked());
  expectTextsFit(c, "day");
  c->ComOkCancel[0]->click();
  EXPECT_EQ(gNen.calendarWork[d].status[0], 1);
  EXPECT_EQ(gNen.calendarWork[d].length, 0);

  // 7/20 to 8/31 all 休業, weekends left alone; a strip click cycles.
  view->dayPrepare(fNenDayIndex(2024, {2024, 7, 22}), 0);
  c = new frmCalChilSet;
  c->picDaySet_MouseDown(700, 400);
  EXPECT_EQ(gNen.st.dayStatus[2], 0);
  c->picDaySet_MouseDown(700, 400);
  EXPECT_EQ(gNen.st.dayStatus[2], 3);
  c->picDaySet_MouseDown(700, 200);
  EXPECT_EQ(gNen.st.dayStatus[2], 3);
  c->picBOX_Click(0);
  c->hinichi[0]->setCurrentIndex(19);
  c->cmbNenGetu[1]->setCurrentIndex(4);
  c->Check1->setChecked(true);
  dlg.msgAnswers = {MsgAnswer::Yes};
  c->Unload();
  EXPECT_EQ(dlg.messages().back(), "指定期間のカレンダに設定しますか？");
  const int sat = fNenDayIndex(2024, {2024, 7, 20});
  EXPECT_EQ(gNen.calendarWork[sat + 2].status[0], 9);
  EXPECT_EQ(gNen.calendarWork[sat + 2].status[1], 0);
  EXPECT_EQ(gNen.calendarWork[fNenDayIndex(2024, {2024, 8, 30})].status[0], 9);
  EXPECT_EQ(gNen.calendarWork[sat + 7].status, gNen.calendar[sat + 7].status);
  EXPECT_EQ(gNen.st.calendarMonth, 3);
  // The view takes it with O K.
  view->ComOkCancel[0]->click();
  EXPECT_EQ(gNen.calendar[sat + 2].status[0], 9);
}


TEST_F(NenWin, DayWindowChangesASubjectThatSurvivesSaveAndReopen) {
  newRecordWithTheYearEntered();
  auto* view = recordView();
  ASSERT_TRUE(view);
  const int d = fNenDayIndex(2024, {2024, 5, 13});
  auto* w = dayWindow(*view, d);
  EXPECT_EQ(w->Caption(), "2024/5/13 （月）の授業を記録");
  EXPECT_EQ(w->Grid1->Rows(), 2 * gNen.names.clsCount + 1);
  expectTextsFit(w, "day");
  // A subject cell: the chooser, another subject.
  w->Grid1->setRow(1);
  w->Grid1->setCol(1);
  w->Grid1_DblClick();
  ASSERT_TRUE(w->Combo[0]->isVisible());
  const int was = gNen.jissekiWork[d].entries[1].subject[1];
  const int other = was == 1 ? 2 : 1;
  w->Combo[0]->setCurrentIndex(other);
  w->chooserApply(0);
  EXPECT_EQ(w->Grid1->TextMatrix(1, 1), gNen.names.subject[other]);
  // Steps keep every chooser entry once.
  const int entries = w->Combo[0]->count();
  dlg.msgAnswers = {MsgAnswer::No};
  w->ComCal_Click(1);
  w->ComCal_Click(0);
  EXPECT_EQ(w->Combo[0]->count(), entries);
  EXPECT_EQ(gNen.jisseki[d].entries[1].subject[1], was);
  w->Grid1->setRow(1);
  w->Grid1->setCol(1);
  w->Grid1_DblClick();
  w->Combo[0]->setCurrentIndex(other);
  w->chooserApply(0);
  w->ComOkCancel[0]->click();
  EXPECT_EQ(gNen.jisseki[d].entries[1].subject[1], other);
  view->ComOkCancel[0]->click();
  EXPECT_EQ(gNen.st.modified, 1);

  const std::string path = (dir / "y.hmj").string();
  gNen.st.workPath = path;
  ASSERT_EQ(subNenFileWrite(), 0);
  gNen.jisseki[d].entries[1].subject[1] = 0;
  gNen.st.workPath = path;
  subNenFileRead();
  ASSERT_FALSE(gNen.st.workPath.empty());
  EXPECT_EQ(gNen.jisseki[d].entries[1].subject[1], other);
}


// A lesson group's names are long ("2年体育1(保健体育、保健体育)"): the
// period columns take their width, and the grid scrolls to them.
TEST_F(NenWin, DayWindowColumnsHoldLongGroupNames) {
  newRecordWithTheYearEntered();
  auto* view = recordView();
  ASSERT_TRUE(view);
  const int d = fNenDayIndex(2024, {2024, 5, 13});
  const JissekiEntry& e = gNen.jisseki[d].entries[1];
  ASSERT_GT(e.subject[1], 0);
  ASSERT_GT(e.teacher[1], 0);
  gNen.names.subject[e.subject[1]] = "2年体育1(保健体育、保健体育)";
  gNen.names.teacher[e.teacher[1]] = "(保健体育01、保健体育02)";
  expectTextsFit(dayWindow(*view, d), "long names");
}

TEST_F(NenWin, DayWindowKeysHeadersLegendAndSize) {
  newRecordWithTheYearEntered();
  auto* view = recordView();
  ASSERT_TRUE(view);
  const int d = fNenDayIndex(2024, {2024, 5, 13});
  auto* w = dayWindow(*view, d);
  ASSERT_GE(gNen.names.clsCount, 2);
  // The legend carries the strip's three colours.
  EXPECT_EQ(w->Label1[0]->text(), "休業");
  EXPECT_EQ(w->Label1[1]->text(), "授業");
  EXPECT_EQ(w->Label1[3]->text(), "行事");
  // Never lower than 5500; the grid follows the height.
  w->setHeight(3000);
  EXPECT_GE(w->Height(), 5499);
  const int gridWas = w->Grid1->height();
  w->setHeight(7000);
  EXPECT_GT(w->Grid1->height(), gridWas);
  // A header double click only tells which header it was, then parks.
  w->Grid1->setRow(0);
  w->Grid1->setCol(2);
  w->Grid1_DblClick();
  EXPECT_EQ(dlg.messages().back(), "時限欄がクリックされました");
  EXPECT_EQ(w->Grid1->Row(), w->Grid1->Rows() - 1);
  w->Grid1->setRow(3);
  w->Grid1->setCol(0);
  w->Grid1_DblClick();
  EXPECT_EQ(dlg.messages().back(), "クラス欄がクリックされました");
  // Delete clears subjects and teachers of the selection only.
  JissekiDayRec& rec = gNen.jissekiWork[d];
  ASSERT_NE(rec.entries[1].subject[1], 0);
  const int keep = rec.entries[2].subject[3];
  w->Grid1->setRow(1);
  w->Grid1->setCol(1);
  w->Grid1->setRowSel(2);
  w->Grid1->setColSel(2);
  int key = 46;
  w->Grid1_KeyDown(key);
  EXPECT_EQ(rec.entries[1].subject[1], 0);
  EXPECT_EQ(rec.entries[1].teacher[2], 0);
  EXPECT_EQ(rec.entries[2].subject[3], keep);
  EXPECT_EQ(w->Grid1->TextMatrix(1, 1), "");
  // Esc parks the cursor, so a command then covers the whole day.
  w->Grid1->setRow(1);
  w->Grid1->setCol(1);
  key = 27;
  w->Grid1_KeyDown(key);
  int pa = 0, pb = 0, ca = 0, cb = 0;
  w->commandRange(pa, pb, ca, cb);
  EXPECT_EQ(pa, 1);
  EXPECT_EQ(ca, 1);
  EXPECT_EQ(cb, gNen.names.clsCount);
  expectTextsFit(w, "day keys");
  dlg.msgAnswers = {MsgAnswer::Yes};
  w->ComOkCancel[1]->click();
}


TEST_F(NenWin, TallyWindowsShowTheHeadlessTallies) {
  newRecordWithTheYearEntered();
  ASSERT_GE(gNen.names.clsCount, 2);
  // One class window: its rows are the class tally's, ▼ stops at the last class.
  main->fmdiSyukeiItem_Click(10);
  auto* cls = qobject_cast<frmJyuDilg*>(fFormFind("frmJyuDilgClass"));
  ASSERT_TRUE(cls);
  EXPECT_EQ(cls->Caption(), "クラス単位の年間時数計算");
  EXPECT_EQ(cls->Label1->text().toStdString(), fNenKikanLabel());
  subNenJisuCls(1);
  ASSERT_GT(gJisu.JisuClsCount, 0);
  EXPECT_EQ(cls->grid->Rows(), gJisu.JisuClsCount + 1);
  EXPECT_EQ(cls->grid->TextMatrix(1, 3), fNenPadCut(fNenFmtTenths(gJisu.JisuClsList[1].sum), 6, 8));
  EXPECT_EQ(cls->grd1lblTotal->text().toStdString(), fNenPadCut(fNenFmtTenths(gJisu.JisuClsList[0].sum), 6, 8));
  expectTextsFit(cls, "class tally");
  EXPECT_FALSE(cls->grab().toImage().isNull());
  cls->cmbJyuDilg1->setCurrentIndex(cls->listed - 1);
  cls->ComCal_Click(1);
  EXPECT_EQ(cls->cmbJyuDilg1->currentIndex(), cls->listed - 1);
  // A class without lessons: one empty row and 0.0.
  for (auto& day : gNen.jisseki)
    for (size_t e = 1; e < day.entries.size(); ++e)
      if (e == 2) day.entries[e] = JissekiEntry{static_cast<int16_t>(e)};
  cls->cmbJyuDilg1->setCurrentIndex(1);
  EXPECT_EQ(cls->grid->Rows(), 2);
  EXPECT_EQ(cls->grid->TextMatrix(1, 1), "");
  EXPECT_EQ(Trim(cls->grd1lblTotal->text().toStdString()), "0.0");

  // The teacher window leaves group texts out.
  main->fmdiSyukeiItem_Click(20);
  EXPECT_FALSE(fFormFind("frmJyuDilgClass"));
  auto* tea = qobject_cast<frmJyuDilg*>(fFormFind("frmJyuDilgTea"));
  ASSERT_TRUE(tea);
  for (int i = 0; i < tea->cmbJyuDilg1->count(); ++i) EXPECT_NE(tea->cmbJyuDilg1->itemText(i).left(1), "(");
  expectTextsFit(tea, "teacher tally");

  // The matrices: figures and colours of the headless matrix.
  main->fmdiSyukeiItem_Click(12);
  auto* ca = qobject_cast<frmJyuDilgA*>(fFormFind("frmJyuDilgClassA"));
  ASSERT_TRUE(ca);
  const NenJisuMatrix m = fNenClassMatrix();
  int shown = 0;
  for (int s = 1; s <= m.cols; ++s) {
    EXPECT_EQ(ca->grid->ColWidth(s + 1) > 0, m.used[s]) << s;
    for (int c = 1; c <= m.rows; ++c)
      if (m.figure[c][s] > 0) {
        EXPECT_EQ(ca->grid->TextMatrix(c, s + 1), fNenPadCut(fNenFmtTenths(m.figure[c][s]), 6, 7));
        ++shown;
      }
  }
  EXPECT_GT(shown, 0);
  ca->Check1->setChecked(true);
  EXPECT_EQ(ca->Caption(), "クラスの授業実績一覧　（偏差）");
  expectTextsFit(ca, "class matrix");
  EXPECT_FALSE(ca->grab().toImage().isNull());
  main->fmdiSyukeiItem_Click(22);
  auto* ta = qobject_cast<frmJyuDilgA*>(fFormFind("frmJyuDilgTeaA"));
  ASSERT_TRUE(ta);
  EXPECT_EQ(ta->grid->Rows(), gNen.names.teacherCount + 1);
  expectTextsFit(ta, "teacher matrix");

  // Possible hours.
  main->fmdiSyukeiItem_Click(30);
  auto* sum = qobject_cast<frmJisuSum*>(fFormFind("frmJisuSum"));
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->LGoukei->text().left(5), "合計時間数");
  EXPECT_NE(sum->LGoukei->text().toStdString().find("授業可能"), std::string::npos);
  EXPECT_NE(sum->LGoukei->text().toStdString(), "合計時間数     授業可能0.0時間　　　行事0.0時間");
  expectTextsFit(sum, "possible hours");
  EXPECT_FALSE(sum->grab().toImage().isNull());
  sum->Unload();
}

// F1 asks for harumonen's help in its windows as their help buttons do: the
// window's own topic, else the contents as the help menu opens it.
TEST_F(NenWin, F1AsksForTheTopicOfTheWindowsHelpButton) {
  newRecordWithTheYearEntered();
  std::vector<std::pair<std::string, int>> asked;
  setHelpOpenHook([&asked](const std::string& file, int topic) {
    asked.emplace_back(file, topic);
    return true;
  });
  struct Case {
    std::function<void()> open;
    const char* name;
    int topic;
  };
  const Case windows[] = {
      {[this] { main->fmdiSyukeiItem_Click(10); }, "frmJyuDilgClass", 6600},
      {[this] { main->fmdiSyukeiItem_Click(12); }, "frmJyuDilgClassA", 6600},
      {[this] { main->fmdiSyukeiItem_Click(30); }, "frmJisuSum", 6600},
      {[] { new frmKikanRange(NenKikanKind::Calc); }, "frmKikan", 6600},
      {[this] { main->fmdiFileItem_Click(5); }, "frmSenPrn1", 6400},
      {[] {}, "fmdiNenkan", 0}};
  for (const auto& [open, name, topic] : windows) {
    open();
    Form* f = fFormFind(name);
    if (f) f->Show();
    QWidget* w = f ? static_cast<QWidget*>(f) : main.data();
    ASSERT_TRUE(f || std::string(name) == "fmdiNenkan") << name;
    w->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window())) << name;
    // The possible-hours window's headers promise help on F1 in their tips.
    auto* sum = qobject_cast<frmJisuSum*>(w);
    QWidget* on = sum ? static_cast<QWidget*>(sum->PicY) : w;
    on->setFocus();
    asked.clear();
    QTest::keyClick(on, Qt::Key_F1);
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{{"./harumonen.hlp", topic}})) << name;
  }
  setHelpOpenHook(nullptr);
}

TEST_F(NenWin, CalculationPeriodWindowAsksOnlyAfterAChange) {
  makeMain();
  newRecord();
  const CalcPeriod before = gNen.head.kikan;
  auto* k = new frmKikanRange(NenKikanKind::Calc);
  k->Show();
  EXPECT_EQ(k->Caption(), "計算期間");
  EXPECT_EQ(k->cmbNenGetu[0]->currentIndex(), 0);
  EXPECT_EQ(k->hinichi[1]->currentText().toStdString(), before.EndDay);
  expectTextsFit(k, "calc period");
  // A changed day and the close box: No keeps the stored period.
  k->hinichi[0]->setCurrentIndex(9);
  dlg.msgAnswers = {MsgAnswer::No};
  k->Unload();
  EXPECT_EQ(dlg.messages().back(), "計算期間の設定内容を変更しますか？");
  EXPECT_EQ(gNen.head.kikan.StartDay, before.StartDay);
  // March to April with O K: stored as April to March, days exchanged.
  k = new frmKikanRange(NenKikanKind::Calc);
  k->Show();
  k->cmbNenGetu[0]->setCurrentIndex(11);
  k->hinichi[0]->setCurrentIndex(9);
  k->cmbNenGetu[1]->setCurrentIndex(0);
  k->hinichi[1]->setCurrentIndex(19);
  const size_t asked = dlg.messages().size();
  k->ComOkCancel[0]->click();
  EXPECT_EQ(dlg.messages().size(), asked);
  EXPECT_EQ(gNen.head.kikan.StartMonth, gNen.head.months[1].label);
  EXPECT_EQ(gNen.head.kikan.StartDay, "20");
  EXPECT_EQ(gNen.head.kikan.EndMonth, gNen.head.months[12].label);
  EXPECT_EQ(gNen.head.kikan.EndDay, "10");
}


// The range windows are child windows: each opens by its menu centred in the
// main window's client area (at 0.97 of its height), whatever the main
// window's size; the new-record dialog and 計算期間, windows of their own,
// centred on the screen.
TEST_F(NenWin, RangeWindowsStandCentredInTheClientArea) {
  makeMain();
  newRecord();
  auto centred = [](double room, double size, double factor) {
    return static_cast<double>(std::lround(std::nearbyint(room * factor)) / 2 - std::lround(size) / 2);
  };
  struct Road {
    const char* window;
    std::function<void(fmdiNenkan&)> open;
  };
  const Road roads[] = {
      {"frmKikan2", [](fmdiNenkan& m) { m.fmdiJissekiItem_Click(12); }},
      {"frmKikan3", [](fmdiNenkan& m) { m.fmdiJissekiItem_Click(1); }},
      {"frmKikan4", [](fmdiNenkan& m) { m.fmdiJissekiItem_Click(2); }},
      {"frmKikan5", [](fmdiNenkan& m) { m.fmdiJissekiItem_Click(13); }},
  };
  for (const double width : {12800.0, 9000.0}) {
    main->Move(0, 0, width, 7800);
    QCoreApplication::processEvents();
    for (const Road& r : roads) {
      SCOPED_TRACE(std::string(r.window) + " in a main window " + std::to_string(static_cast<int>(width)) + " wide");
      r.open(*main);
      auto* k = qobject_cast<frmKikanRange*>(fFormFind(r.window));
      ASSERT_TRUE(k);
      EXPECT_NEAR(k->Left(), centred(main->ScaleWidth(), k->Width(), 1), 15);
      EXPECT_NEAR(k->Top(), centred(main->ScaleHeight(), k->Height(), 0.97), 15);
      k->ComOkCancel[1]->click();
      ASSERT_FALSE(fFormFind(r.window));
    }
  }
  const ScreenTwips screen = screenTwips();
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* k = qobject_cast<frmKikanRange*>(fFormFind("frmKikan"));
    if (!k) return;
    seen = true;
    EXPECT_NEAR(k->Left(), centred(screen.width, k->Width(), 1), 15);
    EXPECT_NEAR(k->Top(), centred(screen.height, k->Height(), 0.97), 15);
    k->ComOkCancel[1]->click();
  });
  main->fmdiSyukeiItem_Click(0);
  EXPECT_TRUE(seen);
  dlg.msgAnswers = {MsgAnswer::No};  // 新規作成's save question
  main->fmdiFileItem_Click(0);
  auto* s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->Left(), centred(screen.width, s->Width(), 1), 15);
  EXPECT_NEAR(s->Top(), centred(screen.height, s->Height(), 0.97), 15);
}

TEST_F(NenWin, ChoiceWindowsLayOutTheirBoxesInPages) {
  makeMain();
  gNenPrn.NenPrnTitle = "クラスの授業実績印刷";
  gNenPrn.NenPrnButton = "印刷";
  gNenPrn.NenPrnKind = 2;
  NenNameList& l = gNen.names;
  auto classes = [&](int n) {
    l.cls.assign(1, "");
    for (int c = 1; c <= n; ++c) l.cls.push_back("クラス" + std::to_string(c));
    l.clsCount = static_cast<int16_t>(n);
  };
  classes(17);
  auto* w = qobject_cast<fmdcPrnFrmSel*>(fFormLoad("fmdcPrnFrm2"));
  ASSERT_TRUE(w);
  w->Show();
  EXPECT_NEAR(w->Width(), 6668, 15);
  EXPECT_NEAR(w->Height(), 5400, 15);
  EXPECT_EQ(w->pages, 1);
  EXPECT_EQ(w->Caption(), "クラスの授業実績印刷");
  EXPECT_EQ(w->comSen[0]->text(), "印刷");
  expectTextsFit(w, "class choice");
  // 全選択 then ｷｬﾝｾﾙ keeps the ticks for the next opening.
  w->comSen_Click(2);
  w->comSen_Click(1);
  EXPECT_EQ(gNen.st.NenSelCls[17], 1);
  EXPECT_EQ(gNenPrn.NenPrnTotal, 17);
  EXPECT_TRUE(fFormFind("frmSenPrn1"));
  w = qobject_cast<fmdcPrnFrmSel*>(fFormLoad("fmdcPrnFrm2"));
  EXPECT_TRUE(w->chkSen[5]->isChecked());
  // Nothing ticked: the message, the window stays.
  w->comSen_Click(3);
  w->comSen_Click(0);
  EXPECT_EQ(dlg.messages().back(), "何も選択されていません。印刷対象のチェックボックスをクリックして選択してください。");
  EXPECT_TRUE(fFormFind("fmdcPrnFrm2"));
  w->Unload();

  // 300 classes on a screen 15360 wide: 11 columns of 20, two pages.
  classes(300);
  sNenChoiceMaxWidthSET(15360);
  w = qobject_cast<fmdcPrnFrmSel*>(fFormLoad("fmdcPrnFrm2"));
  EXPECT_EQ(w->pages, 2);
  EXPECT_EQ(w->perPage, 220);
  EXPECT_FALSE(w->comSenPrn1->isHidden());
  EXPECT_FALSE(w->chkSen[220]->isHidden());
  EXPECT_TRUE(w->chkSen[221]->isHidden());
  w->comSenPrn1_Click();
  EXPECT_TRUE(w->chkSen[1]->isHidden());
  EXPECT_FALSE(w->chkSen[300]->isHidden());
  w->comSenPrn1_Click();
  EXPECT_FALSE(w->chkSen[1]->isHidden());
  w->Unload();
  sNenChoiceMaxWidthSET(0);

  // 45 subjects: 5668 widened to 6768; a long name in a smaller font, six
  // characters whole in their box.
  l.subject.assign(1, "");
  for (int s = 1; s <= 45; ++s)
    l.subject.push_back(s == 3 ? "とても長い科目の名前です１２" : s == 4 ? "総合的な学習" : "科目" + std::to_string(s));
  l.subjectCount = 45;
  auto* sub = qobject_cast<fmdcPrnFrmSel*>(fFormLoad("fmdcPrnFrm6"));
  ASSERT_TRUE(sub);
  sub->Show();
  EXPECT_NEAR(sub->Width(), 6768, 15);
  const double normal = sub->chkSen[1]->font().pointSizeF();
  EXPECT_LE(sub->chkSen[3]->font().pointSizeF(), normal * 6 / 14 + 0.01);
  EXPECT_GT(sub->chkSen[3]->font().pointSizeF(), normal * 6 / 14 - 0.5);
  expectTextsFit(sub, "subject choice");
  sub->Unload();
}

// 名前を付けて保存 with the main close batched after the file name: the record
// is written first, so the close that comes after it asks nothing and ends
// the program.
TEST_F(NenWin, ABatchedMainCloseComesAfterTheSaveAsWrite) {
  newRecordWithTheYearEntered();
  ASSERT_TRUE(main->windowHandle());
  ASSERT_EQ(gNen.st.modified, 1);
  const fs::path file = dir / "r.hmj";
  test::WatchedDialogs watched;
  ScopedDialogService scope(&watched);
  // The close typed after the name's Return.
  watched.afterTheName([&] { test::windowSystemClose(main); },
                       [&] { return fs::exists(file) ? "written" : "absent"; });
  watched.fileAnswers = {file.string()};
  watched.msgAnswers = {MsgAnswer::Cancel};
  main->fmdiFileItem_Click(3);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_TRUE(test::settle([&] { return !main || !main->isVisible(); })) << "the close comes after the save";
  EXPECT_EQ(watched.seen, std::vector<std::string>{}) << "nothing is left to ask about";
}

// A file output with the main close batched after its file name: the file
// is written and its end told before the close asks.
TEST_F(NenWin, ABatchedMainCloseAsksAfterTheOutputFileIsWritten) {
  newRecordWithTheYearEntered();
  ASSERT_TRUE(main->windowHandle());
  main->fmdiFileItem_Click(5);
  auto* choice = qobject_cast<frmSenPrn1*>(fFormFind("frmSenPrn1"));
  ASSERT_TRUE(choice);
  choice->comSenakuPrn1_Click(7);
  auto* cls = qobject_cast<fmdcPrnFrmSel*>(fFormFind("fmdcPrnFrm2"));
  ASSERT_TRUE(cls);
  cls->chkSen[1]->setChecked(true);
  cls->comSen_Click(0);
  auto* sub = qobject_cast<fmdcPrnFrmSel*>(fFormFind("fmdcPrnFrm6"));
  ASSERT_TRUE(sub);
  sub->comSen_Click(2);
  const fs::path out = dir / "sum.txt";
  test::WatchedDialogs watched;
  ScopedDialogService scope(&watched);
  // The close typed after the name's Return.
  watched.afterTheName([&] { test::windowSystemClose(main); },
                       [&] { return fs::exists(out) ? "written" : "absent"; });
  watched.fileAnswers = {out.string()};
  watched.msgAnswers = {MsgAnswer::OK, MsgAnswer::Cancel};
  sub->comSen_Click(0);
  ASSERT_TRUE(test::settle([&] { return watched.seen.size() >= 2; })) << "the close asks";
  EXPECT_EQ(watched.seen, (std::vector<std::string>{"CSVﾌｧｲﾙへの出力が終了しました: written",
                                            "現在の内容をファイルに保存しますか？: written"}));
  EXPECT_TRUE(main && main->isVisible());
}

TEST_F(NenWin, OutputChoiceLocksTheMenusAndWritesTheSummaryFile) {
  newRecordWithTheYearEntered();
  main->fmdiFileItem_Click(5);
  auto* choice = qobject_cast<frmSenPrn1*>(fFormFind("frmSenPrn1"));
  ASSERT_TRUE(choice);
  EXPECT_FALSE(main->menu("menuSyukei").Enabled());
  expectTextsFit(choice, "output choice");
  choice->comSenakuPrn1_Click(7);
  EXPECT_EQ(gNenPrn.NenPrnKind, 5);
  auto* cls = qobject_cast<fmdcPrnFrmSel*>(fFormFind("fmdcPrnFrm2"));
  ASSERT_TRUE(cls);
  cls->chkSen[1]->setChecked(true);
  cls->chkSen[2]->setChecked(true);
  cls->comSen_Click(0);
  auto* sub = qobject_cast<fmdcPrnFrmSel*>(fFormFind("fmdcPrnFrm6"));
  ASSERT_TRUE(sub);
  EXPECT_EQ(gNenPrn.NenPrnTotal, 2);
  sub->comSen_Click(2);
  const std::string out = (dir / "sum.txt").string();
  dlg.fileAnswers = {out};
  sub->comSen_Click(0);
  EXPECT_EQ(dlg.messages().back(), "CSVﾌｧｲﾙへの出力が終了しました");
  std::string bytes;
  ASSERT_EQ(fReadBytes(out, bytes), 0);
  const std::string text = fromCp932(bytes);
  EXPECT_NE(text.find(gNen.names.cls[1]), std::string::npos);
  EXPECT_NE(text.find(gNen.names.cls[2]), std::string::npos);
  EXPECT_EQ(gNenPrn.NenPrnDone, 2);
  // The choice is shown again with the menus still locked; 終了 unlocks them.
  choice = qobject_cast<frmSenPrn1*>(fFormFind("frmSenPrn1"));
  ASSERT_TRUE(choice);
  EXPECT_TRUE(choice->isVisible());
  EXPECT_FALSE(main->menu("menuSyukei").Enabled());
  choice->comSenakuPrn1_Click(3);
  EXPECT_TRUE(main->menu("menuSyukei").Enabled());
}

TEST_F(NenWin, PrintSettingsRoundTheFontAndKeepItOverARestart) {
  makeMain();
  gNen.st.font = NenPrintFont{};
  auto* w = qobject_cast<fmdcPrnSetteiNen*>(fFormLoad("fmdcPrnSettei"));
  ASSERT_TRUE(w);
  w->Show();
  expectTextsFit(w, "print settings");
  nenFontDialog() = [](NenFontChoice& c) {
    c.size = 10.5;
    c.italic = true;
    return true;
  };
  w->comPrnSetFont_Click();
  EXPECT_EQ(gNen.st.font.size, 10);
  nenFontDialog() = [](NenFontChoice& c) {
    c.size = 11.5;
    c.italic = true;
    return true;
  };
  w->comPrnSetFont_Click();
  EXPECT_EQ(gNen.st.font.size, 12);
  w->cmbPrnSet1->setCurrentIndex(20);
  w->comPrnSetOK_Click(0);
  gNen.st.font = NenPrintFont{};
  subNenSettingLoad();
  EXPECT_TRUE(gNen.st.font.italic);
  EXPECT_EQ(gNen.st.font.size, 12);
  EXPECT_EQ(gNen.st.font.yOffset, 20);
  EXPECT_EQ(fNenPaperName(9), "A4、210 x 297 mm");
  EXPECT_EQ(fNenPaperName(42), "ユーザー定義のサイズ");
  EXPECT_EQ(fNenPaperName(43), "はがき　100×148mm");
}

// 印刷設定 open with a margin chosen, the main window's close: the window
// stays through the record's question, so its キャンセル finds it as it was
// left, and the end keeps what it holds for the next start, with the record
// changed (asked) or just saved (not asked).
class NenPrintSettingsClose : public NenWin, public ::testing::WithParamInterface<bool> {};

TEST_P(NenPrintSettingsClose, TheMainCloseKeepsWhatPrintSettingsHolds) {
  const bool saved = GetParam();
  makeMain();
  if (saved) ASSERT_TRUE(nenNewRecordSaved(*main, dlg, (dir / "kept.hmj").string()));
  else newRecord();
  main->fmdiFileItem_Click(4);
  QPointer<fmdcPrnSetteiNen> w = qobject_cast<fmdcPrnSetteiNen*>(fFormFind("fmdcPrnSettei"));
  ASSERT_TRUE(w);
  const int16_t top = gNen.st.font.yOffset, left = gNen.st.font.xOffset;
  const int16_t newTop = top == 12 ? 14 : 12, newLeft = left == 3 ? 5 : 3;
  w->cmbPrnSet1->setCurrentIndex(newTop);
  w->cmbPrnSet3->setCurrentIndex(newLeft);
  dlg.shown.clear();
  if (!saved) {
    dlg.msgAnswers = {MsgAnswer::Cancel};
    EXPECT_FALSE(main->close());
    EXPECT_EQ(dlg.messages(), std::vector<std::string>{"現在の内容をファイルに保存しますか？"});
    ASSERT_TRUE(w && w->isVisible()) << "印刷設定 stays through the question";
    EXPECT_EQ(w->cmbPrnSet1->currentIndex(), newTop);
    EXPECT_EQ(w->cmbPrnSet3->currentIndex(), newLeft);
    dlg.shown.clear();
    dlg.msgAnswers = {MsgAnswer::No};
  }
  EXPECT_TRUE(main->close());
  EXPECT_EQ(dlg.shown.size(), saved ? 0u : 1u);
  gNen.st.font = NenPrintFont{};
  subNenSettingLoad();
  EXPECT_EQ(gNen.st.font.yOffset, newTop) << "the next start";
  EXPECT_EQ(gNen.st.font.xOffset, newLeft);
}

INSTANTIATE_TEST_SUITE_P(Record, NenPrintSettingsClose, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "JustSaved" : "Changed"; });

QString runTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(NenWin, ClassRecordsPrintToAPdfAsANewUserWould) {
  for (const char* tool : {"pdftoppm", "pdftotext"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
  const QString pdf = QString::fromStdString((dir / "cls.pdf").string());
  printClassRecords(pdf.toStdString());
  EXPECT_EQ(dlg.messages().back(), "印刷が終了しました");
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = runTool("pdftotext", {pdf, "-"});
  EXPECT_TRUE(text.contains(QString::fromStdString(gNen.names.cls[1]))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromStdString(gNen.names.cls[2])));
  runTool("pdftoppm", {"-r", "20", "-gray", "-f", "1", "-l", "1", pdf, QString::fromStdString((dir / "p").string())});
  QDir d(QString::fromStdString(dir.string()));
  const QStringList pgm = d.entryList({"p-*.pgm"});
  ASSERT_FALSE(pgm.isEmpty());
  QImage img(d.filePath(pgm.first()));
  int dark = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 128;
  EXPECT_GT(dark, 20);
  EXPECT_TRUE(fFormFind("frmSenPrn1")->isVisible());
}


// What the save dialog of the PDF printer was asked for.
bool pdfAsked(const ScriptedDialogs& d) {
  return std::any_of(d.shown.begin(), d.shown.end(),
                     [](const ScriptedDialogs::Shown& s) { return s.title == "PDFファイルの保存"; });
}

// A PDF whose file cannot be saved is told as the timetable builder tells it
// (the file writers' message, not the printer's error, and not the end
// message); the folder taken away while the pages are drawn.
TEST_F(NenWin, APdfWhoseFolderIsGoneBeforeTheEndIsReportedNotFinished) {
  const fs::path sub = dir / "sub";
  fs::create_directories(sub);
  bool gone = false;
  onDoEvents = [&] {
    if (!gone && pdfAsked(dlg)) {
      fs::rename(sub, dir / "gone");
      gone = true;
    }
  };
  printClassRecords((sub / "cls.pdf").string());
  ASSERT_TRUE(gone);
  EXPECT_EQ(dlg.messages().back(), "パスまたはフォルダが無効です。ディスクに書き込みできません。");
  for (const std::string& m : dlg.messages()) {
    EXPECT_NE(m, "印刷が終了しました");
    EXPECT_EQ(m.find("プリンタでエラー"), std::string::npos) << m;
  }
  EXPECT_TRUE(fs::is_empty(dir / "gone"));
  EXPECT_TRUE(fFormFind("frmSenPrn1")->isVisible());
}

// A folder that refuses the file offers Retry, whether it refuses from the
// start or from when the pages are drawn; the user makes it writable and
// answers Retry, the folder is tried again, and the same document is saved.
class NenPdfRetry : public NenWin, public ::testing::WithParamInterface<bool> {};

TEST_P(NenPdfRetry, RetryOnceTheFolderTakesFilesSavesThePdf) {
  const bool fromTheStart = GetParam();
  const fs::path sub = dir / "sub";
  fs::create_directories(sub);
  {
    test::NoNewFilesIn trial(sub);
    if (!trial.holds()) GTEST_SKIP() << "this system lets us write into a read-only folder";
  }
  std::unique_ptr<test::NoNewFilesIn> refuse;
  if (fromTheStart) refuse = std::make_unique<test::NoNewFilesIn>(sub);
  else
    onDoEvents = [&] {
      if (!refuse && pdfAsked(dlg)) refuse = std::make_unique<test::NoNewFilesIn>(sub);
    };
  // Retry once the folder takes files again; a second refusal is cancelled.
  int refusals = 0;
  dlg.onMessage = [&](const MsgBoxRequest& req) {
    if (req.text != "ディスクに書き込みできません。" || !refuse) return;
    refuse->lift();
    dlg.msgAnswers.push_front(++refusals == 1 ? MsgAnswer::Retry : MsgAnswer::Cancel);
  };
  const fs::path pdf = sub / "cls.pdf";
  printClassRecords(pdf.string());
  ASSERT_TRUE(refuse);
  EXPECT_EQ(refusals, 1);
  const std::vector<std::string> messages = dlg.messages();
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages.front(), "ディスクに書き込みできません。");
  EXPECT_EQ(messages[messages.size() - 2], "ディスクに書き込みできません。");
  EXPECT_EQ(messages.back(), "印刷が終了しました");
  for (const std::string& m : messages) EXPECT_EQ(m.find("プリンタでエラー"), std::string::npos) << m;
  for (const auto& shown : dlg.shown)
    if (shown.text == "ディスクに書き込みできません。") {
      EXPECT_EQ(shown.buttons, MsgButtons::RetryCancel);
    }
  std::string bytes;
  ASSERT_EQ(fReadBytes(pdf.string(), bytes), 0);
  EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(sub)) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"cls.pdf"});
}

INSTANTIATE_TEST_SUITE_P(Refusing, NenPdfRetry, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "FromTheStart" : "WhileThePagesAreDrawn"; });

// The message boxes shown.
std::vector<ScriptedDialogs::Shown> boxesOf(const ScriptedDialogs& d) {
  std::vector<ScriptedDialogs::Shown> out;
  for (const auto& shown : d.shown)
    if (shown.kind == "msgbox") out.push_back(shown);
  return out;
}

// A folder that does not take the PDF from the start is told by the file
// writers' message, as a refusal at the end is, not as a printer error:
// a read-only folder, with Retry offered (cancelled here), and a file where
// the folder should be, OK only. Nothing is written and the output choice
// comes back.
TEST_F(NenWin, APdfInAReadOnlyFolderIsToldAsAFileErrorFromTheStart) {
  const fs::path sub = dir / "sub";
  fs::create_directories(sub);
  auto refuse = std::make_unique<test::NoNewFilesIn>(sub);
  if (!refuse->holds()) GTEST_SKIP() << "this system lets us write into a read-only folder";
  dlg.onMessage = [&](const MsgBoxRequest& req) {
    if (req.buttons == MsgButtons::RetryCancel) dlg.msgAnswers.push_front(MsgAnswer::Cancel);
  };
  printClassRecords((sub / "cls.pdf").string());
  refuse.reset();
  const std::vector<ScriptedDialogs::Shown> boxes = boxesOf(dlg);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "ディスクに書き込みできません。");
  EXPECT_EQ(boxes[0].buttons, MsgButtons::RetryCancel);
  EXPECT_TRUE(fs::is_empty(sub));
  EXPECT_TRUE(fFormFind("frmSenPrn1")->isVisible());
}

TEST_F(NenWin, APdfUnderAFileInPlaceOfItsFolderIsToldAsAFileError) {
  std::ofstream(dir / "plain") << "not a folder";
  printClassRecords((dir / "plain" / "cls.pdf").string());
  const std::vector<ScriptedDialogs::Shown> boxes = boxesOf(dlg);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "パスまたはフォルダが無効です。ディスクに書き込みできません。");
  EXPECT_EQ(boxes[0].buttons, MsgButtons::OK);
  EXPECT_TRUE(fs::is_regular_file(dir / "plain"));
  EXPECT_TRUE(fFormFind("frmSenPrn1")->isVisible());
}

// The user cancels the PDF printer's own save dialog after the output
// choice's button: the print ends without a word (no printer error, no end
// message), the dialog is not asked again, nothing is written, and the output
// choice comes back.
class NenPdfCancel : public NenWin {
protected:
  void expectAQuietCancel(int button) {
    printOnThePdfPrinter(button, "");
    EXPECT_EQ(dlg.messages(), std::vector<std::string>{});
    const auto asked = std::count_if(dlg.shown.begin(), dlg.shown.end(),
                                     [](const ScriptedDialogs::Shown& s) { return s.title == "PDFファイルの保存"; });
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(fs::is_empty(dir));
    ASSERT_TRUE(fFormFind("frmSenPrn1"));
    EXPECT_TRUE(fFormFind("frmSenPrn1")->isVisible());
  }
};

TEST_F(NenPdfCancel, TheClassRecordsEndQuietly) { expectAQuietCancel(1); }

// The summary table draws its grid lines before any text.
TEST_F(NenPdfCancel, TheSummaryTableEndsQuietly) { expectAQuietCancel(6); }

// A target choice closed by the user brings the output choice back; closed by
// a command that closes every window (here 印刷設定), it brings nothing back.
TEST_F(NenWin, ATargetChoiceClosedByACommandBringsNoWindowBack) {
  newRecordWithTheYearEntered();
  for (const auto& [button, target] : {std::pair{0, "fmdcPrnFrm1"}, std::pair{1, "fmdcPrnFrm2"}}) {
    main->fmdiFileItem_Click(5);
    auto* choice = qobject_cast<frmSenPrn1*>(fFormFind("frmSenPrn1"));
    ASSERT_TRUE(choice);
    choice->comSenakuPrn1_Click(button);
    ASSERT_TRUE(fFormFind(target));
    main->fmdiFileItem_Click(4);
    EXPECT_FALSE(fFormFind("frmSenPrn1")) << target;
    EXPECT_FALSE(fFormFind(target));
    Form* settings = fFormFind("fmdcPrnSettei");
    ASSERT_TRUE(settings) << target;
    settings->Unload();
  }
}

TEST_F(NenWin, CalendarPrintChoiceOffersTheWidthsThatFit) {
  makeMain();
  newRecord();
  // Landscape paper wide enough for seven cells of twelve characters.
  ScriptedPrinters prn;
  prn.add("P");
  prn.current = 0;
  prn.page.setSize(20000, 11000, 21000, 11906);
  setPrinterService(&prn);
  gNenPrn.NenPrnTitle = "カレンダ印刷";
  gNenPrn.NenPrnKind = 1;
  auto* w = qobject_cast<fmdcPrnFrm1Nen*>(fFormLoad("fmdcPrnFrm1"));
  ASSERT_TRUE(w);
  w->Show();
  expectTextsFit(w, "calendar choice");
  EXPECT_EQ(w->chkSen[1]->text().toStdString(), gNen.head.months[1].label);
  w->comSen_Click(0);
  EXPECT_EQ(dlg.messages().back(), "何も選択されていません。印刷対象のチェックボックスをクリックして選択してください。");
  w->comSen_Click(2);
  EXPECT_EQ(gNen.st.NenSelMon[12], 1);
  EXPECT_TRUE(w->optKekaFontPrn[5]->isEnabled());
  w->optKekaFontPrn[2]->setChecked(true);
  w->comSen_Click(0);
  EXPECT_EQ(gNenPrn.NenPrnTotal, 12);
  EXPECT_EQ(gNenPrn.NenCalChars, 8);
  EXPECT_EQ(gNenPrn.NenPrnCancel, 1);  // the print dialog was cancelled
  setPrinterService(nullptr);
}

// The main window's close with 年間実績の設定 open: the dialog's question
// comes first and its キャンセル cancels the close; the program, the dialog
// and its entry stay as they were. Yes with a year it refuses stops the
// close the same way; a command that closes the windows first stops too.
class NenCloseNewRecord : public NenWin, public ::testing::WithParamInterface<const char*> {};

TEST_P(NenCloseNewRecord, CancelInTheNewRecordDialogKeepsTheProgramOpen) {
  makeMain();
  main->fmdiFileItem_Click(0);
  QPointer<frmSinki> s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
  ASSERT_TRUE(s);
  const QString year = QString::fromUtf8(GetParam());
  s->txtNendo->setText(year);
  const std::size_t before = dlg.shown.size();
  dlg.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_FALSE(main->close());
  QCoreApplication::processEvents();
  ASSERT_TRUE(main);
  EXPECT_TRUE(main->isVisible());
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->isVisible());
  EXPECT_EQ(s->txtNendo->text(), year);
  ASSERT_EQ(dlg.shown.size(), before + 1);
  EXPECT_EQ(dlg.shown.back().text, "設定内容を保存しますか？");

  // A menu command that closes the windows first stops at the same answer.
  dlg.msgAnswers = {MsgAnswer::Cancel};
  const int mode = main->calendarMode;
  main->fmdiJissekiItem_Click(11);
  EXPECT_FALSE(fFormFind("frmCalSet"));
  EXPECT_EQ(main->calendarMode, mode);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->txtNendo->text(), year);

  // Yes takes the settings: a year refused keeps the dialog and the program.
  if (year == "abc") {
    dlg.msgAnswers = {MsgAnswer::Yes};
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main && main->isVisible());
    EXPECT_TRUE(s && s->isVisible());
    EXPECT_EQ(dlg.messages().back(), "年度を西暦４桁(1901～2099)で入力してください");
  }
  // No closes the dialog and then the program.
  dlg.msgAnswers = {MsgAnswer::No};
  EXPECT_TRUE(main->close());
  EXPECT_FALSE(s && s->isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Years, NenCloseNewRecord, ::testing::Values("abc", "2025"));

// The window manager's close of 年間実績の設定 while its own refusal or the
// main close's question for it is up is no second close: the window stays on
// the screen with its entry, and after the answer it is there as before.
TEST_F(NenWin, TheSettingsWindowClosedUnderItsRefusalOrItsQuestionStays) {
  makeMain();
  main->fmdiFileItem_Click(0);
  QPointer<frmSinki> s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
  ASSERT_TRUE(s && s->windowHandle());
  const auto onScreen = [&] { return s && s->isVisible() && s->windowHandle() && s->windowHandle()->handle(); };
  int closes = 0;
  dlg.onMessage = [&](const MsgBoxRequest&) {
    QCloseEvent again;
    QCoreApplication::sendEvent(s->windowHandle(), &again);
    EXPECT_FALSE(again.isAccepted());
    EXPECT_TRUE(onScreen()) << "under the message";
    ++closes;
  };
  s->txtNendo->setText("1800");
  s->ComOkCan[0]->click();
  EXPECT_EQ(dlg.messages().back(), "年度を西暦４桁(1901～2099)で入力してください");
  EXPECT_TRUE(onScreen()) << "after the refusal's OK";
  s->txtNendo->setText("2027");
  dlg.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_FALSE(main->close());
  EXPECT_EQ(dlg.messages().back(), "設定内容を保存しますか？");
  EXPECT_EQ(closes, 2);
  EXPECT_TRUE(onScreen()) << "after キャンセル";
  ASSERT_TRUE(s);
  EXPECT_EQ(s->txtNendo->text(), "2027");
  dlg.onMessage = nullptr;
  // The window still answers its own close.
  dlg.msgAnswers = {MsgAnswer::No};
  EXPECT_TRUE(s->Unload());
}

// A record built by the dialog's O K is one to save: the main window's close
// asks (キャンセル keeps the program and the record), and はい saves it
// under a name asked for, as after はい to the dialog's own question.
TEST_F(NenWin, ARecordBuiltByOKIsAskedForByTheMainClose) {
  makeMain();
  newRecord();
  ASSERT_FALSE(fFormFind("frmSinki"));
  ASSERT_EQ(gNen.head.year, 2024);
  dlg.shown.clear();
  dlg.msgAnswers = {MsgAnswer::Cancel};
  EXPECT_FALSE(main->close());
  EXPECT_EQ(dlg.messages(), std::vector<std::string>{"現在の内容をファイルに保存しますか？"});
  ASSERT_TRUE(main && main->isVisible());
  const std::string record = (dir / "ok.hmj").string();
  dlg.msgAnswers = {MsgAnswer::Yes};
  dlg.fileAnswers = {record};
  EXPECT_TRUE(main->close());
  EXPECT_TRUE(dlg.fileAnswers.empty()) << "名前を付けて保存 asked for the name";
  ASSERT_TRUE(fs::exists(record));
  gNen.head.year = 0;
  gNen.st.workPath = record;
  subNenFileRead();
  EXPECT_EQ(gNen.head.year, 2024) << "the file holds the record";
}

// The line of 現在の設定状況 under a heading as last drawn, where the paint
// reaches it (a window closing over the status window repaints only the part
// it uncovers).
struct StatusLineDrawn : QObject {
  explicit StatusLineDrawn(std::string heading) : heading_(std::move(heading)) {}
  std::string name;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    const QRegion& drawn = static_cast<QPaintEvent*>(e)->region();
    const std::vector<NenReportLine> lines = fNenReportLines();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i].text == heading_ &&
          drawn.contains(QPoint(Twips::toPixels(lines[i + 1].x) + 1, Twips::toPixels(lines[i + 1].y) + 2)))
        name = lines[i + 1].text;
    return false;
  }

private:
  std::string heading_;
};

// 計算期間 taken by its O K (実績集計 > 計算期間の指定, twice): 現在の設定状況,
// open behind it, draws the new period at once, not when it is next
// uncovered.
TEST_F(NenWin, TheStatusWindowDrawsTheCalculationPeriodJustTaken) {
  makeMain();
  newRecord();
  Form* report = fFormLoad("frmReport");
  ASSERT_TRUE(report);
  report->Show();
  StatusLineDrawn painted("[年度(計算する期間)]");
  report->installEventFilter(&painted);
  QTimer steps;
  steps.setInterval(5);
  int day = 0;
  QObject::connect(&steps, &QTimer::timeout, [&] {
    auto* k = qobject_cast<frmKikanRange*>(fFormFind("frmKikan"));
    if (!k || !k->isVisible()) return;
    steps.stop();
    day = k->hinichi[0]->currentIndex() + 2;
    k->hinichi[0]->setCurrentIndex(day - 1);
    QTest::mouseClick(k->ComOkCancel[0], Qt::LeftButton);
  });
  for (int time = 1; time <= 2; ++time) {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    painted.name.clear();
    steps.start();
    main->fmdiSyukeiItem_Click(0);
    steps.stop();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_FALSE(fFormFind("frmKikan"));
    ASSERT_EQ(gNen.head.kikan.StartDay, fNenDayText(day)) << "O K " << time;
    EXPECT_NE(painted.name.find("/" + fNenDayText(day) + " - "), std::string::npos)
        << "O K " << time << " drew 「" << painted.name << "」; the period held starts on " << day;
  }
}

// A record opened by ファイルを開く or from the recent list, or saved by 名前を
// 付けて保存: 現在の設定状況 is drawn with the file's name, as the caption
// names it, also when the read's own message (the timetable's remaining
// pieces) let it be drawn before the name was the record's.
TEST_F(NenWin, TheStatusWindowNamesTheRecordJustOpenedOrSavedAs) {
  makeMain();
  const std::string record = (dir / "shown.hmj").string();
  ASSERT_TRUE(nenNewRecordSaved(*main, dlg, record));
  // A real box turns the loop while it is up.
  dlg.onMessage = [](const MsgBoxRequest&) { QCoreApplication::processEvents(); };
  StatusLineDrawn painted("[年間実績ファイル名]");
  Form* report = fFormLoad("frmReport");
  ASSERT_TRUE(report);
  report->installEventFilter(&painted);
  const std::string saved = (dir / "saved as.hmj").string();
  const struct {
    const char* road;
    std::string file;
    std::vector<std::string> messages;
  } kRoads[] = {
      {"ファイルを開く", record, {"指定された時間割には残り駒があります"}},
      {"the recent list", record, {"指定された時間割には残り駒があります"}},
      {"名前を付けて保存", saved, {}},
  };
  for (const auto& r : kRoads) {
    const std::string road = r.road;
    if (road != "名前を付けて保存") gNen.st.recordFile.clear();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    painted.name.clear();
    dlg.shown.clear();
    if (road == "ファイルを開く") {
      dlg.fileAnswers = {record};
      main->fmdiFileItem_Click(1);
    } else if (road == "the recent list") {
      main->menuRecent_Click(1);
    } else {
      dlg.fileAnswers = {saved};
      main->fmdiFileItem_Click(3);
    }
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(main->Caption(), "ハルモのルカノ時間割 年間実績 " + r.file) << road;
    EXPECT_EQ(dlg.messages(), r.messages) << road;
    EXPECT_EQ(painted.name, r.file) << road;
  }
}

// 新規作成 empties the record's file name: the caption no longer names the
// file, also when the dialog is cancelled, and 上書き保存 asks for a name.
TEST_F(NenWin, ANewRecordCancelledLeavesNoFileNameInTheCaption) {
  makeMain();
  newRecord();
  const std::string record = (dir / "a.hmj").string();
  dlg.fileAnswers = {record};
  main->fmdiFileItem_Click(3);
  ASSERT_EQ(main->Caption(), "ハルモのルカノ時間割 年間実績 " + record);
  for (const bool closeBox : {false, true}) {
    main->fmdiFileItem_Click(0);
    auto* s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
    ASSERT_TRUE(s);
    if (closeBox) {
      dlg.msgAnswers = {MsgAnswer::No};
      s->Unload();
    } else {
      s->ComOkCan[1]->click();
    }
    ASSERT_FALSE(fFormFind("frmSinki"));
    EXPECT_EQ(main->Caption(), "ハルモのルカノ時間割 年間実績") << closeBox;
  }
  const std::string other = (dir / "b.hmj").string();
  dlg.fileAnswers = {other};
  main->toolButton("save")->trigger();
  EXPECT_TRUE(dlg.fileAnswers.empty());
  EXPECT_TRUE(fs::exists(other));
  EXPECT_EQ(main->Caption(), "ハルモのルカノ時間割 年間実績 " + other);
}

// The toolbar's 保存 with the month view open writes what the view holds:
// the memo the day window stored in it. The view's ｷｬﾝｾﾙ afterwards drops
// only what changed after the save.
TEST_F(NenWin, ASaveWithTheMonthViewOpenWritesTheDaysMemo) {
  newRecordWithTheYearEntered();
  const std::string record = (dir / "m.hmj").string();
  dlg.fileAnswers = {record};
  main->fmdiFileItem_Click(3);
  ASSERT_TRUE(fs::exists(record));
  auto* view = recordView();
  ASSERT_TRUE(view);
  const int d = fNenDayIndex(2024, {2024, 5, 13});
  auto* w = dayWindow(*view, d);
  w->txtGyoji->setText(QStringLiteral("遠足"));
  w->ComOkCancel[0]->click();
  ASSERT_FALSE(fFormFind("frmCalChilSet2"));
  main->toolButton("save")->trigger();
  EXPECT_EQ(gNen.st.modified, 0);
  gNen.calendarWork[d + 1].memo = FixLen("後", 12);
  view->ComOkCancel[1]->click();
  EXPECT_EQ(Trim(gNen.calendar[d].memo), "遠足");
  EXPECT_EQ(Trim(gNen.calendar[d + 1].memo), "");

  gNen.calendar[d].memo.clear();
  gNen.st.workPath = record;
  subNenFileRead();
  ASSERT_FALSE(gNen.st.workPath.empty());
  EXPECT_EQ(Trim(gNen.calendar[d].memo), "遠足");
}

}  // namespace
}  // namespace hm::nen
