// The generated road table of harumonen (the builder's is
// tests/roads/road_table_test.cpp): each storing box of each window its
// menus and the windows' buttons open, found by the walker of
// tests/roads/road_walk.h. harumonen's windows are top-level windows, not
// child windows: their roads are their own close with each answer, the main
// window's close with each answer, 新規作成, and the switch to the main window
// and back. Each cell gives the box its distinctive value, takes the road,
// and finds the value still in the box or in the settings store; where the
// window stays, a second key typed lands in the box the user was in.
// (frmReport, 現在の設定状況, is open from the start, as the builder's
// 時間割情報: the walk starts beside it. The start-up dialog is reached by
// the program's own start, with no record.)
#include <gtest/gtest.h>

#include <QFile>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

#include "annual/core/nencalendar.h"
#include "annual/core/nendata.h"
#include "annual/core/nenttread.h"
#include "annual/fmdinenkan.h"
#include "annual/nenforms.h"
#include "annual/nenwin.h"
#include "common/hmewrite.h"
#include "common/komagrid.h"
#include "platform/qt/message_loop.h"
#include "platform/runtime.h"
#include "tests/annual/nen_fixture.h"
#include "tests/common/school_builder.h"
#include "tests/platform_qt/main_window_again.h"
#include "tests/roads/road_modal.h"
#include "tests/roads/road_ahead.h"
#include "tests/roads/road_keys.h"
#include "tests/roads/road_take.h"
#include "tests/roads/road_top.h"
#include "tests/roads/road_walk.h"
#include "tests/roads/road_boxes.h"

namespace hm::nen {
namespace {

namespace fs = std::filesystem;
using namespace hm::test;

// harumonen's main window with a record of 2024 on golden.hme, saved once:
// every menu of the record is on. Its 2 April, the day after the first day
// the range windows offer, is a holiday of the school's own: the range a
// box of theirs gives reaches it, so that 休業一括解除 clears it.
class NenRoadBase : public ::testing::Test {
protected:
  void SetUp() override {
    nenTestBegin(&settings, &start);
    fs::create_directories(dir);
    main = new fmdiNenkan("");
    main->Show();
    ASSERT_TRUE(nenNewRecord(*main));
    nenDayClosed(fNenDayIndex(2024, {2024, 4, 2}), "創立記念日");
    ASSERT_TRUE(nenRecordSaved(*main, start, path()));
    setDialogService(&boxes);
    main->activateWindow();
    QApplication::setActiveWindow(main);
    flushDeletes();
  }
  void TearDown() override {
    nenTestEnd(main);
    fs::remove_all(dir);
  }

public:
  std::string path() const { return (dir / "year.hmj").string(); }
  MemorySettingsStore settings;
  ScriptedDialogs start;
  RowBoxes boxes;
  QPointer<fmdiNenkan> main;
  fs::path dir = fs::temp_directory_path() / ("nenroads_" + std::to_string(::getpid()));
};

class NenRoadWindows : public RoadWalk<NenRoadBase> {
public:
  QMainWindow* walkMain() override { return main; }
  // The record as 上書き保存 writes it now; a new record, not yet named, is
  // written where the save's file dialog is given the fixture's file (the
  // record 年間実績の設定's O K builds). With no record open nothing is
  // written, and the file the start window offers stays as it was: the
  // probe's look takes no file away from the user's recent list.
  std::string savedBytes() override {
    ScriptedDialogs quiet;
    if (gNen.head.year != 0) quiet.fileAnswers = {path()};
    ScopedDialogService scope(&quiet);
    QFile was(QString::fromStdString(path()));
    const QByteArray before = was.open(QIODevice::ReadOnly) ? was.readAll() : QByteArray();
    const bool existed = was.exists();
    was.close();
    fs::remove(path());
    main->fmdiFileItem_Click(2);
    QFile f(QString::fromStdString(path()));
    if (!f.open(QIODevice::ReadOnly)) {
      if (existed && was.open(QIODevice::WriteOnly)) was.write(before);
      return {};
    }
    return f.readAll().toStdString();
  }
  // The program started as the user starts it, with no record: its main
  // window and the start window over it.
  bool programStart() override {
    for (const FormInfo& f : loadedForms())
      if (f.className != "fmdiNenkan") unloadForm(f.id);
    delete main.data();
    flushDeletes();
    gNen = NenData{};
    gNenTt = NenTtData{};
    Main("");
    main = fmdiNenkan::instance();
    QCoreApplication::processEvents();
    return main;
  }
};

using NenRoadMaker = road_table_detail::RoadMaker<NenRoadWindows>;

const hm::test::RoadTable& nenRoadTable() {
  static const hm::test::RoadTable table =
      road_table_detail::walkProgram<NenRoadMaker>({"fmdiNenkan", "frmReport"});
  return table;
}

// harumonen's modal windows, each a row with cells (tests/roads/road_modal.h).
const hm::test::ModalTable& nenModalTable() {
  static const hm::test::ModalTable table = road_modal_detail::modalTableOf<NenRoadMaker>(nenRoadTable());
  return table;
}
const std::vector<road_table_detail::Finding> kNenModalFindings = {};
// Modal boxes filed "nothing" for a reason of their own, by a pattern of
// their names (window_box), each with the reason.
const std::vector<road_table_detail::Finding> kNenModalUnread = {};

HM_MODAL_ROAD_ROWS(Annual, NenRoadWindows, nenModalTable, kNenModalFindings, kNenModalUnread);

// Its windows are all of their own: the roads its own cells lack, the
// minimise by the caption and Alt+Tab, each to the window and back
// (tests/roads/road_top.h).
constexpr TopRoad kNenTopRoads[] = {TopRoad::Minimise, TopRoad::AltTab};
const std::vector<road_table_detail::Finding> kNenTopFindings = {};
HM_TOP_ROAD_ROWS(Annual, NenRoadWindows, nenRoadTable, kNenTopRoads, kNenAppName, nullptr, kNenTopFindings);

// Its entries held for their window's own button (tests/roads/road_take.h).
const std::vector<road_table_detail::Finding> kNenTakeFindings = {};
HM_TAKE_ROAD_ROWS(Annual, NenRoadWindows, nenRoadTable, kNenAppName, kNenTakeFindings);

// Its grids walked by the keyboard (tests/roads/road_keys.h) on a record of
// a school of forty classes, subjects and teachers, its April entered: the
// first class has a lesson of each subject and teacher, the first teacher
// one in each class, so that every tally lists forty rows.
class NenGridWindows : public NenRoadWindows {
public:
  static void gridRowsSeveral(const QString&) {}
  void gridRowsGrow(const QString& dir) {
    constexpr int16_t kEach = 40;
    SchoolBuilder b(6, 8);
    const int16_t room = b.addRoom();
    gData.RoomTbl[room].Name = "教室";
    for (int16_t i = 1; i <= kEach; ++i) {
      const std::string n = std::to_string(i);
      gData.ClassTbl[b.addClass()].Name = "1-" + n;
      gData.LessonTbl[b.addSubject()].Name = "科目" + n;
      gData.TeachTbl[b.addTeacher()].Name = "先生" + n;
    }
    for (int16_t i = 1; i <= kEach; ++i) {
      const int day = 1 + (i - 1) / 8, period = 1 + (i - 1) % 8;
      SchoolBuilder::placeJ(b.addLesson(1, room, i, i, {1}), 1, day, period);
      if (i > 1) SchoolBuilder::placeJ(b.addLesson(i, room, i, 1, {1}), 1, day, period);
    }
    sKomaGridSET();
    const std::string school = (dir + QStringLiteral("/grown.hme")).toStdString();
    if (fDataSave(school) == 0) nenNewRecordEntered(*main, {1, 1, 1, 30}, school);
  }
  // Its list boxes walked on the same record, whose forty names of each
  // kind fill more than a list's screen.
  void listRowsGrow(const QString& dir) { gridRowsGrow(dir); }
};
const std::vector<road_table_detail::Finding> kNenGridFindings = {};
HM_GRID_ROAD_ROWS(Annual, NenGridWindows, nenRoadTable, kNenGridFindings);
HM_MODAL_GRID_ROWS(Annual, NenGridWindows, nenModalTable, kNenGridFindings);
const std::vector<road_table_detail::Finding> kNenListFindings = {};
HM_LIST_WALK_ROWS(Annual, NenGridWindows, nenRoadTable, nenModalTable, kNenListFindings);

// Keys typed ahead into each box whose change changes what its window shows
// (tests/roads/road_ahead.h): 授業実績の入力's 年／月 and the like.
const std::vector<road_table_detail::Finding> kNenAheadFindings = {};
HM_AHEAD_ROWS(Annual, NenRoadWindows, nenRoadTable, kNenAheadFindings);

// Where the keys are as each of its windows opens (tests/roads/road_keys.h).
const std::map<std::string, std::string> kNenGridWindows = {
    {"frmJyuDilgClassA", "クラスの授業実績一覧: the matrix of every class's hours by subject"},
    {"frmJyuDilgTeaA", "先生の授業実績一覧: the matrix of every teacher's hours by class"},
};
const std::map<std::string, std::string> kNenKeysElsewhere = {};
const std::vector<road_table_detail::Finding> kNenOpenKeysFindings = {};
HM_OPEN_KEYS_ROWS(Annual, nenRoadTable, nenModalTable, (OpenKeysLists{kNenGridWindows, kNenKeysElsewhere}),
                  kNenOpenKeysFindings);

enum class NenRoad {
  SwitchAway,      // the main window activated, then the user's window again
  AltTab,          // another program's window activated, then the user's window again
  Command,         // ファイル > 新規作成
  MainCloseCancel,
  MainCloseYes,
  MainCloseNo,
  OwnCloseYes,     // the window's own close, its question answered
  OwnCloseNo,
  OwnCloseCancel,
  TabOutAndBack,   // Tab out of the box and back (roadTabOutAndBack)
};

const char* nenRoadName(NenRoad r) {
  switch (r) {
    case NenRoad::SwitchAway: return "MainWindowAndBack";
    case NenRoad::AltTab: return "AltTabAwayAndBack";
    case NenRoad::Command: return "NewCommand";
    case NenRoad::MainCloseCancel: return "MainCloseCancel";
    case NenRoad::MainCloseYes: return "MainCloseYes";
    case NenRoad::MainCloseNo: return "MainCloseNo";
    case NenRoad::OwnCloseYes: return "OwnCloseYes";
    case NenRoad::OwnCloseNo: return "OwnCloseNo";
    case NenRoad::OwnCloseCancel: return "OwnCloseCancel";
    case NenRoad::TabOutAndBack: return "TabOutAndBack";
  }
  return "";
}

constexpr NenRoad kNenRoads[] = {NenRoad::SwitchAway,  NenRoad::AltTab, NenRoad::Command,    NenRoad::MainCloseCancel,
                                 NenRoad::MainCloseYes, NenRoad::MainCloseNo, NenRoad::OwnCloseYes,
                                 NenRoad::OwnCloseNo,   NenRoad::OwnCloseCancel, NenRoad::TabOutAndBack};

// Cells that fail for causes found by the table, until they are mended.
const std::vector<road_table_detail::Finding> kNenFindings = {};

using Cell = road_table_detail::TableCell<NenRoad>;

class NenRoadTable : public NenRoadWindows, public ::testing::WithParamInterface<Cell> {};

TEST_P(NenRoadTable, TheEntryOutlivesTheRoadAndTheKeysComeBack) {
  const Cell& cell = GetParam();
  const auto [ws, bs, name] = road_table_detail::spotsOf(nenRoadTable(), cell, nenRoadName);
  // An entry the window applies as its own close's はい takes it (the range
  // windows' days, worked on as they close) is read in the record after.
  const bool appliedOnClose = cell.road == NenRoad::OwnCloseYes && bs.store == BoxStore::Held && bs.key.empty();
  const std::string recordBefore = appliedOnClose ? savedBytes() : std::string();
  QPointer<Form> w = openBy(ws.opening);
  ASSERT_TRUE(w) << "the window opens by " << ws.opening.window;
  w->activateWindow();
  QApplication::setActiveWindow(w->window());
  QCoreApplication::processEvents();
  const road_table_detail::StayedBox stay = giveAt(w, bs, cell.road == NenRoad::TabOutAndBack);
  ASSERT_TRUE(stay.box) << bs.name();
  // The start window's list opens the file chosen, and the window goes.
  if (!w || !w->isVisible())
    return road_table_detail::verdict(name, road_table_detail::entryWorkDone(*this, bs, kAppName), kNenFindings);
  if (const std::string away = road_table_detail::keysSentAway(stay, w); !away.empty()) GTEST_SKIP() << away;
  [[maybe_unused]] const auto& [spot, box, keys, grid, given, expect] = stay;
  boxes.texts.clear();
  boxes.titles.clear();
  boxes.questions.clear();
  const std::string file = (dir / "road.hmj").string();
  boxes.file = file;
  std::vector<std::string> wrong;
  const auto check = [&wrong](bool ok, const std::string& what) {
    if (!ok) wrong.push_back(what);
  };
  bool closed = false;
  switch (cell.road) {
    case NenRoad::SwitchAway:
      main->activateWindow();
      QApplication::setActiveWindow(main);
      QCoreApplication::processEvents();
      check(QApplication::activeWindow() == main.data(), "the main window takes over");
      w->activateWindow();
      QApplication::setActiveWindow(w->window());
      break;
    case NenRoad::AltTab:
      check(roadOtherProgramAndBack(w->window()), "the window has the activation again");
      break;
    case NenRoad::TabOutAndBack: {
      QWidget* in = QApplication::focusWidget();
      check(roadTabOutAndBack() != in, "Tab takes the keys out of the box");
      break;
    }
    case NenRoad::Command:
      boxes.answer = MsgAnswer::Cancel;
      check(trigger({QString::fromUtf8("ファイル(&F)"), QString::fromUtf8("新規作成(&N)")}), "ファイル > 新規作成");
      break;
    case NenRoad::MainCloseCancel:
    case NenRoad::MainCloseYes:
    case NenRoad::MainCloseNo:
      boxes.answer = cell.road == NenRoad::MainCloseCancel ? MsgAnswer::Cancel
                     : cell.road == NenRoad::MainCloseNo   ? MsgAnswer::No
                                                           : MsgAnswer::Yes;
      closed = main->close();
      break;
    case NenRoad::OwnCloseYes:
    case NenRoad::OwnCloseNo:
    case NenRoad::OwnCloseCancel:
      boxes.answer = cell.road == NenRoad::OwnCloseYes  ? MsgAnswer::Yes
                     : cell.road == NenRoad::OwnCloseNo ? MsgAnswer::No
                                                        : MsgAnswer::Cancel;
      w->window()->close();
      break;
  }
  QCoreApplication::processEvents();
  flushDeletes();
  for (const std::string& m : boxes.texts)
    if (std::find(boxes.questions.begin(), boxes.questions.end(), m) == boxes.questions.end())
      check(false, "message: " + m);
  const bool own = cell.road == NenRoad::OwnCloseYes || cell.road == NenRoad::OwnCloseNo;
  const bool ends = cell.road == NenRoad::MainCloseYes || cell.road == NenRoad::MainCloseNo;
  // The main close closes the record's windows before its question (each
  // left, its entry applied, as it closes): キャンセル then keeps the program
  // without them.
  const bool closedFirst = cell.road == NenRoad::MainCloseCancel && (!w || !w->isVisible());
  // Another program taking the activation leaves no box: the entry is still
  // the box's own.
  if ((bs.store == BoxStore::Settings && cell.road != NenRoad::AltTab) ||
      (bs.store == BoxStore::Held && !bs.key.empty() &&
       (cell.road == NenRoad::OwnCloseYes || cell.road == NenRoad::MainCloseYes || closedFirst))) {
    const std::string now = GetSetting(kNenAppName, bs.section, bs.key, "<none>");
    check(now == bs.keyValue,
          "the settings store holds the entry: " + bs.section + "/" + bs.key + " = " + now + ", not " + bs.keyValue);
  }
  // The record the close's はい saved is the one the window's own button
  // builds with the entry (年間実績の設定's 年度, held for its O K or はい to
  // its question): every road that applies the entry applies it alike.
  if (cell.road == NenRoad::MainCloseYes && bs.store == BoxStore::Held && (bs.inFile || !bs.taken.empty())) {
    QFile f(QString::fromStdString(file));
    const std::string saved = f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    if (!bs.taken.empty())
      check(saved == bs.taken, "the record saved is the one the window's own button builds with " + bs.value + ": " +
                                   road_table_detail::firstDifference(saved, bs.taken));
    else if (bs.kind == BoxKind::Edit)
      check(saved.find(bs.value) != std::string::npos, "the record saved holds " + bs.value);
  }
  if (appliedOnClose) {
    const std::string now = savedBytes();
    check(now != recordBefore, "はい puts the entry into the record: it differs from the record before");
    if (!bs.taken.empty())
      check(now == bs.taken, "はい builds the record the window's own button builds with " + bs.value + ": " +
                                 road_table_detail::firstDifference(now, bs.taken));
  }
  if (own) {
    check(!w || !w->isVisible(), "the window closes");
    check(!boxes.questions.empty(), "the window asks its question");
  } else if (ends) {
    check(closed, "the program ends");
  } else if (closedFirst) {
    // With the record unchanged nothing is asked and the program ends.
    check(boxes.questions.empty() ? closed : !closed && main && main->isVisible(),
          boxes.questions.empty() ? "the unchanged record ends the program" : "キャンセル keeps the program");
  } else if (cell.road != NenRoad::Command || (w && w->isVisible())) {
    check(!closed && w && w->isVisible(), "the window stays");
    road_table_detail::checkStayed(stay, w ? w->window() : nullptr,
                                   w && w->isActiveWindow(), cell.road != NenRoad::Command, check);
  }
  roadMenusClose();
  road_table_detail::verdict(name, wrong, kNenFindings);
}

std::vector<Cell> cells() {
  std::vector<Cell> r;
  const auto& t = nenRoadTable();
  for (std::size_t i = 0; i < t.windows.size(); ++i)
    for (std::size_t j = 0; j < t.windows[i].boxes.size(); ++j) {
      const BoxSpot& b = t.windows[i].boxes[j];
      if (b.store == BoxStore::Refused) continue;
      for (NenRoad road : kNenRoads) {
        const bool ownAsk = road == NenRoad::OwnCloseYes || road == NenRoad::OwnCloseNo || road == NenRoad::OwnCloseCancel;
        if (ownAsk && (b.store != BoxStore::Held || !b.asks)) continue;
        if (road == NenRoad::TabOutAndBack && !road_table_detail::tabsInAndOut(b)) continue;
        r.push_back({static_cast<int>(i), static_cast<int>(j), road});
      }
    }
  return r;
}

INSTANTIATE_TEST_SUITE_P(Annual, NenRoadTable, ::testing::ValuesIn(cells()),
                         [](const ::testing::TestParamInfo<Cell>& i) {
                           return road_table_detail::safe(road_table_detail::spotsOf(nenRoadTable(), i.param, nenRoadName).name);
                         });

// harumonen's windows, each a row: reached, with its boxes, or listed with
// the word for none; a window of the registry no walk reaches fails.
class NenRoadTableWindows : public NenRoadWindows, public ::testing::WithParamInterface<road_table_detail::WindowRow> {};

// Boxes whose entry is kept nowhere the probe reads, each with what keeps it.
const std::vector<road_table_detail::Finding> kNenUnread = {
    {"frmCalSet(Mode2)?_List0", "the month the calendar shows: the view's choice"},
    {"frmKikan5_List.", "the days 一括削除 acts on: held for the window's OK, which finds no lesson entered to clear in them"},
    {"frmJyuDilg.*", "the period and the deviation the tally shows: the view's choice"},
    {"fmdcPrnFrm.*", "the print's targets: held for the window's 印刷 and プレビュー, which print them; no store keeps them"},
};

class NenRoadTableWindowsUnread : public NenRoadWindows {};

TEST_F(NenRoadTableWindowsUnread, EachEntryListsABoxKeptNowhere) {
  road_table_detail::unreadEntriesEachListABox(nenRoadTable(), kNenUnread);
}

TEST_P(NenRoadTableWindows, ReachedWithItsStoringBoxes) {
  road_table_detail::windowRowCheck(nenRoadTable(), GetParam());
  road_table_detail::windowRowBoxes(*this, nenRoadTable(), GetParam(), kNenUnread);
}

INSTANTIATE_TEST_SUITE_P(Annual, NenRoadTableWindows, ::testing::ValuesIn(road_table_detail::windowRows(nenRoadTable())),
                         [](const ::testing::TestParamInfo<road_table_detail::WindowRow>& i) {
                           return road_table_detail::safe(i.param.window);
                         });

// Every window class linked into harumonen is one of its registry.
class NenRoadRegistry : public NenRoadWindows {};

TEST_F(NenRoadRegistry, EveryWindowClassOfTheProgramIsRegistered) {
  registryHoldsEveryWindowClass(QStringLiteral(HM_PROGRAM), nenRoadTable(), {}, {"fmdiNenkan"});
}

}  // namespace
}  // namespace hm::nen
