#pragma once
// The lesson-deletion wizard (授業削除) without its windows: which teachers,
// subjects and classes can be ticked in its three steps, the labels, and
// the deletion itself. The chosen lists are gJunList.JunTea, JunLsn and
// JunCls, laid out by index (JunModel::fHandOverByIndex): element i is
// chosen when its ChkFlg is 1.
//
//   std::vector<bool> ok = fJDelClassesTickable();   // class step
//   int gone = sJyugyoDelete();                      // one undo step
#include <string>
#include <vector>

#include "common/junlist.h"
#include "common/records.h"

namespace hm {

// Whether entry i (1..count) of a by-index result list is chosen; outside
// the list nothing is.
bool fJDelChosen(const std::vector<SenItem>& list, int i);

// Tickable items, indexed 1..count (element 0 unused): teachers with a
// lesson; subjects of a lesson of a chosen teacher; classes of a lesson of a
// chosen teacher and a chosen subject. References outside the tables count
// for nothing.
std::vector<bool> fJDelTeachersTickable();
std::vector<bool> fJDelSubjectsTickable();
std::vector<bool> fJDelClassesTickable();

// Whether the lesson's class, subject and teacher were all chosen. A
// reference outside 1..count of its table never matches.
bool fJDelMatch(const JyugyoRec& r);

// The labels: the chosen teachers each followed by "、" (" A、B、"), and
// those followed by the chosen subjects (" A、B、X、Y") for the class step.
std::string fJDelLblTeach();
// The subject step's label: the chosen teachers joined by "、" (" A、B").
std::string fJDelLblTeachers();
std::string fJDelLblTeachLessons();

// Deletes every matching lesson in one undo step that records all lessons
// first (it exists and the data counts as changed even when nothing
// matched); the rest close up in their order, element 0's IDs are blanked,
// the slot records are rebuilt and the open views refreshed. Returns how
// many lessons went.
int sJyugyoDelete();

}  // namespace hm
