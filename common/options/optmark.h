#pragma once
// The options the timetable file holds (its OPTION: lines: 試行方針, the
// class and teacher conditions, the band timetable, the masks, the same-day
// table, the lesson-ID numbering), and the colour switches and colours of the
// lists, are part of the timetable. A user's change
// to one of them, in whichever option window, marks the timetable changed,
// so a close or a command that replaces the data asks before it is lost; a
// change to an option kept only in the settings store marks nothing.
//
// OptFileWatch spans one user action (a click, a box's stored entry, a set
// chosen): it notes those parts of the file at its start and marks
// DataChanged (and the program's own mark, gEdition.fileChanged) at its end
// when they differ.
#include <string>

namespace hm {

// Marks the timetable changed by a user's change to what its file holds:
// DataChanged, and the program's own mark.
void sFileChangeMark();

class OptFileWatch {
public:
  OptFileWatch();
  ~OptFileWatch();
  OptFileWatch(const OptFileWatch&) = delete;
  OptFileWatch& operator=(const OptFileWatch&) = delete;

private:
  std::string before_;
};

}  // namespace hm
