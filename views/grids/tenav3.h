#pragma once
// The related-information grid 関連情報の一覧表示 (frmTenav3): its state
// kept apart from the window. Its rows are the related items of one piece
// (a copy of KanrenList taken at every load), each a teacher, class, room or
// subject of its own; the cells are drawn by the overview grid's TenallGrid
// over this third set of variables, its layout is the overview's with this
// window's rule: every row on screen, the columns following the width.
#include "views/grids/tenall.h"
#include "views/grids/tenall_layout.h"

namespace hm {

struct Tenav3Vars {
  TenallVars grid = [] {
    TenallVars v;
    v.Aux = true;
    v.Related = true;
    return v;
  }();
  bool GuideQueued = false;  // the beginner guide was queued in this run
};
inline Tenav3Vars gTenav3;

inline constexpr const char* kTenav3Section = "v3SIZE";

// The rows: entries 0..count of KanrenList copied (count = KanrenCount,
// held within the list's size).
void sKanrenRowsSET(TenallVars& v);

// The layout rule: 1620 twips of controls, every related item a row.
GridLayoutRule fTenav3Rule(int fontRatio);

}  // namespace hm
