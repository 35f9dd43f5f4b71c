// Detail sheets opened by double-clicks on the overview grid and its strips,
// with stand-in sheets that publish their record the way the sheets do.
#include "engine/edits/sheets/sheet_dblclick.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/runui.h"
#include "common/sheetopen.h"
#include "common/sheetstate.h"
#include "engine/edits/koma/tenaosi.h"
#include "platform/form_loader.h"
#include "platform/forms.h"
#include "platform/text.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

const char* labelOf(const std::string& window) {
  return window == "frmClassS"   ? "lblClass.Caption"
         : window == "frmRoomS"  ? "lblRoom.Caption"
         : window == "frmLessonS" ? "lblLesson.Caption"
                                  : "LblTeach.Caption";
}

class SheetDblClick : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    week(5, 6);
    for (int i = 0; i < 8; ++i) addClass(), addRoom(3), addSubject(), addTeacher();
    setFormShowNewHook([this](const std::string& name) {
      sFormShowNoMemorySET(noMemory > 0);
      if (noMemory > 0) {
        --noMemory;
        return false;
      }
      const int no = name == "frmClassS"    ? SheetClassNo
                     : name == "frmRoomS"   ? SheetRoomNo
                     : name == "frmLessonS" ? SheetLessonNo
                                            : SheetTeachNo;
      opened.push_back(name + Str(no));
      sheet(name, no);
      return true;
    });
  }
  void TearDown() override {
    setFormShowNewHook(nullptr);
    sheets.clear();
    CheckTest::TearDown();
  }
  StubForm& sheet(const std::string& window, int record) {
    sheets.push_back(std::make_unique<StubForm>(window));
    sheets.back()->properties[labelOf(window)] = Str(record);
    return *sheets.back();
  }
  // The record each loaded sheet of the window shows after the calls made on it.
  std::vector<int> showing(const std::string& window) const {
    std::vector<int> out;
    for (const auto& s : sheets) {
      if (!s->loaded() || s->className != window) continue;
      std::string label = s->properties.at(labelOf(window));
      for (std::size_t i = 0; i < s->calls.size(); ++i)
        if (s->calls[i] == labelOf(window)) label = std::get<std::string>(s->callArgs[i][0]);
      out.push_back(static_cast<int>(Val(label)));
    }
    return out;
  }
  std::vector<std::unique_ptr<StubForm>> sheets;
  std::vector<std::string> opened;
  int noMemory = 0;
};

TEST_F(SheetDblClick, LinkedSheetsOpenAllThreeWithTheTeacherInFront) {
  const int j = addJyugyo(2, 3, 1, 4, {1});
  placeJ(j, 1, 2, 2);
  rebuild();
  gOpt.RENDO = 1;
  sTenallDblClick(kRowClass, 2, 1, 2, 2);
  EXPECT_EQ(opened, (std::vector<std::string>{"frmClassS 2", "frmRoomS 3", "frmTeachS 4"}));
  EXPECT_EQ(sheets.back()->zOrderCount, 1);  // the teacher's, last of all
  EXPECT_EQ(gData.ClassTbl[2].SheetMode, 1);
  EXPECT_EQ(gData.TeachTbl[4].SheetMode, 1);
}

TEST_F(SheetDblClick, AnOpenSheetIsRepointedAndARecordShownOnce) {
  sheet("frmClassS", 5);
  sheet("frmClassS", 7);
  sTenallDblClick(kRowClass, 7, 1, 3, 3);  // an empty cell: the class only
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(showing("frmClassS"), (std::vector<int>{7}));
  EXPECT_EQ(sheets[0]->calls.back(), "Form_Paint");
}

TEST_F(SheetDblClick, ByViewAndNotWhileBusyOrBeyondTheRows) {
  const int g = addGroup({row(1, 2, 1, 1, {1}), row(5, 3, 2, 6, {1})}, {1});
  placeS(g, 1, 1, 1);
  rebuild();
  // Room view, lane 1 of room 3: the member row using the room.
  sTenallDblClick(kRowRoom, 3, 1, 1, 1);
  EXPECT_EQ(opened, (std::vector<std::string>{"frmRoomS 3", "frmTeachS 6"}));
  opened.clear();
  gData.BusyState = kBusyRun;
  sTenallDblClick(kRowTeach, 1, 1, 1, 1);
  gData.BusyState = kBusyIdle;
  sTenallDblClick(kRowTeach, 9, 1, 1, 1);  // below the last teacher
  sTenallDblClick(kRowTeach, 0, 1, 1, 1);  // the heading row
  EXPECT_TRUE(opened.empty());
  // The auxiliary strip: a class sheet in the teacher view, hidden top and adjustment mode.
  sHojoDblClick(kRowTeach, 4);
  EXPECT_EQ(opened, (std::vector<std::string>{"frmClassS 4"}));
  EXPECT_EQ(gData.ClassTbl[4].SheetMode, 11);
}

TEST_F(SheetDblClick, ASheetThatCannotBeCreatedIsAskedForAFewTimesOnly) {
  noMemory = 100;
  sTenallDblClick(kRowTeach, 2, 1, 3, 3);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>(3, "メモリが不足しています")));
  EXPECT_EQ(dialogs.shown.back().title, "システムリソース不足");
}

TEST_F(SheetDblClick, RemainingPieceSheetsSkipOtherWindows) {
  const int j = addJyugyo(2, 3, 1, 4, {1});
  rebuild();
  StubForm lessons("frmJyugyo");
  gOpt.RENDO = 1;
  sNokoriDblClick(1);
  EXPECT_EQ(opened, (std::vector<std::string>{"frmClassS 2", "frmRoomS 3", "frmTeachS 4"}));
  EXPECT_TRUE(lessons.calls.empty());
  (void)j;
  opened.clear();
  sNokoriDblClick(2);  // beyond the list
  EXPECT_TRUE(opened.empty());
}

// A sheet edits its record and takes pieces off: its opening asks the edit
// gate (the main window's refuses while a run works on the tables, with the
// busy message), once for the sheets of one double click. The remaining-piece
// list's double click does nothing at all while the program is busy.
TEST_F(SheetDblClick, TheSheetsOpeningAsksTheEditGateOnce) {
  addJyugyo(2, 3, 1, 4, {1});
  rebuild();
  gOpt.RENDO = 1;
  int asked = 0;
  bool allowed = false;
  setEditGate([&] {
    ++asked;
    return allowed;
  });
  sNokoriSheetsOpen(gData.NokoriList.at(1));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(asked, 1);
  sHojoDblClick(kRowTeach, 2);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(asked, 2);
  gData.BusyState = kBusyRun;
  sNokoriDblClick(1);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(asked, 2);
  gData.BusyState = kBusyIdle;
  allowed = true;
  sNokoriSheetsOpen(gData.NokoriList.at(1));
  EXPECT_EQ(opened, (std::vector<std::string>{"frmClassS 2", "frmRoomS 3", "frmTeachS 4"}));
  setEditGate(nullptr);
}

TEST_F(SheetDblClick, RelatedGridLinkedOrTheRowsOwnItem) {
  gOpt.GCSFLG = gOpt.GCSFLG2 = 5;  // a lesson without a room still lies in the slots
  const int j = addJyugyo(2, 0, 1, 4, {1});  // no room
  placeJ(j, 1, 2, 2);
  rebuild();
  gOpt.RENDO = 1;
  sKanrenDblClick(kRowSubject, 1, 2, 2);
  EXPECT_EQ(opened, (std::vector<std::string>{"frmClassS 2", "frmTeachS 4"}));
  // Not linked: the row's own item, a subject sheet on a subject row.
  opened.clear();
  gOpt.RENDO = 0;
  sKanrenDblClick(kRowSubject, 1, 2, 2);
  EXPECT_EQ(opened, (std::vector<std::string>{"frmLessonS 1"}));
  // The header row and below the last row name no item: nothing opens.
  opened.clear();
  sKanrenDblClick(kRowClass, 0, 2, 2);
  EXPECT_TRUE(opened.empty());
}

TEST_F(SheetDblClick, RelatedGridTakesOverTheFirstSheetAndClosesTheOneShowingTheItem) {
  sheet("frmClassS", 1);
  sheet("frmClassS", 2);
  sheet("frmClassS", 3);
  gOpt.RENDO = 0;
  sKanrenDblClick(kRowClass, 2, 1, 1);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(showing("frmClassS"), (std::vector<int>{2, 3}));
}

}  // namespace
}  // namespace hm
