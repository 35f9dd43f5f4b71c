#pragma once
// The subject choice of a run limited to one subject (作成する科目の指定)
// without its window: which subjects can be designated (a lesson or member
// row of the subject with a class, a room and a teacher) and which are
// finished (none of the pieces they take part in remains), the sizing and
// paging at the subject list size, where each tile goes, and the designated
// subject kept from an earlier run.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/checklist_layout.h"

namespace hm {

// The template tile: 1400 × 252 at 7.8 points; the list sizes scale it.
inline constexpr CheckListStyle kLsnSelStyle{true, 7200, 6000, 7000, 1000, 1400, 252, 250};
inline constexpr double kLsnSelPageSwitchW = 1212;
inline constexpr double kLsnSelTileFont = 7.8;
inline constexpr int16_t kLsnSelHelp = 3110;

struct LsnSelDlg {
  int S = 0;                  // subjects
  int16_t Ratio = 10;         // list size 7, 10, 13
  int Result = 0;             // 1 開始, 2 ｷｬﾝｾﾙ, 0 open or the close box
  CheckListLayout Layout;
  int Page = 1;
  // Per subject 0..S: [0] finished, [2] usable.
  std::vector<std::array<int16_t, 4>> LsnSelFlag;
};

// Fills the usable and finished flags from the lessons and lesson groups.
void sLsnSumiSET(LsnSelDlg& d);

bool fLsnUsable(const LsnSelDlg& d, int t);
bool fLsnFinished(const LsnSelDlg& d, int t);

// Sizing and paging under a main window mainWidth wide; keepPage keeps the
// current page while it still exists (the re-layout of a size choice).
void sLsnSelSize(LsnSelDlg& d, double mainWidth, bool keepPage);

// Opening: the list size from FontRatioL, the flags, the layout on page 1.
// shitei is the subject designated before: kept and its page shown when it
// names a usable subject now, otherwise 0 (the subjects may have been
// reordered or deleted since).
void sLsnSelOpen(LsnSelDlg& d, double mainWidth, int16_t& shitei);

// Tile t (1..S): place, size, font and page.
CheckListItem fLsnSelTile(const LsnSelDlg& d, int t, const std::string& trimmedName);

// The caption of tile t: the trimmed name, "(済)" after a finished subject.
std::string fLsnSelCaption(const LsnSelDlg& d, int t);

// The list size chosen: stored as FontRatioL, the sizing again on the page
// shown while it exists.
void sLsnSelRatioSet(LsnSelDlg& d, int16_t ratio, double mainWidth);

// 表示頁切替: the next page, after the last the first.
void sLsnSelPageNext(LsnSelDlg& d);

// Closing: ｷｬﾝｾﾙ clears the designation; the flags are let go.
void sLsnSelClose(LsnSelDlg& d, int16_t& shitei);

}  // namespace hm
