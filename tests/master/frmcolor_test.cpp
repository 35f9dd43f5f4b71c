// カラー自動設定 (frmColor): the boxes follow the switches without changing
// them, 自動設定 and 全クリア per kind, the lesson-ID colour source.
#include "master/frmcolor.h"

#include <gtest/gtest.h>

#include "common/globals.h"
#include "tests/master/master_fixture.h"
#include "tests/platform_qt/texts_fit.h"

namespace hm {
namespace {

using namespace school;

class ColorWindow : public test::MasterTest {
protected:
  frmColor* open() { return static_cast<frmColor*>(sFormOpen("frmColor")); }
};

TEST_F(ColorWindow, PaintSetsTheBoxesAndAnOutOfRangeSourceShowsBlack) {
  gData.UseColorR = 1;
  gOpt.JidColorSrc = 7;
  frmColor* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Check[2]->isChecked());
  EXPECT_FALSE(w->Check[1]->isChecked());
  EXPECT_TRUE(w->Option1[0]->isChecked()) << "黒";
  EXPECT_EQ(gOpt.JidColorSrc, 7) << "the stored value stays";
  EXPECT_EQ(gData.UseColorR, 1);
  test::expectTextsFit(w);
}

TEST_F(ColorWindow, AutoAndClearAreStepsAndShowTheList) {
  for (const char* g : {"１年", "１年"}) gData.ClassTbl[addClass()].Gakunen = g;
  frmColor* w = open();
  w->Command[2][1]->click();  // 全クリア of rooms: there is none
  EXPECT_EQ(gUndo.ItteStep, 0);
  w->Command[1][0]->click();
  EXPECT_EQ(gUndo.ItteStep, 1);
  EXPECT_EQ(gData.ClassTbl[2].Color, 16744448);
  EXPECT_EQ(gData.UseColorC, 1);
  EXPECT_NE(fFormFind("frmClassA"), nullptr) << "the class list is shown";
  w->Command[1][1]->click();
  EXPECT_EQ(gUndo.ItteStep, 2);
  EXPECT_EQ(gData.ClassTbl[2].Color, 0);
  EXPECT_EQ(gData.UseColorC, 0);
  w->Option1[3]->click();
  EXPECT_EQ(gOpt.JidColorSrc, 3);
  EXPECT_EQ(gData.UseColorL, 1) << "the subject colours are switched on with it";
}

TEST_F(ColorWindow, AutoWithTheListOpenColoursWithoutTheListsQuestion) {
  for (const char* g : {"１年", "２年"}) gData.ClassTbl[addClass()].Gakunen = g;
  ASSERT_NE(list("frmClassA"), nullptr);
  frmColor* w = open();
  dialogs.shown.clear();
  w->Command[1][0]->click();
  EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messages().front();
  EXPECT_EQ(gData.ClassTbl[1].Color, 16744448);
  EXPECT_EQ(gData.UseColorC, 1);
  EXPECT_TRUE(list("frmClassA")->Check2->isChecked());
  EXPECT_EQ(gUndo.ItteStep, 1);
}

// The switches and the colours are part of the timetable file: each step of
// the window marks it changed, so that a close asks before they are lost.
TEST_F(ColorWindow, EachStepMarksTheTimetableChanged) {
  gData.ClassTbl[addClass()].Gakunen = "１年";
  struct Step {
    const char* what;
    void (*take)(frmColor*);
  };
  const Step steps[] = {
      {"a kind's tick", [](frmColor* w) { w->Check[2]->click(); }},
      {"自動設定", [](frmColor* w) { w->Command[1][0]->click(); }},
      {"全クリア", [](frmColor* w) { w->Command[1][1]->click(); }},
      {"the lesson-ID colour source", [](frmColor* w) { w->Option1[4]->click(); }},
  };
  frmColor* w = open();
  ASSERT_NE(w, nullptr);
  // A step that changes nothing marks nothing.
  gData.DataChanged = 0;
  w->Command[2][1]->click();  // 全クリア of rooms: there is none
  EXPECT_EQ(gData.DataChanged, 0);
  for (const Step& s : steps) {
    gData.DataChanged = 0;
    s.take(w);
    EXPECT_EQ(gData.DataChanged, 1) << s.what;
  }
}

}  // namespace
}  // namespace hm
