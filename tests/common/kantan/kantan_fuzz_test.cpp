// Damaged ".hmx" files: small mutations of a small fixture (cut lines, flipped
// bytes, broken code-page sequences, NUL, long lines and lists, huge numbers).
// Every read ends with rows whose every reference lies within its list, units
// within 0..32, and the registration makes lessons and groups of real classes.
// The rows a read left save to a file that reopens and saves to the same bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "common/kantan/kantanload.h"
#include "common/kantan/kantanreg.h"
#include "common/kantan/kantanrow.h"
#include "common/kantan/kantansave.h"
#include "tests/common/fuzz_mutate.h"
#include "tests/common/kantan/kantan_fixture.h"

namespace hm {
namespace {

class KantanFuzz : public KantanTest {};

std::string bytesOf(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string mutate(std::string s, std::mt19937& rng) {
  static const std::string kPieces[] = {":", ",", "\x81\x41", "\"", "\r\n", "\n", "\x81", "\xFF", std::string(1, '\0'),
                                        "-", "\x82\x50", "\t", "99999999999", "-7", "1e9", std::string(2000, ','),
                                        std::string(500, ':'), "\x88\xEA\x94\x4E", " ", " ,x"};
  return test::fFuzzMutate(std::move(s), rng, kPieces);
}

TEST_F(KantanFuzz, EveryReadLeavesUsableRows) {
  const std::vector<std::string> fixture = {"１年:国語,数学:先生Ａ,先生Ｂ:4②:選択:1-2,3-4:ID:1",
                                            "２年:数学:担任:3::1 ,2:", "学年なし:国語:ダミー:2:::", ":国語:先生Ｃ:①:::",
                                            "１年:理科:先生Ａ:2:選択::"};
  std::string bytes;
  for (const std::string& l : fixture) bytes += toCp932(l) + "\r\n";
  const TimetableData base = gData;
  const std::string path = (dir / "f.hmx").string();
  std::mt19937 rng(2718);
  int shown = 0;
  constexpr int kRounds = 600;
  for (int r = 0; r < kRounds && !HasFailure(); ++r) {
    const std::string m = mutate(bytes, rng);
    // A plain write: the atomic save syncs every file, too slow for hundreds.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(m.data(), static_cast<std::streamsize>(m.size()));
    gData = base;
    dialogs.shown.clear();
    sKantanLoad(path);
    shown += !dialogs.messages().empty();
    const TimetableData& d = gData;
    ASSERT_GE(static_cast<int>(d.LessonTbl.size()), d.LessonCnt + 1);
    ASSERT_GE(static_cast<int>(d.KomaSlotL.size()), d.LessonCnt + 1);
    ASSERT_GE(static_cast<int>(d.TeachTbl.size()), d.TeachCnt + 1);
    ASSERT_GE(static_cast<int>(d.KomaSlotT.size()), d.TeachCnt + 1);
    ASSERT_EQ(gKantanN.KantanSName.at(0), "");
    for (const KantanNRec& k : rows()) {
      EXPECT_TRUE(k.Gakunen >= 0 && k.Gakunen <= 19) << "round " << r;
      EXPECT_TRUE(k.Lesson >= 0 && k.Lesson <= d.LessonCnt) << "round " << r;
      EXPECT_TRUE(k.Teach >= 0 && k.Teach <= d.TeachCnt) << "round " << r;
      EXPECT_TRUE(k.Tani >= 0 && k.Tani <= 32) << "round " << r;
      EXPECT_TRUE(k.SNo >= 0 && k.SNo < static_cast<int>(gKantanN.KantanSName.size())) << "round " << r;
    }
    // Save, reopen, save: the same bytes, and the same rows as the first open.
    const std::vector<KantanNRec> opened = rows();
    const std::string first = (dir / "first.hmx").string(), second = (dir / "second.hmx").string();
    ASSERT_EQ(fKantanSave(first), 0);
    sKantanLoad(first);
    ASSERT_EQ(fKantanSave(second), 0);
    EXPECT_EQ(bytesOf(first), bytesOf(second)) << "round " << r;
    // (A grade name the reader did not know is written as the grade it gave,
    // so only the incomplete mark of such a row may change.)
    std::vector<KantanNRec> reopened = rows();
    for (std::size_t i = 0; i < reopened.size() && i < opened.size(); ++i)
      if (opened[i].Gakunen == 0) reopened[i].Incomplete = opened[i].Incomplete;
    EXPECT_EQ(reopened, opened) << "round " << r;
    // What was read registers into lessons and groups of existing classes.
    gKantanN.JyufukuAns = 1;
    sKantanJyuSET();
    sKantanSJyuSET();
    for (int i = 1; i <= d.JyugyoCnt; ++i)
      EXPECT_TRUE(d.JyugyoTbl[i].Class >= 1 && d.JyugyoTbl[i].Class <= d.ClassCnt) << "round " << r;
    for (int i = 1; i <= d.SJyugyoCnt; ++i) {
      const SJyugyoRec& g = d.SJyugyoTbl[i];
      EXPECT_TRUE(g.RowCnt >= 1 && g.RowCnt <= kKantanSRowsMax) << "round " << r;
      for (int k = 1; k <= g.RowCnt; ++k) EXPECT_TRUE(g.Rows[k].Class >= 1 && g.Rows[k].Class <= d.ClassCnt);
    }
  }
  // The mutations reach both whole reads and read errors.
  EXPECT_GT(shown, kRounds / 20);
  EXPECT_LT(shown, kRounds * 9 / 10);
}

}  // namespace
}  // namespace hm
