#pragma once
// The lesson-group deletion dialog (選択合同展開ＴＴ授業の削除, frmSDelete)
// and the lesson-group jump dialog (選択合同展開ＴＴ授業の選択, frmSSelect)
// without their windows. Both show every lesson group as a tile in the
// window and page layout of the lesson-group order dialog (common/junsort.h,
// kept in Layout and laid out by its rules), with the size choice 大 中 小
// and a name search; the deletion ticks any number of tiles, the jump
// selects one.
#include <cstdint>
#include <string>
#include <vector>

#include "common/junsort.h"

namespace hm {

enum class SJyuPickKind { Delete, Select };

struct SJyuPick {
  SJyuPickKind Kind = SJyuPickKind::Delete;
  JunSort Layout;  // window size, columns, pages, the current page, the size choice
  int N = 0;       // the groups at opening: one tile each
  std::vector<bool> Ticked;  // [1..N], the deletion
  std::vector<bool> Pink;    // [1..N], the jump: incomplete at opening
  int Selected = 0;          // the jump: the selected tile, 0 none
  int Result = 0;            // 1 削 除 / 移 動, 2 ｷｬﾝｾﾙ, 0 the close box
};

// Opening: the size choice "FontRatioS", the layout, tile ticked (deletion)
// or selected (jump) by first, when it names a group.
void sSJyuPickOpen(SJyuPick& p, SJyuPickKind kind, double avail, int first);
// A size button: the ratio stored, the layout again (captions cut to 6
// characters from then on).
void sSJyuPickRatioSET(SJyuPick& p, int ratio, double avail);
// 表示頁切替: the next page, after the last the first.
void sSJyuPickNextPage(SJyuPick& p);

struct SJyuPickTile {
  int page = 1;
  double left = 0, top = 0, width = 1600, height = 220, points = 7.8;
  std::string caption, tooltip;
  int32_t color = 0;
  bool pink = false;  // the jump: the group is not completely set up
};
SJyuPickTile fSJyuPickTile(const SJyuPick& p, int i);

// 検 索: asks for a text; the deletion ticks every group whose whole name
// holds it, the jump selects the first one. Says so when nothing matched.
void sSJyuPickSearch(SJyuPick& p);

// The deletion's close (unless cancelled): the question 削除確認, then one
// undo step and the unticked groups kept in their order. Returns whether it
// deleted (also when nothing was ticked). The opener renumbers.
bool sSJyuDeleteClose(SJyuPick& p);
// Keeps the groups 1..count whose flag is false, in order; the count
// becomes their number and the records left behind are cleared.
void sSJyuCompact(const std::vector<bool>& drop);

// The jump's choice at closing: the selected tile's group, 0 when none, no
// longer a group, or cancelled.
int fSJyuSelectChoice(const SJyuPick& p);

}  // namespace hm
