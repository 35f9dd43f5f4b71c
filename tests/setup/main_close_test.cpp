// The main window's close box with a window open whose entries take effect
// only as it closes (the frame windows, the timetable name, the name wizard):
// the window's own question comes first, はい applies the entries before the
// file's question, いいえ drops them, キャンセル keeps the program and the
// window with its entries.
#include <QCloseEvent>
#include <QGuiApplication>

#include "common/hmeread.h"
#include "common/kantancmd.h"
#include "common/komagrid.h"
#include "mainwin/frmjname.h"
#include "tests/common/school_builder.h"
#include "tests/mainwin/when_shown.h"
#include "tests/setup/setup_fixture.h"

namespace hm::test {
namespace {

enum class Win { BasicSettings, ExamSettings, NewTimetable, TimetableName, NameWizard };

struct CloseRow {
  const char* name;
  Win win;
  const char* question;  // the window's own question at the main close
  MsgAnswer answer;
};
void PrintTo(const CloseRow& r, std::ostream* os) { *os << r.name; }

class MainCloseFirst : public SetupTest, public ::testing::WithParamInterface<CloseRow> {
protected:
  void SetUp() override {
    SetupTest::SetUp();
    sQuitRequestClear();
    SchoolBuilder b(5, 6);
    gData.ClassTbl[b.addClass()].Name = "1A";
    gData.ClassTbl[1].Gakunen = "１年";
    gData.TeachTbl[b.addTeacher()].Name = "山田";
    sKomaGridSET();
    gData.AppState = kAppLoaded;
    gData.JikanwariName = "前期";
    gData.DataChanged = 0;
    makeMain().show();
  }
  void TearDown() override {
    SetupTest::TearDown();
    sQuitRequestClear();
  }
  // The window opened and "Z2" typed at the end of its name box (the
  // wizard: its first page as it opens, nothing typed); false when it did not open.
  bool openAndType(Win win) {
    switch (win) {
      case Win::BasicSettings:
      case Win::ExamSettings:
      case Win::NewTimetable:
        gFileCmd.SinkiMode = win == Win::BasicSettings ? kSinkiChange : win == Win::ExamSettings ? kSinkiExam : kSinkiNew;
        if (win == Win::NewTimetable) gData.AppState = kAppNewDialog;
        gData.BusyState = kBusyRun;
        sFormOpen("frmsinki");
        if (auto* w = find<frmsinki>("frmsinki")) box = w->Text1[1];
        break;
      case Win::TimetableName:
        sJNameOpen(false);
        if (auto* w = find<frmJName>("frmJName")) box = w->Text1;
        break;
      case Win::NameWizard:
        sFormOpen("frmSetteiWZ");
        return find<frmSetteiWZ>("frmSetteiWZ") != nullptr;
    }
    if (!box) return false;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, "Z2");
    return true;
  }
  QPointer<QLineEdit> box;
  std::string path() const { return (dir / "閉じる.hme").string(); }
};

TEST_P(MainCloseFirst, TheWindowsOwnQuestionComesFirst) {
  const CloseRow& row = GetParam();
  ASSERT_TRUE(openAndType(row.win));
  const bool typed = row.win != Win::NameWizard;
  const std::string className = row.win == Win::TimetableName ? "frmJName"
                                : row.win == Win::NameWizard  ? "frmSetteiWZ"
                                                              : "frmsinki";
  dialogs.shown.clear();
  dialogs.msgAnswers = {row.answer, MsgAnswer::Yes};  // then the file's question
  dialogs.fileAnswers = {path()};
  const bool closed = main->close();
  ASSERT_FALSE(dialogs.shown.empty()) << "the close asks";
  EXPECT_EQ(dialogs.shown[0].text, row.question);
  if (row.answer == MsgAnswer::Cancel) {
    EXPECT_FALSE(closed) << "キャンセル keeps the program";
    EXPECT_EQ(dialogs.shown.size(), 1u) << "nothing else is asked";
    EXPECT_TRUE(isLoaded(className)) << "the window stays";
    if (typed) {
      ASSERT_TRUE(box);
      EXPECT_TRUE(box->text().endsWith("Z2")) << "with its entry";
    }
    EXPECT_FALSE(std::filesystem::exists(path()));
    return;
  }
  if (row.answer == MsgAnswer::No) {
    EXPECT_EQ(gData.JikanwariName, "前期") << "いいえ drops the window's entries";
    return;
  }
  // はい: applied, then the file's question, whose はい writes it.
  ASSERT_GE(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].text, "現在の編集内容をファイルに保存しますか");
  EXPECT_TRUE(closed);
  ASSERT_TRUE(std::filesystem::exists(path()));
  ASSERT_EQ(fDataLoad(path()), 0);
  EXPECT_EQ(gData.JikanwariName, "前期Z2") << "the file holds the entry";
}

const CloseRow kRows[] = {
    {"BasicSettingsCancel", Win::BasicSettings, "基本設定の変更を有効にして終了しますか", MsgAnswer::Cancel},
    {"BasicSettingsYes", Win::BasicSettings, "基本設定の変更を有効にして終了しますか", MsgAnswer::Yes},
    {"BasicSettingsNo", Win::BasicSettings, "基本設定の変更を有効にして終了しますか", MsgAnswer::No},
    {"ExamSettingsCancel", Win::ExamSettings, "試験時間割の基本設定を有効にして終了しますか", MsgAnswer::Cancel},
    {"ExamSettingsNo", Win::ExamSettings, "試験時間割の基本設定を有効にして終了しますか", MsgAnswer::No},
    {"NewTimetableCancel", Win::NewTimetable, "新規時間割の設定を有効にして終了しますか", MsgAnswer::Cancel},
    {"TimetableNameCancel", Win::TimetableName, "時間割名を変更しますか", MsgAnswer::Cancel},
    {"TimetableNameYes", Win::TimetableName, "時間割名を変更しますか", MsgAnswer::Yes},
    {"TimetableNameNo", Win::TimetableName, "時間割名を変更しますか", MsgAnswer::No},
    {"NameWizardCancel", Win::NameWizard, "簡単設定の内容を有効にして終了しますか", MsgAnswer::Cancel},
};

INSTANTIATE_TEST_SUITE_P(Builder, MainCloseFirst, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<CloseRow>& i) { return std::string(i.param.name); });

// Opened from its menu entry, a set-up window holds the user by the main
// window disabled under it, not by a modal loop, under which the window
// manager's close of the main window would be dropped: that close asks the
// set-up's own question, and キャンセル keeps both windows.
TEST_F(MainCloseFirst, ASetUpOpenedFromItsMenuIsAskedAtTheWindowManagersClose) {
  // 授業の簡単設定 asks for every kind of name.
  SchoolBuilder b(5, 6);
  gData.ClassTbl[b.addClass()].Name = "1A";
  gData.ClassTbl[1].Gakunen = "１年";
  b.addTeacher(), b.addRoom(), b.addSubject();
  sKomaGridSET();
  const std::pair<const char*, const char*> menus[] = {{"menuKantan", "frmSetteiWZ"},
                                                       {"menuKantanE", "frmSetteiWZ1a"},
                                                       {"menuKantanJK", "frmSetteiWZ1b"},
                                                       {"menuKantanJ", "frmSetteiWZ2"}};
  for (const auto& [entry, cls] : menus) {
    SCOPED_TRACE(entry);
    bool acted = false;
    sWhenShown(cls, [&](Form& w) {
      acted = true;
      EXPECT_FALSE(main->isEnabled()) << "the main window is held under the set-up";
      EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << "no modal window drops the main window's close";
      dialogs.shown.clear();
      dialogs.msgAnswers = {MsgAnswer::Cancel};
      QCloseEvent close;
      QCoreApplication::sendEvent(main->windowHandle(), &close);
      EXPECT_FALSE(close.isAccepted());
      ASSERT_FALSE(dialogs.shown.empty());
      EXPECT_EQ(dialogs.shown[0].text, "簡単設定の内容を有効にして終了しますか");
      EXPECT_TRUE(w.isVisible()) << "キャンセル keeps the set-up";
      dialogs.msgAnswers = {MsgAnswer::No};
      w.Unload();
    });
    main->menu(entry).Click();
    ASSERT_TRUE(settle([&] { return acted; }));
    EXPECT_FALSE(isLoaded(cls));
    EXPECT_TRUE(main->isEnabled());
    flushDeletes();
  }
}

TEST_F(MainCloseFirst, AnUntouchedNameAsksNothing) {
  sJNameOpen(false);
  ASSERT_TRUE(isLoaded("frmJName"));
  dialogs.shown.clear();
  EXPECT_TRUE(main->close());
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace hm::test
