/*
 * Finds the subjects that a one-subject run can be limited to, marks those with nothing left to
 * place, and pages them as tiles. sLsnSelOpen counts the subjects, lays out the list and scans the
 * lessons in gData once; the tile, caption and lookup functions then read that stored state.
 * Lesson changes made while the dialog is open do not show until it is opened again.
 */
#include "common/options/lessonsel.h"

#include <algorithm>

#include "common/checklist.h"
#include "common/globals.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

template <class Rec>
int counted(const std::vector<Rec>& tbl, int cnt) {
  return std::max(0, std::min<int>(cnt, static_cast<int>(tbl.size()) - 1));
}

// A lesson or member row counts when it has a class, a room and a teacher
// and its subject lies in the list.
bool countable(const LsnSelDlg& d, int lesson, int cls, int room, int teach) {
  // The subject range also guards the index into LsnSelFlag, which has S + 1 elements. Subject 0
  // passes here, but fLsnUsable turns it away.
  return lesson >= 0 && lesson <= d.S && cls > 0 && room > 0 && teach > 0;
}

void useSubject(LsnSelDlg& d, int lesson) {
  auto& f = d.LsnSelFlag[static_cast<std::size_t>(lesson)];
  // A subject starts as finished at its first row only. Setting it again at a later row would wipe
  // out an unplaced piece already found in an earlier one.
  if (f[2] == 0) {
    f[0] = 1;
    f[2] = 1;
  }
}

}  // namespace

void sLsnSumiSET(LsnSelDlg& d) {
  const TimetableData& g = gData;
  d.LsnSelFlag.assign(static_cast<std::size_t>(d.S) + 1, {0, 0, 0, 0});
  const int jyu = counted(g.JyugyoTbl, g.JyugyoCnt);
  for (int j = 0; j <= jyu; ++j) {
    const JyugyoRec& r = g.JyugyoTbl[static_cast<std::size_t>(j)];
    if (!countable(d, r.Lesson, r.Class, r.Room, r.Teach)) continue;
    useSubject(d, r.Lesson);
    const int pieces = std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
    // One piece with day 0 is enough: days 2, 0, 4 make the subject unfinished. A lesson without
    // pieces leaves the flag as it was.
    for (int k = 1; k <= pieces; ++k)
      if (r.Day[static_cast<std::size_t>(k)] == 0) d.LsnSelFlag[static_cast<std::size_t>(r.Lesson)][0] = 0;
  }
  const int groups = counted(g.SJyugyoTbl, g.SJyugyoCnt);
  for (int s = 0; s <= groups; ++s) {
    const SJyugyoRec& grp = g.SJyugyoTbl[static_cast<std::size_t>(s)];
    const int rows = std::clamp<int>(grp.RowCnt, 0, kMaxSRows);
    const int pieces = std::clamp<int>(grp.KomaCnt, 0, kMaxKoma);
    for (int k = 1; k <= rows; ++k) {
      const SRow& m = grp.Rows[static_cast<std::size_t>(k)];
      if (!countable(d, m.Lesson, m.Class, m.Room, m.Teach)) continue;
      // Runs before the marks are looked at, so a row that takes part in no piece still makes its
      // subject usable.
      useSubject(d, m.Lesson);
      // A group piece counts for the subject only where its row takes part.
      for (int p = 1; p <= pieces; ++p)
        if (m.KomaMark.charAt(p) == "○" && grp.Day[static_cast<std::size_t>(p)] == 0)
          d.LsnSelFlag[static_cast<std::size_t>(m.Lesson)][0] = 0;
    }
  }
}

bool fLsnUsable(const LsnSelDlg& d, int t) {
  return t >= 1 && t < static_cast<int>(d.LsnSelFlag.size()) && d.LsnSelFlag[static_cast<std::size_t>(t)][2] != 0;
}

bool fLsnFinished(const LsnSelDlg& d, int t) {
  return t >= 1 && t < static_cast<int>(d.LsnSelFlag.size()) && d.LsnSelFlag[static_cast<std::size_t>(t)][0] != 0;
}

void sLsnSelSize(LsnSelDlg& d, double mainWidth, bool keepPage) {
  // A stored size other than 7, 10 or 13 would leave no rows or columns.
  if (d.Ratio != kListSmall && d.Ratio != kListLarge) d.Ratio = kListMiddle;
  d.Layout = fCheckListLayout(kLsnSelStyle, d.S, d.Ratio, mainWidth, kLsnSelPageSwitchW);
  // A larger size can leave fewer or more pages; a page number past the new last one falls back to
  // 1.
  if (!keepPage || d.Page < 1 || d.Page > d.Layout.pages) d.Page = 1;
}

void sLsnSelOpen(LsnSelDlg& d, double mainWidth, int16_t& shitei) {
  d = LsnSelDlg{};
  d.S = counted(gData.LessonTbl, gData.LessonCnt);
  d.Ratio = fCheckListRatio("FontRatioL");
  gUi.FontRatioL = d.Ratio;
  sLsnSelSize(d, mainWidth, false);
  sLsnSumiSET(d);
  // Needs the flags from sLsnSumiSET, and the page below needs the layout, so both are made first.
  if (!fLsnUsable(d, shitei)) shitei = 0;
  if (shitei > 0) d.Page = fCheckListPage(shitei, std::max(d.Layout.perPage, 1));
}

CheckListItem fLsnSelTile(const LsnSelDlg& d, int t, const std::string& trimmedName) {
  return fCheckListItem(kLsnSelStyle, d.Layout, d.Ratio, t, Len(trimmedName), kLsnSelTileFont);
}

std::string fLsnSelCaption(const LsnSelDlg& d, int t) {
  if (t < 1 || t > d.S) return {};
  const std::string name = Trim(gData.LessonTbl[static_cast<std::size_t>(t)].Name.view());
  return fLsnFinished(d, t) ? name + "(済)" : name;
}

void sLsnSelRatioSet(LsnSelDlg& d, int16_t ratio, double mainWidth) {
  // Any other size is dropped before it can reach the settings.
  if (ratio != kListSmall && ratio != kListMiddle && ratio != kListLarge) return;
  d.Ratio = ratio;
  gUi.FontRatioL = ratio;
  SaveSetting(kAppName, "SIZE", "FontRatioL", std::to_string(ratio));
  sLsnSelSize(d, mainWidth, true);
}

void sLsnSelPageNext(LsnSelDlg& d) { d.Page = d.Page >= d.Layout.pages ? 1 : d.Page + 1; }

void sLsnSelClose(LsnSelDlg& d, int16_t& shitei) {
  // Starting or using the close box leaves shitei as it stands. Once the flags are cleared, the
  // lookups answer false for every subject.
  if (d.Result == 2) shitei = 0;
  d.LsnSelFlag.clear();
}

}  // namespace hm
