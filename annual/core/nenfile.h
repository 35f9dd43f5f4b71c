#pragma once
// The annual record file (.hmj; an annual plan .hmn has the same format):
// the writer, the reader that then re-reads the record's timetable, the
// building of the name lists from a timetable, the core of the save commands
// and the choice of a timetable. Code page 932, CR LF, items separated by
// commas, texts in double quotes (a double quote inside is written "＂"),
// dates as #yyyy-mm-dd#.
#include <cstdint>
#include <string>
#include <vector>

namespace hm {

// The whole record as the file's text (UTF-8; CR LF line ends).
std::string fNenFileText();
// Writes the record to the working path through a temporary file. 0, 1 while
// another write runs, else the error number after its message; the old file
// stays as it was on a failure. Clears the modified flag on success.
int subNenFileWrite();
// Reads the record file named by the working path, then its timetable, and
// builds the name lists. The working path is "" afterwards when the record
// could not be read, when the choice of a missing timetable was cancelled, or
// when the timetable could not be read; the record in memory is then the one
// before.
void subNenFileRead();
// The save commands: "" asks for a name (上書き保存 passes the record's file).
// True when written.
bool fncNenFileSave(const std::string& fileName);
// Lets the user choose a timetable and reads it; the modified flag is 99
// when the choice was cancelled.
void subNenJikanSelect();
// Brings the name lists and the five maps up to date with the timetable read
// last.
void subNenListBuild();
// "G(数学、理科)" and "(山田、佐藤)": a lesson group's combined subject and
// teacher names.
std::string fncNenGroupLessonName(int group);
std::string fncNenGroupTeacherName(int group);
// The index of a name in a name list (first match from 1), appending it when
// it is not there; 0 when the list is full (16-bit count).
int16_t fNenListIndex(std::vector<std::string>& names, int16_t& count, const std::string& name);
// Reads the timetable at path with the reader its name calls for, then builds
// the lists.
void sNenTimetableLoad(const std::string& path);

}  // namespace hm
