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
#include <cstdint>

namespace hm {

void sColorAutoCls();
void sColorAutoRom();
void sColorAutoLsn();
void sColorAutoTea();
// Lesson groups by the first three characters of the name field: a run of
// equal prefixes shares one colour; each new run takes the next palette entry
// (1 after 32), except that a prefix seen before takes the colour of its
// nearest earlier group while the palette index still moves on.
void sColorAutoSJyu();

// 自動設定 (clear false) or 全クリア (clear true) of one kind, 1 classes,
// 2 rooms, 3 subjects, 4 teachers, 5 lesson groups, as one undo step that
// remembers every record of the kind. A kind without records takes no step:
// false. Switches and views are the caller's.
bool fColorKindSET(int kind, bool clear);

// The colour dialog opened on color; OK stores the chosen colour, Cancel
// leaves it. No undo step and no refresh: the callers do those.
void sColorDialog(int32_t& color);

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
