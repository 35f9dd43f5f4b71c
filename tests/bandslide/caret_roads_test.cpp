// The band-slide tool's 帯スライドのオプション with the user's entry in its days
// box, taken away and back with no Tab into the box (the builder's table is
// tests/rules/caret_roads_test.cpp): the next keys go where the caret stood,
// or in place of the part the user selected.
#include "tests/platform_qt/caret_roads.h"
#include "tests/bandslide/slide_rows.h"

namespace hm::obi {
namespace {

class SlideCaretRoads : public SlideRows {};

TEST_F(SlideCaretRoads, NoRoadButTabMovesTheCaretOrTheSelectionOfTheDaysBox) {
  const struct {
    const char* typed;
    bool select;
    Qt::Key next;
    const char* whole;
  } cases[] = {{"1", false, Qt::Key_2, "12"}, {"12", true, Qt::Key_1, "11"}};
  openTyped(kSlideEntries[0]);
  if (HasFatalFailure()) return;
  for (const test::CaretRoad& road : test::kCaretRoads)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(road.name) + ", " + c.typed + (c.select ? " selected" : ""));
      if (!fWindowNormal(sub)) sub->showNormal();
      main->mdiArea()->setActiveSubWindow(sub);
      ASSERT_TRUE(QTest::qWaitFor([&] { return fWindowNormal(sub) && main->mdiArea()->activeSubWindow() == sub; }));
      if (road.before) road.before(*main, sub, other);
      if (HasFatalFailure()) return;
      test::roadTypeInto(box, c.typed);
      if (HasFatalFailure()) return;
      if (c.select) QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
      road.go(*main, sub, other);
      if (HasFatalFailure()) return;
      test::roadMenusClose();
      test::typeKey(c.next);
      EXPECT_EQ(box->text().toStdString(), c.whole);
    }
}

}  // namespace
}  // namespace hm::obi
