#include "platform/runtime.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace hm {
namespace {

uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

void seedWith(uint64_t (&rng)[4], uint64_t seed) {
  for (auto& word : rng) word = splitmix64(seed);
}

// The logic runs on one thread (the message loop's); these services keep no locks.
struct RuntimeState {
  std::function<void()> doEventsHook;
  std::function<void(bool)> hourglassHook;
  int hourglass = 0;

  uint64_t rng[4] = {};
  bool seedOverridden = false;
  uint64_t seedOverride = 0;
  uint64_t seededCalls = 0;  // Randomize calls since the override was set

  std::function<LocalDateTime()> nowOverride;
  std::function<double()> monotonicOverride;

  // Until Randomize is called the sequence is the same in every run.
  RuntimeState() { seedWith(rng, 0x5EED5EED2024ULL); }
};

RuntimeState& state() {
  static RuntimeState s;
  return s;
}

uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// xoshiro256**: fast, small state, no allocation.
uint64_t nextRandom() {
  auto& s = state().rng;
  const uint64_t result = rotl(s[1] * 5, 7) * 9;
  const uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = rotl(s[3], 45);
  return result;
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

double Rnd() {
  // The top 53 bits give every double in [0, 1) on an even grid.
  return static_cast<double>(nextRandom() >> 11) * 0x1.0p-53;
}

void Randomize() {
  auto& s = state();
  if (s.seedOverridden) {
    // Each call takes the next seed of the override's sequence: the run
    // repeats bit for bit, yet no two re-seeds give the same draws (a run
    // that rebuilds its candidate lists would otherwise repeat one shuffle).
    seedWith(s.rng, s.seedOverride ^ (s.seededCalls++ * 0xD1B54A32D192ED03ULL));
    return;
  }
  const auto wall = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const auto mono = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  seedWith(s.rng, wall ^ rotl(mono, 32));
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

void setClockOverride(std::function<LocalDateTime()> now, std::function<double()> monotonic) {
  auto& s = state();
  s.nowOverride = std::move(now);
  s.monotonicOverride = std::move(monotonic);
}

void clearClockOverride() { setClockOverride(nullptr, nullptr); }

}  // namespace hm
