#pragma once
// engine/edits/koma/ owns the hand operations on pieces: placing, fixing,
// regrouping, taking off and rewriting them, item changes under placed pieces,
// supervision changes, and the grid views' grab, drop, move list and pop-ups.
//
// Putting a block of a lesson or lesson group at a slot by hand as fixed
// pieces, and taking pieces off the timetable. Nothing is checked here: the
// callers ask fKomaIreCHK / fKomaIreCHKSJ (komairechk.h) and the user first.
//
// undo (16-bit): 0 pushes nothing, 1 opens a new undo step and pushes, 2
// pushes into the step the caller has opened.
//
// The take-offs keep the derived slot records in step. The placements do
// too for the block itself and for what a group placement pushes out, but
// the pieces sKomaOsidasi pushes out keep their entries: callers of both
// placements rebuild (sKomaGridSET) right after.
#include <cstdint>

namespace hm {

// Fixes n pieces of the lesson from firstPiece at (day, period..period+n-1);
// every unfixed piece sharing the lesson's class, room or teacher there
// leaves the timetable with its whole block.
void sKomaIreKakutei(int16_t undo, int16_t lesson, int16_t firstPiece, int16_t n, int16_t day, int16_t period);
// The same for a group; only what a full class, room or teacher cannot hold
// is pushed out, one unfixed block per entity and slot. The group itself is
// pushed whenever undo is 1 or 2, so that undo never leaves it beside the
// blocks it pushed out.
void sKomaIreKakuteiSJ(int16_t undo, int16_t group, int16_t firstPiece, int16_t n, int16_t day, int16_t period);

// Takes the unfixed pieces sharing the class, room or teacher at (day,
// period) off with their whole blocks (states kept, slot lists untouched).
void sKomaOsidasi(int16_t cls, int16_t room, int16_t subject, int16_t teach, int16_t day, int16_t period);

// Takes n pieces from firstPiece off (n = 0: the whole block of firstPiece);
// they become unfixed by position. day and period are not used: each piece
// is taken off where it lies.
void sKomaHazusi(int16_t undo, int16_t lesson, int16_t firstPiece, int16_t n, int16_t day = 0, int16_t period = 0);
void sKomaHazusiSJ(int16_t undo, int16_t group, int16_t firstPiece, int16_t n, int16_t day = 0, int16_t period = 0);

// Takes pieces from..to of the group off, unfixes them and rebuilds the
// derived data. Pushes nothing.
void sSJKomaReset(int16_t group, int16_t fromPiece, int16_t toPiece, int16_t spare = 0);

// Takes every piece of the lesson off and unfixes it (before a cut, delete
// or paste over it). Pushes the lesson's masters, not the lesson; its own
// Grid is left as it is.
void sJyuKomaAllHazusi(int16_t lesson);

}  // namespace hm
