#pragma once
// Readers of the name text files: one entity per line, fields cut at commas
// of either width outside a quoted field (see fNameLineFields), in the system's
// Japanese code page. Each reader appends one record per non-empty line after
// the records held (a caller that replaces a kind sets its count to 0 first)
// and reports its own failures in critical message boxes; the result only
// tells the caller whether the whole file was read. The current folder is the same afterwards.
//
//   class    comment, name, short 1, short 2, grade, homeroom-teacher text,
//            colour (a line of one field is the name)
//   subject  subject group, name, short 1, short 2, grade, used room by
//            name, extra text, colour (one field: group and name)
//   room     comment, name, short 1, short 2, grade, capacity, spare text,
//            person in charge, colour (one field: comment and name)
//   teacher  name, short 1, short 2, department, grade, homeroom class name,
//            duties, three attribute or memo fields, colour; a field holding
//            nothing but the words 非常勤, 連続可 and 休憩不要 sets those
//            attributes, any other is memo text
//
// Every appended record starts from the blank template, takes the school's
// level marks and a copy of the school week, its index as own number, and
// short names from its name when they are empty. After the file (also after a
// read error) the kind's derived slot records hold at least count + 1 rows.
// A read error keeps the records before the failing line and the failing
// line's record with the fields read before the failure.
#include <cstdint>
#include <string>

namespace hm {

enum : int16_t { kNameReadDone = 0, kNameReadOpenFailed = 1, kNameReadFailed = 2 };

// alsoRooms = 1: every class line appends a room of the same names too, with
// the homeroom-teacher text as person in charge.
int16_t csvClsNameGET(const std::string& path, int16_t alsoRooms);
// Rooms are read before subjects: the used room is found among the rooms
// held, from the last one back.
int16_t csvLsnNameGET(const std::string& path);
int16_t csvRomNameGET(const std::string& path);
// Afterwards every teacher is linked to the first class whose name equals its
// homeroom class name (both trimmed and made half-width), when classes exist.
int16_t csvTeaNameGET(const std::string& path);

}  // namespace hm
