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

// Nested busy pointer: the first on shows it, the last off hides it.
void hourglassOn();
void hourglassOff();
int hourglassDepth();
void setHourglassHook(std::function<void(bool busy)> hook);

// Uniform random number in [0, 1).
double Rnd();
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
void setClockOverride(std::function<LocalDateTime()> now, std::function<double()> monotonic);
void clearClockOverride();

}  // namespace hm
