#pragma once
// The shared state of the grid windows back to its start, for every fixture
// that opens them.
#include "engine/checks/verdict/verdict_grid.h"
#include "engine/base/komainfo.h"
#include "views/grids/gridshare.h"
#include "views/grids/tenall.h"
#include "views/grids/tenav.h"

namespace hm::test {

inline void resetViewsState() {
  gTenall = TenallVars{};
  gTenav = TenavVars{};
  gGrid = GridShare{};
  GrabInfo = DropInfo = ClickInfo = SelInfo = KomaInfo{};
  gRiyuGrid.fill(0);
  TeianMode = 0;
}

}  // namespace hm::test
