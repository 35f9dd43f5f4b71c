#pragma once
// Reader of the older timetable format (.hmd): positional blocks of items
// without a version line, read with the timetable-file tokeniser (hmetoken.h)
// and appended after the records present.
//
//   fOldDataLoad(path, selector)
//     selector: six positions, position k takes block group k when it holds
//     its letter ("H" frame, subject pairs, weekday and period labels, school
//     week; "C" classes, each also giving a room; "L" subjects; "T" teachers;
//     "S" lesson groups; "J" pieces: lessons and the placing of group pieces).
//     "HCLTSJ" is the full read: it also takes the save date and time from
//     the file's time stamp and the availability texts of the records; any
//     other selector gives every new master record a copy of SchoolGrid.
//     Returns 0, -1 for a refused file name (nothing read), 1050 for a bad
//     header, or the number of the failure that ended the read.
//
// A block is appended whole or not at all: a failure keeps the blocks read
// before it and adds nothing of the block it happened in. Own numbers and
// references are shifted by the counts present when the call began; a
// reference of 0 stays 0 and one beyond what the file gives becomes 0.
// What is read is repaired as the timetable reader repairs its files, so
// that the timetable saved from it reads back: own numbers that are negative
// or already taken become the record's index (a group's is always its
// position), and pieces that break the block rules (komablock.h) are
// repaired, the slot records then rebuilt. A group piece whose countdown
// lies outside its block, or whose block lies beyond the group's pieces,
// fails the read.
#include <cstdint>
#include <string>

#include "common/records.h"

namespace hm {

int16_t fOldDataLoad(const std::string& path, const std::string& selector);

// The availability text of a record: characters 1..96 are 12 days of 8
// periods. "0", " " or a missing character gives 0, "1".."9", "F" and "S"
// give 1, "K" gives 90; any other character leaves the cell as it was. Only
// days 1..12, periods 1..8 are written.
void sOldStrToGrid(const std::string& text, SlotGrid& grid);
// For lesson groups: only the cells whose character is "S" become 1.
void sOldSentakuToGrid(const std::string& text, SlotGrid& grid);
// True unless the text is empty or exactly 97 blanks (no availability given).
bool fOldGridGiven(const std::string& text);

}  // namespace hm
