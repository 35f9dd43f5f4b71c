#pragma once
// The rows of the all-details lists: an entity gets as many rows as it ever
// has lessons in one slot, and row n shows in every slot the n-th lesson
// found there — first the entity's ordinary lessons (lesson order, pieces in
// order), then for each lesson group whose piece in the slot the entity
// takes part in (found through the entity's own member rows) every member
// row marked "○" at that piece, whatever its key.
//
// The builders lay the rows of a target list into gPrnRun.AllRowList (the
// class and teacher builders also into AllRowListCls / AllRowListTea, which
// an empty target list leaves as they were); the fetch fills the lesson of
// one row in one slot. A run that draws many cells builds a PrnAllIndex
// once and takes the same elements from it instead of rescanning.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"

namespace hm {

struct AllRowRec {
  int16_t Entity = 0;  // element 0: the number of rows
  int16_t Layer = 0;
};

struct AllItemRec {
  int16_t Class = 0, Room = 0, Lesson = 0, Teach = 0;
  std::string Star;   // "☆" for a fixed piece while PRNStar is 1
  std::string Jid;    // trimmed
  int16_t SrcKind = 0;  // 1 an ordinary lesson, 2 a lesson group, 0 none
  int16_t SrcIdx = 0;
};

// Entity kinds are those of the target lists (kPrnTeach .. kPrnRoom).
void prnAllRowsCls(const std::vector<int16_t>& targets);
void prnAllRowsLsn(const std::vector<int16_t>& targets);
void prnAllRowsRom(const std::vector<int16_t>& targets);
void prnAllRowsTea(const std::vector<int16_t>& targets);
void prnAllItemCls(int16_t day, int16_t period, const AllRowRec& row, AllItemRec& item);
void prnAllItemLsn(int16_t day, int16_t period, const AllRowRec& row, AllItemRec& item);
void prnAllItemRom(int16_t day, int16_t period, const AllRowRec& row, AllItemRec& item);
void prnAllItemTea(int16_t day, int16_t period, const AllRowRec& row, AllItemRec& item);

// One lesson found in a slot: an ordinary lesson's piece, or a member row
// of a group at the group's piece.
struct PrnAllElem {
  int16_t kind = 0;   // 1 lesson, 2 group
  int16_t index = 0;  // JyugyoRec or SJyugyoRec
  int16_t piece = 0;  // the piece in the slot
  int16_t row = 0;    // the member row (groups)
};

// The elements of (entity, day, period) in order, by the plain walk.
std::vector<PrnAllElem> fPrnAllWalk(int kind, int entity, int day, int period);
// The item of an element.
void sPrnAllItemOf(const PrnAllElem& e, AllItemRec& item);

// The elements of every entity of a kind and every slot, built in one pass
// over the lessons and groups; equal to the walk.
class PrnAllIndex {
public:
  explicit PrnAllIndex(int kind);
  const std::vector<PrnAllElem>& at(int entity, int day, int period) const;

private:
  int kind_;
  std::vector<std::vector<std::vector<PrnAllElem>>> slots_;  // [entity][slot]
};

}  // namespace hm
