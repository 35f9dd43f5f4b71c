#pragma once
// The texts of the proposal window's lower box: the shown proposal spelled
// out step by step (origin, target, teacher, subject, class, room), and the
// lists of what bars a refused slot (この時間に現在配置されている授業 and the
// same-day subject lesson). Each gives the texts with their column, line and
// colour; the window prints them. Drawing a list fills TeianDispList (what
// the graphic view draws) and KanrenList (the entities of every line).
//
// Columns are in units u = font size × 20 twips: number and name at 0,
// "(選択)" at 3u, "連" at 7u, origin at 8u, " → " at 12u, target at 14u, the
// four names at 19u, 24u, 29u and 34u. The related lists print no arrow and
// no target.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/search_nodes.h"
#include "engine/search/teian_win.h"

namespace hm {

// The steps the graphic view draws: entry 0's Idx = the count, 1..96 steps.
inline constexpr int kTeianDispMax = 96;
inline std::array<KomaNode, kTeianDispMax + 1> TeianDispList{};

struct TeianText {
  int col = 0;          // x in units of u (columns 0, 3, 7, 8, 10, 12, 14, 16, 19, 24, 29, 34)
  int line = 0;         // y = line × h
  std::string text;
  int32_t color = 0;
};

struct TeianDisp {
  std::vector<TeianText> texts;
  std::string label;    // lblTEIAN
  bool hint = false;    // the 次提案 hint was added
  int lines = 0;        // lines used
};

// The chain list of the window's shown proposal: the chain (iIdoFlg 0) or
// the steps of IdoList (iIdoFlg 1). Nothing when no slot is chosen.
TeianDisp fTeianDisp(TeianWin& w);

// この時間に現在配置されている授業: the blocks that stand where the piece's
// block would go at the chosen slot, under the reason line.
TeianDisp fGenzaiJyuDisp(const TeianWin& w);
// The first lesson of the chosen day in the piece's class (or its member
// rows' classes) whose subject may not meet the piece's on one day.
TeianDisp fAbcJyuDisp(const TeianWin& w);

// Subject pairs that may not share a day with subject s (at most 100);
// the second is 0 when the table row names no third subject.
std::vector<std::array<int16_t, 2>> fAbcPairs(int16_t s);

inline constexpr const char* kGenzaiHead = "この時間に現在配置されている授業：";
inline constexpr const char* kAbcHead = "同じ日に授業できない科目を同じ日に配置しないオプションの授業：";
inline constexpr const char* kTeianHint = "　[次提案]ボタンで次の提案を表示します";

}  // namespace hm
