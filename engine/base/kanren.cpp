#include "engine/base/kanren.h"

#include <algorithm>

#include "common/globals.h"
#include "platform/runtime.h"

namespace hm {

namespace {

bool kindShown(int kind) {
  switch (kind) {
    case 1:
      return gOpt.TenaVFLGC != 0;
    case 2:
      return gOpt.TenaVFLGR != 0;
    case 3:
      return gOpt.TenaVFLGL != 0;
    case 4:
      return gOpt.TenaVFLGT != 0;
    default:
      return false;
  }
}

bool after(const KanrenRec& a, const KanrenRec& b) {
  return a.Kind > b.Kind || (a.Kind == b.Kind && a.Index > b.Index);
}

}  // namespace

void sKanrenReDim(int16_t n) {
  gData.KanrenList.resize(static_cast<std::size_t>(std::max<int>(n, 0)) + 1);
  DoEvents();
}

void sKanrenNarabi() {
  std::vector<KanrenRec>& list = gData.KanrenList;
  // A count beyond the list (a collector that did not grow it) is read as the list.
  const int n = std::min<int>(KanrenCount, static_cast<int>(list.size()) - 1);
  if (n < 2) return;

  // Kind and index move; the position numbers stay with their places.
  for (int k = 1; k <= n - 1; ++k)
    for (int j = n - 1; j >= k; --j)
      if (after(list[j], list[j + 1])) {
        std::swap(list[j].Kind, list[j + 1].Kind);
        std::swap(list[j].Index, list[j + 1].Index);
      }

  int c = 0;
  for (int i = 1; i <= n; ++i) {
    const bool repeat = i > 1 && list[i].Kind == list[i - 1].Kind && list[i].Index == list[i - 1].Index;
    if (repeat || !kindShown(list[i].Kind)) continue;
    ++c;
    list[c].Kind = list[i].Kind;
    list[c].Index = list[i].Index;
    list[c].Row = static_cast<int16_t>(c);
  }
  KanrenCount = static_cast<int16_t>(c);
  list.resize(static_cast<std::size_t>(c) + 2);
  DoEvents();
}

}  // namespace hm
