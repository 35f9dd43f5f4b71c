#pragma once
// The proposal window 提案の表示 without its window: the searches of its
// opening, the proposals of a chosen slot in chain order and their sort,
// next / previous, the three memories, what a click on a slot does, the
// push-out step list of a slot and the adoption 採用.
//
// The opener writes TeianMode and the piece (gSearch.TeianKoma: Kind, Idx,
// BlockHead, KomaNo, BlockLen, Day, Period) and shows the window. The search
// result lives in the window's TeianWin: the verdicts, the two counts, and
// the search tree in gSearch.NodeList (1..NodeCount; a depth-1 node per
// proposal slot followed by its push-out nodes depth first). A proposal is
// one path of a slot's tree from its root to a leaf; chains are numbered in
// search order.
//
// Steps follow the search nodes: a step's Period (TPeriod) is that of its
// piece KomaNo, so its block starts at Period - (KomaNo - BlockHead).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/checks/verdict/verdict_grid.h"
#include "engine/base/search_nodes.h"

namespace hm {

// The window variables of one proposal window.
struct TeianWin {
  KomaNode Req;               // TeianReq: the piece as searched (its block's first piece)
  RiyuGrid Riyu{};            // RiyuGrid
  int16_t iTeianSu = 0;       // proposal slots
  int16_t iIdoSu = 0;         // push-out slots (modes 2 and 5)
  int16_t iDay = 0, iJigen = 0;  // chosen target slot; 0 = none
  int16_t iTeianNo = 0;       // shown position in the order
  int16_t iTeianMax = 0;      // last position
  int16_t iIdoFlg = 0;        // 0 a chain of the slot's tree, 1 the steps of IdoList
  int16_t iNodeStart = 0, iNodeEnd = 0;  // the slot's tree; iNodeStart 0 = nothing to adopt
  std::array<int16_t, 4> iMemDay{}, iMemJigen{}, iMemNo{}, iMemFlg{};
  std::array<bool, 3> memCall{};  // 呼出し (i) enabled
  bool memButtons = true;         // the three メモリ buttons (off in move mode)
  // TeianOrder: row 0 the chain number, row 1 the chain length, per position.
  std::vector<int16_t> OrderChain, OrderLen;
  int16_t Runs = 0;               // searches the opening made
};

// The search the opening runs: sTeianSakusei unless a test puts another.
using TeianSearchFn = std::function<void(KomaNode&, RiyuGrid&, int16_t&, int16_t&)>;
void setTeianSearch(TeianSearchFn fn);

// The piece of the opener moved to its block's first piece: period + block
// id - piece (0 when negative), piece = block id.
void sTeianMotoAlign(KomaNode& moto);

// Opening steps 4 to 10: target selections sized to the counts, the state
// reset, the piece aligned, the proposal mask's switch restored, the shallow
// pass (modes 1 and 5 with SIKO above 4), the main pass with the countdown
// of OPTTRYLIMIT, move mode at depth 1 without memories. When the main pass
// found fewer proposal slots than the shallow one, the shallow result is
// kept (also when the main pass was stopped by the countdown).
void sTeianOpen(TeianWin& w);

// The proposal list of the chosen slot (iDay, iJigen): its node range, the
// chain numbers and lengths, sorted shortest first. After a slot click
// (recall false) iIdoFlg and iTeianNo become 0.
void sTeianListSET(TeianWin& w, bool recall);
// Stable sort of the order by chain length (equal lengths keep search order).
void sTeianNarabi(TeianWin& w);

// The shown chain: the path of chain OrderChain[iTeianNo] of the slot's
// range, steps 1..c (c returned). A number that does not occur falls back to
// position 0.
int16_t fTeianChainPick(TeianWin& w, std::vector<KomaNode>& path);

// The push-out step list of the slot into IdoList: the block moved there and
// every block in its way sent to the remaining pieces; iNodeStart = 1.
void sTeianKomaSET(TeianWin& w);

// 次提案 / 前提案, wrapping; with no slot chosen the message comes first.
void sTeianNext(TeianWin& w);
void sTeianPrev(TeianWin& w);
// メモリ (i): false (after its message) when there is nothing to keep.
bool sTeianMemSave(TeianWin& w, int i);
// 呼出し (i): the slot and position back, the list rebuilt.
void sTeianMemCall(TeianWin& w, int i);

// What a release on the grid at slot (d, p) asks of the window.
enum class TeianClick {
  None,     // outside the week: nothing
  Mask,     // a slot without text of its own: chosen, no repaint
  Chains,   // a proposal slot: its proposals listed
  Direct,   // a push-out slot: IdoList built
  Genzai,   // refused by what stands there: reason, then the occupants listed
  Abc,      // refused by the same-day subjects: reason, then that lesson
  Reason,   // another refusal: reason only
};
struct TeianClickResult {
  TeianClick action = TeianClick::None;
  std::string reason;  // the text printed under the grid
};
// Sets the target and does the list work of the click (in swap mode a 24
// reads as 21). The related lists (Genzai, Abc) are left to the caller, who
// prints them (teian_disp.h).
TeianClickResult fTeianClick(TeianWin& w, int d, int p);

// 採用: carries the shown proposal out as one undo step (a chain from its own
// block outwards; a push-out list last step first, asking for the room's
// occupant under IDOSEL), rebuilds and refreshes. False, after the message
// "採用ボタンをクリックする前に、…", when no adoptable target is chosen.
bool sTeianSaiyo(TeianWin& w);

inline constexpr const char* kTeianNoTarget = "提案が指示されていません";

}  // namespace hm
