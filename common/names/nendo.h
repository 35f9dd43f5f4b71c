#pragma once
// The year change 年度変更（持ち上がり）: the classes of the top grade leave,
// every other class with a grade moves up one grade (its grade text and the
// first grade digit of its three names), rooms with a grade follow, teachers
// move with their grade (the leaving grade's teachers go to the lowest grade)
// and keep their homeroom class by its new name; then the number of classes
// the new lowest grade gets is asked, and that many classes and rooms are put
// first in the lists. At the end the user may delete all lessons and lesson
// groups.
//
// The main window's command frames the call (common/kantancmd.h): the undo
// memory is off while it runs, and the slot grids are rebuilt and the views
// refreshed afterwards, also after a stop.
//
// The answer is checked before anything changes: a whole number the lists can
// still take (0 or less creates nothing), anything else is refused with a
// message and asked again. A stop or Cancel before that point leaves the data
// and the undo memory as they were, grades an automatic detection filled in
// included.
#include <string>

namespace hm {

void NendoCHG();

// The text with its first digit-like character (1-9, １-９, Ⅰ-Ⅸ) advanced
// by one in the same form: 9 → 0, ９ → ０, Ⅸ → Ⅹ. Later characters and a
// text without such a character stay as they are.
std::string fGakunenUpStr(const std::string& s);

}  // namespace hm
