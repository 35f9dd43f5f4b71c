/*
 * Checks which open windows each refresh function reaches and which of their procedures it calls.
 * The tests open StubForm windows by class name, run a refresh and compare the calls each stub
 * recorded. Label captions and visibility are set as text properties, which the refresh functions
 * read to decide whether a window is concerned. A DoEvents hook stands in for events that arrive
 * while a refresh yields.
 */
#include "common/refresh.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/forms.h"
#include "platform/runtime.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

class Refresh : public DataTest {
protected:
  // The forms are held by pointer, so the returned references stay valid when the vector grows.
  StubForm& open(const std::string& name) {
    forms.push_back(std::make_unique<StubForm>(name));
    return *forms.back();
  }
  void TearDown() override {
    // The hooks capture locals of the test by reference, so the hook must go before anything else
    // can yield.
    setDoEventsHook(nullptr);
    forms.clear();
    DataTest::TearDown();
  }
  std::vector<std::unique_ptr<StubForm>> forms;
};

using Calls = std::vector<std::string>;

TEST_F(Refresh, FullRefreshRunsEachViewsProceduresInOrder) {
  StubForm& main = open("mdi2018");
  StubForm& jyu = open("frmJyugyo");
  StubForm& sjyu = open("frmSJyugyo");
  StubForm& cls1 = open("frmClassS");
  StubForm& cls2 = open("frmClassS");
  StubForm& nokori = open("frmNOKORI");
  StubForm& teianV = open("frmTeianV");
  StubForm& roomJA = open("frmRoomJA");
  // The refresh must leave the hourglass nesting at the depth it found.
  const int depth = hourglassDepth();
  sAllFormReDisp();
  EXPECT_EQ(hourglassDepth(), depth);
  EXPECT_EQ(main.calls, Calls{});
  EXPECT_EQ(jyu.calls, (Calls{"grdJyu_ALL", "Form_DblClick"}));
  EXPECT_EQ(sjyu.calls, (Calls{"SentakuCHG2", "grdSJyu_ALL", "Form_DblClick"}));
  EXPECT_EQ(cls1.calls, Calls{"Form_Paint"});
  EXPECT_EQ(cls2.calls, Calls{"Form_Paint"});
  EXPECT_EQ(nokori.calls, Calls{"Form_DblClick"});
  EXPECT_EQ(teianV.calls, Calls{});
  EXPECT_EQ(roomJA.calls, Calls{"Form_Paint"});
}

TEST_F(Refresh, OptionWindowFollowsOnlyWhileItsSubjectTableShows) {
  StubForm& opt = open("frmOption");
  opt.properties["Picture2.Visible"] = "False";
  sAllFormReDisp();
  EXPECT_EQ(opt.calls, Calls{});
  // The calls are still empty from the first refresh, so the two expected below come from the
  // second one alone.
  opt.properties["Picture2.Visible"] = "True";
  sAllFormReDisp();
  EXPECT_EQ(opt.calls, (Calls{"LessonCHG", "Picture2_Paint"}));
}

TEST_F(Refresh, OtherViewsSkipTheCallersClassAndTheRoomAndSubjectLessonViews) {
  StubForm& a = open("frmClassS");
  StubForm& b = open("frmClassS");
  StubForm& teach = open("frmTeachS");
  StubForm& roomJS = open("frmRoomJS");
  StubForm& lessonJA = open("frmLessonJA");
  StubForm& classJA = open("frmClassJA");
  int yields = 0;
  setDoEventsHook([&] { ++yields; });
  // The exclusion goes by class name, not by window: both frmClassS stubs are skipped, although
  // just one of them could be the caller.
  sOtherFormReDisp("frmClassS");
  EXPECT_TRUE(a.calls.empty());
  EXPECT_TRUE(b.calls.empty());
  EXPECT_TRUE(roomJS.calls.empty());
  EXPECT_TRUE(lessonJA.calls.empty());
  EXPECT_EQ(teach.calls, Calls{"Form_Paint"});
  EXPECT_EQ(classJA.calls, Calls{"Form_Paint"});
  EXPECT_EQ(yields, 1);
}

TEST_F(Refresh, OtherViewsAndEnablingIgnoreACallDuringTheirYield) {
  StubForm& teach = open("frmTeachS");
  StubForm& list = open("frmClassA");
  int nested = 0;
  setDoEventsHook([&] {
    // The counter lets the nested calls run on the first yield only. Without it, nested calls that
    // yielded would enter the hook again without end.
    if (nested++ > 0) return;
    sOtherFormReDisp("frmJyugyo");
    sFormEnable("frmClassA", true);
  });
  sOtherFormReDisp("frmJyugyo");
  EXPECT_EQ(teach.calls, Calls{"Form_Paint"});  // once: the nested call did nothing

  // Set back to 0 so that the nested calls run again during the yield of sFormEnable.
  nested = 0;
  sFormEnable("frmClassA", false);
  EXPECT_FALSE(teach.enabled);
  EXPECT_TRUE(list.enabled);  // its own class is left alone, and the nested true did nothing
}

TEST_F(Refresh, LessonViewsRepaintOnlyForThePlacedLessonsEntities) {
  StubForm& clsShown = open("frmClassS");
  clsShown.properties["lblClass.Caption"] = "3";
  StubForm& clsOther = open("frmClassS");
  clsOther.properties["lblClass.Caption"] = "4";
  StubForm& room = open("frmRoomS");
  room.properties["lblRoom.Caption"] = "2";
  StubForm& teach = open("frmTeachJS");
  teach.properties["LblTeach.Caption"] = "7";
  StubForm& tiles = open("frmTeachJA");
  StubForm& roomJA = open("frmRoomJA");

  JyugyoRec lesson;
  lesson.Class = 3;
  lesson.Room = 5;
  lesson.Teach = 7;
  lesson.KomaCnt = 2;
  sJyugyoViewRePaint(lesson);  // nothing placed: nothing repainted
  EXPECT_TRUE(clsShown.calls.empty());
  EXPECT_TRUE(tiles.calls.empty());

  // One placed piece of the two is enough. Class 3 and teacher 7 match the captions, while class 4
  // and room 2 do not match the lesson (its room is 5). The frmTeachJA window has no caption set
  // and is repainted anyway; frmRoomJA is not, even though the lesson names a room.
  lesson.Day[2] = 1;
  lesson.Period[2] = 4;
  sJyugyoViewRePaint(lesson);
  EXPECT_EQ(clsShown.calls, Calls{"Form_Paint"});
  EXPECT_TRUE(clsOther.calls.empty());
  EXPECT_TRUE(room.calls.empty());
  EXPECT_EQ(teach.calls, Calls{"Form_Paint"});
  EXPECT_EQ(tiles.calls, Calls{"Form_Paint"});
  EXPECT_TRUE(roomJA.calls.empty());
}

TEST_F(Refresh, TeacherAndClassLessonViewsRepaintTogether) {
  StubForm& tja = open("frmTeachJA");
  StubForm& tjs = open("frmTeachJS");
  StubForm& cja = open("frmClassJA");
  sTeachJRePaint();
  EXPECT_EQ(tja.calls, Calls{"Form_Paint"});
  EXPECT_EQ(tjs.calls, Calls{"Form_Paint"});
  EXPECT_TRUE(cja.calls.empty());
  sClassJRePaint();
  EXPECT_EQ(cja.calls, Calls{"Form_Paint"});
}

}  // namespace
}  // namespace hm
