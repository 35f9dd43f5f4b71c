/*
 * Implements the numbered check list and the reading of typed answers for the step dialogs. The
 * free functions work on a plain vector plus its running maximum, and JunModel wraps them with its
 * own item count and bounds. Ticks, moves and unticks keep the numbers gapless as long as they go
 * through these functions. The hand-over functions then copy the ticked items into a result list
 * whose element 0 holds the count.
 */
#include "common/junlist.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/globals.h"
#include "platform/text.h"

namespace hm {

void sKantanPickPrepare(const std::string& grade) {
  gJunList.KantanGakunen = grade;
  gJunList.KantanSenName.clear();
  // resize keeps the units already entered and fills new places with 0; index LessonCnt is valid,
  // with one spare element behind it.
  gJunList.SenJisu.resize(static_cast<std::size_t>(std::max<int>(gData.LessonCnt, 0) + 2), 0);
}

std::vector<SenItem> fJunEmpty(int count) { return std::vector<SenItem>(static_cast<std::size_t>(std::max(0, count) + 2)); }

void sJunRowsSet(int n, bool firstStep) {
  const auto v = static_cast<int16_t>(n);
  // A later step can only widen the value, so JunRows ends as the largest n of the chain.
  if (firstStep || v > gJunList.JunRows) gJunList.JunRows = v;
}

void JunModel::sInit(int count) {
  n_ = std::max(0, count);
  max_ = 0;
  sen_.assign(static_cast<std::size_t>(n_ + 2), SenItem{});
}

int JunModel::tickedCount() const {
  int m = 0;
  for (int i = 1; i <= n_; ++i) m += ticked(i) ? 1 : 0;
  return m;
}

JunTick sJunTickAt(std::vector<SenItem>& w, int16_t& max, int i, int cap) {
  if (i < 1 || i >= static_cast<int>(w.size())) return JunTick::Kept;
  SenItem& s = w[static_cast<std::size_t>(i)];
  s.ChkFlg = 1;
  if (s.JunNo >= 1) return JunTick::Kept;
  if (cap > 0 && max >= cap) return JunTick::Full;
  s.JunNo = ++max;
  return JunTick::Numbered;
}

int fJunHolder(const std::vector<SenItem>& w, int j, int last) {
  last = std::min(last, static_cast<int>(w.size()) - 1);
  for (int k = 1; k <= last; ++k)
    if (w[static_cast<std::size_t>(k)].JunNo == j) return k;
  return 0;
}

JunModel::TickResult JunModel::tick(int i) {
  if (i < 1 || i > n_) return JunTick::Kept;
  return sJunTickAt(sen_, max_, i, n_);
}

void sJunUntickAt(std::vector<SenItem>& w, int16_t& max, int i) {
  if (i < 1 || i >= static_cast<int>(w.size())) return;
  const int16_t old = w[static_cast<std::size_t>(i)].JunNo;
  w[static_cast<std::size_t>(i)].JunNo = 0;
  w[static_cast<std::size_t>(i)].ChkFlg = 0;
  // The maximum is counted afresh from the list, not just lowered by one, so max matches the
  // numbers really left.
  int16_t top = 0;
  for (std::size_t k = 1; k < w.size(); ++k) {
    // Unticking number 2 of 1, 2, 3, 4 turns 3 into 2 and 4 into 3. Without the test on old, an
    // item that had no number would pull all the others down.
    if (old >= 1 && w[k].JunNo >= old) --w[k].JunNo;  // close the gap
    top = std::max(top, w[k].JunNo);
  }
  max = top;
}

// Only ticked items between the old and new place move. With A1 B2 C3 D4, moving D to 2 makes B 3
// and C 4; moving A to 3 makes B 1 and C 2.
void sJunShiftTo(std::vector<SenItem>& w, int i, int d) {
  if (i < 1 || i >= static_cast<int>(w.size())) return;
  const int old = w[static_cast<std::size_t>(i)].JunNo;
  if (d == old) return;
  for (std::size_t k = 1; k < w.size(); ++k) {
    if (static_cast<int>(k) == i || w[k].ChkFlg != 1) continue;
    if (d < old && w[k].JunNo >= d && w[k].JunNo <= old - 1) ++w[k].JunNo;
    if (d > old && w[k].JunNo >= old + 1 && w[k].JunNo <= d) --w[k].JunNo;
  }
  w[static_cast<std::size_t>(i)].JunNo = static_cast<int16_t>(d);
}

void JunModel::untick(int i) {
  if (i < 1 || i > n_) return;
  sJunUntickAt(sen_, max_, i);
}

int16_t fJunTarget(double v, int max) {
  // Clamping comes before rounding and the cast, so a huge typed number cannot overflow int16_t.
  // 2.5 gives 2 and 3.5 gives 4.
  v = std::clamp(v, 1.0, static_cast<double>(std::max(max, 1)));
  return static_cast<int16_t>(std::nearbyint(v));  // halves to even
}

void JunModel::sJunPlace(int i, int16_t d) {
  if (i < 1 || i > n_) return;
  if (item(i).JunNo < 1)
    item(i).JunNo = d;
  else
    sJunShiftTo(sen_, i, d);
}

void JunModel::sJunMove(int i, double v) {
  if (i < 1 || i > n_ || !ticked(i)) return;
  sJunPlace(i, fJunTarget(v, max_));
}

std::string JunModel::typed(int i, std::string_view text) {
  if (i < 1 || i > n_) return {};
  const std::string t = toNarrow(text);
  if (t.empty()) {
    untick(i);
    return {};
  }
  // Ticking first gives the item a number and raises max_, which the move needs. Typing 1 for a
  // new item beside two ticked ones gives it 3, then moves it to 1 and the others to 2 and 3.
  if (!ticked(i)) tick(i);
  sJunMove(i, Val(t));
  return boxText(i);
}

std::string JunModel::boxText(int i) const {
  const int16_t j = number(i);
  return j >= 1 && j <= n_ ? std::to_string(j) : std::string{};
}

void JunModel::selectAll() {
  for (int i = 1; i <= n_; ++i) tick(i);
}

void JunModel::clearAll() {
  for (int i = 1; i <= n_; ++i) untick(i);
  max_ = 0;
}

int JunModel::tickWhere(const std::function<bool(int)>& match) {
  int hits = 0;
  for (int i = 1; i <= n_; ++i) {
    if (!match(i)) continue;
    ++hits;
    tick(i);
  }
  return hits;
}

std::vector<int16_t> JunModel::fOrder() const {
  std::vector<int16_t> list{max_};
  for (int j = 1; j <= max_; ++j) list.push_back(static_cast<int16_t>(fJunHolder(sen_, j, n_)));
  return list;
}

std::vector<SenItem> JunModel::fHandOver(int cap) const {
  std::vector<SenItem> out = fJunEmpty(n_);
  // The cap applies here and only here: the work list keeps its numbers
  // 1..MaxJun, so unticking after passing the cap loses no ticked item.
  const int16_t m = cap > 0 ? static_cast<int16_t>(std::min<int>(max_, cap)) : max_;
  const std::vector<int16_t> order = fOrder();
  // With five ticked and cap 3, elements 1 to 3 are filled and the count is 3. A number nobody
  // holds leaves its element blank but still counts.
  for (int j = 1; j <= m; ++j) {
    const int16_t k = order[static_cast<std::size_t>(j)];
    if (k != 0) out[static_cast<std::size_t>(j)] = SenItem{k, static_cast<int16_t>(j), 1, item(k).Extra};
  }
  out[0].ItemNo = m;
  return out;
}

// The count is not the last used index: items 2 and 5 ticked give a count of 2 with entries at 2
// and 5, so a reader has to scan all indexes.
std::vector<SenItem> JunModel::fHandOverByIndex() const {
  std::vector<SenItem> out = fJunEmpty(n_);
  int16_t m = 0;
  for (int i = 1; i <= n_; ++i) {
    if (!ticked(i)) continue;
    ++m;
    out[static_cast<std::size_t>(i)] = SenItem{static_cast<int16_t>(i), item(i).JunNo, 1, 0};
  }
  out[0].ItemNo = m;
  return out;
}

namespace {

bool fits16(double v) {
  return v >= std::numeric_limits<int16_t>::min() - 0.5 && v < std::numeric_limits<int16_t>::max() + 0.5;
}

}  // namespace

bool fJunFilterMatch(std::string_view text, std::string_view entry) {
  return fFoldText(text).find(fFoldText(Trim(entry))) != std::string::npos;
}

// An answer of blanks only is trimmed to nothing and so matches every name.
bool fJunSearchMatch(std::string_view name, std::string_view answer) {
  return Trim(name).find(Trim(answer)) != std::string::npos;
}

JisuAnswer fJisuAnswer(std::string_view text) { return fJisuAnswer(text, 30); }

JisuAnswer fJisuAnswer(std::string_view text, int maxUnits) {
  // Only a truly empty text cancels; one of blanks goes on and is accepted as 0 units.
  if (text.empty()) return {};
  // A sign or a letter at the start reads as 0.
  const double v = std::nearbyint(Val("0" + toNarrow(Trim(text))));
  if (!fits16(v) || v > maxUnits) return {JisuAnswer::Again, 0};
  return {JisuAnswer::Accept, static_cast<int16_t>(v)};
}

ShareAnswer fShareAnswer(std::string_view text, int classes) {
  ShareAnswer a;
  const std::string t = toNarrow(Trim(text));
  if (t.empty()) {
    a.shares.push_back(static_cast<int16_t>(classes));
    return a;
  }
  std::vector<std::string> pieces;
  std::size_t from = 0;
  // Stops at 39 pieces, so the text behind the 39th comma becomes the 40th piece whole, further
  // commas included.
  while (pieces.size() < 39) {
    const std::size_t c = t.find(',', from);
    if (c == std::string::npos) break;
    pieces.push_back(t.substr(from, c - from));
    from = c + 1;
  }
  pieces.push_back(t.substr(from));
  const std::size_t last = pieces.size() - 1;
  int sum = 0;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    // The filled value is stored back, so a run of gaps copies on: "2,,,1" reads as 2, 2, 2, 1 and
    // ",3" as 99, 3.
    if (pieces[k].empty()) pieces[k] = k == 0 || k == last ? "99" : pieces[k - 1];
    const double v = std::nearbyint(Val(pieces[k]));
    if (!fits16(v) || v < 0) return {true, {}};
    a.shares.push_back(static_cast<int16_t>(v));
    sum += static_cast<int>(v);
  }
  // Five classes with "2,1" give 2, 1, 2. A sum at or above the classes gets no extra share.
  if (sum < classes) a.shares.push_back(static_cast<int16_t>(classes - sum));
  return a;
}

}  // namespace hm
