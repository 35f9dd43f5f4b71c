// The generated road table of the band-slide tool (the builder's is
// tests/roads/road_table_test.cpp): each storing box of each window its
// menus and the windows' buttons open, found by the walker of
// tests/roads/road_walk.h, crossed with the child windows' roads and the
// tool's save. Each cell gives the box its distinctive value, takes the road,
// and finds the value still in the box or in the settings store; then a
// second key typed lands in the box the user was in, in the window drawn
// active. The hand-written rows (slide_rows.h) stay for the refusals and the
// slide itself.
#include <gtest/gtest.h>

#include <QFile>
#include <chrono>
#include <cstdio>
#include <regex>
#include <sstream>

#include "bandslide/obislidewin.h"
#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/print/orient.h"
#include "common/print/prndlg.h"
#include "common/print/prnsettings.h"
#include "print/core/prnwinstate.h"
#include "print/engine/prnrun.h"
#include "platform/text.h"
#include "tests/bandslide/obiwin_fixture.h"
#include "tests/roads/road_modal.h"
#include "tests/roads/road_ahead.h"
#include "tests/roads/road_keys.h"
#include "tests/roads/road_take.h"
#include "tests/roads/road_top.h"
#include "tests/roads/road_walk.h"
#include "tests/roads/road_boxes.h"

namespace hm::obi {
namespace {

using namespace hm::test;

// The tool's main window on the golden school beside its status window.
class ToolRoadBase : public ObiWinFixture {
protected:
  void SetUp() override {
    ObiWinFixture::SetUp();
    resetPrint();
    setDialogService(&boxes);
    Main(golden());
    flushDeletes();
    main = mdi2010::instance();
    ASSERT_TRUE(main);
    // The second subject (理科) in the first grade: the subject choice's
    // 学年にチェックをつけます ticks it by its grade, which the user's first
    // grade shows.
    if (Trim(gNames.GakunenName[1]).empty()) gNames.GakunenName[1] = "1年";
    gData.LessonTbl[2].Gakunen = gNames.GakunenName[1];
    main->resize(1200, 860);
    main->activateWindow();
    QApplication::setActiveWindow(main);
  }

  void TearDown() override {
    ObiWinFixture::TearDown();
    resetPrint();
  }
  // Each walk starts from the print settings of a fresh start.
  static void resetPrint() {
    gPrnSet = PrintSettings{};
    gTxtSet = TextSettings{};
    gPrnDlg = PrnDlgState{};
    gOrient = OrientState{};
    gPrnRun = PrintRunState{};
    gPrnWin = PrnWinState{};
    gLoaded = LoadedCounts{};
    gOut = OutputState{};
  }

public:
  RowBoxes boxes;
  QPointer<mdi2010> main;
};

class ToolRoadWindows : public RoadWalk<ToolRoadBase> {
public:
  QMainWindow* walkMain() override { return main; }
  // The status window, the other child window of the roads.
  static Form* status() { return fFormFind("frmAutoReport"); }
  std::string savedBytes() override {
    const std::string p = (dir / "probe.hme").string();
    std::filesystem::remove(p);
    if (fDataSave(p) != 0) return {};
    QFile f(QString::fromStdString(p));
    if (!f.open(QIODevice::ReadOnly)) return {};
    // The first line holds the save's date and time: a second that turns
    // between two saves is no change to what the file holds.
    const std::string all = f.readAll().toStdString();
    const std::size_t eol = all.find('\n');
    return eol == std::string::npos ? all : all.substr(eol + 1);
  }
  // The open plan window's slide plan: each cell's kind and the slot whose
  // band it carries (the band picker 曜日と時限の指定 sets a cell's); and
  // the print's target windows' ticks (printTargetsHeld).
  std::string heldBytes() override {
    auto* plan = qobject_cast<frmsasikae*>(fFormFind("frmsasikae"));
    std::string r = printTargetsHeld();
    if (!plan) return r;
    for (int d = 0; d < 13; ++d)
      for (int h = 0; h < 17; ++h)
        r += std::to_string(plan->plan.kind[d][h]) + ":" + std::to_string(plan->plan.srcDay[d][h]) + "," +
             std::to_string(plan->plan.srcPeriod[d][h]) + " ";
    return r;
  }
};

using ToolRoadMaker = road_table_detail::RoadMaker<ToolRoadWindows>;

const hm::test::RoadTable& toolRoadTable() {
  static const hm::test::RoadTable table = [] {
    const auto t0 = std::chrono::steady_clock::now();
    hm::test::RoadTable t =
        road_table_detail::walkProgram<ToolRoadMaker>({"mdi2010", "frmAutoReport"}, [](const std::vector<QString>& e) {
          // 帯スライドの実行と保存 ends the tool's work on the file: its rows
          // are the hand-written slide rows.
          return e.back() == QString::fromUtf8("帯スライドの実行と保存");
        });
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - t0).count();
    std::printf("the tool's walk: %zu windows in %lld s\n", t.windows.size(), static_cast<long long>(s));
    return t;
  }();
  return table;
}

// The tool's modal windows, each a row with cells (tests/roads/road_modal.h).
const hm::test::ModalTable& toolModalTable() {
  // 曜日と時限の指定's 変更 sets the band of the plan's cell, and the plan
  // window then asks whether to number every band again from the start:
  // はい numbers them by their place, which gives the cell its band back.
  static const std::map<std::string, TakeAnswers> answers = {
      {"frmDayHourSet", {{MsgAnswer::No}, "いいえ to 帯の番号をスタート番号から振りなおしますか？ keeps the band chosen"}}};
  static const hm::test::ModalTable table =
      test::road_modal_detail::modalTableOf<ToolRoadMaker>(toolRoadTable(), answers);
  return table;
}
const std::vector<test::road_table_detail::Finding> kToolModalFindings = {};
// Modal boxes filed "nothing" for a reason of their own, by a pattern of
// their names (window_box), each with the reason.
const std::vector<test::road_table_detail::Finding> kToolModalUnread = {};

HM_MODAL_ROAD_ROWS(BandSlide, ToolRoadWindows, toolModalTable, kToolModalFindings, kToolModalUnread);

// The tool's windows of their own beside its main window (tests/roads/road_top.h).
const RoadMenus kToolMenus{QString::fromUtf8("名前を付けて保存"), Qt::Key_E, QString::fromUtf8("マークヘルプ"), "menuMKHelp"};
const std::vector<test::road_table_detail::Finding> kToolTopFindings = {};
HM_TOP_ROAD_ROWS(BandSlide, ToolRoadWindows, toolRoadTable, kTopRoads, kAppName, &kToolMenus, kToolTopFindings);

// Its entries held for their window's own button (tests/roads/road_take.h).
const std::vector<test::road_table_detail::Finding> kToolTakeFindings = {};
HM_TAKE_ROAD_ROWS(BandSlide, ToolRoadWindows, toolRoadTable, kAppName, kToolTakeFindings);

// The tool's grids walked by the keyboard (tests/roads/road_keys.h), the
// golden school's lessons copied until 80, its group's members until 30 and
// its week of twelve days for the walk.
class ToolGridWindows : public ToolRoadWindows {
public:
  static void gridRowsSeveral(const QString&) {}
  static void gridRowsGrow(const QString&) {
    road_keys_detail::growDays();
    road_keys_detail::growLessons(80);
    road_keys_detail::growGroupRows(30);
  }
  // Its list boxes walked on that school with 45 teachers, subjects,
  // classes and rooms, more than a list's screen.
  static void listRowsGrow(const QString& dir) {
    gridRowsGrow(dir);
    road_keys_detail::growNames(45);
  }
};
const std::vector<test::road_table_detail::Finding> kToolGridFindings = {road_keys_detail::kDateSetOneScreen};
HM_GRID_ROAD_ROWS(BandSlide, ToolGridWindows, toolRoadTable, kToolGridFindings);
HM_MODAL_GRID_ROWS(BandSlide, ToolGridWindows, toolModalTable, kToolGridFindings);
const std::vector<test::road_table_detail::Finding> kToolListFindings = {};
HM_LIST_WALK_ROWS(BandSlide, ToolGridWindows, toolRoadTable, toolModalTable, kToolListFindings);

// Keys typed ahead into each box whose change changes what its window shows
// (tests/roads/road_ahead.h).
const std::vector<road_table_detail::Finding> kToolAheadFindings = {};
HM_AHEAD_ROWS(BandSlide, ToolRoadWindows, toolRoadTable, kToolAheadFindings);

// Where the keys are as each of its windows opens (tests/roads/road_keys.h).
const std::map<std::string, std::string> kToolGridWindows = {
    {"frmJyugyo", "授業の設定内容: the school's lessons, one row each"},
    {"frmClassJS", "クラスの詳細: the class's lessons, one line each"},
    {"frmTeachJS", "先生の詳細: the teacher's lessons, one line each"},
};
const std::map<std::string, std::string> kToolKeysElsewhere = {
    {"frmAutoReportMode1", "時間割情報 is a status window of frames and labels: no control of it takes keys"},
};
const std::vector<road_table_detail::Finding> kToolOpenKeysFindings = {};
HM_OPEN_KEYS_ROWS(BandSlide, toolRoadTable, toolModalTable, (OpenKeysLists{kToolGridWindows, kToolKeysElsewhere}),
                  kToolOpenKeysFindings);

// The roads of the tool's child windows: the builder's, with the tool's save
// (名前を付けて保存) and a command of its own (マークヘルプ).
constexpr GenRoad kToolRoads[] = {GenRoad::Maximise, GenRoad::RestoreBar, GenRoad::RestoreMenu, GenRoad::Minimise,
                                  GenRoad::MinimiseMenu, GenRoad::CtrlF6, GenRoad::CtrlTab, GenRoad::WindowList,
                                  GenRoad::AltTab,
                                  GenRoad::Save, GenRoad::Command, GenRoad::CloseCancel, GenRoad::CloseYes,
                                  GenRoad::CloseNo, GenRoad::CloseClean, GenRoad::CloseOpened,
                                  GenRoad::TabOutAndBack};

// Cells that fail for causes found by the table, until they are mended.
const std::vector<road_table_detail::Finding> kToolFindings = {};

using Cell = road_table_detail::TableCell<GenRoad>;

class ToolRoadTable : public ToolRoadWindows, public ::testing::WithParamInterface<Cell> {};

TEST_P(ToolRoadTable, TheEntryOutlivesTheRoadAndTheKeysComeBack) {
  const Cell& cell = GetParam();
  const auto [ws, bs, name] = road_table_detail::spotsOf(toolRoadTable(), cell, genRoadName);
  const std::string file = (dir / "road.hme").string();
  // The clean starts: the file as the tool opened it, or just saved by
  // 名前を付けて保存, nothing marked changed before the user's entry.
  const bool clean = cell.road == GenRoad::CloseClean || cell.road == GenRoad::CloseOpened;
  if (cell.road == GenRoad::CloseClean) {
    boxes.file = file;
    roadKey(Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(roadChoose(QString::fromUtf8("名前を付けて保存")));
    roadMenusClose();
    flushDeletes();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(file)));
    QFile::remove(QString::fromStdString(file));
  }
  // (名前を付けて保存 marks the file saved: the close asks again after it.)
  if (cell.road == GenRoad::CloseOpened) {
    ASSERT_EQ(gObi.EditState, 0) << "nothing is marked changed before the entry";
  }
  const std::string before = clean ? savedBytes() : std::string();
  QPointer<Form> w = openBy(ws.opening);
  ASSERT_TRUE(w) << "the window opens by " << ws.opening.window;
  Form* info = status();
  ASSERT_TRUE(info && info->isVisible()) << "the status window beside the window";
  QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  QPointer<QMdiSubWindow> other = qobject_cast<QMdiSubWindow*>(info->parentWidget());
  ASSERT_TRUE(sub && other);
  sub->move(0, 0);
  other->move(main->mdiArea()->width() - other->width(), main->mdiArea()->height() - other->height());
  main->mdiArea()->setActiveSubWindow(sub);
  QCoreApplication::processEvents();
  if (cell.road == GenRoad::RestoreBar || cell.road == GenRoad::RestoreMenu) roadWinState(sub, WinState::Maximised);
  const road_table_detail::StayedBox stay = giveAt(w, bs, cell.road == GenRoad::TabOutAndBack);
  ASSERT_TRUE(stay.box) << bs.name() << " of " << ws.opening.window << " opened by " << ws.opening.steps.size() << " steps";
  if (const std::string away = road_table_detail::keysSentAway(stay, w); !away.empty()) GTEST_SKIP() << away;
  [[maybe_unused]] const auto& [spot, box, keys, grid, given, expect] = stay;
  boxes.texts.clear();
  boxes.titles.clear();
  boxes.questions.clear();
  boxes.file = file;
  if (!clean) gObi.EditState = 1;
  RoadRun run{main, boxes, {QString::fromUtf8("名前を付けて保存"), Qt::Key_E, QString::fromUtf8("マークヘルプ"), "menuMKHelp"}};
  run.walk(sub, other, cell.road);
  flushDeletes();
  const bool ends = cell.road == GenRoad::CloseYes || cell.road == GenRoad::CloseNo || clean;
  const bool closeRoad = ends || cell.road == GenRoad::CloseCancel;
  for (const std::string& m : boxes.texts) {
    const bool question = std::find(boxes.questions.begin(), boxes.questions.end(), m) != boxes.questions.end();
    if (!(question && closeRoad)) run.check(false, "message: " + m);
  }
  // キャンセル to the close's question ends the close there.
  if (cell.road == GenRoad::CloseCancel)
    run.check(boxes.questions.size() == 1, "one question, answered キャンセル, ends the close: " +
                                               std::to_string(boxes.questions.size()) + " asked");
  // Another program taking the activation leaves no box: the entry is still
  // the box's own.
  if (bs.store == BoxStore::Settings && cell.road != GenRoad::AltTab) {
    const std::string now = GetSetting(kAppName, bs.section, bs.key, "<none>");
    run.check(now == bs.keyValue,
              "the settings store holds the entry: " + bs.section + "/" + bs.key + " = " + now + ", not " + bs.keyValue);
  }
  if (cell.road == GenRoad::Command) run.check(run.ran == 1, "the command runs");
  // The tool's save closes its windows first (each left as it closes): the
  // entry is then in the store alone.
  if (cell.road == GenRoad::Save) {
    run.check(run.saved && QFile::exists(QString::fromStdString(file)), "ファイル > 名前を付けて保存 writes the file");
    run.check(!w || !w->isVisible(), "the save closes the windows");
  } else if (ends) {
    run.check(run.closed, "the program ends");
    const bool written = QFile::exists(QString::fromStdString(file));
    if (!clean) {
      run.check(written == (cell.road == GenRoad::CloseYes), written ? "いいえ writes no file" : "はい writes the file");
    } else if (bs.inFile && bs.store == BoxStore::Held) {
      // An entry held for the window's own take (印刷, 適用して戻る) reaches
      // the file by it alone: the main close closes the window as キャンセル,
      // which leaves the file as it was, and the opened file has nothing to
      // ask for.
      run.check(savedBytes() == before, "the window's close leaves what the file holds as it was");
      if (cell.road == GenRoad::CloseOpened) run.check(boxes.questions.empty(), "the close asks nothing");
    } else if (bs.inFile) {
      // An entry that changes what the file holds marks it changed: the
      // close asks, and はい writes it.
      run.check(!boxes.questions.empty(), "the close asks for the entry the file holds");
      run.check(written, "はい writes the file");
    }
  } else {
    run.check(!run.closed && w && w->isVisible(), "the window stays");
    road_table_detail::checkStayed(stay, sub,
                                   sub && main->mdiArea()->activeSubWindow() == sub && sub->isActiveWindow(), true,
                                   [&](bool ok, const std::string& what) { run.check(ok, what); });
  }
  roadMenusClose();
  road_table_detail::verdict(name, run.wrong, kToolFindings);
}

std::vector<Cell> cells() {
  std::vector<Cell> r;
  const auto& t = toolRoadTable();
  for (std::size_t i = 0; i < t.windows.size(); ++i)
    for (std::size_t j = 0; j < t.windows[i].boxes.size(); ++j) {
      const BoxSpot& b = t.windows[i].boxes[j];
      const WindowSpot& w = t.windows[i];
      if (b.store == BoxStore::Refused || !w.child) continue;
      for (GenRoad road : kToolRoads) {
        const bool max = road == GenRoad::Maximise || road == GenRoad::RestoreBar || road == GenRoad::RestoreMenu;
        const bool min = road == GenRoad::Minimise || road == GenRoad::MinimiseMenu;
        if ((max && !w.canMax) || (min && !w.canMin)) continue;
        // The clean starts' close asks for an entry the file holds.
        if ((road == GenRoad::CloseClean || road == GenRoad::CloseOpened) && !b.inFile) continue;
        // Tab and Shift+Tab in and out of a box of its own: a grid's cells
        // have the grid's keyboard rows (road_keys.h), a text area takes Tab
        // as a character.
        if (road == GenRoad::TabOutAndBack && !test::road_table_detail::tabsInAndOut(b)) continue;
        r.push_back({static_cast<int>(i), static_cast<int>(j), road});
      }
    }
  return r;
}

INSTANTIATE_TEST_SUITE_P(BandSlide, ToolRoadTable, ::testing::ValuesIn(cells()),
                         [](const ::testing::TestParamInfo<Cell>& i) {
                           return test::road_table_detail::safe(test::road_table_detail::spotsOf(toolRoadTable(), i.param, genRoadName).name);
                         });

// The tool's windows, each a row: reached, with its boxes, or listed with
// the word for none; a window of the registry no walk reaches fails.
class ToolRoadTableWindows : public ToolRoadWindows,
                             public ::testing::WithParamInterface<test::road_table_detail::WindowRow> {};

// Boxes whose entry is kept nowhere the probe reads, each with what keeps it.
const std::vector<test::road_table_detail::Finding> kToolUnread = {
    {"fmdcPrnFrm.*", "the print's targets and ranges: held for the window's 印刷 and プレビュー, which print them; no store keeps them"},
    {"frmPreView_Check0", "一部を拡大表示: the preview's view"},
    {"frmLessonSMode4_Check1", "一日に２度授業しない指定でも1日２時限まで配置, shown by 全て表示: the tool's subject sheet lets it "
                               "be ticked and, by design, keeps it nowhere (the tool changes no subject's placement rule)"},
};

class ToolRoadTableWindowsUnread : public ToolRoadWindows {};

TEST_F(ToolRoadTableWindowsUnread, EachEntryListsABoxKeptNowhere) {
  test::road_table_detail::unreadEntriesEachListABox(toolRoadTable(), kToolUnread);
}

TEST_P(ToolRoadTableWindows, ReachedWithItsStoringBoxes) {
  test::road_table_detail::windowRowCheck(toolRoadTable(), GetParam());
  test::road_table_detail::windowRowBoxes(*this, toolRoadTable(), GetParam(), kToolUnread);
}

INSTANTIATE_TEST_SUITE_P(BandSlide, ToolRoadTableWindows,
                         ::testing::ValuesIn(test::road_table_detail::windowRows(toolRoadTable())),
                         [](const ::testing::TestParamInfo<test::road_table_detail::WindowRow>& i) {
                           return test::road_table_detail::safe(i.param.window);
                         });

// The builder's windows the tool links with the builder's window libraries
// it shares, and opens by no menu, button or press of its own: no window of
// the tool's registry.
const char* const kToolLinkedBuilderWindows[] = {
    "hm::BulkSelForm", "hm::BulkSetForm", "hm::MaskSelForm", "hm::fmLOG",
    "hm::fmdcNokoriPrn", "hm::fmdcPrnSettei1", "hm::fmdcPrnSettei2", "hm::fmdcPrnSettei3",
    "hm::fmdcPrnSetteiT", "hm::frmAutoReport", "hm::frmCName", "hm::frmClassJSA", "hm::frmColor",
    "hm::frmJDH", "hm::frmJID", "hm::frmJName", "hm::frmJSNenDSEL", "hm::frmJSel", "hm::frmJohoV",
    "hm::frmKidouCS", "hm::frmLessonJA", "hm::frmLessonJS", "hm::frmMLessonSEL", "hm::frmMsg",
    "hm::frmNOKORI", "hm::frmOSel", "hm::frmOption", "hm::frmOptionCS", "hm::frmOptionV", "hm::frmRoomJA",
    "hm::frmRoomJS", "hm::frmSChoice", "hm::frmSName", "hm::frmSPick", "hm::frmSentakuA", "hm::frmSort",
    "hm::frmTeachKA", "hm::frmTenav2", "hm::frmTenav3",
};

// Every window class linked into the tool is one of its registry, or one
// of the builder's it links.
class ToolRoadRegistry : public ToolRoadWindows {};

TEST_F(ToolRoadRegistry, EveryWindowClassOfTheProgramIsRegistered) {
  std::map<std::string, std::string> builders;
  for (const char* c : kToolLinkedBuilderWindows) builders[c] = "the builder's, linked with its window libraries";
  registryHoldsEveryWindowClass(QStringLiteral(HM_PROGRAM), toolRoadTable(), builders, {"mdi2010"});
}

}  // namespace
}  // namespace hm::obi
