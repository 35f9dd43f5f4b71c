#pragma once
// The last step of the new-lesson wizard without its window: the pairs of
// chosen teachers and subjects, the classes each pair takes by the shares
// the user gave, the room of every new lesson, the new lesson records with
// their pieces (single or in blocks) and their creation in one undo step.
// The chosen lists are the result lists of junlist.h (gJunList); the unit count
// of a subject is gJunList.SenJisu.
//
//   std::vector<NewLesson> v = fNewLessonPlan(fShareAnswer(answer, nC).shares);
//   sNewLessonsCreate(v, block);   // one undo step; slots and views rebuilt
#include <cstdint>
#include <string>
#include <vector>

#include "common/junlist.h"
#include "common/records.h"
#include "platform/text.h"

namespace hm {

// The trimmed name of record i of a master table of cnt records; empty
// outside the table.
template <class T>
std::string fJunName(const std::vector<T>& tbl, int cnt, int i) {
  return i >= 1 && i <= cnt && i < static_cast<int>(tbl.size()) ? Trim(tbl[static_cast<std::size_t>(i)].Name.view())
                                                                  : std::string{};
}

struct NewLesson {
  int16_t Teach = 0, Lesson = 0, Room = 0, Class = 0, Units = 0;
  bool operator==(const NewLesson&) const = default;
};

// Whether the shares question is asked: several teachers, one subject,
// several classes.
bool fSharesAsked(int nT, int nS, int nC);
// The largest unit count among the chosen subjects (the block lengths
// offered: 2 above 1, 3 above 2).
int fNewLessonMaxUnits();
// The room of a new lesson of pair l (from 1) for class c: the pair's chosen
// room, else the subject's room, else the room named like the class, else
// the room numbered like the class (0 when there is none).
int16_t fNewLessonRoom(int l, int16_t subject, int16_t cls);
// The lessons to create, pair by pair and class by class.
std::vector<NewLesson> fNewLessonPlan(const std::vector<int16_t>& shares);
// One record: the school week, IDs from the subject's names, units pieces
// marked "○", in blocks of `block` (2 or 3) as far as they go.
JyugyoRec fNewLessonRec(const NewLesson& n, int block);
// Appends the lessons in one undo step, blanks element 0's IDs, rebuilds the
// slot records and the remaining pieces and refreshes the open windows.
// NewTani holds the units of the last lesson made. Returns the index of the
// last lesson (NewJyuRow).
int16_t sNewLessonsCreate(const std::vector<NewLesson>& lessons, int block);

// The labels of the chosen teachers: with their subjects (the subject and
// room steps: " A(X)、B(X)") and with subjects and rooms (" T1(S:R1)、T2(S:R2)").
std::string fLblTeachSubjects();
std::string fLblTeachRooms();

}  // namespace hm
