#pragma once
// Whether a block of n consecutive periods of a lesson or lesson group may be
// fixed at (day, period) by hand. Reads the class, room, subject and teacher
// grids and the class and room entry counts; changes nothing.
//
// Result: 10 a teacher is forbidden there; 20 the subject is forbidden at the
// first period; 30 the block leaves the week or a class, room or teacher has
// no frame there; 40 a fixed piece of a full class or room, or of the teacher,
// is there. Otherwise the block fits: 0..4, 5..9 (an unfixed piece was met
// last) or 55..59 (a fixed piece of a class or room with room left was met
// last), the units being the teacher-run penalty (lessons only).
#include <cstdint>

#include "common/records.h"

namespace hm {

// The four references of a lesson a check needs.
struct JyuRefs {
  int16_t Class = 0;
  int16_t Room = 0;
  int16_t Lesson = 0;
  int16_t Teach = 0;
  static JyuRefs of(const JyugyoRec& r) { return {r.Class, r.Room, r.Lesson, r.Teach}; }
};

// The refusal warnings the editors show, titled "確定授業" (empty for a fit).
inline constexpr const char* kKomaIreTitle = "確定授業";
const char* fKomaIreCHKMsg(int16_t code);

int16_t fKomaIreCHK(const JyuRefs& ids, int16_t firstPiece, int16_t n, int16_t day, int16_t period);
int16_t fKomaIreCHKSJ(int16_t group, int16_t firstPiece, int16_t n, int16_t day, int16_t period);

}  // namespace hm
