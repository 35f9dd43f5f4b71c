// Where the user's next key lands after a road the builder itself ends by
// showing 時間割情報 (a save, a cancelled close of the main window): the
// information window comes up beside the user's window without taking the
// activation, and a character typed then goes into the box the user was in.
#include <gtest/gtest.h>

#include "tests/platform_qt/typed_key.h"
#include "tests/rules/leave_fixture.h"

namespace hm::test {
namespace {

class KeysAfterInfo : public LeaveWindows {};

TEST_F(KeysAfterInfo, TheNextKeyGoesIntoTheUsersBoxWhenTheInformationWindowComesUp) {
  const Entry& room = kEntries[3];
  ASSERT_STREQ(room.name, "RoomCapacity");
  struct Case {
    const char* road;
    std::function<void(mdi2018&, RowBoxes&)> walk;
  } cases[] = {
      {"上書き保存 by keys",
       [](mdi2018&, RowBoxes&) {
         roadKey(Qt::Key_F, Qt::AltModifier);
         ASSERT_TRUE(roadChoose(QString::fromUtf8("上書き保存")));
       }},
      {"the main window's close, キャンセル",
       [](mdi2018& main, RowBoxes& boxes) {
         boxes.answer = MsgAnswer::Cancel;
         EXPECT_FALSE(main.close());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.road);
    // The user closed 時間割情報 before: the road shows it again.
    if (Form* i = fFormFind("frmAutoReport")) i->Unload();
    flushDeletes();
    QPointer<Form> w = room.open(*this);
    ASSERT_TRUE(w);
    room.type(*this, w);
    QWidget* box = QApplication::focusWidget();
    ASSERT_TRUE(box && w->isAncestorOf(box));
    boxes.file = path();
    gData.DataChanged = 1;
    c.walk(*main, boxes);
    if (HasFatalFailure()) return;
    roadMenusClose();
    flushDeletes();
    Form* shownInfo = fFormFind("frmAutoReport");
    ASSERT_TRUE(shownInfo && shownInfo->isVisible()) << "時間割情報 comes up";
    const TypedKey k = typeKey();
    EXPECT_TRUE(controlTook(k, box)) << k;
    EXPECT_EQ(main->ActiveForm(), w.data()) << "the user's window stays drawn active";
    w->Unload();
    flushDeletes();
  }
}

}  // namespace
}  // namespace hm::test
