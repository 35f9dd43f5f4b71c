// The lesson-group editor after a school-event registration: it shows the
// event group, also when it was open before the group existed.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "common/itte.h"
#include "editors/editorsinit.h"
#include "editors/frmsjyugyo.h"
#include "engine/edits/wizards/gyoji.h"
#include "mainwin/formopen.h"
#include "mainwin/qtrunui.h"
#include "platform/text.h"
#include "tests/common/school_builder.h"
#include "tests/editors/editors_fixture.h"

namespace hm {
namespace {

// One member row in group 1 gives the editor something to show on opening, so the group registered
// while it is open becomes number 2 and the switch can be seen.
class SJyugyoGyoji : public test::EditorWindowsTest {
protected:
  void SetUp() override {
    EditorWindowsTest::SetUp();
    gOpt.GUIDEMSG = 1;
    gUi.GuideFlg[1] = 1;
    gUi.GuideFlg[kGuideFlgSetteiWZ3] = 1;
    // Static, so a number left by an earlier test would otherwise carry over into this one.
    frmSJyugyo::mintSJyuNo = 0;
    b = SchoolBuilder(5, 6);
    b.addClass(), b.addRoom(), b.addSubject(), b.addTeacher();
    b.addGroup({{1, 1, 1, 1, 1u}}, {1});
    gData.SJyugyoTbl[1].Name = "選択A";
  }
};

TEST_F(SJyugyoGyoji, TheEditorShowsTheNewEventGroup) {
  auto* w = static_cast<frmSJyugyo*>(sFormOpen("frmSJyugyo"));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(frmSJyugyo::mintSJyuNo, 1);
  ScriptedSNameChain chain;
  // Declared after the chain it points to, so it is destroyed first.
  ScopedSNameChain scoped{&chain};
  chain.classes = {1};
  GyojiForm f;
  f.Name = "体育祭";
  f.Mark.at(2, 2) = kGyojiEvent;
  ASSERT_EQ(fGyojiTouroku(f), GyojiResult::Done);
  // From 1 to 2 without reopening or choosing anything: the registration itself moves the open
  // editor.
  EXPECT_EQ(frmSJyugyo::mintSJyuNo, 2);
  EXPECT_EQ(w->ComboS->Text(), "体育祭");
}

}  // namespace
}  // namespace hm
