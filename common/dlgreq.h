#pragma once
// What a command hands to a dialog of another window before it shows it:
//
//   gRowEdit  the row-edit chain (行編集 of the lesson table and of the
//             group editor's member grid): the row's class, room, subject,
//             teacher, piece marks and the word after them, whether it is a
//             lesson (0) or a member row (1), the group (0 for a lesson) and
//             the lesson index or member-row number
//   gSNameReq the lesson-group registration chain (its naming dialog
//             first): the names and the number of units it offers, the group
//             and its mode (0 new group, 1 change, 8 a meeting, 9 a new school
//             event, 10 a changed one); Result is set to 0 by a caller that
//             reads it and becomes non-zero when the user cancelled (1 in the
//             naming step, 2 in the teacher step, 4 in the class step), the
//             chain having undone the caller's undo step
//   gChkList  the work lists of the chain's choice steps: per teacher and per
//             class (index = record index) its order number and tick; the
//             caller that reads the ticks erases the lists when done
#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"

namespace hm {

struct RowEditReq {
  SRow Rec{};
  int16_t Kind = 0;
  int16_t Group = 0;
  int16_t Row = 0;
};
inline RowEditReq gRowEdit;

struct SNameReq {
  std::string Name, Ryaku1, Ryaku2;
  int16_t Tani = 0;
  int16_t Group = 0;
  int16_t Mode = 0;
  int16_t Result = 0;
};
inline SNameReq gSNameReq;

// One entry of a choice list: in a work list Jun is the order number (0 =
// none) and Chk 1 when ticked; in an ordered result list No is the record.
struct JunRec {
  int16_t No = 0;
  int16_t Jun = 0;
  int16_t Chk = 0;
  int16_t Cnt = 0;
};

struct JunLists {
  std::vector<JunRec> TeachChk;
  std::vector<JunRec> ClassChk;
};
inline JunLists gChkList;

}  // namespace hm
