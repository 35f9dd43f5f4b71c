#include "platform/runtime.h"

#include <chrono>
#include <ctime>
#include <time.h>
#include <utility>

namespace hm {
namespace {

constexpr uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

constexpr void seedWith(uint64_t (&rng)[4], uint64_t seed) {
  for (auto& word : rng) word = splitmix64(seed);
}

constexpr rng_detail::RngState seeded(uint64_t seed) {
  rng_detail::RngState r;
  seedWith(r.s, seed);
  return r;
}

// The logic runs on one thread (the message loop's); these services keep no locks.
struct RuntimeState {
  std::function<void()> doEventsHook;
  std::function<void(bool)> hourglassHook;
  int hourglass = 0;

  bool seedOverridden = false;
  uint64_t seedOverride = 0;
  uint64_t seededCalls = 0;  // Randomize calls since the override was set

  std::function<LocalDateTime()> nowOverride;
  std::function<double()> monotonicOverride;

  double nextTurn = 0;  // coarse-clock time of the next due turn
  int callsSinceTurn = 0;
};

RuntimeState& state() {
  static RuntimeState s;
  return s;
}

LocalDateTime localFrom(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace

void DoEvents() {
  auto& s = state();
  if (s.doEventsHook) s.doEventsHook();
}

void setDoEventsHook(std::function<void()> hook) { state().doEventsHook = std::move(hook); }

bool DoEventsDue() {
  constexpr double kTurnGap = 0.002;  // seconds of work between turns
  constexpr int kTurnCalls = 256;     // turns even when the clock stands still
  auto& s = state();
  if (++s.callsSinceTurn < kTurnCalls) {
    const double now = MonotonicCoarseSeconds();
    if (now < s.nextTurn) return false;
    s.nextTurn = now + kTurnGap;
  }
  s.callsSinceTurn = 0;
  DoEvents();
  return true;
}

void hourglassOn() {
  auto& s = state();
  if (++s.hourglass == 1 && s.hourglassHook) s.hourglassHook(true);
}

void hourglassOff() {
  auto& s = state();
  // An extra off (after an error path already restored the pointer) is harmless.
  if (s.hourglass == 0) return;
  if (--s.hourglass == 0 && s.hourglassHook) s.hourglassHook(false);
}

int hourglassDepth() { return state().hourglass; }

void setHourglassHook(std::function<void(bool busy)> hook) { state().hourglassHook = std::move(hook); }

namespace rng_detail {
// Until Randomize is called the sequence is the same in every run.
constinit RngState gRng = seeded(0x5EED5EED2024ULL);
}  // namespace rng_detail
using rng_detail::gRng;
using rng_detail::rotl;

void Randomize() {
  auto& s = state();
  if (s.seedOverridden) {
    // Each call takes the next seed of the override's sequence: the run
    // repeats bit for bit, yet no two re-seeds give the same draws (a run
    // that rebuilds its candidate lists would otherwise repeat one shuffle).
    seedWith(gRng.s, s.seedOverride ^ (s.seededCalls++ * 0xD1B54A32D192ED03ULL));
    return;
  }
  const auto wall = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const auto mono = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  seedWith(gRng.s, wall ^ rotl(mono, 32));
}

void setRandomSeedOverride(uint64_t seed) {
  auto& s = state();
  s.seedOverridden = true;
  s.seedOverride = seed;
  s.seededCalls = 0;
}

void clearRandomSeedOverride() { state().seedOverridden = false; }

LocalDateTime Now() {
  auto& s = state();
  if (s.nowOverride) return s.nowOverride();
  return localFrom(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

double Timer() {
  auto& s = state();
  if (s.nowOverride) {
    const LocalDateTime t = s.nowOverride();
    return t.hour * 3600.0 + t.minute * 60.0 + t.second;
  }
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  const LocalDateTime t = localFrom(secs);
  const double frac =
      std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(secs)).count();
  return t.hour * 3600.0 + t.minute * 60.0 + t.second + frac;
}

double MonotonicSeconds() {
  auto& s = state();
  if (s.monotonicOverride) return s.monotonicOverride();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double MonotonicCoarseSeconds() {
  auto& s = state();
  if (s.monotonicOverride) return s.monotonicOverride();
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void setClockOverride(std::function<LocalDateTime()> now, std::function<double()> monotonic) {
  auto& s = state();
  s.nowOverride = std::move(now);
  s.monotonicOverride = std::move(monotonic);
}

void clearClockOverride() { setClockOverride(nullptr, nullptr); }

}  // namespace hm
