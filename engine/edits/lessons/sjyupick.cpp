/*
 * Keeps both lesson-group dialogs as plain state in an SJyuPick: opening fixes the tile count and
 * the layout, tiles are computed on demand, and closing either deletes the ticked groups or hands
 * back the selected one. Tile i stands for record i of SJyugyoTbl, so ticks and selection are
 * group numbers and lose their meaning once the table is compacted. The group count may change
 * while a dialog is up, which is why tile numbers are checked against the current count as well as
 * against N.
 */
#include "engine/edits/lessons/sjyupick.h"

#include <algorithm>

#include "common/checklist.h"
#include "common/globals.h"
#include "common/itte.h"
#include "common/namelist.h"
#include "engine/edits/lessons/sjyugyo_edit.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

std::string fullName(int g) { return Trim(gData.SJyugyoTbl[g].Name.str()); }

// Tests the table size besides the count, so a true result makes SJyugyoTbl[g] a valid access;
// record 0 is not a group.
bool isGroup(int g) {
  return g >= 1 && g <= gData.SJyugyoCnt && g < static_cast<int>(gData.SJyugyoTbl.size());
}

}  // namespace

void sSJyuPickOpen(SJyuPick& p, SJyuPickKind kind, double avail, int first) {
  p = SJyuPick{};
  p.Kind = kind;
  sJunOpen(p.Layout, JunKind::Group, avail);
  p.N = p.Layout.N;
  // One element more than there are tiles, so that tile numbers index directly and element 0 stays
  // unused.
  p.Ticked.assign(p.N + 1, false);
  p.Pink.assign(p.N + 1, false);
  for (int i = 1; i <= p.N; ++i) p.Pink[i] = fSJyuIncomplete(static_cast<int16_t>(i), false);
  if (first >= 1 && first <= p.N) {
    if (kind == SJyuPickKind::Delete)
      p.Ticked[first] = true;
    else
      p.Selected = first;
  }
}

void sSJyuPickRatioSET(SJyuPick& p, int ratio, double avail) { sJunRatioSET(p.Layout, ratio, avail); }

void sSJyuPickNextPage(SJyuPick& p) {
  JunSort& l = p.Layout;
  // With 3 pages the sequence is 1, 2, 3, 1; with no pages it stays at 1.
  l.Page = l.Page + 1 > l.Pages ? 1 : l.Page + 1;
}

SJyuPickTile fSJyuPickTile(const SJyuPick& p, int i) {
  SJyuPickTile t;
  if (i < 1 || i > p.N) return t;
  const JunSort& l = p.Layout;
  // The place is the order dialog's check box; the tile is wider (1600).
  const JunTile at = fJunTile(l, i);
  const CheckListBox box = fCheckListBox(l.Ratio, 1600, 220);
  t.page = at.page;
  t.left = at.checkLeft;
  t.top = at.top;
  t.width = box.width;
  t.height = box.height;
  const std::string name = isGroup(i) ? fullName(i) : "";
  const int len = Len(name);
  // Shrinks by the length of the whole name, not of the cut caption: at scale 1, 6 characters give
  // 7.8, 7 give 5.8 and 10 give 4.3.
  t.points = 7.8 * box.fontScale - (len > 6 ? 2 : 0) - (len > 9 ? 1.5 : 0);
  t.caption = isGroup(i) ? Trim(Left(gData.SJyugyoTbl[i].Name.str(), l.Painted ? 6 : 12)) : "";
  t.tooltip = name;
  t.color = isGroup(i) ? fNameColor(5, l.Painted ? gData.SJyugyoTbl[i].No : i) : 0;
  t.pink = p.Kind == SJyuPickKind::Select && p.Pink[i];
  return t;
}

void sSJyuPickSearch(SJyuPick& p) {
  if (p.N <= 0) return;
  const bool del = p.Kind == SJyuPickKind::Delete;
  const std::string typed = InputBox(
      std::string("検索する選択授業名を入力してください\r\r") +
          (del ? "選択授業名に検索文字列が含まれている選択合同展開TT授業を選択します"
               : "選択授業名に検索文字列が含まれている最初に見つけた選択合同展開TT授業を選択します"),
      "選択授業名の検索");
  if (typed.empty()) return;
  const std::string key = Trim(typed);
  bool found = false;
  // Groups added since opening have no tile.
  const int n = std::min(p.N, static_cast<int>(gData.SJyugyoCnt));
  // The jump stops at its first match; the deletion runs on and adds to the ticks already set.
  for (int i = 1; i <= n && !(found && !del); ++i) {
    if (fullName(i).find(key) == std::string::npos) continue;
    found = true;
    if (del)
      p.Ticked[i] = true;
    else
      p.Selected = i;
  }
  if (!found)
    MsgBox("[" + typed + "]を含む選択合同展開TT授業が見つかりませんでした", MsgButtons::OK, MsgIcon::Critical,
           "選択授業名の検索");
  DoEvents();
}

// Closes the gaps in place: with 4 groups and only drop[2] set, groups 1, 3, 4 become 1, 2, 3,
// record 4 is cleared and the count is 3. A group beyond the end of drop is kept, so one added
// after the dialog opened survives.
void sSJyuCompact(const std::vector<bool>& drop) {
  TimetableData& d = gData;
  const int n = std::clamp<int>(d.SJyugyoCnt, 0, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  std::vector<SJyugyoRec> kept;
  for (int j = 1; j <= n; ++j)
    if (!(j < static_cast<int>(drop.size()) && drop[j])) kept.push_back(d.SJyugyoTbl[j]);
  const int k = static_cast<int>(kept.size());
  for (int j = 1; j <= k; ++j) d.SJyugyoTbl[j] = std::move(kept[j - 1]);
  // The records left behind would repeat kept groups (their names, pieces
  // and own numbers) to anything that still walks the old count.
  for (int j = k + 1; j <= n; ++j) d.SJyugyoTbl[j] = SJyugyoRec{};
  d.SJyugyoCnt = static_cast<int16_t>(k);
}

bool sSJyuDeleteClose(SJyuPick& p) {
  if (p.Result == 2) return false;
  if (MsgBox("指定の選択合同展開TT授業を削除します", MsgButtons::OKCancel, MsgIcon::None, "削除確認") !=
      MsgAnswer::OK) {
    // A refused question is recorded like a cancel, so later tests of Result treat both alike.
    p.Result = 2;
    return false;
  }
  sItteStepOpen();
  gData.DataChanged = 1;
  // Has to come before the compaction, which overwrites the records that undo must bring back.
  sItteKiokuSJyu(0);
  sSJyuCompact(p.Ticked);
  return true;
}

int fSJyuSelectChoice(const SJyuPick& p) {
  if (p.Result == 2) return 0;
  return p.Selected >= 1 && p.Selected <= p.N && p.Selected <= gData.SJyugyoCnt ? p.Selected : 0;
}

}  // namespace hm
