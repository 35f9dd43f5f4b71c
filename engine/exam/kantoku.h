#pragma once
// The sharing of exam supervision: for every chosen class (SenListC) and
// every exam period of it one unplaced single-piece lesson of the subject
// 試験監督, taught by one of the chosen teachers (SenListT). Two methods:
//
//   sKantokuGenteiSET  restricted: class by class, the teachers in turn, first
//                      those who taught the class and are not the most
//                      loaded, then its grade's, at last anyone
//   sKantokuSET        spread: slot by slot, an equal quota per teacher
//                      spread over the days, teachers who taught the class
//                      preferred, never the same class twice running
//
// No random numbers: the same data give the same duties. The loads, pairs
// and the taught relation are kept in a table built once per run and updated
// with every lesson made; fKantokuCountsCHK compares it with a rescan.
#include <cstdint>

namespace hm {

// The subject 試験監督, found by trimmed name or appended; its index.
int16_t fKantokuLessonSET();

void sKantokuSET();
void sKantokuGenteiSET();

// Candidate tests and the load score, from the records as they are (each
// builds the counts afresh; the methods use their running table).
int16_t fKantokuKohoCHK(int16_t t, int16_t c);
int16_t getKantokuTEN(int16_t t, int16_t c);
int16_t fKantokuGenteiCHK(int16_t t, int16_t c, int16_t k);

// The score ceiling and floor of the restricted method.
struct KantokuBounds {
  int16_t Ceil = 0, Floor = 99;
};
inline KantokuBounds gKantokuBounds;

// True when the counts a run kept equal a rescan of the records (tests).
bool fKantokuCountsCHK();

}  // namespace hm
