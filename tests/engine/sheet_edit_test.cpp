// The class and subject detail sheets without their windows: frame sizes,
// positions outside the week, slot and header clicks, grid tools, renames,
// the used room, the all-pieces commands and the texts of a cell.
#include "engine/edits/sheets/sheet_edit.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/itte.h"
#include "common/sheetstate.h"
#include "common/tiletext.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "engine/base/search_nodes.h"
#include "platform/forms.h"
#include "platform/text.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

using namespace school;

// Calls the class, subject, teacher and room sheet functions directly, with no real window, and
// checks what they leave in the shared tables. Each test starts from the small school built in
// SetUp, places pieces with placeJ or placeS, and runs rebuild() before the sheet function reads
// the slots. Answers queued in dialogs are used up in order, and the messages shown are compared
// as text. The undo step counter is read before and after a call, which shows whether a change was
// remembered, and sItteModosu then checks that the whole change comes back.
class SheetEdit : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    sItteInit();
    week(5, 4);
    // The comma operator runs these left to right, so c1 and r1 get their records before c2 and
    // r2. Later expectations such as 先生1 in a tip, or room 2 for class 2, rest on that numbering.
    c1 = addClass(), c2 = addClass(), r1 = addRoom(), r2 = addRoom(), l1 = addSubject(), l2 = addSubject();
    t1 = addTeacher(), t2 = addTeacher(), t3 = addTeacher();
    for (int t : {t1, t2, t3}) gData.TeachTbl[t].Name = "先生" + std::to_string(t);
    gData.ClassTbl[c1].Name = "1組";
    gData.LessonTbl[l1].Name = "国語";
    gData.RoomTbl[r1].Name = "教室A";
  }
  // Compare this with a value saved just before the call under test, so that steps taken earlier
  // do not count.
  int32_t step() const { return gUndo.ItteStep; }
  // Looks the record up on every call. Undo puts records back anew, so a reference held across
  // sItteModosu should not be relied on.
  static JyugyoRec& J(int i) { return gData.JyugyoTbl[i]; }
  int c1 = 0, c2 = 0, r1 = 0, r2 = 0, l1 = 0, l2 = 0, t1 = 0, t2 = 0, t3 = 0;
};

TEST_F(SheetEdit, FrameSizesAndOpeningIndexes) {
  int32_t w = 3950, h = 2600;
  // The same 3950 by 2600 goes in for both kinds. The class sheet comes out smaller and the
  // subject sheet larger, so the opening size depends on the kind.
  sSheetGridAtOpen(SheetKind::Class, w, h);
  EXPECT_EQ(w, 3900);
  EXPECT_EQ(h, 2500);
  w = 3950, h = 2600;
  sSheetGridAtOpen(SheetKind::Lesson, w, h);
  EXPECT_EQ(w, 3980);
  EXPECT_EQ(h, 2720);
  // A window held at 2300 twips leaves a grid of 50 shown, 1450 hidden.
  const SheetFrame& f = fSheetFrame(SheetKind::Class);
  // With a minimum of 2300, addShown works out at 2250 and addHidden at 850, so the hidden layout
  // gives the grid 1400 twips more.
  EXPECT_EQ(f.minWinH - f.addShown, 50);
  EXPECT_EQ(f.minWinH - f.addHidden, 1450);
  // Both sheets hold their start index to the records there are.
  for (int16_t start : {0, 2, 9}) {
    // SetUp makes two classes and two subjects, so 0 is raised to 1, 2 stays, and 9 comes down to
    // 2.
    SheetClassNo = SheetLessonNo = start;
    EXPECT_EQ(fSheetOpenIndex(SheetKind::Class), std::clamp<int>(start, 1, 2)) << start;
    EXPECT_EQ(fSheetOpenIndex(SheetKind::Lesson), std::clamp<int>(start, 1, 2)) << start;
  }
}

TEST_F(SheetEdit, PositionsOutsideTheWeekFallOnNoSlot) {
  const SheetGeom g = fSheetGeom(SheetKind::Class, 3980, 2720, 5, 4);
  // Five columns of 792 make 3960 and four rows of 675 make 2700, each 20 less than the size
  // passed in. That leaves a narrow strip inside the frame that belongs to no slot.
  EXPECT_EQ(g.ColW, 792);
  EXPECT_EQ(g.RowH, 675);
  // The last inside point is 3959, 2699. The points at x 3965 and y 2705 are still within 3980 by
  // 2720 but past the last column or row, so they must not be taken for day 5 or period 4.
  struct Case {
    double x, y;
    bool inside;
  } cases[] = {{10, 10, true}, {5 * 792 - 1, 4 * 675 - 1, true}, {5 * 792 + 5, 100, false},
               {100, 4 * 675 + 5, false}, {-3, 100, false}, {100, -3, false}};
  for (const Case& c : cases) {
    int d = 0, p = 0;
    EXPECT_EQ(fSheetSlotAt(g, c.x, c.y, 5, 4, d, p), c.inside) << c.x << "," << c.y;
  }
  int d = 0, p = 0;
  EXPECT_FALSE(fSheetSlotAt(SheetGeom{}, 10, 10, 5, 4, d, p));  // before the first paint
  // Headers: below one twip, past the end, or in range.
  EXPECT_EQ(fSheetHeadIndex(0.5, 1000, 5), 0);
  EXPECT_EQ(fSheetHeadIndex(1001, 1000, 5), 0);
  EXPECT_EQ(fSheetHeadIndex(1, 1000, 5), 1);
  // With five headers of 200 each, a plain 1000 / 200 + 1 would give 6. The far edge itself has to
  // stay on header 5.
  EXPECT_EQ(fSheetHeadIndex(1000, 1000, 5), 5);
  const int32_t before = step();
  // Day 6 is past the five-day week. A refused slot click returns -1, which differs from 0, a
  // value an accepted click can return.
  EXPECT_EQ(sSheetSlotClick(SheetKind::Class, c1, 6, 1), -1);
  EXPECT_EQ(sSheetSlotClick(SheetKind::Class, c1, 0, 0), -1);
  EXPECT_FALSE(sSheetLineClick(SheetKind::Class, c1, true, 0));
  EXPECT_FALSE(sSheetLineClick(SheetKind::Lesson, l1, false, 5));
  EXPECT_EQ(step(), before);
  // Index 0 exists in the grid's storage, so a missing range check would write here without
  // failing. This catches it.
  EXPECT_EQ(gData.ClassTbl[c1].Grid.at(0, 0), 0);
}

TEST_F(SheetEdit, ClassSlotClicksEachOneStep) {
  ClassRec& c = gData.ClassTbl[c1];
  c.Grid.at(1, 1) = 0;
  c.Grid.at(2, 1) = 0;
  // A class cell holding 0 takes the school week's value when clicked: the LHR slot gives 57, and
  // a slot where the school has nothing gives 0 again.
  gData.SchoolGrid.at(1, 1) = kSlotLHR;
  gData.SchoolGrid.at(2, 1) = 0;
  int32_t s = step();
  EXPECT_EQ(sSheetSlotClick(SheetKind::Class, c1, 1, 1), 57);
  EXPECT_EQ(c.Grid.at(1, 1), 57);
  EXPECT_EQ(sSheetSlotClick(SheetKind::Class, c1, 2, 1), 0);  // the school week has no lesson there
  EXPECT_EQ(c.Grid.at(2, 1), 0);
  // The second click left its cell at 0 but still took a step, so a step here does not prove that
  // a value changed.
  EXPECT_EQ(step(), s + 2);
  // A fixed piece: Cancel keeps both, OK takes it off as a normal remaining piece.
  const int j = addJyugyo(c1, r1, l1, t1, {1});
  placeJ(j, 1, 3, 2, true);
  rebuild();
  // The first click gets Cancel and leaves cell and piece as they are. The second gets OK, which
  // clears the cell, sets Day to 0 and turns Stat from 20 (fixed) to 10 (normal).
  dialogs.msgAnswers = {MsgAnswer::Cancel, MsgAnswer::OK};
  EXPECT_EQ(sSheetSlotClick(SheetKind::Class, c1, 3, 2), 1);
  EXPECT_EQ(J(j).Day[1], 3);
  EXPECT_EQ(sSheetSlotClick(SheetKind::Class, c1, 3, 2), 0);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>(2, "この時間に配置されている授業を残り駒にして変更しますか？"));
  EXPECT_EQ(J(j).Day[1], 0);
  EXPECT_EQ(J(j).Stat[1], 10);
  // One undo brings back both the fixed piece and the cell, so the two changes have to share a
  // step.
  sItteModosu();
  EXPECT_EQ(J(j).Stat[1], 20);
  EXPECT_EQ(gData.ClassTbl[c1].Grid.at(3, 2), 1);
}

TEST_F(SheetEdit, SubjectSlotClickForbidsAndKeepsThePiece) {
  const int j = addJyugyo(c1, r1, l1, t1, {1});
  placeJ(j, 1, 2, 2);
  rebuild();
  LessonRec& l = gData.LessonTbl[l1];
  // The return value is not the stored one: the click answers 33 while the grid holds 90. On the
  // way back both are 1.
  EXPECT_EQ(sSheetSlotClick(SheetKind::Lesson, l1, 2, 2), 33);
  EXPECT_EQ(l.Grid.at(2, 2), 90);
  EXPECT_EQ(J(j).Day[1], 2);
  EXPECT_EQ(sSheetSlotClick(SheetKind::Lesson, l1, 2, 2), 1);
  // 91 is also switched back to 1, so the toggle must not test for 90 alone.
  l.Grid.at(1, 1) = 91;
  EXPECT_EQ(sSheetSlotClick(SheetKind::Lesson, l1, 1, 1), 1);
  EXPECT_EQ(l.Grid.at(1, 1), 1);
  // Unlike the class sheet, the subject sheet takes no piece off when a slot is forbidden, so it
  // has nothing to ask.
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SheetEdit, HeaderTogglesPassFixedFirstPieces) {
  const int a = addJyugyo(c1, r1, l1, t1, {1});
  const int b = addJyugyo(c1, r1, l1, t2, {1});
  placeJ(a, 1, 2, 2, true);
  placeJ(b, 1, 2, 3);
  rebuild();
  const int32_t s = step();
  // Day 2 matches the school week at first, so the click clears it. Period 2 keeps its 1 because
  // fixed piece a lies there, while normal piece b is taken off period 3. All of this is a single
  // step.
  ASSERT_TRUE(sSheetLineClick(SheetKind::Class, c1, true, 2));
  const SlotGrid& g = gData.ClassTbl[c1].Grid;
  EXPECT_EQ((std::vector<int>{g.at(2, 1), g.at(2, 2), g.at(2, 3), g.at(2, 4)}), (std::vector<int>{0, 1, 0, 0}));
  EXPECT_EQ(J(a).Day[1], 2);
  EXPECT_EQ(J(b).Day[1], 0);
  EXPECT_EQ(step(), s + 1);
  sSheetLineClick(SheetKind::Class, c1, true, 2);  // differs from the school week: reset
  EXPECT_EQ((std::vector<int>{g.at(2, 1), g.at(2, 2), g.at(2, 3), g.at(2, 4)}), (std::vector<int>(4, 1)));
  // Two header clicks made two steps, so it takes two undos to reach the state where b still lay
  // on day 2.
  sItteModosu();
  sItteModosu();
  EXPECT_EQ(J(b).Day[1], 2);
  // Subject period row: 90 everywhere but the fixed first piece; pieces stay.
  ASSERT_TRUE(sSheetLineClick(SheetKind::Lesson, l1, false, 3));
  const SlotGrid& lg = gData.LessonTbl[l1].Grid;
  EXPECT_EQ(lg.at(1, 3), 90);
  // Normal piece b lies in this slot. The class header would have taken it off, but the subject
  // header writes 90 over the cell and leaves the piece placed.
  EXPECT_EQ(lg.at(2, 3), 90);
  EXPECT_EQ(J(b).Day[1], 2);
  sSheetLineClick(SheetKind::Lesson, l1, false, 3);
  EXPECT_EQ(lg.at(1, 3), 1);
}

TEST_F(SheetEdit, GridToolsCopyPasteAndForbid) {
  UiState& u = gUi;
  // Zero means that no subject has been copied yet. Pasting must then refuse with a message
  // instead of copying record 0.
  u.SheetCopiedL = 0;
  EXPECT_FALSE(sSheetGridTool(SheetKind::Lesson, l2, 1));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "複写が行われていません");
  EXPECT_EQ(dialogs.shown[0].text, "複写元の科目で［複写］ボタンをクリックしてから貼付を行ってください");
  const int32_t s = step();
  sSheetGridTool(SheetKind::Lesson, l1, 4);  // 2・4を禁制に with 4 periods
  const SlotGrid& g = gData.LessonTbl[l1].Grid;
  for (int d = 1; d <= 5; ++d)
    EXPECT_EQ((std::vector<int>{g.at(d, 1), g.at(d, 2), g.at(d, 3), g.at(d, 4)}), (std::vector<int>{1, 90, 1, 90}));
  sSheetGridTool(SheetKind::Lesson, l1, 0);
  EXPECT_EQ(step(), s + 1);  // 複写 takes no step
  sSheetGridTool(SheetKind::Lesson, l2, 1);
  EXPECT_EQ(gData.LessonTbl[l2].Grid, g);
  // Tool 3 turns the 90 at day 1, period 2, which came with the paste, back to 1. Tool 2 then
  // forbids cells the pattern had left open, such as day 3, period 3.
  sSheetGridTool(SheetKind::Lesson, l2, 3);
  EXPECT_EQ(gData.LessonTbl[l2].Grid.at(1, 2), 1);
  sSheetGridTool(SheetKind::Lesson, l2, 2);
  EXPECT_EQ(gData.LessonTbl[l2].Grid.at(3, 3), 90);
  // The pattern, the paste, the clearing and the full forbidding take one step each, which makes
  // four. The copy adds none.
  EXPECT_EQ(step(), s + 4);
}

TEST_F(SheetEdit, RenameRenewsShortNamesAndHomeroomTextsInOneStep) {
  ClassRec& c = gData.ClassTbl[c2];
  // Both short names equal the old name, so the rename may renew them. A short name that the user
  // had made different would be kept.
  c.Name = "新規";
  c.Ryaku1 = "新規";
  c.Ryaku2 = "新規";
  gData.TeachTbl[t1].HomeClassName = "新規";
  gData.TeachTbl[t2].HomeClassName = "";
  std::array<std::string, 3> boxes{"１年　Ａ組", "新規", "新規"};
  const int32_t s = step();
  // Short name 1 is the new name without its full-width space, and short name 2 also has its
  // digits and letters made half-width. The results are written back into boxes, so the caller
  // shows what was stored.
  sSheetNameLeave(SheetKind::Class, c2, 0, boxes);
  EXPECT_EQ(step(), s + 1);
  EXPECT_EQ(Trim(c.Name), "１年　Ａ組");
  EXPECT_EQ(Trim(c.Ryaku1), "１年Ａ組");
  EXPECT_EQ(Trim(c.Ryaku2), "1年A組");
  EXPECT_EQ(boxes, (std::array<std::string, 3>{"１年　Ａ組", "１年Ａ組", "1年A組"}));
  // The homeroom text is matched by the old name, not by class number. The text and the class
  // therefore have to change in the same step, or an undo would part them.
  EXPECT_EQ(gData.TeachTbl[t1].HomeClassName, "１年　Ａ組");
  EXPECT_EQ(gData.TeachTbl[t2].HomeClassName, "");
  sSheetNameLeave(SheetKind::Class, c2, 0, boxes);  // the same again: no step
  EXPECT_EQ(step(), s + 1);
  sItteModosu();
  EXPECT_EQ(Trim(c.Name), "新規");
  EXPECT_EQ(gData.TeachTbl[t1].HomeClassName, "新規");

  // An unnamed class renamed touches no teacher without a homeroom class.
  gData.ClassTbl[c1].Name = "";
  // The old name is empty here, and so is t2's homeroom text. Matching by old name without a check
  // for empty would give 2組 to a teacher who has no homeroom.
  std::array<std::string, 3> b2{"2組", "x", ""};
  sSheetNameLeave(SheetKind::Class, c1, 0, b2);
  EXPECT_EQ(gData.TeachTbl[t2].HomeClassName, "");
  EXPECT_EQ(Trim(gData.ClassTbl[c1].Ryaku1), "");  // short name 1 differed: neither renewed
  EXPECT_EQ(b2[1], "x");
}

TEST_F(SheetEdit, FieldsColourAndConditions) {
  const int32_t s = step();
  sSheetGradeSet(SheetKind::Class, c1, "");  // the grade it has
  sSheetTextLeave(SheetKind::Class, c1, "");
  EXPECT_EQ(step(), s);
  sSheetLevelSet(SheetKind::Lesson, l1, 2);
  sSheetLevelSet(SheetKind::Lesson, l1, 2);  // the same level still steps
  EXPECT_EQ(step(), s + 2);
  // GakuMark is not compared directly: the level is read out of it through fSheetLevel.
  EXPECT_EQ(fSheetLevel(gData.LessonTbl[l1].GakuMark), 2);
  gData.ClassTbl[c1].Color = 255;
  dialogs.colorAnswers = {-1, 255, 0xFF00};
  EXPECT_FALSE(sSheetColorPick(SheetKind::Class, c1));  // Cancel
  EXPECT_FALSE(sSheetColorPick(SheetKind::Class, c1));  // the same colour
  EXPECT_EQ(step(), s + 2);
  EXPECT_TRUE(sSheetColorPick(SheetKind::Class, c1));
  EXPECT_EQ(gData.ClassTbl[c1].Color, 0xFF00);
  sLessonCondSet(l1, 3, 1);
  EXPECT_EQ(gData.LessonTbl[l1].NoRenzoku, 1);
  // Two level settings, one new colour and one condition make four. The cancelled colour and the
  // unchanged one add nothing.
  EXPECT_EQ(step(), s + 4);
}

TEST_F(SheetEdit, UsedRoomNoYesAndTheRoomNumberFallback) {
  gData.ClassTbl[c2].Name = "2組";  // no room so named: room 2 by number
  // Each class starts in the room that the later change will not give it, so both lookups have to
  // move a lesson for the test to pass.
  const int a = addJyugyo(c1, r2, l1, t1, {1});
  const int b = addJyugyo(c2, r1, l1, t2, {1});
  sLessonUseRoomSet(l1, 0);  // already 普通教室
  EXPECT_TRUE(dialogs.shown.empty());
  // No changes the subject's own room and leaves registered lessons where they are. Yes moves
  // those lessons too.
  dialogs.msgAnswers = {MsgAnswer::No, MsgAnswer::Yes};
  sLessonUseRoomSet(l1, int16_t(r1));
  EXPECT_EQ(gData.LessonTbl[l1].UseRoom, r1);
  EXPECT_EQ(J(a).Room, r2);
  const int32_t s = step();
  // Once room 1 carries class 1's name, the lookup by name succeeds for class 1. Class 2 still
  // finds no room named 2組 and falls back to its own number.
  gData.RoomTbl[r1].Name = "1組";
  sLessonUseRoomSet(l1, 0);
  EXPECT_EQ(step(), s + 1);
  EXPECT_EQ(J(a).Room, r1);  // the room named like class 1
  EXPECT_EQ(J(b).Room, r2);  // room number 2 for class 2
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>(2, "既に登録済みの授業も使用教室を変更しますか？"));
  // The subject's room and the rooms of its lessons return together, so the Yes answer must stay
  // within one step.
  sItteModosu();
  EXPECT_EQ(J(a).Room, r2);
  EXPECT_EQ(gData.LessonTbl[l1].UseRoom, r1);
}

TEST_F(SheetEdit, AllPiecesChangeWholeGroupsAndTellWhatStayed) {
  const int j = addJyugyo(c1, r1, l1, t1, {1, 1});
  const int other = addJyugyo(c2, r1, l1, t2, {1});
  // The group has a row for each class. A command on class 1 reaches the group through its own row
  // but must change the group as a whole, as its rows share the same pieces.
  const int g = addGroup({row(c2, r2, l2, t2, {1}), row(c1, r1, l2, t3, {1})}, {1});
  placeJ(j, 1, 1, 1);
  placeJ(j, 2, 2, 1, true);
  placeJ(other, 1, 3, 1);
  placeS(g, 1, 4, 1);
  rebuild();
  ASSERT_TRUE(sSheetAllKoma(SheetKind::Class, c1, 3));
  EXPECT_EQ(gData.SJyugyoTbl[g].Stat[1], 40);  // the whole group, class 2 too
  EXPECT_EQ(J(other).Stat[1], 10);
  sSheetAllKoma(SheetKind::Class, c1, 4);
  EXPECT_EQ(J(j).Stat[2], 20 - 10);
  // Piece 2 is fixed again so that the next command has something to leave behind: piece 1 and the
  // group come off, piece 2 stays, and one message says why.
  placeJ(j, 2, 2, 1, true);
  rebuild();
  dialogs.shown.clear();
  sSheetAllKoma(SheetKind::Class, c1, 5);
  EXPECT_EQ(J(j).Day[1], 0);
  EXPECT_EQ(J(j).Day[2], 2);
  EXPECT_EQ(gData.SJyugyoTbl[g].Day[1], 0);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "確定授業があります");
  // A proposal mask over remaining pieces only is no refusal; over a placed one it is.
  gOpt.OptMaskGrid.at(0, 0) = 1;
  // Cell 0,0 switches the mask on and this cell masks day 1, period 2. No piece is placed there
  // yet, so the message names the fixed lesson alone.
  gOpt.OptMaskGrid.at(1, 2) = 1;
  dialogs.shown.clear();
  sSheetAllKoma(SheetKind::Class, c1, 5);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "確定授業があります");
  // Piece 1 now lies under the mask while piece 2 is still fixed, so the title has to give both
  // reasons.
  placeJ(j, 1, 1, 2);
  rebuild();
  dialogs.shown.clear();
  sSheetAllKoma(SheetKind::Class, c1, 5);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "マスクが有効で確定授業があります");
  // Making piece 2 normal lets it come off, which leaves the mask as the one reason to report.
  sSheetAllKoma(SheetKind::Class, c1, 4);
  dialogs.shown.clear();
  sSheetAllKoma(SheetKind::Class, c1, 5);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "マスクが有効です");
  // Busy: refused before anything is remembered.
  const int32_t s = step();
  gData.BusyState = kBusyRun;
  dialogs.shown.clear();
  EXPECT_FALSE(sSheetAllKoma(SheetKind::Class, c1, 3));
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"駒入れの作業中は他の操作を行わないでください"});
  EXPECT_EQ(step(), s);
  gData.BusyState = kBusyIdle;
}

TEST_F(SheetEdit, CellMemberNamesAndTooltips) {
  TeachRec& a = gData.TeachTbl[t1];
  // 新規 counts as no short name, and short name 1 is empty, so this teacher appears under the full
  // name 先生1.
  a.Ryaku2 = "新規";
  a.Ryaku1 = "";
  gData.TeachTbl[t2].Ryaku2 = "B";
  gData.TeachTbl[t3].Ryaku1 = "C先";
  const int g = addGroup({row(c1, r1, l1, t1, {1}), row(c1, r1, l1, t2, {1}), row(c2, r1, l1, t2, {1}),
                          row(c1, r1, l1, t3, {1}), row(c1, r1, l1, t3, {2})},
                         {1, 1});
  auto texts = [](const std::vector<NameRun>& runs) {
    std::string s;
    for (const NameRun& r : runs) s += r.text;
    return s;
  };
  // Three teachers of class 1 take part in piece 1, and the third is shortened to 他. The row of
  // class 2 is passed over, and the row for piece 2 shows up in the next check.
  EXPECT_EQ(texts(sSJTeachDisp(int16_t(g), 1, int16_t(c1), 1)), "先生1,B,他");
  EXPECT_EQ(texts(sSJTeachDisp(int16_t(g), 1, int16_t(c1), 2)), "C先");
  EXPECT_EQ(texts(sSJTeachDisp(int16_t(g), 4, int16_t(t1), 1)), "");
  EXPECT_EQ(texts(sSJClassDisp(int16_t(g), 4, int16_t(t2), 1)), std::string() + Trim(gData.ClassTbl[c1].Name) + ",");
  gData.UseColorT = 1;
  gData.TeachTbl[t2].Color = 0xFF;
  const auto runs = sSJTeachDisp(int16_t(g), 1, int16_t(c1), 1);
  // Each comma is a run of its own: 先生1, comma, B, comma, 他. Run 2 is therefore B in its teacher's
  // colour, while the commas stay at 0.
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[2].color, 0xFF);
  EXPECT_EQ(runs[3].color, 0);  // the comma before 他

  const int j1 = addJyugyo(c1, r1, l1, t2, {1});
  const int j2 = addJyugyo(c1, r2, l2, t3, {1});
  const int j3 = addJyugyo(c1, r2, l2, t3, {1});
  for (int j : {j1, j2, j3}) placeJ(j, 1, 1, 1);
  placeS(g, 1, 2, 1);
  gData.LessonTbl[l1].Grid.at(5, 4) = 90;
  rebuild();
  int16_t no = 0, kind = 0;
  // Three lessons share this slot. The first is written out and the other two are counted as ほか 2,
  // while no and kind point at the one written out.
  EXPECT_EQ(fSheetTipText(SheetKind::Class, c1, 1, 1, no, kind), "先生:先生2、科目:国語、教室:教室A、ほか 2");
  EXPECT_EQ(no, j1);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(fSheetTipText(SheetKind::Class, c1, 5, 4, no, kind), "");
  EXPECT_EQ(no, j1);  // an empty slot keeps the piece
  EXPECT_EQ(fSheetTipText(SheetKind::Lesson, l1, 5, 4, no, kind), "科目禁制：ここから授業を配置できません");
  // Four of the five member rows belong to piece 1, so one is written out and three are counted.
  // The row for piece 2 is left out.
  EXPECT_EQ(fSheetTipText(SheetKind::Lesson, l1, 2, 1, no, kind),
            "先生:先生1、ｸﾗｽ:1組、選択:、教室:教室A、ほか 3");  // an entry per member row of the subject
  // Class 9 does not exist. Here no is reset to 0, whereas an empty slot of a valid class leaves
  // it alone.
  EXPECT_EQ(fSheetTipText(SheetKind::Class, 9, 1, 1, no, kind), "");
  EXPECT_EQ(no, 0);
}

TEST_F(SheetEdit, TeacherFrameAndSettingsClicks) {
  int32_t w = 3000, h = 2000;
  sSheetGridAtOpen(SheetKind::Teach, w, h);
  EXPECT_EQ(w, 3980);
  EXPECT_EQ(h, 2720);
  const SheetFrame& f = fSheetFrame(SheetKind::Teach);
  EXPECT_EQ(f.minWinH - f.addShown, 250);  // a window of 3000 is raised to 3100
  EXPECT_EQ(f.minWinH - f.addHidden, 2150);
  const int j = addJyugyo(c1, r1, l1, t1, {1});
  placeJ(j, 1, 1, 1);
  rebuild();
  TeachRec& t = gData.TeachTbl[t1];
  gData.SchoolGrid.at(2, 2) = 0;
  EXPECT_EQ(sSheetSlotClick(SheetKind::Teach, t1, 2, 2), 41);
  EXPECT_EQ(t.Grid.at(2, 2), 90);
  // Releasing the slot restores the school week's value, not a plain 1. Otherwise a slot closed
  // for the whole school would open for this teacher.
  EXPECT_EQ(sSheetSlotClick(SheetKind::Teach, t1, 2, 2), 0);  // the school week's value, also 0
  dialogs.msgAnswers = {MsgAnswer::OK};
  EXPECT_EQ(sSheetSlotClick(SheetKind::Teach, t1, 1, 1), 41);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"この時間に配置されている授業を残り駒にして禁制時間にしますか？"});
  EXPECT_EQ(J(j).Day[1], 0);
}

TEST_F(SheetEdit, TeacherDayToggleKeepsFixedPiecesAndUndoesInOneStep) {
  const int a = addJyugyo(c1, r1, l1, t1, {1});
  const int b = addJyugyo(c2, r2, l1, t1, {1});
  placeJ(a, 1, 3, 2, true);
  placeJ(b, 1, 3, 3);
  rebuild();
  ASSERT_TRUE(sSheetLineClick(SheetKind::Teach, t1, true, 3));
  const SlotGrid& g = gData.TeachTbl[t1].Grid;
  // A forbidden teacher slot holds 90 where a class slot would hold 0. Period 2 keeps its 1
  // because of fixed piece a.
  EXPECT_EQ((std::vector<int>{g.at(3, 1), g.at(3, 2), g.at(3, 3), g.at(3, 4)}), (std::vector<int>{90, 1, 90, 90}));
  EXPECT_EQ(J(a).Day[1], 3);
  EXPECT_EQ(J(b).Day[1], 0);
  sItteModosu();  // the undo puts the records back anew: read them again
  const SlotGrid& u = gData.TeachTbl[t1].Grid;
  EXPECT_EQ(u.at(3, 3), 1);
  EXPECT_EQ(J(b).Day[1], 3);
  // A mixed day counts as forbidden, so the click opens all of it instead of forbidding the other
  // three periods.
  gData.TeachTbl[t1].Grid.at(4, 2) = 90;  // one 90 cell: the day is restored whole
  sSheetLineClick(SheetKind::Teach, t1, true, 4);
  EXPECT_EQ((std::vector<int>{u.at(4, 1), u.at(4, 2), u.at(4, 3), u.at(4, 4)}), (std::vector<int>(4, 1)));
}

TEST_F(SheetEdit, TeacherAdjustClicksByOperation) {
  const int blk = addJyugyo(c1, r1, l1, t1, {3});
  const int fx = addJyugyo(c2, r2, l2, t1, {1});
  placeJ(blk, 1, 1, 1);
  placeJ(fx, 1, 2, 1, true);
  rebuild();
  // The order matters: the proposal comes last, because the checks after the loop read the piece
  // it leaves in gSearch.TeianKoma. Taking off a fixed piece answers Changed although it is
  // refused with a message, so Changed alone does not mean that the piece moved.
  struct Case {
    int16_t mode;
    int day, period;
    TeachClick result;
    const char* message;  // "" none
  } cases[] = {
      {1, 2, 1, TeachClick::Refused, "確定授業は振替提案できません。通常授業に変えてから作業して下さい"},
      {2, 2, 1, TeachClick::Refused, "確定授業は移動提案できません。通常授業に変えてから作業して下さい"},
      {5, 1, 1, TeachClick::Refused, "上の残り駒をクリックしてください"},
      {6, 1, 1, TeachClick::Refused, "この時限には授業があります"},
      {0, 1, 1, TeachClick::Refused, "手直しモードを指定してください"},
      {3, 5, 4, TeachClick::None, ""},
      {3, 2, 1, TeachClick::Changed, "確定授業は駒はずしできません。通常授業に変えてから作業して下さい"},
      {2, 1, 2, TeachClick::Proposal, ""},
  };
  for (const Case& c : cases) {
    gUi.TeachSheetAct = c.mode;
    dialogs.shown.clear();
    EXPECT_EQ(sTeachSheetAdjustClick(t1, c.day, c.period), c.result) << c.mode;
    EXPECT_EQ(dialogs.messages(), c.message[0] ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.mode;
  }
  // The middle piece of the three-piece block.
  const KomaNode& k = gSearch.TeianKoma;
  // A click on period 2 gives piece number 2, while the block still starts at piece 1 and is 3
  // long. Mode 2 is carried over from the operation chosen on the sheet.
  EXPECT_EQ((std::vector<int>{TeianMode, k.Kind, k.Idx, k.BlockHead, k.KomaNo, k.BlockLen, k.Day, k.Period}),
            (std::vector<int>{2, 1, blk, 1, 2, 3, 1, 2}));
  EXPECT_EQ(J(fx).Day[1], 2);
  // 先生禁制 on an empty slot toggles it as one step; 確定-通常 fixes the whole block.
  const int32_t s = step();
  gUi.TeachSheetAct = 6;
  EXPECT_EQ(sTeachSheetAdjustClick(t1, 5, 4), TeachClick::Toggled);
  EXPECT_EQ(gData.TeachTbl[t1].Grid.at(5, 4), 90);
  gUi.TeachSheetAct = 4;
  sTeachSheetAdjustClick(t1, 1, 3);
  // The tens digit tells normal (1) from fixed (2), and the units give the place in the block: 1
  // first, 2 middle, 3 last, 0 for a single piece. Clicking period 3 alone turned all three.
  EXPECT_EQ((std::vector<int>{J(blk).Stat[1], J(blk).Stat[2], J(blk).Stat[3]}), (std::vector<int>{21, 22, 23}));
  gUi.TeachSheetAct = 3;
  EXPECT_EQ(step(), s + 2);
  // Mask refusals come first.
  gOpt.OptMaskGrid.at(0, 0) = 1;
  // The slot is empty, and without the mask this operation would answer None there. Refused shows
  // that the mask is looked at before the slot's contents.
  gOpt.OptMaskGrid.at(5, 3) = 1;
  dialogs.shown.clear();
  EXPECT_EQ(sTeachSheetAdjustClick(t1, 5, 3), TeachClick::Refused);
  gOpt.OptMaskGrid.at(0, 0) = 0;
  gOpt.OPTMASKT = 1;
  gData.TeachTbl[t1].Mask = 1;
  EXPECT_EQ(sTeachSheetAdjustClick(t1, 1, 1), TeachClick::Refused);
  // The teacher mask is switched off again so that the class mask is the one that refuses, with
  // its own message.
  gOpt.OPTMASKT = 0;
  gOpt.OPTMASKC = 1;
  gData.ClassTbl[c1].Mask = 1;
  EXPECT_EQ(sTeachSheetAdjustClick(t1, 1, 1), TeachClick::Refused);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"提案マスクが有効なため、提案できません",
                                                          "先生マスクが有効なため、提案できません",
                                                          "クラスマスクが有効なため、提案できません"}));
  EXPECT_EQ(step(), s + 2);
}

TEST_F(SheetEdit, TeacherRenameCarriesIntoHomeroomTexts) {
  TeachRec& t = gData.TeachTbl[t2];
  t.Name = "新規";
  t.Ryaku1 = "";
  t.Ryaku2 = "";
  gData.ClassTbl[c1].Tannin = "新規";
  gData.ClassTbl[c2].Tannin = "新規";
  // Record 0 gets the matching text on purpose: the search for homeroom texts must begin at record
  // 1 and leave it unchanged.
  gData.ClassTbl[0].Tannin = "新規";
  std::array<std::string, 3> boxes{"山田　太郎", "", ""};
  const int32_t s = step();
  sSheetNameLeave(SheetKind::Teach, t2, 0, boxes);
  EXPECT_EQ(step(), s + 1);
  // Empty short names count as not yet chosen, so both are filled from the new name without its
  // full-width space.
  EXPECT_EQ(boxes, (std::array<std::string, 3>{"山田　太郎", "山田太郎", "山田太郎"}));
  EXPECT_EQ(gData.ClassTbl[c1].Tannin, "山田　太郎");
  EXPECT_EQ(gData.ClassTbl[c2].Tannin, "山田　太郎");
  EXPECT_EQ(gData.ClassTbl[0].Tannin, "新規");
  sItteModosu();
  EXPECT_EQ(gData.ClassTbl[c2].Tannin, "新規");
  // A teacher without a name renames no class with an empty homeroom text.
  gData.TeachTbl[t3].Name = "";
  gData.ClassTbl[c1].Tannin = "";
  std::array<std::string, 3> b3{"佐藤", "x", "y"};
  sSheetNameLeave(SheetKind::Teach, t3, 0, b3);
  EXPECT_EQ(gData.ClassTbl[c1].Tannin, "");
  // Texts: duties, department and memo each one step.
  const int32_t s2 = step();
  // The last argument picks the text: 0 is Koumu, 2 is Comment and 3 is Memo. Entering the same
  // memo twice adds no step, which gives three in all.
  sSheetTextLeave(SheetKind::Teach, t3, "教務", 0);
  sSheetTextLeave(SheetKind::Teach, t3, "国語科", 2);
  sSheetTextLeave(SheetKind::Teach, t3, "メモ", 3);
  sSheetTextLeave(SheetKind::Teach, t3, "メモ", 3);
  EXPECT_EQ(step(), s2 + 3);
  EXPECT_EQ(gData.TeachTbl[t3].Koumu + gData.TeachTbl[t3].Comment + gData.TeachTbl[t3].Memo, "教務国語科メモ");
}

TEST_F(SheetEdit, TeacherTooltips) {
  const int j = addJyugyo(c1, r1, l1, t1, {1});
  const int k = addJyugyo(c2, r1, l1, t1, {1});
  // The teacher's row is the second one in the group, so the tip has to look for the member row of
  // t1. Taking the first row would show class 2 and the wrong subject.
  const int g = addGroup({row(c2, r2, l2, t2, {1}), row(c1, r1, l1, t1, {1})}, {1});
  placeJ(j, 1, 1, 1);
  placeJ(k, 1, 1, 1);
  placeS(g, 1, 2, 1);
  gData.TeachTbl[t1].Grid.at(3, 1) = 90;
  gData.TeachTbl[t1].Grid.at(3, 2) = 91;
  rebuild();
  int16_t no = 0, kind = 0;
  EXPECT_EQ(fSheetTipText(SheetKind::Teach, t1, 1, 1, no, kind), "ｸﾗｽ:1組、科目:国語、教室:教室A、ほか 1");
  // The brackets around the subject mark a group lesson, which also gives kind 2 instead of 1.
  EXPECT_EQ(fSheetTipText(SheetKind::Teach, t1, 2, 1, no, kind), "ｸﾗｽ:1組、科目:(国語)、教室:教室A");
  EXPECT_EQ(no, g);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(fSheetTipText(SheetKind::Teach, t1, 3, 1, no, kind), "先制禁制:ここには授業が配置できません");
  // 90 gets the forbidden text but 91 gets none, so the two values must not be treated alike here.
  EXPECT_EQ(fSheetTipText(SheetKind::Teach, t1, 3, 2, no, kind), "");
}

TEST_F(SheetEdit, TeacherConditionsAndHomeroom) {
  // The day is lengthened from four periods to seven, so 6 is a valid daily limit and 8 is the
  // first one too large.
  gData.Jigensuu = 7;
  TeachRec& t = gData.TeachTbl[t1];
  int32_t s = step();
  // The daily limit: full-width digits, halves to even, refusals change nothing.
  for (auto [typed, stored] : {std::pair{"６", 6}, std::pair{"2.5", 2}, std::pair{"2", 2}}) {
    std::string text = typed;
    EXPECT_TRUE(sTeachDayMaxText(t1, text)) << typed;
    EXPECT_EQ(t.DayMax, stored) << typed;
  }
  EXPECT_EQ(step(), s + 2);  // the same number again opens none
  for (const char* bad : {"8", "0", "-1", "abc"}) {
    std::string text = bad;
    EXPECT_FALSE(sTeachDayMaxText(t1, text)) << bad;
  }
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{"時限数は１～一日の時限数までの範囲で指定してください",
                                                          "時限数は１～一日の時限数までの範囲で指定してください",
                                                          "時限数は１～一日の時限数までの範囲で指定してください",
                                                          "数字で入力してください"}));
  EXPECT_EQ(t.DayMax, 2);
  // Unticking keeps the number and turns its sign, so ticking again brings back 2 instead of a
  // default.
  sTeachDayMaxCheck(t1, false);
  EXPECT_EQ(t.DayMax, -2);
  sTeachDayMaxCheck(t1, true);
  EXPECT_EQ(t.DayMax, 2);
  // 休憩不要 while the minimum is on: two steps, the minimum kept negative.
  sTeachMinFreeCheck(t1, true);
  EXPECT_EQ(t.MinFree, 1);
  std::string three = "3";
  EXPECT_TRUE(sTeachMinFreeText(t1, three, false));
  EXPECT_EQ(t.MinFree, 3);
  s = step();
  sTeachFlagSet(t1, 2, true);
  EXPECT_EQ(step(), s + 2);
  EXPECT_EQ(t.NoBreak, 1);
  EXPECT_EQ(t.MinFree, -3);
  // One undo restores the minimum to 3 but leaves NoBreak on, so the minimum has to be the later
  // of the two steps.
  sItteModosu();
  EXPECT_EQ(gData.TeachTbl[t1].MinFree, 3);
  EXPECT_EQ(gData.TeachTbl[t1].NoBreak, 1);
  // The minimum of free periods must be less than the day's length, so 7 out of 7 is refused.
  std::string seven = "7";
  dialogs.shown.clear();
  EXPECT_FALSE(sTeachMinFreeText(t1, seven, false));
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"時限数は１日の時限数より少ない範囲で指定してください"});

  // Homeroom: Yes hands the homeroom-type lessons of the new class to the teacher.
  const int hr = addSubject(), gk = addSubject();
  gData.LessonTbl[hr].Name = "ＨＲ";
  gData.LessonTbl[gk].Name = "学級活動";
  const int a = addJyugyo(c2, r1, hr, t2, {1});
  const int b = addJyugyo(c2, r1, gk, t3, {1});
  const int other = addJyugyo(c2, r1, l1, t2, {1});
  dialogs.msgAnswers = {MsgAnswer::Yes};
  s = step();
  // The class's ＨＲ and 学級活動 lessons pass to t1 while 国語 stays with t2. The teacher's class, the
  // lessons and the class's homeroom text all change in one step, so one undo returns them
  // together.
  sTeachHomeroomSet(t1, int16_t(c2));
  EXPECT_EQ(step(), s + 1);
  EXPECT_EQ(gData.TeachTbl[t1].HomeClass, c2);
  EXPECT_EQ(J(a).Teach, t1);
  EXPECT_EQ(J(b).Teach, t1);
  EXPECT_EQ(J(other).Teach, t2);
  EXPECT_EQ(gData.ClassTbl[c2].Tannin, "先生1");
  sItteModosu();
  EXPECT_EQ(J(a).Teach, t2);
  EXPECT_EQ(gData.TeachTbl[t1].HomeClass, 0);
}

TEST_F(SheetEdit, RoomCapacityClicksAndAllPieces) {
  RoomRec& rm = gData.RoomTbl[r1];
  rm.Syuyou = 1;
  std::string t = "０３";
  EXPECT_TRUE(sRoomCapacityText(r1, t));
  // The box text is made half-width but keeps its leading zero, while the stored capacity is the
  // number 3.
  EXPECT_EQ(t, "03");
  EXPECT_EQ(rm.Syuyou, 3);
  // 10.7 is refused, so the entry is not cut down to 10 before the range check. Text that is not a
  // number gets a message of its own.
  for (const char* bad : {"11", "0", "-1", "0.4", "10.7", "abc"}) {
    std::string text = bad;
    EXPECT_FALSE(sRoomCapacityText(r1, text)) << bad;
  }
  const std::string range = "同時収容数は１～１０で指定してください。通常のホームルームでは「１」を指定してください。";
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{range, range, range, range, range, "同時収容数は数字で入力してください"}));
  EXPECT_EQ(rm.Syuyou, 3);

  // Settings click and a day toggle take the room's pieces off.
  const int blk = addJyugyo(c1, r1, l1, t1, {2});
  const int other = addJyugyo(c2, r2, l1, t2, {1});
  placeJ(blk, 1, 1, 1);
  placeJ(other, 1, 1, 1);
  rebuild();
  dialogs.msgAnswers = {MsgAnswer::OK};
  // The click falls on the second half of a two-period block, yet the block comes off from its
  // first piece on. The next click finds the slot empty and needs no answer.
  EXPECT_EQ(sSheetSlotClick(SheetKind::Room, r1, 1, 2), 0);
  EXPECT_EQ(J(blk).Day[1], 0);
  EXPECT_EQ(sSheetSlotClick(SheetKind::Room, r1, 1, 2), 1);

  // 確定授業へ then 通常授業へ: every piece normal again, two steps; only this room's lessons.
  placeJ(blk, 1, 2, 1);
  rebuild();
  const int32_t s = step();
  sSheetAllKoma(SheetKind::Room, r1, 3);
  EXPECT_EQ(J(blk).Stat[1], 21);
  EXPECT_EQ(J(other).Stat[1], 10);
  sSheetAllKoma(SheetKind::Room, r1, 4);
  // A normal two-piece block reads 11 and 13: first and last, with no middle piece.
  EXPECT_EQ((std::vector<int>{J(blk).Stat[1], J(blk).Stat[2]}), (std::vector<int>{11, 13}));
  EXPECT_EQ(step(), s + 2);
  // A block across a masked slot stays whole.
  gOpt.OptMaskGrid.at(0, 0) = 1;
  // The mask covers the second half of the block, and the first half at period 1 is free. Taking
  // that half off alone would split the lesson, so both stay.
  gOpt.OptMaskGrid.at(2, 2) = 1;
  dialogs.shown.clear();
  sSheetAllKoma(SheetKind::Room, r1, 5);
  EXPECT_EQ((std::vector<int>{J(blk).Day[1], J(blk).Day[2]}), (std::vector<int>{2, 2}));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "マスクが有効です");
  int16_t no = 0, kind = 0;
  EXPECT_EQ(fSheetTipText(SheetKind::Room, r1, 2, 1, no, kind), "先生:先生1、ｸﾗｽ:1組、科目:国語");
}

TEST_F(SheetEdit, LinkedDisplayMovesTheFirstClassAndRoomSheets) {
  // The lesson window is created first, so the search for a sheet has to go by window name and not
  // take the first open form.
  StubForm lessonView("frmJyugyo"), cls1("frmClassS"), cls2("frmClassS"), room("frmRoomS");
  cls1.windowState = WindowStateMinimized;
  gOpt.RENDO = 0;
  sRendoDisp(int16_t(c2), int16_t(l1), int16_t(r2));
  EXPECT_TRUE(cls1.calls.empty());
  gOpt.RENDO = 1;
  sRendoDisp(int16_t(c2), int16_t(l1), int16_t(r2));
  // The caption goes in before the repaint. The first class sheet is repointed and the second is
  // left as it was.
  EXPECT_EQ(cls1.calls, (std::vector<std::string>{"lblClass.Caption", "Form_Paint"}));
  // Str puts a space in front of a positive number, so the caption is " 2" and not "2".
  EXPECT_EQ(std::get<std::string>(cls1.callArgs[0][0]), " 2");
  EXPECT_EQ(cls1.windowState, WindowStateNormal);
  EXPECT_TRUE(cls2.calls.empty());
  EXPECT_EQ(room.calls, (std::vector<std::string>{"lblRoom.Caption", "Form_Paint"}));
  // The display mode is written to the record the sheet now shows, not to the one it showed
  // before.
  EXPECT_EQ(gData.ClassTbl[c2].SheetMode, 11);
  EXPECT_EQ(gData.RoomTbl[r2].SheetMode, 11);
  EXPECT_TRUE(lessonView.calls.empty());
}

}  // namespace
}  // namespace hm
