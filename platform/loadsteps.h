#pragma once
// The opening of a window run step by step with the handler the windows have
// always had: out of memory lets pending events run and tries the same step
// again, a few times over the whole opening, then tells the user and ends the
// opening; any other failure is reported as "Load Error" with its number and
// the opening goes on with the next step.
#include <functional>
#include <string>

namespace hm {

// "Load Error " and the error number in its signed form ("Load Error  9").
std::string fLoadErrorText(int err);

class LoadSteps {
public:
  // How a step that ran out of memory is taken up again.
  enum class OnMemory {
    Retry,  // the same step runs again
    Skip,   // the opening goes on with the next step (the teacher tile list)
  };
  // Retries absorbed over one opening; the next out-of-memory failure ends it.
  static constexpr int kMemoryRetries = 6;

  explicit LoadSteps(OnMemory onMemory = OnMemory::Retry) : onMemory_(onMemory) {}

  // Runs one step. Returns false when the opening has to end (the memory box
  // was shown); every later step then does nothing and returns false too.
  bool step(const std::function<void()>& fn);
  bool ended() const { return ended_; }
  int memoryErrors() const { return memoryErrors_; }

  // Tests install a hook that runs before every step of every opening, to
  // make a window's own opening fail (null removes it).
  static void setFaultHook(std::function<void()> hook);

private:
  OnMemory onMemory_;
  int memoryErrors_ = 0;
  bool ended_ = false;
};

}  // namespace hm
