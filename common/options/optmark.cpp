#include "common/options/optmark.h"

#include "common/globals.h"
#include "common/hmewrite.h"

namespace hm {

OptFileWatch::OptFileWatch() : before_(fHmeOptionText()) {}

OptFileWatch::~OptFileWatch() {
  if (fHmeOptionText() != before_) gData.DataChanged = 1;
}

}  // namespace hm
