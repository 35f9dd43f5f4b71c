/*
 * Walks a block piece by piece through the class, room, subject and teacher grids and stops at the
 * first refusal. Lessons and groups share one test per piece and one running value m, which later
 * pieces met overwrite, so the last one decides between 5 and 55. The lesson form then adds the
 * teacher-run penalty; the group form repeats the walk for its member rows and adds none.
 */
#include "engine/checks/slot/komairechk.h"

#include <algorithm>

#include "common/globals.h"
#include "common/occupancy.h"

namespace hm {

namespace {

enum CellClass { kEmpty, kUnfixed, kFixed, kForbidden, kOther };

// Codes outside the listed ranges, such as 1 or 14, become kOther, which pieceTests lets pass
// without touching m.
CellClass classify(int v) {
  if (v == 0) return kEmpty;
  if ((v >= 10 && v <= 13) || (v >= 30 && v <= 33)) return kUnfixed;
  if ((v >= 20 && v <= 23) || (v >= 40 && v <= 43)) return kFixed;
  if (v == 90 || v == 91 || v == 99) return kForbidden;
  return kOther;
}

template <class Rec>
const Rec* recAt(const std::vector<Rec>& tbl, int i) {
  return i >= 0 && i < static_cast<int>(tbl.size()) ? &tbl[i] : nullptr;
}

int16_t slotCnt(int kind, int e, int s) {
  SlotRef r = fSlotRef(kind, e, s);
  return r ? r.slot->SlotCnt : 0;
}

// The tests of one piece at (day, p) in the order class, room, subject
// (first piece only), teacher. Returns a refusal, or 0 with m updated.
int16_t pieceTests(const JyuRefs& ids, int day, int p, bool first, int& m) {
  const TimetableData& d = gData;
  const ClassRec* c = recAt(d.ClassTbl, ids.Class);
  const RoomRec* r = recAt(d.RoomTbl, ids.Room);
  const LessonRec* l = recAt(d.LessonTbl, ids.Lesson);
  const TeachRec* t = recAt(d.TeachTbl, ids.Teach);
  // An index outside its table gives 30, which also keeps the grid reads below off a null record.
  if (!c || !r || !l || !t) return 30;
  const int s = slotIndex(day, p);

  auto place = [&](int v, int kind, int e, int syuyou) -> int16_t {
    switch (classify(v)) {
      case kEmpty:
      case kForbidden: return 30;
      case kUnfixed: m = 5; return 0;
      case kFixed:
        // A fixed piece refuses only when the slot is full: with Syuyou 2, one entry gives m = 55
        // and two give 40.
        if (slotCnt(kind, e, s) >= syuyou) return 40;
        m = 55;
        return 0;
      default: return 0;
    }
  };
  if (int16_t x = place(c->Grid.v[s], 1, ids.Class, c->Syuyou)) return x;
  if (int16_t x = place(r->Grid.v[s], 2, ids.Room, r->Syuyou)) return x;
  if (first && classify(l->Grid.v[s]) == kForbidden) return 20;
  // No capacity applies to a teacher, so a fixed piece refuses at once. As this runs last, an
  // unfixed piece here turns an earlier 55 into 5.
  switch (classify(t->Grid.v[s])) {
    case kEmpty: return 30;
    case kUnfixed: m = 5; break;
    case kFixed: return 40;
    case kForbidden: return 10;
    default: break;
  }
  return 0;
}

// With 6 periods, a block of 2 fits at period 5 (5 + 2 - 1 = 6) but not at 6.
bool rangeBad(int n, int day, int period) {
  const int P = gData.Jigensuu;
  return period + n - 1 > P || n < 1 || period < 1 || day < 1 || day > kMaxDays || P > kMaxPeriods;
}

// Penalty of the teacher's run of lessons that the block would make.
int runPenalty(int16_t teach, int n, int day, int period) {
  const TimetableData& d = gData;
  const TeachRec* t = recAt(d.TeachTbl, teach);
  if (!t) return 0;
  const int P = d.Jigensuu;
  int c = n, s = period, e = period + n - 1;
  // Pieces lengthen the run and count; 0, 1 and forbidden cells end it;
  // anything else lengthens it without counting.
  auto step = [&](int j) {
    const int v = t->Grid.at(day, j);
    const CellClass k = classify(v);
    if (v == 0 || v == 1 || k == kForbidden) return false;
    if (k == kUnfixed || k == kFixed) ++c;
    return true;
  };
  if (period > 1)
    for (int j = period - 1; j >= 1 && step(j); --j) s = j;
  if (period + n <= P)
    for (int j = period + n; j <= P && step(j); ++j) e = j;
  if (c >= 4) return 3 + ((s == 1 && d.HiruYasumi <= e) ? 1 : 0);
  if (c == 3) return 2;
  return c != n ? 1 : 0;
}

}  // namespace

const char* fKomaIreCHKMsg(int16_t code) {
  switch (code) {
    case 10: return "先生の禁制時間があるので確定授業を配置できません";
    case 20: return "科目の禁制時間から始まる確定授業を配置できません";
    case 30: return "クラスや教室の授業時間からはみ出します";
    case 40: return "他の確定授業が配置されています";
    default: return "";
  }
}

int16_t fKomaIreCHK(const JyuRefs& ids, int16_t /*firstPiece*/, int16_t n, int16_t day, int16_t period) {
  if (rangeBad(n, day, period)) return 30;
  int m = 0;
  for (int k = 1; k <= n; ++k)
    if (int16_t x = pieceTests(ids, day, period + k - 1, k == 1, m)) return x;
  return static_cast<int16_t>(m + runPenalty(ids.Teach, n, day, period));
}

int16_t fKomaIreCHKSJ(int16_t group, int16_t firstPiece, int16_t n, int16_t day, int16_t period) {
  const TimetableData& d = gData;
  // Group 0 gives 0 even outside the week, because this comes before the range test.
  if (group == 0) return 0;
  if (rangeBad(n, day, period)) return 30;
  if (group < 0 || group >= static_cast<int>(d.SJyugyoTbl.size())) return 30;
  const SJyugyoRec& g = d.SJyugyoTbl[group];
  int m = 0;
  const int rows = std::clamp<int>(g.RowCnt, 0, kMaxSRows);
  for (int row = 1; row <= rows; ++row) {
    const SRow& r = g.Rows[row];
    const uint64_t bits = fKomaMarkBits(r.KomaMark);
    const JyuRefs ids{r.Class, r.Room, r.Lesson, r.Teach};
    for (int j = 1; j <= n; ++j) {
      // Rows that sit out this piece are not tested: with firstPiece 3, j = 2 looks at mark 4.
      if (!fKomaMarkOn(bits, firstPiece + j - 1)) continue;
      if (int16_t x = pieceTests(ids, day, period + j - 1, j == 1, m)) return x;
    }
  }
  return static_cast<int16_t>(m);
}

}  // namespace hm
