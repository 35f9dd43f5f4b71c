#include "common/komagrid.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "common/globals.h"
#include "common/itte.h"
#include "common/occupancy.h"
#include "platform/runtime.h"

namespace hm {

namespace {

constexpr int kNokoriStart = 101;  // first capacity of the list
constexpr int kNokoriGrow = 200;
constexpr int kNokoriMax = 32767;  // the count lives in a 16-bit field

bool placed(int16_t day, int16_t period) { return day >= 1 && period >= 1; }

// Resizes a derived table to n rows and empties, in every kept row, the slot
// records that may hold anything (the slot extent, occupancy.h); the rest of
// a row was never written and is empty already. The storage of the previous
// rebuild is kept, so a rebuild allocates nothing once the counts have
// settled. All-zero bytes are the empty record.
template <class Row, class A>
void resetTable(std::vector<Row, A>& t, std::size_t n, const SlotExtent& extent) {
  using Slot = typename Row::value_type;
  static_assert(std::is_trivially_copyable_v<Slot>);
  const std::size_t keep = std::min(t.size(), n);
  // Slots run day by day within a period, so each period's days 0..Days are
  // one stretch of the row.
  const std::size_t stretch = static_cast<std::size_t>(extent.Days + 1) * sizeof(Slot);
  for (std::size_t i = 0; i < keep; ++i)
    for (int p = 0; p <= extent.Periods; ++p) std::memset(static_cast<void*>(&t[i][slotIndex(0, p)]), 0, stretch);
  t.resize(n);
}

template <class Rec>
int pieceCount(const Rec& r) {
  return std::clamp<int>(r.KomaCnt, 0, kMaxKoma);
}

template <class Rec>
int16_t blockLen(const Rec& r, int j) {
  if constexpr (std::is_same_v<Rec, JyugyoRec>) return fJyuBlockLen(r, j);
  else return fSJyuBlockLen(r, j);
}

bool isHead(const auto& r, int j) { return j >= 1 && j <= kMaxKoma && r.BlockId[j] == r.BlockHead[j]; }

// Re-marks the own grid of a lesson or group, enters its placed blocks and counts them.
template <class Rec, class AddFixed, class AddNormal>
void enterRecord(Rec& r, int fixedBase, AddFixed addFixed, AddNormal addNormal) {
  TimetableData& d = gData;
  int16_t prev = 0;
  const int n = pieceCount(r);
  for (int j = 1; j <= n; ++j) {
    const int16_t day = r.Day[j], period = r.Period[j];
    if (placed(day, period) && day < kGridDays && period < kGridPeriods) r.Grid.at(day, period) = r.Stat[j];
    const bool head = isHead(r, j);
    if (r.Stat[j] >= fixedBase) {
      // A fixed block whose first piece lies nowhere has no slot to enter.
      if (r.BlockId[j] != prev && placed(day, period)) addFixed(static_cast<int16_t>(j), day, period);
      prev = r.BlockId[j];
      if (head) ++d.KomaSuu;
    } else {
      if (r.BlockId[j] != prev) addNormal(static_cast<int16_t>(j), day, period);
      prev = r.BlockId[j];
      if (head) {
        ++d.KomaSuu;
        if (day == 0 && period == 0) ++d.NokoriSuu;
      }
    }
  }
}

// Highest undo step that remembers each lesson and group, found in one pass
// over each stack (the storage is kept between calls).
struct IttePosScratch {
  std::vector<int32_t> jyu, sjyu;
};
IttePosScratch& ittePosScratch() {
  static IttePosScratch s;
  return s;
}

template <class Entry>
void fillIttePos(std::vector<int32_t>& pos, int count, UndoStackKind kind, const Entry& (*entry)(int32_t)) {
  pos.assign(std::max(count, 0) + 2, 0);
  if (gUndo.ItteMode == kItteOff) return;
  const int32_t top = fItteTop(kind);
  for (int32_t i = 1; i <= top; ++i) {
    const Entry& e = entry(i);
    if (e.Index >= 0 && e.Index < static_cast<int32_t>(pos.size())) pos[e.Index] = std::max(pos[e.Index], e.Step);
  }
}

// Steps beyond the 16-bit field are written as its largest value.
int16_t ittePos16(int32_t step) { return static_cast<int16_t>(std::clamp<int32_t>(step, 0, 32767)); }

void appendNokori(NokoriRec&& e, int& n) {
  TimetableData& d = gData;
  if (n >= kNokoriMax) return;
  ++n;
  if (n >= static_cast<int>(d.NokoriList.size())) d.NokoriList.resize(d.NokoriList.size() + kNokoriGrow);
  d.NokoriList[n] = e;
}

// What the last rebuild inside a KomaGridQuickScope read and counted.
struct GridMemo {
  int scopes = 0;
  bool valid = false;
  std::vector<int16_t> seen;  // the values walkInputs gave, in order
  SlotGrid school;
  int32_t komaSuu = 0, nokoriSuu = 0;
  // What each lesson added to KomaSuu and NokoriSuu.
  std::vector<int32_t> lessonKoma, lessonNokori;
  int64_t kept = 0, patched = 0;
  std::vector<int16_t> now;     // scratch of the patch: the values walkInputs gives now
  std::vector<int16_t> changed; // scratch of the patch: lessons whose pieces changed
  std::vector<std::size_t> changedAt;  // where their values start in now
};
GridMemo& gridMemo() {
  static GridMemo m;
  return m;
}

// walkInputs gives these first; then per lesson five values and five per piece.
constexpr std::size_t kHeadValues = 16;
constexpr std::size_t kLessonValues = 5, kPieceValues = 5;

template <class Rec, class Give>
bool givePieces(const Rec& r, Give& give) {
  const int n = pieceCount(r);
  for (int j = 1; j <= n; ++j)
    if (!give(r.BlockId[j]) || !give(r.Day[j]) || !give(r.Period[j]) || !give(r.Stat[j]) || !give(r.BlockHead[j]))
      return false;
  return true;
}

// A lesson's values among walkInputs': five of its own, then its pieces'.
template <class Give>
bool giveLesson(const JyugyoRec& r, Give& give) {
  return give(r.KomaCnt) && give(r.Class) && give(r.Room) && give(r.Lesson) && give(r.Teach) && givePieces(r, give);
}

// Gives, in a fixed order, every value besides the tables and the own grids
// that decides what a rebuild writes (the school week apart); stops when
// give returns false. The rebuild writes Stat and repairs references, so the
// values after a rebuild are the ones a following rebuild would start from.
template <class Give>
bool walkInputs(Give give) {
  const TimetableData& d = gData;
  const SlotExtent& ex = fSlotExtent();
  const auto size = [](std::size_t n) { return static_cast<int16_t>(std::min<std::size_t>(n, 32767)); };
  const int16_t head[kHeadValues] = {d.ClassCnt,   d.RoomCnt,    d.LessonCnt,           d.TeachCnt,
                          static_cast<int16_t>(std::clamp<int32_t>(d.JyugyoCnt, -1, 32767)),
                          static_cast<int16_t>(std::clamp<int32_t>(d.SJyugyoCnt, -1, 32767)),
                          size(d.JyugyoTbl.size()), size(d.SJyugyoTbl.size()),
                          size(d.KomaSlotC.size()), size(d.KomaSlotR.size()), size(d.KomaSlotL.size()),
                          size(d.KomaSlotT.size()), gOpt.GCSFLG, gOpt.GCSFLG2,
                          static_cast<int16_t>(ex.Days), static_cast<int16_t>(ex.Periods)};
  for (int16_t v : head)
    if (!give(v)) return false;
  const int jyuCnt = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  for (int i = 1; i <= jyuCnt; ++i)
    if (!giveLesson(d.JyugyoTbl[i], give)) return false;
  const int sjyuCnt = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  for (int i = 1; i <= sjyuCnt; ++i) {
    const SJyugyoRec& g = d.SJyugyoTbl[i];
    if (!give(g.KomaCnt) || !give(g.RowCnt)) return false;
    const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
    for (int row = 1; row <= rows; ++row) {
      const SRow& m = g.Rows[row];
      if (!give(m.Class) || !give(m.Room) || !give(m.Lesson) || !give(m.Teach)) return false;
      const std::string_view mark = m.KomaMark.view();
      if (!give(static_cast<int16_t>(mark.size()))) return false;
      for (unsigned char c : mark)
        if (!give(c)) return false;
    }
    if (!givePieces(g, give)) return false;
  }
  return true;
}

// The tables and records are as the last rebuild left them: nothing to do
// but restore the counts.
bool fQuickRebuild() {
  GridMemo& m = gridMemo();
  if (m.scopes <= 0 || !m.valid || !fSlotJournalRestored() || !(gData.SchoolGrid == m.school)) return false;
  std::size_t at = 0;
  const bool same = walkInputs([&](int16_t v) { return at < m.seen.size() && m.seen[at++] == v; });
  if (!same || at != m.seen.size()) return false;
  gData.KomaSuu = m.komaSuu;
  gData.NokoriSuu = m.nokoriSuu;
  ++m.kept;
  sSlotJournalStart();
  return true;
}

// Busy counts of the classes and teachers the candidate lists count.
void sBusyRescan() {
  const TimetableData& d = gData;
  sBusyCountsRescan(std::min<int>(d.ClassCnt, static_cast<int>(d.KomaSlotC.size()) - 1),
                    std::min<int>(d.TeachCnt, static_cast<int>(d.KomaSlotT.size()) - 1));
}

// walked: seen holds already what walkInputs gives now.
void sRememberRebuild(bool walked = false) {
  GridMemo& m = gridMemo();
  if (m.scopes <= 0) return;
  if (!walked) {
    m.seen.clear();
    walkInputs([&](int16_t v) {
      m.seen.push_back(v);
      return true;
    });
  }
  m.school = gData.SchoolGrid;
  m.komaSuu = gData.KomaSuu;
  m.nokoriSuu = gData.NokoriSuu;
  m.valid = true;
  sSlotJournalStart();
  sBusyRescan();
}

// A scope's start and end forget the last rebuild: anything may have been
// written outside a scope.
void sForgetRebuild() {
  gridMemo().valid = false;
  sSlotJournalStop();
  sBusyCountsOff();
}

// Enters lesson i as the rebuild does (its own grid reset to the school's
// first) and notes what it adds to the counts.
void enterLesson(int i) {
  TimetableData& d = gData;
  JyugyoRec& r = d.JyugyoTbl[i];
  r.Grid = d.SchoolGrid;
  if (!fJyugyoKanzen(r) || r.KomaCnt < 1) return;
  const auto jyu = static_cast<int16_t>(i);
  enterRecord(
      r, kStatLessonFixed,
      [&](int16_t j, int16_t day, int16_t period) {
        int16_t len = 0;
        subKakuteiGridAddJ(jyu, j, len, day, period);
      },
      [&](int16_t j, int16_t day, int16_t period) {
        int16_t len = 0;
        subKomaGridAddJ(jyu, j, len, day, period, r.BlockHead[j]);
      });
}

// The slot lists of a lesson's class, room, subject and teacher (nullptr
// where the reference lies beyond the tables).
struct LessonRows {
  KomaSlotRow* slot[4]{};
  KomaSlotNoRow* no[4]{};
  explicit LessonRows(const JyugyoRec& r) {
    TimetableData& d = gData;
    KomaSlotRows* t[4] = {&d.KomaSlotC, &d.KomaSlotR, &d.KomaSlotL, &d.KomaSlotT};
    KomaSlotNoRows* n[4] = {&d.KomaSlotNoC, &d.KomaSlotNoR, &d.KomaSlotNoL, &d.KomaSlotNoT};
    const int refs[4] = {r.Class, r.Room, r.Lesson, r.Teach};
    for (int k = 0; k < 4; ++k)
      if (refs[k] >= 0 && refs[k] < static_cast<int>(t[k]->size()) && refs[k] < static_cast<int>(n[k]->size())) {
        slot[k] = &(*t[k])[refs[k]];
        no[k] = &(*n[k])[refs[k]];
      }
  }
  // Calls f(slot, no) for every slot of the four lists inside the extent.
  template <class F>
  bool each(F f) const {
    const SlotExtent& ex = fSlotExtent();
    for (int k = 0; k < 4; ++k) {
      if (!slot[k]) continue;
      for (int p = 0; p <= ex.Periods; ++p)
        for (int day = 0; day <= ex.Days; ++day) {
          const int s = slotIndex(day, p);
          if (!f((*slot[k])[s], (*no[k])[s])) return false;
        }
    }
    return true;
  }
};

bool isLessonEntryOf(const KomaSlot& s, const KomaSlotNo& n, int e, int i) {
  return s.SlotIdx[e] == i && n.SlotStat[e] < 29;
}

// Takes lesson i's entries out of its slot lists; false when a list it
// stands in is full (a full list may have lost entries, which only a full
// rebuild brings back).
bool takeOutLesson(const LessonRows& rows, int i) {
  return rows.each([&](KomaSlot& s, KomaSlotNo& n) {
    const int cnt = std::clamp<int>(s.SlotCnt, 0, kSlotEntries);
    bool has = false;
    for (int e = 1; e <= cnt; ++e) has = has || isLessonEntryOf(s, n, e, i);
    if (!has) return true;
    if (s.SlotCnt >= kSlotEntries) return false;
    for (int e = cnt; e >= 1; --e)
      if (isLessonEntryOf(s, n, e, i)) sSlotEntryDel(s, n, e);
    return true;
  });
}

// Lesson i's entries, just appended to its slot lists, move to where a
// rebuild enters them: after the entries of the lessons before it, before
// those of the lessons after it and of the lesson groups. False when a list
// is full (the eleventh entry replaces the tenth) or the entries do not
// stand at the end.
bool placeLesson(const LessonRows& rows, int i) {
  return rows.each([&](KomaSlot& s, KomaSlotNo& n) {
    const int cnt = s.SlotCnt;
    if (cnt < 1) return true;
    int tail = cnt;
    while (tail >= 1 && isLessonEntryOf(s, n, tail, i)) --tail;  // entries tail+1..cnt are lesson i's
    if (tail == cnt) {
      for (int e = 1; e <= cnt && e <= kSlotEntries; ++e)
        if (isLessonEntryOf(s, n, e, i)) return false;
      return true;
    }
    if (cnt >= kSlotEntries) return false;
    for (int e = 1; e <= tail; ++e)
      if (isLessonEntryOf(s, n, e, i)) return false;
    int at = 1;
    while (at <= tail && n.SlotStat[at] < 29 && s.SlotIdx[at] < i) ++at;
    if (at > tail) return true;
    const auto move = [&](auto& a) { std::rotate(a.begin() + at, a.begin() + tail + 1, a.begin() + cnt + 1); };
    move(s.SlotIdx);
    move(s.SlotHead);
    move(n.FirstKoma);
    move(n.SlotStat);
    return true;
  });
}

// A rebuild whose records differ from the last rebuild's only in the pieces
// of some lessons (their day, period, state, block): the tables go back to
// what the last rebuild left (the write journal), and only those lessons are
// taken out and entered again, their entries standing where a full rebuild
// puts them. False when that does not hold; the tables may then have been
// written, and a full rebuild must follow.
bool fPatchRebuild() {
  GridMemo& m = gridMemo();
  TimetableData& d = gData;
  if (m.scopes <= 0 || !m.valid || !(d.SchoolGrid == m.school)) return false;
  std::vector<int16_t>& now = m.now;
  now.clear();
  walkInputs([&](int16_t v) {
    now.push_back(v);
    return true;
  });
  const std::vector<int16_t>& was = m.seen;
  if (now.size() != was.size() || now.size() < kHeadValues) return false;
  const auto same = [&](std::size_t from, std::size_t to) {
    return to <= now.size() && std::equal(now.begin() + from, now.begin() + to, was.begin() + from);
  };
  if (!same(0, kHeadValues)) return false;
  m.changed.clear();
  m.changedAt.clear();
  std::size_t at = kHeadValues;
  const int jyuCnt = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  for (int i = 1; i <= jyuCnt; ++i) {
    if (!same(at, at + kLessonValues)) return false;
    const std::size_t end = at + kLessonValues + kPieceValues * pieceCount(d.JyugyoTbl[i]);
    if (end > now.size()) return false;
    if (!same(at + kLessonValues, end)) {
      m.changed.push_back(static_cast<int16_t>(i));
      m.changedAt.push_back(at);
    }
    at = end;
  }
  if (!same(at, now.size()) || m.lessonKoma.size() <= static_cast<std::size_t>(std::max(jyuCnt, 0))) return false;

  // Entering a fixed block repairs a room beyond the count: the lesson's
  // entries would then stand in two room lists.
  for (int16_t i : m.changed)
    if (d.JyugyoTbl[i].Room > d.RoomCnt) return false;
  if (!sSlotJournalRewind()) return false;
  sSlotJournalStop();
  sBusyCountsOff();
  int32_t koma = m.komaSuu, nokori = m.nokoriSuu;
  for (int16_t i : m.changed) {
    const LessonRows rows(d.JyugyoTbl[i]);
    if (!takeOutLesson(rows, i)) return false;
    d.KomaSuu = d.NokoriSuu = 0;
    enterLesson(i);
    if (!placeLesson(rows, i)) return false;
    koma += d.KomaSuu - m.lessonKoma[i];
    nokori += d.NokoriSuu - m.lessonNokori[i];
    m.lessonKoma[i] = d.KomaSuu;
    m.lessonNokori[i] = d.NokoriSuu;
  }
  d.KomaSuu = koma;
  d.NokoriSuu = nokori;
  // What walkInputs gives now: the walk made above, but for the changed
  // lessons, whose states (and a repaired room) entering wrote again.
  for (std::size_t c = 0; c < m.changed.size(); ++c) {
    std::size_t k = m.changedAt[c];
    const auto put = [&](int16_t v) {
      now[k++] = v;
      return true;
    };
    giveLesson(d.JyugyoTbl[m.changed[c]], put);
  }
  std::swap(m.seen, m.now);
  ++m.patched;
  return true;
}

}  // namespace

KomaGridQuickScope::KomaGridQuickScope() {
  ++gridMemo().scopes;
  sForgetRebuild();
  sBusyRescan();  // the candidate lists read them before the first rebuild
}

KomaGridQuickScope::~KomaGridQuickScope() {
  --gridMemo().scopes;
  sForgetRebuild();
}

int64_t fKomaGridKeptCount() { return gridMemo().kept; }
int64_t fKomaGridPatchedCount() { return gridMemo().patched; }

bool fJyugyoKanzen(const JyugyoRec& r) {
  return r.Class != 0 && r.Lesson != 0 && (r.Room != 0 || gOpt.GCSFLG2 >= 5) && (r.Teach != 0 || gOpt.GCSFLG >= 5);
}

bool fSJyugyoKanzen(const SJyugyoRec& g) {
  if (g.RowCnt < 1) return false;
  const int rows = std::min<int>(g.RowCnt, kMaxSRows);
  for (int row = 1; row <= rows; ++row) {
    const SRow& m = g.Rows[row];
    if (m.Class == 0 || m.Lesson == 0) return false;
    if (m.Room == 0 && gOpt.GCSFLG2 == 0) return false;
    if (m.Teach == 0 && gOpt.GCSFLG == 0) return false;
  }
  return true;
}

void sKomaGridSET() {
  if (fQuickRebuild()) {
    DoEvents();
    sNokoriListSET();
    return;
  }
  if (fPatchRebuild()) {
    sRememberRebuild(true);
    DoEvents();
    sNokoriListSET();
    return;
  }
  sSlotJournalStop();
  sBusyCountsOff();
  TimetableData& d = gData;
  const SlotExtent extent = fSlotExtent();
  resetTable(d.KomaSlotC, std::max<int>(d.ClassCnt, 0) + 2, extent);
  resetTable(d.KomaSlotR, std::max<int>(d.RoomCnt, 0) + 2, extent);
  resetTable(d.KomaSlotL, std::max<int>(d.LessonCnt, 0) + 2, extent);
  resetTable(d.KomaSlotT, std::max<int>(d.TeachCnt, 0) + 2, extent);
  resetTable(d.KomaSlotNoC, std::max<int>(d.ClassCnt, 0) + 2, extent);
  resetTable(d.KomaSlotNoR, std::max<int>(d.RoomCnt, 0) + 2, extent);
  resetTable(d.KomaSlotNoL, std::max<int>(d.LessonCnt, 0) + 2, extent);
  resetTable(d.KomaSlotNoT, std::max<int>(d.TeachCnt, 0) + 2, extent);
  d.KomaSuu = 0;
  d.NokoriSuu = 0;

  const int jyuCnt = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  GridMemo& m = gridMemo();
  m.lessonKoma.assign(std::max(jyuCnt, 0) + 1, 0);
  m.lessonNokori.assign(std::max(jyuCnt, 0) + 1, 0);
  for (int i = 1; i <= jyuCnt; ++i) {
    const int32_t koma = d.KomaSuu, nokori = d.NokoriSuu;
    enterLesson(i);
    m.lessonKoma[i] = d.KomaSuu - koma;
    m.lessonNokori[i] = d.NokoriSuu - nokori;
  }

  const int sjyuCnt = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  for (int i = 1; i <= sjyuCnt; ++i) {
    SJyugyoRec& g = d.SJyugyoTbl[i];
    g.Grid = d.SchoolGrid;
    if (!fSJyugyoKanzen(g) || g.KomaCnt == 0) continue;
    const auto sjyu = static_cast<int16_t>(i);
    enterRecord(
        g, kStatGroupFixed,
        [&](int16_t j, int16_t day, int16_t period) {
          int16_t len = 0;
          subKakuteiGridAddS(sjyu, j, len, day, period);
        },
        [&](int16_t j, int16_t day, int16_t period) {
          int16_t len = 0;
          subKomaGridAddS(sjyu, j, len, day, period);
        });
  }

  sRememberRebuild();
  DoEvents();
  sNokoriListSET();
}

namespace {

// Blocks of records 1..count, and those of them not placed.
template <class Rec, class Left>
void countBlocks(const std::vector<Rec>& tbl, int count, Left left, int32_t& all, int32_t& remaining) {
  const int last = std::min<int>(count, static_cast<int>(tbl.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    const Rec& r = tbl[i];
    const int n = pieceCount(r);
    for (int j = 1; j <= n; ++j)
      if (isHead(r, j)) {
        ++all;
        if (left(r, j)) ++remaining;
      }
  }
}

bool lessonLeft(const JyugyoRec& r, int j) { return r.Day[j] == 0; }
bool groupLeft(const SJyugyoRec& g, int j) { return g.Period[j] == 0 && g.RowCnt > 0; }

}  // namespace

void sKomaCount() {
  TimetableData& d = gData;
  d.KomaSuu = 0;
  d.NokoriSuu = 0;
  if (d.JyugyoCnt == 0 && d.SJyugyoCnt == 0) return;
  countBlocks(d.JyugyoTbl, d.JyugyoCnt, lessonLeft, d.KomaSuu, d.NokoriSuu);
  countBlocks(d.SJyugyoTbl, d.SJyugyoCnt, groupLeft, d.KomaSuu, d.NokoriSuu);
}

int32_t fNokoriCountJ() {
  int32_t all = 0, left = 0;
  countBlocks(gData.JyugyoTbl, gData.JyugyoCnt, lessonLeft, all, left);
  return left;
}

int32_t fNokoriCountS() {
  int32_t all = 0, left = 0;
  countBlocks(gData.SJyugyoTbl, gData.SJyugyoCnt, groupLeft, all, left);
  return left;
}

void sNokoriListSET() {
  TimetableData& d = gData;
  // assign() keeps the storage of the previous list.
  d.NokoriList.assign(kNokoriStart + 1, NokoriRec{});
  int n = 0;
  int32_t blocks = 0;

  IttePosScratch& ip = ittePosScratch();
  fillIttePos(ip.jyu, d.JyugyoCnt, kUndoJyu, &fItteJyuEntry);
  fillIttePos(ip.sjyu, d.SJyugyoCnt, kUndoSJyu, &fItteSJyuEntry);

  const int sjyuCnt = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  for (int i = 1; i <= sjyuCnt; ++i) {
    const SJyugyoRec& g = d.SJyugyoTbl[i];
    if (!fSJyugyoKanzen(g) || g.KomaCnt <= 0) continue;
    const int cnt = pieceCount(g);
    const int rows = std::min<int>(g.RowCnt, kMaxSRows);
    for (int j = 1; j <= cnt;) {
      if (g.Day[j] != 0 || g.Period[j] != 0) {
        ++j;
        continue;
      }
      const int16_t b = g.BlockId[j];
      const int16_t len = fSJyuBlockLen(g, j);
      bool first = true;
      for (int row = 1; row <= rows; ++row) {
        const SRow& m = g.Rows[row];
        if (!fKomaMarkOn(fKomaMarkBits(m.KomaMark), b)) continue;
        appendNokori({1, static_cast<int16_t>(i), static_cast<int16_t>(j), b, len, static_cast<int16_t>(row), m.Class,
                      m.Room, m.Lesson, m.Teach, ittePos16(ip.sjyu[i]), 0},
                     n);
        if (first && isHead(g, b)) ++blocks;
        first = false;
      }
      j += std::max<int>(len, 1);
    }
  }

  const int jyuCnt = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  for (int i = 1; i <= jyuCnt; ++i) {
    const JyugyoRec& r = d.JyugyoTbl[i];
    if (!fJyugyoKanzen(r) || r.KomaCnt < 1) continue;
    const int cnt = pieceCount(r);
    for (int j = 1; j <= cnt;) {
      if (r.Day[j] != 0 && r.Period[j] != 0) {
        ++j;
        continue;
      }
      const int16_t len = fJyuBlockLen(r, j);
      appendNokori({0, static_cast<int16_t>(i), static_cast<int16_t>(j), r.BlockId[j], len, 0, r.Class, r.Room,
                    r.Lesson, r.Teach, ittePos16(ip.jyu[i]), 0},
                   n);
      if (isHead(r, j)) ++blocks;
      j += std::max<int>(len, 1);
    }
  }

  d.NokoriList[0].Idx = static_cast<int16_t>(n);
  d.NokoriListSuu = blocks;
  DoEvents();
}

void sKomaAllDel() {
  TimetableData& d = gData;
  BasicErrCount = 0;
  GroupErrCount = 0;
  d.KomaSuu = 0;
  d.NokoriSuu = 0;
  const int jyuCnt = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  for (int i = 1; i <= jyuCnt; ++i) {
    JyugyoRec& r = d.JyugyoTbl[i];
    if (r.KomaCnt == 0) continue;
    for (int j = 1; j <= pieceCount(r); ++j) r.Day[j] = r.Period[j] = r.Stat[j] = 0;
    r.KomaCnt = 0;
  }
  const int sjyuCnt = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  for (int i = 1; i <= sjyuCnt; ++i) {
    SJyugyoRec& g = d.SJyugyoTbl[i];
    if (g.RowCnt > 0)
      for (int j = 1; j <= pieceCount(g); ++j) g.Day[j] = g.Period[j] = g.Stat[j] = 0;
    g.KomaCnt = 0;
  }
  DoEvents();
}

void sLessonSeqSET() {
  TimetableData& d = gData;
  // One counter per subject: lessons are numbered before member rows, both
  // in table order, as a subject-by-subject walk would number them.
  std::vector<int16_t> seq(std::max<int>(d.LessonCnt, 0) + 1, 0);
  auto next = [&](int16_t subject, int16_t& out) {
    if (subject >= 1 && subject <= d.LessonCnt) out = ++seq[subject];
  };
  const int jyuCnt = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
  for (int i = 0; i <= jyuCnt; ++i) next(d.JyugyoTbl[i].Lesson, d.JyugyoTbl[i].KamokuJun);
  const int sjyuCnt = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  for (int i = 0; i <= sjyuCnt; ++i) {
    SJyugyoRec& g = d.SJyugyoTbl[i];
    const int rows = std::min<int>(g.RowCnt, kMaxSRows);
    for (int row = 1; row <= rows; ++row) next(g.Rows[row].Lesson, g.Rows[row].RowNo);
  }
}

}  // namespace hm
