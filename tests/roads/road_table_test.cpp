// The generated road table of the builder: each storing box of each window
// its menus and buttons open (tests/roads/road_table.h), crossed with the
// roads that end an entry's stay in its box. Each cell gives the box a
// distinctive value, takes the road, and finds the value still in the box,
// in the settings store or in the written file; then a second key typed
// lands in the box the user was in, in the window drawn active. A window's
// own ways on the roads (builderWindowWays) come with its row, so that the
// cells share one body.
//
// The cells that fail on faults being mended are listed in kFindings (the
// window, the box, the road and what goes wrong): they report as known and
// skip, and a listed cell that passes fails, so that its entry is cleared.
#include <gtest/gtest.h>

#include <QFile>
#include <cstdio>
#include <regex>
#include <sstream>

#include "common/hmeread.h"
#include "tests/roads/road_table.h"
#include "tests/roads/road_boxes.h"

namespace hm::test {
namespace {

// Cells that fail on faults found and being mended, by a pattern of their
// names (window_box_road), each with what goes wrong.
const std::vector<road_table_detail::Finding> kFindings = {};

using Cell = road_table_detail::TableCell<GenRoad>;

class RoadTable : public RoadWindows, public ::testing::WithParamInterface<Cell> {
protected:
  bool ownClosed = false;
  // What the cell found wrong, kept so that a known fault reports as known.
  std::vector<std::string> wrong;
  void check(bool ok, const std::string& what) {
    if (!ok) wrong.push_back(what);
  }

  void walkTo(QMdiSubWindow* sub, QMdiSubWindow* other, GenRoad road, bool& closed, bool& saved, int& ran) {
    RoadRun run{main, boxes, {QString::fromUtf8("上書き保存"), Qt::Key_E, QString::fromUtf8("情報表示"), "menuView"}};
    run.ownClosed = ownClosed;
    run.walk(sub, other, road);
    closed = run.closed, saved = run.saved, ran = run.ran, ownClosed = run.ownClosed;
    wrong.insert(wrong.end(), run.wrong.begin(), run.wrong.end());
  }
};

TEST_P(RoadTable, TheEntryOutlivesTheRoadAndTheKeysComeBack) {
  const Cell& cell = GetParam();
  const auto [ws, bs, name] = road_table_detail::spotsOf(builderRoadTable(), cell, genRoadName);
  // The opening's own questions answered as the walk that chose the value
  // answered them (each box's default button): 次へ on the last room's
  // sheet asks whether to add one, and はい shows the new room (capacity 1,
  // given 2), いいえ the first room again, which seats two already: given 2,
  // it would change nothing and the close rightly not ask.
  // The opened file: the school saved, then read back by 開く, so that
  // nothing is marked changed before the user's entry.
  const bool clean = cell.road == GenRoad::CloseClean || cell.road == GenRoad::CloseOpened;
  if (cell.road == GenRoad::CloseOpened) {
    ASSERT_EQ(fDataSave(path()), 0);
    gData.DataChanged = 0;
    boxes.file = path();
    MenuItem* open = main->menus().item("menuOpen");
    ASSERT_TRUE(open && open->Click);
    open->Click();
    flushDeletes();
    ASSERT_EQ(gData.DataChanged, 0) << "the file just opened is unchanged";
  }
  QPointer<Form> w;
  {
    ScriptedDialogs opening;
    ScopedDialogService asked(&opening);
    w = openBy(ws.opening);
  }
  ASSERT_TRUE(w) << "the window opens by " << ws.opening.window;
  ASSERT_TRUE(infoAgain()) << "時間割情報 beside the window";
  QPointer<QMdiSubWindow> sub = frameOf(w), other = frameOf(info);
  ASSERT_TRUE(sub && other);
  sub->move(0, 0);
  other->move(main->mdiArea()->width() - other->width(), main->mdiArea()->height() - other->height());
  main->mdiArea()->setActiveSubWindow(sub);
  QCoreApplication::processEvents();
  // The clean close: the file saved as the window stands, nothing marked
  // changed, before the user's entry.
  if (cell.road == GenRoad::CloseClean) {
    gData.DataChanged = 1;
    roadKey(Qt::Key_F, Qt::AltModifier);
    if (!roadChoose(QString::fromUtf8("上書き保存"))) GTEST_SKIP() << "the window holds the menus: no save before";
    roadMenusClose();
    flushDeletes();
    QFile::remove(QString::fromStdString(path()));
    main->mdiArea()->setActiveSubWindow(sub);
  }
  // The restore roads: the user types while the window is maximised.
  const bool typedMaximised = cell.road == GenRoad::RestoreBar || cell.road == GenRoad::RestoreMenu;
  if (typedMaximised) roadWinState(sub, WinState::Maximised);
  const road_table_detail::StayedBox stay = giveAt(w, bs, cell.road == GenRoad::TabOutAndBack);
  ASSERT_TRUE(stay.box) << bs.name();
  if (const std::string away = road_table_detail::keysSentAway(stay, w); !away.empty()) GTEST_SKIP() << away;
  [[maybe_unused]] const auto& [spot, box, keys, grid, given, expect] = stay;
  boxes.texts.clear();
  boxes.titles.clear();
  boxes.questions.clear();
  boxes.file = path();
  if (!clean) gData.DataChanged = 1;
  // The file just opened is on the disk: only the close's はい writes it again.
  if (cell.road == GenRoad::CloseOpened) QFile::remove(QString::fromStdString(path()));
  bool closed = false, saved = false;
  int ran = 0;
  // A window that holds the busy mark (the frame and name dialogs, the
  // set-up's first window) holds no run: the menus open after the busy
  // message, and of their commands only 上書き保存 (and the undo pair) do
  // nothing; 情報表示 and the other commands that do not ask it run. A
  // window that disables the menus (新規時間割) gives no command at all.
  const bool markedBusy = gData.BusyState != kBusyIdle;
  const bool held = !main->menus().item("menuSettei")->Enabled();
  if (cell.road == GenRoad::Save && markedBusy) QFile::remove(QString::fromStdString(path()));
  walkTo(sub, other, cell.road, closed, saved, ran);
  flushDeletes();
  // 上書き保存 chosen under the busy mark wrote nothing.
  const bool busySave = cell.road == GenRoad::Save && markedBusy && !held;
  if (busySave) saved = false;

  // While the window holds the busy mark, the menu's opening gives its one
  // message; the entry stays.
  int busy = 0;
  bool nothingToSave = false;
  // A choice the file never holds: a save says so, makes the choice it was
  // made from current again and writes that. The entry is then rightly gone
  // from the store once the road writes the file.
  const auto& off = ws.ways.saveTakesOff;
  const bool takenOff = off && bs.store == BoxStore::Settings && bs.section == off->section && bs.key == off->key &&
                          bs.keyValue == off->value;
  const bool writes = cell.road == GenRoad::Save || cell.road == GenRoad::CloseYes || cell.road == GenRoad::CloseClean;
  int saidOff = 0;
  const bool own0 = cell.road == GenRoad::OwnCloseYes || cell.road == GenRoad::OwnCloseNo ||
                    cell.road == GenRoad::OwnCloseCancel;
  for (const std::string& m : entryMessages()) {
    // A question on a close road (the window's own, asked by its close or
    // the main window's) is answered as the road says: no refusal.
    const bool question = std::find(boxes.questions.begin(), boxes.questions.end(), m) != boxes.questions.end();
    if (question && (own0 || cell.road == GenRoad::CloseCancel || cell.road == GenRoad::CloseYes ||
                     cell.road == GenRoad::CloseNo || clean))
      continue;
    if (takenOff && writes && m.rfind(off->message, 0) == 0) {
      ++saidOff;
      continue;
    }
    if (m == "駒入れの作業中は他の操作を行わないでください" && (cell.road == GenRoad::Save || cell.road == GenRoad::Command)) {
      ++busy;
      continue;
    }
    // The school emptied by 新規 has nothing to save: the save says so.
    if (m.rfind("保存すべきデータがありません", 0) == 0 &&
        (cell.road == GenRoad::CloseYes || clean || cell.road == GenRoad::Save)) {
      saved = false;
      nothingToSave = cell.road != GenRoad::Save;
      continue;
    }
    check(false, "message: " + m);
  }
  // はい to the close's save question with nothing to save: the save as
  // writes nothing, and the close does not go on (いいえ ends the program).
  if (nothingToSave) {
    check(!closed && main && main->isVisible(), "with nothing to save, はい keeps the program");
    check(!QFile::exists(QString::fromStdString(path())), "with nothing to save, no file is written");
  }
  const bool ends = !nothingToSave && (cell.road == GenRoad::CloseYes || cell.road == GenRoad::CloseNo ||
                                       clean);
  // An entry that changes the file marks the timetable changed: the clean
  // close asks, and はい writes it.
  // (An entry held for the window's own take, 印刷 or 次へ, reaches the file
  // by that take alone: the close closes the window as キャンセル, and the
  // opened file has nothing to ask for; its take is its own cell's,
  // tests/roads/road_take.h.)
  const bool heldForTake = bs.store == BoxStore::Held && !bs.ownButton.empty();
  if (clean && bs.inFile && !nothingToSave && !heldForTake) {
    check(!boxes.titles.empty() && std::find(boxes.titles.begin(), boxes.titles.end(), "終了の確認") != boxes.titles.end(),
          "the close asks for the entry the file holds");
    saved = QFile::exists(QString::fromStdString(path()));
    check(saved, "はい writes the file");
  }
  if (clean && (!bs.inFile || heldForTake)) saved = QFile::exists(QString::fromStdString(path()));
  // A window that applies its entries as it closes: once the program is
  // gone its key holds the entry, or, with nothing of its own in the store,
  // its question came first (はい applies it).
  // (いいえ to the window's question drops its changes.)
  if (bs.store == BoxStore::Held && ends && cell.road != GenRoad::CloseNo && !bs.key.empty())
    check(settingOf(bs.section, bs.key.c_str()) == bs.keyValue, "the settings store holds the entry as the window closes");
  const bool textBox = bs.kind == BoxKind::Edit || bs.kind == BoxKind::CellEdit;
  // A window that applies its entries as it closes asks its own question; one
  // whose pending entry waits for its button has none: the entry makes the
  // close ask, and はい saves it.
  const bool appliesOnClose = ws.ways.appliesOnClose;
  if (bs.store == BoxStore::Held && ws.ways.closeSavesHeld && textBox && ends && saved) {
    QFile f(QString::fromStdString(path()));
    check(f.open(QIODevice::ReadOnly) && f.readAll().contains(QByteArray::fromStdString(bs.value)),
          "はい saves the entry: the file holds " + bs.value);
  }
  if (bs.store == BoxStore::Held && bs.key.empty() && appliesOnClose && (ends || nothingToSave || cell.road == GenRoad::CloseCancel))
    check(!boxes.titles.empty() && boxes.titles[0] != "終了の確認", "the window's own question comes first");
  // はい to the window's own question applies its entries to the timetable,
  // and はい to 終了の確認 then writes them.
  if (appliesOnClose && bs.store == BoxStore::Held && textBox && cell.road == GenRoad::CloseYes && saved) {
    QFile f(QString::fromStdString(path()));
    check(f.open(QIODevice::ReadOnly) && f.readAll().contains(QByteArray::fromStdString(bs.value)),
          "はい to the window's question applies the entry: the file holds " + bs.value);
  }
  // キャンセル to the close's first question ends the close there: the
  // window's own question when it has one for its entry, else 終了の確認;
  // nothing is asked after it, and the window stays (below).
  if (cell.road == GenRoad::CloseCancel) {
    check(boxes.questions.size() == 1, "one question, answered キャンセル, ends the close: " +
                                           std::to_string(boxes.questions.size()) + " asked");
    if (bs.store == BoxStore::Held && (bs.asks || (appliesOnClose && bs.key.empty())))
      check(!boxes.titles.empty() && boxes.titles[0] != "終了の確認", "the window's own question is the one answered キャンセル");
  }
  // Another program taking the activation leaves no box: the entry is still
  // the box's own.
  if (takenOff && writes) {
    check(saidOff == 1, "the save says once 「" + off->message + "」: " + std::to_string(saidOff) + " said");
    const std::string back = GetSetting(kAppName, off->section, off->before, "0");
    check(settingOf(bs.section, bs.key.c_str()) == back,
          "the save makes the choice it was made from current: " + bs.section + "/" + bs.key + " = " +
              settingOf(bs.section, bs.key.c_str()) + ", not " + back);
  } else if (bs.store == BoxStore::Settings && cell.road != GenRoad::AltTab) {
    check(settingOf(bs.section, bs.key.c_str()) == bs.keyValue,
          "the settings store holds the entry: " + bs.section + "/" + bs.key + " = " +
              settingOf(bs.section, bs.key.c_str()) + ", not " + bs.keyValue);
  }
  if ((cell.road == GenRoad::Command || cell.road == GenRoad::Save) && !held)
    check(busy == (markedBusy ? 1 : 0), markedBusy ? "the menu's opening gives the busy message once"
                                                   : "no busy message without the busy mark");
  if (cell.road == GenRoad::Command)
    check(held ? ran == 0 : ran == 1, held ? "the disabled menu gives no command" : "the command runs");
  if (busySave)
    check(!QFile::exists(QString::fromStdString(path())), "上書き保存 under the busy mark writes nothing");
  if (cell.road == GenRoad::Save && !markedBusy && !held) check(saved, "ファイル > 上書き保存");
  const bool own = cell.road == GenRoad::OwnCloseYes || cell.road == GenRoad::OwnCloseNo;
  if (own) {
    check(ownClosed, "the window closes");
    check(!boxes.titles.empty(), "the window asks its question");
    // はい applies the entry: the settings store, else the timetable saved now.
    if (cell.road == GenRoad::OwnCloseYes && !bs.key.empty())
      check(settingOf(bs.section, bs.key.c_str()) == bs.keyValue, "はい applies the entry to the settings store");
    if (cell.road == GenRoad::OwnCloseYes && bs.key.empty() && textBox) {
      check(fDataSave(path()) == 0, "the timetable saves");
      QFile f(QString::fromStdString(path()));
      check(f.open(QIODevice::ReadOnly) && f.readAll().contains(QByteArray::fromStdString(bs.value)),
            "はい applies the entry: the saved file holds " + bs.value);
    }
  } else if (ends) {
    check(closed, "the program ends");
    const bool written = QFile::exists(QString::fromStdString(path()));
    check(written == saved, saved ? "はい writes the file" : "いいえ writes no file");
    if (written && bs.store == BoxStore::File && (bs.kind == BoxKind::Edit || bs.kind == BoxKind::CellEdit)) {
      QFile f(QString::fromStdString(path()));
      check(f.open(QIODevice::ReadOnly) && f.readAll().contains(QByteArray::fromStdString(bs.value)),
            "the file holds " + bs.value);
    }
  } else if (!nothingToSave) {
    check(!closed && w && w->isVisible(), "the window stays");
    if (saved && bs.store == BoxStore::File && (bs.kind == BoxKind::Edit || bs.kind == BoxKind::CellEdit)) {
      QFile f(QString::fromStdString(path()));
      check(f.open(QIODevice::ReadOnly) && f.readAll().contains(QByteArray::fromStdString(bs.value)),
            "the written file holds " + bs.value);
    }
    // The window reloaded by the save marks the choice now current.
    road_table_detail::StayedBox now = stay;
    if (takenOff && writes) now.given = "option" + GetSetting(kAppName, off->section, off->before, "0");
    road_table_detail::checkStayed(now, sub,
                                   sub && main->mdiArea()->activeSubWindow() == sub && sub->isActiveWindow(), true,
                                   [&](bool ok, const std::string& what) { check(ok, what); });
  }
  roadMenusClose();
  road_table_detail::verdict(name, wrong, kFindings);
}

std::vector<Cell> cells() {
  std::vector<Cell> r;
  const auto& t = builderRoadTable();
  for (std::size_t i = 0; i < t.windows.size(); ++i)
    for (std::size_t j = 0; j < t.windows[i].boxes.size(); ++j) {
      const BoxSpot& b = t.windows[i].boxes[j];
      const WindowSpot& w = t.windows[i];
      // A top-level window has no child-window roads; a caption without a
      // maximise or minimise button, none of those.
      if (b.store == BoxStore::Refused || !w.child) continue;  // rows of RoadTableWindows
      for (GenRoad road : kGenRoads) {
        const bool max = road == GenRoad::Maximise || road == GenRoad::RestoreBar || road == GenRoad::RestoreMenu;
        const bool min = road == GenRoad::Minimise || road == GenRoad::MinimiseMenu;
        if ((max && !w.canMax) || (min && !w.canMin)) continue;
        const bool own = road == GenRoad::OwnCloseYes || road == GenRoad::OwnCloseNo || road == GenRoad::OwnCloseCancel;
        if (own && (b.store != BoxStore::Held || !b.asks || !w.canClose)) continue;
        // The opened file's close asks for an entry the file holds; a window
        // the program's start opens comes with no file to open first.
        if (road == GenRoad::CloseOpened && (!b.inFile || w.opening.steps.front().start)) continue;
        // Tab and Shift+Tab in and out of a box of its own: a grid's cells
        // have the grid's keyboard rows (road_keys.h), a text area takes Tab
        // as a character.
        if (road == GenRoad::TabOutAndBack && !road_table_detail::tabsInAndOut(b)) continue;
        r.push_back({static_cast<int>(i), static_cast<int>(j), road});
      }
    }
  return r;
}

INSTANTIATE_TEST_SUITE_P(Builder, RoadTable, ::testing::ValuesIn(cells()),
                         [](const ::testing::TestParamInfo<Cell>& i) {
                           return road_table_detail::safe(road_table_detail::spotsOf(builderRoadTable(), i.param, genRoadName).name);
                         });

// The set-up wizards (top-level windows) at the main window's close: the
// wizard's own question comes first, and with はい the program ends after the
// file is written, with いいえ without writing it. (A school the wizard
// leaves empty, after 新規, has nothing to save: はい says so and the program
// stays, as the save says.)
struct WizardClose {
  int window;
  bool yes;
};

std::vector<WizardClose> wizardCloses() {
  std::vector<WizardClose> r;
  const auto& t = builderRoadTable();
  for (std::size_t i = 0; i < t.windows.size(); ++i) {
    const WindowSpot& w = t.windows[i];
    if (w.child || w.opening.modal || w.opening.window.rfind("frmSetteiWZ", 0) != 0) continue;
    for (bool yes : {true, false}) r.push_back({static_cast<int>(i), yes});
  }
  return r;
}

// Cells of the wizards' close that fail on faults being mended.
const std::vector<road_table_detail::Finding> kWizardFindings = {};

class RoadTableWizards : public RoadWindows, public ::testing::WithParamInterface<WizardClose> {};

TEST_P(RoadTableWizards, TheMainCloseAsksTheWizardsQuestionFirst) {
  const WizardClose& c = GetParam();
  const WindowSpot& ws = builderRoadTable().windows[static_cast<std::size_t>(c.window)];
  const std::string name = ws.opening.family + (c.yes ? "_MainCloseYes" : "_MainCloseNo");
  QPointer<Form> w;
  {
    ScriptedDialogs opening;
    ScopedDialogService asked(&opening);
    w = openBy(ws.opening);
  }
  ASSERT_TRUE(w) << "the window opens by " << describe(ws.opening.steps);
  boxes.texts.clear();
  boxes.titles.clear();
  boxes.questions.clear();
  // A timetable with no name yet is saved as by the file dialog's name.
  const std::string target = gData.DataName.empty() ? dir.path().toStdString() + "/wizard.hme" : path();
  boxes.file = target;
  boxes.answer = c.yes ? MsgAnswer::Yes : MsgAnswer::No;
  QFile::remove(QString::fromStdString(target));
  gData.DataChanged = 1;
  const bool closed = main->close();
  QCoreApplication::processEvents();
  flushDeletes();
  std::vector<std::string> wrong;
  const auto check = [&wrong](bool ok, const std::string& what) {
    if (!ok) wrong.push_back(what);
  };
  bool nothingToSave = false;
  for (const std::string& m : boxes.texts) {
    const bool question = std::find(boxes.questions.begin(), boxes.questions.end(), m) != boxes.questions.end();
    // The wizard's はい finishes it: its last step's guide is its own.
    const bool guide = m.rfind("設定を終わったあとで", 0) == 0;
    const bool nothing = m.rfind("保存すべきデータがありません", 0) == 0;
    nothingToSave = nothingToSave || nothing;
    check(question || guide || (nothing && c.yes), "message: " + m);
  }
  check(!boxes.titles.empty() && boxes.titles.front() != "終了の確認", "the wizard's own question comes first");
  check(closed != nothingToSave, nothingToSave ? "with nothing to save, はい keeps the program" : "the program ends");
  const bool written = QFile::exists(QString::fromStdString(target));
  check(written == (c.yes && !nothingToSave), written ? "いいえ writes no file" : "はい writes the file");
  road_table_detail::verdict(name, wrong, kWizardFindings);
}

INSTANTIATE_TEST_SUITE_P(Builder, RoadTableWizards, ::testing::ValuesIn(wizardCloses()),
                         [](const ::testing::TestParamInfo<WizardClose>& i) {
                           return road_table_detail::safe(builderRoadTable().windows[static_cast<std::size_t>(i.param.window)].opening.family +
                                                          (i.param.yes ? "_MainCloseYes" : "_MainCloseNo"));
                         });

// The windows of the table, each a row: reached, its boxes each given a
// value the box takes, or listed with the word for none; a window of the
// registry no walk reaches fails.
class RoadTableWindows : public RoadWindows, public ::testing::WithParamInterface<road_table_detail::WindowRow> {};

// Boxes whose entry is kept nowhere the probe reads, each with what keeps it.
const std::vector<road_table_detail::Finding> kUnread = {
    {"fmdcPrnFrm.*", "the print's targets and ranges: held for the window's 印刷 and プレビュー, which print them; no store keeps them"},
    {"fmdcPrnSettei1_Option28", "他(指定文字): held with the letters of its box for the print, which reads them"},
    {"frmOptionV_Option0", "the list the window shows: the view's choice"},
    {"fmLOG(Mode2)?_Area0", "the log's text: the user may type in it, and nothing keeps it"},
    {"frm(Teach|Lesson)OPTSel_Option.*", "the option to set: held for the window's OK, which sets it on the teachers "
                                          "(the subjects) ticked in its list, and the probe ticks none"},
    {"frmSetteiWZS_Option[1-3]", "the set-up's route: which set-up 決　定 opens next; the school holds no trace of it"},
    {"frmSetteiWZ1a(Mode2)?_(Edit[01]|Check[0-4])",
     "エクセルの出力ファイルから名称を簡単設定: the kinds to read and the class and room files, open to typing before "
     "their kind is ticked: a kind ticked with no file named stops 完了 (読み込むテキストファイルを指定してください), a "
     "file named for a kind not ticked is not read, and ﾎｰﾑﾙｰﾑ教室をクラスから読み込む acts only on a class file read. "
     "The subject and teacher files their ticks enable (Edit0After2, Edit0After3) are read in the school the close's "
     "はい builds"},
    {"frmSetteiWZ1b(Mode2)?_Check[0-3]",
     "時間割ファイルから…を読み込む: the kind to read; ticked with no file named, 完了 says パスまたはフォルダが無効です "
     "and reads nothing. The file's box the tick enables (Edit0After1..4) is read: held for 完了"},
    {"frmSetteiWZMode2_(Option[1-3]|Check0After3|Edit1After3)",
     "the new timetable's class set-up: its route and the files it reads the classes and rooms from; on a new "
     "timetable's chain the school has no frame yet, and the main close has nothing to save "
     "(保存すべきデータがありません); the files the row types are none the set-up reads"},
    {"frmSetteiWZ2a_Option2",
     "キャンセル（授業の簡単設定を中止する）: 決　定 with it ends the set-up and leaves the school as it was"},
    {"frmSetteiWZ2_(CellList0r1c[024]|CellEdit0r1c[58])",
     "簡単授業設定's grid on the row's school: one entry row, which a cell given alone leaves short of a lesson; "
     "完了 and the main close build the same school with it as without it (CellEdit0r1c7 is read: held for 完了)"},
};

// Windows of the registry the walk does not reach yet, each with why: a row
// that reports as known, and fails once it is reached, so that its entry
// is cleared. Any other window no walk reaches fails. None today.
const std::vector<std::string> kNotYetReached = {};

class RoadTableWindowsUnread : public RoadWindows {};

TEST_F(RoadTableWindowsUnread, EachEntryListsABoxKeptNowhere) {
  road_table_detail::unreadEntriesEachListABox(builderRoadTable(), kUnread);
}

TEST_P(RoadTableWindows, ReachedWithItsStoringBoxes) {
  const road_table_detail::WindowRow& row = GetParam();
  const bool listed = std::find(kNotYetReached.begin(), kNotYetReached.end(), row.window) != kNotYetReached.end();
  if (row.index < 0 && listed) GTEST_SKIP() << "known: not reached by the walk yet";
  if (listed) ADD_FAILURE() << row.window << " is reached now: clear its entry of kNotYetReached";
  road_table_detail::windowRowCheck(builderRoadTable(), row);
  road_table_detail::windowRowBoxes(*this, builderRoadTable(), row, kUnread);
}

INSTANTIATE_TEST_SUITE_P(Builder, RoadTableWindows, ::testing::ValuesIn(road_table_detail::windowRows(builderRoadTable())),
                         [](const ::testing::TestParamInfo<road_table_detail::WindowRow>& i) {
                           return road_table_detail::safe(i.param.window);
                         });

// Every window class linked into the builder is one of its registry, so
// that the walk's check against the registry misses no window.
class RoadRegistry : public RoadWindows {};

TEST_F(RoadRegistry, EveryWindowClassOfTheProgramIsRegistered) {
  registryHoldsEveryWindowClass(QStringLiteral(HM_PROGRAM), builderRoadTable(), {}, {"mdi2018"});
}

// Each window given ways of its own is one the walk reaches, with the box
// its ways name: a window or a key renamed would drop the cells' own checks
// without a word.
TEST_F(RoadRegistry, TheWindowsWithWaysOfTheirOwnAreReached) {
  for (const auto& [name, ways] : builderWindowWays()) {
    bool reached = false, boxed = !ways.saveTakesOff;
    for (const WindowSpot& w : builderRoadTable().windows) {
      if (w.opening.window != name) continue;
      reached = true;
      for (const BoxSpot& b : w.boxes)
        boxed = boxed || (ways.saveTakesOff && b.store == BoxStore::Settings && b.section == ways.saveTakesOff->section &&
                          b.key == ways.saveTakesOff->key && b.keyValue == ways.saveTakesOff->value);
    }
    EXPECT_TRUE(reached) << name << " has ways of its own and no walk reaches it";
    EXPECT_TRUE(boxed) << name << ": no box stores the choice a save takes off";
  }
}

}  // namespace
}  // namespace hm::test
