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
// 時間割情報: the walk starts beside it.)
#include <gtest/gtest.h>

#include <QFile>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

#include "annual/core/nendata.h"
#include "annual/core/nenttread.h"
#include "annual/fmdinenkan.h"
#include "annual/nenforms.h"
#include "annual/nenwin.h"
#include "platform/qt/appfont.h"
#include "platform/qt/classic_style.h"
#include "platform/qt/message_loop.h"
#include "platform/runtime.h"
#include "tests/platform_qt/main_window_again.h"
#include "tests/roads/road_walk.h"

namespace hm::nen {
namespace {

namespace fs = std::filesystem;
using namespace hm::test;

// harumonen's main window with a record of 2024 on golden.hme, saved once:
// every menu of the record is on.
class NenRoadBase : public ::testing::Test {
protected:
  void SetUp() override {
    if (!QApplication::instance()) {
      static int argc = 1;
      static char name[] = "test_roads_annual";
      static char* argv[] = {name, nullptr};
      new HmApplication(argc, argv);
      sAppFontSET();
      sAppStyleSET();
    }
    gNen = NenData{};
    gNenTt = NenTtData{};
    setSettingsStore(&settings);
    setDialogService(&start);
    setDoEventsHook([] { sMessageLoopTurn(); });
    sNenWinInit();
    subNenTableInit();
    fs::create_directories(dir);
    main = new fmdiNenkan("");
    main->Show();
    main->fmdiFileItem_Click(0);
    auto* s = qobject_cast<frmSinki*>(fFormFind("frmSinki"));
    ASSERT_TRUE(s);
    s->txtNendo->setText(QStringLiteral("2024"));
    s->txtJikanFile->setText(QString::fromStdString(std::string(HM_TEST_DATA) + "/golden.hme"));
    s->ComOkCan[0]->click();
    start.fileAnswers = {path()};
    main->fmdiFileItem_Click(3);
    ASSERT_TRUE(fs::exists(path()));
    setDialogService(&boxes);
    main->activateWindow();
    QApplication::setActiveWindow(main);
    flushDeletes();
  }
  void TearDown() override {
    for (const FormInfo& f : loadedForms())
      if (f.className != "fmdiNenkan") unloadForm(f.id);
    delete main.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::sQuitRequestClear();
    setDoEventsHook(nullptr);
    setDialogService(nullptr);
    setSettingsStore(nullptr);
    while (hourglassDepth() > 0) hourglassOff();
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
  // The record as 上書き保存 writes it now.
  std::string savedBytes() override {
    ScriptedDialogs quiet;
    ScopedDialogService scope(&quiet);
    fs::remove(path());
    main->fmdiFileItem_Click(2);
    QFile f(QString::fromStdString(path()));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
  }
};

class NenRoadMaker : public NenRoadWindows {
public:
  void TestBody() override {}
  void up() { SetUp(); }
  void down() { TearDown(); }
  MemorySettingsStore& store() { return settings; }
};

const hm::test::RoadTable& nenRoadTable() {
  static const hm::test::RoadTable table =
      road_table_detail::walkProgram<NenRoadMaker>({"fmdiNenkan", "frmReport"});
  return table;
}

enum class NenRoad {
  SwitchAway,      // the main window activated, then the user's window again
  Command,         // ファイル > 新規作成
  MainCloseCancel,
  MainCloseYes,
  MainCloseNo,
  OwnCloseYes,     // the window's own close, its question answered
  OwnCloseNo,
  OwnCloseCancel,
};

const char* nenRoadName(NenRoad r) {
  switch (r) {
    case NenRoad::SwitchAway: return "MainWindowAndBack";
    case NenRoad::Command: return "NewCommand";
    case NenRoad::MainCloseCancel: return "MainCloseCancel";
    case NenRoad::MainCloseYes: return "MainCloseYes";
    case NenRoad::MainCloseNo: return "MainCloseNo";
    case NenRoad::OwnCloseYes: return "OwnCloseYes";
    case NenRoad::OwnCloseNo: return "OwnCloseNo";
    case NenRoad::OwnCloseCancel: return "OwnCloseCancel";
  }
  return "";
}

constexpr NenRoad kNenRoads[] = {NenRoad::SwitchAway,  NenRoad::Command,    NenRoad::MainCloseCancel,
                                 NenRoad::MainCloseYes, NenRoad::MainCloseNo, NenRoad::OwnCloseYes,
                                 NenRoad::OwnCloseNo,   NenRoad::OwnCloseCancel};

// Cells that fail for causes found by the table, by a pattern of their names
// (window_box_road), each with what goes wrong, until they are mended. A
// listed cell that passes fails, so that its entry is cleared.
struct NenFinding {
  const char* cells;
  const char* what;
};
const NenFinding kNenFindings[] = {
    {"frmSinki_Edit1_MainCloseYes",
     "年間実績の設定's 時間割ファイル given a name that is no file: はい to the close refuses it "
     "(入力された時間割ファイルが見つかりません) and the program stays; the generator has no valid value to type there"},
};

struct Cell {
  int window = 0;
  int box = 0;
  NenRoad road = NenRoad::SwitchAway;
};

std::string cellName(const WindowSpot& w, const BoxSpot& b, NenRoad r) {
  return w.opening.family + "_" + b.name() + "_" + nenRoadName(r);
}

class NenRoadTable : public NenRoadWindows, public ::testing::WithParamInterface<Cell> {};

TEST_P(NenRoadTable, TheEntryOutlivesTheRoadAndTheKeysComeBack) {
  const Cell& cell = GetParam();
  const WindowSpot& ws = nenRoadTable().windows[static_cast<std::size_t>(cell.window)];
  const BoxSpot& bs = ws.boxes[static_cast<std::size_t>(cell.box)];
  const std::string name = cellName(ws, bs, cell.road);
  QPointer<Form> w = openBy(ws.opening);
  ASSERT_TRUE(w) << "the window opens by " << ws.opening.window;
  w->activateWindow();
  QApplication::setActiveWindow(w->window());
  QCoreApplication::processEvents();
  QPointer<QWidget> box = boxAt(w, bs);
  ASSERT_TRUE(box) << bs.name();
  give(box, bs.kind, bs.value, bs.editable);
  QPointer<QWidget> keys = QApplication::focusWidget();
  const std::string given = road_table_detail::shownOf(box);
  if (!keys || !w->isAncestorOf(keys))
    GTEST_SKIP() << "the box sends the keys to " << typed_key_detail::nameOf(keys).toStdString()
                 << " as it is given its value";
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
  if (bs.store == BoxStore::Settings ||
      (bs.store == BoxStore::Held && !bs.key.empty() &&
       (cell.road == NenRoad::OwnCloseYes || cell.road == NenRoad::MainCloseYes || closedFirst))) {
    const std::string now = GetSetting(kAppName, bs.section, bs.key, "<none>");
    check(now == bs.keyValue,
          "the settings store holds the entry: " + bs.section + "/" + bs.key + " = " + now + ", not " + bs.keyValue);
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
    const std::string now = box && box->isVisible() ? road_table_detail::shownOf(box) : "";
    check(now == given, "the box shows \"" + given + "\", not \"" + now + "\"");
    if (cell.road != NenRoad::Command) {
      check(w && w->isActiveWindow(), "the window drawn active is the user's");
      const TypedKey k = typeKey(Qt::Key_7);
      std::ostringstream said;
      said << k;
      const bool took = keys && (controlTook(k, keys) || k.receiver == keys.data() ||
                                 (k.receiver && keys->isAncestorOf(k.receiver)) ||
                                 (k.control && box && (k.control == box.data() || box->isAncestorOf(k.control))));
      check(took, "the next key lands in the box: " + said.str());
    }
  }
  roadMenusClose();
  for (const NenFinding& f : kNenFindings)
    if (std::regex_match(name, std::regex(f.cells))) {
      if (wrong.empty()) FAIL() << "listed as found, and it no longer fails: clear its entry (" << f.what << ")";
      std::string all;
      for (const std::string& s : wrong) all += "\n  " + s;
      GTEST_SKIP() << "found: " << f.what << all;
    }
  for (const std::string& s : wrong) ADD_FAILURE() << s;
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
        r.push_back({static_cast<int>(i), static_cast<int>(j), road});
      }
    }
  return r;
}

std::string safe(std::string s) {
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

INSTANTIATE_TEST_SUITE_P(Annual, NenRoadTable, ::testing::ValuesIn(cells()),
                         [](const ::testing::TestParamInfo<Cell>& i) {
                           const auto& t = nenRoadTable();
                           const WindowSpot& w = t.windows[static_cast<std::size_t>(i.param.window)];
                           return safe(cellName(w, w.boxes[static_cast<std::size_t>(i.param.box)], i.param.road));
                         });

// harumonen's windows, each a row: reached, with its boxes, or listed with
// the word for none; a window of the registry no walk reaches fails.
struct WindowRow {
  std::string window;
  int index;
};

class NenRoadTableWindows : public ::testing::TestWithParam<WindowRow> {};

// Windows of harumonen's registry the walk does not reach yet, each a row
// that reports as known and fails once it is reached, so that its entry is
// cleared: the print target of a kind the print window chooses and the
// start-up window (shown before the main window, by no road).
const char* const kNenNotYetReached[] = {"fmdcPrnFrm6", "frmKidou"};

TEST_P(NenRoadTableWindows, ReachedWithItsStoringBoxes) {
  const WindowRow& row = GetParam();
  const bool listed = std::find_if(std::begin(kNenNotYetReached), std::end(kNenNotYetReached), [&](const char* n) {
                        return row.window == n;
                      }) != std::end(kNenNotYetReached);
  if (row.index < 0 && listed) GTEST_SKIP() << "known: not reached by the walk yet";
  if (listed) ADD_FAILURE() << row.window << " is reached now: clear its entry of kNenNotYetReached";
  ASSERT_GE(row.index, 0) << row.window << ": no menu entry, pop-up entry or button reached it";
  const WindowSpot& w = nenRoadTable().windows[static_cast<std::size_t>(row.index)];
  if (!w.note.empty()) std::printf("%s: %s\n", row.window.c_str(), w.note.c_str());
  EXPECT_NE(w.note, "does not open again");
  static const char* const kStores[] = {"settings", "file", "held", "nothing", "refused"};
  for (const BoxSpot& b : w.boxes)
    std::printf("  %s 「%s」: %s%s%s\n", b.name().c_str(), b.label.c_str(), kStores[static_cast<int>(b.store)],
                b.key.empty() ? "" : (" " + b.section + "/" + b.key).c_str(), b.why.empty() ? "" : (" " + b.why).c_str());
}

std::vector<WindowRow> windowRows() {
  std::vector<WindowRow> r;
  const auto& t = nenRoadTable();
  for (std::size_t i = 0; i < t.windows.size(); ++i) r.push_back({t.windows[i].opening.family, static_cast<int>(i)});
  for (const std::string& u : t.unreached) r.push_back({u, -1});
  return r;
}

INSTANTIATE_TEST_SUITE_P(Annual, NenRoadTableWindows, ::testing::ValuesIn(windowRows()),
                         [](const ::testing::TestParamInfo<WindowRow>& i) { return safe(i.param.window); });

}  // namespace
}  // namespace hm::nen
