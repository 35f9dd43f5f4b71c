/*
 * Turns the numbered bands of the open timetable into a plan for a new week, then rebuilds the
 * timetable from that plan. The order of calls matters: sObiNoSET fills gObiTable, sObiPlanSET
 * reads it together with the settings in gObi, the hand edits change only the plan, and sObiRun
 * finally writes gData. A plan cell holds the old slot its content comes from, not a band number,
 * so gObiTable must stay as numbered for as long as the plan is in use. Fixed times and event days
 * carry a settings row instead and end up as placeholder lessons. The box tests at the end store
 * settings at once, independently of any plan.
 */
#include "bandslide/core/obislide.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bandslide/core/obitool.h"
#include "common/edition.h"
#include "common/globals.h"
#include "common/komagrid.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace hm {

namespace {

// The stored counts are clamped to the array limits, so loops over ObiNo stay inside the table
// whatever shape the data give.
int days() { return std::clamp<int>(gData.Nissuu, 0, kMaxDays); }
int periods() { return std::clamp<int>(gData.Jigensuu, 0, kMaxPeriods); }

// Days and periods count from 1; row 0 and column 0 exist in the arrays but are no cells of the
// plan.
bool inPlan(const ObiPlan& plan, int d, int p) { return d >= 1 && d <= plan.D && p >= 1 && p <= plan.H; }

// Piece l of `from` appended to `to` at (d, p); a group's marks are its rows'.
template <class Rec>
bool appendPiece(Rec& to, const Rec& from, int l, int d, int p) {
  // More pieces than a record holds: the rest of the band's copies are left
  // out rather than written past the record.
  if (to.KomaCnt >= kMaxKoma) return false;
  // The count goes up first, so pieces fill entries from 1. Each one starts as a block of its own;
  // blockStates joins neighbours once all have landed.
  const int c = ++to.KomaCnt;
  to.Day[c] = static_cast<int16_t>(d);
  to.Period[c] = static_cast<int16_t>(p);
  to.Stat[c] = from.Stat[l];
  to.BlockId[c] = static_cast<int16_t>(c);
  to.BlockHead[c] = static_cast<int16_t>(c);
  // Only record types with a KomaMark of their own compile this step. For the others the caller
  // copies the marks row by row.
  if constexpr (requires { to.KomaMark; }) to.KomaMark.setChar(c, from.KomaMark.charAt(l));
  return true;
}

// The record with no pieces; its marks stay. Every piece entry is emptied,
// the unplaced ones too: the pieces that land are appended from entry 1, and
// an entry left over beyond the new count would hand its old block to a piece
// a later raise of the unit count adds there.
template <class Rec>
Rec workCopy(const Rec& rec) {
  Rec copy = rec;
  for (int j = 1; j <= kMaxKoma; ++j) copy.Day[j] = copy.Period[j] = copy.Stat[j] = copy.BlockId[j] = copy.BlockHead[j] = 0;
  copy.KomaCnt = 0;
  return copy;
}

// Pieces in neighbouring periods of one day form one block.
template <class Rec>
void blockStates(Rec& r, int fixedFrom, int plain, int fixed) {
  // Compares only adjacent entries, so the pieces must stand in day and period order, as the cell
  // loop of sObiSlide appends them. Periods 2, 3 and 4 of one day become first, middle and last; a
  // piece alone becomes single.
  const int n = r.KomaCnt;
  for (int j = 1; j <= n; ++j) {
    // Reads the status carried over from the old piece before it is overwritten below; only the
    // fixed or plain half of it survives, the place in the block is worked out anew.
    const int base = r.Stat[j] >= fixedFrom ? fixed : plain;
    const bool preceded = j > 1 && r.Day[j - 1] == r.Day[j] && r.Period[j - 1] == r.Period[j] - 1;
    const bool followed = j < n && r.Day[j + 1] == r.Day[j] && r.Period[j + 1] == r.Period[j] + 1;
    int place = kPlaceSingle;
    if (followed && !preceded) place = kPlaceFirst;
    else if (followed && preceded) place = kPlaceMiddle;
    else if (preceded) place = kPlaceLast;
    // The left neighbour is already settled, so the whole run inherits the number of its first
    // piece: entries 3, 4 and 5 in a row all get BlockId 3.
    if (preceded) r.BlockId[j] = r.BlockId[j - 1];
    r.Stat[j] = static_cast<int16_t>(base + place);
  }
}

// Every cell of the new week takes the value of the slot whose band it
// carries; cells without a band, fixed times and event days take the header
// corner.
void moveGrid(SlotGrid& g, const ObiPlan& plan) {
  // The snapshot is needed because a cell's source may be a cell this loop has already
  // overwritten.
  const SlotGrid old = g;
  for (int d = 1; d <= plan.D; ++d)
    for (int p = 1; p <= plan.H; ++p) {
      const bool band = plan.kind[d][p] < kObiFixed && (plan.srcDay[d][p] != 0 || plan.srcPeriod[d][p] != 0);
      g.at(d, p) = band ? old.at(plan.srcDay[d][p], plan.srcPeriod[d][p]) : old.at(0, 0);
    }
}

// Adds a copy of the blank record 0 and returns it. The reference holds only until the next append
// to the same table, which may move the records.
template <class Rec>
Rec& appendRecord(std::vector<Rec>& tbl, int16_t& cnt) {
  // Fits the vector to the count first, so that the new record's index equals the new count: with
  // 5 records the size becomes 6 and the new one lands at index 6.
  tbl.resize(static_cast<std::size_t>(cnt) + 1);
  Rec copy = tbl[0];
  tbl.push_back(std::move(copy));
  ++cnt;
  return tbl.back();
}

// Both short forms are cut from the start of the full text, each to its own length.
template <class Rec>
void setNames(Rec& r, const std::string& text) {
  r.Name = text;
  r.Ryaku1 = Left(text, kToolRyaku1);
  r.Ryaku2 = Left(text, kToolRyaku2);
}

// A template of the placeholder lessons: pieces at day d, periods from..to,
// one fixed piece or one fixed block.
JyugyoRec placeholder(const std::string& text, int d, int from, int to) {
  // Uses the current counts as the indexes of the placeholder class, room, subject and teacher, so
  // sKoteiMasterADD must have run just before.
  const TimetableData& t = gData;
  JyugyoRec j = t.JyugyoTbl[0];
  j.Jid = text;
  j.Jid2 = text;
  j.JidRyaku = text;
  j.Class = t.ClassCnt;
  j.Room = t.RoomCnt;
  j.Lesson = t.LessonCnt;
  j.Teach = t.TeachCnt;
  const int len = to - from + 1;
  j.KomaCnt = static_cast<int16_t>(len);
  for (int k = 0; k < len; ++k) {
    const int c = k + 1;
    j.KomaMark.setChar(c, "○");
    j.Day[c] = static_cast<int16_t>(d);
    j.Period[c] = static_cast<int16_t>(from + k);
    j.BlockId[c] = 1;
    j.BlockHead[c] = static_cast<int16_t>(c);
    // Takes the place within the block from k and the length, so a one-period lesson and a whole
    // event day share this loop.
    j.Stat[c] = static_cast<int16_t>(kStatLessonFixed + komaPlaceOf(k, len));
  }
  return j;
}

// One placeholder set: the records, then one lesson per class and teacher
// that existed before the placeholders.
void placeholderSet(const std::string& text, int d, int from, int to, int16_t c0, int16_t r0, int16_t t0) {
  // The masters come first because the template points at the last record of each table. With 3
  // classes and 5 teachers from before, one set then adds 8 lessons.
  sKoteiMasterADD(text);
  TimetableData& t = gData;
  const JyugyoRec tmpl = placeholder(text, d, from, to);
  for (int k = 1; k <= c0; ++k) {
    JyugyoRec& j = appendRecord(t.JyugyoTbl, t.JyugyoCnt);
    j = tmpl;
    j.Class = static_cast<int16_t>(k);
    // A class without a room of its number keeps the placeholder room.
    if (k <= r0) j.Room = static_cast<int16_t>(k);
  }
  // These lessons keep the placeholder class and room and change only the teacher, so the
  // teacher's time is taken without touching a real class.
  for (int k = 1; k <= t0; ++k) {
    JyugyoRec& j = appendRecord(t.JyugyoTbl, t.JyugyoCnt);
    j = tmpl;
    j.Teach = static_cast<int16_t>(k);
  }
  // The slots become ordinary lesson slots of code 1, replacing any plan kind above the slot
  // codes.
  for (int p = from; p <= to; ++p) t.SchoolGrid.at(d, p) = 1;
}

// Infinite and undefined values are turned away here, so inRange can round and convert what it
// gets.
bool number(const std::string& text, double& v) {
  if (!IsNumeric(text)) return false;
  v = Val(text);
  return std::isfinite(v);
}

// A number stored as its nearest whole value; the range is tested on that.
bool inRange(double v, int lo, int hi, int16_t& out) {
  // Under the default rounding mode halves go to the even number: with limits 1 to 12, 12.5 is
  // stored as 12 and 12.6 is refused, while 0.5 becomes 0 and is refused.
  const double r = std::nearbyint(v);
  if (r < lo || r > hi) return false;
  out = static_cast<int16_t>(r);
  return true;
}

void saveNum(const std::string& key, int16_t v) { SaveSetting(kAppName, "OBI", key, std::to_string(v)); }

// The position gives the stored weekday: the first entry is 1, the last 7, and 0 is left for an
// empty row.
constexpr const char* kYoubiChars[] = {"月", "火", "水", "木", "金", "土", "日"};

// The weekday boxes: blank empties the row, else the first character names
// the day.
ObiBoxResult youbiBox(const std::string& text, int16_t& field, const std::string& key) {
  ObiBoxResult r;
  if (Trim(text).empty()) {
    field = 0;
    saveNum(key, 0);
    r.shown = text;
    return r;
  }
  // Only the first character counts, so 月曜 is shown as 月 and stored as 1. After a refusal the box
  // still shows that character, but the field and the setting keep their old values.
  r.shown = Left(text, 1);
  for (int i = 0; i < 7; ++i)
    if (r.shown == kYoubiChars[i]) {
      field = static_cast<int16_t>(i + 1);
      saveNum(key, field);
      return r;
    }
  r.refusal = "曜日を漢字で指定してください（月火水木金土日）。削除するときは空白を入力します";
  return r;
}

// Checks that the text is a number before testing the range, so each failure has its own message.
// Memory and the stored setting change together, or neither does.
ObiBoxResult numberBox(const std::string& text, int lo, int hi, int16_t& field, const std::string& key,
                       const char* notNumber, const char* outOfRange) {
  ObiBoxResult r;
  r.shown = toNarrow(text);
  double v = 0;
  int16_t n = 0;
  if (!number(r.shown, v)) r.refusal = notNumber;
  else if (!inRange(v, lo, hi, n)) r.refusal = outOfRange;
  else {
    field = n;
    saveNum(key, n);
  }
  return r;
}

}  // namespace

// Clears the whole table first, so slots outside the present shape keep no old number. Numbers
// then run through day 1 before day 2: codes 1, 0, 9 at the start of day 1 give bands 1, none and
// 2.
void sObiNoSET() {
  ObiTable& t = gObiTable;
  for (auto& row : t.ObiNo) row.fill(0);
  t.ObiCount = 0;
  for (int d = 1; d <= days(); ++d)
    for (int p = 1; p <= periods(); ++p)
      if (fObiIsBandCode(gData.SchoolGrid.at(d, p))) t.ObiNo[d][p] = ++t.ObiCount;
}

// Searches the table slot by slot; when the band is not found, day and period are left as the
// caller set them.
bool fObiFind(int b, int16_t& day, int16_t& period) {
  // 0 marks the slots that are no band.
  if (b < 1) return false;
  for (int d = 1; d <= days(); ++d)
    for (int p = 1; p <= periods(); ++p)
      if (gObiTable.ObiNo[d][p] == b) {
        day = static_cast<int16_t>(d);
        period = static_cast<int16_t>(p);
        return true;
      }
  return false;
}

int16_t fObiCellBand(const ObiPlan& plan, int d, int p) {
  if (d < 0 || d > kMaxDays || p < 0 || p > kMaxPeriods || plan.kind[d][p] >= kObiFixed) return 0;
  // The number is looked up through the source slot, so it follows the cell through every swap.
  // The source (0, 0) reads an entry that sObiNoSET leaves at 0.
  const int sd = plan.srcDay[d][p], sp = plan.srcPeriod[d][p];
  if (sd < 0 || sd > kMaxDays || sp < 0 || sp > kMaxPeriods) return 0;
  return gObiTable.ObiNo[sd][sp];
}

// If the band cannot be found, as when there are none, the cell and nextObi both stay as they are.
void sObiAssign(ObiPlan& plan, int d, int p) {
  int16_t k = 0, l = 0;
  if (!fObiFind(plan.nextObi, k, l)) return;
  plan.srcDay[d][p] = k;
  plan.srcPeriod[d][p] = l;
  // After the last band the count starts again, so a plan with more band cells than bands carries
  // some bands twice, and sObiSlide copies their pieces to each place. With fewer cells, some
  // bands are left out.
  if (++plan.nextObi > gObiTable.ObiCount) plan.nextObi = 1;
}

bool sObiPlanSET(ObiPlan& plan) {
  const ObiSettings& s = gObi.obi;
  plan = ObiPlan{};
  plan.D = std::clamp<int16_t>(s.Day, 0, kMaxDays);
  plan.H = std::clamp<int16_t>(s.Hour, 0, kMaxPeriods);
  const int16_t n = gObiTable.ObiCount;
  // A start outside the bands would give no cell a band and the run would
  // drop every piece.
  const bool startOk = n == 0 || (s.Start >= 1 && s.Start <= n);
  plan.start = startOk ? s.Start : int16_t{1};
  plan.nextObi = plan.start;
  for (int i = 1; i <= 6; ++i) {
    const int fd = s.FD[i], fh = s.FH[i];
    // Rows left empty or lying outside the new week are passed over, so a setting made for a
    // larger week does no harm here.
    if (fh <= 0 || fd <= 0 || fd > plan.D || fh > plan.H) continue;
    plan.kind[fd][fh] = kObiFixed;
    plan.srcDay[fd][fh] = plan.srcPeriod[fd][fh] = static_cast<int16_t>(i);
  }
  // Runs after the fixed times, so an event day replaces any fixed time on that day. If both rows
  // name the same day, the second wins.
  for (int i = 1; i <= 2; ++i) {
    const int gd = s.GD[i];
    if (gd <= 0 || gd > plan.D) continue;
    for (int p = 1; p <= plan.H; ++p) {
      plan.kind[gd][p] = kObiEvent;
      plan.srcDay[gd][p] = plan.srcPeriod[gd][p] = static_cast<int16_t>(i);
    }
  }
  for (int d = 1; d <= plan.D; ++d)
    for (int p = 1; p <= plan.H; ++p) {
      // Cells already taken use up no band. With start 1, lesson slots throughout day 1 and a
      // fixed time in period 2, period 1 gets band 1 and period 3 gets band 2.
      if (plan.kind[d][p] != 0) continue;
      plan.kind[d][p] = gData.SchoolGrid.at(d, p);
      if (fObiIsBandCode(plan.kind[d][p])) sObiAssign(plan, d, p);
    }
  return startOk;
}

// Works on the kinds as edited, so cells emptied or swapped since the plan was built are
// respected. Code 17 cells neither receive a band nor advance the count, unlike in sObiPlanSET.
void sObiRenumber(ObiPlan& plan) {
  plan.nextObi = plan.start;
  for (int d = 1; d <= plan.D; ++d)
    for (int p = 1; p <= plan.H; ++p) {
      const int k = plan.kind[d][p];
      if (k == 1 || k == 9 || k == 57) sObiAssign(plan, d, p);
    }
}

bool sObiSwapCells(ObiPlan& plan, int d1, int p1, int d2, int p2) {
  if (!inPlan(plan, d1, p1) || !inPlan(plan, d2, p2) || (d1 == d2 && p1 == p2)) return false;
  // All three arrays must move together, since the kind decides whether the source is a slot or a
  // settings row.
  std::swap(plan.kind[d1][p1], plan.kind[d2][p2]);
  std::swap(plan.srcDay[d1][p1], plan.srcDay[d2][p2]);
  std::swap(plan.srcPeriod[d1][p1], plan.srcPeriod[d2][p2]);
  return true;
}

bool sObiSwapDays(ObiPlan& plan, int d1, int d2) {
  if (!inPlan(plan, d1, 1) || !inPlan(plan, d2, 1) || d1 == d2) return false;
  for (int p = 1; p <= plan.H; ++p) sObiSwapCells(plan, d1, p, d2, p);
  return true;
}

bool sObiSwapPeriods(ObiPlan& plan, int p1, int p2) {
  if (!inPlan(plan, 1, p1) || !inPlan(plan, 1, p2) || p1 == p2) return false;
  for (int d = 1; d <= plan.D; ++d) sObiSwapCells(plan, d, p1, d, p2);
  return true;
}

void sObiCellSET(ObiPlan& plan, int d, int p, int b) {
  if (!inPlan(plan, d, p)) return;
  int16_t k = 0, l = 0;
  // A band that no slot holds leaves the cell unchanged.
  if (b != 0 && fObiFind(b, k, l)) {
    // A cell without a band, fixed and event cells included, becomes a plain lesson slot. One that
    // already has a band keeps its code, such as 9.
    if (fObiCellBand(plan, d, p) == 0) plan.kind[d][p] = 1;
    plan.srcDay[d][p] = k;
    plan.srcPeriod[d][p] = l;
  } else if (b == 0) {
    plan.kind[d][p] = 0;
    plan.srcDay[d][p] = plan.srcPeriod[d][p] = 0;
  }
}

std::string fObiCellText(const ObiPlan& plan, int d, int p, int fit) {
  if (!inPlan(plan, d, p)) return {};
  const int kind = plan.kind[d][p], n = plan.srcDay[d][p];
  const ObiSettings& s = gObi.obi;
  if (kind == kObiFixed) return n >= 1 && n <= 6 ? Left(Trim(s.FJ[n]), std::max(fit, 0)) : std::string();
  if (kind == kObiEvent) return n >= 1 && n <= 2 ? Left(Trim(s.GJ[n]), std::max(fit, 0)) : std::string();
  if (plan.srcDay[d][p] == 0 || plan.srcPeriod[d][p] == 0) return {};
  const std::string b = std::to_string(fObiCellBand(plan, d, p));
  if (fit <= 2) return Right("   " + b, 2);
  if (fit <= 7) return "帯" + Right("   " + b, 3);
  return Right("   " + b, 3);
}

void sKoteiMasterADD(const std::string& text) {
  TimetableData& t = gData;
  ClassRec& c = appendRecord(t.ClassTbl, t.ClassCnt);
  // The append has already raised the count, so No equals the record's own index. The four tables
  // grow together, which lets placeholder use their last entries.
  c.No = t.ClassCnt;
  c.Syuyou = 1;
  setNames(c, text);
  RoomRec& r = appendRecord(t.RoomTbl, t.RoomCnt);
  r.No = t.RoomCnt;
  r.Syuyou = 1;
  setNames(r, text);
  LessonRec& l = appendRecord(t.LessonTbl, t.LessonCnt);
  l.No = t.LessonCnt;
  l.Syuyou = 1;
  setNames(l, text);
  TeachRec& e = appendRecord(t.TeachTbl, t.TeachCnt);
  e.No = t.TeachCnt;
  e.Syuyou = 1;
  setNames(e, text);
  DoEvents();
}

void sKoteiJyugyoSET(const ObiPlan& plan) {
  TimetableData& t = gData;
  const ObiSettings& s = gObi.obi;
  // Taken before the first set is added, so later sets make no lessons for the placeholder classes
  // and teachers of earlier ones.
  const int16_t c0 = t.ClassCnt, r0 = t.RoomCnt, t0 = t.TeachCnt;
  auto text = [&s](int kind, int n) {
    if (kind == kObiEvent) return n >= 1 && n <= 2 ? Trim(s.GJ[n]) : std::string();
    return n >= 1 && n <= 6 ? Trim(s.FJ[n]) : std::string();
  };
  for (int d = 1; d <= plan.D; ++d) {
    // An event in period 1 makes the day one block from 1 to H; otherwise each fixed or event cell
    // gets a set of its own.
    if (plan.kind[d][1] == kObiEvent) {
      placeholderSet(text(kObiEvent, plan.srcDay[d][1]), d, 1, plan.H, c0, r0, t0);
    } else {
      for (int p = 1; p <= plan.H; ++p) {
        const int kind = plan.kind[d][p];
        t.SchoolGrid.at(d, p) = static_cast<int16_t>(kind);
        // An event cell moved away from its day's first period is held as a
        // fixed time of its event text: the school week cannot keep 111.
        if (kind == kObiFixed || kind == kObiEvent)
          placeholderSet(text(kind, plan.srcDay[d][p]), d, p, p, c0, r0, t0);
      }
    }
    DoEvents();
  }
  sKomaGridSET();
}

// Reads pieces from the old tables and collects them in empty copies, which replace the originals
// only after every cell is done. Writing in place would let a moved piece be found and moved
// again. Entry 0 is copied too, so that indexes match.
void sObiSlide(const ObiPlan& plan) {
  TimetableData& t = gData;
  std::vector<JyugyoRec> jc;
  jc.reserve(t.JyugyoCnt + 1);
  for (int k = 0; k <= t.JyugyoCnt; ++k) jc.push_back(workCopy(t.JyugyoTbl[k]));
  std::vector<SJyugyoRec> sc;
  sc.reserve(t.SJyugyoCnt + 1);
  for (int k = 0; k <= t.SJyugyoCnt; ++k) sc.push_back(workCopy(t.SJyugyoTbl[k]));

  for (int d = 1; d <= plan.D; ++d)
    for (int p = 1; p <= plan.H; ++p) {
      const int kind = plan.kind[d][p];
      t.SchoolGrid.at(d, p) = static_cast<int16_t>(kind);
      const int sd = plan.srcDay[d][p], sp = plan.srcPeriod[d][p];
      // Without the test for (0, 0), cells that carry no band would match the emptied entries of
      // unplaced pieces.
      if (kind >= kObiFixed || (sd == 0 && sp == 0)) continue;
      for (int k = 1; k <= t.JyugyoCnt; ++k) {
        const JyugyoRec& j = t.JyugyoTbl[k];
        for (int l = 1; l <= std::min<int>(j.KomaCnt, kMaxKoma); ++l)
          if (j.Day[l] == sd && j.Period[l] == sp) appendPiece(jc[k], j, l, d, p);
      }
      for (int k = 1; k <= t.SJyugyoCnt; ++k) {
        const SJyugyoRec& g = t.SJyugyoTbl[k];
        SJyugyoRec& c = sc[k];
        for (int l = 1; l <= std::min<int>(g.KomaCnt, kMaxKoma); ++l) {
          // The append has to succeed first: it raises KomaCnt, which the row marks below use as
          // the index of the new piece.
          if (g.Day[l] != sd || g.Period[l] != sp || !appendPiece(c, g, l, d, p)) continue;
          for (int r = 0; r <= std::min<int>(g.RowCnt, kMaxSRows); ++r)
            c.Rows[r].KomaMark.setChar(c.KomaCnt, g.Rows[r].KomaMark.charAt(l));
        }
      }
    }

  for (int k = 1; k <= t.JyugyoCnt; ++k) {
    // Statuses from 19 up keep the fixed base for basic lessons; the group lessons below have
    // their own limit of 39.
    blockStates(jc[k], 19, kStatLesson, kStatLessonFixed);
    t.JyugyoTbl[k] = jc[k];
  }
  for (int k = 1; k <= t.SJyugyoCnt; ++k) {
    blockStates(sc[k], 39, kStatGroup, kStatGroupFixed);
    t.SJyugyoTbl[k] = sc[k];
  }

  // The master grids move before the placeholders are added, so the counts still cover only the
  // timetable's own records.
  for (int k = 1; k <= t.ClassCnt; ++k) moveGrid(t.ClassTbl[k].Grid, plan);
  for (int k = 1; k <= t.RoomCnt; ++k) moveGrid(t.RoomTbl[k].Grid, plan);
  for (int k = 1; k <= t.LessonCnt; ++k) moveGrid(t.LessonTbl[k].Grid, plan);
  for (int k = 1; k <= t.TeachCnt; ++k) moveGrid(t.TeachTbl[k].Grid, plan);

  sKoteiJyugyoSET(plan);
}

// gObiTable is not renumbered here, so its bands describe the old week until sObiNoSET runs again.
void sObiRun(const ObiPlan& plan) {
  sObiSlide(plan);
  gObi.EditState = 1;
  gObi.ActionText = "帯スライド処理を行いました";
  MsgBox("帯スライド処理を終了しました。続けてスライドしたデータの保存を行います。", MsgButtons::OK, MsgIcon::None,
         "入替え終了");
  gOpt.OBIFLG = static_cast<int16_t>(-gOpt.OBIFLG);
  // The slide built the grids while the old shape was still set, so they are derived again once
  // the new one is in place.
  gData.Nissuu = plan.D;
  gData.Jigensuu = plan.H;
  sKomaGridSET();
  sNokoriListSET();
}

// The range is not tested here; sObiPlanSET falls back to band 1 when the stored start lies
// outside the bands.
void sObiStartSave(int16_t start) {
  gObi.obi.Start = start;
  saveNum("Start", start);
}

std::string fObiYoubiChar(int16_t day) {
  if (day < 1 || day > 7) return {};
  return Left(gNames.YoubiName[day], 1);
}

ObiBoxResult fObiBoxSET(ObiBox box, int row, const std::string& text, int16_t n) {
  ObiSettings& s = gObi.obi;
  const std::string k = std::to_string(row);
  // These tests keep the row inside the settings arrays before it is used as an index; the row
  // number also ends the setting's key, as in FD3.
  const bool fixedRow = row >= 1 && row <= 6, eventRow = row >= 1 && row <= 2;
  switch (box) {
    case ObiBox::Start:
      return numberBox(text, 1, n, s.Start, "Start", "開始番号は数字で入力してください",
                       "開始の番号は、帯の範囲内で指定してください");
    case ObiBox::Day:
      return numberBox(text, 1, 12, s.Day, "Day", "数字で入力してください",
                       "時間割の日数は、１～１２日の範囲内で指定してください");
    case ObiBox::Hour:
      return numberBox(text, 1, 16, s.Hour, "Hour", "数字で入力してください",
                       "時間割の時限は、１～１６時限の範囲内で指定してください");
    case ObiBox::FD:
      if (fixedRow) return youbiBox(text, s.FD[row], "FD" + k);
      break;
    case ObiBox::FH:
      if (!fixedRow) break;
      if (Trim(text).empty()) {
        s.FH[row] = 0;
        saveNum("FH" + k, 0);
        return {text, {}};
      }
      // The limit is the Hour stored at this moment. If 7 is accepted under 8 periods and Hour is
      // later set to 6, the row stays stored but sObiPlanSET skips it.
      return numberBox(text, 1, s.Hour, s.FH[row], "FH" + k, "数字で入力してください",
                       "時間割の時限は、時間割の範囲内で指定してください");
    case ObiBox::FJ:
      if (!fixedRow) break;
      s.FJ[row] = Trim(text);
      SaveSetting(kAppName, "OBI", "FJ" + k, s.FJ[row]);
      return {text, {}};
    case ObiBox::GD:
      if (eventRow) return youbiBox(text, s.GD[row], "GD" + k);
      break;
    case ObiBox::GJ:
      if (!eventRow) break;
      s.GJ[row] = Trim(text);
      SaveSetting(kAppName, "OBI", "GJ" + k, s.GJ[row]);
      return {text, {}};
  }
  return {text, {}};
}

}  // namespace hm
