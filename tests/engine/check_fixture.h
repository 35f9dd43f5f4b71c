#pragma once
// Fixture of the placement-check tests: empty globals, a seeded random
// generator, the options that would mix rules into every answer switched off
// (each test switches on what it shows), and requests built from the records.
#include <gtest/gtest.h>

#include "common/occupancy.h"
#include "engine/base/place_state.h"
#include "engine/base/search_nodes.h"
#include "platform/runtime.h"
#include "tests/common/data_fixture.h"
#include "tests/engine/school_builder.h"

namespace hm {

class CheckTest : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    gPlace = PlaceRunState{};
    gSearch = SearchState{};
    gOpt.ONAJI = 0;
    setRandomSeedOverride(20240607);
    Randomize();
  }
  void TearDown() override {
    clearRandomSeedOverride();
    DataTest::TearDown();
  }

  // Request for the block of piece koma of a lesson (kind 1) or group (kind 2).
  static KomaNode req(int kind, int idx, int koma) {
    KomaNode n;
    n.Kind = static_cast<int16_t>(kind);
    n.Idx = static_cast<int16_t>(idx);
    n.KomaNo = static_cast<int16_t>(koma);
    if (kind == 1) {
      n.BlockHead = gData.JyugyoTbl[idx].BlockId[koma];
      n.BlockLen = fJyuBlockLen(gData.JyugyoTbl[idx], koma);
    } else {
      n.BlockHead = gData.SJyugyoTbl[idx].BlockId[koma];
      n.BlockLen = fSJyuBlockLen(gData.SJyugyoTbl[idx], koma);
    }
    return n;
  }
};

}  // namespace hm
