#pragma once
// The cell texts of the text writers: what one entity's slot shows for one
// item (subject, class, room or teacher names, or lesson IDs).
//
// celJyu… take the cell as ordinary lessons (every entry a lesson), celSen…
// as the lesson group of its first entry (its piece from the entry's marker);
// the caller chooses by the KomaStat of entry 1 (below 29 lessons). Both put
// the cell lead (gPrnRun.TextPrefix) in front once and give "" for a cell
// with nothing to show. celMix… walk every entry by its own state, lessons
// and groups mixed (the cells of rooms and subjects), put no lead in front and
// return the text as joined, blanks at its ends included.
//
// Settings in force (the text set's values while a text writer runs):
// gPrnSet.Ryaku (a name form outside 0..2 gives no names), gPrnRun.WrapLetters
// (the cut width), gPrnSet.Letters, Senflg, SenClsflg, SenMeiflg and
// gTxtSet.SenUchiflg.
//
// Item codes: 1 teacher, 2 subject, 3 class, 4 room. Row kinds (the entity
// whose line is written): 1 class, 2 room, 3 subject, 4 teacher.
#include <cstdint>
#include <string>

#include "common/records.h"

namespace hm {

std::string celJyuCls(const KomaSlot& cell);
std::string celJyuRom(const KomaSlot& cell);
std::string celJyuLsn(const KomaSlot& cell);
std::string celJyuTea(const KomaSlot& cell);
std::string celJyuID(const KomaSlot& cell);

std::string celSenCls(const KomaSlot& cell, int rowEntity, int rowKind);
std::string celSenRom(const KomaSlot& cell, int rowEntity, int rowKind);
std::string celSenLsn(const KomaSlot& cell, int rowEntity, int rowKind);
std::string celSenTea(const KomaSlot& cell, int rowEntity, int rowKind);
std::string celSenID(const KomaSlot& cell, int rowEntity, int rowKind);

// The member text of group for one piece, without the lead: the item's
// names of the member rows marked at piece, joined by "、" or as a
// compressed class list; for the subject item with the group's name.
std::string celSenUchiwake(int group, int item, int piece, int rowKind, int rowEntity);

std::string celMixCls(const KomaSlot& cell, const KomaSlotNo& stat, int rowEntity, int rowKind);
std::string celMixRom(const KomaSlot& cell, const KomaSlotNo& stat, int rowEntity, int rowKind);
std::string celMixLsn(const KomaSlot& cell, const KomaSlotNo& stat, int rowEntity, int rowKind);
std::string celMixTea(const KomaSlot& cell, const KomaSlotNo& stat, int rowEntity, int rowKind);
std::string celMixID(const KomaSlot& cell, const KomaSlotNo& stat, int rowEntity, int rowKind);

}  // namespace hm
