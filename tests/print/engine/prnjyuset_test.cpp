#include "print/engine/prnjyuset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "common/komagrid.h"
#include "engine/checks/hours/jcount.h"
#include "platform/text.h"
#include "tests/common/school_builder.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

class PrnJyuSetTest : public PrnEngineTest {
protected:
  void SetUp() override {
    PrnEngineTest::SetUp();
    SchoolBuilder b(5, 6);
    cls = b.addClass();
    gData.ClassTbl[cls].Name = "1-1";
    room = b.addRoom();
    subj = b.addSubject();
    gData.LessonTbl[subj].Name = "国語";
    tea = b.addTeacher();
    gData.TeachTbl[tea].Name = "山田";
    lesson = b.addLesson(cls, room, subj, tea, {2, 1});  // blocks 1, 1, 2
    gData.JyugyoTbl[lesson].Jid = "K1";
    // Pieces in blocks 1, 1, 2; the teacher's row takes part in pieces 1 and 3.
    group = b.addGroup({{cls, room, subj, tea, 0b101u}, {cls, room, subj, 0, 0b111u}}, {2, 1});
    gData.SJyugyoTbl[group].Name = "選択A";
    gData.SJyugyoTbl[group].TextA[1] = "S1";
    b.placeJ(lesson, 1, 1, 1, true);
    sKomaGridSET();
    gPrnRun.TargetList[kPrnTeach] = {1, tea};
    gPrnRun.TargetList[kPrnClass] = {1, cls};
  }
  std::vector<std::pair<int, std::string>> lines() const {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& it : target.items)
      if (it.op == RecordingPrintTarget::Op::Text && it.text != " ")
        out.push_back({static_cast<int>((it.y1 + target.ScaleTop) / gPrnRun.RowHeight), it.text});
    return out;
  }
  bool has(const std::string& s) const {
    const auto t = target.texts();
    return std::find(t.begin(), t.end(), s) != t.end();
  }
  // Appends a copy of a record at count + 1, keeping one spare element (the
  // record is taken by value: it may be an element of the table itself).
  template <class Rec>
  static int16_t append(std::vector<Rec>& tbl, int16_t& cnt, Rec r) {
    ++cnt;
    tbl.resize(std::max<std::size_t>(tbl.size(), static_cast<std::size_t>(cnt) + 2));
    tbl[static_cast<std::size_t>(cnt)] = std::move(r);
    return cnt;
  }
  int16_t cls = 0, room = 0, subj = 0, tea = 0, lesson = 0, group = 0;
  RecordingPrintTarget target;
};

TEST(PrnHoursTextTest, TwoCharactersEach) {
  EXPECT_EQ(fPrnHoursText(3, 2), " 3( 2）");
  EXPECT_EQ(fPrnHoursText(12, 10), "12(10）");
  EXPECT_EQ(fPrnHoursText(0, 0), " 0( 0）");
}

TEST_F(PrnJyuSetTest, CountsAndLinesOfATeacher) {
  EXPECT_EQ(fncTeaJCount(tea), 2);  // the lesson and the member row
  EXPECT_EQ(fncClsJCount(cls), 3);  // the lesson and both member rows
  EXPECT_EQ(fncRomJCount(room), 3);
  EXPECT_EQ(fncLsnJCount(subj), 3);
  EXPECT_EQ(fncLsnJCount(0), 0);
  EXPECT_EQ(fncTeaJCount(0), 0);

  const std::vector<JyugyoRec> before = gData.JyugyoTbl;
  gPrnRun.Mode = kPrnToPreview;
  gPrnRun.WantedPage = 1;
  prnTeaJyuSet(target, 1);
  EXPECT_TRUE(has("＜先生の授業設定＞"));
  EXPECT_TRUE(has(" 1 ページ"));
  EXPECT_TRUE(has("山田"));
  const auto l = lines();
  // The member row comes first, whatever the indexes; pieces 1 and 3 of blocks 1, 1, 2.
  const auto row = [&](const std::string& s) {
    for (const auto& [r, t] : l)
      if (t == s) return r;
    return -1;
  };
  EXPECT_EQ(row("山田"), 2);
  EXPECT_EQ(row("授業ID　"), 3);
  EXPECT_EQ(row("S1"), 4);
  EXPECT_EQ(row(" 2( 2）"), 4);
  EXPECT_EQ(row("K1"), 5);
  EXPECT_EQ(row(" 3( 2）"), 5);
  EXPECT_EQ(row("　　合計時間　"), 6);
  int16_t basic = 0, grp = 0, needed = 0, avail = 0;
  subTeaJCount(tea, basic, grp, needed, avail);
  EXPECT_GT(needed, 0);
  EXPECT_TRUE(has(Str(needed)));
  EXPECT_TRUE(gData.JyugyoTbl[lesson].Stat == before[lesson].Stat);
}

TEST_F(PrnJyuSetTest, ABlockStaysWhenItsRowsAndFiveAreLeft) {
  // Two teachers, two lines each: a block needs lines + 5 = 7 rows.
  const int16_t t2 = append(gData.TeachTbl, gData.TeachCnt, gData.TeachTbl[tea]);
  gData.SJyugyoTbl[group].Rows[2].Teach = t2;
  const int16_t j2 = append(gData.JyugyoTbl, gData.JyugyoCnt, gData.JyugyoTbl[lesson]);
  gData.JyugyoTbl[j2].Teach = t2;
  gPrnRun.TargetList[kPrnTeach] = {2, tea, t2};
  // The first block ends on row 6; 13 rows leave the 7 the second needs.
  target.setSize(11000, 567 + 1000 + 13 * 240 + 10, 11906, 5500);
  prnTeaJyuSet(target, 0);
  EXPECT_EQ(gPrnRun.RowsPerPage, 13);
  EXPECT_EQ(std::count_if(target.items.begin(), target.items.end(),
                          [](const auto& it) { return it.op == RecordingPrintTarget::Op::NewPage; }),
            0);
  target.items.clear();
  target.setSize(11000, 567 + 1000 + 12 * 240 + 10, 11906, 5500);
  prnTeaJyuSet(target, 0);
  EXPECT_EQ(gPrnRun.RowsPerPage, 12);
  EXPECT_EQ(std::count_if(target.items.begin(), target.items.end(),
                          [](const auto& it) { return it.op == RecordingPrintTarget::Op::NewPage; }),
            1);
}

TEST_F(PrnJyuSetTest, ALongBlockBreaksInsideAndRepeatsItsHead) {
  for (int i = 0; i < 20; ++i) append(gData.JyugyoTbl, gData.JyugyoCnt, gData.JyugyoTbl[lesson]);
  target.setSize(11000, 567 + 1000 + 10 * 240 + 10, 11906, 5000);  // 10 rows a page
  prnTeaJyuSet(target, 0);
  std::map<int, int> labels;
  int ids = 0;
  for (const auto& it : target.items) {
    if (it.text == "山田") ++labels[it.page];
    ids += it.text == "K1";
    if (it.op == RecordingPrintTarget::Op::Text && it.text != " ") {
      EXPECT_LT((it.y1 + target.ScaleTop) / gPrnRun.RowHeight, 10) << it.text;
    }
  }
  // Page 1 is not left blank; six lines a page, each page with the label again.
  EXPECT_EQ(labels, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
  EXPECT_EQ(ids, 21);
}

TEST_F(PrnJyuSetTest, GroupBlocksOfTheFlaggedGroupsOnly) {
  SchoolBuilder b(5, 6);  // fresh tables
  for (int g = 1; g <= 4; ++g) {
    const int16_t i = b.addGroup({{0, 0, 0, 0, 1u}}, {1});
    gData.SJyugyoTbl[i].Name = "G" + std::to_string(g);
  }
  gPrnRun.GroupTargetFlags = {0, -1, 1, 2, 1};
  prnSenJyuSet(target, 0);
  EXPECT_TRUE(has("＜選択授業毎の授業設定＞"));
  EXPECT_FALSE(has("G1"));
  EXPECT_TRUE(has("G2"));
  EXPECT_FALSE(has("G3"));
  EXPECT_TRUE(has("G4"));
  EXPECT_TRUE(has("　　授業時数： 1"));
  EXPECT_TRUE(has("授業時数(回数)"));
}

}  // namespace
}  // namespace hm
