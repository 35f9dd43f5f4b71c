// Seeded creation runs: the same seed gives the same file and another seed
// another, a run never repeats a shuffle of its candidate lists, and runs
// limited by placement trials (the same work on any machine) give the saved
// results recorded in tests/data/seeded_runs.txt. A change that is meant to
// make the runs faster must leave those results as they are.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/school_gen.h"
#include "common/hmewrite.h"
#include "common/komagrid.h"
#include "common/runlog.h"
#include "common/runui.h"
#include "engine/checks/verdict/verdict_grid.h"
#include "engine/runs/kouho_waku.h"
#include "engine/runs/lhr_set.h"
#include "engine/runs/sakusei.h"
#include "engine/runs/sakusei_chk.h"
#include "engine/runs/siko.h"
#include "platform/runtime.h"
#include "tests/engine/check_fixture.h"

namespace hm {
namespace {

uint64_t fnv1a(const std::string& s) {
  uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

class SeededRunTest : public CheckTest {
protected:
  void SetUp() override {
    CheckTest::SetUp();
    // The file's header carries the save time.
    setClockOverride([] { return LocalDateTime{2026, 4, 1, 9, 0, 0}; }, nullptr);
  }
  void TearDown() override {
    setKouhoBuiltHook(nullptr);
    clearClockOverride();
    gSikoStats = SikoStats{};
    CheckTest::TearDown();
  }

  // Every piece of state a run reads, as at program start, then a generated school.
  static void school(gen::Fill fill, int classes, uint64_t seed) {
    resetGlobals();
    gPlace = PlaceRunState{};
    gSearch = SearchState{};
    gKouho = KouhoState{};
    gJun = SakuseiChkState{};
    gRunUi = RunUiState{};
    gRiyuGrid = RiyuGrid{};
    ChoiceList.clear();
    TeianMode = 0;
    sLogSet("");
    gen::sSchoolGen(classes, seed, fill);
    sKomaGridSET();
  }

  // A run from scratch as the menu starts it, stopped after `trials`
  // placement trials; the saved file's text.
  static std::string run(uint64_t seed, int64_t trials) {
    setRandomSeedOverride(seed);
    Randomize();
    gOpt.SEIGEN = 32000;  // the clock never decides
    subLHRSet();
    sKouhoWakuSET();
    gSikoStats = SikoStats{};
    gSikoStats.TrialLimit = trials;
    subSakusei(0);
    std::string text;
    EXPECT_EQ(fHmeText(false, text), 0);
    return text;
  }

  HeadlessRunUi ui;
  ScopedRunUi scopedUi{&ui};
};

TEST_F(SeededRunTest, SameSeedSameFileOtherSeedOtherFile) {
  std::vector<std::string> files;
  for (uint64_t seed : {3, 3, 4}) {
    school(gen::Fill::Full, 6, 1);
    files.push_back(run(seed, 3000));
  }
  EXPECT_EQ(files[0], files[1]);
  EXPECT_NE(files[0], files[2]);
}

// The random part of KouhoTan (every lesson slot once, after the tight
// slots) must differ between any two builds in a row.
TEST_F(SeededRunTest, NoTwoBuildsInARowShuffleAlike) {
  school(gen::Fill::Full, 6, 2);
  const int lessonSlots = 5 * 7 - 1;
  std::vector<KouhoWaku> last;
  int builds = 0, repeats = 0;
  setKouhoBuiltHook([&] {
    const std::vector<KouhoWaku>& tan = gKouho.KouhoTan;
    const int n = fKouhoCount(tan);
    ASSERT_GE(n, lessonSlots);
    std::vector<KouhoWaku> tail(tan.begin() + (n + 1 - lessonSlots), tan.begin() + n + 1);
    ++builds;
    if (tail == last) ++repeats;
    last = std::move(tail);
  });
  run(9, 20000);
  EXPECT_GT(builds, 20);
  EXPECT_EQ(repeats, 0);
}

// Ten schools of each generator, each run to a fixed number of trials; the
// saved file's hash, the pieces left and the trials made are recorded. With
// HM_WRITE_SEEDED_RUNS set the lines are written there instead of compared.
TEST_F(SeededRunTest, TrialLimitedRunsGiveTheRecordedResults) {
  std::ostringstream got;
  for (gen::Fill fill : {gen::Fill::Loose, gen::Fill::Full})
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      school(fill, 6, seed);
      const std::string text = run(seed, 20000);
      char line[128];
      std::snprintf(line, sizeof line, "%s %llu %d %lld %016llx\n", fill == gen::Fill::Full ? "full" : "loose",
                    static_cast<unsigned long long>(seed), gData.NokoriSuu,
                    static_cast<long long>(gSikoStats.Trials), static_cast<unsigned long long>(fnv1a(text)));
      got << line;
    }
  if (const char* out = std::getenv("HM_WRITE_SEEDED_RUNS")) {
    std::ofstream(out) << got.str();
    return;
  }
  std::ifstream in(std::string(HM_TEST_DATA) + "/seeded_runs.txt");
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(got.str(), want.str());
}

}  // namespace
}  // namespace hm
