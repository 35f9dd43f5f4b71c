#pragma once
// Texts and lookups the views draw into tiles and slots: the tooltips of
// class, room and teacher headings, the label of a lesson-group piece, the
// subject or class shown in a slot of a master tile, and the clean-up of a
// four-item choice of cell contents.
#include <cstdint>
#include <span>
#include <string>

namespace hm {

// "" for an index outside 1..count.
std::string fClassTipText(int16_t cls);
std::string fRoomTipText(int16_t room);
std::string fTeachTipText(int16_t teach);

// Label of piece p of group g in the slot of teacher t, class c or room r
// (the first of them that is set): the subjects of the member rows that take
// part, named as SSName chooses, else the group's name.
std::string fSentakuKomaName(int16_t g, int16_t p, int16_t t, int16_t c, int16_t r);

// Subject (fKomaLessonGet) or class (fKomaClassGet) of a slot entry: entry
// index e, its KomaStat s, the first piece p of its block; for a group the
// first member row in piece p whose field of kind k (1 class, 2 room,
// 3 subject, 4 teacher) is x. The marker is accepted and not used. 0 = none.
int16_t fKomaLessonGet(int16_t e, int16_t s, int16_t p, int16_t marker, int16_t k, int16_t x);
int16_t fKomaClassGet(int16_t e, int16_t s, int16_t p, int16_t marker, int16_t k, int16_t x);

// a[1..4]: later repeats of a positive value become 0; a[0] := how many
// positive values remain.
void sPrnFlgUniq(std::span<int16_t, 5> a);

}  // namespace hm
