// hm-harness: headless developer tool that runs the program's file
// procedures on files from the command line, without windows. Every message
// box answers its default button, except that a failure offering Retry is
// answered Cancel: nobody is there to make the disk ready, so a retry would
// only fail again, for ever. The texts go to stderr; the settings live in
// memory for the run. Each command prints one JSON line and exits 0 on
// success, non-zero otherwise.
//
//   hm-harness roundtrip IN OUT.hme       read IN with the timetable reader
//                                          (an IN not ending in "hme", in any
//                                          case, with the older-format reader),
//                                          write it to OUT with the writer
//   hm-harness create IN.hme OUT.hme [--mode N] [--limit SECONDS] [--seed N] [--siko N] [--trials N] [--verify-passes]
//                                          a creation run as the menu starts it
//                                          (undo step, homeroom set-up,
//                                          candidate lists, subSakusei), then
//                                          the checks of bench/run_check.h;
//                                          --verify-passes runs them after
//                                          every placement pass too (kept
//                                          tables against a rebuild, fixed
//                                          pieces in place); non-zero exit
//                                          when a check fails
//   hm-harness gen N SEED OUT.hme [--full]  a generated school of N classes
//                                          (bench/school_gen.h); --full: a
//                                          lesson at every period
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/run_check.h"
#include "bench/school_gen.h"
#include "common/datainit.h"
#include "common/globals.h"
#include "common/hmdread.h"
#include "common/hmeread.h"
#include "common/hmewrite.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "common/runui.h"
#include "engine/checks/slot/hyoka.h"
#include "engine/runs/kouho_waku.h"
#include "engine/runs/lhr_set.h"
#include "engine/runs/sakusei.h"
#include "engine/runs/siko.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace hm {
namespace {

using Args = std::vector<std::string>;

class HarnessDialogs : public ScriptedDialogs {
public:
  MsgAnswer msgBox(const MsgBoxRequest& req) override {
    const MsgAnswer a = ScriptedDialogs::msgBox(req);
    return req.buttons == MsgButtons::RetryCancel ? MsgAnswer::Cancel : a;
  }
};

double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

std::string counts() {
  const TimetableData& d = gData;
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "\"classes\":%d,\"rooms\":%d,\"subjects\":%d,\"teachers\":%d,\"groups\":%d,\"lessons\":%d",
                d.ClassCnt, d.RoomCnt, d.LessonCnt, d.TeachCnt, d.SJyugyoCnt, d.JyugyoCnt);
  return buf;
}

// The program opens a file with the current reader when its name ends in
// "hme" (any case), else with the older-format reader.
bool isCurrentFormat(const std::string& path) {
  std::string tail = path.size() >= 3 ? path.substr(path.size() - 3) : path;
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == "hme";
}

int cmdRoundtrip(const Args& a) {
  if (a.size() != 2) {
    std::fprintf(stderr, "usage: hm-harness roundtrip IN.hme|IN.hmd OUT.hme\n");
    return 2;
  }
  auto t0 = std::chrono::steady_clock::now();
  const int load = isCurrentFormat(a[0]) ? fDataLoad(a[0]) : fOldDataLoad(a[0], "HCLTSJ");
  const double loadMs = msSince(t0);
  int save = -1;
  double saveMs = 0;
  if (load == 0) {
    t0 = std::chrono::steady_clock::now();
    save = fDataSave(a[1]);
    saveMs = msSince(t0);
  }
  std::printf("{\"command\":\"roundtrip\",\"load\":%d,\"save\":%d,%s,\"load_ms\":%.2f,\"save_ms\":%.2f}\n", load, save,
              counts().c_str(), loadMs, saveMs);
  return load == 0 && save == 0 ? 0 : 1;
}

// The headless windows of a run, noting when the clock starts.
class TimedRunUi : public HeadlessRunUi {
public:
  std::chrono::steady_clock::time_point clockAt{};
  bool clocked = false;
  void sRunClockStart(RunClock clock) override {
    if (!clocked) clockAt = std::chrono::steady_clock::now();
    clocked = true;
    HeadlessRunUi::sRunClockStart(clock);
  }
};

bool intArg(const std::string& s, long lo, long hi, long& out) {
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}

int cmdCreate(const Args& a) {
  const char* usage =
      "usage: hm-harness create IN.hme OUT.hme [--mode N] [--limit SECONDS] [--seed N] [--siko N] [--trials N] "
      "[--verify-passes]\n";
  if (a.size() < 2) {
    std::fprintf(stderr, "%s", usage);
    return 2;
  }
  long mode = 0, limit = -1, seed = -1, siko = -1, trials = 0;
  bool verifyPasses = false;
  for (std::size_t i = 2; i < a.size(); ++i) {
    const std::string& k = a[i];
    if (k == "--verify-passes") {
      verifyPasses = true;
      continue;
    }
    const bool hasValue = i + 1 < a.size();
    long* target = k == "--mode"     ? &mode
                   : k == "--limit"  ? &limit
                   : k == "--seed"   ? &seed
                   : k == "--siko"   ? &siko
                   : k == "--trials" ? &trials
                                     : nullptr;
    const long hi = k == "--mode" ? 4 : k == "--siko" ? 40 : k == "--limit" ? 32000 : 2147483647L;
    if (!target || !hasValue || !intArg(a[i + 1], k == "--limit" ? 1 : 0, hi, *target)) {
      std::fprintf(stderr, "%s", usage);
      return 2;
    }
    ++i;
  }

  const int load = fDataLoad(a[0]);
  if (load != 0) {
    std::printf("{\"command\":\"create\",\"load\":%d}\n", load);
    return 1;
  }
  if (siko >= 0) gOpt.SIKO = static_cast<int16_t>(siko);
  if (limit > 0) gOpt.SEIGEN = static_cast<int16_t>(limit);
  if (seed >= 0) {
    setRandomSeedOverride(static_cast<uint64_t>(seed));
    Randomize();
  }

  TimedRunUi ui;
  ScopedRunUi scopedUi(&ui);
  // Searches give the message loop a turn at every level: the countdown ticks there.
  setDoEventsHook([&ui] { ui.poll(); });
  int passChecks = 0;
  std::string passWhy;
  std::vector<check::FixedPiece> fixed;
  if (verifyPasses)
    setSikoPassEndHook([&] {
      std::string why;
      if (passWhy.empty() && !check::fRebuildMatches(&why)) passWhy = why;
      if (passWhy.empty() && !check::fFixedKept(fixed, &why)) passWhy = "fixed piece moved: " + why;
      ++passChecks;
    });

  // What the menu command does around the run.
  gData.BusyState = kBusyRun;
  sItteStepOpen();
  sItteKiokuSJyu(0);
  sItteKiokuJyu(0);
  subLHRSet();
  sKouhoWakuSET();
  fixed = check::fFixedPieces();
  long long builds = 0;
  setKouhoBuiltHook([&builds] { ++builds; });
  gSikoStats = SikoStats{};
  gSikoStats.TrialLimit = trials;
  const auto t0 = std::chrono::steady_clock::now();
  const int16_t result = subSakusei(static_cast<int16_t>(mode));
  const auto t1 = std::chrono::steady_clock::now();
  gData.BusyState = kBusyIdle;
  setDoEventsHook(nullptr);
  setSikoPassEndHook(nullptr);
  setKouhoBuiltHook(nullptr);

  std::string why;
  const bool consistent = check::fRebuildMatches(&why) && passWhy.empty();
  if (!passWhy.empty()) why = "after a pass: " + passWhy;
  std::string fixedWhy;
  const bool fixedKept = check::fFixedKept(fixed, &fixedWhy);
  const check::Remaining rest = check::fRemaining();
  int16_t redJ = 0, redS = 0;
  subAkagomaCount(redJ, redS);
  const int save = fDataSave(a[1]);

  const auto secs = [](auto from, auto to) { return std::chrono::duration<double>(to - from).count(); };
  const double prep = ui.clocked ? secs(t0, ui.clockAt) : secs(t0, t1);
  const double timed = ui.clocked ? secs(ui.clockAt, t1) : 0.0;
  std::printf(
      "{\"command\":\"create\",\"mode\":%ld,\"result\":%d,\"remaining_groups\":%d,\"remaining_blocks\":%d,"
      "\"remaining_singles\":%d,\"red_pieces\":%d,\"prep_s\":%.3f,\"timed_s\":%.3f,\"trials\":%lld,"
      "\"proposals\":%lld,\"list_builds\":%lld,\"peak_nodes\":%d,\"passes\":%lld,\"pass_checks\":%d,\"consistent\":%s,"
      "\"fixed_kept\":%s,\"save\":%d,%s}\n",
      mode, result, rest.groups, rest.blocks, rest.singles, redJ + redS, prep, timed,
      static_cast<long long>(gSikoStats.Trials), static_cast<long long>(gSikoStats.Proposals), builds, gSikoStats.PeakNodes,
      static_cast<long long>(gSikoStats.Passes), passChecks, consistent ? "true" : "false",
      fixedKept ? "true" : "false", save, counts().c_str());
  if (!consistent) std::fprintf(stderr, "inconsistent tables: %s\n", why.c_str());
  if (!fixedKept) std::fprintf(stderr, "fixed piece moved: %s\n", fixedWhy.c_str());
  return consistent && fixedKept && save == 0 ? 0 : 1;
}

int cmdGen(const Args& a) {
  long n = 0, seed = 0;
  const bool full = a.size() == 4 && a[3] == "--full";
  if ((a.size() != 3 && !full) || !intArg(a[0], 3, 120, n) || !intArg(a[1], 0, 2147483647L, seed)) {
    std::fprintf(stderr, "usage: hm-harness gen CLASSES(3-120) SEED OUT.hme [--full]\n");
    return 2;
  }
  sDataInit();
  gen::sSchoolGen(static_cast<int>(n), static_cast<uint64_t>(seed), full ? gen::Fill::Full : gen::Fill::Loose);
  sKomaGridSET();
  const int save = fDataSave(a[2]);
  std::printf("{\"command\":\"gen\",\"save\":%d,%s,\"pieces\":%d}\n", save, counts().c_str(), gData.KomaSuu);
  return save == 0 ? 0 : 1;
}

const std::map<std::string, std::function<int(const Args&)>>& commands() {
  static const std::map<std::string, std::function<int(const Args&)>> table = {
      {"create", cmdCreate},
      {"gen", cmdGen},
      {"roundtrip", cmdRoundtrip},
  };
  return table;
}

}  // namespace
}  // namespace hm

int main(int argc, char** argv) {
  using namespace hm;
  if (argc < 2 || !commands().count(argv[1])) {
    std::fprintf(stderr, "usage: hm-harness COMMAND ARGS...\ncommands:");
    for (const auto& [name, fn] : commands()) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
  }
  MemorySettingsStore settings;
  setSettingsStore(&settings);
  HarnessDialogs dialogs;
  ScopedDialogService scoped(&dialogs);
  sDataInit();
  sItteInit();
  const int rc = commands().at(argv[1])(Args(argv + 2, argv + argc));
  // The messages the program showed, for the developer.
  for (const auto& m : dialogs.shown) std::fprintf(stderr, "[%s] %s\n", m.title.c_str(), m.text.c_str());
  setSettingsStore(nullptr);
  return rc;
}
