#pragma once
// Writers of the name text files, the text output kinds 32 to 35: the chosen
// classes, rooms, subjects or teachers, one line each in the format the name
// readers take back (nameread.h), fields joined by ",", texts trimmed and
// quoted only when they hold a comma or a double quote (fNameFieldText), CR
// LF line ends, the system's Japanese code page.
//
//   class    7 fields  comment, name, short 1, short 2, grade, homeroom-teacher
//                      text, colour
//   room     9 fields  comment, name, short 1, short 2, grade, capacity, spare
//                      text, person in charge, colour
//   subject  9 fields  group, name, short 1, short 2, grade, used room's name,
//                      extra text, colour, empty; then, on request, one line
//                      per lesson group: empty, name, short 1, short 2, three
//                      empty fields, colour, empty
//   teacher 12 fields  name, short 1, short 2, department, grade, homeroom
//                      class name, duties, part-time mark ("常勤" empty), memo,
//                      attributes (非常勤, 連続可, 休憩不要 joined), colour, memo
//
// list is an ordered list as the target windows fill it: element 0 the number
// n of entries, 1..n the record indices in output order. With preview = 1 the
// file is the text preview file (pvfile.h), asked for by nobody, and preview
// is set back to 0 however the run ends; otherwise the save dialog
// proposes defaultName and a done message follows the write. The file is
// replaced as a whole or not at all. Failures are shown in critical boxes.
//
// Result: 0 written, -1 the dialog was cancelled (nothing written or shown),
// else the error number of the failed write. The text-output window shows the
// preview file after a preview that returned 0.
#include <cstdint>
#include <string>
#include <vector>

namespace hm {

// The file name the save dialog proposes for output kinds 32 (classes), 33
// (rooms), 34 (subjects) and 35 (teachers); "" for any other kind.
const char* fNameOutFile(int kind);

int csvClsName(const std::string& defaultName, const std::vector<int16_t>& list, int16_t& preview);
int csvRomName(const std::string& defaultName, const std::vector<int16_t>& list, int16_t& preview);
// elective = 1: every lesson group follows the subjects, whatever was chosen.
int csvLsnName(const std::string& defaultName, const std::vector<int16_t>& list, int16_t& preview,
               int16_t elective);
int csvTeaName(const std::string& defaultName, const std::vector<int16_t>& list, int16_t& preview);

}  // namespace hm
