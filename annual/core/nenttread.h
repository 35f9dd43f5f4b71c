#pragma once
// The timetable files an annual record rests on, read into harumonen's own
// tables: the current format (.hme, versions 2000..2004) into NenTtData, the
// old format (.hmd) into the old-format tables of nendata.h. Both set the
// timetable week (counts, week shape, weekdays, lesson slots). A read goes
// into fresh tables and replaces the tables in memory only when the whole
// file was read, so a damaged file leaves the timetable read before intact.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "annual/core/nendata.h"
#include "common/records.h"

namespace hm {


struct NenTtHead {
  std::string saveDate, saveTime;
  std::array<int16_t, 7> levels{};  // [1..6]
  std::string schoolName, ttName;
  int16_t lunch = 0;
  int16_t days = 0;
  std::array<std::string, 15> dayLabels;  // [1..14]
  int16_t periods = 0;
  std::array<std::string, 17> periodLabels;  // [1..16]
  SlotGrid week{};
  int16_t comboCount = 0;
  std::vector<std::array<int16_t, 4>> combos;  // rows 0..comboCount
  std::array<int16_t, 7> options{};
};

// A class, room or subject.
struct NenTtMasterRec {
  int16_t number = 0;
  std::string name;            // 16
  std::string ryaku1, ryaku2;  // 4 each
  std::string marks;           // 6
  int16_t second = 0, third = 0;
  int16_t sheet = 0;
  std::string text1, text2, text3;
};

struct NenTtTeachRec {
  int16_t number = 0;
  std::string name, ryaku1, ryaku2, marks;
  int16_t homeroom = 0, capacity = 0, sheet = 0;
  int16_t renzoku = 0, dayLimit = 0, mask = 0;
  std::string grade, department, homeroomName, duties, partTime, packed;
};

struct NenTtPieces {
  int16_t count = 0;  // 0..36
  std::array<int16_t, 37> block{}, day{}, period{}, state{}, marker{};
};

struct NenTtMember {
  int16_t cls = 0, room = 0, subject = 0, teacher = 0;
  std::string marks;  // 32
  std::string text;   // 16
};

struct NenTtGroupRec {
  int16_t number = 0;
  std::string name, ryaku1, ryaku2;
  int16_t fileValue = 0;
  int16_t rowCount = 0;  // 0..50; rows 1..rowCount are the members
  std::vector<NenTtMember> rows;  // 0..rowCount
  NenTtPieces pieces;
};

struct NenTtLessonRec {
  int16_t number = 0;
  std::string id, id2, ryaku;
  int16_t fileValue = 0;
  int16_t cls = 0, room = 0, subject = 0, teacher = 0;
  std::string marks;
  NenTtPieces pieces;
};

// One slot of one class: entries 1..count (a lesson or lesson group index),
// their block-head markers, first pieces and KomaStat (below 30 a lesson).
struct NenKomaCell {
  std::array<int16_t, 22> v{};  // [0] count, [f] index, [11 + f] marker
  std::array<int16_t, 11> first{};
  std::array<uint8_t, 11> stat{};
  std::array<int16_t, 6> six{};
};

struct NenTtData {
  NenTtHead head;
  std::vector<NenTtMasterRec> cls, room, subject;  // 0..n + 1
  std::vector<NenTtTeachRec> teacher;
  std::vector<NenTtGroupRec> groups;
  std::vector<NenTtLessonRec> lessons;
  int16_t clsCount = 0, roomCount = 0, subjectCount = 0, teacherCount = 0, groupCount = 0, lessonCount = 0;
  // Class placements: [class 0..n + 1][slotIndex(day, period)].
  std::vector<std::array<NenKomaCell, kSlotCount>> clsPlace;
};

inline NenTtData gNenTt;

// Reads a current-format timetable. 0 after a complete read; 1 while a read
// is under way (nothing done); else the error number, after its message
// (title "エラー"; Retry for a disk that is not ready reads again). After a
// failure the tables and the week stay as they were and the working path is
// emptied.
int fncNenJikanLoad(const std::string& path);
// Counts the pieces of the tables in memory (total and unplaced).
void subNenKomaCount();
// The school-week text parsed for the head's days and periods; 0 or 9 when a
// day or period lies outside the grid.
int fncNenStrToGrid(std::string_view text, int16_t days, int16_t periods, SlotGrid& out);
// Numbers the lesson slots of the school week 1..S in ascending slot code.
void sNenSlotTableSET(const std::function<bool(int day, int period)>& isSlot);
// Weekday 0..6 of a day label ("月"/"mon" … "日"/"sun"), else (d − 1) mod 7.
int fNenLabelWeekday(const std::string& label, int d);

// Reads the old-format timetable named by the working path (a path ending in
// ".hme" goes to fncNenJikanLoad). After a failure, with its message, the
// working path is empty and the tables stay as they were.
void subNenJikanOldLoad();

}  // namespace hm
