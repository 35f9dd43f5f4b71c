#pragma once
// engine/checks/hours/ owns the lesson-hour side: load counts and their
// labels, the hour checks before a creation run and the twins in the lesson
// table. Read only.
//
// Lesson load counts (授業時数) of one class, subject, room or teacher: the
// periods its lessons need against the periods it offers. Each count fills
// four outputs and returns needed − offered, so a positive result means more
// lessons than periods.
//
//   basic   the entity's lesson pieces, normal and fixed
//   group   the entity's lesson-group pieces, normal and fixed (a group piece
//           counts once however many member rows of the entity take part)
//   needed  the slots its fixed pieces hold + its normal pieces
//   avail   the periods it offers (a room: capacity per slot; a teacher: each
//           day capped at the daily limit, or OPTMAX without one)
//
// Each sets avail to 0 first; an index outside 1..count returns 0 and leaves
// the other three outputs as they were. The teacher count also takes off the
// allowance of no-count subjects, and with OPTLCNT 1 leaves them out of its
// outputs (not of its result).
//
// The counts change the records in one case only: a fixed piece left outside
// the week (after the week was cut) is released where a count meets it, made
// a normal unplaced piece (state − 10, day and period 0), and counted as one.
// The slot records are not touched; the next rebuild lists the piece among
// the remaining ones.
#include <cstdint>

namespace hm {

int16_t subClsJCount(int16_t cls, int16_t& basic, int16_t& group, int16_t& needed, int16_t& avail);
int16_t subLsnJCount(int16_t lsn, int16_t& basic, int16_t& group, int16_t& needed, int16_t& avail);
int16_t subRomJCount(int16_t room, int16_t& basic, int16_t& group, int16_t& needed, int16_t& avail);
int16_t subTeaJCount(int16_t tea, int16_t& basic, int16_t& group, int16_t& needed, int16_t& avail);

}  // namespace hm
