// The creation run from the menu, tried as a new user would: open a school,
// run 作成（最初から） with a short limit through the pre-run dialog, read the
// result, save under a new name, open that file again and find the same
// placement; and the ways a run ends before it starts.
// The generator comes before any Qt header: it has a member named like a Qt keyword.
#include "bench/school_gen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/datainit.h"
#include "common/helpers.h"
#include "common/hmewrite.h"
#include "common/komagrid.h"
#include "common/runlog.h"
#include "mainwin/formopen.h"
#include "mainwin/frmcname.h"
#include "mainwin/frmmsg.h"
#include "tests/common/school_builder.h"
#include "tests/mainwin/mainwin_fixture.h"
#include "tests/platform/own_temp.h"

namespace hm::test {
namespace {

class Make : public WindowTest {
protected:
  // The polls run on this fixture and die with it, not in a later test.
  QObject timers_;
  void SetUp() override {
    WindowTest::SetUp();
    sQuitRequestClear();
  }
  // Answers the pre-run dialog once it shows: the limit typed, then a button.
  void answerPreRun(const std::string& limit, int button) {
    QTimer::singleShot(0, &timers_, [this, limit, button] { answerWhenShown(limit, button, 50); });
  }
  void answerWhenShown(const std::string& limit, int button, int tries) {
    auto* f = static_cast<frmCName*>(fFormFind("frmCName"));
    if (!f || !f->isVisible()) {
      if (tries > 0) QTimer::singleShot(20, &timers_, [this, limit, button, tries] { answerWhenShown(limit, button, tries - 1); });
      return;
    }
    preRunLabel = f->Label1[1]->text().toStdString();
    f->Text1->setText(QString::fromStdString(limit));
    f->Command1[button]->click();
  }
  // Every piece's day and period, lessons then groups.
  static std::vector<int> placement() {
    std::vector<int> v;
    for (int l = 1; l <= gData.JyugyoCnt; ++l)
      for (int j = 1; j <= gData.JyugyoTbl[l].KomaCnt; ++j) {
        v.push_back(gData.JyugyoTbl[l].Day[j]);
        v.push_back(gData.JyugyoTbl[l].Period[j]);
      }
    for (int g = 1; g <= gData.SJyugyoCnt; ++g)
      for (int j = 1; j <= gData.SJyugyoTbl[g].KomaCnt; ++j) {
        v.push_back(gData.SJyugyoTbl[g].Day[j]);
        v.push_back(gData.SJyugyoTbl[g].Period[j]);
      }
    return v;
  }
  // Closes the pre-run dialog by its close box once it shows.
  void closeWhenShown(int tries) {
    auto* f = static_cast<frmCName*>(fFormFind("frmCName"));
    if (!f || !f->isVisible()) {
      if (tries > 0) QTimer::singleShot(20, &timers_, [this, tries] { closeWhenShown(tries - 1); });
      return;
    }
    f->close();
  }
  std::string generated(int classes) {
    gen::sSchoolGen(classes, 7);
    sKomaGridSET();
    const std::string path = (dir / "school.hme").string();
    EXPECT_EQ(fDataSave(path), 0);
    gData = TimetableData{};
    return path;
  }

  const OwnTempDir tmp{fRunningTestName()};  // one folder per test: the tests may run in parallel processes
  const std::filesystem::path& dir = tmp.path();
  std::string preRunLabel;
};

TEST_F(Make, NewUserRunsFromScratchSavesAndReopensTheSamePlacement) {
  const std::string school = generated(30);
  mdi2018& w = makeMain();
  w.show();
  dialogs.fileAnswers.push_back(school);
  w.menuOpen_Click();
  ASSERT_EQ(gData.DataName, "school.hme");
  ASSERT_GT(gData.JyugyoCnt, 0);
  const std::vector<int> fresh = placement();
  EXPECT_EQ(std::count(fresh.begin(), fresh.end(), 0), static_cast<long>(fresh.size()));  // nothing placed yet

  gOpt.SINTYOK = 0;  // the closing box asks about the overview
  dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::OK, MsgAnswer::OK, MsgAnswer::No};
  answerPreRun("5", 1);
  w.menuSMake_Click();
  EXPECT_EQ(preRunLabel, "時間割を作成します");
  EXPECT_EQ(gOpt.SEIGEN, 5);
  EXPECT_EQ(GetSetting(kAppName, "OPTION", "SEIGEN", ""), "5");
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  ASSERT_FALSE(dialogs.shown.empty());
  const auto& last = dialogs.shown.back();
  EXPECT_EQ(last.title, "時間割作成");
  EXPECT_TRUE(last.text == "時間割作成を完了しました。一覧表示をおこないますか？" ||
              last.text == "指定時間になりましたので、時間割作成を中断しました。一覧表示をおこないますか？")
      << last.text;
  EXPECT_NE(sLogText().find("時間割の作成を始めました"), std::string::npos);
  EXPECT_EQ(gUndo.ItteDepth, 1);
  EXPECT_EQ(gData.DataChanged, 1);
  const std::vector<int> placed = placement();
  int onTimetable = 0;
  for (size_t k = 0; k < placed.size(); k += 2) onTimetable += placed[k] > 0;
  EXPECT_GT(onTimetable, static_cast<int>(placed.size() / 4));

  const std::string copy = (dir / "placed.hme").string();
  dialogs.fileAnswers.push_back(copy);
  ASSERT_TRUE(w.menuSaveAs_Click());
  EXPECT_EQ(gData.DataName, "placed.hme");
  EXPECT_EQ(gData.DataChanged, 0);

  dialogs.fileAnswers.push_back(copy);
  w.menuOpen_Click();
  EXPECT_EQ(gData.DataName, "placed.hme");
  EXPECT_EQ(placement(), placed);
  EXPECT_EQ(gUndo.ItteDepth, 0);
}

// Cancelling the pre-run dialog: the report line alone in the log, the same
// text in a box, no overview, and one undo step with nothing changed.
TEST_F(Make, CancelledPreRunDialogEndsTheRunWithOneUndoStep) {
  const std::string school = generated(3);
  mdi2018& w = makeMain();
  w.show();
  dialogs.fileAnswers.push_back(school);
  w.menuOpen_Click();
  const std::vector<int> before = placement();
  sLogSet("");
  std::vector<int> pointers;
  setMousePointerHook([&](int p) { pointers.push_back(p); });
  answerPreRun("300", 0);
  w.menuSMake_Click();
  setMousePointerHook(nullptr);
  EXPECT_EQ(pointers, std::vector<int>{0}) << "the plain pointer set once at the end";
  EXPECT_EQ(sLogText(), "\r\n時間割作成を中断しました\r\n");
  EXPECT_EQ(dialogs.messages().back(), "時間割作成を中断しました");
  EXPECT_FALSE(isLoaded("frmTenall2"));
  EXPECT_EQ(gData.BusyState, kBusyIdle);
  ASSERT_EQ(gUndo.ItteDepth, 1);
  w.menuItteModosi_Click();  // takes back the homeroom set-up as well
  EXPECT_EQ(placement(), before);
}

// A school whose homeroom lessons already stand fixed on the homeroom
// period: twelve classes, more than a slot of the homeroom subject can list.
// A creation cancelled before it starts (ｷｬﾝｾﾙ, or the close box and いいえ)
// leaves the timetable unmarked, and a save writes the slot tables as the
// file had them, so that they still agree with the pieces.
TEST_F(Make, CancelledCreationKeepsTheHomeroomSlotTables) {
  SchoolBuilder b(5, 6);
  gData.SchoolGrid.at(5, 6) = kSlotLHR;
  const int16_t homeroom = b.addSubject(), other = b.addSubject(), t = b.addTeacher();
  gData.LessonTbl[homeroom].Name = "学活";
  for (int k = 1; k <= 12; ++k) {
    const int16_t c = b.addClass(), r = b.addRoom();
    b.placeJ(b.addLesson(c, r, homeroom, t, {1}), 1, 5, 6, true);
    b.addLesson(c, r, other, t, {1, 1});
  }
  sKomaGridSET();
  const std::string school = (dir / "homeroom.hme").string();
  ASSERT_EQ(fDataSave(school), 0);
  gData = TimetableData{};
  auto slotTables = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = text.find("\"J-CLASS:\"");
    return at == std::string::npos ? std::string() : text.substr(at);
  };
  const std::string tables = slotTables(school);
  ASSERT_FALSE(tables.empty());

  mdi2018& w = makeMain();
  w.show();
  dialogs.fileAnswers.push_back(school);
  w.menuOpen_Click();
  ASSERT_EQ(gData.JyugyoCnt, 24);
  const std::vector<int> before = placement();
  const struct {
    const char* road;
    bool closeBox;
  } roads[] = {{"ｷｬﾝｾﾙ", false}, {"the close box and いいえ", true}};
  for (const auto& road : roads) {
    SCOPED_TRACE(road.road);
    if (road.closeBox) {
      dialogs.msgAnswers = {MsgAnswer::No, MsgAnswer::OK};
      QTimer::singleShot(0, &timers_, [this] { closeWhenShown(50); });
    } else {
      dialogs.msgAnswers = {MsgAnswer::OK};
      answerPreRun("300", 0);
    }
    w.menuSMake_Click();
    EXPECT_EQ(dialogs.messages().back(), "時間割作成を中断しました");
    EXPECT_EQ(gData.DataChanged, 0);
    EXPECT_EQ(placement(), before);
    const std::string saved = (dir / "saved.hme").string();
    ASSERT_EQ(fDataSave(saved), 0);
    EXPECT_TRUE(slotTables(saved) == tables) << "the saved slot tables differ from the file's";
  }
}

// A lesson without teacher and room cannot be placed: the preparation counts
// it, and the progress window's picture shows the counts while the run goes on.
TEST_F(Make, ProgressPictureShowsThePreparationErrorCounts) {
  SchoolBuilder b(5, 4);
  const int16_t c = b.addClass(), l = b.addSubject();
  b.addLesson(c, 0, l, 0, {1});
  b.addLesson(c, b.addRoom(), b.addSubject(), b.addTeacher(), {1, 1});
  sKomaGridSET();
  mdi2018& w = makeMain();
  w.show();
  QImage shown;
  setDoEventsHook([&shown] {
    QCoreApplication::processEvents();
    const auto* m = static_cast<frmMsg*>(fFormFind("frmMsg"));
    if (m && sLogText().find("基本授業エラー") != std::string::npos && shown.isNull())
      shown = m->picBox->image().copy();
  });
  gOpt.SINTYOK = 0;
  dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::OK, MsgAnswer::OK, MsgAnswer::No};
  answerPreRun("5", 1);
  w.menuSMake_Click();
  const std::string text = "基本授業エラー： 1 件、選択授業エラー 0 件";
  EXPECT_NE(sLogText().find(text + "\r\n"), std::string::npos) << sLogText();
  ASSERT_FALSE(shown.isNull());

  // The same text printed into a fresh progress window's picture.
  runUi().sRunWinOpen("", "", "");
  runUi().sRunPicText(text);
  auto* m = static_cast<frmMsg*>(fFormFind("frmMsg"));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(shown, m->picBox->image());
  runUi().sRunPicText("");
  EXPECT_NE(shown, m->picBox->image());
}

// While a run is active the data may stand half-moved inside a search: a
// save and a close asked meanwhile wait for its end, in the order asked.
TEST_F(Make, SaveAndCloseDuringARunWaitForItsEnd) {
  gen::sSchoolGen(3, 7);
  sKomaGridSET();
  gData.DataName = "w.hme";
  gData.DataFolder = dir.string() + "/";
  gData.DataChanged = 1;
  const std::filesystem::path file = dir / "w.hme";
  mdi2018& w = makeMain();
  {
    // The busy state as a run's progress window sets it.
    RunActiveScope run;
    gData.BusyState = kBusyRun;
    w.menuSave_Click();
    EXPECT_FALSE(w.Unload());
    EXPECT_EQ(gRun.StopReq, kStopRequested);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(dialogs.shown.empty());
    gData.BusyState = kBusyIdle;
  }
  for (int i = 0; i < 20 && main; ++i) QTest::qWait(20);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(gData.DataChanged, 0);
  EXPECT_TRUE(dialogs.shown.empty());  // saved first, so the close asks nothing
  sQuitRequestClear();
}

}  // namespace
}  // namespace hm::test
