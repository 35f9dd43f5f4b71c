/*
 * Loads a CP932 timetable text laid out as 12 days of 8 periods and appends its classes, subjects,
 * teachers, groups and lessons to the tables of gData. fOldDataLoad turns the selector into a
 * Selector and runs an OldReader over the text, which takes the blocks in file order because later
 * blocks refer to the records of earlier ones. Numbers in the file start at 1, so references are
 * shifted by the record counts found at the start. A block is collected in local copies and moved
 * into gData once it has been read, so an error keeps the blocks already applied. The first
 * nonzero code ends the run and brings up the message box.
 */
#include "common/hmdread.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <new>
#include <string_view>
#include <vector>

#include "common/edition.h"
#include "common/globals.h"
#include "common/hmecommon.h"
#include "common/hmetoken.h"
#include "common/komablock.h"
#include "common/komagrid.h"
#include "common/occupancy.h"
#include "common/runui.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr int kErrHeader = 1050;
// Highest index a group may get in SJyugyoTbl; blockLen has one element more, so an index checked
// against this limit is valid there.
constexpr int kMaxGroupIndex = 1000;
constexpr int kMaxCount = 32766;  // a count whose table still fits 16-bit indices

constexpr const char* kReadErrTitle = "時間割ファイル読み込みエラー";
constexpr const char* kReadErrMsg =
    "データファイルが読み込めません．時間割データ以外のファイルを指定したか、ファイルの内容が壊れています";

// The characters of a text one by one (UTF-8).
template <class F>
void forEachChar(std::string_view s, int maxChars, F f) {
  // Positions count characters, not bytes, so a multi-byte character takes one cell of a grid text
  // like a digit does.
  std::size_t pos = 0;
  for (int i = 1; i <= maxChars && pos < s.size(); ++i) {
    const int n = fixstr_detail::charBytes(s.substr(pos));
    f(i, s.substr(pos, n));
    pos += n;
  }
}

constexpr int kOldDays = 12, kOldPeriods = 8, kOldCells = kOldDays * kOldPeriods;

// Cells are numbered 1..96 day by day: cell 8 is day 1, period 8, and cell 9 is day 2, period 1.
// Number 0 does not fit these formulas (it would give day 1, period 0), so a caller that can meet
// it must treat it apart, as piece() does.
int cellDay(int i) { return (i - 1) / kOldPeriods + 1; }
int cellPeriod(int i) { return (i - 1) % kOldPeriods + 1; }

// Grows and never shrinks, so records already present keep their index whatever size is asked for.
template <class Vec>
void growTo(Vec& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
}

// A letter counts only at its own place: "HCLTSJ" selects everything and sets full, "H--T" selects
// the header and the teachers, and a bare "T" selects nothing because place 0 belongs to H.
struct Selector {
  bool H = false, C = false, L = false, T = false, S = false, J = false, full = false;
  explicit Selector(const std::string& s) {
    auto at = [&](std::size_t k, char ch) { return s.size() > k && s[k] == ch; };
    H = at(0, 'H'), C = at(1, 'C'), L = at(2, 'L'), T = at(3, 'T'), S = at(4, 'S'), J = at(5, 'J');
    full = s == "HCLTSJ";
  }
};

// One entry of the class, subject or teacher block.
struct Entry {
  std::string name, avail;
  // own is the record's number within the file. ref names the home room of a class, the room of a
  // subject or the home class of a teacher.
  int16_t own = 0, ref = 0, cap = 0;
};

// A slot entry the piece block makes, applied when the whole block was read.
struct SlotOp {
  int kind;  // 0 class, 1 room, 2 subject, 3 teacher
  int entity;
  int cell;
  int16_t idx, head, first, stat;
};

// Reads one file in one call of run(). The tokenizer works on the caller's text through a view, so
// that text must outlive the reader. The members ending in 0 hold the counts before loading and
// serve as the shift for the file's numbers; the gap between a current count and its base tells
// how many records this run has added.
class OldReader {
public:
  OldReader(std::string_view text, const Selector& sel) : tok_(text), text_(text), sel_(sel) {}

  int run() {
    TimetableData& d = gData;
    // Counts present when the call began; the tables always reach count + 1.
    c0 = std::max<int>(0, d.ClassCnt), r0 = std::max<int>(0, d.RoomCnt), l0 = std::max<int>(0, d.LessonCnt);
    t0 = std::max<int>(0, d.TeachCnt), s0 = std::max<int>(0, d.SJyugyoCnt);
    growTo(d.ClassTbl, c0 + 1), growTo(d.RoomTbl, r0 + 1), growTo(d.LessonTbl, l0 + 1);
    growTo(d.TeachTbl, t0 + 1), growTo(d.SJyugyoTbl, s0 + 1), growTo(d.JyugyoTbl, d.JyugyoCnt + 1);
    if (int e = header()) return e;
    std::string_view unused;
    if (int e = tok_.item(unused)) return e;
    if (int e = classes()) return e;
    tok_.skipTo("LDATA:");
    if (int e = subjects()) return e;
    tok_.skipTo("TDATA:");
    if (int e = teachers()) return e;
    tok_.skipTo("SDATA:");
    if (int e = groups()) return e;
    // Pieces come last because they name classes, subjects, teachers and groups by file number,
    // and those numbers are checked against what the blocks before have added.
    if (sel_.J)
      if (int e = pieces()) return e;
    return 0;
  }

private:
  // -------------------------------------------------------------------------
  int header() {
    // h[2] is the number of periods and h[3] the number of days; h[4] above 0 says that a piece
    // block exists. The seven numbers after the skipped item give the block sizes.
    int16_t h[7] = {};
    for (int i = 0; i < 6; ++i)
      if (int e = tok_.int16(h[i])) return e;
    std::string_view unused;
    if (int e = tok_.item(unused)) return e;
    int16_t n[7] = {};
    for (int16_t& v : n)
      if (int e = tok_.int16(v)) return e;
    if (h[0] != 0 || h[2] == 0 || h[3] == 0) return kErrHeader;
    // The counts are kept even when the header is not selected, since the other blocks need them
    // to be read or dropped.
    nC = n[0], nL = n[1], nT = n[2], nS = n[4];
    pieceBlock = h[4] > 0;
    const int16_t periods = h[2], days = h[3];
    if (sel_.H && (periods < 0 || periods > kMaxPeriods || days < 0 || days > kMaxDays)) return kErrHmeSubscript;

    std::array<std::array<int16_t, 2>, 21> pairs{};
    for (int i = 1; i <= 20; ++i)
      for (int16_t& v : pairs[i])
        if (int e = tok_.int16(v)) return e;
    std::array<int16_t, 15> codes{};
    // The codes come interleaved: the first two items go to codes[1] and codes[7], the next two to
    // codes[2] and codes[8], up to codes[6] and codes[12].
    for (int i = 1; i <= 6; ++i) {
      if (int e = tok_.int16(codes[i])) return e;
      if (int e = tok_.int16(codes[i + 6])) return e;
    }
    // Up to here gData and gOpt are untouched; without H the header has served only to move the
    // tokenizer on and to give the counts.
    if (!sel_.H) return 0;
    // The code plus 1 indexes YoubiName below, so 13 leads to element 14, the highest one used. A
    // negative code passes and leaves its label as it was.
    for (int16_t c : codes)
      if (c > 13) return kErrHmeSubscript;

    TimetableData& d = gData;
    OptionData& o = gOpt;
    d.Nissuu = days;
    d.Jigensuu = periods;
    o.AbcCnt = 0;
    for (int i = 1; i <= 20; ++i) {
      o.AbcTbl[i].A = pairs[i][0];
      o.AbcTbl[i].B = pairs[i][1];
      // AbcCnt ends as the highest complete pair, not as the number of pairs: with pairs 1 and 3
      // filled and 2 empty it is 3.
      if (pairs[i][0] > 0 && pairs[i][1] > 0) {
        o.AbcTbl[i].AbcMark = 2;
        o.AbcCnt = static_cast<int16_t>(i);
      }
    }
    // Days 0, 13 and 14 are never in the file; their code 0 names Monday.
    for (int i = 0; i <= 14; ++i)
      if (codes[i] >= 0) d.YoubiLabel[i] = gNames.YoubiName[codes[i] + 1];
    for (int p = 1; p <= periods; ++p) d.JigenLabel[p] = toWide(std::to_string(p));
    return 0;
  }

  // -------------------------------------------------------------------------
  int entry(Entry& e) {
    if (int r = tok_.text(e.name)) return r;
    if (int r = tok_.text(e.avail)) return r;
    if (int r = tok_.int16(e.own)) return r;
    if (int r = tok_.int16(e.ref)) return r;
    return tok_.int16(e.cap);
  }

  // Items of a block that is not asked for; the end of the file only ends them.
  void drop(long items) {
    std::string_view v;
    for (long i = 0; i < items; ++i)
      if (tok_.item(v) != 0) return;
  }

  // The grid of a new master record.
  SlotGrid newGrid(const std::string& avail, const SlotGrid& school) const {
    if (sel_.full && fOldGridGiven(avail)) {
      SlotGrid g;
      sOldStrToGrid(avail, g);
      return g;
    }
    return school;
  }

  template <class Rec>
  static void names(Rec& r, const std::string& name) {
    r.Name = name;
    r.Ryaku1 = Trim(r.Name.view());
    r.Ryaku2 = toNarrow(Trim(r.Ryaku1.view()));
  }

  // A class yields two records, itself and a room of the same name, so both tables must have space
  // before anything is read. The block's leading entry is no class: its grid text is the school
  // grid, used when the header is selected and stored after all classes were read.
  int classes() {
    if (!sel_.C) {
      if (nC > 0) drop((nC + 1L) * 5);
      return 0;
    }
    if (nC <= 0) return 0;
    if (c0 + nC > kMaxCount || r0 + nC > kMaxCount) return kErrHmeSubscript;
    TimetableData& d = gData;
    SlotGrid school = d.SchoolGrid;
    Entry e;
    if (int r = entry(e)) return r;
    if (sel_.H) sOldStrToGrid(e.avail, school);

    std::vector<ClassRec> cls(nC);
    std::vector<RoomRec> rooms(nC);
    for (int k = 0; k < nC; ++k) {
      if (int r = entry(e)) return r;
      ClassRec& c = cls[k];
      names(c, e.name);
      // The shift keeps new numbers clear of those present: with 40 classes loaded, number 3 of
      // the file becomes 43.
      c.No = static_cast<int16_t>(e.own + c0);
      // The rooms of this file are its classes, appended alongside.
      c.HomeRoom = static_cast<int16_t>(e.ref >= 1 && e.ref <= nC ? e.ref + r0 : 0);
      c.Syuyou = e.cap;
      c.GakuMark = d.SchoolGakuMark;
      c.Grid = newGrid(e.avail, school);
      RoomRec& m = rooms[k];
      m.Name = c.Name;
      m.No = static_cast<int16_t>(e.own + r0);
      m.Reserved = c.HomeRoom;
      m.Syuyou = c.Syuyou;
      m.Ryaku1 = Trim(c.Name.view());
      m.Ryaku2 = toNarrow(Trim(c.Ryaku1.view()));
      m.GakuMark = c.GakuMark;
      m.Grid = c.Grid;
    }
    // The size reaches one record beyond the new last index, which the fill loop below leaves
    // untouched.
    growTo(d.ClassTbl, c0 + nC + 2);
    growTo(d.RoomTbl, r0 + nC + 2);
    for (int k = 0; k < nC; ++k) {
      d.ClassTbl[c0 + 1 + k] = std::move(cls[k]);
      d.RoomTbl[r0 + 1 + k] = std::move(rooms[k]);
    }
    d.ClassCnt = static_cast<int16_t>(c0 + nC);
    d.RoomCnt = static_cast<int16_t>(r0 + nC);
    ownNumbers(d.ClassTbl, c0, d.ClassCnt);
    ownNumbers(d.RoomTbl, r0, d.RoomCnt);
    if (sel_.H) d.SchoolGrid = school;
    // Slot rows are extended together with their table, so an index up to the new count has a row
    // when the pieces are entered.
    growSlots(d.KomaSlotC, d.KomaSlotNoC, d.ClassCnt);
    growSlots(d.KomaSlotR, d.KomaSlotNoR, d.RoomCnt);
    return 0;
  }

  // The own numbers of the records appended after `from`, repaired as the
  // timetable reader repairs them, so that the file saved from them reads
  // back: a negative number becomes the record's index, and one that names an
  // earlier record carrying it gives way to the index too.
  template <class Rec>
  static void ownNumbers(std::vector<Rec>& tbl, int from, int cnt) {
    for (int i = from + 1; i <= cnt; ++i) {
      if (tbl[i].No < 0) tbl[i].No = static_cast<int16_t>(i);
      fHmeOwnNumberFix(tbl, i);
    }
  }

  // Rows 0..count must exist in both tables, since a slot entry is written to the pair at the same
  // index. Row 0 takes the pieces whose reference is 0.
  static void growSlots(KomaSlotRows& s, KomaSlotNoRows& n, int count) {
    growTo(s, count + 1);
    growTo(n, count + 1);
  }

  int subjects() {
    if (!sel_.L) {
      if (nL > 0) drop((nL + 1L) * 5);
      return 0;
    }
    if (nL <= 0) return 0;
    if (l0 + nL > kMaxCount) return kErrHmeSubscript;
    TimetableData& d = gData;
    Entry e;
    // The leading entry is read to move past it and is not stored; the nL entries after it become
    // records.
    if (int r = entry(e)) return r;
    std::vector<LessonRec> recs(nL);
    // Rooms added in this run, which is 0 when the classes were not loaded. A subject's room
    // beyond that number becomes 0.
    const int roomsRead = d.RoomCnt - r0;
    for (int k = 0; k < nL; ++k) {
      if (int r = entry(e)) return r;
      LessonRec& s = recs[k];
      names(s, e.name);
      s.No = static_cast<int16_t>(e.own + l0);
      s.UseRoom = static_cast<int16_t>(sel_.C && e.ref >= 1 && e.ref <= roomsRead ? e.ref + r0 : 0);
      s.Syuyou = e.cap;
      s.GakuMark = d.SchoolGakuMark;
      // When header and classes were loaded, SchoolGrid already holds the grid of this file,
      // because classes() ran first.
      s.Grid = newGrid(e.avail, d.SchoolGrid);
    }
    growTo(d.LessonTbl, l0 + nL + 2);
    for (int k = 0; k < nL; ++k) d.LessonTbl[l0 + 1 + k] = std::move(recs[k]);
    d.LessonCnt = static_cast<int16_t>(l0 + nL);
    ownNumbers(d.LessonTbl, l0, d.LessonCnt);
    growSlots(d.KomaSlotL, d.KomaSlotNoL, d.LessonCnt);
    return 0;
  }

  int teachers() {
    if (!sel_.T) {
      if (nT > 0) drop((nT + 1L) * 5);
      return 0;
    }
    if (nT <= 0) return 0;
    if (t0 + nT > kMaxCount) return kErrHmeSubscript;
    TimetableData& d = gData;
    Entry e;
    if (int r = entry(e)) return r;
    std::vector<TeachRec> recs(nT);
    const int classesRead = d.ClassCnt - c0;
    for (int k = 0; k < nT; ++k) {
      if (int r = entry(e)) return r;
      TeachRec& t = recs[k];
      names(t, e.name);
      t.No = static_cast<int16_t>(e.own + t0);
      // With the classes of the same file the class is shifted with them;
      // alone, the file's number is taken as the present numbering.
      if (sel_.C) t.HomeClass = static_cast<int16_t>(e.ref >= 1 && e.ref <= classesRead ? e.ref + c0 : 0);
      else t.HomeClass = static_cast<int16_t>(e.ref >= 1 && e.ref <= d.ClassCnt ? e.ref : 0);
      t.Syuyou = 1;
      t.GakuMark = d.SchoolGakuMark;
      t.Grid = newGrid(e.avail, d.SchoolGrid);
    }
    growTo(d.TeachTbl, t0 + nT + 2);
    for (int k = 0; k < nT; ++k) d.TeachTbl[t0 + 1 + k] = std::move(recs[k]);
    d.TeachCnt = static_cast<int16_t>(t0 + nT);
    ownNumbers(d.TeachTbl, t0, d.TeachCnt);
    growSlots(d.KomaSlotT, d.KomaSlotNoT, d.TeachCnt);
    return 0;
  }

  // -------------------------------------------------------------------------
  int groups() {
    // Nothing is consumed when groups are not selected; pieces() looks for its own marker, so the
    // unread block does no harm to it.
    if (!sel_.S || nS <= 0) return 0;
    if (s0 + nS > kMaxGroupIndex) return kErrHmeSubscript;
    TimetableData& d = gData;
    const int classesRead = d.ClassCnt - c0, teachersRead = d.TeachCnt - t0;
    std::vector<SJyugyoRec> recs(nS + 1);
    // A copy that replaces blockLen after the whole block was read. Groups present before the load
    // keep length 0, which makes piece() refuse pieces for them.
    std::array<int16_t, kMaxGroupIndex + 1> lens = blockLen;
    for (int e = 0; e <= nS; ++e) {
      SJyugyoRec& g = recs[e];
      std::string name, avail;
      int16_t own = 0, L = 0, B = 0, R = 0;
      if (int r = tok_.text(name)) return r;
      if (int r = tok_.text(avail)) return r;
      for (int16_t* v : {&own, &L, &B, &R})
        if (int r = tok_.int16(*v)) return r;
      // L is the number of pieces in a block and B the number of blocks. The signs are tested
      // first, and the product of two 16-bit values fits an int, so the size test cannot overflow.
      if (L < 0 || B < 0 || L * B > kMaxKoma || R < 0 || R > kMaxSRows) return kErrHmeSubscript;
      g.KomaCnt = static_cast<int16_t>(L * B);
      lens[s0 + e] = L;
      for (int j = 1; j <= g.KomaCnt; ++j) {
        // BlockId names the first piece of the block. For L = 2 and B = 2 the four pieces get 1,
        // 1, 3, 3. L = 1 is tested apart because j % 1 is never 1.
        g.BlockId[j] = static_cast<int16_t>(L == 1 || j % L == 1 ? j : g.BlockId[j - 1]);
        g.BlockHead[j] = static_cast<int16_t>(j);
        g.Stat[j] = kStatGroup;
      }
      // A group's own number is its position: the slot records name groups
      // by it, so one that says otherwise would name another group there.
      (void)own;
      g.No = static_cast<int16_t>(s0 + e);
      g.Grid = d.SchoolGrid;
      if (sel_.full && fOldGridGiven(avail)) sOldSentakuToGrid(avail, g.Grid);
      names(g, name);
      g.RowCnt = R;
      std::string mark;
      // One character for each possible piece: circles for the pieces the group has, full-width
      // blanks up to kMaxKoma. All rows of the group start with the same marks.
      for (int j = 1; j <= kMaxKoma; ++j) mark += j <= g.KomaCnt ? "○" : "　";
      for (int k = 1; k <= R; ++k) {
        int16_t cls = 0, subj = 0, tch = 0;
        for (int16_t* v : {&cls, &subj, &tch})
          if (int r = tok_.int16(*v)) return r;
        // An unknown subject ends the load, whereas an unknown class or teacher merely becomes 0.
        // The number indexes LessonTbl a few lines below; subject 0 reads record 0, which run()
        // made sure exists.
        if (subj < 0 || (subj > 0 && subj + l0 > d.LessonCnt)) return kErrHmeSubscript;
        SRow& row = g.Rows[k];
        const bool clsOk = cls >= 1 && cls <= classesRead;
        row.Class = static_cast<int16_t>(clsOk ? cls + c0 : 0);
        // The rooms were appended in the order of the classes, so the class number with the room
        // shift gives the matching room.
        row.Room = static_cast<int16_t>(clsOk ? cls + r0 : 0);
        row.Lesson = static_cast<int16_t>(subj > 0 ? subj + l0 : 0);
        row.Teach = static_cast<int16_t>(tch >= 1 && tch <= teachersRead ? tch + t0 : 0);
        const std::string text = Trim(d.LessonTbl[row.Lesson].Name.view());
        g.TextA[k] = text;
        g.TextB[k] = text;
        g.TextC[k] = text;
        row.KomaMark = mark;
      }
    }
    // Entry 0 belongs to element 0 only when no group was present; it never
    // replaces a group of the timetable.
    const int first = s0 == 0 ? 0 : 1;
    if (s0 > 0) lens[s0] = blockLen[s0];
    growTo(d.SJyugyoTbl, s0 + nS + 2);
    for (int e = first; e <= nS; ++e) d.SJyugyoTbl[s0 + e] = std::move(recs[e]);
    d.SJyugyoCnt = static_cast<int16_t>(s0 + nS);
    blockLen = lens;
    return 0;
  }

  // -------------------------------------------------------------------------
  bool onlyBlanksLeft() const { return tok_.restIsBlank(); }

  int pieces() {
    TimetableData& d = gData;
    // Needed again for blocks that were not selected: pieces with a reference of 0 are entered in
    // row 0 of the table, which must exist then too.
    growSlots(d.KomaSlotC, d.KomaSlotNoC, d.ClassCnt);
    growSlots(d.KomaSlotR, d.KomaSlotNoR, d.RoomCnt);
    growSlots(d.KomaSlotL, d.KomaSlotNoL, d.LessonCnt);
    growSlots(d.KomaSlotT, d.KomaSlotNoT, d.TeachCnt);
    DoEvents();
    tok_.skipTo("KDATA:");
    if (!pieceBlock) return 0;

    // The leading record of the block is read and dropped; the loop below reuses the array for the
    // real ones.
    std::array<int16_t, 8> rec{};
    for (int16_t& v : rec)
      if (int e = tok_.int16(v)) return e;

    // The block works on copies and is applied whole.
    j0 = std::max<int>(0, d.JyugyoCnt);
    // Element 0 of the copy is group s0, so group g is found at g - s0. When groups were present,
    // element 0 is the last of them and is not written back.
    grpCopy.assign(d.SJyugyoTbl.begin() + s0, d.SJyugyoTbl.begin() + d.SJyugyoCnt + 1);
    nCread = d.ClassCnt - c0, nLread = d.LessonCnt - l0, nTread = d.TeachCnt - t0;
    while (!onlyBlanksLeft()) {
      for (int16_t& v : rec)
        if (int e = tok_.int16(v)) return e;
      if (int e = piece(rec)) return e;
    }

    growTo(d.JyugyoTbl, j0 + lessons.size() + 2);
    for (std::size_t i = 0; i < lessons.size(); ++i) d.JyugyoTbl[j0 + 1 + i] = std::move(lessons[i]);
    d.JyugyoCnt = static_cast<int16_t>(j0 + lessons.size());
    for (std::size_t i = s0 == 0 ? 0 : 1; i < grpCopy.size(); ++i) d.SJyugyoTbl[s0 + i] = std::move(grpCopy[i]);
    // The order of both arrays must follow SlotOp::kind: class, room, subject, teacher.
    KomaSlotRows* slot[4] = {&d.KomaSlotC, &d.KomaSlotR, &d.KomaSlotL, &d.KomaSlotT};
    KomaSlotNoRows* slotNo[4] = {&d.KomaSlotNoC, &d.KomaSlotNoR, &d.KomaSlotNoL, &d.KomaSlotNoT};
    for (const SlotOp& op : ops) {
      sSlotExtentNoteSlot(op.cell);
      sSlotEntryAdd((*slot[op.kind])[op.entity][op.cell], (*slotNo[op.kind])[op.entity][op.cell], op.idx, op.head,
                    op.first, op.stat);
    }
    // Pieces that break the block rules are repaired as the timetable reader
    // repairs them; the slot records then follow the repaired pieces.
    bool repaired = false;
    // The repair call stands left of the ||, so it runs for this lesson even when an earlier one
    // has already set the flag.
    for (int i = j0 + 1; i <= d.JyugyoCnt; ++i) repaired = fKomaBlockRepair(d.JyugyoTbl[i]) || repaired;
    for (int i = std::max(s0, 1); i <= d.SJyugyoCnt; ++i) repaired = fKomaBlockRepair(d.SJyugyoTbl[i]) || repaired;
    if (repaired) sKomaGridSET();
    return 0;
  }

  // A reference of this file: 0 and numbers beyond what the file gave stay 0.
  static int shifted(int v, int read, int base) { return v >= 1 && v <= read ? v + base : 0; }

  // Turns one record into a piece of a lesson (kinds 0 and 1) or of a group (other kinds) and
  // notes four slot entries for it. The numbers used are kind, code, countdown within the block,
  // then class, subject, teacher and cell; r[3] is not used. Results go to lessons, grpCopy and
  // ops alone, so an error here leaves gData as it was.
  int piece(const std::array<int16_t, 8>& r) {
    int kind = r[0];
    const int code = r[1], cd = r[2], slot = r[7];
    // A fixed lesson without a cell is handled as an unfixed one, and it can then join a lesson of
    // kind 0.
    if (kind == 1 && slot == 0) kind = 0;
    const int cls = r[4] >= 1 && r[4] <= nCread ? r[4] : 0;
    const int subj = r[5] >= 1 && r[5] <= nLread ? r[5] : 0;
    const int tch = r[6] >= 1 && r[6] <= nTread ? r[6] : 0;
    if (kind != prevKind) remC = remS = remT = 0;
    if (slot < 0 || slot > kOldCells) return kErrHmeSubscript;
    // Cell 0 means not placed and maps to day 0, period 0. Cell 17 gives day 3, period 1.
    const int day = slot == 0 ? 0 : cellDay(slot), period = slot == 0 ? 0 : cellPeriod(slot);
    const int C = shifted(cls, nCread, c0), R = shifted(cls, nCread, r0);
    const int S = shifted(subj, nLread, l0), T = shifted(tch, nTread, t0);

    SlotGrid* grid = nullptr;
    int16_t no = 0;
    int16_t head = 0, first = 0, stat = 0;
    if (kind == 0 || kind == 1) {
      int n = 1;
      // A piece joins the lesson of the previous record when kind, class,
      // subject and teacher stay the same.
      if (!lessons.empty() && kind == prevKind && cls == remC && subj == remS && tch == remT) {
        JyugyoRec& j = lessons.back();
        n = j.KomaCnt + 1;
        if (n > kMaxKoma) return kErrHmeSubscript;
        j.KomaCnt = static_cast<int16_t>(n);
        // Code 99 marks a piece of a block, and a countdown that does not rise continues it.
        // Countdowns 3, 2, 1, 2, 1 give BlockId 1, 1, 1, 4, 4: the rise from 1 to 2 starts a new
        // block at piece 4.
        j.BlockId[n] = static_cast<int16_t>(code == 99 && prevCd >= cd ? j.BlockId[n - 1] : n);
      } else {
        if (j0 + lessons.size() + 1 > kMaxCount) return kErrHmeSubscript;
        JyugyoRec j;
        j.No = static_cast<int16_t>(j0 + lessons.size() + 1);
        j.KomaCnt = 1;
        j.BlockId[1] = 1;
        j.Grid = gData.SchoolGrid;
        j.Class = static_cast<int16_t>(C);
        j.Room = static_cast<int16_t>(R);
        j.Lesson = static_cast<int16_t>(S);
        j.Teach = static_cast<int16_t>(T);
        // S may be 0, in which case the texts come from record 0 of the subjects.
        const LessonRec& s = gData.LessonTbl[S];
        j.Jid = s.Name.view();
        j.Jid2 = s.Ryaku1.view();
        j.JidRyaku = s.Ryaku2.view();
        lessons.push_back(std::move(j));
        remC = cls, remS = subj, remT = tch;
      }
      JyugyoRec& j = lessons.back();
      j.Day[n] = static_cast<int16_t>(day);
      j.Period[n] = static_cast<int16_t>(period);
      j.BlockHead[n] = static_cast<int16_t>(n);
      const int base = kind == 0 ? kStatLesson : kStatLessonFixed;
      // In the example of countdowns 3, 2, 1, 2, 1 the places are first, middle, last, first,
      // last. The test for the first piece precedes the one for countdown 1, so a block of a
      // single piece counts as first.
      j.Stat[n] = static_cast<int16_t>(code != 99 ? base : j.BlockId[n] == n ? base + kPlaceFirst
                                                       : cd == 1            ? base + kPlaceLast
                                                                            : base + kPlaceMiddle);
      grid = &j.Grid, no = j.No, head = j.BlockHead[n], first = j.BlockId[n], stat = j.Stat[n];
    } else {
      if (code < 0) return kErrHmeSubscript;
      // The code holds group number times 100 plus block number. With s0 = 5, code 302 means group
      // 8, block 2; for L = 2 that block starts at piece 3, and countdown 2 gives piece 3,
      // countdown 1 piece 4.
      const int g = code / 100 + s0;
      if (g > kMaxGroupIndex) return kErrHmeSubscript;
      int w = code % 100;
      if (w == 0 || w > kMaxKoma) w = 1;
      const int L = blockLen[g];
      // Length 0 means that this file gave no pieces for the group. The size test keeps the index
      // into grpCopy within the groups read.
      if (L == 0 || g - s0 >= static_cast<int>(grpCopy.size())) return kErrHmeSubscript;
      const int base = L * (w - 1) + 1;
      const int p = L - cd + base;
      SJyugyoRec& G = grpCopy[g - s0];
      // A countdown beyond its block, or a block beyond the group's pieces,
      // would write into another block or past the pieces.
      if (cd < 1 || cd > L || base < 1 || base + L - 1 > G.KomaCnt) return kErrHmeSubscript;
      if (!(code == prevCode && cd == prevCd && base >= 2)) {
        if (L == 1) G.BlockId[base] = static_cast<int16_t>(base);
        else if (cd % L == 0) G.BlockId[p] = static_cast<int16_t>(base);
        else G.BlockId[p] = G.BlockId[p - 1];
      }
      remC = cls, remS = subj, remT = tch;
      G.Day[p] = static_cast<int16_t>(day);
      G.Period[p] = static_cast<int16_t>(period);
      G.BlockHead[base] = static_cast<int16_t>(base);
      const int sb = kind == 2 ? kStatGroup : kStatGroupFixed;
      if (L < 2) G.Stat[base] = static_cast<int16_t>(sb);
      else if (L == cd) G.Stat[base] = static_cast<int16_t>(sb + kPlaceFirst);
      else {
        // Every piece is its own BlockHead; only BlockId ties a block together.
        G.Stat[p] = static_cast<int16_t>(cd == 1 ? sb + kPlaceLast : sb + kPlaceMiddle);
        G.BlockHead[p] = static_cast<int16_t>(p);
      }
      grid = &G.Grid, no = G.No, head = G.BlockHead[p], first = G.BlockId[p], stat = G.Stat[p];
    }
    prevKind = kind;
    prevCode = code;
    prevCd = cd;

    // grid points into the last lesson or into grpCopy; neither vector changes between taking the
    // pointer and this write.
    grid->at(day, period) = stat;
    const int cell = slotIndex(day, period);
    // A reference that could not be resolved is 0, so its entry goes to row 0 of that table. For
    // lessons and groups alike idx is the record's own position; the state tells which table it
    // belongs to.
    ops.push_back({0, C, cell, no, head, first, stat});
    ops.push_back({1, R, cell, no, head, first, stat});
    ops.push_back({2, S, cell, no, head, first, stat});
    ops.push_back({3, T, cell, no, head, first, stat});
    return 0;
  }

  HmeTokenizer tok_;
  std::string_view text_;
  Selector sel_;
  int c0 = 0, r0 = 0, l0 = 0, t0 = 0, s0 = 0, j0 = 0;
  int nC = 0, nL = 0, nT = 0, nS = 0;
  bool pieceBlock = false;
  // Pieces per block of the groups read, by index in SJyugyoTbl; 0 where this run read none.
  std::array<int16_t, kMaxGroupIndex + 1> blockLen{};

  // The piece block.
  int nCread = 0, nLread = 0, nTread = 0;
  // Element i becomes JyugyoTbl[j0 + 1 + i], and its No is set to that index when it is created.
  std::vector<JyugyoRec> lessons;
  std::vector<SJyugyoRec> grpCopy;  // groups s0..SJyugyoCnt
  std::vector<SlotOp> ops;
  int prevKind = -1, prevCode = 0, prevCd = 0;
  // Class, subject and teacher of the last record in the file's numbering, before the shift, so
  // they compare directly with the next record.
  int remC = 0, remS = 0, remT = 0;
};

bool refused(const std::string& path) {
  struct Refusal {
    std::vector<const char*> tails;
    const char* msg;
  };
  static const Refusal kRefusals[] = {
      {{".hmx"},
       "このファイルは授業の簡単設定で読み込むファイルです。名称の設定を終えた後で、授業の簡単設定を開き「簡単設定を読込」のボタンで開いてください"},
      {{".xls", "xlsm", ".csv"},
       "エクセルのファイルはそのまま読み込めません。時間割データファイル(.hme)を指定してください。エクセルブックの利用については説明書を参照してください"},
      {{".dat", "data", ".txt", "text"},
       "このファイルはそのまま読み込めません。時間割データファイル(.hme)を指定してください"},
  };
  // The comparison takes the last four characters, which is why the longer endings stand in the
  // list without their dot.
  const std::string tail = Right(path, 4);
  for (const Refusal& r : kRefusals)
    for (const char* t : r.tails)
      if (tail == t) {
        MsgBox(r.msg, MsgButtons::OK, MsgIcon::Critical, "ファイル指定エラー");
        return true;
      }
  return false;
}

// When the file time cannot be read, the save date and time stay as they were. tm counts years
// from 1900 and months from 0, hence the two additions.
void stampFromFile(const std::string& path) {
  std::time_t t = 0;
  if (!fFileTime(path, t)) return;
  std::tm tm{};
  localtime_r(&t, &tm);
  gData.SaveDate = FormatDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  gData.SaveTime = FormatTime(tm.tm_hour, tm.tm_min, tm.tm_sec);
}

}  // namespace

bool fOldGridGiven(const std::string& text) { return !text.empty() && text != std::string(97, ' '); }

// Character k sets cell k: "0" and blank clear it, 1..9, F and S mark a lesson, K forbids it, and
// other characters leave it alone. For "0K5" periods 1 to 3 of day 1 become 0, forbidden and
// lesson, and cells 4..96 are cleared. Day 0 and periods above 8 are not touched.
void sOldStrToGrid(const std::string& text, SlotGrid& grid) {
  int i = 0;
  auto put = [&](int k, std::string_view ch) {
    int16_t& cell = grid.at(cellDay(k), cellPeriod(k));
    if (ch == "0" || ch == " ") cell = 0;
    else if ((ch.size() == 1 && ch[0] >= '1' && ch[0] <= '9') || ch == "F" || ch == "S") cell = kSlotLesson;
    else if (ch == "K") cell = kSlotForbidden;
  };
  forEachChar(text, kOldCells, [&](int k, std::string_view ch) {
    put(k, ch);
    i = k;
  });
  for (int k = i + 1; k <= kOldCells; ++k) grid.at(cellDay(k), cellPeriod(k)) = 0;
}

// Unlike sOldStrToGrid this only adds: S marks a lesson, and other characters or a short text
// leave the grid as the caller filled it.
void sOldSentakuToGrid(const std::string& text, SlotGrid& grid) {
  forEachChar(text, kOldCells, [&](int k, std::string_view ch) {
    if (ch == "S") grid.at(cellDay(k), cellPeriod(k)) = kSlotLesson;
  });
}

// Gives 0 on success, -1 for a refused file name, which has already shown its own message, and
// otherwise the error code after the general message.
int16_t fOldDataLoad(const std::string& path, const std::string& selector) {
  // The tool refuses no name: whatever is no timetable fails on its lines.
  if (!gEdition.tool && refused(path)) return -1;
  const Selector sel(selector);
  std::string text;
  int err = fReadTextCp932(path, text);
  if (err == 0) {
    // The save date is taken from the file before parsing, and only in a full load; a partial one
    // keeps the date of the present timetable.
    if (sel.full) stampFromFile(path);
    try {
      OldReader reader(text, sel);
      err = reader.run();
    } catch (const std::bad_alloc&) {
      err = kErrOutOfMemory;  // a damaged file asked for more than there is
    }
  }
  if (err == 0) return 0;
  runUi().sRunWinHide();
  MsgBox(kReadErrMsg, MsgButtons::OK, MsgIcon::Critical, kReadErrTitle);
  return static_cast<int16_t>(err);
}

}  // namespace hm
