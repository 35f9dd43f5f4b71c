/*
 * Changes one lesson group in the global tables and answers the editor's questions about it. An
 * undoable edit cleans or range-checks its input, opens an undo step, pushes the whole group and
 * only then writes, because the push has to capture the old state. Where an edit affects placed
 * pieces, the work goes through the piece operations, which read the group's current rows, so the
 * order of those calls and the field writes matters. The type setter and the reference repair
 * write directly, without an undo step. Results tell the caller whether something changed, or
 * which cell to mark or open next.
 */
#include "engine/edits/lessons/sjyugyo_edit.h"

#include <algorithm>

#include "common/crlfcut.h"
#include "common/globals.h"
#include "common/itte.h"
#include "common/komagrid.h"
#include "engine/edits/koma/komaope.h"
#include "engine/edits/koma/komarentan.h"
#include "engine/edits/koma/koumoku_chg.h"
#include "platform/text.h"

namespace hm {

namespace {

constexpr const char* kOn = "○";
constexpr const char* kOff = "　";

std::string clean(std::string_view typed) { return sCrLfCut(fQuoteReplace(typed)); }

// The stored row count is capped at the array limit, so a count that is too large cannot lead to
// an index outside Rows.
bool validRow(const SJyugyoRec& s, int row) { return row >= 1 && row <= std::min<int>(s.RowCnt, kMaxSRows); }

// Returns a reference, so the same selection serves reading and writing. Any column other than
// teacher, subject and class falls through to the room, so callers must exclude other columns
// first, as the fJyuColItem checks do.
int16_t& fieldOf(SRow& m, int col) {
  switch (col) {
    case kJyuColTeach: return m.Teach;
    case kJyuColLesson: return m.Lesson;
    case kJyuColClass: return m.Class;
    default: return m.Room;
  }
}

int16_t mastersOf(int col) {
  const TimetableData& d = gData;
  switch (col) {
    case kJyuColTeach: return d.TeachCnt;
    case kJyuColLesson: return d.LessonCnt;
    case kJyuColClass: return d.ClassCnt;
    default: return d.RoomCnt;
  }
}

// Moves the member row's room through the piece-carrying change, so placed
// blocks are judged in the new room.
void moveRoom(int16_t g, int row, int16_t room) {
  // Expects an open undo step that already holds the group. The change call runs while the row
  // still has its old room, and the new room is stored only afterwards. A negative old room is
  // passed on as 0, meaning unset.
  SRow& m = gData.SJyugyoTbl[g].Rows[row];
  if (m.Room == room) return;
  sSJyuKoumokuCHG(g, kItemRoom, std::max<int16_t>(m.Room, 0), room, static_cast<int16_t>(row));
  gData.SJyugyoTbl[g].Rows[row].Room = room;
}

}  // namespace

int fSJyuTypeIndex(std::string_view typeText) {
  const std::string t = Trim(typeText);
  for (int i = 1; i <= kSJyuTypes; ++i)
    if (t == kSJyugyoTypes[i - 1]) return i;
  return kSJyuTypes;
}

int fSJyuHours(const SRow& row) {
  int n = 0;
  for (int j = 1; j <= kMaxKoma; ++j) n += row.KomaMark.charAt(j) == kOn;
  return n;
}

bool fSJyuValid(int16_t g) {
  const TimetableData& d = gData;
  return g >= 1 && g <= d.SJyugyoCnt && g < static_cast<int>(d.SJyugyoTbl.size());
}

bool sSJyuTypeSET(int16_t g, std::string_view typed) {
  if (!fSJyuValid(g)) return false;
  SJyugyoRec& s = gData.SJyugyoTbl[g];
  const std::string t = clean(typed);
  // Element 0 of the three text arrays holds the group's type; the elements from 1 on hold the
  // member rows' IDs.
  s.TextA[0] = t;
  s.TextB[0] = t;
  s.TextC[0] = t;
  gData.DataChanged = 1;
  return true;
}

void sSJyuPiecesOff(int16_t g) {
  if (!fSJyuValid(g)) return;
  const SJyugyoRec& s = gData.SJyugyoTbl[g];
  // A piece met after its block came off has day 0 and is skipped.
  for (int j = 1; j <= std::min<int>(s.KomaCnt, kMaxKoma); ++j)
    if (s.Day[j] > 0 && s.Period[j] > 0) sKomaHazusiSJ(2, g, static_cast<int16_t>(j), 0);
}

bool sSJyuAppendRow(int16_t g, int row) {
  if (!fSJyuValid(g)) return false;
  SJyugyoRec& s = gData.SJyugyoTbl[g];
  // Refusals come before the step is opened, so a refused call leaves no empty undo step behind.
  if (s.RowCnt >= kMaxSRows || row <= s.RowCnt || row > kMaxSRows) return false;
  sItteStepOpen();
  sItteKiokuSJyu(g);
  // The group is placed anew with the new member: its placed pieces come
  // off through the piece operation, which also unfixes them and updates
  // the slot records the placement reads.
  sSJyuPiecesOff(g);
  SJyugyoRec& w = gData.SJyugyoTbl[g];
  w.RowCnt = static_cast<int16_t>(row);
  // Runs over all 32 pieces, not just those in use: with 3 units, marks 1 to 3 are set and 4 to 32
  // are blanked. A piece without a block head becomes a block of its own, while existing blocks
  // keep their grouping.
  for (int j = 1; j <= kMaxKoma; ++j) {
    w.Rows[row].KomaMark.setChar(j, j <= w.KomaCnt ? kOn : kOff);
    w.Day[j] = w.Period[j] = 0;
    if (w.BlockHead[j] == 0) w.BlockHead[j] = w.BlockId[j] = static_cast<int16_t>(j);
  }
  return true;
}

SJyuToggle sSJyuToggle(int16_t g, int row, int u) {
  if (!fSJyuValid(g) || !validRow(gData.SJyugyoTbl[g], row) || u < 1 || u > kMaxKoma) return SJyuToggle::NoRow;
  sItteStepOpen();
  sItteKiokuSJyu(g);
  SJyugyoRec& s = gData.SJyugyoTbl[g];
  if (u > s.KomaCnt) return SJyuToggle::BeyondUnits;
  FixStr<32>& marks = s.Rows[row].KomaMark;
  marks.setChar(u, marks.charAt(u) == kOn ? kOff : kOn);
  sSJKomaReset(g, static_cast<int16_t>(u), static_cast<int16_t>(u));
  return SJyuToggle::Done;
}

void sSJyuRenTan(int16_t g, int c1, int c2) {
  if (!fSJyuValid(g)) return;
  // Turns grid columns into piece numbers, with kJyuColKoma1 as piece 1. Columns kJyuColKoma1 + 4
  // and kJyuColKoma1 + 1 give pieces 2 to 5. A range of one piece is refused, as there is nothing
  // to regroup.
  const int lo = std::min(c1, c2) - (kJyuColKoma1 - 1), hi = std::max(c1, c2) - (kJyuColKoma1 - 1);
  if (lo < 1 || hi > kMaxKoma || lo == hi) return;
  sItteStepOpen();
  sItteKiokuSJyu(g);
  sKomaRenTanCHGSJ(g, static_cast<int16_t>(lo), static_cast<int16_t>(hi), 2);
  // The remaining pieces now stand in other blocks: the list follows, as the
  // lesson table's regrouping has it follow.
  sNokoriListSET();
}

bool sSJyuRename(int16_t g, std::string_view name, std::string_view ry1, std::string_view ry2,
                 std::string* ry1Shown, std::string* ry2Shown) {
  const std::string nm = clean(name);
  if (!fSJyuValid(g) || nm.empty()) return false;
  sItteStepOpen();
  SJyugyoRec& s = gData.SJyugyoTbl[g];
  // A copy is taken because the name field is overwritten before the comparisons below need the
  // old name.
  const std::string old = Trim(s.Name.view());
  sItteKiokuSJyu(g);
  SJyugyoRec& w = gData.SJyugyoTbl[g];
  w.Name = nm;
  w.Ryaku1 = clean(ry1);
  w.Ryaku2 = clean(ry2);
  if (w.RowCnt >= 1) {
    // The boxes' texts are already stored here, so it is the typed short name that is compared.
    // With old name "選択3" and new name "体育", a box still showing "選択3" becomes "体育", while a typed
    // "体" stays.
    if (Trim(w.Ryaku1.view()) == old) w.Ryaku1 = nm;
    if (Trim(w.Ryaku2.view()) == old) w.Ryaku2 = nm;
    for (int r = 1; r <= std::min<int>(w.RowCnt, kMaxSRows); ++r)
      if (Trim(w.TextA[r].view()) == old) w.TextA[r] = nm;
  }
  if (ry1Shown) *ry1Shown = Trim(w.Ryaku1.view());
  if (ry2Shown) *ry2Shown = Trim(w.Ryaku2.view());
  return true;
}

bool sSJyuRyakuSET(int16_t g, int which, std::string_view typed) {
  if (!fSJyuValid(g) || (which != 1 && which != 2)) return false;
  const std::string t = clean(typed);
  const SJyugyoRec& s = gData.SJyugyoTbl[g];
  // Comparing before the step opens means that leaving the box unedited adds no undo step.
  if (t == Trim(which == 1 ? s.Ryaku1.view() : s.Ryaku2.view())) return false;
  sItteStepOpen();
  sItteKiokuSJyu(g);
  SJyugyoRec& w = gData.SJyugyoTbl[g];
  if (which == 1)
    w.Ryaku1 = t;
  else
    w.Ryaku2 = t;
  return true;
}

bool sSJyuIDSET(int16_t g, int row, std::string_view typed, std::string* shown) {
  const std::string t = clean(typed);
  if (shown) *shown = t;
  if (!fSJyuValid(g) || row < 1 || row > kMaxSRows) return false;
  // Remembers whether bringing the row back already opened the step, so that the text change joins
  // it instead of opening a second one. It is also the result when the text is unchanged, since a
  // restored row is still a change.
  bool opened = false;
  if (gData.SJyugyoTbl[g].RowCnt < row) {
    sItteStepOpen();
    sItteKiokuSJyu(g);
    opened = true;
    SJyugyoRec& s = gData.SJyugyoTbl[g];
    s.RowCnt = static_cast<int16_t>(row);
    for (int j = 1; j <= std::min<int>(s.KomaCnt, kMaxKoma); ++j) s.Rows[row].KomaMark.setChar(j, kOn);
  }
  if (t == Trim(gData.SJyugyoTbl[g].TextA[row].view())) return opened;
  if (!opened) {
    sItteStepOpen();
    sItteKiokuSJyu(g);
  }
  SJyugyoRec& w = gData.SJyugyoTbl[g];
  w.TextA[row] = t;
  w.TextB[row] = t;
  w.TextC[row] = t;
  return true;
}

int16_t fSJyuItemOf(int16_t g, int row, int col) {
  if (fJyuColItem(col) == 0 || !fSJyuValid(g) || !validRow(gData.SJyugyoTbl[g], row)) return 0;
  return fieldOf(gData.SJyugyoTbl[g].Rows[row], col);
}

JyuItemResult sSJyuItemSET(int16_t g, int row, int col, int16_t newValue) {
  JyuItemResult res;
  const int16_t item = fJyuColItem(col);
  if (item == 0 || !fSJyuValid(g) || !validRow(gData.SJyugyoTbl[g], row) || newValue < 0) return res;
  TimetableData& d = gData;
  // 0 passes and clears the reference; a value above the master count is refused.
  if (newValue > mastersOf(col)) return res;
  const int16_t old = fieldOf(d.SJyugyoTbl[g].Rows[row], col);
  if (newValue == old) return res;
  const int16_t roomBefore = d.SJyugyoTbl[g].Rows[row].Room;
  sItteStepOpen();
  sItteKiokuSJyu(g);
  // The piece-carrying change runs before the field is written, so it still finds the old
  // reference in the row.
  sSJyuKoumokuCHG(g, item, std::max<int16_t>(old, 0), newValue, static_cast<int16_t>(row));
  fieldOf(d.SJyugyoTbl[g].Rows[row], col) = newValue;
  res.changed = true;
  if (col == kJyuColLesson) {
    // The size check also covers a subject table shorter than its count. A subject without a valid
    // used room leaves the row's room alone.
    const int16_t use = newValue < static_cast<int>(d.LessonTbl.size()) ? d.LessonTbl[newValue].UseRoom : 0;
    if (use >= 1 && use <= d.RoomCnt) {
      moveRoom(g, row, use);
      res.roomFollowed = true;
    }
  } else if (col == kJyuColClass) {
    // Whether the room follows is judged against the old class, then the room moves to the new
    // class's room. The result is reported by comparison with the room before the edit, so a move
    // to the same room does not count.
    if (fRoomFollowsClass(d.SJyugyoTbl[g].Rows[row].Room, old)) moveRoom(g, row, fClassNameRoom(newValue));
    res.roomFollowed = d.SJyugyoTbl[g].Rows[row].Room != roomBefore;
  }
  return res;
}

int fSJyuNextCol(int16_t g, int row, int col) {
  if (!fSJyuValid(g) || !validRow(gData.SJyugyoTbl[g], row)) return 0;
  const SRow& m = gData.SJyugyoTbl[g].Rows[row];
  if (col == kJyuColTeach) return m.Lesson == 0 ? kJyuColLesson : 0;
  if (col == kJyuColLesson) return m.Class == 0 ? kJyuColClass : 0;
  return 0;
}

int16_t fSJyuPrevTeach(int16_t g, int row) {
  // Row may be one past the array limit, because only the row above it is read.
  if (!fSJyuValid(g) || row < 2 || row - 1 > kMaxSRows) return 0;
  const int16_t t = gData.SJyugyoTbl[g].Rows[row - 1].Teach;
  return t >= 1 && t <= gData.TeachCnt ? t : 0;
}

unsigned sSJyuRefRepair(int16_t g, int row) {
  if (!fSJyuValid(g) || row < 1 || row > kMaxSRows) return 0;
  unsigned marks = 0;
  SRow& m = gData.SJyugyoTbl[g].Rows[row];
  for (int col = kJyuColTeach; col <= kJyuColRoom; ++col) {
    int16_t& v = fieldOf(m, col);
    if (v >= 1 && v <= mastersOf(col)) continue;
    // With columns 2 to 5, a row unset in column 2 and out of range in column 5 returns 4 + 32 =
    // 36. A repaired reference stays 0, so later calls mark it again.
    marks |= 1u << col;
    v = 0;
  }
  return marks;
}

int16_t sSJyuAdd() {
  TimetableData& d = gData;
  sItteStepOpen();
  sItteKiokuSJyu(d.SJyugyoCnt + 1);
  const int16_t g = static_cast<int16_t>(d.SJyugyoCnt + 1);
  d.SJyugyoCnt = g;
  // For g = 5 the table gets 7 elements, indexes 0 to 6, one beyond the last group. Resizing can
  // move the records, so the reference to the new one is taken only afterwards.
  d.SJyugyoTbl.resize(static_cast<std::size_t>(g) + 2);
  d.SJyugyoTbl[0].Name = "";
  d.SJyugyoTbl[0].Ryaku1 = "";
  d.SJyugyoTbl[0].Ryaku2 = "";
  SJyugyoRec& s = d.SJyugyoTbl[g];
  // Resizing keeps elements that already exist, so the record is reset explicitly to drop anything
  // left in it.
  s = SJyugyoRec{};
  s.No = g;
  s.Grid = d.SchoolGrid;
  const std::string name = "選択" + Str(g);
  s.Name = name;
  s.Ryaku1 = name;
  s.Ryaku2 = Left(name, 8);
  s.KomaCnt = 1;
  s.Stat[1] = 30;
  // Piece 1 is its own block head, which makes it a single.
  s.BlockId[1] = 1;
  s.BlockHead[1] = 1;
  return g;
}

bool fSJyuIncomplete(int16_t g, bool rowsOnly) {
  const TimetableData& d = gData;
  if (!fSJyuValid(g)) return false;
  const SJyugyoRec& s = d.SJyugyoTbl[g];
  // With rowsOnly, a group without member rows has nothing to fail on and counts as complete.
  if (!rowsOnly && (s.RowCnt <= 0 || s.KomaCnt <= 0)) return true;
  const int rows = std::clamp<int>(s.RowCnt, 0, kMaxSRows);
  auto bad = [](int16_t v, int16_t cnt) { return v <= 0 || v > cnt; };
  for (int r = 1; r <= rows; ++r) {
    const SRow& m = s.Rows[r];
    if (bad(m.Class, d.ClassCnt) || bad(m.Room, d.RoomCnt) || bad(m.Lesson, d.LessonCnt) || bad(m.Teach, d.TeachCnt))
      return true;
  }
  return false;
}

int16_t fSJyuIncompleteFind(int16_t cur) {
  const int n = gData.SJyugyoCnt;
  if (!fSJyuValid(cur)) return 0;
  // With 5 groups and cur = 3 the order is 4, 5, 1, 2; group 3 itself is tested after the loop.
  for (int i = 2; i <= n; ++i) {
    int g = cur + i - 1;
    if (g > n) g -= n;
    if (fSJyuIncomplete(static_cast<int16_t>(g), false)) return static_cast<int16_t>(g);
  }
  return fSJyuIncomplete(cur, true) ? cur : 0;
}

bool sSJyuPaste(int16_t g, const SJyugyoRec& copy) {
  if (!fSJyuValid(g)) return false;
  sItteStepOpen();
  sItteKiokuSJyu(g);
  SJyugyoRec& s = gData.SJyugyoTbl[g];
  // Copies all rows, including those past the copy's count, so no items or marks of the old rows
  // remain. Going field by field leaves the group's own texts untouched.
  for (int r = 0; r <= kMaxSRows; ++r) {
    s.Rows[r].Class = copy.Rows[r].Class;
    s.Rows[r].Room = copy.Rows[r].Room;
    s.Rows[r].Lesson = copy.Rows[r].Lesson;
    s.Rows[r].Teach = copy.Rows[r].Teach;
    s.Rows[r].KomaMark = copy.Rows[r].KomaMark;
  }
  s.RowCnt = copy.RowCnt;
  s.KomaCnt = copy.KomaCnt;
  s.BlockId = copy.BlockId;
  // Day and period are taken over as well, so the group receives the copy's placements, not just
  // its block structure.
  s.Day = copy.Day;
  s.Period = copy.Period;
  s.Stat = copy.Stat;
  s.BlockHead = copy.BlockHead;
  return true;
}

bool sSJyuColorSET(int16_t g, int32_t color) {
  if (!fSJyuValid(g) || gData.SJyugyoTbl[g].Color == color) return false;
  sItteStepOpen();
  sItteKiokuSJyu(g);
  gData.SJyugyoTbl[g].Color = color;
  return true;
}

}  // namespace hm
