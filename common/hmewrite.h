#pragma once
// The timetable file (.hme, format version 2000): the writer.
//
// The whole timetable goes out as one text, built in memory and written in
// one go through a temporary file that replaces the old file only when it
// was written completely, so a failed save leaves the previous file as it
// was. Line layout, in order: the header line; HEAD:, OPTION:, CLASS:, ROOM:,
// LESSON:, TEACH:, SJYUGYO:, JUGYO:; the derived slot records J-CLASS:,
// J-Room:, J-Lesson:, J-Teach:. Every table is written from element 0. Items
// are separated by single commas, lines end in CR LF (the last one too),
// texts stand in double quotes without escapes; a double quote inside a text
// is written as the full-width "＂" so that it cannot end the item. The file
// is code page 932.
#include <string>

namespace hm {

// Writes the timetable to path. 0 when written completely, 1 when another
// save was still under way (nothing done), else the error number of the
// failure, after its message (Retry for a disk that is not ready or a refused
// write runs the whole write again). Clears DataChanged on success. While the
// release-all option set is chosen, the previous set is restored first (with
// a message) and its options are written.
int fDataSave(const std::string& path);

// The file's text (UTF-8, CR LF line ends) for the data in memory. Like every
// save it writes the carrier cells and the element-0 colour switches into the
// records in memory and sets SaveDate and SaveTime. A save (not forBackup)
// first makes the data what reopening the file gives back, so that the first
// save already reads back unchanged: names and lesson IDs flattened, the
// texts derived from other records (homeroom teachers, home-class names,
// lesson types, element 0) recomputed, references outside their tables set
// to 0 and the pieces of lessons and groups the reader would take off taken
// off, the block rules of komablock.h kept; the slot records are rebuilt
// when a piece changed (and the open views refreshed by fDataSave). forBackup
// changes nothing of that and keeps line breaks inside names and lesson IDs
// (only trimmed).
// Returns 0, or kErrHmeSubscript (9) when a count in memory lies outside its
// table (text is then incomplete).
int fHmeText(bool forBackup, std::string& text);

// The OPTION: lines the file would hold for the options in memory, the two
// switches its teacher 0 and room 0 lines carry, and the lists' colour
// switches and colours, as text to compare: what the settings windows change
// in the timetable, not only in the settings store.
std::string fHmeOptionText();

// True while fDataSave runs (its message box may be open).
bool fDataSaveBusy();

}  // namespace hm
