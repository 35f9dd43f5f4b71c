/*
 * Lays remembered numbers, entities not offered and a once-only warning over JunModel, which does
 * the numbering itself. sInit must run first, as it sizes the flags that selectAll reads; fStored
 * returns a vector that a later sInit can take.
 */
#include "common/prnjun.h"

#include <algorithm>

#include "platform/text.h"

namespace hm {

void PrnJunModel::sInit(const std::vector<int16_t>& stored, const std::vector<bool>& usable) {
  JunModel::sInit(static_cast<int>(stored.size()) - 1);
  const std::size_t size = static_cast<std::size_t>(n_) + 1;
  usable_.assign(size, true);
  for (std::size_t i = 1; i < size && i < usable.size(); ++i) usable_[i] = usable[i];
  warned_ = false;
  // The holder of each number, the first in index order.
  std::vector<int> holder(size, 0);
  for (int i = 1; i <= n_; ++i) {
    const int16_t k = stored[static_cast<std::size_t>(i)];
    if (k < 1 || k > n_ || holder[static_cast<std::size_t>(k)] != 0) continue;
    holder[static_cast<std::size_t>(k)] = i;
  }
  bool gap = false;
  // Stored 2, 1, 4, 2 for entities 1 to 4: entity 2 gets 1 and entity 1 gets 2; number 3 has no
  // holder, so entity 3 is dropped, and entity 4 lost its repeated 2 above.
  for (int k = 1; k <= n_; ++k) {
    const int e = holder[static_cast<std::size_t>(k)];
    if (e != 0 && !usable_[static_cast<std::size_t>(e)]) continue;  // passed over
    if (e == 0) {
      gap = true;
      continue;
    }
    if (gap) continue;
    SenItem& s = item(e);
    // Counted apart from k, so the numbers close up over a holder that is passed over.
    s.JunNo = ++max_;
    s.ChkFlg = 1;
  }
}

bool PrnJunModel::tick(int i) {
  switch (JunModel::tick(i)) {
    case JunTick::Numbered:
      warned_ = false;
      return false;
    case JunTick::Full:
      if (warned_) return false;
      warned_ = true;
      return true;
    default:
      return false;
  }
}

std::string PrnJunModel::typed(int i, const std::string& text, int shift) {
  if (i < 1 || i > n_) return "";
  const std::string t = Trim(toNarrow(text));
  if (t.empty()) {
    untick(i);
    return "";
  }
  // Nothing to move to while no number is handed out.
  if (max_ < 1) return "";
  // With shift 5 and max_ 3, the text "7" asks for number 2 and the box shows "7" again.
  sJunPlace(i, fJunTarget(Val(t) - shift, max_));
  return std::to_string(number(i) + shift);
}

void PrnJunModel::sMove(int i, int16_t d) { sJunPlace(i, d); }

bool PrnJunModel::selectAll() {
  bool warn = false;
  for (int i = 1; i <= n_; ++i)
    if (usable_[static_cast<std::size_t>(i)]) warn = tick(i) || warn;
  return warn;
}

std::vector<int16_t> PrnJunModel::fStored() const {
  std::vector<int16_t> v(static_cast<std::size_t>(n_) + 1, 0);
  for (int i = 1; i <= n_; ++i) v[static_cast<std::size_t>(i)] = ticked(i) ? number(i) : 0;
  return v;
}

}  // namespace hm
