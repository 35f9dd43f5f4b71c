#pragma once
// Section import: the classes, rooms, subjects or teachers (and with them,
// if asked, the lesson groups and lessons) of another timetable file (.hme),
// appended after the records present.
//
//   fDataPartLoad(path, selector)
//     selector: six positions, position k takes its section when it holds
//     its letter: "H" save date and time, frame and same-day subject table;
//     "C" classes; "R" rooms; "L" subjects; "T" teachers; "J" lesson groups
//     and lessons. Returns 0, 1 while another import runs (nothing done), or
//     the number of the failure that ended the read after its message.
//
// Appended records get a copy of the current SchoolGrid and the school's
// level marks; colours come from the file. Own numbers are shifted by the
// count of their kind present before the call, references by the count of
// the kind they name when that kind is imported in the same call; a
// reference of 0, one to a kind not imported and one beyond what the file
// gives become 0. The option lines of the file are read and dropped: the
// current options stay. A section is appended whole or not at all; the
// sections before a failure stay. After a complete read every teacher whose
// HomeClassName names a class gets that class as HomeClass and the class the
// teacher's name as Tannin. No derived slot record is rebuilt; the caller
// refreshes.
#include <cstdint>
#include <string>

namespace hm {

int16_t fDataPartLoad(const std::string& path, const std::string& selector);

// True while a section import runs (it yields while a message box is open).
inline bool PartLoadGuard = false;

}  // namespace hm
