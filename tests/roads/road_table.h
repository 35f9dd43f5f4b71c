#pragma once
// The road table generated from the builder itself: every window a menu
// entry of its main window, a pop-up entry or a button of an opened window
// opens, and in each window every box that stores (line boxes, number boxes,
// lists, check boxes, options, the grids' cell editors and in-cell lists),
// found in its widget tree. The generator starts the program once, walks
// the menus (each entry on a fresh start), and probes each box: a
// distinctive value typed, the box left by Tab, and where the entry went
// (the settings store, the timetable file, or held by the window until it
// closes). The rows (tests/roads/road_table_test.cpp) cross each box with
// the roads. A window of the registry that no walk reaches is a row of its
// own that fails.
#include <QFile>

#include "common/hmewrite.h"
#include "common/names/nametext.h"
#include "mainwin/mainstart.h"
#include "proposals/proposalsinit.h"
#include "setup/setupinit.h"
#include "tests/roads/road_openers.h"
#include "tests/roads/road_walk.h"
#include "tests/rules/leave_fixture.h"

namespace hm::test {

// The fixture of the table's rows and of its generator: the builder's main
// window on its small school beside 時間割情報 (tests/rules).
class RoadWindows : public RoadWalk<LeaveWindows> {
protected:
  void SetUp() override {
    RoadWalk<LeaveWindows>::SetUp();
    // The name sets installed with the program (the wizards' special rooms
    // and subjects), which its set-ups read.
    savedNameDir = NameDataDir;
    NameDataDir = std::string(HM_TEST_DATA) + "/../../common/names/sets/";
    // The wizards and the proposals are windows of the program too.
    sSetupInit();
    sProposalsInit();
    // The entries the program's start shows.
    sStartMenusShow(*main);
    const JyugyoRec unplaced = gData.JyugyoTbl[lesson];
    // A piece placed as the user places it: the piece's commands have one.
    SchoolBuilder::placeJ(lesson, 1, 1, 1);
    // Its room seats two, and two lessons of another class fill it on the
    // second day's first period, with the campus option that asks which of
    // them leaves on: the piece moved there (移動提案) asks 押し出す授業の指定.
    gData.RoomTbl[1].Syuyou = 2;
    const auto grow = [](auto& tbl, int16_t& cnt) {
      if (static_cast<int>(tbl.size()) < ++cnt + 2) tbl.resize(static_cast<std::size_t>(cnt) + 2);
      return cnt;
    };
    const int16_t pair = grow(gData.ClassTbl, gData.ClassCnt);
    gData.ClassTbl[pair] = gData.ClassTbl[1];
    gData.ClassTbl[pair].No = pair;
    gData.ClassTbl[pair].Name = "1B";
    gData.ClassTbl[pair].Syuyou = 2;
    for (const char* name : {"鈴木", "佐藤"}) {
      const int16_t t = grow(gData.TeachTbl, gData.TeachCnt);
      gData.TeachTbl[t] = gData.TeachTbl[1];
      gData.TeachTbl[t].No = t;
      gData.TeachTbl[t].Name = name;
      const int16_t j = grow(gData.JyugyoTbl, gData.JyugyoCnt);
      gData.JyugyoTbl[j] = gData.JyugyoTbl[lesson];
      gData.JyugyoTbl[j].No = j;
      gData.JyugyoTbl[j].Class = pair;
      gData.JyugyoTbl[j].Teach = t;
      SchoolBuilder::placeJ(j, 1, 2, 1);
    }
    // Two more rooms, each with a lesson of the first class, not placed:
    // 教室の並べ替え's moves (一つ前に the third, 一つ後ろに and 末尾に the
    // first) each give another order, and 駒書き換え's room list another room.
    for (const char* name : {"理科室", "音楽室"}) {
      const int16_t r = grow(gData.RoomTbl, gData.RoomCnt);
      gData.RoomTbl[r] = gData.RoomTbl[1];
      gData.RoomTbl[r].No = r;
      gData.RoomTbl[r].Name = name;
      gData.RoomTbl[r].Syuyou = 1;
      const int16_t j = grow(gData.JyugyoTbl, gData.JyugyoCnt);
      gData.JyugyoTbl[j] = unplaced;
      gData.JyugyoTbl[j].No = j;
      gData.JyugyoTbl[j].Room = r;
    }
    // A second subject, the other choice of the selection lesson's class,
    // with its own teacher and the generator's first text (Qz) as its ID:
    // 授業ＩＤ（選択授業）の一括設定's 対象の科目 and 対象授業ID each pick a
    // row its 設 定 gives an ID to.
    const int16_t math = grow(gData.LessonTbl, gData.LessonCnt);
    gData.LessonTbl[math] = LessonRec{};
    gData.LessonTbl[math].No = math;
    gData.LessonTbl[math].Syuyou = 1;
    gData.LessonTbl[math].Name = "数学";
    SJyugyoRec& group = gData.SJyugyoTbl[1];
    group.Rows[++group.RowCnt] = group.Rows[1];
    group.Rows[group.RowCnt].Lesson = math;
    group.Rows[group.RowCnt].Teach = static_cast<int16_t>(gData.TeachCnt - 1);
    group.TextA[group.RowCnt] = "Qz";
    gOpt.IDOSEL = 1;
    sKomaGridSET();
    // The class in a grade: the grades' commands (the exam timetable, the
    // deletion by grade) offer it.
    if (Trim(gNames.GakunenName[1]).empty()) gNames.GakunenName[1] = "1年";
    gData.ClassTbl[1].Gakunen = gNames.GakunenName[1];
    // A teacher (鈴木), the second subject and a room (理科室) of that grade
    // too, none of them first: the choice windows' 学年にチェックをつけます
    // ticks each by its grade, which the user's first grade shows.
  }

  void TearDown() override {
    RoadWalk<LeaveWindows>::TearDown();
    NameDataDir = savedNameDir;
  }
  std::string savedNameDir;

public:
  QMainWindow* walkMain() override { return main; }
  // The program started as the user starts it, with no file named: its
  // main window and the start-up dialog over it.
  bool programStart() override {
    closeAll();
    sMainStart("");
    main = mdi2018::instance();
    QCoreApplication::processEvents();
    return main;
  }
  // 時間割情報, the other child window of the roads, shown again where the
  // window's opening closed it (新規 closes every child window).
  Form* infoAgain() {
    if (!fFormFind("frmAutoReport") || !fFormFind("frmAutoReport")->isVisible()) sInfoVisible();
    return info = fFormFind("frmAutoReport");
  }
  // The name set-up choice opens only on a new timetable's set-up chain: the
  // wizards it opens start from the new, empty school.
  std::string wayMode(const Opening& via) override {
    for (const OpenStep& s : via.steps)
      if (s.window == "frmSetteiWZS") return "new timetable";
    return {};
  }
  // 簡単授業設定's grid, where the lesson chain its 授業追加登録 opens puts
  // the lessons chosen, held there for its own 決定; and the print's
  // target windows' ticks (printTargetsHeld).
  std::string heldBytes() override {
    std::string r;
    if (Form* f = fFormFind("frmSetteiWZ2"))
      for (FlexGrid* g : road_table_detail::gridsOf(f))
        for (int row = 0; row < g->Rows(); ++row) {
          for (int col = 0; col < g->Cols(); ++col) r += g->TextMatrix(row, col) + "\t";
          r += "\n";
        }
    return r + printTargetsHeld();
  }
  std::string savedBytes() override {
    const QString p = dir.path() + QStringLiteral("/probe.hme");
    QFile::remove(p);
    if (fDataSave(p.toStdString()) != 0) return {};
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // The first line holds the save's date and time: a second that turns
    // between two saves is no change to what the file holds.
    const std::string all = f.readAll().toStdString();
    const std::size_t eol = all.find('\n');
    return eol == std::string::npos ? all : all.substr(eol + 1);
  }
};

// The generator: a fixture of its own for each walk.
using RoadTableMaker = road_table_detail::RoadMaker<RoadWindows>;

// What the builder's windows do on the roads beyond where their boxes'
// entries go, by class.
inline const std::map<std::string, WindowWays>& builderWindowWays() {
  static const std::map<std::string, WindowWays> ways = [] {
    std::map<std::string, WindowWays> r;
    // 新規時間割 (and 試験時間割 and 基本設定の変更, which share the window)
    // asks its own question.
    r["frmsinki"].appliesOnClose = true;
    // 時間割名の変更 is applied by its button and has no question of its own.
    r["frmJName"].closeSavesHeld = true;
    // A timetable file never holds released options: a save while 全解除 is
    // the current set says so, makes the set it was chosen from current
    // again and writes that set's options.
    r["frmOption"].saveTakesOff = WindowWays::SaveTakesOff{
        "USER", "gstrOptReg", "4", "gstrPRVOptReg", "オプションの「全解除」の指定が外されます。"};
    return r;
  }();
  return ways;
}

// The builder's windows the walk meets from one of their openers, opened
// from the others: 行事の登録 (the group chain's naming in its event mode)
// from 行事の簡単設定, a period clicked in its week (an event mark) and the
// event set with its name as it opens; ファイルからの名称取込 from 科目, which
// hands it the subjects' kind.
inline const std::vector<OtherOpener>& builderOtherOpeners() {
  static const std::vector<OtherOpener> more = [] {
    OpenStep mark;
    mark.surface = 2;  // the week's periods, after the day and period headings
    mark.at = QPoint(-1, -1);
    mark.click = true;
    OpenStep set;
    set.button = QString::fromUtf8("指定の行事を設定する");
    OpenStep import;
    import.button = QString::fromUtf8("ﾌｧｲﾙから追加取込");
    return std::vector<OtherOpener>{{"frmSName", "frmSetteiWZ3", {mark, set}},
                                    {"frmMeisyoAdd", "frmLessonA", {import}}};
  }();
  return more;
}

// The builder's table, made once for the run.
inline const RoadTable& builderRoadTable() {
  static const RoadTable table = road_table_detail::withWays(
      road_table_detail::withOtherOpeners(road_table_detail::walkProgram<RoadTableMaker>({"mdi2018", "frmAutoReport"}),
                                          builderOtherOpeners()),
      builderWindowWays());
  return table;
}

}  // namespace hm::test
