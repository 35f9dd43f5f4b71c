#pragma once
// Probable twins in the lesson table: two lessons of the same class, subject
// and number of units (teachers and rooms may differ; unset values compare
// like any other). fJyugyoDupFind answers for one lesson with a scan; the
// table's drawing asks for every lesson on every paint and builds a
// JyugyoDupIndex once instead, which gives the same first twin.
#include <cstdint>
#include <unordered_map>

namespace hm {

// The first lesson i = 1..count, i != jyu, of the same class, subject and
// number of units; 0 when there is none, when jyu lies above the count or
// when there are fewer than two lessons.
int16_t fJyugyoDupFind(int16_t jyu);

// The same answers for every lesson, from one pass over the lessons. Valid
// until the lessons change; build again after that.
class JyugyoDupIndex {
public:
  void build();
  int16_t find(int16_t jyu) const;

private:
  struct FirstTwo {
    int16_t a = 0, b = 0;  // the two lowest lesson numbers of the key
  };
  static uint64_t keyOf(int16_t jyu);
  std::unordered_map<uint64_t, FirstTwo> first_;
  int16_t count_ = 0;
};

}  // namespace hm
