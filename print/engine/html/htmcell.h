#pragma once
// The items of one HTML timetable cell: what one slot of the page's class,
// room or teacher shows as subject names, teacher names, class names, room
// names or lesson IDs.
//
// Every call walks the slot's entries with its own state (the previous name,
// the kind of the last entry, the previous lesson group, the common
// beginning of a compressed class or room list) and keeps nothing after it.
// Ordinary lessons write their name; a lesson group writes, with the
// elective details on (gPrnSet.Senflg 1), every member row marked at the
// placed piece, else only the rows of the page's own entity. A name equal to
// the one before it is dropped, except right after the other kind of entry.
//
// Settings in force: gPrnSet.Ryaku (the name form; outside 0..2 nothing is
// written), gPrnRun.WrapLetters (the cut width, 99 no cut), gPrnSet.Senflg
// and SenClsflg, the name-colour switches gData.UseColor… and the lesson-ID
// colour source gOpt.JidColorSrc (a value outside 0..4 reads as black).
//
// Names go into the page as text: & < > and " come out as entities, so a
// name never breaks the markup. The result may start or end with blanks.
// pageKind: 1 class, 2 room, 3 subject, 4 teacher.
#include <string>
#include <string_view>

#include "common/records.h"

namespace hm {

std::string htmCelCls(const KomaSlot& cell, const KomaSlotNo& stat, int pageEntity, int pageKind);
std::string htmCelRom(const KomaSlot& cell, const KomaSlotNo& stat, int pageEntity, int pageKind);
std::string htmCelTea(const KomaSlot& cell, const KomaSlotNo& stat, int pageEntity, int pageKind);
std::string htmCelLsn(const KomaSlot& cell, const KomaSlotNo& stat, int pageEntity, int pageKind);
std::string htmCelID(const KomaSlot& cell, const KomaSlotNo& stat, int pageEntity, int pageKind);

// A text made safe for the page's text and attribute values: & < > and "
// as their entities.
std::string fHtmEscape(std::string_view text);

}  // namespace hm
