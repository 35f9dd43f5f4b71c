#pragma once
// Renumbering after list edits. Outside an edit every record's own number
// (No) equals its position and every reference is such a number (0 = none).
// After records were inserted, removed or moved, one of these gives every
// record of its kind its position as own number and rewrites every reference
// to that kind through the table old number → new position:
//
//   subClsNoSet   classes:  lesson and member-row classes, teachers' homeroom class
//   subRomNoSet   rooms:    lesson and member-row rooms, class home rooms,
//                           subjects' used room
//   subLsnNoSet   subjects: lesson and member-row subjects, the same-day
//                           subject table (a negative A, a switched-off row,
//                           keeps its sign)
//   subTeaNoSet   teachers: lesson and member-row teachers
//   subJyuNoSet   lessons (own numbers only; their numbers live in the
//                 derived slot records, which are rebuilt)
//   subSJyuNoSet  lesson groups at positions 1..n
//
// A reference to a number no record carries, beyond the table or negative
// becomes 0. When two records carry the same own number, references go to the
// one at the higher position. A record whose own number is 0 or less takes
// its position and receives no references.
//
// Each is called after the caller opened its undo step; its all-records
// snapshots join that step (none while an undo or redo replays). The open
// detail sheets of the kind are relabelled and told to re-read (Form_DblClick),
// so a sheet of a record that is gone closes. Every procedure ends with the
// rebuild of the derived slot records, after BusyState is back to its value.
#include <cstdint>

namespace hm {

void subClsNoSet();
void subRomNoSet();
void subLsnNoSet();
void subTeaNoSet();
void subJyuNoSet();
void subSJyuNoSet(int16_t n);

}  // namespace hm
