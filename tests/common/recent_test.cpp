/*
 * Checks the recent file list and the last-file setting that goes with it. The tests add and
 * remove paths, then read the result back through the list, the stored settings and the global
 * state. SetUp puts a fresh RecentState in place after the base fixture, so no path held in
 * gRecent carries over from one test to the next.
 */
#include "common/recent.h"

#include <gtest/gtest.h>

#include "tests/common/data_fixture.h"

namespace hm {
namespace {

class Recent : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    gRecent = RecentState{};
  }
};

using List = std::vector<std::string>;

TEST_F(Recent, NewPathsGoOnTopAndAKnownOneMovesUp) {
  sRecentAdd("/a.hme");
  sRecentAdd("/b.hme");
  sRecentAdd("/c.hme");
  EXPECT_EQ(fRecentList(), (List{"/c.hme", "/b.hme", "/a.hme"}));
  sRecentAdd("/a.hme");
  EXPECT_EQ(fRecentList(), (List{"/a.hme", "/c.hme", "/b.hme"}));
  sRecentAdd("/a.hme");
  EXPECT_EQ(fRecentList(), (List{"/a.hme", "/c.hme", "/b.hme"}));
  sRecentAdd("/A.hme");  // letter case counts
  EXPECT_EQ(fRecentList().size(), 4u);
  EXPECT_EQ(get("USER", "LastFile"), "/A.hme");
  EXPECT_EQ(gRecent.LastFile, "/A.hme");
  // An empty path is not listed: the count stays at the four paths added above.
  sRecentAdd("");
  EXPECT_EQ(fRecentList().size(), 4u);
}

TEST_F(Recent, AFullListDropsTheOldest) {
  // The limit comes from the stored settings. With 3, adding /4 pushes out /1, the oldest.
  put("Recent", "Max", "3");
  for (const char* p : {"/1", "/2", "/3", "/4"}) sRecentAdd(p);
  EXPECT_EQ(fRecentList(), (List{"/4", "/3", "/2"}));
}

TEST_F(Recent, RemovalAsksAndMovesTheLaterEntriesUp) {
  for (const char* p : {"/1", "/2", "/3", "/4"}) sRecentAdd(p);
  // The answers are used in order: the No makes the first removal return false and leaves all four
  // entries, the Yes lets the second go through.
  dialogs.msgAnswers = {MsgAnswer::No, MsgAnswer::Yes};
  EXPECT_FALSE(sRecentDel("/3"));
  EXPECT_EQ(fRecentList().size(), 4u);
  EXPECT_TRUE(sRecentDel("/3"));
  EXPECT_EQ(fRecentList(), (List{"/4", "/2", "/1"}));
  EXPECT_EQ(dialogs.shown.back().text, "/3を最近扱ったファイルリストから削除しますか");
  EXPECT_EQ(dialogs.shown.back().title, "削除の確認");

  dialogs.msgAnswers = {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes};
  sRecentDel("/4");
  EXPECT_EQ(get("USER", "LastFile"), "");  // it was the last file
  sRecentDel("/2");
  sRecentDel("/1");
  EXPECT_EQ(get("Recent", "Num"), "0");
  EXPECT_TRUE(fRecentList().empty());
}

}  // namespace
}  // namespace hm
