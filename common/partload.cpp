/*
 * Reads the text of another timetable file from front to back and appends the chosen sections to
 * gData. One tokenizer runs through the sections in file order, so a master section that was not
 * chosen is still parsed and then dropped, while the groups and lessons at the end stay unread
 * unless asked for. The record counts found at construction are the shift for own numbers and
 * references. References are shifted before it is known whether their targets arrive, so a
 * clean-up follows the read, even a failed one. Home classes are matched by name only after a
 * complete read.
 */
#include "common/partload.h"

#include <algorithm>
#include <array>
#include <new>
#include <string_view>
#include <vector>

#include "common/globals.h"
#include "common/gridtext.h"
#include "common/helpers.h"
#include "common/hmecommon.h"
#include "common/hmetoken.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/text.h"

// Leaves the enclosing function with the first nonzero error code. The do/while form makes it one
// statement, so it can be the whole body of a for loop without braces.
#define PART_TRY(expr)            \
  do {                            \
    if (const int e_ = (expr)) {  \
      return e_;                  \
    }                             \
  } while (0)

namespace hm {

namespace {

// Tables are grown to count + 2 entries, so at 32766 records the last index is 32767, the largest
// an int16_t holds.
constexpr int kMaxCount = 32766;  // a count whose table still fits 16-bit indices

// Letters count only in their own position: "HC---J" asks for H, C and J, while "C" alone asks for
// nothing because position 0 is compared with 'H'. Positions past the end of a short string stay
// false.
struct Selector {
  bool H = false, C = false, R = false, L = false, T = false, J = false;
  explicit Selector(const std::string& s) {
    auto at = [&](std::size_t k, char ch) { return s.size() > k && s[k] == ch; };
    H = at(0, 'H'), C = at(1, 'C'), R = at(2, 'R'), L = at(3, 'L'), T = at(4, 'T'), J = at(5, 'J');
  }
};

// Never shrinks, so entries and indices already in use stay valid when the table is larger than
// needed.
template <class Vec>
void growTo(Vec& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
}

class PartReader {
public:
  PartReader(std::string_view text, const Selector& sel) : t_(text), sel_(sel) {
    // Taken once, before anything is appended. The counts in gData rise as sections arrive, but
    // the file's references must be shifted by the counts from before the import. A negative count
    // is treated as 0.
    const TimetableData& d = gData;
    c0 = std::max<int>(0, d.ClassCnt), r0 = std::max<int>(0, d.RoomCnt), l0 = std::max<int>(0, d.LessonCnt);
    t0 = std::max<int>(0, d.TeachCnt), s0 = std::max<int>(0, d.SJyugyoCnt), j0 = std::max<int>(0, d.JyugyoCnt);
  }

  int run() {
    // The order is that of the file. head() also has to precede the masters because it sets the
    // frame their grid texts are decoded with and, with H, the SchoolGrid they copy.
    PART_TRY(header());
    PART_TRY(head());
    PART_TRY(option());
    PART_TRY(masters<ClassRec>("CLASS:", sel_.C, &PartReader::readClass));
    PART_TRY(masters<RoomRec>("ROOM:", sel_.R, &PartReader::readRoom));
    PART_TRY(masters<LessonRec>("LESSON:", sel_.L, &PartReader::readSubject));
    PART_TRY(masters<TeachRec>("TEACH:", sel_.T, &PartReader::readTeacher));
    if (!sel_.J) return 0;
    PART_TRY(groups());
    return lessons();
  }

  // References of the appended records that name nothing any more (the kind
  // they name failed to arrive, or the file named beyond its own records).
  void clearDanglingRefs() const {
    // A class takes its HomeRoom before the room section is read. With 5 rooms present, file room
    // 3 becomes 8; if the rooms then fail to arrive, RoomCnt is still 5 and the 8 is set to 0
    // here. The loops start after the old counts, so records present before the import are not
    // touched.
    TimetableData& d = gData;
    auto fix = [](int16_t& ref, int cnt) {
      if (ref < 0 || ref > cnt) ref = 0;
    };
    for (int i = c0 + 1; i <= d.ClassCnt; ++i) fix(d.ClassTbl[i].HomeRoom, d.RoomCnt);
    for (int i = r0 + 1; i <= d.RoomCnt; ++i) fix(d.RoomTbl[i].Reserved, d.ClassCnt);
    for (int i = l0 + 1; i <= d.LessonCnt; ++i) fix(d.LessonTbl[i].UseRoom, d.RoomCnt);
    for (int i = t0 + 1; i <= d.TeachCnt; ++i) fix(d.TeachTbl[i].HomeClass, d.ClassCnt);
    auto fixRow = [&](auto& r) {
      fix(r.Class, d.ClassCnt);
      fix(r.Room, d.RoomCnt);
      fix(r.Lesson, d.LessonCnt);
      fix(r.Teach, d.TeachCnt);
    };
    for (int i = s0 + 1; i <= d.SJyugyoCnt; ++i)
      for (int k = 0; k <= d.SJyugyoTbl[i].RowCnt; ++k) fixRow(d.SJyugyoTbl[i].Rows[k]);
    for (int i = j0 + 1; i <= d.JyugyoCnt; ++i) fixRow(d.JyugyoTbl[i]);
  }

private:
  // A reference of the file: shifted when its kind comes along, else none.
  static int16_t ref(int16_t v, bool kindAsked, int base) {
    // The sum may exceed 16 bits: 30000 + 10000 wraps to -25536. Since both parts are at most
    // 32767, such a sum comes out negative, and clearDanglingRefs() turns it into 0.
    return static_cast<int16_t>(kindAsked && v > 0 ? v + base : 0);
  }

  int header() {
    int32_t version = 0, unused = 0;
    PART_TRY(t_.int32(version));
    if (version != 2000) return kErrHmeVersion;
    PART_TRY(t_.int32(unused));
    PART_TRY(t_.int32(unused));
    std::string_view date, time;
    PART_TRY(t_.item(date));
    PART_TRY(t_.item(time));
    PART_TRY(t_.int32(unused));
    if (!sel_.H) return 0;
    std::string ds, ts;
    // Both texts are converted before either is stored, so a bad time does not leave a new date
    // beside the old time. Without H they are passed over unchecked.
    if (!fHmeReadDate(date, ds) || !fHmeReadTime(time, ts)) return kErrHmeTypeMismatch;
    gData.SaveDate = ds;
    gData.SaveTime = ts;
    return 0;
  }

  int head() {
    PART_TRY(t_.keyword("HEAD:"));
    // Everything is read into locals first, so an error within the section leaves gData as it was.
    // Only days_ and periods_ are kept in the reader, with or without H.
    std::array<int16_t, 7> level{};
    std::string school, name;
    int16_t lunch = 0;
    std::array<std::string, 15> youbi;
    std::array<std::string, 17> jigen;
    for (int k = 1; k <= 6; ++k) PART_TRY(t_.int16(level[k]));
    PART_TRY(t_.text(school));
    PART_TRY(t_.text(name));
    PART_TRY(t_.int16(lunch));
    PART_TRY(t_.int16(days_));
    for (int k = 1; k <= 14; ++k) PART_TRY(t_.text(youbi[k]));
    PART_TRY(t_.int16(periods_));
    for (int k = 1; k <= 16; ++k) PART_TRY(t_.text(jigen[k]));
    std::string_view grid;
    PART_TRY(t_.item(grid));
    // Every grid text of the file is laid out for this frame.
    if (days_ < 1 || days_ > kMaxDays || periods_ < 1 || periods_ > kMaxPeriods) return kErrHmeSubscript;
    if (!sel_.H) return 0;
    TimetableData& d = gData;
    d.GakuLevel = level;
    d.SchoolName = school;
    d.JikanwariName = name;
    d.HiruYasumi = lunch;
    d.Nissuu = days_;
    for (int k = 1; k <= 14; ++k) d.YoubiLabel[k] = youbi[k];
    d.Jigensuu = periods_;
    for (int k = 1; k <= 16; ++k) d.JigenLabel[k] = jigen[k];
    // Replaced before the master sections are read, so the records appended in this call copy the
    // new grid and not the previous one.
    d.SchoolGrid = fStrToGrid(grid, days_, periods_);
    return 0;
  }

  int option() {
    PART_TRY(t_.keyword("OPTION:"));
    int16_t cnt = 0;
    PART_TRY(t_.int16(cnt));
    if (cnt < 0 || cnt > kAbcRows) return kErrHmeSubscript;
    // Starts as a copy of the current table: rows above cnt keep their present values when the
    // table is written back. The check on cnt keeps the loop from 0 to cnt inside the array.
    std::array<AbcRec, kAbcRows + 1> rows = gOpt.AbcTbl;
    for (int r = 0; r <= cnt; ++r)
      for (int16_t* v : {&rows[r].AbcMark, &rows[r].A, &rows[r].B, &rows[r].C}) PART_TRY(t_.int16(*v));
    // The option lines are only passed over: importing names changes no option.
    int16_t i16 = 0;
    int32_t i32 = 0;
    std::string_view text;
    // The number and type of these reads must match the file's layout, or the next keyword,
    // "CLASS:", is not met where masters() expects it.
    for (int k = 0; k < 7; ++k) PART_TRY(t_.int16(i16));
    PART_TRY(t_.int32(i32));
    PART_TRY(t_.int16(i16));
    PART_TRY(t_.int16(i16));
    for (int k = 0; k < 3; ++k) PART_TRY(t_.item(text));
    if (sel_.H) {
      gOpt.AbcCnt = cnt;
      gOpt.AbcTbl = rows;
    }
    return 0;
  }

  // -------------------------------------------------------------------------
  // The grid text: colour and flags from its carriers; the availability of
  // the other timetable is not taken.
  int carriers(SlotGrid& g) {
    std::string_view v;
    PART_TRY(t_.item(v));
    g = fStrToGrid(v, days_, periods_);
    return 0;
  }

  // Finishes a master record after its fields and grid are read. The file's grid gives only the
  // colour; the record's own Grid becomes a copy of SchoolGrid. Own numbers move by the old count:
  // number 3 with 20 records present becomes 23.
  template <class Rec>
  void common(Rec& r, const SlotGrid& fileGrid, int base) {
    r.No = static_cast<int16_t>(r.No + base);
    r.GakuMark = gData.SchoolGakuMark;
    const GridColor c = sGridColorGET(fileGrid);
    r.Color = c.Color;
    r.ColorNo = c.ColorNo;
    r.Grid = gData.SchoolGrid;
  }

  int readClass(ClassRec& r) {
    SlotGrid g;
    PART_TRY(fHmeReadNames(t_, r, false));  // the school's own level marks are used in every master
    PART_TRY(fHmeReadFields(t_, r));
    PART_TRY(carriers(g));
    common(r, g, c0);
    // The rooms come later in the file, but their shift r0 is already fixed, so the reference can
    // be settled now.
    r.HomeRoom = ref(r.HomeRoom, sel_.R, r0);
    r.Mask = 0;
    r.Extra.clear();
    return 0;
  }

  int readRoom(RoomRec& r) {
    SlotGrid g;
    PART_TRY(fHmeReadNames(t_, r, false));
    PART_TRY(fHmeReadFields(t_, r));
    PART_TRY(carriers(g));
    common(r, g, r0);
    r.Reserved = ref(r.Reserved, sel_.C, c0);
    r.Extra.clear();
    return 0;
  }

  int readSubject(LessonRec& r) {
    PART_TRY(fHmeReadNames(t_, r, false));
    PART_TRY(fHmeReadFields(t_, r));
    PART_TRY(carriers(r.Grid));
    // Must run while r.Grid still holds the grid from the file, because common() overwrites it
    // with SchoolGrid.
    sLessonFlagGET(r);
    const SlotGrid g = r.Grid;
    common(r, g, l0);
    r.UseRoom = ref(r.UseRoom, sel_.R, r0);
    return 0;
  }

  int readTeacher(TeachRec& r) {
    SlotGrid g;
    PART_TRY(fHmeReadNames(t_, r, false));
    PART_TRY(fHmeReadFields(t_, r));
    PART_TRY(carriers(g));
    common(r, g, t0);
    if (r.Syuyou == 0) r.Syuyou = 1;
    r.HomeClass = ref(r.HomeClass, sel_.C, c0);
    return 0;
  }

  // The pointer argument of these overloads is never read; masters() passes a null pointer of the
  // record type just to select the matching counter, table and slot rows.
  static int16_t& countOf(ClassRec*) { return gData.ClassCnt; }
  static int16_t& countOf(RoomRec*) { return gData.RoomCnt; }
  static int16_t& countOf(LessonRec*) { return gData.LessonCnt; }
  static int16_t& countOf(TeachRec*) { return gData.TeachCnt; }
  static std::vector<ClassRec>& tableOf(ClassRec*) { return gData.ClassTbl; }
  static std::vector<RoomRec>& tableOf(RoomRec*) { return gData.RoomTbl; }
  static std::vector<LessonRec>& tableOf(LessonRec*) { return gData.LessonTbl; }
  static std::vector<TeachRec>& tableOf(TeachRec*) { return gData.TeachTbl; }
  static void growSlots(ClassRec*, int n) { growPair(gData.KomaSlotC, gData.KomaSlotNoC, n); }
  static void growSlots(RoomRec*, int n) { growPair(gData.KomaSlotR, gData.KomaSlotNoR, n); }
  static void growSlots(LessonRec*, int n) { growPair(gData.KomaSlotL, gData.KomaSlotNoL, n); }
  static void growSlots(TeachRec*, int n) { growPair(gData.KomaSlotT, gData.KomaSlotNoT, n); }
  static void growPair(KomaSlotRows& s, KomaSlotNoRows& n, int count) {
    // Same size as the master tables, count + 2, so the index after the last record exists here
    // too.
    growTo(s, count + 2);
    growTo(n, count + 2);
  }

  // One master section, read whole and then appended, or read and dropped.
  template <class Rec>
  int masters(std::string_view keyword, bool asked, int (PartReader::*read)(Rec&)) {
    // The section holds n + 1 records, and record 0 is parsed but not appended. With 20 records
    // present and n = 3, four are read, three go to indices 21 to 23, the table has at least 25
    // entries and the count becomes 23.
    int16_t n = 0;
    PART_TRY(t_.keyword(keyword, &n));
    int16_t& cnt = countOf(static_cast<Rec*>(nullptr));
    // Added as int, so two large counts cannot wrap before the comparison. A section that is only
    // passed over needs no room, hence no upper limit.
    if (n < 0 || (asked && std::max<int>(cnt, 0) + n > kMaxCount)) return kErrHmeSubscript;
    std::vector<Rec> recs;
    Rec rec;
    for (int k = 0; k <= n; ++k) {
      // Starts each record from defaults, since the previous one may have been moved from and no
      // field may carry over.
      rec = Rec{};
      PART_TRY((this->*read)(rec));
      if (asked && k > 0) recs.push_back(std::move(rec));
    }
    if (!asked) return 0;
    std::vector<Rec>& tbl = tableOf(static_cast<Rec*>(nullptr));
    const int base = std::max<int>(cnt, 0);
    // Reached only when the whole section was read without error. The count is raised after the
    // records are in place, so running out of memory while the table grows leaves the old count
    // valid.
    growTo(tbl, base + n + 2);
    for (int k = 0; k < n; ++k) tbl[base + 1 + k] = std::move(recs[k]);
    cnt = static_cast<int16_t>(base + n);
    growSlots(static_cast<Rec*>(nullptr), cnt);
    return 0;
  }

  // -------------------------------------------------------------------------
  template <class Row>
  void shiftRefs(Row& r) const {
    // Each reference depends on its own kind. With the selector "HC---J" the class is shifted by
    // c0, while lesson, room and teacher become 0.
    r.Class = ref(r.Class, sel_.C, c0);
    r.Lesson = ref(r.Lesson, sel_.L, l0);
    r.Room = ref(r.Room, sel_.R, r0);
    r.Teach = ref(r.Teach, sel_.T, t0);
  }

  // Reads the placed pieces of a group or a lesson. KomaCnt is checked before it is used as an
  // index, then each piece as soon as it is read. Day and Period may be 0; BlockId must lie
  // between 1 and KomaCnt.
  template <class Rec>
  int pieces(Rec& r) {
    PART_TRY(t_.int16(r.KomaCnt));
    if (r.KomaCnt < 0 || r.KomaCnt > kMaxKoma) return kErrHmeSubscript;
    for (int j = 1; j <= r.KomaCnt; ++j) {
      for (int16_t* v : {&r.Day[j], &r.Period[j], &r.Stat[j], &r.BlockId[j], &r.BlockHead[j]}) PART_TRY(t_.int16(*v));
      if (r.Day[j] < 0 || r.Day[j] > kMaxDays || r.Period[j] < 0 || r.Period[j] > kMaxPeriods) return kErrHmeSubscript;
      if (r.BlockId[j] < 1 || r.BlockId[j] > r.KomaCnt || r.BlockHead[j] < 0 || r.BlockHead[j] > kMaxKoma)
        return kErrHmeSubscript;
    }
    return 0;
  }

  int groups() {
    int16_t n = 0;
    PART_TRY(t_.keyword("SJYUGYO:", &n));
    if (n < 0 || s0 + n > kMaxCount) return kErrHmeSubscript;
    std::vector<SJyugyoRec> recs;
    SJyugyoRec r;
    std::string text;
    for (int i = 0; i <= n; ++i) {
      // Clears the previous group's rows and pieces, which would otherwise remain above the new,
      // possibly smaller counts.
      r = SJyugyoRec{};
      SlotGrid g;
      PART_TRY(t_.int16(r.No));
      PART_TRY(t_.text(r.Name));
      PART_TRY(t_.text(r.Ryaku1));
      PART_TRY(t_.text(r.Ryaku2));
      PART_TRY(t_.int16(r.Spare));
      PART_TRY(carriers(g));
      PART_TRY(t_.int16(r.RowCnt));
      // RowCnt is the last row index, not the number of rows: the loop below reads rows 0 to
      // RowCnt, so a group with RowCnt 0 still has one row in the file.
      if (r.RowCnt < 0 || r.RowCnt > kMaxSRows) return kErrHmeSubscript;
      for (int k = 0; k <= r.RowCnt; ++k) {
        SRow& row = r.Rows[k];
        for (int16_t* v : {&row.Class, &row.Lesson, &row.Room, &row.Teach}) PART_TRY(t_.int16(*v));
        PART_TRY(t_.text(row.KomaMark));
        PART_TRY(t_.text(text));
        shiftRefs(row);
        r.TextA[k] = text;
      }
      PART_TRY(pieces(r));
      r.No = static_cast<int16_t>(r.No + s0);
      const GridColor c = sGridColorGET(g);
      r.Color = c.Color;
      r.ColorNo = c.ColorNo;
      r.Grid = gData.SchoolGrid;
      if (i > 0) recs.push_back(std::move(r));
    }
    TimetableData& d = gData;
    // As in masters(), the table changes only after the last group was read. A later failure in
    // lessons() leaves these groups in place.
    growTo(d.SJyugyoTbl, s0 + n + 2);
    for (int k = 0; k < n; ++k) d.SJyugyoTbl[s0 + 1 + k] = std::move(recs[k]);
    d.SJyugyoCnt = static_cast<int16_t>(s0 + n);
    return 0;
  }

  int lessons() {
    int16_t n = 0;
    PART_TRY(t_.keyword("JUGYO:", &n));
    if (n < 0 || j0 + n > kMaxCount) return kErrHmeSubscript;
    std::vector<JyugyoRec> recs;
    JyugyoRec r;
    for (int i = 0; i <= n; ++i) {
      r = JyugyoRec{};
      std::string_view grid;
      PART_TRY(t_.int16(r.No));
      PART_TRY(t_.text(r.Jid));
      PART_TRY(t_.text(r.Jid2));
      PART_TRY(t_.text(r.JidRyaku));
      PART_TRY(t_.int16(r.Spare));
      // Taken only to move past it. Unlike groups, lessons get no colour from the file's grid,
      // just the copy of SchoolGrid.
      PART_TRY(t_.item(grid));
      for (int16_t* v : {&r.Class, &r.Lesson, &r.Room, &r.Teach}) PART_TRY(t_.int16(*v));
      PART_TRY(t_.text(r.KomaMark));
      PART_TRY(pieces(r));
      r.No = static_cast<int16_t>(r.No + j0);
      r.Grid = gData.SchoolGrid;
      shiftRefs(r);
      if (i > 0) recs.push_back(std::move(r));
    }
    TimetableData& d = gData;
    growTo(d.JyugyoTbl, j0 + n + 2);
    for (int k = 0; k < n; ++k) d.JyugyoTbl[j0 + 1 + k] = std::move(recs[k]);
    d.JyugyoCnt = static_cast<int16_t>(j0 + n);
    return 0;
  }

  HmeTokenizer t_;
  Selector sel_;
  // Counts of each kind before the import; they stay fixed for the life of the reader, and the
  // first new record of a kind is at its count + 1.
  int c0 = 0, r0 = 0, l0 = 0, t0 = 0, s0 = 0, j0 = 0;
  int16_t days_ = 0, periods_ = 0;  // the file's frame
};

// Index 0 is part of these tables, so count + 1 entries are needed to reach the last record. Runs
// after a failed read too, because earlier sections may already have added records.
void growSelections() {
  TimetableData& d = gData;
  growTo(d.TaisyoSelC, d.ClassCnt + 1);
  growTo(d.TaisyoSelR, d.RoomCnt + 1);
  growTo(d.TaisyoSelL, d.LessonCnt + 1);
  growTo(d.TaisyoSelT, d.TeachCnt + 1);
}

// Every teacher whose home-class name is a class's name takes that class.
void matchHomeClasses() {
  TimetableData& d = gData;
  if (d.ClassCnt <= 0) return;
  std::vector<std::string> classNames(d.ClassCnt + 1);
  // Trimmed and narrowed once for each class, so that full-width and half-width spellings of a
  // name compare equal.
  for (int c = 1; c <= d.ClassCnt; ++c) classNames[c] = toNarrow(Trim(d.ClassTbl[c].Name.view()));
  // Covers the teachers present before the import as well as the new ones. A match replaces the
  // HomeClass taken from the file; without a match it stays. If two classes share a name, the
  // first one gets the teacher.
  for (int t = 1; t <= d.TeachCnt; ++t) {
    TeachRec& r = d.TeachTbl[t];
    const std::string want = toNarrow(Trim(r.HomeClassName));
    if (want.empty()) continue;  // no home class named: an unnamed class is nobody's
    for (int c = 1; c <= d.ClassCnt; ++c)
      if (classNames[c] == want) {
        r.HomeClass = static_cast<int16_t>(c);
        // When several teachers name the same class, the last one in the table remains as its
        // Tannin.
        d.ClassTbl[c].Tannin = Trim(r.Name.view());
        break;
      }
  }
}

// The failure's message; true when Retry was chosen.
bool failRetry(int err) { return fHmeFailRetry(fHmeLoadFailText(err), err, "エラー"); }

int readAndAppend(const std::string& path, const Selector& sel) {
  std::string text;
  for (;;) {
    // Retry applies to opening and reading the file only; nothing has been appended at this point,
    // so the loop can repeat freely.
    const int err = fReadTextCp932(path, text);
    if (err == 0) break;
    if (!failRetry(err)) return err;
  }
  PartReader reader(text, sel);
  int err = 0;
  try {
    err = reader.run();
  } catch (const std::bad_alloc&) {
    err = kErrOutOfMemory;  // a damaged file asked for more than there is
  }
  // Needed after an error as well: sections that were complete before it stay in gData, and their
  // references may point to records that never came.
  reader.clearDanglingRefs();
  growSelections();
  if (err != 0) {
    failRetry(err);  // a broken file gives nothing to retry
    return err;
  }
  matchHomeClasses();
  return 0;
}

}  // namespace

// The guard is needed because the message boxes let other events run, and one of those could start
// a second import into the same tables.
int16_t fDataPartLoad(const std::string& path, const std::string& selector) {
  if (PartLoadGuard) return 1;
  PartLoadGuard = true;
  const int err = readAndAppend(path, Selector(selector));
  // Pending events are handled while the guard is still set, so an import started from one of them
  // returns 1 at once.
  if (err != 0) DoEvents();
  PartLoadGuard = false;
  return static_cast<int16_t>(err);
}

}  // namespace hm
