/*
 * Turns a size ratio, an entry number and a page capacity into page, cell, box and font values for
 * paged check lists; only the ratio comes from the settings store, the rest is plain arithmetic on
 * the arguments.
 */
#include "common/checklist.h"

#include "common/globals.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

int16_t fCheckListRatio(const char* key) {
  const int16_t r = GetSettingInt(kAppName, "SIZE", key, kListMiddle);
  return r == kListSmall || r == kListLarge ? r : kListMiddle;
}

int fCheckListPages(int n, int perPage) {
  if (perPage < 1 || n < 1) return 1;
  return (n + perPage - 1) / perPage;
}

int fCheckListPage(int i, int perPage) { return perPage < 1 ? 1 : (i - 1) / perPage + 1; }

// With 40 per page and 20 rows, entry 65 gives k = 24, so column 1, row 4.
CheckListCell fCheckListCell(int i, int perPage, int rows) {
  if (perPage < 1 || rows < 1 || i < 1) return {};
  const int k = (i - 1) % perPage;
  return {k / rows, k % rows};
}

CheckListBox fCheckListBox(int ratio, double w, double h, double largeExtra) {
  CheckListBox b;
  // Size 13 with w 1650 and largeExtra 200 gives 2145 + 50 + 200 = 2395.
  b.width = ratio * w / 10 + (ratio != kListMiddle ? 50 : 0) + (ratio == kListLarge ? largeExtra : 0);
  b.height = ratio * h / 10;
  b.fontScale = ratio / 10.0;
  return b;
}

CheckListName fCheckListName(std::string_view trimmedName) { return fCheckListName(Len(trimmedName)); }

CheckListName fCheckListName(int n) {
  CheckListName r;
  if (n >= 6) {
    r.tooltip = true;
    r.shrink = 2;
  }
  if (n >= 9) r.shrink += 1.5;
  return r;
}

}  // namespace hm
