#pragma once
// A small random change of a file's bytes, as the readers' fuzz tests make
// them: one to three edits, each a flipped byte, an inserted piece (from the
// test's own list of troublesome texts), a cut, the end cut short or a run
// repeated. Only the first limit bytes are edited where a limit is given.
// The same generator state gives the same change.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <random>
#include <string>

namespace hm::test {

template <class Pieces>
std::string fFuzzMutate(std::string s, std::mt19937& rng, const Pieces& pieces,
                        std::size_t limit = std::string::npos) {
  auto rnd = [&](std::size_t lo, std::size_t hi) { return std::uniform_int_distribution<std::size_t>(lo, hi)(rng); };
  const int edits = static_cast<int>(rnd(1, 3));
  for (int e = 0; e < edits; ++e) {
    const std::size_t pos = s.empty() ? 0 : rnd(0, std::min(limit, s.size()) - 1);
    switch (rnd(0, 4)) {
      case 0:
        if (!s.empty()) s[pos] = static_cast<char>(rnd(0, 255));
        break;
      case 1: s.insert(pos, pieces[rnd(0, std::size(pieces) - 1)]); break;
      case 2: s.erase(pos, rnd(1, 12)); break;
      case 3: s.resize(pos); break;
      default: s.insert(pos, s.substr(pos, rnd(1, 40)));
    }
  }
  return s;
}

}  // namespace hm::test
