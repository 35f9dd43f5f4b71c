// Commands chosen while a creation run goes on. The run works on the tables
// in place and yields between its candidate slots, where every menu entry,
// shortcut and pop-up entry can be chosen: a command that replaces, clears or
// rewrites the tables is refused there, and the run ends on the timetable it
// was started on.
// The generator comes before any Qt header: it has a member named like a Qt keyword.
#include "bench/school_gen.h"

#include <QAction>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "common/hmewrite.h"
#include "common/komagrid.h"
#include "common/popitems.h"
#include "tests/mainwin/run_fixture.h"

namespace hm::test {
namespace {

constexpr const char* kBusyText = "駒入れの作業中は他の操作を行わないでください";

std::string fileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a run works on, apart from where its pieces stand: the file, the
// records and their references, the undo history it keeps its step in.
struct Tables {
  std::string name, folder;
  std::vector<int> v;
  bool operator==(const Tables&) const = default;
};

Tables tablesNow() {
  const TimetableData& d = gData;
  Tables t{d.DataName, d.DataFolder, {}};
  t.v = {d.ClassCnt,
         d.RoomCnt,
         d.LessonCnt,
         d.TeachCnt,
         d.JyugyoCnt,
         d.SJyugyoCnt,
         static_cast<int>(d.ClassTbl.size()),
         static_cast<int>(d.JyugyoTbl.size()),
         static_cast<int>(d.SJyugyoTbl.size()),
         gUndo.ItteDepth,
         gUndo.ItteMode,
         d.AppState};
  for (int l = 1; l <= d.JyugyoCnt; ++l) {
    const JyugyoRec& j = d.JyugyoTbl[l];
    t.v.insert(t.v.end(), {j.No, j.Class, j.Room, j.Lesson, j.Teach, j.KomaCnt});
  }
  for (int c = 1; c <= d.ClassCnt; ++c) t.v.push_back(d.ClassTbl[c].No);
  return t;
}

std::set<std::string> windowsNow() {
  std::set<std::string> s;
  for (const FormInfo& f : loadedForms()) s.insert(f.className);
  return s;
}

class Busy : public RunWindowTest {
protected:
  void SetUp() override {
    RunWindowTest::SetUp();
    school = write(12, "school.hme");
    other = write(3, "other.hme");
  }
  std::filesystem::path write(int classes, const char* name) {
    gen::sSchoolGen(classes, 7);
    sKomaGridSET();
    const std::filesystem::path p = dir / name;
    EXPECT_EQ(fDataSave(p.string()), 0);
    gData = TimetableData{};
    return p;
  }
  // The school opened by the user, other.hme second on the recent list.
  mdi2018& opened() {
    mdi2018& w = makeMain();
    w.show();
    for (const auto& p : {other, school}) {
      dialogs.fileAnswers.push_back(p.string());
      w.menuOpen_Click();
    }
    EXPECT_EQ(gData.DataName, "school.hme");
    EXPECT_EQ(w.menus().array("menuRecent")->item(2)->Caption(), other.string());
    return w;
  }
  std::filesystem::path school, other;
};

// Each command chosen during the run, as the user reaches it: refused with
// the busy message, or (一手戻す, 一手戻しUndo, as the overview's buttons)
// without a word; nothing replaced, read, opened or written meanwhile.
TEST_F(Busy, CommandsThatRewriteTheTablesAreRefusedWhileARunGoesOn) {
  mdi2018& w = opened();
  const std::string schoolText = fileText(school), otherText = fileText(other);
  gUi.PopClassNo = 1;
  struct Case {
    const char* menu;  // the pop-up the entry belongs to, "" a menu of the bar
    const char* entry;
    int recent;  // an element of the recent list instead, else 0
    bool quiet;
  };
  const Case cases[] = {
      {"", "menuShinki", 0, false},         {"", "menuOpen", 0, false},
      {"", "", 2, false},                   {"", "menuKantan", 0, false},
      {"", "menuKantanE", 0, false},        {"", "menuKantanJK", 0, false},
      {"", "menuKantanJ", 0, false},        {"", "menuKantanG", 0, false},
      {"", "menuKantanK", 0, false},        {"", "menuKantanT", 0, false},
      {"", "menuKantanN", 0, false},        {"", "menuJName", 0, false},
      {"", "menuJName2", 0, false},         {"", "menuClass", 0, false},
      {"", "menuJyugyo", 0, false},         {"", "menuSjyugyo", 0, false},
      {"", "menuJugyoDel", 0, false},       {"", "menuJugyoDelNokori", 0, false},
      {"", "menuJugyoTTDel", 0, false},     {"", "menuColor", 0, false},
      {"", "menuIttecls", 0, false},        {"", "menuItteNot", 0, false},
      {"", "menuSMake", 0, false},          {"", "menuchekSJ", 0, false},
      {"", "menuHAZUSHIZ", 0, false},       {"", "menuSHITEIA", 0, false},
      {"", "menuTAIRUT", 0, false},         {"", "menuItteModosi", 0, true},
      {"", "menuItteModosiUndo", 0, true},  {"popupClass", "popCCUT", 0, false},
      {"popupClass", "popCPASTE", 0, false}, {"popupClass", "popCINS", 0, false},
      {"popupClass", "popCOPEN", 0, false}, {"popupJyugyo", "popJDEL", 0, false},
      {"popupJyugyo", "popJPASTE", 0, false}, {"popITIRAN", "pop1Hazusi", 0, false},
  };
  Tables atStart;
  std::set<std::string> runWindows;
  runWith(w, [&] {
    atStart = tablesNow();
    runWindows = windowsNow();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.recent ? std::string("recent ") + std::to_string(c.recent) : std::string(c.entry));
      dialogs.shown.clear();
      dialogs.fileAnswers = {other.string()};
      MenuItem& item = c.recent ? *w.menus().array("menuRecent")->item(c.recent) : w.menu(c.entry);
      if (*c.menu) {
        Menus::setPopupChooser([&item](MenuItem*) { return &item; });
        item.setEnabled(true);
        w.menus().PopupMenu(&w.menu(c.menu));
        Menus::setPopupChooser(nullptr);
      } else {
        choose(item);
      }
      EXPECT_EQ(dialogs.messages(), c.quiet ? std::vector<std::string>{} : std::vector<std::string>{kBusyText});
      EXPECT_EQ(dialogs.fileAnswers.size(), 1u) << "no file dialog";
      EXPECT_TRUE(tablesNow() == atStart);
      EXPECT_EQ(windowsNow(), runWindows);
      EXPECT_TRUE(fRunActive());
    }
    dialogs.shown.clear();
  });
  // The run ended on its own timetable and says so there.
  EXPECT_EQ(gData.DataName, "school.hme");
  EXPECT_EQ(gData.JyugyoCnt, atStart.v[4]);
  EXPECT_EQ(gUndo.ItteDepth, 1);
  ASSERT_FALSE(dialogs.messages().empty());
  EXPECT_EQ(dialogs.messages().back(), "時間割作成を中断しました");
  EXPECT_EQ(fileText(school), schoolText);
  EXPECT_EQ(fileText(other), otherText);
  // Once the run has ended the same commands run again: 開く reads the other file.
  dialogs.msgAnswers = {MsgAnswer::No};
  dialogs.fileAnswers = {other.string()};
  choose(w.menu("menuOpen"));
  EXPECT_EQ(gData.DataName, "other.hme");
}

// Commands that only read or show run during the run as before, and 終了
// asks the run to stop: the program closes once the run has ended, with the
// save question of the run's own timetable.
TEST_F(Busy, ViewsRunDuringARunAndTheEndWaitsForIt) {
  mdi2018& w = opened();
  bool endedDuringRun = false;
  runWith(w, [&] {
    dialogs.shown.clear();
    choose(w.menu("menuVER"));
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages().at(0), kBusyText);
    const bool info = isLoaded("frmAutoReport");
    choose(w.menu("menuView"));  // 情報表示
    EXPECT_NE(isLoaded("frmAutoReport"), info);
    choose(w.menu("menuEnd"));
    EXPECT_EQ(gRun.StopReq, kStopRequested);
    EXPECT_TRUE(isLoaded("frmMsg"));
    endedDuringRun = !main || !main->isVisible();
    dialogs.shown.clear();
    dialogs.msgAnswers = {MsgAnswer::OK, MsgAnswer::No};  // the run's report, then 終了の確認
  });
  EXPECT_FALSE(endedDuringRun);
  for (int i = 0; i < 50 && main && main->isVisible(); ++i) QTest::qWait(20);
  ASSERT_GE(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown.back().title, "終了の確認");
  EXPECT_TRUE(!main || !main->isVisible());
  sQuitRequestClear();
}

// A window whose close is cancelled holds the timetable it was opened on:
// 開く and a recent entry then leave the timetable as it is.
TEST_F(Busy, OpenStopsWhenAWindowStaysOpen) {
  mdi2018& w = opened();
  const Tables before = tablesNow();
  for (int recent : {0, 2}) {
    SCOPED_TRACE(recent);
    choose(w.menu("menuJName2"));
    ASSERT_TRUE(isLoaded("frmJName"));
    dialogs.msgAnswers = {MsgAnswer::Cancel};  // 時間割名を変更しますか
    dialogs.fileAnswers = {other.string()};
    choose(recent ? *w.menus().array("menuRecent")->item(recent) : w.menu("menuOpen"));
    EXPECT_TRUE(isLoaded("frmJName"));
    EXPECT_TRUE(tablesNow() == before);
    sFormUnload("frmJName");
  }
}

}  // namespace
}  // namespace hm::test
