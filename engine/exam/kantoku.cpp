/*
 * Hands out exam supervision duties by appending lesson records for a supervision subject, which
 * is created on first use. Two distributors share one scheme: both tally loads from the tables,
 * then walk classes and slots with a cursor running round the chosen teachers, and loosen their
 * tests the longer a search lasts. One works by quota and share of days left, the other by load
 * bounds held in gKantokuBounds. The tally is updated with every duty instead of being rebuilt,
 * and the check functions at the end recount from the tables.
 */
#include "engine/exam/kantoku.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/itte.h"
#include "common/senlist.h"
#include "common/shiken.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// What the candidate tests read, per teacher and class.
struct Counts {
  // Highest usable indices, not sizes: the arrays below have nt + 1 and nc + 1 entries, because
  // index 0 is kept.
  int nt = 0, nc = 0;
  bool noSource = false;
  std::vector<int> load;           // teacher
  std::vector<int> pairs;          // teacher × class
  std::vector<uint8_t> taught;     // teacher × class
  std::vector<std::string> tGrade, cGrade;

  // Row-major index with stride nc + 1. With nc = 10, teacher 2 and class 3 land on 2 * 11 + 3 =
  // 25.
  int at(int t, int c) const { return t * (nc + 1) + c; }
  bool valid(int t, int c) const { return t >= 0 && t <= nt && c >= 0 && c <= nc; }

  // Recounts everything from the tables. Load takes both class lessons and group lessons, while
  // pairs takes class lessons only, so group teaching never uses up a teacher's limit for a class.
  void build() {
    const TimetableData& d = gData;
    nt = std::clamp<int>(d.TeachCnt, 0, static_cast<int>(d.TeachTbl.size()) - 1);
    nc = std::clamp<int>(d.ClassCnt, 0, static_cast<int>(d.ClassTbl.size()) - 1);
    load.assign(nt + 1, 0);
    pairs.assign((nt + 1) * (nc + 1), 0);
    taught.assign((nt + 1) * (nc + 1), 0);
    tGrade.assign(nt + 1, "");
    cGrade.assign(nc + 1, "");
    for (int t = 1; t <= nt; ++t) tGrade[t] = Trim(d.TeachTbl[t].Gakunen);
    for (int c = 1; c <= nc; ++c) cGrade[c] = Trim(d.ClassTbl[c].Gakunen);
    const int nj = std::clamp<int>(d.JyugyoCnt, 0, static_cast<int>(d.JyugyoTbl.size()) - 1);
    for (int i = 1; i <= nj; ++i) {
      const JyugyoRec& j = d.JyugyoTbl[i];
      if (j.Teach >= 0 && j.Teach <= nt) ++load[j.Teach];
      if (valid(j.Teach, j.Class)) ++pairs[at(j.Teach, j.Class)];
    }
    const int ns = std::clamp<int>(d.SJyugyoCnt, 0, static_cast<int>(d.SJyugyoTbl.size()) - 1);
    // A teacher may stand in several rows of one group; the marks make the group count once in
    // that teacher's load.
    std::vector<uint8_t> seen(nt + 1);
    for (int i = 1; i <= ns; ++i) {
      const SJyugyoRec& g = d.SJyugyoTbl[i];
      std::fill(seen.begin(), seen.end(), 0);
      for (int r = 1; r <= std::clamp<int>(g.RowCnt, 0, kMaxSRows); ++r) {
        const int t = g.Rows[r].Teach;
        if (t >= 0 && t <= nt && !seen[t]) {
          seen[t] = 1;
          ++load[t];
        }
      }
    }
    const auto& mj = gShiken.MotoJyugyo;
    const auto& ms = gShiken.MotoSJyugyo;
    const int mn = mj.empty() ? 0 : std::clamp<int>(mj[0].No, 0, static_cast<int>(mj.size()) - 1);
    const int mm = ms.empty() ? 0 : std::clamp<int>(ms[0].No, 0, static_cast<int>(ms.size()) - 1);
    // One empty source list is enough to set this, and koho then judges by grade instead of by who
    // taught the class.
    noSource = mn == 0 || mm == 0;
    for (int i = 1; i <= mn; ++i)
      if (valid(mj[i].Teach, mj[i].Class)) taught[at(mj[i].Teach, mj[i].Class)] = 1;
    std::vector<int> ts, cs;
    for (int i = 1; i <= mm; ++i) {
      const SJyugyoRec& g = ms[i];
      ts.clear();
      cs.clear();
      for (int r = 1; r <= std::clamp<int>(g.RowCnt, 0, kMaxSRows); ++r) {
        ts.push_back(g.Rows[r].Teach);
        cs.push_back(g.Rows[r].Class);
      }
      // Every teacher of the group is paired with every class of it, even where the two stand in
      // different rows.
      for (int t : ts)
        for (int c : cs)
          if (valid(t, c)) taught[at(t, c)] = 1;
    }
  }
  // Must raise the same tallies as build does for one class lesson, or the running counts drift
  // from the tables.
  void add(int t, int c) {
    if (t >= 0 && t <= nt) ++load[t];
    if (valid(t, c)) ++pairs[at(t, c)];
  }
  int loadOf(int t) const { return t >= 0 && t <= nt ? load[t] : 0; }
  int pairsOf(int t, int c) const { return valid(t, c) ? pairs[at(t, c)] : 0; }
  bool taughtOf(int t, int c) const { return valid(t, c) && taught[at(t, c)] != 0; }
  // An index out of range reads as a blank grade, and two blank grades count as equal.
  bool sameGrade(int t, int c) const {
    return (t >= 0 && t <= nt ? tGrade[t] : std::string()) == (c >= 0 && c <= nc ? cGrade[c] : std::string());
  }
  bool gradeEmpty(int t, int c) const {
    return (t >= 0 && t <= nt ? tGrade[t].empty() : true) || (c >= 0 && c <= nc ? cGrade[c].empty() : true);
  }
};

Counts gCounts;  // the counts of the last run

int days() { return std::clamp<int>(gData.Nissuu, 0, kMaxDays); }
int periods() { return std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods); }

// Nonzero means the teacher may take the class. Without source lists, equal grades give 2 (two
// blanks included), one blank gives 9, and two different grades give 0. With them, only a teacher
// who taught the class passes, and only below days - 1 lessons with it: in a 5-day week the fourth
// one closes the pair.
int16_t koho(const Counts& n, int t, int c) {
  if (n.noSource) {
    if (n.sameGrade(t, c)) return 2;
    return n.gradeEmpty(t, c) ? 9 : 0;
  }
  if (n.pairsOf(t, c) >= days() - 1) return 0;
  return n.taughtOf(t, c) ? 1 : 0;
}

// The size is the load and the sign tells whether teacher and class are related. A load of 0 has
// no sign, so an unrelated teacher without lessons still counts in bounds.
int16_t ten(const Counts& n, int t, int c) {
  const int l = n.loadOf(t);
  return static_cast<int16_t>(n.taughtOf(t, c) || n.sameGrade(t, c) ? l : -l);
}

// k is the number of passes already made. Passes 0 and 1 turn away teachers at the upper bound
// unless both bounds are equal; from pass 1 a shared grade is enough. With bounds 4 and 6, a load
// of 6 has to wait for pass 2, while 5 passes at once if the teacher taught the class. The limit
// of one lesson per day with the class holds in all passes.
int16_t gentei(const Counts& n, int t, int c, int k) {
  if (n.pairsOf(t, c) >= days()) return 0;
  const int l = n.loadOf(t);
  if (l >= gKantokuBounds.Ceil && l > gKantokuBounds.Floor && k <= 1) return 0;
  if (n.taughtOf(t, c)) return 1;
  if (k >= 1 && n.sameGrade(t, c)) return 2;
  return 0;
}

// Takes the range of loads among the chosen teachers with a score of 0 or more for this class. The
// result is global and stays until the next call.
void bounds(const Counts& n, const std::vector<SenItem>& lt, int nT, int c) {
  gKantokuBounds = KantokuBounds{};
  for (int k = 1; k <= nT; ++k) {
    const int16_t s = ten(n, lt[k].ItemNo, c);
    if (s < 0) continue;
    gKantokuBounds.Ceil = std::max(gKantokuBounds.Ceil, s);
    gKantokuBounds.Floor = std::min(gKantokuBounds.Floor, s);
  }
}

// The room of a class's duty: the room of its name, else the room of its
// index, else its home room, else none.
int16_t roomOf(int c) {
  const TimetableData& d = gData;
  const int nr = std::clamp<int>(d.RoomCnt, 0, static_cast<int>(d.RoomTbl.size()) - 1);
  const std::string name = Trim(d.ClassTbl[c].Name.view());
  for (int r = 1; r <= nr; ++r)
    if (Trim(d.RoomTbl[r].Name.view()) == name) return static_cast<int16_t>(r);
  // Any class index within the room count ends here, so the home room matters only for higher
  // ones: with 20 rooms, class 23 with home room 5 gets 5.
  if (c <= nr) return static_cast<int16_t>(c);
  const int home = d.ClassTbl[c].HomeRoom;
  return home >= 1 && home <= nr ? static_cast<int16_t>(home) : 0;
}

// Appends one single-period record and counts it. Day and period stay 0, so the slot the caller
// was on is not stored; the slots only determine how many duties arise. An index out of range adds
// nothing.
void duty(Counts& n, int16_t subject, int t, int c) {
  TimetableData& d = gData;
  if (t < 1 || t > n.nt || c < 1 || c > n.nc) return;
  JyugyoRec r = d.JyugyoTmpl;
  r.Grid = d.SchoolGrid;
  r.Jid = "試験監督";
  r.Jid2 = "試験監督";
  r.JidRyaku = "試験監督";
  r.Class = static_cast<int16_t>(c);
  r.Room = roomOf(c);
  r.Lesson = subject;
  r.Teach = static_cast<int16_t>(t);
  r.KomaCnt = 1;
  r.KomaMark.setChar(1, "○");
  r.BlockId[1] = 1;
  r.BlockHead[1] = 1;
  r.Stat[1] = kStatLesson;
  r.Day[1] = 0;
  r.Period[1] = 0;
  ++d.JyugyoCnt;
  if (static_cast<int>(d.JyugyoTbl.size()) < d.JyugyoCnt + 1) d.JyugyoTbl.resize(d.JyugyoCnt + 1);
  r.No = d.JyugyoCnt;
  d.JyugyoTbl[d.JyugyoCnt] = r;
  n.add(t, c);
}

// c is used as an index unchecked, so classOk has to come first.
bool examSlot(int c, int day, int per) {
  const int16_t w = gData.SchoolGrid.at(day, per);
  return (w == kSlotLesson || w == kSlotSatSource) && gData.ClassTbl[c].Grid.at(day, per) == kSlotLesson;
}

// The chosen counts, cut to the lists' sizes.
int listCount(const std::vector<SenItem>& l) {
  return l.empty() ? 0 : std::clamp<int>(l[0].ItemNo, 0, static_cast<int>(l.size()) - 1);
}

bool classOk(int c) { return c >= 1 && c <= gData.ClassCnt && c < static_cast<int>(gData.ClassTbl.size()); }

}  // namespace

int16_t fKantokuLessonSET() {
  TimetableData& d = gData;
  const int nl = std::clamp<int>(d.LessonCnt, 0, static_cast<int>(d.LessonTbl.size()) - 1);
  for (int i = 1; i <= nl; ++i)
    if (Trim(d.LessonTbl[i].Name.view()) == "試験監督") return static_cast<int16_t>(i);
  const int16_t i = static_cast<int16_t>(nl + 1);
  d.LessonCnt = i;
  if (static_cast<int>(d.LessonTbl.size()) < i + 1) d.LessonTbl.resize(i + 1);
  // The two slot tables are indexed by subject number like LessonTbl and have to grow with it.
  if (static_cast<int>(d.KomaSlotL.size()) < i + 1) d.KomaSlotL.resize(i + 1);
  if (static_cast<int>(d.KomaSlotNoL.size()) < i + 1) d.KomaSlotNoL.resize(i + 1);
  DoEvents();
  LessonRec r{};
  r.No = i;
  r.Name = "試験監督";
  r.Ryaku1 = "試験監督";
  r.Ryaku2 = "試験監督";
  r.GakuMark = d.SchoolGakuMark;
  r.Syuyou = 1;
  r.Grid = d.SchoolGrid;
  d.LessonTbl[i] = r;
  d.KomaSlotL[i] = KomaSlotRow{};
  d.KomaSlotNoL[i] = KomaSlotNoRow{};
  sHenkouStampUp(gUndo.HenkouStampL);
  return i;
}

void sKantokuSET() {
  const int16_t subject = fKantokuLessonSET();
  auto& lt = gSen.SenListT;
  auto& lc = gSen.SenListC;
  const int nT = listCount(lt), nC = listCount(lc);
  // Without a chosen teacher there is nobody to give a duty.
  if (nT < 1 || nC < 1) return;
  Counts& n = gCounts;
  n.build();
  const int nd = days(), np = periods();
  for (int k = 1; k <= nT; ++k) lt[k].JunNo = 0;  // last class
  // Quota per teacher, taken from all days and periods and not just the exam slots: 12 classes, 5
  // days, 6 periods and 20 teachers give 360 / 20 = 18.
  const int q = static_cast<int>(std::nearbyint(static_cast<double>(nC) * nd * np / nT));
  // The quota is a divisor below, so it must be at least 1.
  const int q0 = std::max(1, q);
  lt[0].Extra = static_cast<int16_t>(q0);
  for (int k = 1; k <= nT; ++k) lt[k].Extra = static_cast<int16_t>(q0);
  int v = 0, j = 1;
  for (int day = 1; day <= nd; ++day) {
    for (int per = 1; per <= np; ++per) {
      const int16_t w = gData.SchoolGrid.at(day, per);
      if (w != kSlotLesson && w != kSlotSatSource) continue;
      for (int step = 0; step < nC; ++step) {
        v = v % nC + 1;
        const int c = lc[v].ItemNo;
        if (!classOk(c) || lc[v].ChkFlg <= 0 || gData.ClassTbl[c].Grid.at(day, per) != kSlotLesson) continue;
        // The cursor stays on a teacher until less than 60% of the quota is left. With 18, it
        // moves on at 10 (0.56) but not at 11 (0.61).
        if (static_cast<double>(lt[j].Extra) / q0 < 0.6) j = j % nT + 1;
        const int start = j;
        int k = 0;
        for (;;) {
          DoEventsDue();
          const int t = lt[j].ItemNo;
          // The quota left must exceed the share of days left: on day 1 of 5 that is 0.8, so a
          // quota of 18 needs at least 15 remaining. From k = 2 only the ban on the same class
          // twice running still applies.
          const bool ok = (koho(n, t, c) != 0 || k >= 2) && lt[j].JunNo != c &&
                          (static_cast<double>(nd - day) / nd < static_cast<double>(lt[j].Extra) / q0 || k >= 2);
          if (ok) break;
          // k already becomes 1 when the starting teacher is refused, 2 after one full round, and
          // 3 after a further round under the loosened test.
          if (j == start && ++k >= 3) break;  // every teacher had this class last: the one at the cursor
          j = j % nT + 1;
        }
        lt[j].JunNo = static_cast<int16_t>(c);
        --lt[j].Extra;
        duty(n, subject, lt[j].ItemNo, c);
      }
    }
  }
}

void sKantokuGenteiSET() {
  const int16_t subject = fKantokuLessonSET();
  const auto& lt = gSen.SenListT;
  const auto& lc = gSen.SenListC;
  const int nT = listCount(lt), nC = listCount(lc);
  if (nT < 1 || nC < 1) return;
  Counts& n = gCounts;
  n.build();
  const int nd = days(), np = periods();
  int j = 1;
  for (int v = 1; v <= nC; ++v) {
    const int c = lc[v].ItemNo;
    if (!classOk(c)) continue;
    // Bounds depend on the class through ten, so they are taken anew for each one. Duties added
    // afterwards can lift loads past the upper bound until the next refresh, which is why gentei
    // tests with >=.
    bounds(n, lt, nT, c);
    for (int day = 1; day <= nd; ++day) {
      for (int per = 1; per <= np; ++per) {
        if (!examSlot(c, day, per) || lc[v].ChkFlg <= 0) continue;
        j = j % nT + 1;
        int k = 0;
        for (;;) {
          DoEventsDue();
          if (gentei(n, lt[j].ItemNo, c, k) != 0 || k > 2) break;
          j = j % nT + 1;
          // Passes are counted at list position 1, not at the starting point, so the first may
          // cover only the tail of the list. After the third wrap the teacher at position 1 gets
          // the duty untested.
          if (j == 1) {
            ++k;
            bounds(n, lt, nT, c);
            if (k >= 3) break;
          }
        }
        duty(n, subject, lt[j].ItemNo, c);
      }
    }
  }
}

int16_t fKantokuKohoCHK(int16_t t, int16_t c) {
  DoEvents();
  Counts n;
  n.build();
  return koho(n, t, c);
}

int16_t getKantokuTEN(int16_t t, int16_t c) {
  DoEvents();
  Counts n;
  n.build();
  return ten(n, t, c);
}

// Counts are fresh, but the bounds are those left by the last bounds call, possibly for another
// class.
int16_t fKantokuGenteiCHK(int16_t t, int16_t c, int16_t k) {
  DoEvents();
  Counts n;
  n.build();
  return gentei(n, t, c, k);
}

// True while the tally kept during the last run equals a recount; later edits to the lessons also
// make it false. Grades and noSource are not compared.
bool fKantokuCountsCHK() {
  Counts fresh;
  fresh.build();
  return fresh.load == gCounts.load && fresh.pairs == gCounts.pairs && fresh.taught == gCounts.taught;
}

}  // namespace hm
