#include "common/senlist.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/text.h"

namespace hm {

namespace {
bool inList(const std::vector<SenItem>& w, int i) { return i >= 1 && i < static_cast<int>(w.size()); }
}  // namespace

void sSenTick(std::vector<SenItem>& w, int16_t& n, int i) { sJunTickAt(w, n, i, 0); }

void subJunTsume(std::vector<SenItem>& w, int16_t& n, int i) { sJunUntickAt(w, n, i); }

void subJunIdou(std::vector<SenItem>& w, int i, int p) { sJunShiftTo(w, i, p); }

int16_t fSenJunType(std::vector<SenItem>& w, int16_t& n, int i, std::string_view text) {
  if (!inList(w, i)) return 0;
  const std::string t = Trim(toNarrow(text));
  if (t.empty()) {
    subJunTsume(w, n, i);
    return 0;
  }
  const int16_t p = fJunTarget(Val(t), n);
  subJunIdou(w, i, p);
  return p;
}

std::vector<SenItem> fSenOrdered(const std::vector<SenItem>& w, int count, int size) {
  std::vector<SenItem> out(static_cast<std::size_t>(std::max(size, count + 1)));
  // Unlike JunModel's hand-over, the entry goes on whole (its own tick
  // flag), and the count is the caller's: the exam windows cut it to 40.
  for (int k = 1; k <= count; ++k) {
    const int j = fJunHolder(w, k, static_cast<int>(w.size()) - 1);
    if (j == 0) continue;
    out[static_cast<std::size_t>(k)] = w[static_cast<std::size_t>(j)];
    out[static_cast<std::size_t>(k)].ItemNo = static_cast<int16_t>(j);
  }
  out[0].ItemNo = static_cast<int16_t>(count);
  return out;
}

}  // namespace hm
