#include "common/prnjun.h"

#include <algorithm>

#include "common/hmetoken.h"
#include "platform/text.h"

namespace hm {

void PrnJunModel::sInit(const std::vector<int16_t>& stored, const std::vector<bool>& usable) {
  n_ = std::max(0, static_cast<int>(stored.size()) - 1);
  const std::size_t size = static_cast<std::size_t>(n_) + 1;
  no_.assign(size, 0);
  flag_.assign(size, 0);
  usable_.assign(size, true);
  for (std::size_t i = 1; i < size && i < usable.size(); ++i) usable_[i] = usable[i];
  max_ = 0;
  warned_ = false;
  // The holder of each number, the first in index order.
  std::vector<int> holder(size, 0);
  for (int i = 1; i <= n_; ++i) {
    const int16_t k = stored[static_cast<std::size_t>(i)];
    if (k < 1 || k > n_ || holder[static_cast<std::size_t>(k)] != 0) continue;
    holder[static_cast<std::size_t>(k)] = i;
  }
  bool gap = false;
  for (int k = 1; k <= n_; ++k) {
    const int e = holder[static_cast<std::size_t>(k)];
    if (e != 0 && !usable_[static_cast<std::size_t>(e)]) continue;  // passed over
    if (e == 0) {
      gap = true;
      continue;
    }
    if (gap) continue;
    ++max_;
    no_[static_cast<std::size_t>(e)] = max_;
    flag_[static_cast<std::size_t>(e)] = 1;
  }
}

bool PrnJunModel::tick(int i) {
  if (i < 1 || i > n_) return false;
  const std::size_t u = static_cast<std::size_t>(i);
  if (flag_[u] == 1 && no_[u] > 0) return false;
  flag_[u] = 1;
  if (no_[u] > 0) return false;
  if (max_ >= n_) {
    if (warned_) return false;
    warned_ = true;
    return true;
  }
  no_[u] = ++max_;
  warned_ = false;
  return false;
}

void PrnJunModel::untick(int i) {
  if (i < 1 || i > n_) return;
  const std::size_t u = static_cast<std::size_t>(i);
  const int16_t r = no_[u];
  no_[u] = 0;
  flag_[u] = 0;
  if (r >= 1)
    for (int j = 1; j <= n_; ++j)
      if (no_[static_cast<std::size_t>(j)] >= r) --no_[static_cast<std::size_t>(j)];
  max_ = 0;
  for (int j = 1; j <= n_; ++j) max_ = std::max(max_, no_[static_cast<std::size_t>(j)]);
}

std::string PrnJunModel::typed(int i, const std::string& text, int shift) {
  if (i < 1 || i > n_) return "";
  const std::string t = Trim(toNarrow(text));
  if (t.empty()) {
    untick(i);
    return "";
  }
  double v = Val(t) - shift;
  if (v > max_) v = max_;
  if (v < 1) v = 1;
  int16_t d = 1;
  CInt(v, d);
  if (max_ < 1) return "";
  sMove(i, std::clamp<int16_t>(d, 1, max_));
  return std::to_string(no_[static_cast<std::size_t>(i)] + shift);
}

void PrnJunModel::sMove(int i, int16_t d) {
  const std::size_t u = static_cast<std::size_t>(i);
  const int16_t f = no_[u];
  if (f < 1 || d == f) {
    if (f < 1) no_[u] = d;
    return;
  }
  for (int j = 1; j <= n_; ++j) {
    const std::size_t w = static_cast<std::size_t>(j);
    if (j == i || flag_[w] != 1) continue;
    if (d < f && no_[w] >= d && no_[w] <= f - 1) ++no_[w];
    else if (d > f && no_[w] >= f + 1 && no_[w] <= d) --no_[w];
  }
  no_[u] = d;
}

bool PrnJunModel::selectAll() {
  bool warn = false;
  for (int i = 1; i <= n_; ++i)
    if (usable_[static_cast<std::size_t>(i)]) warn = tick(i) || warn;
  return warn;
}

void PrnJunModel::clearAll() {
  for (int i = 1; i <= n_; ++i) untick(i);
  max_ = 0;
}

std::vector<int16_t> PrnJunModel::fOrder() const {
  std::vector<int16_t> list{max_};
  for (int k = 1; k <= max_; ++k) {
    int16_t e = 0;
    for (int j = 1; j <= n_ && e == 0; ++j)
      if (no_[static_cast<std::size_t>(j)] == k) e = static_cast<int16_t>(j);
    list.push_back(e);
  }
  return list;
}

std::vector<int16_t> PrnJunModel::fStored() const {
  std::vector<int16_t> v(no_.size(), 0);
  for (int i = 1; i <= n_; ++i)
    v[static_cast<std::size_t>(i)] = flag_[static_cast<std::size_t>(i)] == 1 ? no_[static_cast<std::size_t>(i)] : 0;
  return v;
}

}  // namespace hm
