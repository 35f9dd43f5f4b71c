#include "platform/loadsteps.h"

#include <new>
#include <stdexcept>
#include <utility>

#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {
// The classic numbers of the failures a step can raise besides memory.
constexpr int kErrSubscript = 9;
constexpr int kErrCall = 5;

std::function<void()>& faultHook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

std::string fLoadErrorText(int err) { return "Load Error " + Str(err); }

void LoadSteps::setFaultHook(std::function<void()> hook) { faultHook() = std::move(hook); }

bool LoadSteps::step(const std::function<void()>& fn) {
  if (ended_) return false;
  for (;;) {
    try {
      if (faultHook()) faultHook()();
      fn();
      return true;
    } catch (const std::bad_alloc&) {
      DoEvents();
      if (++memoryErrors_ <= kMemoryRetries) {
        if (onMemory_ == OnMemory::Skip) return true;
        continue;
      }
      MsgBox("メモリまたはディスクの作業領域が不足しています。処理を正常に続けられません。", MsgButtons::OK,
             MsgIcon::Critical, "memory error");
      ended_ = true;
      return false;
    } catch (const std::out_of_range&) {
      MsgBox(fLoadErrorText(kErrSubscript), MsgButtons::OK, MsgIcon::Critical, "Load Error");
      return true;
    } catch (const std::exception&) {
      MsgBox(fLoadErrorText(kErrCall), MsgButtons::OK, MsgIcon::Critical, "Load Error");
      return true;
    }
  }
}

}  // namespace hm
