#pragma once
// Texts and lookups the views draw into tiles and slots: the tooltips of
// class, room and teacher headings, the label of a lesson-group piece, the
// subject or class shown in a slot of a master tile, and the clean-up of a
// four-item choice of cell contents.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hm {

// "" for an index outside 1..count.
std::string fClassTipText(int16_t cls);
std::string fRoomTipText(int16_t room);
std::string fTeachTipText(int16_t teach);

// Label of piece p of group g in the slot of teacher t, class c or room r
// (the first of them that is set): the subjects of the member rows that take
// part, named as SSName chooses, else the group's name.
std::string fSentakuKomaName(int16_t g, int16_t p, int16_t t, int16_t c, int16_t r);

// The members of piece position pos of group g that concern one entity, as a
// sheet cell's second line prints them. sSJTeachDisp: the teachers of the
// rows whose class (kind 1), room (2) or subject (3) is x; sSJClassDisp: the
// classes of the rows whose room (2), subject (3) or teacher (4) is x; any
// other kind gives nothing. Each is named by short name 2, else short name 1
// (each trimmed, skipped when empty or "新規"), else the name; a second one
// follows a black ","; a third matching row ends the list with a black ","
// and "他". A name is in its record's colour while that kind's colour switch
// is on, else black.
struct NameRun {
  std::string text;
  int32_t color = 0;
};
std::vector<NameRun> sSJTeachDisp(int16_t g, int16_t kind, int16_t x, int16_t pos);
std::vector<NameRun> sSJClassDisp(int16_t g, int16_t kind, int16_t x, int16_t pos);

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
