/*
 * Tests how ID texts are composed from ticked parts and written to lessons or to the rows of a
 * lesson group. The fixture fills gData with small master tables, and each test adds records with
 * lesson() or group(), sets up a JidState and calls a preview or an apply function. The preview
 * returns the composed text, while the apply functions change gData and add one undo step.
 */
#include "engine/edits/jid/jidset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/datainit.h"
#include "common/itte.h"
#include "platform/text.h"
#include "tests/common/data_fixture.h"

namespace hm {
namespace {

class Jid : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    sDataInit();
    sItteInit();
    sItteFailStateReset();
    gData.AppState = kAppLoaded;
    gUndo.ItteMode = kItteUnlimited;
    TimetableData& d = gData;
    // Eight elements serve the numbers 1 to 7; element 0 stays blank, so a record number is also
    // its index.
    d.ClassTbl.assign(8, ClassRec{});
    d.RoomTbl.assign(8, RoomRec{});
    d.LessonTbl.assign(8, LessonRec{});
    d.TeachTbl.assign(8, TeachRec{});
    const char* cls[] = {"", "1-1", "1-2", "1-3", "2-1", "2-2", "美術部屋", "音楽"};
    for (int i = 1; i <= 7; ++i) {
      d.ClassTbl[i].No = d.RoomTbl[i].No = d.LessonTbl[i].No = d.TeachTbl[i].No = static_cast<int16_t>(i);
      d.ClassTbl[i].Name = cls[i];
    }
    d.ClassCnt = d.RoomCnt = d.LessonCnt = d.TeachCnt = 7;
    // The half-width hyphen and digit make width differ from character count: 第 takes two columns
    // and -1 two more, so 第-1 fills the width of two full-width characters.
    d.RoomTbl[1].Name = "第-1理科室";
    d.LessonTbl[1].Name = "数学";
    d.LessonTbl[1].Ryaku2 = "数";
    d.LessonTbl[2].Name = "国語";
    d.TeachTbl[1].Name = "山田太郎";
    d.TeachTbl[1].Ryaku2 = "山田";
    d.TeachTbl[2].Name = "鈴木花子";
    d.TeachTbl[2].Ryaku2 = "鈴木";
    // Element 0 is a placeholder, which lets the record pushed next land at index 1, equal to its
    // No.
    d.JyugyoTbl.assign(1, JyugyoRec{});
    d.JyugyoCnt = 0;
    d.SJyugyoTbl.assign(1, SJyugyoRec{});
    d.SJyugyoCnt = 0;
  }
  void TearDown() override {
    sItteInit();
    DataTest::TearDown();
  }
  static int lesson(int cls, int les, int tea, const std::string& id = "") {
    TimetableData& d = gData;
    JyugyoRec r;
    r.No = ++d.JyugyoCnt;
    r.Class = static_cast<int16_t>(cls);
    r.Room = 1;
    r.Lesson = static_cast<int16_t>(les);
    r.Teach = static_cast<int16_t>(tea);
    r.Jid = r.Jid2 = id;
    r.JidRyaku = id;
    d.JyugyoTbl.push_back(r);
    return d.JyugyoCnt;
  }
  static int group(const std::string& name, const std::vector<SRow>& rows) {
    TimetableData& d = gData;
    SJyugyoRec g;
    g.No = ++d.SJyugyoCnt;
    g.Name = name;
    g.RowCnt = static_cast<int16_t>(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) g.Rows[k + 1] = rows[k];
    // Element 0 holds the lesson type and the row IDs start at element 1, so blanking the IDs must
    // leave element 0 as it is.
    g.TextA[0] = g.TextB[0] = g.TextC[0] = "選択";
    d.SJyugyoTbl.push_back(g);
    return d.SJyugyoCnt;
  }
  static SRow row(int cls, int les = 1, int tea = 1) {
    return SRow{static_cast<int16_t>(cls), 1, static_cast<int16_t>(les), static_cast<int16_t>(tea), {}, 0};
  }
  static std::string a(int g, int k) { return gData.SJyugyoTbl[g].TextA[k].str(); }
  static std::string id(int j) { return gData.JyugyoTbl[j].Jid.str(); }
};

TEST_F(Jid, ClassListCompression) {
  struct Case {
    std::vector<int> classes;
    std::string want;
  };
  // Classes with the same part before the last digit share it: 1-1, 1-2 and 1-3 give 1-123. A new
  // prefix starts a new entry after 、, and a class listed twice appears once.
  const Case cases[] = {
      {{1, 2, 3}, "1-123"},
      {{1, 4}, "1-1、2-1"},
      {{1, 2, 4, 5}, "1-12、2-12"},
      {{1, 1, 2}, "1-12"},
  };
  for (const Case& c : cases) {
    std::vector<SRow> rows;
    for (int cl : c.classes) rows.push_back(row(cl));
    int g = group("選択", rows);
    EXPECT_EQ(fJidClassList(g), c.want);
  }
}

TEST_F(Jid, OrderOfTickingAndNameForms) {
  lesson(1, 1, 1);
  JidState st;
  // The number is the place in the result, not a flag: teacher 1 and class 2 put 山 before 1-1.
  st.Order[kJidTeach] = 1;
  st.Order[kJidClass] = 2;
  st.Form[kJidTeach] = 7;
  st.Form[kJidClass] = 0;
  EXPECT_EQ(sJIDPreViewJ(st), "山1-1");
  st.Order[kJidLesson] = 3;
  st.Form[kJidLesson] = 2;
  st.Order[kJidText] = 4;
  st.Text = " x ";
  EXPECT_EQ(sJIDPreViewJ(st), "山1-1数 x ");
  sJIDSetJ(st);
  // Trim drops the blank that ends the typed text, so the comparison covers the part before it,
  // including the blank ahead of x.
  EXPECT_EQ(Trim(id(1)), "山1-1数 x");
  // Room "先頭２文字" gives what fits a width of two full-width characters.
  JidState room;
  room.Order[kJidRoom] = 1;
  room.Form[kJidRoom] = 6;
  EXPECT_EQ(sJIDPreViewJ(room), "第-1");
}

TEST_F(Jid, LongCompositionStoredCutPreviewedWhole) {
  lesson(1, 1, 1);
  JidState st;
  st.Order[kJidText] = 1;
  // Twenty characters: the preview shows them whole, Jid and Jid2 keep the first 16 and JidRyaku
  // the first 8.
  st.Text = "あいうえおかきくけこさしすせそたちつてと";
  EXPECT_EQ(sJIDPreViewJ(st), st.Text);
  sJIDSetJ(st);
  const JyugyoRec& j = gData.JyugyoTbl[1];
  EXPECT_EQ(j.Jid.str(), "あいうえおかきくけこさしすせそた");
  EXPECT_EQ(j.Jid2.str(), "あいうえおかきくけこさしすせそた");
  EXPECT_EQ(j.JidRyaku.str(), "あいうえおかきく");
}

TEST_F(Jid, TargetsInLessonMode) {
  lesson(1, 1, 1, "既存");
  lesson(2, 2, 2);
  lesson(3, 1, 2, "X");
  JidState st;
  st.Order[kJidClass] = 1;
  struct Case {
    int target, subject;
    std::string textT;
    int work;
    std::vector<std::string> want;
  };
  // The lessons start as 既存, blank and X. Target 0 writes to all three, 1 to the blank one, 2 to
  // lesson WorkJyuNo (none for -1), 3 to the lesson with the chosen subject and 4 to the one
  // matching TextT. Targets 8 and 9 blank the IDs of the work lesson or of all three.
  const Case cases[] = {
      {0, 0, "", -1, {"1-1", "1-2", "1-3"}},
      {1, 0, "", -1, {"既存", "1-2", "X"}},
      {2, 0, "", 3, {"既存", "", "1-3"}},
      {2, 0, "", -1, {"既存", "", "X"}},
      {3, 2, "", -1, {"既存", "1-2", "X"}},
      {4, 0, "X", -1, {"既存", "", "1-3"}},
      {8, 0, "", 1, {"", "", "X"}},
      {9, 0, "", 1, {"", "", ""}},
  };
  for (const Case& c : cases) {
    // An apply changes the IDs, so each case puts the three starting values back first.
    gData.JyugyoTbl[1].Jid = "既存";
    gData.JyugyoTbl[2].Jid = "";
    gData.JyugyoTbl[3].Jid = "X";
    st.Target = c.target;
    st.Subject = c.subject;
    st.TextT = c.textT;
    st.WorkJyuNo = c.work;
    sJIDSetJ(st);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Trim(id(i)), c.want[i - 1]) << "target " << c.target << " lesson " << i;
  }
}

TEST_F(Jid, PreviewIgnoresTargetConditionsAndBlanksForTableTargets) {
  lesson(1, 1, 1, "既存");
  lesson(2, 2, 2);
  JidState st;
  st.Order[kJidClass] = 1;
  // Lesson 1 already has an ID and would be passed over by target 1, yet the preview is built from
  // it. With target 3 the subject does count, and the preview moves to lesson 2.
  st.Target = 1;
  EXPECT_EQ(sJIDPreViewJ(st), "1-1");
  st.Target = 3;
  st.Subject = 2;
  EXPECT_EQ(sJIDPreViewJ(st), "1-2");
  for (int t : {5, 8, 9}) {
    st.Target = t;
    EXPECT_EQ(sJIDPreViewJ(st), "");
  }
  JidState none;
  EXPECT_EQ(sJIDPreViewJ(none), "");
}

TEST_F(Jid, AtoBTable) {
  EXPECT_EQ(fAtoBHenkou(" 1-1 "), " 1-1 ");
  gOpt.AtoBMAX = 2;
  gOpt.JidPair[1] = {"", "1-", "1年"};
  gOpt.JidPair[2] = {"", "年", "年生"};
  // The pairs run in row order, each on the result of the one before: 1-1 becomes 1年1, then 1年生1.
  // In the same way AB below becomes BB and then CC.
  EXPECT_EQ(fAtoBHenkou("1-1"), "1年生1");
  gOpt.JidPair[1] = {"", "A", "B"};
  gOpt.JidPair[2] = {"", "B", "C"};
  EXPECT_EQ(fAtoBHenkou("AB"), "CC");
  gOpt.AtoBMAX = 1;
  gOpt.JidPair[1] = {"", " ", "Z"};
  // With a pair in use the outer blanks are dropped, not turned into Z.
  EXPECT_EQ(fAtoBHenkou("  q  "), "q");
  // Target 5 rewrites all three fields from the lesson ID.
  gOpt.AtoBMAX = 0;
  lesson(1, 1, 1, "あいうえおかきくけこ");
  // A different Jid2 shows that the source is Jid; its ten characters fit Jid2 and are cut to
  // eight in JidRyaku.
  gData.JyugyoTbl[1].Jid2 = "other";
  JidState st;
  st.Target = 5;
  sJIDSetJ(st);
  EXPECT_EQ(Trim(gData.JyugyoTbl[1].Jid2.str()), "あいうえおかきくけこ");
  EXPECT_EQ(gData.JyugyoTbl[1].JidRyaku.str(), "あいうえおかきく");
}

TEST_F(Jid, GroupModeForms) {
  // Teachers 1, 2, 1 and one shared room check that forms 12 and 13 name a repeated teacher or
  // room once.
  int g = group("美術", {row(1, 1, 1), row(2, 2, 2), row(3, 1, 1)});
  JidState st;
  st.Mode = 1;
  st.Order[kJidClass] = 1;
  st.Form[kJidClass] = 11;
  sJIDSetS(st);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Trim(a(g, k)), "1-123");
  JidState tea;
  tea.Mode = 1;
  tea.Order[kJidTeach] = 1;
  tea.Form[kJidTeach] = 13;
  EXPECT_EQ(sJIDPreViewS(tea), "山田鈴木");
  tea.Form[kJidTeach] = 12;
  EXPECT_EQ(sJIDPreViewS(tea), "山田鈴木");
  JidState room;
  room.Mode = 1;
  room.Order[kJidRoom] = 1;
  room.Form[kJidRoom] = 12;
  EXPECT_EQ(sJIDPreViewS(room), "第1");
  // Group name: first N as stored, or without its last N.
  JidState nm;
  nm.Mode = 1;
  nm.Order[kJidSName] = 1;
  nm.Form[kJidSName] = 0;
  nm.Order[kJidText] = 2;
  nm.Text = "A";
  // The two-character name is filled up with a blank to give three characters, hence the gap
  // before A. Cutting three from its end still leaves 美, while the five-character name below
  // leaves 美術.
  nm.LetterN = 3;
  sJIDSetS(nm);
  EXPECT_EQ(Trim(a(g, 1)), "美術 A");
  nm.Form[kJidSName] = 3;
  EXPECT_EQ(sJIDPreViewS(nm), "美A");
  gData.SJyugyoTbl[g].Name = "美術選択Ａ";
  EXPECT_EQ(sJIDPreViewS(nm), "美術A");
}

TEST_F(Jid, GroupBlankingKeepsLessonType) {
  std::vector<SRow> rows(45, row(1));
  int g = group("選択", rows);
  int h = group("他", {row(2)});
  for (int k = 1; k <= 45; ++k) gData.SJyugyoTbl[g].TextA[k] = "ID";
  gData.SJyugyoTbl[h].TextA[1] = "ID";
  JidState st;
  st.Mode = 1;
  st.Target = 8;
  // Target 8 is limited to group g, so h keeps its ID until target 9 blanks the rows of both
  // groups.
  st.WorkSJyuNo = g;
  sJIDSetS(st);
  EXPECT_EQ(Trim(a(g, 0)), "選択");
  EXPECT_EQ(Trim(a(g, 1)), "");
  EXPECT_EQ(Trim(a(g, 45)), "");
  EXPECT_EQ(Trim(a(h, 1)), "ID");
  st.Target = 9;
  sJIDSetS(st);
  EXPECT_EQ(Trim(a(h, 1)), "");
  EXPECT_EQ(Trim(a(h, 0)), "選択");
}

TEST_F(Jid, EveryApplyIsOneUndoStep) {
  lesson(1, 1, 1, "古い");
  int g = group("選択", {row(1)});
  gData.SJyugyoTbl[g].TextA[1] = "古い";
  struct Case {
    int mode, target;
  };
  for (const Case& c : {Case{0, 0}, Case{0, 2}, Case{1, 0}, Case{1, 8}}) {
    // The step number is read again in each round, so the check does not depend on where
    // sItteModosu leaves it.
    int step = gUndo.ItteStep;
    JidState st;
    st.Mode = c.mode;
    st.Target = c.target;
    st.Order[kJidLesson] = 1;
    if (c.mode == 0) sJIDSetJ(st);
    else sJIDSetS(st);
    EXPECT_EQ(gUndo.ItteStep, step + 1);
    EXPECT_EQ(gData.DataChanged, 1);
    sItteModosu();
    // Both tables are compared in each mode: undo has to restore the one that was written and
    // leave the other as it was.
    EXPECT_EQ(Trim(id(1)), "古い");
    EXPECT_EQ(Trim(a(g, 1)), "古い");
  }
}

}  // namespace
}  // namespace hm
