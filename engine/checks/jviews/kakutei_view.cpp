/*
 * Turns the timetable in gData into what a week grid shows for one lesson or one lesson group.
 * Marks and explanations share one scheme: start from the record's own grid value, then let class,
 * room, subject and teacher each replace the number so far or leave it, depending on what that
 * number already is. The order of these steps therefore decides the result. For groups,
 * fKakuteiBlockSJ supplies the piece range that fKakuteiMarkSJ needs, and fKakuteiStartPieceSJ the
 * piece that fKakuteiHoverSJ needs. Unknown lessons, groups or slots give zero or default results,
 * and gData is only read.
 */
#include "engine/checks/jviews/kakutei_view.h"

#include <algorithm>
#include <initializer_list>
#include <cmath>

#include "common/globals.h"
#include "common/occupancy.h"
#include "platform/text.h"

namespace hm {

namespace {

// Nearest whole number, halves to the even one.
int32_t roundEven(double v) {
  // A failed conversion gives 0, and fKakuteiSlotAt treats a cell size of 0 as having no slots.
  int32_t r = 0;
  return CLng(v, r) ? r : 0;
}

template <class Rec>
int16_t gridAt(const std::vector<Rec>& tbl, int i, int d, int p) {
  // An index outside the table reads as 0, which the callers take as a closed slot. Index 0 is let
  // through, so a lesson whose room or teacher number is 0 is judged by the grid in entry 0 of
  // that table.
  return i >= 0 && i < static_cast<int>(tbl.size()) ? tbl[i].Grid.at(d, p) : 0;
}

const JyugyoRec* lessonOf(int16_t jyu) {
  // Lessons count from 1. Both the stored count and the real table size are tested, so a count
  // larger than the table cannot lead to a read past its end.
  const TimetableData& t = gData;
  return jyu >= 1 && jyu <= t.JyugyoCnt && jyu < static_cast<int>(t.JyugyoTbl.size()) ? &t.JyugyoTbl[jyu] : nullptr;
}

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool oneOf(int v, std::initializer_list<int> set) {
  for (int x : set)
    if (v == x) return true;
  return false;
}

// Calls fn(state) for every entry of the slot record of entity e of a kind.
template <class Fn>
void forEntries(int kind, int e, int d, int p, Fn&& fn) {
  SlotRef r = fSlotRef(kind, e, slotIndex(d, p));
  if (!r) return;
  // Entries sit at positions 1..SlotCnt; the clamp keeps a bad count from running past the arrays.
  const int cnt = std::clamp<int>(r.slot->SlotCnt, 0, kSlotEntries);
  for (int pos = 1; pos <= cnt; ++pos) fn(static_cast<int>(r.no->SlotStat[pos]));
}

// The same, leaving out the entries of lesson group g itself: a group's own
// pieces are no other lesson of its classes or teachers.
template <class Fn>
void forOtherEntries(int16_t g, int kind, int e, int d, int p, Fn&& fn) {
  SlotRef r = fSlotRef(kind, e, slotIndex(d, p));
  if (!r) return;
  const int cnt = std::clamp<int>(r.slot->SlotCnt, 0, kSlotEntries);
  for (int pos = 1; pos <= cnt; ++pos) {
    const int st = r.no->SlotStat[pos];
    // Both tests are needed: an entry numbered g with a state below 30 does not count as the
    // group's own and is still passed to fn.
    if (r.slot->SlotIdx[pos] == g && st >= 30) continue;
    fn(st);
  }
}

}  // namespace

// Takes 40 twips off each side length, then divides by the count for the cell and by count + 1 for
// the image. With W = 2040 and 5 days, cellW is 2000 / 5 = 400 and imgW is 2000 / 6, rounded to
// 333. Without days or periods all sizes stay 0, which also avoids dividing by zero.
KakuteiGeom fKakuteiGeom(double W, double H, int days, int periods) {
  KakuteiGeom g;
  if (days < 1 || periods < 1) return g;
  g.imgW = roundEven((W - 40) / (days + 1));
  g.cellW = roundEven((W - 40) / days);
  g.imgH = roundEven((H - 40) / (periods + 1));
  g.cellH = roundEven((H - 40) / periods);
  return g;
}

KakuteiSlot fKakuteiSlotAt(double x, double y, int32_t cellW, int32_t cellH) {
  KakuteiSlot s;
  if (cellW <= 0 || cellH <= 0) return s;
  // floor rather than a cast, because a cast would round small negative positions up into day 1.
  // With cellW 400, x = 850 gives day 3 and x = -5 gives day 0, outside the week. The values stay
  // double until the range test has passed, so a far-off pointer is never cast to int.
  const double d = std::floor(x / cellW) + 1, p = std::floor(y / cellH) + 1;
  const int D = std::min<int>(gData.Nissuu, kMaxDays), P = std::min<int>(gData.Jigensuu, kMaxPeriods);
  s.inWeek = d >= 1 && d <= D && p >= 1 && p <= P;
  if (s.inWeek) {
    s.day = static_cast<int>(d);
    s.period = static_cast<int>(p);
  }
  return s;
}

bool fKakuteiShowable(int16_t jyu) {
  const JyugyoRec* L = lessonOf(jyu);
  return L && L->KomaCnt > 0 && L->Class != 0 && L->Lesson != 0 && (L->Teach != 0 || gOpt.GCSFLG != 0);
}

// Maps the lesson's own value to a mark, finds the piece, then applies class, room, subject and
// teacher in turn. The piece comes from the lesson's own value alone, so it stays set even when a
// later step changes the mark to 0.
KakuteiMark fKakuteiMark(int16_t jyu, int d, int p) {
  KakuteiMark r;
  const JyugyoRec* L = lessonOf(jyu);
  if (!L || d < 1 || d > kMaxDays || p < 1 || p > kMaxPeriods) return r;
  const TimetableData& t = gData;
  const int v = L->Grid.at(d, p);
  int m = v;
  if (v == 10) m = 2;
  else if (in(v, 11, 13)) m = 58;
  else if (v == 20) m = 6;
  else if (in(v, 21, 23)) m = 62;
  else if (v == 40) m = 4;
  else if (in(v, 41, 43)) m = 60;
  else if (v == 90 || v == 91) m = 41;
  else if (v == 99) m = 49;
  // The first piece whose day and period match wins. Blocked values (90 and up) and empty slots
  // are not searched.
  if (v < 90 && m >= 1 && L->KomaCnt >= 1) {
    const int n = std::min<int>(L->KomaCnt, kMaxKoma);
    for (int j = 1; j <= n; ++j)
      if (L->Day[j] == d && L->Period[j] == p) {
        r.piece = static_cast<int16_t>(j);
        break;
      }
  }
  if (oneOf(gridAt(t.ClassTbl, L->Class, d, p), {0, 90, 99})) m = 0;
  // Other lessons of the class show only on marks 1 and 9, and a 30 can still give way to a group
  // state. Entries 20 then 41 take mark 1 to 30 and then 31; in the reverse order it becomes 31 at
  // once and stays.
  forEntries(1, L->Class, d, p, [&](int s) {
    if (in(s, 20, 23) && oneOf(m, {1, 9})) m = 30;
    else if (in(s, 30, 33) && oneOf(m, {1, 9, 30})) m = 27;
    else if (in(s, 40, 43) && oneOf(m, {1, 9, 30})) m = 31;
  });
  if (oneOf(gridAt(t.RoomTbl, L->Room, d, p), {0, 90, 99})) m = 0;
  // A blocked subject gives 33, or 49 when the mark already told of a block (33 or 41). The range
  // 1..49 leaves a 0 and the marks 58..62 as they are.
  const int sg = gridAt(t.LessonTbl, L->Lesson, d, p);
  if (sg == 0) m = 0;
  else if (oneOf(sg, {90, 91, 99}) && in(m, 1, 49)) m = m == 33 || m == 41 ? 49 : 33;
  // No range test here, unlike the subject step: any mark but 33 and 41 becomes 41. A slot blocked
  // for subject and teacher goes from 1 to 33 to 49.
  const int tg = gridAt(t.TeachTbl, L->Teach, d, p);
  if (tg == 0) m = 0;
  else if (oneOf(tg, {90, 91, 99})) m = m == 33 || m == 41 ? 49 : 41;
  // Teacher entries may also replace a subject block (33). A 30 left by the class step gives way
  // to states 30..43 but not to 20..23.
  forEntries(4, L->Teach, d, p, [&](int s) {
    if (in(s, 20, 23) && oneOf(m, {1, 9, 33})) m = 26;
    else if (in(s, 30, 33) && oneOf(m, {1, 9, 30, 33})) m = 27;
    else if (in(s, 40, 43) && oneOf(m, {1, 9, 30, 33})) m = 28;
  });
  r.mark = static_cast<int16_t>(m);
  return r;
}

namespace {

constexpr const char* kNoLesson = "ここには授業が配置できません";
constexpr const char* kRoomOff = "指定された教室が使用できません";

// The reason number and text of the hover while its steps run.
struct HoverState {
  // Refers to the caller's result, so set() changes the text at once, while R reaches h.reason
  // only when the caller copies it at the end.
  KakuteiHover& h;
  int R = 0;
  void set(int reason, const char* text) {
    R = reason;
    h.text = text;
  }
};

// The record's own grid value at the slot; a group also names its unfixed
// pieces.
void hoverOwn(HoverState& st, int v, bool group) {
  // Values without a branch only set R, so the default text stays. That is how a slot with value 1
  // keeps its invitation to click.
  if (v == 10) st.set(2, "授業が配置されています");
  else if (in(v, 11, 13)) st.set(58, "授業が配置されています");
  else if (v == 20) st.set(6, "確定授業として配置されています");
  else if (in(v, 21, 23)) st.set(62, "確定授業として配置されています");
  else if (group && in(v, 30, 33)) st.set(3, "選択授業が配置されています");
  else if (v == 40) st.set(4, "確定選択授業として配置されています");
  else if (in(v, 41, 43)) st.set(60, "確定選択授業として配置されています");
  else if (v == 90 || v == 91) st.set(41, "科目の禁制時間です");
  else if (v == 99) st.set(49, "先生の禁制時間です");
  else st.R = v;
}

void hoverRoom(HoverState& st, int grid) {
  // These hover steps build on the number left by the step before, so they must run as class,
  // room, subject, teacher. A closed class (100) plus a closed room gives 210; a closed room alone
  // gives 200, replacing even a placed lesson's reason.
  if (!oneOf(grid, {0, 90, 99})) return;
  if (st.R == 100) st.set(210, kNoLesson);
  else st.set(200, kRoomOff);
}

void hoverSubject(HoverState& st, int grid) {
  // Goes on from the room step: 100 becomes 410, 210 becomes 430 and 200 becomes 420, so the
  // number tells which checks failed together.
  if (!oneOf(grid, {0, 90, 99})) return;
  if (st.R == 100) st.set(410, kNoLesson);
  else if (st.R == 210) st.set(430, kNoLesson);
  else if (st.R == 200) st.set(420, kRoomOff);
  else st.set(400, "科目の禁制時間です");
}

void hoverTeach(HoverState& st, int grid) {
  if (!oneOf(grid, {0, 90, 99})) return;
  if (st.R == 100) st.set(810, kNoLesson);
  else if (oneOf(st.R, {210, 410, 430})) st.set(st.R + 800, kNoLesson);
  else if (st.R == 200) st.set(820, kRoomOff);
  else if (st.R == 400) st.set(840, "先生と科目の禁制時間です");
  else st.set(800, "先生の禁制時間です");
}

const SJyugyoRec* groupOf(int16_t g) {
  const TimetableData& t = gData;
  return g >= 1 && g <= t.SJyugyoCnt && g < static_cast<int>(t.SJyugyoTbl.size()) ? &t.SJyugyoTbl[g] : nullptr;
}

}  // namespace

KakuteiHover fKakuteiHover(int16_t jyu, int d, int p) {
  KakuteiHover h{0, kKakuteiHoverDefault};
  const JyugyoRec* L = lessonOf(jyu);
  if (!L || d < 1 || d > kMaxDays || p < 1 || p > kMaxPeriods) return h;
  const TimetableData& t = gData;
  HoverState st{h};
  // The own value comes first because the later steps decide by R whether they may replace it.
  // Entries of other lessons replace only small numbers such as 1 or 9, so a reason of 100 or more
  // from a closed grid outlasts them.
  hoverOwn(st, L->Grid.at(d, p), false);
  if (oneOf(gridAt(t.ClassTbl, L->Class, d, p), {0, 90, 99})) st.set(100, kNoLesson);
  forEntries(1, L->Class, d, p, [&](int s) {
    if (in(s, 20, 23) && oneOf(st.R, {1, 9})) st.set(30, "クラスに他の確定授業が配置されています");
    else if (in(s, 30, 33) && oneOf(st.R, {1, 9, 30})) st.set(27, "クラスに他の選択授業が配置されています");
    else if (in(s, 40, 43) && oneOf(st.R, {1, 9, 30})) st.set(31, "クラスに他の確定の選択授業が配置されています");
  });
  hoverRoom(st, gridAt(t.RoomTbl, L->Room, d, p));
  hoverSubject(st, gridAt(t.LessonTbl, L->Lesson, d, p));
  hoverTeach(st, gridAt(t.TeachTbl, L->Teach, d, p));
  forEntries(4, L->Teach, d, p, [&](int s) {
    if (in(s, 20, 23) && oneOf(st.R, {1, 9, 33})) st.set(26, "先生に他の確定授業が配置されています");
    else if (in(s, 30, 33) && oneOf(st.R, {1, 9, 30, 33})) st.set(27, "先生に他の選択授業が配置されています");
    else if (in(s, 40, 43) && oneOf(st.R, {1, 9, 30, 33})) st.set(28, "先生に他の選択の確定授業が配置されています");
  });
  h.reason = static_cast<int16_t>(st.R);
  return h;
}

KakuteiBlock fKakuteiBlockSJ(int16_t g, int piece) {
  KakuteiBlock b;
  const SJyugyoRec* G = groupOf(g);
  if (!G || piece < 1 || piece > kMaxKoma) return b;
  // Returns a range, not a set, so the pieces of a block are taken to lie side by side: block ids
  // 4, 4, 7 at places 1 to 3 give 1..2 for piece 2. An unknown group or piece gives 0..0.
  const int16_t id = G->BlockId[piece];
  for (int j = 1; j <= kMaxKoma; ++j)
    if (G->BlockId[j] == id) {
      if (b.first == 0) b.first = j;
      b.last = j;
    }
  return b;
}

KakuteiMark fKakuteiMarkSJ(int16_t g, const KakuteiBlock& block, int d, int p) {
  KakuteiMark r;
  const SJyugyoRec* G = groupOf(g);
  if (!G || d < 1 || d > kMaxDays || p < 1 || p > kMaxPeriods) return r;
  const TimetableData& t = gData;
  const int v = G->Grid.at(d, p);
  int m = v;
  // For a group, states 10..13 start as the open mark 1. Mark 2 appears only later, when an entry
  // of a taking-part teacher is in such a state.
  if (in(v, 10, 13)) m = 1;
  else if (v == 20) m = 6;
  else if (in(v, 21, 23)) m = 62;
  else if (v == 30) m = 3;
  else if (in(v, 31, 33)) m = 59;
  else if (v == 40) m = 4;
  else if (in(v, 41, 43)) m = 60;
  else if (v == 90 || v == 91) m = 41;
  else if (v == 99) m = 49;
  if (v < 90 && m >= 1 && G->KomaCnt >= 1) {
    const int n = std::min<int>(G->KomaCnt, kMaxKoma);
    for (int j = 1; j <= n; ++j)
      if (G->Day[j] == d && G->Period[j] == p) {
        r.piece = static_cast<int16_t>(j);
        break;
      }
  }
  const int rows = std::clamp<int>(G->RowCnt, 0, kMaxSRows);
  for (int k = 1; k <= rows; ++k) {
    const SRow& row = G->Rows[k];
    if (oneOf(gridAt(t.ClassTbl, row.Class, d, p), {0, 90, 99})) m = 0;
    // Leaves out the group's own entries, which would otherwise mark its own placement as a clash.
    // The first hit stands against later entries, since 30, 27 and 31 are not replaceable here.
    forOtherEntries(g, 1, row.Class, d, p, [&](int s) {
      if (in(s, 20, 23) && oneOf(m, {1, 9})) m = 30;
      else if (in(s, 30, 33) && oneOf(m, {1, 9})) m = 27;
      else if (in(s, 40, 43) && oneOf(m, {1, 9})) m = 31;
    });
  }
  // Each kind has its own loop over all rows, so every class is judged before any room, and every
  // room before any subject. Merging the loops would let one row's teacher act before another
  // row's class.
  for (int k = 1; k <= rows; ++k)
    if (oneOf(gridAt(t.RoomTbl, G->Rows[k].Room, d, p), {0, 90, 99})) m = 0;
  for (int k = 1; k <= rows; ++k) {
    const int sg = gridAt(t.LessonTbl, G->Rows[k].Lesson, d, p);
    if (sg == 0) m = 0;
    else if (oneOf(sg, {90, 91, 99}) && in(m, 1, 49)) m = 33;
  }
  for (int k = 1; k <= rows; ++k) {
    const SRow& row = G->Rows[k];
    const uint64_t on = fKomaMarkBits(row.KomaMark);
    // An empty block (0..0) makes this loop run from 1 to 0, so no teacher is judged.
    for (int j = std::max(block.first, 1); j <= std::min(block.last, kMaxKoma); ++j) {
      if (!fKomaMarkOn(on, j)) continue;
      const int tg = gridAt(t.TeachTbl, row.Teach, d, p);
      if (tg == 0) m = 0;
      else if (oneOf(tg, {90, 91, 99})) {
        // The repeat per piece has an effect: with a blocked teacher, 33 becomes 49 on the first
        // pass and 41 on the next. Marks 4 and 60 are kept.
        if (m == 33) m = 49;
        else if (m != 4 && m != 60) m = 41;
      }
      // A 2 set by states 10..13 can still turn into 26: entries 10 then 20 take mark 1 to 2 and
      // then 26.
      forOtherEntries(g, 4, row.Teach, d, p, [&](int s) {
        if (in(s, 10, 13) && oneOf(m, {1, 9, 33})) m = 2;
        else if (in(s, 20, 23) && oneOf(m, {1, 2, 9, 33})) m = 26;
        else if (in(s, 30, 33) && oneOf(m, {1, 9, 33})) m = 27;
        else if (in(s, 40, 43) && oneOf(m, {1, 9, 33})) m = 28;
      });
    }
  }
  r.mark = static_cast<int16_t>(m);
  return r;
}

int fKakuteiStartPieceSJ(int16_t g, int col) {
  const SJyugyoRec* G = groupOf(g);
  if (col <= 6) return 1;
  // Column 7 is piece 1, so column 9 means piece 3; in a group of two pieces it falls back to 1.
  // For an unknown group the count is not tested.
  const int t = col - 6;
  return G && t > G->KomaCnt ? 1 : t;
}

KakuteiHover fKakuteiHoverSJ(int16_t g, int start, int d, int p) {
  KakuteiHover h{0, kKakuteiHoverDefault};
  const SJyugyoRec* G = groupOf(g);
  if (!G || d < 1 || d > kMaxDays || p < 1 || p > kMaxPeriods) return h;
  const TimetableData& t = gData;
  HoverState st{h};
  hoverOwn(st, G->Grid.at(d, p), true);
  const int rows = std::clamp<int>(G->RowCnt, 0, kMaxSRows);
  // Rows that do not take part in the start piece are skipped in all four steps. If no row takes
  // part, only the group's own value explains the slot.
  auto taking = [&](int k) { return fKomaMarkOn(fKomaMarkBits(G->Rows[k].KomaMark), start); };
  for (int k = 1; k <= rows; ++k) {
    if (!taking(k)) continue;
    const SRow& row = G->Rows[k];
    if (oneOf(gridAt(t.ClassTbl, row.Class, d, p), {0, 90, 99})) st.set(100, kNoLesson);
    forOtherEntries(g, 1, row.Class, d, p, [&](int s) {
      if (in(s, 20, 23) && oneOf(st.R, {1, 9})) st.set(30, "クラスに確定授業が配置されています");
      else if (in(s, 30, 33) && oneOf(st.R, {1, 9, 30})) st.set(27, "クラスに選択授業が配置されています");
      else if (in(s, 40, 43) && oneOf(st.R, {1, 9, 30})) st.set(31, "クラスに確定の選択授業が配置されています");
    });
  }
  for (int k = 1; k <= rows; ++k)
    if (taking(k)) hoverRoom(st, gridAt(t.RoomTbl, G->Rows[k].Room, d, p));
  for (int k = 1; k <= rows; ++k)
    if (taking(k)) hoverSubject(st, gridAt(t.LessonTbl, G->Rows[k].Lesson, d, p));
  for (int k = 1; k <= rows; ++k) {
    if (!taking(k)) continue;
    const SRow& row = G->Rows[k];
    // Closure and entries run row by row, so a closed teacher in a later row replaces a 26 set by
    // an earlier one with 800.
    hoverTeach(st, gridAt(t.TeachTbl, row.Teach, d, p));
    forOtherEntries(g, 4, row.Teach, d, p, [&](int s) {
      if (in(s, 20, 23) && oneOf(st.R, {1, 9, 33})) st.set(26, "先生に確定授業が配置されています");
      else if (in(s, 30, 33) && oneOf(st.R, {1, 9, 30, 33})) st.set(27, "先生に選択授業が配置されています");
      else if (in(s, 40, 43) && oneOf(st.R, {1, 9, 30, 33})) st.set(28, "先生に選択の確定授業が配置されています");
    });
  }
  h.reason = static_cast<int16_t>(st.R);
  return h;
}

std::vector<std::vector<KakuteiLabel>> fKakuteiPeriodLabels(int periods, bool band) {
  std::vector<std::vector<KakuteiLabel>> out;
  // Also keeps the index into JigenLabel within 1..kMaxPeriods.
  if (periods < 1 || periods > kMaxPeriods) return out;
  // The text cursor: a number written as a whole line brings it back to the
  // left edge, any other text leaves it at the text's end.
  bool atLeft = true;
  for (int i = 1; i <= periods; ++i) {
    const std::string& label = gData.JigenLabel[i];
    const bool twoChars = Len(label) >= 2;
    std::vector<KakuteiLabel> row;
    // Without band mode the first period always gets one character, as the cursor starts at the
    // left. From then on atLeft stays false and longer labels are split: "10" and "11" give "1" at
    // 20, then "1" at 32 and "1" at 19.
    if (atLeft || !twoChars) {
      if (band) {
        row.push_back({std::to_string(i), 20});
        atLeft = true;
      } else {
        row.push_back({Left(label, 1), 20});
        atLeft = false;
      }
    } else {
      row.push_back({Left(label, 1), 32});
      if (band) {
        row.push_back({std::to_string(i), 19});
        atLeft = true;
      } else {
        row.push_back({Mid(label, 2, 1), 19});
      }
    }
    out.push_back(std::move(row));
  }
  return out;
}

bool fKakuteiWeekday(const std::string& label) {
  // The comparison needs Left to count characters, not bytes, as the weekday signs take several
  // bytes. An empty label matches none.
  const std::string first = Left(label, 1);
  for (const char* w : {"月", "火", "水", "木", "金", "土", "日"})
    if (first == w) return true;
  return false;
}

std::string fKakuteiDayLabel(const std::string& label) {
  // "月曜日" becomes "月", while "1日目" has no leading weekday and keeps its three characters.
  return fKakuteiWeekday(label) ? Left(label, 1) : Left(label, 3);
}

}  // namespace hm
