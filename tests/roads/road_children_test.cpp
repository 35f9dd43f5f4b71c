// The builder's child windows, each a row over what its neighbours do: a
// window larger than the client area opened at its corner (its scroll bars
// move the window in) and closed, a neighbour maximised, restored and
// closed, and one closed while maximised (the maximise it hands on is then
// restored). The window's place is read before and after: one the user did not
// move stays where it was, so a click aimed at one of its boxes lands there.
// And the window pressed on under another window's refusal, then given the
// activation again by its own command: the keys read where they land.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <set>
#include <sstream>

#include "platform/qt/keys_steps.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_keys.h"
#include "tests/platform_qt/typed_key.h"
#include "tests/roads/road_table.h"

namespace hm::test {
namespace {

struct ChildRow {
  int window = -1;
  std::string name;
};

std::vector<ChildRow> childRows() {
  std::vector<ChildRow> r;
  const RoadTable& t = builderRoadTable();
  for (std::size_t i = 0; i < t.windows.size(); ++i)
    if (t.windows[i].child && !t.windows[i].opening.modal) r.push_back({static_cast<int>(i), t.windows[i].opening.family});
  return r;
}

class RoadChildren : public RoadWindows, public ::testing::WithParamInterface<ChildRow> {
protected:
  // A window opened by a road, the questions of its opening answered as
  // scripted.
  QPointer<Form> openedBy(const Opening& by) {
    ScriptedDialogs opening;
    ScopedDialogService asked(&opening);
    return QPointer<Form>(openBy(by));
  }
};

// Windows that move today when a neighbour is maximised and restored while
// they lie against the client area's bottom right corner. Found by these
// rows, left for their own mend; a listed window that stays fails, so that
// its entry is cleared. None today.
const std::set<std::string> kMovedByAMaximisedNeighbour = {};

TEST_P(RoadChildren, StaysWhereItWasWhenANeighbourIsMaximisedOrALargerOneCloses) {
  const WindowSpot& ws = builderRoadTable().windows[static_cast<std::size_t>(GetParam().window)];
  QPointer<Form> w = openedBy(ws.opening);
  ASSERT_TRUE(w) << "the window opens by " << describe(ws.opening.steps);
  auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_TRUE(sub);
  QMdiArea* area = sub->mdiArea();
  // Normal, and against the area's bottom right corner, where the bars come.
  sub->showNormal();
  QCoreApplication::processEvents();
  const QRect room = area->viewport()->rect();
  if (sub->width() >= room.width() || sub->height() >= room.height())
    GTEST_SKIP() << "as large as the client area: its corner is its place";
  sub->move(room.width() - sub->width(), room.height() - sub->height());
  QCoreApplication::processEvents();
  const QPoint at = sub->pos();
  struct Neighbour {
    const char* what;
    bool larger;  // than the client area
    std::function<void(Form* n)> go;
  };
  const Neighbour neighbours[] = {
      {"a window larger than the area opened at its corner and closed", true, [](Form*) {}},
      {"a neighbour maximised, restored and closed", false,
       [](Form* n) {
         n->setWindowState(WindowStateMaximized);
         QCoreApplication::processEvents();
         n->setWindowState(WindowStateNormal);
       }},
      {"a neighbour maximised and closed while maximised", false,
       [](Form* n) { n->setWindowState(WindowStateMaximized); }},
  };
  const bool known = kMovedByAMaximisedNeighbour.count(GetParam().name) > 0;
  bool moved = false;
  for (const Neighbour& nb : neighbours) {
    SCOPED_TRACE(nb.what);
    auto* n = new Form("frmNeighbour");
    n->Move(0, 0, Twips::fromPixels(nb.larger ? room.width() + 100 : 200),
            Twips::fromPixels(nb.larger ? room.height() + 100 : 150));
    n->Show();
    QCoreApplication::processEvents();
    nb.go(n);
    QCoreApplication::processEvents();
    n->Unload();
    flushDeletes();
    // Closed while maximised, it hands the maximise on to the window the
    // area activates next, as the classic workspace does (most often this
    // one, in front): the user restores it by its button in the menu bar.
    for (QMdiSubWindow* s : area->subWindowList())
      if (s->isMaximized()) s->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return area->viewport()->rect() == room; }, 2000)) << "the bars have gone";
    ASSERT_TRUE(w);
    if (known && !nb.larger) {
      moved = moved || sub->pos() != at;
      continue;
    }
    EXPECT_EQ(sub->pos(), at) << sub->x() << "," << sub->y() << " for " << at.x() << "," << at.y();
  }
  w->Unload();
  flushDeletes();
  if (known) {
    EXPECT_TRUE(moved) << GetParam().name << " stays now: clear its entry of kMovedByAMaximisedNeighbour";
    if (moved) GTEST_SKIP() << "known: moved by a maximised neighbour's restore";
  }
}

// The window maximised and closed by Ctrl+F4 hands its maximise on to the
// child window activated next, as the classic workspace does, also where its
// unload hides it; one whose unload puts it back to normal first (to keep its
// restored size) has ended the maximised mode there, and the next comes up
// normal. A window activated after that one, restored, comes up as it was.
// A window its close opens or brings to the front (the print settings a
// print target goes back to) comes in the normal state, as the program opens
// a window: that ends the maximised mode too.
TEST_P(RoadChildren, HandsItsMaximiseOnWhenClosedMaximised) {
  const WindowSpot& ws = builderRoadTable().windows[static_cast<std::size_t>(GetParam().window)];
  QPointer<Form> w = openedBy(ws.opening);
  ASSERT_TRUE(w) << "the window opens by " << describe(ws.opening.steps);
  QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_TRUE(sub);
  QMdiArea* area = sub->mdiArea();
  QPointer<Form> later = new Form("frmNeighbour");
  later->Move(0, 0, 3000, 2000);
  later->Show();
  QPointer<Form> next = new Form("frmNeighbour");
  next->Move(600, 600, 3000, 2000);
  next->Show();
  w->ZOrder();
  sub->showMaximized();
  QCoreApplication::processEvents();
  std::string skip;
  const auto closed = [&] {
    if (!fChildClosable(sub)) return void(skip = "no close by Ctrl+F4");
    if (!later->isEnabled()) return void(skip = "the other windows are disabled while it is open");
    ASSERT_TRUE(sub->isMaximized() && area->activeSubWindow() == sub) << "maximised in front";
    // The window in front of the others shown: the one the area activates next.
    QMdiSubWindow* front = nullptr;
    for (QMdiSubWindow* s : area->subWindowList(QMdiArea::StackingOrder))
      if (s != sub && s->isVisible() && !s->isMinimized() && s->isEnabled()) front = s;
    ScriptedDialogs closing;
    ScopedDialogService asked(&closing);
    bool restoredByItsUnload = false;
    const QMetaObject::Connection restore =
        QObject::connect(sub, &QMdiSubWindow::windowStateChanged, [&](Qt::WindowStates was, Qt::WindowStates now) {
          if ((was & Qt::WindowMaximized) && !(now & (Qt::WindowMaximized | Qt::WindowMinimized)) && sub->isVisible() &&
              area->activeSubWindow() == sub)
            restoredByItsUnload = true;
        });
    roadKey(Qt::Key_F4, Qt::ControlModifier);
    QObject::disconnect(restore);
    flushDeletes();
    EXPECT_TRUE(!w || !w->Visible()) << "Ctrl+F4 closes it";
    QMdiSubWindow* active = area->activeSubWindow();
    ASSERT_TRUE(active && active != sub) << "the activation is handed on";
    const std::string name = qobject_cast<Form*>(active->widget())->ClassName();
    if (restoredByItsUnload && active == front) {
      std::printf("  its unload puts it back to normal first: %s comes up normal\n", name.c_str());
      EXPECT_FALSE(active->isMaximized()) << name << " is maximised after a close that ended the maximised mode";
    } else if (restoredByItsUnload) {
      skip = "its close brings " + name + " to the front as the program shows it";
    } else if (!active->isMaximized()) {
      if (active != front) skip = "its close brings " + name + " to the front in the normal state, as the program opens it";
      else ADD_FAILURE() << name << " is activated without the maximise";
    }
    active->showNormal();
    auto* laterSub = qobject_cast<QMdiSubWindow*>(later->parentWidget());
    if (active == laterSub) laterSub = qobject_cast<QMdiSubWindow*>(next->parentWidget());
    area->setActiveSubWindow(laterSub);
    QCoreApplication::processEvents();
    EXPECT_FALSE(laterSub->isMaximized()) << "a window activated after that one comes up as it was";
  };
  closed();
  for (const QPointer<Form>& f : {w, later, next})
    if (f) f->Unload();
  flushDeletes();
  if (!skip.empty() && !HasFailure()) GTEST_SKIP() << skip;
}

// Windows that the road that opened them, run again, does not bring to the
// front by design, or that no other window's entry can stand beside, each
// with why; a listed window its road brings back with the keys fails, so
// that its entry is cleared.
const std::map<std::string, std::string> kNotBroughtBackByItsRoad = {
    {"fmLOG", "作成（確定のみ） is a creation run, not the log's own command: it writes a new log and ends with the "
              "overview and 残り駒 in front, whose button has the keys"},
    {"frmAutoReportMode1", "情報表示 carries a check mark while the status window is open: its click then closes it"},
    {"frmMark", "マークヘルプ carries a check mark while the legend is open: its click then closes it"},
    {"frmsinki", "新規 is under ファイル, which is off while the new-timetable set-up is open"},
    {"frmSetteiWZS", "its road starts at 新規, under ファイル, which is off while the new-timetable set-up is open; "
                     "新規時間割's 終　了 that opened it has closed"},
    {"frmAutoReportMode2", "時間割情報 as エクセル出力からの簡単設定 leaves it: that set-up disables the main window with "
                           "its child windows while it is open, so no other window's box can hold an entry beside it"},
    {"frmTeianV", "opened from 提案の表示, which disables the main window with its child windows while it is open, so "
                  "no other window's box can hold an entry beside it"},
    {"frmsinkiMode2", "試験時間割の作成 starts the exam set-up anew: after its question it closes every child window, "
                      "this one too, and opens the set-up again"},
};

// The road that brings the window back from the program as it stands: the
// step of its opener that opened it run again (the opener's button, double
// click or pop-up entry, or the menu entry), and the road to the opener
// before it only where the opener has gone. Steps taken in the window itself
// (次へ, a mode it was put in) are its state, not its road. Empty when only
// the program's start would reach it again.
std::vector<OpenStep> roadBack(const Opening& op) {
  std::size_t end = op.steps.size();
  while (end > 0 && op.steps[end - 1].window == op.window && op.steps[end - 1].menu.empty() &&
         !op.steps[end - 1].start)
    --end;
  for (std::size_t from = end; from-- > 0;) {
    const OpenStep& s = op.steps[from];
    if (s.start) break;
    Form* opener = s.menu.empty() ? fFormFind(s.window) : nullptr;
    // A press in a modal window waits for the step that opens it.
    if (!s.inModal && (!s.menu.empty() || (opener && opener->isVisible())))
      return {op.steps.begin() + static_cast<std::ptrdiff_t>(from), op.steps.begin() + static_cast<std::ptrdiff_t>(end)};
  }
  return {};
}

// A box of another child window that refuses "abc" as it is left, as the
// number boxes do: its message, then the keys back in it.
struct RefusingBox : QObject {
  QLineEdit* box = nullptr;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut && box->text() == QStringLiteral("abc")) {
      MsgBox("数字で入力してください");
      box->setFocus();
    }
    return false;
  }
};

// The window pressed on by its caption while another window's box holds an
// entry it refuses: the refusal keeps the activation with that window, drawn
// so; the box mended, the road that opened the window, run again from there
// (its own menu command, or its opener's button, double click or pop-up
// entry), brings it to the front with the keys on its own control; or a
// window of its class that the road opens anew instead, with the keys.
TEST_P(RoadChildren, RefusedUnderAnotherWindowsRefusalThenBroughtBackByItsCommandHasTheKeys) {
  const WindowSpot& ws = builderRoadTable().windows[static_cast<std::size_t>(GetParam().window)];
  const auto listed = kNotBroughtBackByItsRoad.find(GetParam().name);
  const bool designed = listed != kNotBroughtBackByItsRoad.end();
  QPointer<Form> w = openedBy(ws.opening);
  ASSERT_TRUE(w) << "the window opens by " << describe(ws.opening.steps);
  auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_TRUE(sub);
  sub->showNormal();
  // (a road back that closes every child window closes this one too)
  QPointer<Form> other = new Form("frmRefusing");
  auto* box = new QLineEdit(other);
  other->Move(0, 0, 2400, 1200);
  other->Show();
  QMdiArea* area = sub->mdiArea();
  auto* otherSub = qobject_cast<QMdiSubWindow*>(other->parentWidget());
  // Side by side, the window's caption in view.
  otherSub->move(0, 0);
  sub->move(std::min(otherSub->width() + 4, std::max(0, area->viewport()->width() - sub->width())), 0);
  std::vector<std::string> wrong;
  Opening back = ws.opening;
  QPointer<Form> again;
  const auto refusedThenBack = [&] {
    // (a window whose opening disables the main window, as 提案の表示 does,
    // has no other window beside it to hold an entry)
    if (!box->isEnabled()) return wrong.push_back("the other windows are disabled while it is open");
    RefusingBox refusing;
    refusing.box = box;
    box->installEventFilter(&refusing);
    other->ZOrder();
    QCoreApplication::processEvents();
    roadTypeInto(box, "abc");
    if (HasFatalFailure()) return;
    boxes.texts.clear();
    roadPressFrame(sub, QPoint(sub->width() / 2, sub->widget()->geometry().top() / 2));
    flushDeletes();
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"数字で入力してください"});
    EXPECT_EQ(area->activeSubWindow(), otherSub) << "the refusal keeps the activation with the box's window";
    EXPECT_EQ(QApplication::focusWidget(), box);
    box->removeEventFilter(&refusing);
    box->setText(QStringLiteral("1"));
    // The road again, from the program as it is now.
    back.steps = roadBack(ws.opening);
    if (back.steps.empty()) return wrong.push_back("only the program's start reaches it again");
    const bool ran = openedBy(back);
    // The window of its class in front, else the first. (A road whose later
    // steps the program as it is now does not offer may bring it to the
    // front all the same: 関連情報表示 opens the list itself once the tile
    // view's 一覧表示へ has chosen it.)
    again = fFormFind(ws.opening.window);
    for (QMdiSubWindow* s : area->subWindowList())
      if (auto* f = qobject_cast<Form*>(s->widget()); f && f->isVisible() && f->ClassName() == ws.opening.window &&
                                                      s == area->activeSubWindow())
        again = f;
    auto* againSub = again && again->isVisible() ? qobject_cast<QMdiSubWindow*>(again->parentWidget()) : nullptr;
    const bool front = againSub && area->activeSubWindow() == againSub;
    if (!ran && !front) return wrong.push_back("its road again opens no window");
    if (!front) wrong.push_back("its road does not bring it to the front");
    QWidget* own = fControlOf(again);
    const TypedKey k = typeKey(Qt::Key_Shift);
    std::ostringstream said;
    said << k;
    if (own ? !(k.receiver && (k.receiver == own || own->isAncestorOf(k.receiver))) : !windowTook(k, again))
      wrong.push_back("the keys do not land on its own control: " + said.str());
  };
  refusedThenBack();
  if (HasFatalFailure()) return;
  if (other) other->Unload();
  if (again) again->Unload();
  if (w) w->Unload();
  flushDeletes();
  if (designed && wrong.empty())
    ADD_FAILURE() << GetParam().name << " is brought back now: clear its entry of kNotBroughtBackByItsRoad";
  std::string all;
  for (const std::string& s : wrong) all += "\n  " + s;
  if (designed && !wrong.empty())
    GTEST_SKIP() << "by design (" << describe(back.steps) << "): " << listed->second << all;
  for (const std::string& s : wrong) ADD_FAILURE() << s << " (by " << describe(back.steps) << ")";
}

INSTANTIATE_TEST_SUITE_P(Builder, RoadChildren, ::testing::ValuesIn(childRows()),
                         [](const ::testing::TestParamInfo<ChildRow>& i) { return road_table_detail::safe(i.param.name); });

}  // namespace
}  // namespace hm::test
