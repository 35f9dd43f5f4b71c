/*
 * Exercises the list of related classes and teachers kept in gData.KanrenList, with its length in
 * KanrenCount. Entries sit at 1 to KanrenCount as kind and index pairs. The first fixture fills
 * the list by hand and runs sKanrenNarabi, which sorts, drops repeats and hidden kinds, and
 * corrects the count. The second builds a small school and lets sKanrenSET derive the list from a
 * grabbed piece or an empty teacher cell. The last test checks which form sKanrenShow opens.
 */
#include "engine/base/kanren.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/form_loader.h"
#include "platform/forms.h"
#include "tests/common/data_fixture.h"
#include "tests/engine/school_builder.h"

namespace hm {
namespace {

class KanrenTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The count is a global of its own beside gData, so it and the list are reset together.
    KanrenCount = 0;
    gData.KanrenList.clear();
  }
  void TearDown() override {
    KanrenCount = 0;
    DataTest::TearDown();
  }
  // Appends as the collectors do: grow first, then fill.
  void collect(std::initializer_list<std::pair<int, int>> items) {
    for (auto [kind, index] : items) {
      sKanrenReDim(static_cast<int16_t>(KanrenCount + 1));
      ++KanrenCount;
      gData.KanrenList[KanrenCount] = {KanrenCount, static_cast<int16_t>(kind), static_cast<int16_t>(index)};
    }
  }
  std::vector<std::pair<int, int>> shown() const {
    std::vector<std::pair<int, int>> v;
    for (int i = 1; i <= KanrenCount; ++i) {
      // Row has to equal the position after sorting too, so entries must be renumbered once they
      // have moved or been dropped.
      EXPECT_EQ(gData.KanrenList[i].Row, i);
      v.emplace_back(gData.KanrenList[i].Kind, gData.KanrenList[i].Index);
    }
    return v;
  }
};

TEST_F(KanrenTest, SortsDropsRepeatsAndHiddenKinds) {
  // Five entries become three: the second {4, 5} is a repeat and {2, 7} is of a hidden kind. The
  // rest are ordered by kind, then by index.
  collect({{4, 5}, {1, 2}, {4, 5}, {2, 7}, {1, 1}});
  sKanrenNarabi();
  using V = std::vector<std::pair<int, int>>;
  EXPECT_EQ(shown(), (V{{1, 1}, {1, 2}, {4, 5}}));  // rooms hidden by default
  EXPECT_EQ(gData.KanrenList.size(), 5u);           // 0..count + 1

  KanrenCount = 0;
  gData.KanrenList.clear();
  gOpt.TenaVFLGC = 0;
  collect({{4, 5}, {1, 2}, {4, 5}, {1, 1}});
  sKanrenNarabi();
  EXPECT_EQ(shown(), (V{{4, 5}}));
}

TEST_F(KanrenTest, OneEntryStaysAndAllHiddenEmpties) {
  // Kind 2 is hidden by default, yet a list of one entry comes back unfiltered.
  collect({{2, 3}});
  sKanrenNarabi();
  EXPECT_EQ(KanrenCount, 1);
  EXPECT_EQ(gData.KanrenList[1].Kind, 2);

  gOpt.TenaVFLGC = gOpt.TenaVFLGT = 0;
  // Nothing was cleared, so these join {2, 3} and the sort sees three entries, now of hidden kinds
  // throughout.
  collect({{1, 1}, {4, 2}});
  sKanrenNarabi();
  EXPECT_EQ(KanrenCount, 0);
}

TEST_F(KanrenTest, CountBeyondTheListIsReadAsTheList) {
  collect({{4, 1}, {1, 1}});
  // The list really holds two entries. The sort must take its limit from the list, or it would
  // read past the end.
  KanrenCount = 40;
  sKanrenNarabi();
  EXPECT_EQ(KanrenCount, 2);
}


// The list of a pop-up piece.
class KanrenSetTest : public KanrenTest {
protected:
  void SetUp() override {
    KanrenTest::SetUp();
    school::week(5, 6);
    for (int i = 0; i < 4; ++i) {
      school::addClass();
      school::addRoom();
      school::addSubject();
      school::addTeacher();
    }
  }
  KomaInfo piece(int kind, int idx, int block, int len = 0) {
    KomaInfo k;
    k.Kind = static_cast<int16_t>(kind);
    k.Index = idx;
    k.FirstKoma = static_cast<int16_t>(block);
    k.BlockLen = static_cast<int16_t>(len);
    return k;
  }
};

TEST_F(KanrenSetTest, PiecesListWhatTheirBlockInvolves) {
  using V = std::vector<std::pair<int, int>>;
  const int j = school::addJyugyo(2, 3, 1, 4, {2, 1});
  KomaInfo k = piece(1, j, 1);
  sKanrenSET(k, -1);
  EXPECT_EQ(shown(), (V{{1, 2}, {4, 4}}));  // class, then teacher
  // The piece came in with length 0. Its block covers pieces 1 and 2, so sKanrenSET writes 2 back.
  EXPECT_EQ(k.BlockLen, 2);                 // counted into the piece
  KomaInfo single = piece(1, j, 3);
  sKanrenSET(single, -1);
  EXPECT_EQ(shown(), (V{{1, 2}, {4, 4}}));

  // A group piece: only the member rows taking part.
  const int g = school::addGroup({school::row(1, 1, 1, 1, {1}), school::row(2, 1, 2, 2, {1}),
                                  school::row(3, 2, 3, 3, {2}), school::row(4, 2, 3, 4, {1})},
                                 {1, 1});
  // Row 3 is marked for piece 2 alone, so class 3 and teacher 3 are absent from the list of block
  // 1.
  KomaInfo gk = piece(2, g, 1, 1);
  sKanrenSET(gk, -1);
  EXPECT_EQ(shown(), (V{{1, 1}, {1, 2}, {1, 4}, {4, 1}, {4, 2}, {4, 4}}));

  // Every kind switched off: nothing.
  gOpt.TenaVFLGC = gOpt.TenaVFLGR = gOpt.TenaVFLGL = gOpt.TenaVFLGT = 0;
  sKanrenSET(gk, -1);
  EXPECT_EQ(KanrenCount, 0);
}

TEST_F(KanrenSetTest, AnEmptyTeacherCellListsTheTeacherAndTheClassesTaught) {
  using V = std::vector<std::pair<int, int>>;
  school::addJyugyo(3, 1, 1, 2, {1});
  school::addJyugyo(1, 1, 2, 2, {1});
  school::addJyugyo(4, 1, 2, 3, {1});
  school::addGroup({school::row(2, 1, 1, 2, {}), school::row(4, 1, 1, 1, {1})}, {1});
  KomaInfo k;
  k.Teach = 2;
  k.Day = 3;
  k.Period = 3;
  sKanrenSET(k, 0);
  // Teacher 2 has classes 3 and 1 through lessons and class 2 through a group row without marks.
  // Class 4 belongs to other teachers and stays out.
  EXPECT_EQ(shown(), (V{{1, 1}, {1, 2}, {1, 3}, {4, 2}}));
  // No view: nothing to list.
  sKanrenSET(k, -1);
  EXPECT_EQ(KanrenCount, 0);
}

TEST_F(KanrenSetTest, ShownAsAListOrAsTiles) {
  std::vector<std::string> opened;
  std::vector<std::unique_ptr<StubForm>> stubs;
  setFormShowHook([&](const std::string& name, bool) {
    opened.push_back(name);
    stubs.push_back(std::make_unique<StubForm>(name));
    return true;
  });
  gOpt.CSv3 = 1;
  sKanrenShow();
  gOpt.CSv3 = 0;
  sKanrenShow();
  // The hook captures locals by reference, so it has to go before they do.
  setFormShowHook(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{"frmTenav3", "frmJohoV"}));
  EXPECT_EQ(stubs[0]->calls, (std::vector<std::string>{"Form_Load", "Form_Paint"}));
  EXPECT_EQ(stubs[1]->calls, (std::vector<std::string>{"Form_Paint"}));
  EXPECT_EQ(stubs[0]->zOrderCount, 1);
}

}  // namespace
}  // namespace hm
