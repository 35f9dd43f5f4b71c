/*
 * Decides whether a mask flag holds a piece, through one routine that the public checks call with
 * their own option and reference kind. It finds the lesson or group behind the slot entry, picks
 * the wanted reference and looks up the flag in that reference's table. An index outside the
 * tables counts as not masked, so callers need not test it first.
 */
#include "engine/checks/slot/masks.h"

#include "common/globals.h"

namespace hm {

namespace {

enum class Ref { Teach, Class, Lesson };

int refOf(const JyugyoRec& r, Ref which) {
  return which == Ref::Teach ? r.Teach : which == Ref::Class ? r.Class : r.Lesson;
}
int refOf(const SRow& r, Ref which) {
  return which == Ref::Teach ? r.Teach : which == Ref::Class ? r.Class : r.Lesson;
}

bool flagged(int e, Ref which) {
  if (e < 1) return false;
  const TimetableData& d = gData;
  switch (which) {
    case Ref::Teach: return e < static_cast<int>(d.TeachTbl.size()) && d.TeachTbl[e].Mask == 1;
    case Ref::Class: return e < static_cast<int>(d.ClassTbl.size()) && d.ClassTbl[e].Mask == 1;
    case Ref::Lesson: return e < static_cast<int>(d.LessonTbl.size()) && d.LessonTbl[e].Mask == 1;
  }
  return false;
}

int16_t masked(int option, Ref which, int idx, int stat, int pos) {
  if (option <= 0 || idx == 0 || stat == 0) return 0;
  const TimetableData& d = gData;
  if (stat >= 30) {
    // Indexes start at 1 and must lie within both the stored count and the table itself.
    if (idx < 1 || idx > d.SJyugyoCnt || idx >= static_cast<int>(d.SJyugyoTbl.size())) return 0;
    const SJyugyoRec& g = d.SJyugyoTbl[idx];
    const int rows = g.RowCnt < kMaxSRows ? g.RowCnt : kMaxSRows;
    for (int m = 1; m <= rows; ++m) {
      const SRow& row = g.Rows[m];
      // With pos 2 only rows marked at position 2 count; with pos 0 this filter is off. One
      // flagged row is enough to mask the piece.
      if (pos >= 1 && row.KomaMark.charAt(pos) != "○") continue;
      if (flagged(refOf(row, which), which)) return 1;
    }
    return 0;
  }
  if (stat < 1) return 0;
  if (idx < 1 || idx > d.JyugyoCnt || idx >= static_cast<int>(d.JyugyoTbl.size())) return 0;
  // A lesson has a single set of references, so pos plays no part.
  return flagged(refOf(d.JyugyoTbl[idx], which), which) ? 1 : 0;
}

}  // namespace

int16_t chkTeaMASK(int idx, int stat, int pos) { return masked(gOpt.OPTMASKT, Ref::Teach, idx, stat, pos); }
int16_t chkClsMASK(int idx, int stat, int pos) { return masked(gOpt.OPTMASKC, Ref::Class, idx, stat, pos); }
int16_t chkLsnMASK(int idx, int stat, int pos) { return masked(gOpt.OPTMASKL, Ref::Lesson, idx, stat, pos); }
int16_t chkClsMASKKoma(int idx, int stat, int firstKoma) { return chkClsMASK(idx, stat, firstKoma); }
int16_t chkLsnMASKKoma(int idx, int stat, int firstKoma) { return chkLsnMASK(idx, stat, firstKoma); }

}  // namespace hm
