/*
 * Compares the timetable file's option text before and after an action and marks the timetable
 * changed when the two differ.
 */
#include "common/options/optmark.h"

#include "common/edition.h"
#include "common/globals.h"
#include "common/hmewrite.h"

namespace hm {

void sFileChangeMark() {
  gData.DataChanged = 1;
  if (gEdition.fileChanged) gEdition.fileChanged();
}

OptFileWatch::OptFileWatch() : before_(fHmeOptionText()) {}

OptFileWatch::~OptFileWatch() {
  if (fHmeOptionText() != before_) sFileChangeMark();
}

}  // namespace hm
