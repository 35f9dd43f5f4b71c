#pragma once
// The automatic colouring of classes, rooms, subjects and teachers, one rule
// for the whole program (the tile lists, the colour window, the set-up and
// import windows all call it under their own names).
//
// Classes and rooms: a grade text (trimmed) equal to one of the grade names
// 1..19 gives that grade's colour; the rest are coloured by runs of the first
// character of the name field in list order, palette 1, 2, ... 32, then 1
// again. A character that returns after another run starts a new run.
// Subjects and teachers: the subject group / department (trimmed) gives a
// palette colour per distinct text in order of first appearance (from the
// 32nd text on every new text takes palette 32); the rest continue with name
// runs after the last group colour.
//
// Each works on records 1..count of its kind, takes no undo step, sets no
// switch and refreshes nothing.
namespace hm {

void sColorAutoCls();
void sColorAutoRom();
void sColorAutoLsn();
void sColorAutoTea();

// The names the set-up and import windows know them by.
inline void subClsColorSET() { sColorAutoCls(); }
inline void subRomColorSET() { sColorAutoRom(); }
inline void subClsRomColorSET() {
  sColorAutoCls();
  sColorAutoRom();
}
inline void subLsnColorSET() { sColorAutoLsn(); }
inline void subTeaColorSET() { sColorAutoTea(); }

}  // namespace hm
