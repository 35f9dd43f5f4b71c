/*
 * Holds the working state of the reorder dialogs for classes, rooms, subjects, teachers and lesson
 * groups. Opening fills Order with the table indexes, and moves, searches, sorts and file loading
 * then rearrange Order alone. Each tile's place and caption are computed from Order and the layout
 * numbers when asked for. The records themselves move only at closing, after the undo history has
 * remembered them. The chosen size is the exception: it goes to the settings and the shared ratio
 * at once.
 */
#include "common/junsort.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "common/checklist.h"
#include "common/globals.h"
#include "common/itte.h"
#include "common/junlist.h"
#include "common/jyugyobun.h"
#include "common/namelist.h"
#include "common/tjunfile.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// Classes and rooms have no size choice; they use 20 rows and the fixed layout.
bool sized(const JunSort& s) { return s.Kind != JunKind::Class && s.Kind != JunKind::Room; }

const char* ratioKey(JunKind k) {
  return k == JunKind::Subject ? "FontRatioL" : k == JunKind::Group ? "FontRatioS" : "FontRatioT";
}

// The lesson groups' size lives in the settings alone: the three dialogs
// that use it read it at every opening.
int16_t gSJyuRatio = 10;

// Returns a reference so callers can assign through it. It must choose by the same kinds as
// ratioKey, or the value in memory and the stored setting would drift apart.
int16_t& ratioStore(JunKind k) {
  return k == JunKind::Subject ? gUi.FontRatioL : k == JunKind::Group ? gSJyuRatio : gUi.FontRatioT;
}

int nameKind(JunKind k) {
  switch (k) {
    case JunKind::Class:
      return 1;
    case JunKind::Room:
      return 2;
    case JunKind::Subject:
      return 3;
    case JunKind::Group:
      return 5;
    default:
      return 4;
  }
}

int countOf(JunKind k) {
  const TimetableData& d = gData;
  // Records count from 1, so the last usable index is the table size less one; a count beyond it
  // is cut.
  auto n = [](const auto& tbl, int cnt) { return std::clamp<int>(cnt, 0, static_cast<int>(tbl.size()) - 1); };
  switch (k) {
    case JunKind::Class:
      return n(d.ClassTbl, d.ClassCnt);
    case JunKind::Room:
      return n(d.RoomTbl, d.RoomCnt);
    case JunKind::Subject:
      return n(d.LessonTbl, d.LessonCnt);
    case JunKind::Group:
      return n(d.SJyugyoTbl, d.SJyugyoCnt);
    default:
      return n(d.TeachTbl, d.TeachCnt);
  }
}

std::string rawName(JunKind k, int idx) {
  const TimetableData& d = gData;
  switch (k) {
    case JunKind::Class:
      return d.ClassTbl[idx].Name.str();
    case JunKind::Room:
      return d.RoomTbl[idx].Name.str();
    case JunKind::Subject:
      return d.LessonTbl[idx].Name.str();
    case JunKind::Group:
      return d.SJyugyoTbl[idx].Name.str();
    default:
      return d.TeachTbl[idx].Name.str();
  }
}

template <class Rec>
void writeBack(std::vector<Rec>& tbl, const std::vector<int16_t>& order, int n) {
  // The copy is needed because a record's old place may be overwritten before it is read. Order 3,
  // 1, 2 puts old record 3 at 1, 1 at 2 and 2 at 3. Element 0 and records beyond n stay as they
  // are.
  std::vector<Rec> copy(tbl.begin(), tbl.begin() + n + 1);
  for (int i = 1; i <= n; ++i) tbl[i] = copy[order[i]];
}

// The dialog's own constants of the sized layout.
struct SizedConst {
  double checkOffset, boxOffset, switchMargin;
};
SizedConst sizedConst(JunKind k) {
  return k == JunKind::Subject ? SizedConst{650, 250, 600} : SizedConst{700, 300, 200};
}

// Height enough for the rows a page uses: the shipped heights cut off the
// last rows of a short list.
double heightFor(const JunSort& s, double top0, double pitch, double tileH) {
  // Counts the rows of the fullest column. Twenty rooms need 19 * 250 + 1150 + 200 + 600 = 6700,
  // more than the 4500 the fixed layout starts from.
  const int rows = std::min(std::max(s.N, 1), s.Rows);
  return (rows - 1) * pitch + top0 + tileH + 600;
}

// Works from the width wanted for all columns, then cuts it if avail is too small. For 45 names w
// is 3 * 1700 + 1268 = 6368, which gives 3 columns and 60 tiles a page; the window is still 6668
// wide.
void layoutFixed(JunSort& s, double avail) {
  const int n = s.N;
  double w = n <= 20 ? 6868 : (n / 20 + 1) * 1700.0 + 1268;
  const bool room = s.Kind == JunKind::Room;
  double h = n <= 20 ? (room ? 4500 : 5800) : (room ? 6900 : 8000);
  s.ToTopLeft = !(avail > w);
  // Cuts the width down to whole steps of 1300: avail 5000 gives 2 * 1300 + 1668 = 4268 and so 2
  // columns.
  if (s.ToTopLeft) w = std::floor((avail - 1668) / 1300) * 1300 + 1668;
  w = std::round(w);
  s.Columns = std::max(1, static_cast<int>(std::floor((w - 1600) / 1700)) + 1);
  s.PerPage = s.Columns * 20;
  s.PageSwitchLeft = w - 200 - kJunPageSwitchW;
  s.Width = std::max(w, 6668.0);
  s.Height = std::max(h, heightFor(s, 1150, 250, 200));
}

void layoutSized(JunSort& s, double avail) {
  const int n = s.N, r = s.Rows;
  double w = n <= 20 ? 7600 : (n / r + 1) * 1700.0 * 20 / r + 2600;
  double h = n <= 20 ? 4500 : 7100;
  s.ToTopLeft = !(avail > w);
  if (s.ToTopLeft) w = std::floor((avail - 1668) / 1300) * 1300 * 20 / r + 2300;
  w = std::round(w);
  // Larger type takes more room, so the column count shrinks with Ratio. At 20 rows and Ratio 10,
  // 45 names give w 7700 and 3 columns. At least one column is kept because PerPage later divides.
  s.Columns = std::max(1, static_cast<int>(std::floor((w - 1600) / 1700 * 10 / s.Ratio)));
  s.PerPage = s.Columns * r;
  s.PageSwitchLeft = w - sizedConst(s.Kind).switchMargin - kJunPageSwitchW;
  s.Width = std::max(w, 7460.0);
  s.Height = std::max(h, heightFor(s, 1200, 250.0 * 20 / r, fCheckListBox(s.Ratio, 1300, 220).height));
}

// Lesson groups: the window is small for a short list (below 21 groups at
// opening, below 17 later), columns are counted at 1600 twips when it does
// not fit.
void layoutGroup(JunSort& s, double avail, bool opening) {
  const int n = s.N, r = s.Rows;
  double w = (n / r + 1) * 1700.0 / r * 20 + 1668, h = 7400;
  if (n < (opening ? 21 : 17)) w = h = 7200;
  s.ToTopLeft = !(avail > w);
  if (s.ToTopLeft) w = std::floor((avail - 1668) / 1600) * 1700 / r * 20 + 1668;
  w = std::round(w);
  // A width without one whole column still shows one per page.
  s.Columns = std::max(1, static_cast<int>(std::floor((w - 1668) / 1700 * 10 / s.Ratio)));
  s.PerPage = s.Columns * r;
  s.PageSwitchLeft = w - 200 - kJunPageSwitchW;
  s.Width = std::max(w, 7200.0);
  s.Height = h;
}

// Keys and ranks are stored by tile position, not by record, so they go stale with any change of
// Order and must be rebuilt. Keys 300, 100, 300 give ranks 2, 1, 3; equal keys keep their present
// order.
void gradeRefresh(JunSort& s) {
  if (s.Kind != JunKind::Group) return;
  s.GradeKey.assign(s.N + 1, 0);
  s.GradeRank.assign(s.N + 1, 0);
  std::vector<int> pos;
  for (int i = 1; i <= s.N; ++i) {
    s.GradeKey[i] = fSJyuGradeKey(gData.SJyugyoTbl[s.Order[i]]);
    pos.push_back(i);
  }
  std::stable_sort(pos.begin(), pos.end(), [&](int a, int b) { return s.GradeKey[a] < s.GradeKey[b]; });
  for (size_t k = 0; k < pos.size(); ++k) s.GradeRank[pos[k]] = static_cast<int16_t>(k + 1);
}

// The order given by new numbers 1..N of the tiles.
void reorder(JunSort& s, const std::vector<int>& newNo) {
  // newNo must hold each number 1..N exactly once; a repeated one would leave a 0 in Order.
  // Numbers 2, 3, 1 for tiles A, B, C give the order C, A, B.
  std::vector<int16_t> order(s.N + 1, 0);
  for (int j = 1; j <= s.N; ++j) order[newNo[j]] = s.Order[j];
  s.Order = std::move(order);
  // From the first reordering on, teacher and group captions are shown cut.
  s.Painted = true;
  gradeRefresh(s);
}

}  // namespace

// The order of the steps matters: N sizes Order, Order feeds the grade keys, and the ratio must be
// known before the rows and the layout. All earlier state is dropped first.
void sJunOpen(JunSort& s, JunKind k, double avail) {
  s = JunSort{};
  s.Kind = k;
  s.N = countOf(k);
  s.Order.resize(s.N + 1);
  for (int i = 0; i <= s.N; ++i) s.Order[i] = static_cast<int16_t>(i);
  if (sized(s)) {
    // A broken stored size would leave no rows: fCheckListRatio reads it as 中.
    s.Ratio = fCheckListRatio(ratioKey(k));
    // Writing the value back replaces an unusable stored size and makes setting and memory agree.
    SaveSetting(kAppName, "SIZE", ratioKey(k), std::to_string(s.Ratio));
    ratioStore(k) = static_cast<int16_t>(s.Ratio);
  }
  gradeRefresh(s);
  s.Rows = sized(s) ? fCheckListRows(s.Ratio) : 20;
  // Groups are laid out here directly, because sJunLayout always uses the limits for a window that
  // is already open.
  if (k == JunKind::Group) {
    layoutGroup(s, avail, true);
    s.Pages = fCheckListPages(s.N, s.PerPage);
    s.PageSwitch = s.Pages > 1;
  } else {
    sJunLayout(s, avail);
  }
  s.Page = 1;
}

void sJunLayout(JunSort& s, double avail) {
  s.Rows = sized(s) ? fCheckListRows(s.Ratio) : 20;
  if (s.Kind == JunKind::Group)
    layoutGroup(s, avail, false);
  else if (sized(s))
    layoutSized(s, avail);
  else
    layoutFixed(s, avail);
  // An empty list has 0 pages, yet Page becomes 1 on the next line. Otherwise the current page is
  // kept while it still exists, so a resize does not throw the user back.
  s.Pages = s.Kind == JunKind::Group ? fCheckListPages(s.N, s.PerPage) : s.N == 0 ? 0 : (s.N - 1) / s.PerPage + 1;
  if (s.Page > s.Pages || s.Page < 1) s.Page = 1;
  s.PageSwitch = s.Pages > 1;
}

void sJunRatioSET(JunSort& s, int ratio, double avail) {
  if (!sized(s)) return;
  // Any value other than small or large counts as middle, so only the three known sizes reach the
  // setting.
  s.Ratio = ratio == kListSmall || ratio == kListLarge ? ratio : kListMiddle;
  SaveSetting(kAppName, "SIZE", ratioKey(s.Kind), std::to_string(s.Ratio));
  ratioStore(s.Kind) = static_cast<int16_t>(s.Ratio);
  sJunLayout(s, avail);
  s.Painted = true;
}

// Result 2 leaves table and history untouched. Otherwise the step is opened, then all records are
// pushed, then written back; pushing after the write would remember the new order and undo would
// restore nothing. A step is opened even if no tile was moved.
void sJunClose(JunSort& s) {
  if (s.Result == 2) return;
  TimetableData& d = gData;
  sItteStepOpen();
  switch (s.Kind) {
    case JunKind::Class:
      sItteKiokuCls(0);
      writeBack(d.ClassTbl, s.Order, s.N);
      break;
    case JunKind::Room:
      sItteKiokuRoom(0);
      writeBack(d.RoomTbl, s.Order, s.N);
      break;
    case JunKind::Subject:
      sItteKiokuLes(0);
      writeBack(d.LessonTbl, s.Order, s.N);
      break;
    case JunKind::Teacher:
      sItteKiokuTea(0);
      writeBack(d.TeachTbl, s.Order, s.N);
      break;
    case JunKind::Group:
      sItteKiokuSJyu(0);
      writeBack(d.SJyugyoTbl, s.Order, s.N);
      break;
  }
  d.DataChanged = 1;
}

std::string fJunName(const JunSort& s, int i) {
  if (i < 1 || i > s.N) return "";
  return Trim(rawName(s.Kind, s.Order[i]));
}

// Left works before Trim, so leading blanks use up part of the 12 or 6 characters. Search, saving
// and loading go by this caption, not by the full name.
std::string fJunCaption(const JunSort& s, int i) {
  if (i < 1 || i > s.N) return "";
  if ((s.Kind == JunKind::Teacher || s.Kind == JunKind::Group) && !s.Painted) return fJunName(s, i);
  if (s.Kind == JunKind::Group) return Trim(Left(rawName(s.Kind, s.Order[i]), 6));
  return Trim(Left(rawName(s.Kind, s.Order[i]), 12));
}

// Tiles fill a column downwards, then the next column, then the next page. With 20 rows and 40 a
// page, tile 45 has k = 4: page 2, row 4, column 0, the last two counted from 0. The index must be
// within 1..N, as Order is read with it directly.
JunTile fJunTile(const JunSort& s, int i) {
  JunTile t;
  const int per = std::max(s.PerPage, 1), rows = std::max(s.Rows, 1);
  const int k = (i - 1) % per, row = k % rows, col = k / rows;
  t.page = (i - 1) / per + 1;
  t.caption = fJunCaption(s, i);
  const std::string name = fJunName(s, i);
  const CheckListName long_ = fCheckListName(name);
  t.color = fNameColor(nameKind(s.Kind), s.Order[i]);
  if (!sized(s)) {
    t.top = row * 250.0 + 1150;
    t.checkLeft = (col + 1) * 1700.0 - 1000;
    t.boxLeft = (col + 1) * 1700.0 - 1400;
    t.checkPoints = 7.8 - long_.shrink;
    return t;
  }
  // At the small size the divisor is one row less, which sets the columns slightly further apart.
  const double rp = s.Ratio == kListSmall ? rows - 1 : rows;
  if (s.Kind == JunKind::Group) {
    // Names longer than 6 and than 9 characters: smaller by 1.8 and 1.2
    // points while the whole names show, by 1.5 and 1.5 after.
    const CheckListBox box = fCheckListBox(s.Ratio, 1300, 220);
    const int len = Len(name);
    // The row pitch is 250 * 20 / rows, so a full column spans the same 5000 units at every size.
    t.top = row * 250.0 / rows * 20 + 1400;
    t.checkLeft = col * 1700.0 / rp * 20 + 700;
    t.boxLeft = col * 1700.0 / rp * 20 + 300;
    t.checkWidth = box.width;
    t.checkHeight = t.height = box.height;
    t.checkPoints = 7.8 * box.fontScale - (len > 6 ? (s.Painted ? 1.5 : 1.8) : 0) - (len > 9 ? (s.Painted ? 1.5 : 1.2) : 0);
    t.boxPoints = 7.8 * s.Ratio / 10;
    t.boxWidth = (s.Ratio + 10) * 320.0 / 20;
    t.boxHeight = 200;
    return t;
  }
  const SizedConst c = sizedConst(s.Kind);
  const CheckListBox box = fCheckListBox(s.Ratio, 1300, 220);
  t.top = row * 250.0 * 20 / rows + 1200;
  t.checkLeft = col * 1700.0 * 20 / rp + c.checkOffset;
  t.boxLeft = col * 1700.0 * 20 / rp + c.boxOffset;
  t.checkWidth = box.width;
  t.checkHeight = t.height = box.height;
  t.checkPoints = 7.8 * box.fontScale - long_.shrink;
  t.boxPoints = 7.8 * s.Ratio / 10;
  t.boxWidth = (s.Ratio + 10) * 320.0 / 20;
  t.boxHeight = s.Ratio * 200.0 / 10;
  // The full name is offered as a tooltip for teachers only.
  if (s.Kind == JunKind::Teacher && long_.tooltip) t.tooltip = name;
  return t;
}

// Empty or too large means the last place, zero or less the first. Other text comes back
// unrounded: "2.5" passes here and becomes 2 in the move.
std::string fJunCorrect(const std::string& text, int count) {
  std::string t = toNarrow(text);
  if (t.empty()) return std::to_string(count);
  const double v = Val(t);
  if (v > count) return std::to_string(count);
  if (!(v > 0)) return "1";
  return t;
}

void sJunIdou(JunSort& s, int c, const std::string& text) {
  if (c < 1 || c > s.N) return;
  // The tiles are a check list with every item ticked, numbered by position.
  JunModel m(s.N);
  m.selectAll();
  m.sJunMove(c, Val(text));
  // The model's numbers are the new positions. Moving tile 4 of 4 to 2 gives numbers 1, 3, 4, 2,
  // and reorder turns the tiles A B C D into A D B C.
  std::vector<int> pos(s.N + 1, 0);
  for (int i = 1; i <= s.N; ++i) pos[i] = m.number(i);
  reorder(s, pos);
}

void sJunEnter(JunSort& s, int c, const std::string& text) { sJunIdou(s, c, fJunCorrect(text, s.N)); }

// Steps past either end need no test here, since sJunEnter corrects them: "previous" on tile 1
// gives 0 and becomes 1, "next" on tile N becomes N.
void sJunClick(JunSort& s, int c, const std::string& boxText) {
  std::string t;
  switch (s.Mode) {
    case kJunPrev:
      t = Str(static_cast<long>(std::floor(Val(boxText))) - 1);
      break;
    case kJunNext:
      t = Str(static_cast<long>(std::floor(Val(boxText))) + 1);
      break;
    case kJunLast:
      t = std::to_string(s.N);
      break;
    default:
      t = "1";
      break;
  }
  sJunEnter(s, c, Trim(t));
}

void sJunSearch(JunSort& s) {
  if (s.N <= 0) return;
  const bool sub = s.Kind == JunKind::Subject;
  const bool tea = s.Kind == JunKind::Teacher;
  const bool grp = s.Kind == JunKind::Group;
  const std::string w = sub ? "科目" : tea ? "先生" : s.Kind == JunKind::Class ? "クラス" : "教室";
  const std::string typed =
      grp ? InputBox("検索する選択授業名を入力してください\r\r名称に検索文字列が含まれる選択合同展開ＴＴ授業にチェックをつけます",
                     "選択合同展開ＴＴ授業の検索")
          : InputBox("検索する" + w + "名称を入力してください\r\r名称に検索文字列が含まれる" + w + "にチェックをつけます",
                     w + "名称の検索");
  if (typed.empty()) return;
  const std::string key = Trim(typed);
  // Moves towards the end are made from the back and the others from the front, so a move never
  // shifts a tile not yet looked at. When matches go to the first place, each new one lands before
  // the last: B and D of A B C D E end as D B A C E.
  const bool back = s.Mode == kJunNext || s.Mode == kJunLast;
  bool found = false;
  for (int k = 1; k <= s.N; ++k) {
    const int i = back ? s.N + 1 - k : k;
    // The caption is read anew each round, since earlier moves change which record lies at i and
    // can shorten captions through Painted.
    const std::string caption = fJunCaption(s, i);
    if (caption.empty() || caption.find(key) == std::string::npos) continue;
    found = true;
    sJunClick(s, i, std::to_string(i));
    DoEvents();
  }
  if (!found && grp)
    MsgBox("[" + typed + "]を含む選択授業が見つかりませんでした", MsgButtons::OK, MsgIcon::Critical, "選択授業名の検索");
  else if (!found)
    MsgBox("[" + typed + "]を含む" + w + "が見つかりませんでした", MsgButtons::OK, MsgIcon::Critical, w + "名称の検索");
}

void sJunGakunen(JunSort& s) {
  if (s.Kind != JunKind::Teacher || s.N <= 0) return;
  const TimetableData& d = gData;
  const NameTables& names = gNames;
  std::vector<int> no(s.N + 1, 0);
  int m = 0;
  // Passes 1 to 18 number the teachers whose grade text equals that name; pass 19 takes everyone
  // left. So each teacher gets exactly one number, as reorder requires, and ties keep their order.
  for (int g = 1; g <= 19; ++g)
    for (int j = 1; j <= s.N; ++j)
      if (no[j] == 0 && (g == 19 || Trim(d.TeachTbl[s.Order[j]].Gakunen) == names.GakunenName[g])) no[j] = ++m;
  reorder(s, no);
  // Each run of neighbours with the same grade text by homeroom class; a
  // teacher without one after every class, ties in their order.
  auto key = [&](int16_t idx) {
    const int16_t h = d.TeachTbl[idx].HomeClass;
    return h != 0 ? static_cast<int>(h) : INT_MAX;
  };
  // The range a..b-1 is one run of equal grade text, and b starts the next. Home classes 5, 0, 2
  // within a run end as 2, 5, 0.
  for (int a = 1; a <= s.N;) {
    int b = a + 1;
    while (b <= s.N && d.TeachTbl[s.Order[b]].Gakunen == d.TeachTbl[s.Order[a]].Gakunen) ++b;
    std::stable_sort(s.Order.begin() + a, s.Order.begin() + b, [&](int16_t x, int16_t y) { return key(x) < key(y); });
    a = b;
  }
}

void sJunKaComment(JunSort& s) {
  if (s.Kind != JunKind::Teacher || s.N <= 0) return;
  const TimetableData& d = gData;
  const std::vector<std::string> items = fDistinctItems(DistinctKind::TeachComment);
  // Element 0 is not an item. The pass for the last item also takes teachers whose comment matched
  // nothing, so that everyone gets a number.
  const int last = static_cast<int>(items.size()) - 1;
  if (last < 1) return;
  std::vector<int> no(s.N + 1, 0);
  int m = 0;
  for (int e = 1; e <= last; ++e)
    for (int j = 1; j <= s.N; ++j)
      if (no[j] == 0 && (e == last || Trim(d.TeachTbl[s.Order[j]].Comment) == Trim(items[e]))) no[j] = ++m;
  reorder(s, no);
}

// The key is 100 times the lowest grade number plus 1 for each further grade. Grade 2 alone gives
// 200, grades 2 and 3 give 201, grade 3 alone 300. At most 18 can be added, so a key never reaches
// the next hundred. A group without a known grade gets 0 and sorts first.
int16_t fSJyuGradeKey(const SJyugyoRec& g) {
  const TimetableData& d = gData;
  const NameTables& names = gNames;
  std::array<bool, 20> mark{};
  const int rows = std::clamp<int>(g.RowCnt, 0, std::min<int>(kMaxSRows, static_cast<int>(g.Rows.size()) - 1));
  for (int r = 1; r <= rows; ++r) {
    const int c = g.Rows[r].Class;
    if (c < 1 || c > d.ClassCnt || c >= static_cast<int>(d.ClassTbl.size())) continue;
    const std::string grade = Trim(d.ClassTbl[c].Gakunen);
    for (int k = 1; k <= 19; ++k)
      if (!names.GakunenName[k].empty() && grade == names.GakunenName[k]) {
        // Marking instead of counting lets several classes of one grade count once.
        mark[k] = true;
        break;
      }
  }
  int16_t key = 0;
  for (int k = 1; k <= 19; ++k)
    if (mark[k]) key = key == 0 ? static_cast<int16_t>(100 * k) : static_cast<int16_t>(key + 1);
  return key;
}

void sJunSJyuGakunen(JunSort& s) {
  if (s.Kind != JunKind::Group || s.N <= 0) return;
  gradeRefresh(s);
  // A rank is already the tile's new number, so the ranks can go to reorder as they are.
  std::vector<int> no(s.GradeRank.begin(), s.GradeRank.end());
  reorder(s, no);
}

// A bubble sort on Order: after pass p the last p places are final. Only a comparison result of 1
// swaps, so groups that compare equal keep their order.
void sJunSJyuAuto(JunSort& s, int kind) {
  if (s.Kind != JunKind::Group || s.N < 2 || kind < 1 || kind > 4) return;
  const std::vector<SJyugyoRec>& t = gData.SJyugyoTbl;
  // No early exit: every pass compares every neighbour pair.
  for (int p = 1; p <= s.N - 1; ++p)
    for (int j = 1; j <= s.N - p; ++j)
      if (fSentakuCmp(t[s.Order[j]], t[s.Order[j + 1]], static_cast<int16_t>(kind)) == 1)
        std::swap(s.Order[j], s.Order[j + 1]);
  // Order is sorted by now; the unchanged numbering is passed just so that reorder sets Painted
  // and rebuilds the grade keys.
  std::vector<int> same(s.N + 1);
  for (int i = 0; i <= s.N; ++i) same[i] = i;
  reorder(s, same);
}

// Both sides go through fTJunName, so they are compared in the same form. Among equal captions the
// lowest position wins; 0 means none.
int fJunFindCaption(const JunSort& s, const std::string& name) {
  const std::string key = fTJunName(name);
  for (int i = 1; i <= s.N; ++i)
    if (fTJunName(fJunCaption(s, i)) == key) return i;
  return 0;
}

// Saves the captions in tile order and tries again as long as the user answers Retry. The result
// is 0 or the last error.
int fJunSaveFile(const JunSort& s, const std::string& path) {
  std::vector<std::string> names;
  for (int p = 1; p <= s.N; ++p) names.push_back(fJunCaption(s, p));
  for (;;) {
    const int err = fTJunSave(path, names);
    if (err == 0) return 0;
    if (fTJunErrorBox(err, true) != MsgAnswer::Retry) return err;
  }
}

int fJunLoadFile(JunSort& s, const std::string& path, const std::function<void()>& afterMove) {
  for (;;) {
    std::vector<TJunPair> pairs;
    const int err = fTJunRead(path, pairs);
    // Pairs are applied before the error is looked at, so whatever was read still moves its tiles.
    // Each move shifts others, so the file's sequence matters: for tiles A B C the pairs C 1, A 2,
    // B 3 give C A B, because a later, higher place leaves the lower ones alone.
    for (const TJunPair& p : pairs) {
      const int i = fJunFindCaption(s, p.Name);
      if (i == 0) continue;
      // The sign of Pos is dropped, and sJunEnter brings a place beyond the list back to N.
      sJunEnter(s, i, std::to_string(std::abs(static_cast<int>(p.Pos))));
      if (afterMove) afterMove();
      DoEvents();
    }
    if (err == 0) return 0;
    // Retry is offered only where nothing was read.
    if (fTJunErrorBox(err, false) != MsgAnswer::Retry) return err;
  }
}

}  // namespace hm
