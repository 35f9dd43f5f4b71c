// Damaged timetable files that once read without complaint and then broke a
// later save or a creation run. Whatever a reader accepts must save, read
// back and save again byte for byte, and a creation run on it must keep its
// own consistency checks after every pass: the kept slot records equal a
// rebuild, and fixed pieces stay where they are.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "bench/run_check.h"
#include "common/hmdread.h"
#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/itte.h"
#include "common/runui.h"
#include "engine/runs/kouho_waku.h"
#include "engine/runs/lhr_set.h"
#include "engine/base/place_state.h"
#include "engine/runs/sakusei.h"
#include "engine/runs/sakusei_chk.h"
#include "engine/base/search_nodes.h"
#include "engine/runs/siko.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "tests/common/hme_fixture.h"
#include "tests/platform/own_temp.h"

namespace hm {
namespace {

class FileFaults : public HmeTest {
protected:
  void SetUp() override {
    HmeTest::SetUp();
    gPlace = PlaceRunState{};
    gSearch = SearchState{};
    gRunUi = RunUiState{};
    gJun = SakuseiChkState{};
    setRandomSeedOverride(20240607);
    Randomize();
    // The save time stands still (files compare byte for byte); the run's
    // clock moves a millisecond at every look, so a run of one second ends
    // after a thousand looks whatever the machine.
    setClockOverride([] { return LocalDateTime{2024, 4, 1, 9, 30, 0}; }, [this] { return now_ += 0.001; });
  }
  void TearDown() override {
    setSikoPassEndHook(nullptr);
    setDoEventsHook(nullptr);
    clearRandomSeedOverride();
    HmeTest::TearDown();
  }

  // The file text a save writes for the data in memory.
  static std::string saved() {
    std::string text;
    EXPECT_EQ(fHmeText(false, text), 0);
    return toCp932(text);
  }

  // Saves, reads back and saves again: the two saves must be the same bytes.
  void expectSaveIsFixedPoint(const std::string& what) {
    const std::string first = saved();
    writeBytes(path("again.hme"), first);
    ASSERT_EQ(fDataLoad(path("again.hme")), 0) << what;
    const std::string second = saved();
    if (first != second) {
      const std::string a = test::fOwnTempPath("hm-fault-first.hme").string();
      const std::string b = test::fOwnTempPath("hm-fault-second.hme").string();
      writeBytes(a, first);
      writeBytes(b, second);
      FAIL() << what << ": the second save differs (kept in " << a << " and " << b << ")";
    }
  }

  // A creation run as the menu starts it, checked after every pass; "" when
  // nothing was wrong, else what was found first.
  std::string checkedRun(int16_t mode) {
    gOpt.SEIGEN = 1;
    gData.BusyState = kBusyRun;
    sItteStepOpen();
    sItteKiokuSJyu(0);
    sItteKiokuJyu(0);
    subLHRSet();
    sKouhoWakuSET();
    const std::vector<check::FixedPiece> fixed = check::fFixedPieces();
    std::string why;
    setSikoPassEndHook([&] {
      if (why.empty()) check::fRebuildMatches(&why);
      if (why.empty() && !check::fFixedKept(fixed, &why)) why = "fixed piece moved: " + why;
    });
    subSakusei(mode);
    setSikoPassEndHook(nullptr);
    gData.BusyState = kBusyIdle;
    if (why.empty()) check::fRebuildMatches(&why);
    if (why.empty() && !check::fFixedKept(fixed, &why)) why = "fixed piece moved: " + why;
    return why;
  }

  static std::string fixture(const std::string& name) { return std::string(HM_TEST_DATA) + "/" + name; }

  HeadlessRunUi ui;
  ScopedRunUi scopedUi{&ui};
  double now_ = 0;
};

TEST_F(FileFaults, DamagedFixturesReadSaveAsTheyReopenAndRunConsistently) {
  struct Case {
    const char* file;
    bool loads;
  };
  const Case cases[] = {
      {"base3.hme", true},
      // A "-1" grid cell once shifted the rest of its grid at every save.
      {"grid_negative_cell.hme", true},
      // A class name with a line break changed the teacher line after it at the second save.
      {"class_name_linebreak.hme", true},
      // A piece joining a block it does not follow, pieces whose blocks
      // disagree with the slot records, a lesson piece in a group's state.
      {"engine_koma_joins_block.hme", true},
      {"engine_record_grids_differ.hme", true},
      {"engine_fixed_koma_moved.hme", true},
      // A group's own number naming another group, a negative own number:
      // repaired. A group piece beyond its block: refused.
      {"hmd_group_own_number.hmd", true},
      {"hmd_negative_own_number.hmd", true},
      {"hmd_group_koma_beyond_block.hmd", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    sDataInit();
    dialogs.shown.clear();
    const std::string name = c.file;
    const int r = name.ends_with(".hmd") ? fOldDataLoad(fixture(name), "HCLTSJ") : fDataLoad(fixture(name));
    if (!c.loads) {
      EXPECT_NE(r, 0);
      ASSERT_EQ(dialogs.shown.size(), 1u);
      EXPECT_EQ(dialogs.shown[0].title, "時間割ファイル読み込みエラー");
      continue;
    }
    ASSERT_EQ(r, 0);
    EXPECT_TRUE(dialogs.shown.empty());
    expectSaveIsFixedPoint(name);
    EXPECT_EQ(checkedRun(0), "");
  }
}

TEST_F(FileFaults, NegativeGridCellReadsAsZeroAndKeepsTheGridInPlace) {
  ASSERT_EQ(fDataLoad(fixture("base3.hme")), 0);
  const std::string clean = saved();
  ASSERT_EQ(fDataLoad(fixture("grid_negative_cell.hme")), 0);
  const std::string damaged = saved();
  // The two files differ in the one cell only: "01" there became "00".
  ASSERT_EQ(clean.size(), damaged.size());
  std::size_t diffs = 0;
  for (std::size_t i = 0; i < clean.size(); ++i) diffs += clean[i] != damaged[i];
  EXPECT_EQ(diffs, 1u);
}

// Damaged copies of a placed school: piece lines changed (days, periods,
// states, block numbers and heads), now and then a number anywhere else.
// Every copy that reads saves as it reopens, and a run on it keeps its checks.
TEST_F(FileFaults, DamagedPiecesThatReadKeepTheRunConsistent) {
  // Sanitizer builds run this too: a few hundred copies, short runs.
  constexpr int kCopies = 240;
  // The placed six-class school the damaged fixtures come from: one of
  // them with its changed piece line put back.
  std::string text;
  ASSERT_EQ(fReadTextCp932(fixture("engine_fixed_koma_moved.hme"), text), 0);
  const std::size_t fixedAt = text.find("\r\n5,5,49,4,4\r\n");
  ASSERT_NE(fixedAt, std::string::npos);
  text.replace(fixedAt, 14, "\r\n5,5,10,4,4\r\n");
  writeBytes(path("base.hme"), toCp932(text));
  ASSERT_EQ(fDataLoad(path("base.hme")), 0);
  const std::string base = saved();

  // Where the piece lines are: five numbers between the groups and the slot records.
  std::vector<std::pair<std::size_t, std::size_t>> pieceLines;
  const std::size_t from = base.find("\"SJYUGYO:\""), to = base.find("\"J-CLASS:\"");
  for (std::size_t p = from; p < to;) {
    const std::size_t e = base.find("\r\n", p);
    const std::string line = base.substr(p, e - p);
    if (std::count(line.begin(), line.end(), ',') == 4 && line.find('"') == std::string::npos)
      pieceLines.emplace_back(p, e);
    p = e + 2;
  }
  ASSERT_GT(pieceLines.size(), 100u);

  std::mt19937 rng(20240901);
  auto rnd = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  static const int kValues[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 16, 17, 20, 21, 22, 23, 30, 31, 33, 40, 41, 43, 49};
  int loaded = 0;
  for (int n = 0; n < kCopies; ++n) {
    std::string s = base;
    for (int k = rnd(1, 2); k > 0; --k) {
      const auto [b, e] = pieceLines[static_cast<std::size_t>(rnd(0, static_cast<int>(pieceLines.size()) - 1))];
      std::vector<std::string> items;
      for (std::size_t p = b; p <= e;) {
        const std::size_t c = std::min(s.find(',', p), e);
        items.push_back(s.substr(p, c - p));
        p = c + 1;
      }
      items[static_cast<std::size_t>(rnd(0, 4))] = std::to_string(kValues[rnd(0, std::size(kValues) - 1)]);
      std::string line = items[0];
      for (std::size_t i = 1; i < items.size(); ++i) line += "," + items[i];
      s.replace(b, e - b, line);
      // Lines after this one moved; take the next from the same copy only
      // where it still stands.
      if (line.size() != e - b) break;
    }
    if (rnd(0, 3) == 0) {
      // A number anywhere: a count, a reference, a slot entry, a grid cell.
      std::size_t b = s.find_first_of("0123456789", static_cast<std::size_t>(rnd(0, static_cast<int>(s.size()) - 1)));
      if (b != std::string::npos) {
        if (b > 0 && s[b - 1] == '-') --b;
        const std::size_t e = s.find_first_not_of("0123456789", b + 1);
        s.replace(b, (e == std::string::npos ? s.size() : e) - b, std::to_string(kValues[rnd(0, std::size(kValues) - 1)]));
      }
    }
    writeBytes(path("in.hme"), s);
    SCOPED_TRACE("copy " + std::to_string(n));
    if (fDataLoad(path("in.hme")) != 0) continue;
    ++loaded;
    expectSaveIsFixedPoint("copy " + std::to_string(n));
    const std::string why = checkedRun(static_cast<int16_t>(n % 4));
    if (!why.empty()) {
      const std::string kept = test::fOwnTempPath("hm-fault-run.hme").string();
      writeBytes(kept, s);
      FAIL() << why << " (the copy is kept in " << kept << ")";
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(loaded, kCopies / 2);
}

}  // namespace
}  // namespace hm
