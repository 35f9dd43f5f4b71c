// The main window's close whose question is answered キャンセル gives the keys
// back where the user was, whatever the close's leaving did with them on its
// way: 略称１'s leaving hands them to 略称２, the lesson ID editor's commits and
// hides the editor. The close question comes up as a real box over the
// window and is answered by Escape; a typed key is read back.
#include <gtest/gtest.h>

#include <QTest>
#include <cstring>

#include "tests/platform_qt/shown_boxes.h"
#include "tests/platform_qt/typed_key.h"
#include "tests/rules/leave_fixture.h"

namespace hm::test {
namespace {

class CancelledClose : public LeaveWindows {};

const Entry& entryNamed(const char* name) {
  for (const Entry& e : kEntries)
    if (std::strcmp(e.name, name) == 0) return e;
  ADD_FAILURE() << name;
  return kEntries[0];
}

TEST_F(CancelledClose, AMainCloseCancelledGivesTheKeysBackToTheControlTheUserWasIn) {
  ShownBoxes shown;
  shown.answerKey = Qt::Key_Escape;
  ScopedDialogService service(&shown);
  for (const char* name : {"GroupShortName", "LessonIdCell"}) {
    SCOPED_TRACE(name);
    const Entry& e = entryNamed(name);
    QPointer<Form> w;
    QPointer<QMdiSubWindow> sub, other;
    QWidget* box = openAndType(e, w, sub, other);
    ASSERT_TRUE(box);
    // The ID editor's commit hides it: the keys are back on its grid.
    auto* lessons = qobject_cast<frmJyugyo*>(w.data());
    QWidget* back = lessons ? static_cast<QWidget*>(lessons->grdJyu) : box;
    gData.DataChanged = 1;
    shown.texts.clear();
    EXPECT_FALSE(main->close());
    ASSERT_EQ(shown.texts, std::vector<std::string>{kCloseQuestion});
    (void)QTest::qWaitFor([&] { return main->isActiveWindow() && !QApplication::activeModalWidget(); });
    const TypedKey k = typeKey(Qt::Key_K);
    if (lessons)
      EXPECT_TRUE(k.receiver == back || (k.receiver && back->isAncestorOf(k.receiver))) << k;
    else
      EXPECT_TRUE(controlTook(k, back)) << k;
    EXPECT_EQ(main->ActiveForm(), w.data());
    w->Unload();
    flushDeletes();
  }
}

}  // namespace
}  // namespace hm::test
