// The builder's child windows, each a row over what its neighbours do: a
// window larger than the client area opened at its corner (its scroll bars
// move the window in) and closed, and a neighbour maximised, restored and
// closed. The window's place is read before and after: one the user did not
// move stays where it was, so a click aimed at one of its boxes lands there.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <set>

#include "platform/qt/twips.h"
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

class RoadChildren : public RoadWindows, public ::testing::WithParamInterface<ChildRow> {};

// Windows that move today when a neighbour is maximised and restored while
// they lie against the client area's bottom right corner: the maximised
// neighbour's buttons in the menu bar take a pixel off the area, and these
// windows' own resize handling moves them in by the bars that then come,
// and not back. Found by these rows, left for their own mend; a listed
// window that stays fails, so that its entry is cleared.
const std::set<std::string> kMovedByAMaximisedNeighbour = {"fmLOG",      "frmNOKORI",       "fmdcPrnSetteiT",
                                                           "frmClassJS", "frmClassJSMode2", "frmJohoV"};

TEST_P(RoadChildren, StaysWhereItWasWhenANeighbourIsMaximisedOrALargerOneCloses) {
  const WindowSpot& ws = builderRoadTable().windows[static_cast<std::size_t>(GetParam().window)];
  QPointer<Form> w;
  {
    ScriptedDialogs opening;
    ScopedDialogService asked(&opening);
    w = openBy(ws.opening);
  }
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return area->viewport()->rect() == room; }, 2000)) << "the bars have gone";
    ASSERT_TRUE(w);
    if (known && !nb.larger) {
      moved = sub->pos() != at;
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

INSTANTIATE_TEST_SUITE_P(Builder, RoadChildren, ::testing::ValuesIn(childRows()),
                         [](const ::testing::TestParamInfo<ChildRow>& i) { return road_table_detail::safe(i.param.name); });

}  // namespace
}  // namespace hm::test
