/*
 * Carries a user through linked choices of teachers, subjects, classes and rooms, with one set of
 * functions steered by a table row per step. sChainOpen must come first: it copies the row, sizes
 * the window and loads the ticks from the step's selection in gData. Ticking writes straight back
 * to that selection, and sChainClose settles it when the window goes. Those global selections are
 * the only link between steps: sKouhoChkSET offers an entity of a later step only when a lesson
 * row joins it to entities flagged before, so the steps have to run in order.
 */
#include "common/options/choicechain.h"

#include <algorithm>
#include <cmath>

#include "common/edition.h"
#include "common/globals.h"
#include "common/junlist.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace hm {

namespace {

// clang-format off
constexpr ChainStepDef kSteps[4] = {
    {"frmAIT", "先生選択", "次へ", 1320, 20, 16, 6668, 1600, 1668, 7000, 7000, 1668, 1700, 1000, 6668, true, 800,
     true, true, "の先生を追加します", "先生を指定しないときは、全先生にチェックをつけてください。"},
    {"frmAIL", "科目選択", "次へ", 1334, 20, 20, 8000, 1500, 1800, 7000, 7000, 600, 1500, 1200, 8800, true, 800,
     false, true, "の科目を追加します", "科目を指定しないときは、全科目にチェックをつけてください。"},
    {"frmAIC", "クラス選択", "次へ", 1330, 10, 10, 6660, 1500, 1800, 7000, 4500, 600, 1500, 1200, 6660, true, 800,
     false, false, "のクラスを追加します", "クラスを指定しないときは、全クラスにチェックをつけてください。"},
    {"frmAIR", "教室選択", "完了", 1332, 20, 20, 6660, 1500, 1800, 7000, 7000, 600, 1500, 1200, 6660, true, 800,
     false, false, "の教室を追加します", "教室を指定しないときは、全教室にチェックをつけてください。"},
};
// clang-format on

int clampStep(int step) { return std::clamp(step, 0, 3); }

// The tables are read from row 1, so the last usable index is size() - 1. A count of 12 over a
// table of 10 elements gives 9, and an empty table gives 0, not -1.
template <class Rec>
int counted(const std::vector<Rec>& tbl, int cnt) {
  return std::max(0, std::min<int>(cnt, static_cast<int>(tbl.size()) - 1));
}

// The grade (or, for teachers, the department) text of entity i.
const std::string& entityText(int step, int i, bool byKa) {
  // Neither i nor the table is checked here; callers stay within 1..N. The result refers into
  // gData, so it must not outlive a change of the table.
  const TimetableData& d = gData;
  switch (step) {
    case kChainTeach: return byKa ? d.TeachTbl[i].Comment : d.TeachTbl[i].Gakunen;
    case kChainLesson: return d.LessonTbl[i].Gakunen;
    case kChainClass: return d.ClassTbl[i].Gakunen;
    default: return d.RoomTbl[i].Gakunen;
  }
}

// An id beyond the vector counts as not chosen, because a selection may be shorter than its table
// until its own step has been opened. Id 0 is refused since element 0 holds the count.
bool chosen(const std::vector<int16_t>& sel, int e) {
  return e >= 1 && e < static_cast<int>(sel.size()) && sel[static_cast<std::size_t>(e)] > 0;
}

}  // namespace

ChainStepDef fChainStepDef(int step) {
  ChainStepDef def = kSteps[clampStep(step)];
  if (!gEdition.tool) return def;
  // The band-slide tool's subject and class steps: shorter windows that
  // keep their own width, a subject list of ten rows, and a class step that
  // ends the two-step choice.
  def.raise8000 = false;
  def.recomputeExtra = 0;
  def.fewHeight = def.moreHeight = 3900;
  // Ten rows fit the lower window: the last tile starts at 9 × 250 + 750 = 3000 of 3900, where the
  // twentieth would start at 5500.
  if (step == kChainLesson) {
    def.rows = 10;
    def.fewMax = 10;
    def.fewWidth = 6660;
    def.minWidth = 6660;
  }
  if (step == kChainClass) {
    def.okCaption = "完了";
    def.quickAnyTile = true;
  }
  return def;
}

std::vector<int16_t>& fChainFlags(int step) {
  TimetableData& d = gData;
  switch (clampStep(step)) {
    case kChainTeach: return d.TaisyoSelT;
    case kChainLesson: return d.TaisyoSelL;
    case kChainClass: return d.TaisyoSelC;
    default: return d.TaisyoSelR;
  }
}

int fChainCount(int step) {
  const TimetableData& d = gData;
  switch (clampStep(step)) {
    case kChainTeach: return counted(d.TeachTbl, d.TeachCnt);
    case kChainLesson: return counted(d.LessonTbl, d.LessonCnt);
    case kChainClass: return counted(d.ClassTbl, d.ClassCnt);
    default: return counted(d.RoomTbl, d.RoomCnt);
  }
}

// An exact multiple still gets a spare column of width: 40 entities in 20 rows count as 3 columns.
// The order of the adjustments below matters, since each works on the width left by the one
// before.
void sChainSize(ChainDlg& d, double available) {
  const ChainStepDef& s = d.Def;
  double U = std::round(available);
  const bool few = d.N <= s.fewMax;
  d.Width = few ? s.fewWidth : (std::floor(1.0 * d.N / s.rows) + 1) * s.colWidth + s.frame;
  d.Height = few ? s.fewHeight : s.moreHeight;
  // Raising the width also replaces the available width, so the next test holds and the width is
  // computed again. With 45 subjects, 3 × 1500 + 1800 = 6300 becomes 8000, then 4 × 1500 + 1800 +
  // 800 = 8600.
  if (s.raise8000 && d.Width < 8000) {
    d.Width = 8000;
    U = d.Width;
  }
  d.ToTopLeft = false;
  if (U <= d.Width) {
    d.Width = std::floor((U - s.margin) / s.colWidth) * s.colWidth + s.frame + s.recomputeExtra;
    d.ToTopLeft = true;
  }
  U = d.Width;
  // A window too narrow for the margin still shows one column.
  d.Columns = std::max(1, static_cast<int>(std::floor((U - s.margin) / s.colStep)) + 1);
  d.PerPage = d.Columns * s.rows;
  // Rounds up without a spare page: with 120 per page, 120 entities give 1 page and 121 give 2. An
  // empty list still has one page.
  d.Pages = d.N < 1 ? 1 : (d.N - 1) / d.PerPage + 1;
  d.Page = 1;
  d.PageSwitch = d.Pages >= 2;
  d.PageSwitchLeft = U - 200 - kChainPageSwitchW[d.Step == kChainTeach ? 0 : 1];
  // Comes last on purpose of order: columns and the switch position are already fixed from the
  // narrower width. The 8600 above ends as 8800, while the columns stay at 6 and the switch at
  // 8600 - 200 - 1332 = 7068.
  if (d.Width < s.minWidth) d.Width = s.minWidth;
}

void sChainOpen(ChainDlg& d, int step, double available) {
  d = ChainDlg{};
  d.Step = clampStep(step);
  d.Def = fChainStepDef(d.Step);
  d.N = fChainCount(d.Step);
  std::vector<int16_t>& flags = fChainFlags(d.Step);
  // The selection only grows, so flags already set survive. The ticks then come from the flags
  // alone, and an entity chosen earlier shows as ticked even if it is not offered now.
  if (static_cast<int>(flags.size()) < d.N + 1) flags.resize(static_cast<std::size_t>(d.N) + 1, 0);
  sChainSize(d, available);
  d.Ticked.assign(static_cast<std::size_t>(d.N) + 1, false);
  for (int i = 1; i <= d.N; ++i) d.Ticked[i] = flags[static_cast<std::size_t>(i)] == 1;
  d.Offered = sKouhoChkSET(d.Step);
}

std::vector<bool> sKouhoChkSET(int step) {
  step = clampStep(step);
  const TimetableData& d = gData;
  const int n = fChainCount(step);
  std::vector<bool> offer(static_cast<std::size_t>(n) + 1, false);
  const int lessons = fChainCount(kChainLesson), classes = fChainCount(kChainClass), rooms = fChainCount(kChainRoom);
  const int teachers = fChainCount(kChainTeach);
  // One lesson or one member row: its teacher, subject, class and room.
  auto take = [&](int t, int l, int c, int r) {
    // Each step adds one condition on the same row. A teacher needs only to appear in a row, but a
    // room needs its row's teacher, subject and class all chosen. With no teacher flagged, the
    // later steps therefore offer nothing.
    if (step == kChainTeach) {
      if (t >= 1 && t <= teachers) offer[t] = true;
      return;
    }
    if (!chosen(d.TaisyoSelT, t)) return;
    if (l < 1 || l > lessons) return;
    if (step == kChainLesson) {
      offer[l] = true;
      return;
    }
    if (!chosen(d.TaisyoSelL, l) || c < 1 || c > classes) return;
    if (step == kChainClass) {
      offer[c] = true;
      return;
    }
    if (!chosen(d.TaisyoSelC, c) || r < 1 || r > rooms) return;
    offer[r] = true;
  };
  const int jyu = counted(d.JyugyoTbl, d.JyugyoCnt);
  for (int j = 1; j <= jyu; ++j) {
    const JyugyoRec& r = d.JyugyoTbl[j];
    take(r.Teach, r.Lesson, r.Class, r.Room);
  }
  const int groups = counted(d.SJyugyoTbl, d.SJyugyoCnt);
  for (int g = 1; g <= groups; ++g) {
    const SJyugyoRec& s = d.SJyugyoTbl[g];
    // The clamp keeps a bad row count from indexing past the fixed member array.
    const int rows = std::clamp<int>(s.RowCnt, 0, kMaxSRows);
    for (int k = 1; k <= rows; ++k) take(s.Rows[k].Teach, s.Rows[k].Lesson, s.Rows[k].Class, s.Rows[k].Room);
  }
  return offer;
}

bool fChainTick(ChainDlg& d, int i, bool ticked) {
  if (i < 1 || i > d.N) return false;
  std::vector<int16_t>& flags = fChainFlags(d.Step);
  // The flag is written before the comparison, so it agrees with the tile even when the tick does
  // not change. Element 0 is left alone here; the count is the business of sChainClose.
  if (i < static_cast<int>(flags.size())) flags[static_cast<std::size_t>(i)] = ticked ? 1 : 0;
  if (d.Ticked[i] == ticked) return false;
  d.Ticked[i] = ticked;
  return true;
}

int sChainAll(ChainDlg& d, bool tick) {
  int changed = 0;
  for (int i = 1; i <= d.N; ++i) {
    // The offer limits ticking only. Clearing reaches every page and also removes ticks kept on
    // tiles that are not offered.
    if (tick && !d.Offered[i]) continue;
    if (fChainTick(d, i, tick)) ++changed;
  }
  return changed;
}

int sChainQuick(ChainDlg& d, int index, const std::string& entry, bool byKa) {
  if (index < 2 || (byKa && d.Step != kChainTeach)) return 0;
  if (MsgBox(entry + d.Def.confirm, MsgButtons::OKCancel, MsgIcon::None, byKa ? "科(ｺﾒﾝﾄ)指定" : "学年指定") !=
      MsgAnswer::OK)
    return 0;
  const std::string want = Trim(entry);
  int changed = 0;
  for (int i = 1; i <= d.N; ++i) {
    const std::string& text = entityText(d.Step, i, byKa);
    // The condition reads as (gradeContains || byKa) ? contained : equal, so a department entry
    // always uses the filter match. The other case compares both sides trimmed. Matches add ticks
    // and never clear existing ones.
    const bool match = d.Def.gradeContains || byKa ? fJunFilterMatch(text, want) : Trim(text) == want;
    if (!match || (!d.Def.quickAnyTile && !d.Offered[i])) continue;
    if (fChainTick(d, i, true)) ++changed;
  }
  return changed;
}

std::string fChainEmptyText(const ChainStepDef& def) {
  return std::string("何も選択されていません。対象のチェックボックスをクリックして選択してください。") + "\r\n\r\n" +
         def.lastLine;
}

bool fChainAccept(ChainDlg& d) {
  // Element 0 of Ticked stays false, so scanning the whole vector is the same as scanning 1..N. On
  // refusal Result is unchanged and the choice can go on.
  if (std::none_of(d.Ticked.begin(), d.Ticked.end(), [](bool t) { return t; })) {
    MsgBox(fChainEmptyText(d.Def), MsgButtons::OK, MsgIcon::None, "印刷対象を選択してください");
    return false;
  }
  d.Result = 1;
  return true;
}

void sChainPageNext(ChainDlg& d) { d.Page = d.Page >= d.Pages ? 1 : d.Page + 1; }

void sChainClose(ChainDlg& d) {
  std::vector<int16_t>& flags = fChainFlags(d.Step);
  if (flags.empty()) flags.resize(1, 0);
  // Cancelling does not undo the single flags that fChainTick wrote; they remain for the next
  // sChainOpen. Callers must judge by element 0.
  if (d.Result == 2) {
    flags[0] = 0;
    return;
  }
  if (static_cast<int>(flags.size()) < d.N + 1) flags.resize(static_cast<std::size_t>(d.N) + 1, 0);
  int16_t count = 0;
  for (int i = 1; i <= d.N; ++i) {
    flags[static_cast<std::size_t>(i)] = d.Ticked[i] ? 1 : 0;
    if (d.Ticked[i]) flags[0] = ++count;
  }
}

ChainTilePlace fChainTilePlace(const ChainDlg& d, int i) {
  ChainTilePlace p;
  const int per = std::max(d.PerPage, 1);
  const int k = (i - 1) % per;
  const int rows = std::max(d.Def.rows, 1);
  // Tiles run down a column, then to the next. Subject 143 with 120 per page and 20 rows has k =
  // 22: third row (top 1250), second column (left 2 × 1500 - 1200 = 1800), page 2.
  p.top = (k % rows) * 250.0 + 750;
  p.left = (k / rows + 1) * d.Def.colStep - d.Def.leftOff;
  p.page = (i - 1) / per + 1;
  return p;
}

}  // namespace hm
