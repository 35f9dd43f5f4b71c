/*
 * Checks the exact text that the five htmCel functions write for one timetable cell. SetUp builds
 * a small school and sets the print settings, group() and lesson() add entries to it, and run()
 * packs chosen entries into a slot pair and passes that to the function under test. The functions
 * also depend on the globals gData, gPrnSet and gPrnRun, so a test must set names, colours and
 * switches before it calls run().
 */
#include "print/engine/html/htmcell.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "platform/text.h"
#include "print/engine/prnrun.h"
#include "tests/common/school_builder.h"
#include "tests/print/engine/prnengine_fixture.h"

namespace hm {
namespace {

using Item = std::string (*)(const KomaSlot&, const KomaSlotNo&, int, int);

// Classes 1-1, 1-2, 1-3, 2-1; subjects 数学, 英語; one teacher and one room.
// Details and the class-list compression on, no cut.
class HtmCellTest : public PrnEngineTest {
protected:
  // The base SetUp comes first, then the builder. The indexes it returns are kept, because names
  // are written straight into the gData tables through them.
  void SetUp() override {
    PrnEngineTest::SetUp();
    b = std::make_unique<SchoolBuilder>(5, 6);
    for (const char* n : {"1-1", "1-2", "1-3", "2-1"}) gData.ClassTbl[b->addClass()].Name = n;
    math = b->addSubject();
    eng = b->addSubject();
    gData.LessonTbl[math].Name = "数学";
    gData.LessonTbl[eng].Name = "英語";
    t = b->addTeacher();
    r = b->addRoom();
    gData.TeachTbl[t].Name = "山田";
    gData.RoomTbl[r].Name = "理科室";
    gPrnSet.Ryaku = 0;
    gPrnSet.Senflg = 1;
    gPrnSet.SenClsflg = 1;
    gPrnRun.WrapLetters = 99;
  }
  // A group 選択A of rows (class, subject), every row in piece 1.
  int16_t group(std::vector<std::pair<int16_t, int16_t>> rows) {
    std::vector<SchoolBuilder::Row> rs;
    for (auto [c, l] : rows) rs.push_back({c, r, l, t, 1u});
    const int16_t g = b->addGroup(rs, {1});
    gData.SJyugyoTbl[g].Name = "選択A";
    return g;
  }
  int16_t lesson(int16_t cls) { return b->addLesson(cls, r, math, t, {1}); }
  struct Entry {
    int16_t index;
    bool group;
  };
  // A slot holding the entries, groups at piece 1.
  static std::pair<KomaSlot, KomaSlotNo> slot(const std::vector<Entry>& entries) {
    KomaSlot s;
    KomaSlotNo n;
    // SlotCnt is raised before it is used as index, so entries start at 1 and element 0 stays
    // unused. SlotStat tells the two sorts apart: {l13, false}, {g12, true} gives SlotCnt 2 with
    // SlotStat[1] = 10 and SlotStat[2] = 30, and SlotIdx then counts in the lesson table or the
    // group table.
    for (const Entry& e : entries) {
      const auto i = static_cast<std::size_t>(++s.SlotCnt);
      s.SlotIdx[i] = e.index;
      s.SlotHead[i] = 1;
      n.SlotStat[i] = e.group ? 30 : 10;
    }
    return {s, n};
  }
  // By default the cell belongs to the page of class 1. With kind 1 the entity is a class number,
  // which matters once Senflg is 0 and a group's rows are picked by class.
  static std::string run(Item item, const std::vector<Entry>& entries, int entity = 1, int kind = 1) {
    auto [s, n] = slot(entries);
    return item(s, n, entity, kind);
  }
  std::unique_ptr<SchoolBuilder> b;
  int16_t math = 0, eng = 0, t = 0, r = 0;
};

TEST_F(HtmCellTest, ClassListsSubjectsIDsAndCuts) {
  const int16_t g123 = group({{1, math}, {2, math}, {3, math}});
  const int16_t g12x21 = group({{1, math}, {2, math}, {4, math}});
  const int16_t g12 = group({{1, math}, {2, math}});
  const int16_t gSubjects = group({{1, math}, {2, eng}});
  const int16_t l13 = lesson(3), l11 = lesson(1);
  gData.JyugyoTbl[l11].Jid = "M1";
  struct Case {
    const char* what;
    Item item;
    std::vector<Entry> entries;
    int width;
    std::string want;
  };
  // The grade prefix is written once and only the ends of the names follow: 1-1, 1-2, 1-3 become
  // 1-123. A new grade starts again with its prefix after 、, and a group after lesson 1-3 goes on
  // with 12 alone. Width 1 keeps two half-width letters, "1-". Two groups with the same teacher
  // name him once.
  const std::vector<Case> cases = {
      {"one grade", htmCelCls, {{g123, true}}, 99, "1-123"},
      {"two grades", htmCelCls, {{g12x21, true}}, 99, "1-12、2-1"},
      {"after a lesson", htmCelCls, {{l13, false}, {g12, true}}, 99, "1-3 12"},
      {"subjects in brackets", htmCelLsn, {{gSubjects, true}}, 99, "選択A( 数学 英語 )"},
      {"width 1", htmCelCls, {{l11, false}}, 1, " 1-"},
      {"lesson ID", htmCelID, {{l11, false}}, 99, " <font color=\"#000000\"> M1</font>"},
      {"a group met twice", htmCelTea, {{g12, true}, {g12, true}}, 99, "山田 "},
  };
  // The width is a global, so each case sets it anew. The last case leaves it at 99, which the
  // long class name below needs to come out whole.
  for (const Case& c : cases) {
    gPrnRun.WrapLetters = static_cast<int16_t>(c.width);
    EXPECT_EQ(run(c.item, c.entries), c.want) << c.what;
  }
  // No cut at 99, compressed lists too; a name form outside 0..2 writes nothing.
  gData.ClassTbl[3].Name = "1年3組特別クラス";
  EXPECT_EQ(run(htmCelCls, {{l13, false}}), " 1年3組特別クラス");
  gPrnSet.Ryaku = 3;
  // Trim is there because separating blanks may still be written; what must be missing is any name
  // or markup.
  for (Item item : {htmCelCls, htmCelRom, htmCelTea, htmCelLsn, htmCelID})
    EXPECT_EQ(Trim(run(item, {{l13, false}, {g12, true}})), "");
}

TEST_F(HtmCellTest, ColoursDetailsOffAndEscapes) {
  const int16_t l11 = lesson(1);
  gData.UseColorC = 1;
  gData.ClassTbl[1].Color = 0x0000FF;  // red, in blue-green-red order
  EXPECT_EQ(run(htmCelCls, {{l11, false}}), " <font color=\"#FF0000\">1-1</font>");
  // Colours go off again, or the escaped class name further down would come inside a font tag.
  gData.UseColorC = 0;

  // Details off: only the rows of the page's own class.
  gPrnSet.Senflg = 0;
  // Class 1 has the 数学 row and class 2 the 英語 row. The page of class 2 therefore shows 英語 alone,
  // and class 3, which has no row in the group, gets an empty string without even the leading
  // blank.
  const int16_t g = group({{1, math}, {2, eng}});
  EXPECT_EQ(run(htmCelLsn, {{g, true}}, 2, 1), " 英語");
  EXPECT_EQ(run(htmCelLsn, {{g, true}}, 3, 1), "");

  // A name never breaks the markup.
  gData.ClassTbl[1].Name = "a<b>&\"c";
  EXPECT_EQ(run(htmCelCls, {{l11, false}}), " a&lt;b&gt;&amp;&quot;c");
  // The ID takes another path than the names, inside a font tag that is written even with colours
  // off, so its escaping is checked separately.
  gData.JyugyoTbl[l11].Jid = "<i>";
  EXPECT_EQ(run(htmCelID, {{l11, false}}), " <font color=\"#000000\"> &lt;i&gt;</font>");
}

}  // namespace
}  // namespace hm
