#pragma once
// What the exam check lists read and write, without their windows:
//
//   exam subjects (frmTSLessonSEL)   the subjects offered to a grade, the
//                                    subjects of a reopened group ticked,
//                                    the chosen subjects written into the
//                                    group's rows and names, the standby
//                                    teachers preset in SenWorkT
//   standby teachers (frmTSTeachSEL) the teachers of a reopened group ticked,
//                                    the chosen teachers written into the rows
//   supervising teachers (frmTTeachSEL) everyone ticked but 担任 and ダミー
//
// The group is the one the exam sheet handed over (gShiken.TestSJyuInfo).
#include <cstdint>
#include <vector>

#include "common/senlist.h"

namespace hm {

// The source data show subject s taught to class c / teacher t teaching
// subject s to class c (a lesson, or the rows of one lesson group).
int16_t fKamokuJyugyoCHK(int16_t c, int16_t s);
int16_t fTeachTantouCHK(int16_t t, int16_t c, int16_t s);
// The subject teachers of grade entry g for subject s (at most 120).
void sKamokuTeachSET(int g, int16_t s);

// The grade entry whose exam class is the class of the group's row 1; 0 none.
int fShikenSelGrade(int16_t group);

// Subjects offered (element k for subject k): in a timetable without lessons
// only those the grade was taught, unless fewer than 4 are.
std::vector<bool> fTSLessonOffer(int16_t group);

// The subjects (teachers) of the rows of the reopened group ticked, unless
// ticked already; nothing for a new group.
void sTSLessonReopenTick(std::vector<SenItem>& w, int16_t& n);
void sTSTeachReopenTick(std::vector<SenItem>& w, int16_t& n);

// The exam subjects chosen (ordered choice, element 0 the count, cut to 40):
// rows, names and marks of the group, SenWorkT prepared for the standby
// teachers.
void sTSLessonWrite(const std::vector<SenItem>& chosen);
// The standby teachers chosen: the rows' teachers, further rows filled from
// the row above.
void sTSTeachWrite(const std::vector<SenItem>& chosen);

// The supervising teachers' list at opening: all ticked in teacher order but
// the names exactly 担任 and ダミー.
void sTTeachPreTick(std::vector<SenItem>& w, int16_t& n);

}  // namespace hm
