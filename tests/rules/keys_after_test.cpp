// Where the user's next key lands after a road the builder itself ends by
// showing 時間割情報 (a save, a cancelled close of the main window): the
// information window comes up beside the user's window without taking the
// activation, and a character typed then goes into the box the user was in.
#include <gtest/gtest.h>

#include "platform/qt/keys_steps.h"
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

// オプション（駒入れ・手直し） with "x" in 一日の最大時限数 and ＡＩ一覧表示
// beside it: each road to the overview is refused (入力エラー), and leaves the
// activation where it was, drawn so: the option window is the active child
// window, the overview is not, and the next key goes into the box. Once the
// box is mended and the user is on 標準, ＡＩ一覧表示 brings the overview to
// the front with the keys on its own control.
TEST_F(KeysAfterInfo, ARefusedRoadToTheOverviewLeavesTheActivationAndTheOverviewTakesTheKeysLater) {
  struct Road {
    const char* name;
    std::function<void(QMdiSubWindow* overview)> go;
  };
  const Road roads[] = {
      {"a press on the overview's caption",
       [](QMdiSubWindow* o) { roadPressFrame(o, QPoint(o->width() / 2, o->widget()->geometry().top() / 2)); }},
      {"a press inside the overview",
       [](QMdiSubWindow* o) {
         QWidget* in = o->widget();
         QTest::mouseClick(in, Qt::LeftButton, {}, QPoint(in->width() / 2, in->height() / 2));
       }},
      {"ＡＩ一覧表示 by its key", [](QMdiSubWindow*) { roadKey(Qt::Key_V, Qt::AltModifier); }},
      {"ウィンドウ > ＡＩ一覧表示",
       [](QMdiSubWindow* o) {
         roadKey(Qt::Key_W, Qt::AltModifier);
         roadChoose(o->windowTitle());
       }},
  };
  for (const Road& r : roads) {
    SCOPED_TRACE(r.name);
    QPointer<Form> overview = shown("frmTenall2");
    ASSERT_TRUE(overview && overview->isVisible());
    QPointer<Form> w = shown("frmOption");
    ASSERT_TRUE(w);
    auto* option = as<frmOption>(w);
    QMdiSubWindow* sub = frameOf(w);
    QMdiSubWindow* over = frameOf(overview);
    over->move(main->mdiArea()->width() - over->width() / 2, 0);
    optionDay(*this, option, "x");
    if (HasFatalFailure()) return;
    QWidget* box = option->Text[kBoxDAY];
    ASSERT_EQ(QApplication::focusWidget(), box);
    boxes.texts.clear();
    r.go(over);
    roadMenusClose();
    flushDeletes();
    EXPECT_EQ(entryMessages(), std::vector<std::string>{"数字で入力してください"});
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), sub) << "the option window stays the active child window";
    EXPECT_EQ(main->ActiveForm(), w.data());
    roadRefusedTypeOver(box);
    // Mended, and the keys on 標準 (a press on it, which chooses it).
    roadTypeInto(box, "3");
    QAbstractButton* standard = roadButton(w, "標準");
    ASSERT_TRUE(standard);
    QTest::mouseClick(standard, Qt::LeftButton, {}, QPoint(6, standard->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), standard);
    boxes.texts.clear();
    roadKey(Qt::Key_V, Qt::AltModifier);
    roadMenusClose();
    flushDeletes();
    EXPECT_TRUE(entryMessages().empty());
    EXPECT_EQ(main->ActiveForm(), overview.data()) << "the overview in front";
    QWidget* own = fControlOf(overview);
    ASSERT_TRUE(own);
    EXPECT_EQ(QApplication::focusWidget(), own) << "the keys on the overview's own control";
    const TypedKey k = typeKey(Qt::Key_Tab);
    EXPECT_TRUE(k.receiver && overview->isAncestorOf(k.receiver)) << k;
    EXPECT_EQ(main->ActiveForm(), overview.data()) << "Tab stays in the overview";
    w->Unload();
    overview->Unload();
    flushDeletes();
  }
}

}  // namespace
}  // namespace hm::test
