#pragma once
// The annual record in memory: one school year's calendar, the lessons held
// on each day, the name lists those lessons point into, the weekly timetable
// the record rests on, and the program state of harumonen. One instance,
// gNen, read and written in place by every part of the program.
//
// Day tables have elements 0..366 (day 1 is April 1 of the school year; day
// 366 exists only when February has 29 days). The old-format timetable tables
// have elements 0..600.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hm {

inline constexpr const char* kNenAppName = "harumonen";
inline constexpr int kNenDayMax = 366;
inline constexpr int kNenTtMax = 600;
inline constexpr int kNenSlotMax = 96;  // slot code (day - 1) * 8 + period
inline constexpr int kNenMemoLen = 12;

// A calendar date; the zero date (all 0) stands for a day that does not exist.
struct NenDate {
  int16_t year = 0, month = 0, day = 0;
  bool isZero() const { return year == 0 && month == 0 && day == 0; }
  friend bool operator==(const NenDate&, const NenDate&) = default;
};

// Lesson length of a day: 0 and 10 normal, 1..9 that many times five minutes.
enum NenLengthCode : int16_t {
  kNenLenNormal = 0,
  kNenLen15 = 3,
  kNenLen25 = 5,
  kNenLen30 = 6,
  kNenLen45 = 9,
  kNenLenNormal10 = 10,
};

// Status of a period (elements 1..8) and of the whole day (element 0).
enum NenPeriodStat : int16_t {
  kNenStatNone = 0,    // period: 休業; day: nothing set
  kNenStatLesson = 1,  // 授業 / lesson day
  kNenStatMixed = 2,   // day: event day with lessons (a period: also an event)
  kNenStatEvent = 3,   // 行事 / event day without lessons
  kNenStatSaturday = 8,
  kNenStatHoliday = 9,  // no school
};

struct NenMonth {
  int16_t year = 0;
  int16_t month = 0;
  std::string label;  // "2024/4"
  int16_t dayCount = 0;
};

// 計算期間: the four texts as the user set them, the three numbers derived
// from them by subKikanIndex.
struct CalcPeriod {
  std::string StartMonth, StartDay, EndMonth, EndDay;
  int16_t StartIndex = 0, EndIndex = 0, DayCount = 0;
};

struct NenRecordHead {
  int16_t year = 0;      // school year, 1901..2099
  std::string ttPath;    // timetable the record rests on
  std::string reserved;  // carried through the file
  CalcPeriod kikan;
  std::string obi;  // "帯" when the record runs the timetable in bands
  int16_t days = 0;     // of the school week, 1..12
  int16_t periods = 0;  // per day, 1..8
  std::array<NenMonth, 13> months{};  // 1 = April .. 12 = March
};

struct NenDayRec {
  int16_t length = 0;      // NenLengthCode
  int16_t monthIndex = 0;  // 1..12; 0 for a day that does not exist
  int16_t day = 0;
  int16_t weekday = 0;  // 0 Monday .. 6 Sunday
  int16_t ttDay = 0;    // day of the school week that applies; 0 or less none
  std::string memo;     // 12 characters
  std::string event;    // 12 characters
  std::array<int16_t, 17> status{};  // [0] the day, [1..8] the periods
  friend bool operator==(const NenDayRec&, const NenDayRec&) = default;
};

struct JissekiEntry {
  int16_t cls = 0;
  std::array<int16_t, 17> teacher{};  // [1..8]
  std::array<int16_t, 17> subject{};  // [1..8]
  friend bool operator==(const JissekiEntry&, const JissekiEntry&) = default;
};

struct JissekiDayRec {
  NenDate date;
  std::string source;  // timetable the day's lessons were last taken from
  int16_t reserved = 0;
  std::array<int16_t, 17> slot{};  // [0] band counter, [1..8] lesson-slot index
  int16_t entryCount = 0;
  // Element e belongs to class e of the record's class list; sized to the
  // entries in use (0..entryCount) when the day is filled or read.
  std::vector<JissekiEntry> entries;
  friend bool operator==(const JissekiDayRec&, const JissekiDayRec&) = default;
};

// The record's own name lists (elements 1..count) and the maps from the
// timetable read last into them.
struct NenNameList {
  std::vector<std::string> cls{""}, subject{""}, teacher{""};
  int16_t clsCount = 0, subjectCount = 0, teacherCount = 0;
  std::vector<int16_t> mapCls, mapSubject, mapTeacher, mapGroupSubject, mapGroupTeacher;
};

// Lesson slots of the school week, numbered 1..count in ascending slot code.
struct NenSlotTable {
  std::array<int16_t, kNenSlotMax + 1> indexOfCode{};
  std::array<int16_t, kNenSlotMax + 1> codeOfIndex{};
  int16_t count = 0;
};

enum class NenTtFormat : int16_t { None = 0, Current = 1, Old = 2 };

// What the timetable readers set each time a timetable is read; the days and
// periods of the week are those of NenRecordHead.
struct NenTtWeek {
  int16_t clsCount = 0, subjectCount = 0, teacherCount = 0, groupCount = 0;
  int16_t unplaced = 0;
  int16_t komaCount = 0;                 // old format: pieces read
  std::array<int16_t, 13> weekday{};     // [1..12] of each timetable day
  NenSlotTable slotTable;
  NenTtFormat format = NenTtFormat::None;
  int16_t made = 0;  // timetable-made flag
};

// A class, subject or teacher of an old-format timetable.
struct NenMasterRec {
  std::string name;   // 12 characters
  std::string slotText;  // 97 characters, one per slot code
  int16_t number = 0, second = 0, third = 0;
};

// A lesson group of an old-format timetable.
struct NenJyugyoRec {
  std::string name;
  std::string slotText;
  int16_t number = 0;
  int16_t blockLen = 0;
  int16_t third = 0;
  std::array<int16_t, 31> pieceSlots{};
  int16_t memberCount = 0;
  std::array<int16_t, 31> memberCls{}, memberSubject{}, memberTeacher{};
};

// A placed piece of an old-format timetable.
struct NenKomaRec {
  int16_t kind = 0;  // 2 or 3: a piece of a lesson group
  int32_t groupRef = 0;
  int16_t n1 = 0, n2 = 0;
  int16_t cls = 0, subject = 0, teacher = 0;
  int16_t slot = 0;
};

struct NenPrintFont {
  std::string name = "ＭＳ Ｐゴシック";
  int16_t size = 10;
  bool bold = false, italic = false, strike = false, underline = false;
  int16_t yOffset = 10, xOffset = 15;
};

struct NenState {
  std::string recordFile;  // "" for a new record, shown as "(新規)"
  std::string workPath;
  std::string loadedTimetable;
  int16_t modified = 0;  // 1 changed; 99 for a moment after a cancelled choice
  // Re-entry guards: the open command, the writer, the save command and the
  // timetable choice.
  bool guardOpen = false, guardWrite = false, guardSave = false, guardTtChoice = false;
  int16_t progressFrame = 0;
  int16_t currentDay = 0;
  std::string captionPrefix;  // "2024/5/13 （月）": the day windows' captions start with it
  std::array<int16_t, 9> dayStatus{};
  std::string rangeStartMonth, rangeStartDay, rangeEndMonth, rangeEndDay;
  int16_t calendarMonth = 0;
  // The month view's working copies are open, with the view's calendar mode.
  bool calWorkOpen = false;
  int16_t calWorkMode = 0;
  // What the open view holds was written by a save: its close marks the
  // record modified only when something changed since.
  bool calWorkSaved = false;
  NenPrintFont font;
  int16_t obiDefault = 0;  // Obiflg
  // Output choices, 1 chosen: by class, subject, teacher number and by month.
  std::vector<int16_t> NenSelCls, NenSelLsn, NenSelTea, NenSelMon;
};

struct NenData {
  NenRecordHead head;
  std::vector<NenDayRec> calendar, calendarWork;  // 0..366 once created
  std::vector<JissekiDayRec> jisseki, jissekiWork;
  NenNameList names;
  NenTtWeek week;
  std::vector<NenMasterRec> ttCls, ttSubject, ttTeacher, ttFourth;  // old format
  std::vector<NenJyugyoRec> ttGroups;
  std::vector<NenKomaRec> koma;
  NenState st;
};

inline NenData gNen;

// Allocates the old-format tables (elements 0..600, every field empty) and
// creates the two working copies afresh (elements 0..366).
void subNenTableInit();

// Creates the record's calendar and lesson records afresh, every day zero.
void sNenRecordClear();

}  // namespace hm
