/*
 * Reads a timetable text file into gNenTt and derives from it the week data the annual record
 * works with. The text is parsed strictly in file order into a separate TtRead, which replaces the
 * tables in memory only after the last section was read. The piece counts, the slot table and the
 * weekdays are then worked out from the new tables, so they must follow the replacement. Failures
 * travel as error codes, and the load reports them to the user.
 */
#include "annual/core/nenttread.h"

#include <memory>
#include <new>

#include "annual/core/nenhelp.h"
#include "common/hmecommon.h"
#include "common/hmetoken.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

// Set while a load runs. Events handled during DoEvents could start a second load, which is turned
// away.
bool gBusy = false;

// Clears the flag on every way out of the load, early returns and exceptions included.
struct BusyReset {
  ~BusyReset() { gBusy = false; }
};

// What a read produces; it replaces the tables in memory only when complete.
struct TtRead {
  NenTtData tt;
  int16_t days = 0, periods = 0;  // the record's, raised
  std::array<int16_t, 13> weekday{};
  NenSlotTable slotTable;
};

// Walks the file item by item with no way to look ahead or back. Every item must therefore be read
// or skipped, even an unwanted one, or all later ones would land in the wrong fields.
class TtReader {
public:
  TtReader(std::string_view text, TtRead& out) : t_(text), r_(out), tt_(out.tt) {}

  // The order is that of the file. It also matters within the code: the placements need the days
  // and periods from the head and the counts from the earlier sections.
  int run() {
    HME_TRY(first());
    HME_TRY(head());
    HME_TRY(option());
    HME_TRY(masters("CLASS:", tt_.cls, tt_.clsCount));
    HME_TRY(masters("ROOM:", tt_.room, tt_.roomCount));
    HME_TRY(masters("LESSON:", tt_.subject, tt_.subjectCount));
    HME_TRY(teachers());
    HME_TRY(groups());
    HME_TRY(lessons());
    HME_TRY(placements("J-CLASS:", tt_.clsCount, true));
    HME_TRY(placements("J-Room:", tt_.roomCount, false));
    HME_TRY(placements("J-Lesson:", tt_.subjectCount, false));
    HME_TRY(placements("J-Teach:", tt_.teacherCount, false));
    return 0;
  }

private:
  // Both limits are allowed. The callers pass the highest index their arrays or loops can take, so
  // a bad count ends the read before it is used.
  int count(int16_t& n, int lo, int hi) {
    HME_TRY(t_.int16(n));
    return n < lo || n > hi ? kErrHmeSubscript : 0;
  }
  int fixed(std::string& out, int n) {
    HME_TRY(t_.text(out));
    out = FixLen(out, n);
    return 0;
  }

  int first() {
    int32_t version = 0;
    HME_TRY(t_.int32(version));
    // Versions 2000 to 2004 are accepted; another number is reported as a keyword error.
    if (version < 2000 || version > 2004) return kErrHmeKeyword;
    HME_TRY(t_.skip(2));
    HME_TRY(t_.text(tt_.head.saveDate));
    HME_TRY(t_.text(tt_.head.saveTime));
    return t_.skip(1);
  }

  int head() {
    NenTtHead& h = tt_.head;
    HME_TRY(t_.keyword("HEAD:"));
    for (int i = 1; i <= 6; ++i) HME_TRY(t_.int16(h.levels[i]));
    HME_TRY(t_.text(h.schoolName));
    HME_TRY(t_.text(h.ttName));
    HME_TRY(t_.int16(h.lunch));
    HME_TRY(count(h.days, 0, 12));
    // All 14 day labels and 16 period labels are in the file whatever the counts say, so the loops
    // do not stop at days or periods.
    for (int i = 1; i <= 14; ++i) HME_TRY(t_.text(h.dayLabels[i]));
    HME_TRY(count(h.periods, 0, 16));
    for (int i = 1; i <= 16; ++i) HME_TRY(t_.text(h.periodLabels[i]));
    // The record's counts are raised to the file's and then capped: a record with 6 periods and a
    // file with 10 gives 8. The timetable's own h.periods stays 10, because the grid and the
    // placements are laid out by it.
    r_.periods = std::min<int16_t>(std::max(r_.periods, h.periods), 8);
    r_.days = std::min<int16_t>(std::max(r_.days, h.days), 12);
    std::string_view grid;
    HME_TRY(t_.item(grid));
    return fncNenStrToGrid(grid, h.days, h.periods, h.week);
  }

  int option() {
    NenTtHead& h = tt_.head;
    HME_TRY(t_.keyword("OPTION:"));
    HME_TRY(count(h.comboCount, 0, 100));
    // The file holds a row 0 as well, so there is one row more than the count.
    h.combos.assign(h.comboCount + 1, {});
    for (auto& row : h.combos)
      for (int16_t& v : row) HME_TRY(t_.int16(v));
    for (int16_t& v : h.options) HME_TRY(t_.int16(v));
    return t_.skip(6);
  }

  // Shared by classes, rooms and subjects. The file holds records 0..n; the table gets n + 2 so
  // that a blank record follows the last one. The count is handed out only when all records are
  // in.
  int masters(const char* keyword, std::vector<NenTtMasterRec>& table, int16_t& outCount) {
    int16_t n = 0;
    HME_TRY(t_.keyword(keyword, &n));
    if (n < 0 || n > kMaxEntities) return kErrHmeSubscript;
    table.assign(n + 2, NenTtMasterRec{});
    for (int e = 0; e <= n; ++e) {
      NenTtMasterRec& m = table[e];
      HME_TRY(t_.int16(m.number));
      HME_TRY(fixed(m.name, 16));
      HME_TRY(fixed(m.ryaku1, 4));
      HME_TRY(fixed(m.ryaku2, 4));
      HME_TRY(fixed(m.marks, 6));
      HME_TRY(t_.int16(m.second));
      HME_TRY(t_.int16(m.third));
      HME_TRY(t_.text(m.text1));
      HME_TRY(t_.text(m.text2));
      HME_TRY(t_.text(m.text3));
      HME_TRY(t_.int16(m.sheet));
      HME_TRY(t_.skip(1));
    }
    outCount = n;
    return 0;
  }

  int teachers() {
    int16_t n = 0;
    HME_TRY(t_.keyword("TEACH:", &n));
    if (n < 0 || n > kMaxEntities) return kErrHmeSubscript;
    tt_.teacher.assign(n + 2, NenTtTeachRec{});
    for (int e = 0; e <= n; ++e) {
      NenTtTeachRec& m = tt_.teacher[e];
      HME_TRY(t_.int16(m.number));
      HME_TRY(fixed(m.name, 16));
      HME_TRY(fixed(m.ryaku1, 4));
      HME_TRY(fixed(m.ryaku2, 4));
      HME_TRY(fixed(m.marks, 6));
      HME_TRY(t_.int16(m.homeroom));
      HME_TRY(t_.int16(m.capacity));
      // A capacity of 0 in the file is taken as 1.
      if (m.capacity == 0) m.capacity = 1;
      for (std::string* s : {&m.grade, &m.department, &m.homeroomName, &m.duties, &m.partTime, &m.packed})
        HME_TRY(t_.text(*s));
      HME_TRY(t_.int16(m.renzoku));
      HME_TRY(t_.int16(m.dayLimit));
      HME_TRY(t_.int16(m.mask));
      HME_TRY(t_.int16(m.sheet));
      HME_TRY(t_.skip(1));
    }
    tt_.teacherCount = n;
    return 0;
  }

  // Pieces are numbered from 1, and unlike the tables the file has no piece 0.
  int pieces(NenTtPieces& p) {
    HME_TRY(count(p.count, 0, 36));
    for (int j = 1; j <= p.count; ++j) {
      HME_TRY(t_.int16(p.day[j]));
      HME_TRY(t_.int16(p.period[j]));
      HME_TRY(t_.int16(p.state[j]));
      HME_TRY(t_.int16(p.block[j]));
      HME_TRY(t_.int16(p.marker[j]));
    }
    return 0;
  }

  int groups() {
    int16_t n = 0;
    HME_TRY(t_.keyword("SJYUGYO:", &n));
    if (n < 0 || n > kMaxEntities) return kErrHmeSubscript;
    tt_.groups.assign(n + 2, NenTtGroupRec{});
    for (int e = 0; e <= n; ++e) {
      NenTtGroupRec& g = tt_.groups[e];
      HME_TRY(t_.int16(g.number));
      HME_TRY(fixed(g.name, 16));
      HME_TRY(fixed(g.ryaku1, 16));
      HME_TRY(fixed(g.ryaku2, 16));
      HME_TRY(t_.int16(g.fileValue));
      HME_TRY(t_.skip(1));
      HME_TRY(count(g.rowCount, 0, 50));
      // Member row 0 is read along with rows 1..rowCount, but subNenKomaCount looks only at the
      // rows from 1.
      g.rows.assign(g.rowCount + 1, NenTtMember{});
      for (NenTtMember& m : g.rows) {
        HME_TRY(t_.int16(m.cls));
        HME_TRY(t_.int16(m.subject));
        HME_TRY(t_.int16(m.room));
        HME_TRY(t_.int16(m.teacher));
        HME_TRY(fixed(m.marks, 32));
        HME_TRY(t_.text(m.text));
        m.text = Left(m.text, 16);
      }
      HME_TRY(pieces(g.pieces));
    }
    tt_.groupCount = n;
    return 0;
  }

  // Same layout rule as the other tables: records 0..n from the file and a blank one after them.
  // Each lesson carries its own pieces.
  int lessons() {
    int16_t n = 0;
    HME_TRY(t_.keyword("JUGYO:", &n));
    if (n < 0 || n > kMaxEntities) return kErrHmeSubscript;
    tt_.lessons.assign(n + 2, NenTtLessonRec{});
    for (int e = 0; e <= n; ++e) {
      NenTtLessonRec& l = tt_.lessons[e];
      HME_TRY(t_.int16(l.number));
      HME_TRY(fixed(l.id, 16));
      HME_TRY(fixed(l.id2, 4));
      HME_TRY(fixed(l.ryaku, 4));
      HME_TRY(t_.int16(l.fileValue));
      HME_TRY(t_.skip(1));
      HME_TRY(t_.int16(l.cls));
      HME_TRY(t_.int16(l.subject));
      HME_TRY(t_.int16(l.room));
      HME_TRY(t_.int16(l.teacher));
      HME_TRY(fixed(l.marks, 32));
      HME_TRY(pieces(l.pieces));
    }
    tt_.lessonCount = n;
    return 0;
  }

  // Only the class placements are kept; the others are read to stay in step.
  int placements(const char* keyword, int16_t n, bool keep) {
    HME_TRY(t_.keyword(keyword));
    const NenTtHead& h = tt_.head;
    // Grown class by class, so memory follows what the file really holds.
    if (keep) tt_.clsPlace.clear();
    // Takes the cells of the sections that are not kept, overwritten by each one.
    NenKomaCell scratch;
    for (int e = 0; e <= n; ++e) {
      if (keep) tt_.clsPlace.emplace_back();
      for (int d = 0; d <= h.days; ++d) {
        for (int p = 0; p <= h.periods; ++p) {
          NenKomaCell& c = keep ? tt_.clsPlace.back()[slotIndex(d, p)] : scratch;
          int16_t entries = 0;
          // The limit of 10 keeps the two halves of v apart: entries 0..10 fill v[0..10] and
          // v[11..21]. With 2 entries the loop reads three sets, into v[0..2] and v[11..13].
          HME_TRY(count(entries, 0, 10));
          c.v[0] = entries;
          for (int f = 0; f <= entries; ++f) {
            HME_TRY(t_.int16(c.v[f]));
            HME_TRY(t_.int16(c.v[11 + f]));
            HME_TRY(t_.int16(c.first[f]));
            HME_TRY(t_.byte(c.stat[f]));
          }
          for (int16_t& v : c.six) HME_TRY(t_.int16(v));
        }
      }
    }
    // The blank class after the last one, as in the other tables.
    if (keep) tt_.clsPlace.emplace_back();
    return 0;
  }

  // Counts are 16-bit in the file.
  static constexpr int kMaxEntities = 32766;

  HmeTokenizer t_;
  TtRead& r_;
  NenTtData& tt_;
};

}  // namespace

// Builds both directions between a slot code and its running index. Codes count 8 periods to a
// day, so code 10 is day 2 period 2. Only codes accepted by isSlot get an index, so if codes 1 and
// 3 are the first accepted, code 3 has index 2.
void sNenSlotTableSET(const std::function<bool(int day, int period)>& isSlot) {
  NenSlotTable& table = gNen.week.slotTable;
  table = NenSlotTable{};
  for (int i = 1; i <= kNenSlotMax; ++i) {
    if (!isSlot((i - 1) / 8 + 1, (i - 1) % 8 + 1)) continue;
    ++table.count;
    table.indexOfCode[i] = table.count;
    table.codeOfIndex[table.count] = static_cast<int16_t>(i);
  }
}

// Each cell takes two characters, periods from 0 on, and one more character separates the days.
// With 6 periods a day takes 7 × 2 + 1 = 15 characters, so day 2 starts at position 30.
int fncNenStrToGrid(std::string_view text, int16_t days, int16_t periods, SlotGrid& out) {
  out.clear();
  if (days > 12 || periods > 16) return kErrHmeSubscript;
  std::size_t pos = 0;  // the grid text is ASCII digits
  for (int d = 0; d <= days; ++d) {
    for (int p = 0; p <= periods; ++p) {
      // A text that ends early is no error: the cells past its end become 0, as do cells that are
      // not a number.
      const std::string_view two = pos < text.size() ? text.substr(pos, 2) : std::string_view{};
      int32_t v = 0;
      if (fHmeParseInt(two, -32768, 32767, v) != 0) v = 0;
      out.at(d, p) = static_cast<int16_t>(v);
      pos += 2;
    }
    pos += 1;
  }
  return 0;
}

// Gives 0 for Monday to 6 for Sunday. The first name found in that order wins, so a label holding
// both 土 and 日 gives 5. A label without a weekday name goes by its position: day 8 gives 0.
int fNenLabelWeekday(const std::string& label, int d) {
  static const char* const kSought[7][2] = {{"月", "mon"}, {"火", "tue"}, {"水", "wed"}, {"木", "thu"},
                                            {"金", "fri"}, {"土", "sat"}, {"日", "sun"}};
  for (int w = 0; w < 7; ++w)
    if (label.find(kSought[w][0]) != std::string::npos || label.find(kSought[w][1]) != std::string::npos) return w;
  return (d - 1) % 7;
}

void subNenKomaCount() {
  const NenTtData& t = gNenTt;
  int total = 0, unplaced = 0;
  // Every piece counts towards the total. It is unplaced only when day and period are both 0 and
  // its state lies below fixedFrom, which differs between lessons and groups.
  auto add = [&](const NenTtPieces& p, int fixedFrom) {
    for (int j = 1; j <= p.count; ++j) {
      ++total;
      if (p.state[j] < fixedFrom && p.day[j] == 0 && p.period[j] == 0) ++unplaced;
    }
  };
  for (int i = 1; i <= t.lessonCount && i < static_cast<int>(t.lessons.size()); ++i) {
    const NenTtLessonRec& l = t.lessons[i];
    // A lesson lacking its class, room, subject or teacher is left out of both counts.
    if (l.cls && l.room && l.subject && l.teacher && l.pieces.count >= 1) add(l.pieces, 20);
  }
  for (int g = 1; g <= t.groupCount && g < static_cast<int>(t.groups.size()); ++g) {
    const NenTtGroupRec& grp = t.groups[g];
    if (grp.rowCount < 1 || grp.pieces.count == 0) continue;
    bool complete = true;
    for (int r = 1; r <= grp.rowCount; ++r) {
      const NenTtMember& m = grp.rows[r];
      complete = complete && m.cls && m.room && m.subject && m.teacher;
    }
    // One incomplete member row leaves out the whole group. The pieces belong to the group, not to
    // its rows: 3 rows with 4 pieces add 4.
    if (complete) add(grp.pieces, 40);
  }
  DoEvents();
  // Capped because the week keeps 16-bit counts.
  gNen.week.komaCount = static_cast<int16_t>(std::min(total, 32767));
  gNen.week.unplaced = static_cast<int16_t>(std::min(unplaced, 32767));
}

int fncNenJikanLoad(const std::string& path) {
  // This return must stay ahead of the BusyReset object; otherwise the refused call would clear
  // the flag of the load still running.
  if (gBusy) return 1;
  gBusy = true;
  BusyReset reset;
  // The working path is emptied on a failure so that the caller sees it.
  auto fail = [&](int err) {
    if (fHmeFailRetry(fHmeLoadFailText(err), err, "エラー")) return true;
    gNen.st.workPath = "";
    DoEvents();
    return false;
  };
  std::string text;
  // Reading the file repeats until it succeeds or the user gives up.
  for (;;) {
    const int err = fReadTextCp932(path, text);
    if (err == 0) break;
    if (!fail(err)) return err;
  }
  auto read = std::make_unique<TtRead>();
  // The record's present counts are the starting values that the head section raises.
  read->days = gNen.head.days;
  read->periods = gNen.head.periods;
  int err = 0;
  // Large counts in the file can exhaust memory while the tables grow; this turns it into an error
  // code like the others.
  try {
    err = TtReader(text, *read).run();
  } catch (const std::bad_alloc&) {
    err = kErrOutOfMemory;
  }
  // Up to here gNenTt, the week and the record's counts are unchanged, so a failed parse leaves
  // the previous timetable in place.
  if (err != 0) {
    fail(err);
    return err;
  }

  gNenTt = std::move(read->tt);
  NenTtWeek& w = gNen.week;
  w.format = NenTtFormat::Current;
  w.made = 2;
  w.clsCount = gNenTt.clsCount;
  w.subjectCount = gNenTt.subjectCount;
  w.teacherCount = gNenTt.teacherCount;
  w.groupCount = gNenTt.groupCount;
  gNen.head.days = read->days;
  gNen.head.periods = read->periods;
  // Counts from gNenTt, so it has to come after the move.
  subNenKomaCount();
  const SlotGrid& week = gNenTt.head.week;
  // Lesson, Saturday source and LHR cells become slots. The codes cover 8 periods a day, so later
  // periods of the timetable get none.
  sNenSlotTableSET([&](int d, int p) {
    const int v = week.at(d, p);
    return v == kSlotLesson || v == kSlotSatSource || v == kSlotLHR;
  });
  for (int d = 1; d <= gNen.head.days; ++d)
    w.weekday[d] = static_cast<int16_t>(fNenLabelWeekday(gNenTt.head.dayLabels[d], d));
  return 0;
}

}  // namespace hm
