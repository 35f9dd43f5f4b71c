#include "print/core/prntarget.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/options/optmark.h"
#include "platform/forms.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "print/core/prnwinstate.h"
#include "engine/base/komainfo.h"
#include "print/engine/prncmp.h"
#include "print/engine/prnrun.h"

namespace hm {

namespace {

int floorDiv(double a, double b) { return static_cast<int>(std::floor(a / b)); }
int needPages(int n, int perPage) { return perPage > 0 ? std::max(1, (n + perPage - 1) / perPage) : 1; }

template <class Rec>
std::vector<int16_t> numbers(const std::vector<Rec>& tbl, int16_t count) {
  const int n = std::clamp<int>(count, 0, static_cast<int>(tbl.size()) - 1);
  std::vector<int16_t> v(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) v[static_cast<std::size_t>(i)] = tbl[static_cast<std::size_t>(i)].ColorNo;
  return v;
}

template <class Rec>
void store(std::vector<Rec>& tbl, int16_t count, const std::vector<int16_t>& v) {
  const int n = std::min<int>({count, static_cast<int>(tbl.size()) - 1, static_cast<int>(v.size()) - 1});
  for (int i = 1; i <= n; ++i) tbl[static_cast<std::size_t>(i)].ColorNo = v[static_cast<std::size_t>(i)];
}

// The timetable file keeps the remembered numbers: a confirmed choice that
// changes them marks the timetable changed, as every change to what the file
// holds does, so that a close or an open asks before they are lost.
void markWhenRenumbered(int entity, const std::vector<int16_t>& before) {
  if (fPrnStoredNumbers(entity) != before) sFileChangeMark();
}

// The one-list windows differ only in these numbers: rows a column, the
// largest list of the designed small window and that window's width, the
// step and margin of a column, the window heights, the least width a
// window is laid out at, the offsets of the shrink, page and column
// formulas, and the page button's width.
struct SizeRule {
  int rows;
  int small;          // lists up to this many keep the small window
  double smallWidth;  // also the least width shown
  double step, margin;
  double smallHeight, largeHeight;
  double minWidth;
  double shrinkOff;  // the columns that fit a window narrower than the list
  int pageCols;      // columns the page count adds to the full ones
  double pageOff;
  double colOff, colWidth;
  bool oneColumn;  // at least one column however narrow
  double buttonWidth;
  double entryEnd;     // the right end of column k's entries: k x colWidth + entryEnd
  double buttonLeast;  // the page button's least left, clear of ﾍﾙﾌﾟ
};

// Room right of the last column's entries for the child window's frame and
// a margin.
constexpr double kRightEdge = 200;

// The width that shows `cols` columns of entries whole.
double widthFor(int cols, double colWidth, double entryEnd) { return cols * colWidth + entryEnd + kRightEdge; }

// The columns of entries that fit a window `avail` wide, at least one.
int colsIn(double avail, double colWidth, double entryEnd) {
  return std::max(1, floorDiv(avail - entryEnd - kRightEdge, colWidth));
}

int colsOf(int n, int rows) { return std::max(1, (n + rows - 1) / rows); }

PrnTargetSize sizeOf(const SizeRule& r, int n, double avail) {
  PrnTargetSize s;
  double A = avail;
  s.width = n <= r.small ? r.smallWidth : (floorDiv(n, r.rows) + 1) * r.step + r.margin;
  s.height = n <= r.small ? r.smallHeight : r.largeHeight;
  if (s.width < r.minWidth) s.width = A = r.minWidth;
  if (!(A > s.width)) {
    s.width = floorDiv(A - r.shrinkOff, r.step) * r.step + r.margin + 800;
    s.pages = floorDiv((floorDiv(n, r.rows) + r.pageCols) * r.step + r.pageOff, s.width) + 1;
    s.atOrigin = true;
  }
  A = s.width;
  s.columns = floorDiv(A - r.colOff, r.colWidth) + 1;
  if (r.oneColumn) s.columns = std::max(1, s.columns);
  s.perPage = s.columns * r.rows;
  // Every entry on some page: the formula alone leaves the last ones out.
  s.pages = std::max(s.pages, needPages(n, s.perPage));
  s.pageButtonLeft = A - 200 - r.buttonWidth;
  if (s.width < r.smallWidth) s.width = r.smallWidth;
  // The formula's columns are 1700 apart against widths of 1600 a column,
  // and its shrunk width adds 800: with many entries the window came out
  // wider than the widest it may be (the workspace) and its last column ran
  // under its right edge. Such a window takes the columns that fit the
  // widest it may be and is as wide as the last of them needs; the columns
  // beyond go to the next pages.
  const int used = std::min(s.columns, colsOf(n, r.rows));
  if (s.width <= avail && widthFor(used, r.colWidth, r.entryEnd) <= s.width &&
      (s.pages == 1 || s.pageButtonLeft >= r.buttonLeast))
    return s;
  const int cols = std::min(colsIn(avail, r.colWidth, r.entryEnd), colsOf(n, r.rows));
  s.columns = cols;
  s.perPage = cols * r.rows;
  s.pages = needPages(n, s.perPage);
  s.width = std::max(widthFor(cols, r.colWidth, r.entryEnd), r.minWidth);
  if (s.pages > 1) s.width = std::max(s.width, r.buttonLeast + r.buttonWidth + 200);
  s.pageButtonLeft = s.width - 200 - r.buttonWidth;
  s.atOrigin = true;
  return s;
}

// The teacher and class windows' check boxes are 1280 wide at 700 into
// their column, the group window's 1300 at 300, the subject window's 1500
// at 300.
// clang-format off
constexpr SizeRule kTeaRule{20, 16, 6668, 1600, 1668, 3700, 6600, 8000, 1668, 1, 1668, 1668, 1700, false, 1212,
                            280, 6972};
constexpr SizeRule kClsRule{10, 10, 6660, 1600, 1800, 3900, 4100, 8000, 600, 1, 600, 600, 1700, false, 1332,
                            280, 5652};
constexpr SizeRule kSenRule{20, 20, 6668, 1300, 1668, 3900, 6300, 8000, 1668, 0, 1600, 1600, 1300, true, 1212,
                            300, 4452};
constexpr SizeRule kLsnRule{20, 20, 8800, 1500, 1800, 3900, 6400, 8800, 600, 1, 600, 600, 1500, false, 1332,
                            300, 5652};
// clang-format on

}  // namespace

PrnTargetSize fPrnTargetSizeTea(int n, double avail) { return sizeOf(kTeaRule, n, avail); }

PrnTargetSize fPrnTargetSizeCls(int n, double avail) { return sizeOf(kClsRule, n, avail); }

PrnTargetSize fPrnTargetSizeSen(int n, double avail) { return sizeOf(kSenRule, n, avail); }

PrnTargetSize fPrnTargetSizeLsn(int n, double avail) { return sizeOf(kLsnRule, n, avail); }

void sPrnLsnConfirm(const std::vector<int16_t>& chosen) {
  TimetableData& d = gData;
  const std::vector<int16_t> before = fPrnStoredNumbers(kPrnLesson);
  std::vector<int16_t> list{0};
  const int n = std::min<int>(d.LessonCnt, static_cast<int>(d.LessonTbl.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    const bool on = i < static_cast<int>(chosen.size()) && chosen[static_cast<std::size_t>(i)] == 1;
    if (on) list.push_back(static_cast<int16_t>(i));
    d.LessonTbl[static_cast<std::size_t>(i)].ColorNo = on ? static_cast<int16_t>(list.size() - 1) : int16_t{0};
  }
  list[0] = static_cast<int16_t>(list.size() - 1);
  gPrnRun.TargetList[kPrnLesson] = list;
  markWhenRenumbered(kPrnLesson, before);
}

PrnTargetSize fPrnTargetSize12(int c, int t, double avail) {
  PrnTargetSize s;
  double U = avail;
  const double cw = c <= 6 ? 6660 : (floorDiv(c, 6) + 1) * 1600.0 + 1800;
  s.classBlockHeight = c <= 6 ? c * 250.0 + 400 : 1900;
  s.width = t <= 12 ? 6668 : (floorDiv(t, 12) + 1) * 1600.0 + 1668;
  s.height = t <= 12 ? 3700 : s.classBlockHeight + 4600;
  if (s.width < 8000) s.width = U = 8000;
  if (s.width > U) {
    s.width = floorDiv(U - 1668, 1600) * 1600.0 + 1668;
    s.pages = std::max(floorDiv((floorDiv(c, 6) + 1) * 1600.0 + 1668, s.width) + 1,
                       floorDiv((floorDiv(t, 12) + 1) * 1600.0 + 1668, s.width) + 1);
    s.atOrigin = true;
  }
  if (cw > s.width) s.width = cw;
  const double L = s.width;
  s.columns = floorDiv(L - 1668, 1700) + 1;
  s.perPage = s.columns * 6;
  s.perPage2 = s.columns * 12;
  // Every entry on some page.
  s.pages = std::max({s.pages, needPages(c, s.perPage), needPages(t, s.perPage2)});
  s.pageButtonLeft = L - 200 - 1212;
  if (s.width < 6668) s.width = 6668;
  // As the one-list windows: never wider than the widest it may be, and as
  // wide as its last column of classes or teachers needs.
  const int listCols = std::max(colsOf(c, 6), colsOf(t, 12));
  const int used = std::min(s.columns, listCols);
  if (s.width <= avail && widthFor(used, 1700, 280) <= s.width) return s;
  const int cols = std::min(colsIn(avail, 1700, 280), listCols);
  s.columns = cols;
  s.perPage = cols * 6;
  s.perPage2 = cols * 12;
  s.pages = std::max(needPages(c, s.perPage), needPages(t, s.perPage2));
  s.width = std::max(widthFor(cols, 1700, 280), 8000.0);
  s.pageButtonLeft = s.width - 200 - 1212;
  s.atOrigin = true;
  return s;
}

double fPrnTargetRowsHeight(int n, int rows) { return 750 + std::min(n, rows) * 250.0 + 600; }

PrnTargetPlace fPrnTargetPlace(int i, int perPage, int rows, double topOffset) {
  PrnTargetPlace p;
  const int r = (i - 1) % std::max(1, perPage);
  p.top = (r % rows) * 250.0 + 750 + topOffset;
  p.checkLeft = (r / rows + 1) * 1700.0 - 1000;
  p.boxLeft = (r / rows + 1) * 1700.0 - 1400;
  p.page = (i - 1) / std::max(1, perPage) + 1;
  return p;
}

std::vector<int16_t> fPrnStoredNumbers(int entity) {
  const TimetableData& d = gData;
  switch (entity) {
    case kPrnTeach: return numbers(d.TeachTbl, d.TeachCnt);
    case kPrnClass: return numbers(d.ClassTbl, d.ClassCnt);
    case kPrnRoom: return numbers(d.RoomTbl, d.RoomCnt);
    default: return numbers(d.LessonTbl, d.LessonCnt);
  }
}

std::vector<bool> fPrnOffered(int entity, int16_t kind) {
  const TimetableData& d = gData;
  const std::size_t n = fPrnStoredNumbers(entity).size();
  std::vector<bool> v(n, true);
  const bool swap = (kind == 54 && entity == kPrnTeach) || (kind == 55 && entity == kPrnClass) ||
                    (kind == 56 && entity == kPrnRoom);
  if (!swap) return v;
  const auto& now = entity == kPrnTeach ? d.KomaSlotT : entity == kPrnClass ? d.KomaSlotC : d.KomaSlotR;
  const auto& nowNo = entity == kPrnTeach ? d.KomaSlotNoT : entity == kPrnClass ? d.KomaSlotNoC : d.KomaSlotNoR;
  const auto& read = entity == kPrnTeach ? d.LoadedSlotT : entity == kPrnClass ? d.LoadedSlotC : d.LoadedSlotR;
  const auto& readNo = entity == kPrnTeach ? d.LoadedSlotNoT : entity == kPrnClass ? d.LoadedSlotNoC : d.LoadedSlotNoR;
  static const KomaSlotRow kEmpty{};
  static const KomaSlotNoRow kEmptyNo{};
  for (std::size_t i = 1; i < n; ++i) {
    if (i >= now.size() || i >= nowNo.size()) continue;
    const KomaSlotRow& r = i < read.size() ? read[i] : kEmpty;
    const KomaSlotNoRow& rn = i < readNo.size() ? readNo[i] : kEmptyNo;
    v[i] = prnJikanCmp(now[i], r, nowNo[i], rn) != 0;
  }
  return v;
}

void sPrnTargetConfirm(int entity, const PrnJunModel& m) {
  TimetableData& d = gData;
  const std::vector<int16_t> before = fPrnStoredNumbers(entity);
  const std::vector<int16_t> v = m.fStored();
  switch (entity) {
    case kPrnTeach: store(d.TeachTbl, d.TeachCnt, v); break;
    case kPrnClass: store(d.ClassTbl, d.ClassCnt, v); break;
    case kPrnRoom: store(d.RoomTbl, d.RoomCnt, v); break;
    default: store(d.LessonTbl, d.LessonCnt, v); break;
  }
  gPrnRun.TargetList[static_cast<std::size_t>(entity)] = m.fOrder();
  markWhenRenumbered(entity, before);
}

void sPrnTargetBack(bool applied) {
  if (gPrnWin.TaisyoOK == kTaisyoOKHtml) {
    fFormShow("fmdcPrnSettei2", false);
  } else if (gPrnRun.TextOut == 1) {
    fFormShow("fmdcPrnSettei1", false);
  } else {
    fFormShow("fmdcPrnSettei", false);
    if (applied) {
      DoEvents();
      callForms("fmdcPrnSettei", "PicPreView_Paint");
    }
  }
}

void sNokoriSort(int order) {
  std::vector<NokoriRec>& list = gData.NokoriList;
  if (list.empty()) return;
  const int n = std::clamp<int>(list[0].Idx, 0, static_cast<int>(list.size()) - 1);
  const auto key = [order](const NokoriRec& r) { return order == 0 ? r.Teach : order == 1 ? r.Lesson : r.Class; };
  std::stable_sort(list.begin() + 1, list.begin() + 1 + n,
                   [&](const NokoriRec& a, const NokoriRec& b) { return key(a) < key(b); });
}

std::vector<int> fPrnTaughtTeachers() {
  const TimetableData& d = gData;
  auto chosen = [](const std::vector<int16_t>& sel, int e) {
    return e >= 1 && e < static_cast<int>(sel.size()) && sel[static_cast<std::size_t>(e)] == 1;
  };
  const int lessons = std::min<int>(d.LessonCnt, static_cast<int>(d.LessonTbl.size()) - 1);
  const int teachers = std::min<int>(d.TeachCnt, static_cast<int>(d.TeachTbl.size()) - 1);
  auto teaches = [&](int lesson, int teacher) {
    return lesson >= 1 && lesson <= lessons && chosen(d.TaisyoSelL, lesson) && teacher >= 1 && teacher <= teachers;
  };
  std::vector<int> out;
  const int classes = std::min<int>(d.ClassCnt, static_cast<int>(d.ClassTbl.size()) - 1);
  const int jyu = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  const int groups = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  for (int c = 1; c <= classes; ++c) {
    if (!chosen(d.TaisyoSelC, c)) continue;
    for (int j = 1; j <= jyu; ++j) {
      const JyugyoRec& r = d.JyugyoTbl[static_cast<std::size_t>(j)];
      if (r.Class == c && teaches(r.Lesson, r.Teach)) out.push_back(r.Teach);
    }
    for (int g = 1; g <= groups; ++g) {
      const SJyugyoRec& s = d.SJyugyoTbl[static_cast<std::size_t>(g)];
      for (int k = 1; k <= std::clamp<int>(s.RowCnt, 0, kMaxSRows); ++k) {
        const SRow& row = s.Rows[static_cast<std::size_t>(k)];
        if (row.Class == c && teaches(row.Lesson, row.Teach)) out.push_back(row.Teach);
      }
    }
  }
  return out;
}

std::vector<int> fPrnAskTaughtTeachers() {
  TimetableData& d = gData;
  auto fresh = [](std::vector<int16_t>& sel, int n) { sel.assign(static_cast<std::size_t>(std::max(0, n)) + 1, 0); };
  fresh(d.TaisyoSelC, d.ClassCnt);
  fresh(d.TaisyoSelR, d.RoomCnt);
  fresh(d.TaisyoSelL, d.LessonCnt);
  fresh(d.TaisyoSelT, d.TeachCnt);
  sTaisyoAllSET(d.TaisyoSelR, d.RoomCnt);
  sTaisyoAllSET(d.TaisyoSelT, d.TeachCnt);
  d.TaisyoSelL[0] = 0;
  if (!fFormShow("frmAIL", true)) return {};
  if (d.TaisyoSelL.empty() || d.TaisyoSelL[0] == 0) return {};
  d.TaisyoSelC[0] = 0;
  if (!fFormShow("frmAIC", true)) return {};
  if (d.TaisyoSelC.empty() || d.TaisyoSelC[0] == 0) return {};
  return fPrnTaughtTeachers();
}

bool fPrnContains(const std::string& text, const std::string& entry) {
  return fFoldText(text, true).find(fFoldText(Trim(entry), true)) != std::string::npos;
}

}  // namespace hm
