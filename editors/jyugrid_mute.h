#pragma once
// While the lesson table moves its grid's current cell from code (markers,
// paint, editors), the grid's change events stay quiet: the moves are the
// window's own bookkeeping, not the user's selection, and would otherwise
// start a regroup check, a recount and a refresh of every other view per
// cell.
#include <functional>

#include "platform/qt/flex_grid.h"

namespace hm {

class JyuGridMute {
public:
  explicit JyuGridMute(FlexGrid* g) : g_(g) {
    std::swap(sel_, g_->SelChange);
    std::swap(rowCol_, g_->RowColChange);
    std::swap(enter_, g_->EnterCell);
    std::swap(leave_, g_->LeaveCell);
    std::swap(scroll_, g_->Scroll);
  }
  ~JyuGridMute() {
    std::swap(sel_, g_->SelChange);
    std::swap(rowCol_, g_->RowColChange);
    std::swap(enter_, g_->EnterCell);
    std::swap(leave_, g_->LeaveCell);
    std::swap(scroll_, g_->Scroll);
  }
  JyuGridMute(const JyuGridMute&) = delete;
  JyuGridMute& operator=(const JyuGridMute&) = delete;

private:
  FlexGrid* g_;
  std::function<void()> sel_, rowCol_, enter_, leave_, scroll_;
};

}  // namespace hm
