#include "common/options/optmark.h"

#include "common/edition.h"
#include "common/globals.h"
#include "common/hmewrite.h"

namespace hm {

OptFileWatch::OptFileWatch() : before_(fHmeOptionText()) {}

OptFileWatch::~OptFileWatch() {
  if (fHmeOptionText() == before_) return;
  gData.DataChanged = 1;
  if (gEdition.fileChanged) gEdition.fileChanged();
}

}  // namespace hm
