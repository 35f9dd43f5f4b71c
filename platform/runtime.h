#pragma once
// Process services the logic calls without knowing about windows: the
// message-loop turn, the busy pointer, a random generator and a clock. The
// windows connect the hooks; tests and benchmarks override the seed and clock.
#include <cstdint>
#include <functional>

namespace hm {

// One turn of the message loop. A no-op until a hook is installed.
void DoEvents();
void setDoEventsHook(std::function<void()> hook);
// A turn of the message loop for the inner loops of long work: DoEvents when
// a few milliseconds have passed on the coarse clock since the last such
// turn (or many calls, should the clock stand still), else nothing.
// Returns whether it turned.
bool DoEventsDue();

// Nested busy pointer: the first on shows it, the last off hides it.
void hourglassOn();
void hourglassOff();
int hourglassDepth();
void setHourglassHook(std::function<void(bool busy)> hook);

namespace rng_detail {
// xoshiro256**: fast, small state, no allocation. The state lives here so
// that a draw is inlined at its caller.
struct RngState {
  uint64_t s[4] = {};
};
extern RngState gRng;
inline uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
inline uint64_t next() {
  uint64_t* s = gRng.s;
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
}  // namespace rng_detail

// Uniform random number in [0, 1); the top 53 bits give every double in
// [0, 1) on an even grid.
inline double Rnd() { return static_cast<double>(rng_detail::next() >> 11) * 0x1.0p-53; }
// Re-seeds from the clock, unless a seed override is set: then the n-th call
// after setRandomSeedOverride re-seeds from the override mixed with n, so a
// seeded run repeats exactly and still never repeats one sequence of draws.
// The first call seeds from the override itself.
void Randomize();
void setRandomSeedOverride(uint64_t seed);
void clearRandomSeedOverride();

struct LocalDateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// Wall clock and a monotonic seconds counter; both can be replaced in tests.
LocalDateTime Now();
double Timer();  // seconds since midnight, fractional
double MonotonicSeconds();
// The same clock read cheaply at a resolution of a few milliseconds.
double MonotonicCoarseSeconds();
void setClockOverride(std::function<LocalDateTime()> now, std::function<double()> monotonic);
void clearClockOverride();

}  // namespace hm
