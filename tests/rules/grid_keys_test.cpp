// Return and Space on a grid whose keys run its double-click act on the cell
// the user reached with the arrow keys, drawn current with its focus frame,
// wherever the pointer rests: every such grid of the builder, walked as a
// keyboard user walks it (a click on a cell, Down, the pointer left over
// another row, the key, an entry in the editor that opens, Return), and the
// records read back: the current row's changed, every other row's untouched.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <set>

#include "common/datainit.h"
#include "common/itte.h"
#include "common/kantan/kantan.h"
#include "common/komagrid.h"
#include "common/sinkiform.h"
#include "editors/editorsinit.h"
#include "editors/frmjyugyo.h"
#include "editors/frmsjyugyo.h"
#include "engine/checks/jviews/jview.h"
#include "engine/edits/lessons/jyugyo_cell.h"
#include "mainwin/formopen.h"
#include "platform/qt/cell_editors.h"
#include "platform/qt/flex_grid.h"
#include "platform/files.h"
#include "platform/text.h"
#include "print/frmdateset.h"
#include "setup/frmsetteiwz2.h"
#include "setup/frmsinki.h"
#include "tests/common/school_builder.h"
#include "tests/print/prnwin_fixture.h"
#include "views/lessons/frmclassjsa.h"
#include "views/lessons/jdetail.h"
#include "views/viewsinit.h"

namespace hm::test {
namespace {

constexpr const char* kFixedWarn =
    "この変更を行うと配置済みの確定授業が外れます。\r\n変更後に確定授業としてもう一度配置し直しててください。\r\n\r\n"
    "表示＆その他オプションの「ガイドメッセージを表示しない」にチェックを付けるとメッセージ表示を省略できます";

using Records = std::map<std::string, std::string>;

// What a user can see of each lesson and member row: its ID, its items and
// its pieces' states and places (a fixed piece taken off shows there).
Records lessonRecords() {
  Records r;
  for (int j = 1; j <= gData.JyugyoCnt; ++j) {
    const JyugyoRec& l = gData.JyugyoTbl[j];
    std::string s = Trim(l.Jid.view()) + "|" + std::to_string(l.Teach) + "|" + std::to_string(l.Lesson) + "|" +
                    std::to_string(l.Class) + "|" + std::to_string(l.Room);
    for (int k = 1; k <= l.KomaCnt; ++k)
      s += "|" + std::to_string(l.Stat[k]) + "@" + std::to_string(l.Day[k]) + "," + std::to_string(l.Period[k]);
    r["L" + std::to_string(j)] = s;
  }
  for (int g = 1; g <= gData.SJyugyoCnt; ++g) {
    const SJyugyoRec& s = gData.SJyugyoTbl[g];
    for (int k = 1; k <= s.RowCnt; ++k) {
      const SRow& m = s.Rows[k];
      r["G" + std::to_string(g) + "." + std::to_string(k)] =
          Trim(s.TextA[k].view()) + "|" + std::to_string(m.Teach) + "|" + std::to_string(m.Lesson) + "|" +
          std::to_string(m.Class) + "|" + std::to_string(m.Room);
    }
  }
  return r;
}

// The texts of a grid's column, one record per row.
Records columnRecords(const char* name, FlexGrid* g, int col) {
  Records r;
  for (int i = g->FixedRows(); i < g->Rows(); ++i) r[name + std::to_string(i)] = g->TextMatrix(i, col);
  return r;
}

class GridKeys : public PrnWinTest {
protected:
  void SetUp() override {
    PrnWinTest::SetUp();
    sViewsInit();
    sEditorsInit();
    // The set-up's windows these grids are in, for these tests only: left
    // registered, 新規 in the tests after these opens its window with its
    // guide.
    setFormFactory("frmSetteiWZ2", [] { return static_cast<Form*>(new frmSetteiWZ2); });
    setFormFactory("frmsinki", [] { return static_cast<Form*>(new frmsinki); });
    sItteInit();
    sDataInit();
    // The fixed-piece warning is shown: it must come for the lesson edited.
    gOpt.GUIDEMSG = 0;
    for (int f : {0, 1, 11, 12, 13, 14, 16, 17, 18, 19, 50}) gUi.GuideFlg[f] = 1;
    frmJyugyo::mintEditStop = 0;
    frmSJyugyo::mintEditStop = 0;
    frmSJyugyo::mintSJyuNo = 0;
    makeMain().resize(1400, 900);
    main->show();
    main->activateWindow();
    QApplication::setActiveWindow(main);
    main->subMenuSET();
  }
  void TearDown() override {
    setFormFactory("frmSetteiWZ2", nullptr);
    setFormFactory("frmsinki", nullptr);
    PrnWinTest::TearDown();
  }
  // Class 1A with three lessons: the first and the third have a fixed piece
  // each; a group of three member rows; classes 1B and 1C.
  static void school() {
    gData = TimetableData{};
    SchoolBuilder b(5, 6);
    for (const char* n : {"1A", "1B", "1C"}) {
      const int16_t c = b.addClass();
      gData.ClassTbl[c].Name = n;
      gData.ClassTbl[c].Gakunen = "１年";
      gData.RoomTbl[b.addRoom()].Name = n;
    }
    for (const char* n : {"国語", "数学", "理科"}) gData.LessonTbl[b.addSubject()].Name = n;
    for (const char* n : {"山田", "佐藤", "鈴木"}) gData.TeachTbl[b.addTeacher()].Name = n;
    for (int16_t s = 1; s <= 3; ++s) {
      const int16_t j = b.addLesson(1, 1, s, 1, {1, 1});
      gData.JyugyoTbl[j].Jid = "A" + std::to_string(j);
    }
    b.placeJ(1, 1, 1, 1, true);
    b.placeJ(3, 1, 2, 1, true);
    const int16_t g = b.addGroup({{1, 1, 1, 2, 0b1u}, {2, 2, 1, 2, 0b1u}, {3, 3, 1, 2, 0b1u}}, {1});
    gData.SJyugyoTbl[g].Name = "選択A";
    for (int k = 1; k <= 3; ++k) gData.SJyugyoTbl[g].TextA[k] = "S" + std::to_string(k);
    sKomaGridSET();
    gData.AppState = kAppLoaded;
  }
  QTemporaryDir dir;
  void closeWindows() {
    for (int round = 0; round < 3; ++round) {
      for (const FormInfo& f : loadedForms())
        if (f.className != "mdi2018") unloadForm(f.id);
      flushDeletes();
    }
  }
};

// A child window of the main window, opened as its menu opens it.
template <class W>
W* child(const char* name) {
  auto* w = qobject_cast<W*>(sFormOpen(name));
  QCoreApplication::processEvents();
  return w;
}

// The detail window of class c, when one is open.
JDetailWindow* classDetail(int c) {
  for (QWidget* x : QApplication::allWidgets())
    if (auto* d = qobject_cast<JDetailWindow*>(x);
        d && d->isLoaded() && d->ClassName() == "frmClassJS" && d->entity() == c)
      return d;
  return nullptr;
}

// The window a control belongs to.
Form* formOf(QWidget* w) {
  while (w && !qobject_cast<Form*>(w)) w = w->parentWidget();
  return qobject_cast<Form*>(w);
}

// The pointer moved over a point of the grid, with no button down: the move
// goes to the grid itself, whichever window lies above it on the screen.
void pointerRestsOver(QWidget* vp, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, vp->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(vp, &move);
}

// The editor the key opened takes an entry as the user gives it: a text box
// "ZZ" over its selected text, a list the next entry; then Return.
void enterInto(QWidget* editor) {
  if (auto* list = qobject_cast<QComboBox*>(editor)) {
    const int at = list->currentIndex();
    QTest::keyClick(list, Qt::Key_Down);
    if (list->currentIndex() == at) QTest::keyClick(list, Qt::Key_Up);  // the last entry
    QTest::keyClick(list, Qt::Key_Return);
  } else if (auto* box = qobject_cast<QLineEdit*>(editor)) {
    QTest::keyClicks(box, "ZZ");
    QTest::keyClick(box, Qt::Key_Return);
  }
}

struct GridCase {
  const char* name;
  // Opens the window with the grid and gives the grid.
  std::function<FlexGrid*()> open;
  int row, col;     // the cell clicked; Down goes to the row below
  int pointerRow;   // where the pointer rests when the key comes
  // The record the key edits, read once the window is open.
  std::function<std::string(FlexGrid*)> edited;
  // Records of the grid's own rows beside the lessons' (a label, a window).
  std::function<Records(FlexGrid*)> extra = nullptr;
  bool warns = false;  // the fixed-piece warning comes first
};

TEST_F(GridKeys, ReturnAndSpaceActOnTheCurrentCellWhereverThePointerRests) {
  auto lessonTable = [] { return child<frmJyugyo>("frmJyugyo")->grdJyu; };
  auto groupEditor = [] {
    auto* w = child<frmSJyugyo>("frmSJyugyo");
    w->ComboS->setListIndex(1);
    return w->grdSJyu;
  };
  auto lessonOfRow = [](int r) { return [r](FlexGrid*) { return "L" + std::to_string(r); }; };
  auto memberOfRow = [](int r) { return [r](FlexGrid*) { return "G1." + std::to_string(r); }; };
  auto detail = [] {
    sJDetailOpen(JKind::Class, 1);
    QCoreApplication::processEvents();
    return classDetail(1)->grdJyu;
  };
  // The line below the first of the detail window: its lesson or member row.
  auto lineBelow = [](FlexGrid* g) {
    const int16_t group = fJCellNo(g->TextMatrix(2, 7)), no = fJCellNo(g->TextMatrix(2, 6));
    return group != 0 ? "G" + std::to_string(group) + "." + std::to_string(no) : "L" + std::to_string(no);
  };
  auto detailsOpen = [](FlexGrid*) {
    Records r;
    for (int c = 1; c <= gData.ClassCnt; ++c) r["detail " + std::to_string(c)] = classDetail(c) ? "open" : "";
    return r;
  };
  auto sinki = [] {
    gFileCmd.SinkiMode = kSinkiNew;
    auto* w = qobject_cast<frmsinki*>(sFormOpen("frmsinki"));
    w->Command2[0]->click();  // the label panel
    return w->GridYoubi;
  };
  auto dates = [] {
    gPrnWin.DateSel = 0;
    auto* d = qobject_cast<frmDateSet*>(fFormLoad("frmDateSet"));
    d->Show();
    QCoreApplication::processEvents();
    return d->GridJigen;
  };
  // 簡単授業設定 with three rows read from a file by 簡単設定を読込.
  auto easy = [this] {
    gKantanN = KantanSetting{};
    sKantanKeepStart();
    sFormOpen("frmSetteiWZ2");
    auto* w = qobject_cast<frmSetteiWZ2*>(fFormFind("frmSetteiWZ2"));
    const std::string file = dir.path().toStdString() + "/k.hmx";
    EXPECT_EQ(fWriteTextCp932(file, "１年:国語:山田:2:::\r\n１年:数学:山田:2:::\r\n１年:理科:山田:2:::\r\n"), 0);
    dialogs.fileAnswers = {file};
    w->Command6->click();
    w->show();
    return w->grdJyu;
  };
  auto cells = [](int col) { return [col](FlexGrid* g) { return columnRecords("row ", g, col); }; };
  auto cellOfRow = [](int r) { return [r](FlexGrid*) { return "row " + std::to_string(r); }; };
  const GridCase cases[] = {
      {"授業の設定, 授業ID, the pointer over the clicked row", lessonTable, 1, kJyuColId, 1, lessonOfRow(2)},
      {"授業の設定, 先生, the pointer over a row never clicked", lessonTable, 1, kJyuColTeach, 3, lessonOfRow(2)},
      {"授業の設定, 科目, the pointer over a fixed lesson", lessonTable, 1, kJyuColLesson, 1, lessonOfRow(2)},
      {"授業の設定, 科目 of a fixed lesson", lessonTable, 2, kJyuColLesson, 2, lessonOfRow(3), nullptr, true},
      {"選択・合同・展開・TT授業の設定, 先生", groupEditor, 1, kJyuColTeach, 3, memberOfRow(2)},
      {"選択・合同・展開・TT授業の設定, 授業ID", groupEditor, 1, kJyuColId, 1, memberOfRow(2)},
      {"クラスの詳細, the second column", detail, 1, 2, 1, lineBelow},
      {"全クラス授業時数一覧表", [] { return child<frmClassJSA>("frmClassJSA")->grdJyu; }, 1, 1, 1,
       [](FlexGrid*) { return std::string("detail 2"); }, detailsOpen},
      {"簡単授業設定, 先生", easy, 1, 2, 3, cellOfRow(2), cells(2)},
      {"基本設定's 曜日の設定", sinki, 1, 1, 1, cellOfRow(2), cells(1)},
      {"日付の設定", dates, 1, 0, 1, cellOfRow(2), cells(0)},
  };
  for (const GridCase& c : cases)
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
      SCOPED_TRACE(std::string(c.name) + (key == Qt::Key_Return ? ", Return" : ", Space"));
      school();
      dialogs.shown.clear();
      FlexGrid* g = c.open();
      ASSERT_TRUE(g && g->isVisible());
      ASSERT_GT(g->Rows(), std::max(c.row + 1, c.pointerRow));
      QWidget* top = g->window();
      top->activateWindow();
      QApplication::setActiveWindow(top);
      QWidget* vp = g->viewport();
      QTest::mouseClick(vp, Qt::LeftButton, {}, g->cellRect(c.row, c.col).center());
      ASSERT_EQ(g->Row(), c.row);
      ASSERT_TRUE(g->hasFocus());
      QTest::keyClick(g, Qt::Key_Down);
      ASSERT_EQ(g->Row(), c.row + 1);
      pointerRestsOver(vp, g->cellRect(c.pointerRow, c.col).center());
      ASSERT_EQ(g->MouseRow(), c.pointerRow);
      const std::string edited = c.edited(g);
      Records before = lessonRecords();
      if (c.extra) before.merge(c.extra(g));
      ASSERT_TRUE(before.count(edited)) << edited;
      QTest::keyClick(g, key);
      QWidget* editor = QApplication::focusWidget();
      if (editor && editor != g && formOf(editor) == formOf(g)) enterInto(editor);
      QCoreApplication::processEvents();
      Records after = lessonRecords();
      if (c.extra) after.merge(c.extra(g));
      std::set<std::string> changed;
      for (const auto& [k, v] : before)
        if (after[k] != v) changed.insert(k);
      EXPECT_EQ(changed, std::set<std::string>{edited}) << "the record of the row drawn current changes, no other";
      const auto messages = dialogs.messages();
      EXPECT_EQ(std::count(messages.begin(), messages.end(), std::string(kFixedWarn)), c.warns ? 1 : 0)
          << "the fixed-piece warning speaks of the lesson edited";
      closeWindows();
    }
}

}  // namespace
}  // namespace hm::test
