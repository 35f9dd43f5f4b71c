/*
 * Computes, for a single lesson, the cell sizes of a week grid, the slot under a pointer, each
 * slot's mark and explanation, and the day and period labels. fKakuteiMark and fKakuteiHover walk
 * the same path, from the lesson's own value through class, room, subject and teacher, one
 * producing an image number and the other a reason with text. Every step looks at the number so
 * far before replacing it, so the steps cannot be reordered freely. The functions keep no state
 * between calls and only read gData and gOpt.
 */
#include "engine/checks/kakutei_view.h"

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
  int32_t r = 0;
  // A value that cannot be converted becomes 0 instead of an undefined size.
  return CLng(v, r) ? r : 0;
}

template <class Rec>
int16_t gridAt(const std::vector<Rec>& tbl, int i, int d, int p) {
  // Out-of-range indexes give 0, the same value as a closed slot, so a broken reference shows as
  // unavailable.
  return i >= 0 && i < static_cast<int>(tbl.size()) ? tbl[i].Grid.at(d, p) : 0;
}

const JyugyoRec* lessonOf(int16_t jyu) {
  const TimetableData& t = gData;
  // Number 0 means no lesson. The size test guards against a count that is ahead of the table.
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
  // Positions run from 1, so the clamped count is itself the last valid index.
  const int cnt = std::clamp<int>(r.slot->SlotCnt, 0, kSlotEntries);
  for (int pos = 1; pos <= cnt; ++pos) fn(static_cast<int>(r.no->SlotStat[pos]));
}

}  // namespace

KakuteiGeom fKakuteiGeom(double W, double H, int days, int periods) {
  KakuteiGeom g;
  // Returning zeros here avoids a division by zero. For H = 1240 and 6 periods, cellH is 1200 / 6
  // = 200 and imgH is 1200 / 7, rounded to 171, which leaves a gap between images.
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
  const double d = std::floor(x / cellW) + 1, p = std::floor(y / cellH) + 1;
  // The week is limited by the settings and by the fixed maxima, so an inWeek slot can be used as
  // a grid index.
  const int D = std::min<int>(gData.Nissuu, kMaxDays), P = std::min<int>(gData.Jigensuu, kMaxPeriods);
  // Tested on the floored doubles: with cellH 200, y = 199 is period 1, y = 200 is period 2 and y
  // = -1 is period 0, outside.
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

KakuteiMark fKakuteiMark(int16_t jyu, int d, int p) {
  KakuteiMark r;
  const JyugyoRec* L = lessonOf(jyu);
  if (!L || d < 1 || d > kMaxDays || p < 1 || p > kMaxPeriods) return r;
  const TimetableData& t = gData;
  const int v = L->Grid.at(d, p);
  // Values without a branch below, such as 1 and 9, keep their own number as the mark. The later
  // steps rely on this, as 1 and 9 are the marks other lessons may replace.
  int m = v;
  if (v == 10) m = 2;
  else if (in(v, 11, 13)) m = 58;
  else if (v == 20) m = 6;
  else if (in(v, 21, 23)) m = 62;
  else if (v == 40) m = 4;
  else if (in(v, 41, 43)) m = 60;
  else if (v == 90 || v == 91) m = 41;
  else if (v == 99) m = 49;
  if (v < 90 && m >= 1 && L->KomaCnt >= 1) {
    // KomaCnt is capped so the search stays within Day and Period; when no piece matches, piece
    // stays 0.
    const int n = std::min<int>(L->KomaCnt, kMaxKoma);
    for (int j = 1; j <= n; ++j)
      if (L->Day[j] == d && L->Period[j] == p) {
        r.piece = static_cast<int16_t>(j);
        break;
      }
  }
  // A closed class clears the mark before its entries are read, and since 0 is in none of their
  // lists, no clash is shown for it.
  if (oneOf(gridAt(t.ClassTbl, L->Class, d, p), {0, 90, 99})) m = 0;
  forEntries(1, L->Class, d, p, [&](int s) {
    if (in(s, 20, 23) && oneOf(m, {1, 9})) m = 30;
    else if (in(s, 30, 33) && oneOf(m, {1, 9, 30})) m = 27;
    else if (in(s, 40, 43) && oneOf(m, {1, 9, 30})) m = 31;
  });
  if (oneOf(gridAt(t.RoomTbl, L->Room, d, p), {0, 90, 99})) m = 0;
  const int sg = gridAt(t.LessonTbl, L->Lesson, d, p);
  // Marks up to 49 give way to a blocked subject: 2 becomes 33, but 58 stays. If the mark is
  // already 33 or 41, it becomes 49.
  if (sg == 0) m = 0;
  else if (oneOf(sg, {90, 91, 99}) && in(m, 1, 49)) m = m == 33 || m == 41 ? 49 : 33;
  // Runs after the subject, whose 33 turns into 49 here; on other marks a blocked teacher gives
  // 41.
  const int tg = gridAt(t.TeachTbl, L->Teach, d, p);
  if (tg == 0) m = 0;
  else if (oneOf(tg, {90, 91, 99})) m = m == 33 || m == 41 ? 49 : 41;
  // Comes last, so a clash with the teacher's other lessons can replace the class's 30 or the
  // subject's 33, but not 41 or 49.
  forEntries(4, L->Teach, d, p, [&](int s) {
    if (in(s, 20, 23) && oneOf(m, {1, 9, 33})) m = 26;
    else if (in(s, 30, 33) && oneOf(m, {1, 9, 30, 33})) m = 27;
    else if (in(s, 40, 43) && oneOf(m, {1, 9, 30, 33})) m = 28;
  });
  r.mark = static_cast<int16_t>(m);
  return r;
}

KakuteiHover fKakuteiHover(int16_t jyu, int d, int p) {
  KakuteiHover h{0, kKakuteiHoverDefault};
  const JyugyoRec* L = lessonOf(jyu);
  if (!L || d < 1 || d > kMaxDays || p < 1 || p > kMaxPeriods) return h;
  const TimetableData& t = gData;
  constexpr const char* kNoLesson = "ここには授業が配置できません";
  constexpr const char* kRoom = "指定された教室が使用できません";
  int R = 0;
  // Changes number and text together. Where R is assigned alone, the default text remains.
  auto set = [&](int reason, const char* text) {
    R = reason;
    h.text = text;
  };
  const int v = L->Grid.at(d, p);
  if (v == 10) set(2, "授業が配置されています");
  else if (in(v, 11, 13)) set(58, "授業が配置されています");
  else if (v == 20) set(6, "確定授業として配置されています");
  else if (in(v, 21, 23)) set(62, "確定授業として配置されています");
  else if (v == 40) set(4, "確定選択授業として配置されています");
  else if (in(v, 41, 43)) set(60, "確定選択授業として配置されています");
  else if (v == 90 || v == 91) set(41, "科目の禁制時間です");
  else if (v == 99) set(49, "先生の禁制時間です");
  else R = v;

  // Unlike the mark, a closed class gets a number of its own (100), which the steps below combine
  // with their own findings.
  if (oneOf(gridAt(t.ClassTbl, L->Class, d, p), {0, 90, 99})) set(100, kNoLesson);
  forEntries(1, L->Class, d, p, [&](int s) {
    if (in(s, 20, 23) && oneOf(R, {1, 9})) set(30, "クラスに他の確定授業が配置されています");
    else if (in(s, 30, 33) && oneOf(R, {1, 9, 30})) set(27, "クラスに他の選択授業が配置されています");
    else if (in(s, 40, 43) && oneOf(R, {1, 9, 30})) set(31, "クラスに他の確定の選択授業が配置されています");
  });
  if (oneOf(gridAt(t.RoomTbl, L->Room, d, p), {0, 90, 99})) {
    // Closed class and room give 210, a closed room alone 200. The subject step reads these exact
    // numbers, so they must change together.
    if (R == 100) set(210, kNoLesson);
    else set(200, kRoom);
  }
  if (oneOf(gridAt(t.LessonTbl, L->Lesson, d, p), {0, 90, 99})) {
    if (R == 100) set(410, kNoLesson);
    else if (R == 210) set(430, kNoLesson);
    else if (R == 200) set(420, kRoom);
    else set(400, "科目の禁制時間です");
  }
  if (oneOf(gridAt(t.TeachTbl, L->Teach, d, p), {0, 90, 99})) {
    // Closes the chain: class and subject closed run 100, 410, 1210, and subject and teacher alone
    // run 400, 840 with a text naming both.
    if (R == 100) set(810, kNoLesson);
    else if (oneOf(R, {210, 410, 430})) set(R + 800, kNoLesson);
    else if (R == 200) set(820, kRoom);
    else if (R == 400) set(840, "先生と科目の禁制時間です");
    else set(800, "先生の禁制時間です");
  }
  // Can replace only small numbers, so a reason of 100 or more set above stays.
  forEntries(4, L->Teach, d, p, [&](int s) {
    if (in(s, 20, 23) && oneOf(R, {1, 9, 33})) set(26, "先生に他の確定授業が配置されています");
    else if (in(s, 30, 33) && oneOf(R, {1, 9, 30, 33})) set(27, "先生に他の選択授業が配置されています");
    else if (in(s, 40, 43) && oneOf(R, {1, 9, 30, 33})) set(28, "先生に他の選択の確定授業が配置されています");
  });
  h.reason = static_cast<int16_t>(R);
  return h;
}

std::vector<std::vector<KakuteiLabel>> fKakuteiPeriodLabels(int periods, bool band) {
  std::vector<std::vector<KakuteiLabel>> out;
  // Guards the label lookup as well: i must not pass kMaxPeriods.
  if (periods < 1 || periods > kMaxPeriods) return out;
  // The text cursor: a number written as a whole line brings it back to the
  // left edge, any other text leaves it at the text's end.
  bool atLeft = true;
  for (int i = 1; i <= periods; ++i) {
    const std::string& label = gData.JigenLabel[i];
    const bool twoChars = Len(label) >= 2;
    std::vector<KakuteiLabel> row;
    // A period gets one text when the cursor is at the left edge or its label has a single
    // character; otherwise its first two characters go side by side at 32 and 19. In band mode the
    // cursor returns to the left after each number.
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
  // Left has to return a whole character here, since each weekday sign is several bytes long.
  const std::string first = Left(label, 1);
  for (const char* w : {"月", "火", "水", "木", "金", "土", "日"})
    if (first == w) return true;
  return false;
}

std::string fKakuteiDayLabel(const std::string& label) {
  // A label such as "火曜" is cut to "火"; labels without a weekday keep up to three characters.
  return fKakuteiWeekday(label) ? Left(label, 1) : Left(label, 3);
}

}  // namespace hm
