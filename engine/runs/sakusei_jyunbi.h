#pragma once
// Preparation of a creation run from scratch (subSakuseiJyunbi): every
// unfixed piece of every complete lesson and lesson group leaves the
// timetable, the fixed blocks are entered into the occupancy tables (which the
// caller has emptied), lessons with an unset class, room, subject or teacher
// lose all their pieces, and the creation log is told about unset items
// (counted in BasicErrCount / GroupErrCount, common/komagrid.h) and about
// lessons with more pieces than days under ONAJI. Incomplete lesson groups
// are reported and left as they are. The caller rebuilds the slot records
// right after. Ends with one turn of the message loop.
namespace hm {

void subSakuseiJyunbi();

}  // namespace hm
