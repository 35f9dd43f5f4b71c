#pragma once
// The data derived from the pieces of the lessons and lesson groups: the
// per-entity slot records, the piece counts KomaSuu / NokoriSuu and the
// remaining-piece list NokoriList.
//
//   sKomaGridSET    rebuilds all of it (nearly every edit ends with it); the
//                   own Grid of every lesson and group is reset to the school
//                   grid and re-marked, placed blocks are entered through the
//                   occupancy routines (occupancy.h), fixed ones as fixed
//   sKomaCount      recounts KomaSuu and NokoriSuu without touching any grid
//   sNokoriListSET  rebuilds NokoriList and NokoriListSuu
//   sKomaAllDel     takes every piece of every lesson and group out
//   sLessonSeqSET   numbers the lessons and member rows of each subject
//
// Only complete lessons and groups are entered and listed (fJyugyoKanzen,
// fSJyugyoKanzen); the recount counts every record.
#include <cstdint>

#include "common/records.h"

namespace hm {

void sKomaGridSET();
void sKomaCount();
// The unplaced blocks NokoriSuu counts, of the lessons / of the lesson groups alone.
int32_t fNokoriCountJ();
int32_t fNokoriCountS();
void sNokoriListSET();
void sKomaAllDel();
void sLessonSeqSET();

// Class and subject set; room set unless GCSFLG2 >= 5, teacher set unless GCSFLG >= 5.
bool fJyugyoKanzen(const JyugyoRec& rec);
// At least one member row, every row with class and subject; room and teacher
// set unless GCSFLG2 / GCSFLG is on (not 0).
bool fSJyugyoKanzen(const SJyugyoRec& rec);

// Inside the placement passes the slot records change only through the
// occupancy routines, and most rebuilds there find nothing to change: the
// trials put back what they took out. While a KomaGridQuickScope lives, a
// rebuild first checks whether the records it reads are as the previous
// rebuild left them and every slot written since holds again what it held
// (occupancy.h, the write journal); if so it keeps the tables and only
// recounts and relists, with the same result as clearing and refilling them.
// Failing that, when the records differ from the last rebuild's only in the
// pieces of some lessons (their days, periods, states, blocks), it writes
// the journal's places back to what the last rebuild left and takes out and
// enters again only those lessons, each entry put where a full rebuild puts
// it (a slot list that is or becomes full makes it clear and refill).
// Outside such a scope every rebuild clears and refills. Nobody may write
// the tables but the occupancy routines while a scope lives.
class KomaGridQuickScope {
public:
  KomaGridQuickScope();
  ~KomaGridQuickScope();
  KomaGridQuickScope(const KomaGridQuickScope&) = delete;
  KomaGridQuickScope& operator=(const KomaGridQuickScope&) = delete;
};
// Rebuilds that kept the tables, since the program started (for the tests).
int64_t fKomaGridKeptCount();
// Rebuilds that entered again only the lessons whose pieces changed.
int64_t fKomaGridPatchedCount();

// Counts of incomplete lessons and incomplete lesson-group member rows that
// the preparation of a creation run reports; sKomaAllDel clears them.
inline int16_t BasicErrCount = 0;
inline int16_t GroupErrCount = 0;

}  // namespace hm
