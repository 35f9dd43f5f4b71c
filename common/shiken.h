#pragma once
// What an exam timetable (試験時間割) keeps of the timetable it was derived
// from: per grade its classes and the class and room made for its exam
// timetable, and copies of the lessons and lesson groups of the source, from
// which the exam workflow learns which teacher taught which class.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"

namespace hm {

constexpr int kShikenGrades = 21;      // grades 0..20, numbered as GakunenName
constexpr int kShikenClassMax = 120;   // classes one grade's lists hold

// A count followed by up to 120 indexes (element 0 unused).
struct ShikenList {
  int16_t Cnt = 0;
  std::array<int16_t, kShikenClassMax + 1> Idx{};
};

struct ShikenRec {
  int16_t Used = 0;       // 1: the grade has classes and no exam class yet
  std::string Gakunen;    // trimmed grade name
  ShikenList Cls;         // the grade's classes, in class order
  ShikenList KTea;        // teachers who taught the exam subject being chosen to the grade
  int16_t ShikenCls = 0;  // the grade's exam class, 0 none
  int16_t ShikenRoom = 0; // the grade's exam room, 0 none
};

// What the exam sheet hands to the exam-subject and standby-teacher dialogs
// about the exam-period group being edited.
struct TestSJyuInfoRec {
  int16_t SJyuNo = 0;     // the group
  int16_t Existing = 0;   // 1: reopened, 0: just created
  int16_t ReopenNo = 0;   // the group when reopened, else 0
  int16_t KomaCnt = 0;    // its piece count
  std::string Name, Ryaku1, Ryaku2;  // trimmed
};

struct ShikenState {
  std::array<ShikenRec, kShikenGrades> ShikenGakunen{};
  // Element k (1..n) a copy of lesson / group k of the source timetable;
  // element 0's No holds n.
  std::vector<JyugyoRec> MotoJyugyo;
  std::vector<SJyugyoRec> MotoSJyugyo;
  TestSJyuInfoRec TestSJyuInfo;
  // The class the next exam sheet shows, set by the overview before it opens
  // one.
  int16_t OpenClass = 0;
};
inline ShikenState gShiken;

}  // namespace hm
