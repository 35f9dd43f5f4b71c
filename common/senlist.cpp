#include "common/senlist.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/text.h"

namespace hm {

namespace {
bool inList(const std::vector<SenItem>& w, int i) { return i >= 1 && i < static_cast<int>(w.size()); }
}  // namespace

void sSenTick(std::vector<SenItem>& w, int16_t& n, int i) {
  if (!inList(w, i)) return;
  SenItem& e = w[i];
  e.ChkFlg = 1;
  if (e.JunNo < 1) e.JunNo = ++n;
}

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
  for (int k = 1; k <= count; ++k) {
    for (std::size_t j = 1; j < w.size(); ++j) {
      if (w[j].JunNo != k) continue;
      out[k] = w[j];
      out[k].ItemNo = static_cast<int16_t>(j);
      break;
    }
  }
  out[0].ItemNo = static_cast<int16_t>(count);
  return out;
}

}  // namespace hm
