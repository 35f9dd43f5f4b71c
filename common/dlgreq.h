#pragma once
// What a command hands to a dialog of another window before it shows it:
//
//   gRowEdit  the row-edit chain (行編集 of the lesson table and of the
//             group editor's member grid): the row's class, room, subject,
//             teacher, piece marks and the word after them, whether it is a
//             lesson (0) or a member row (1), the group (0 for a lesson) and
//             the lesson index or member-row number
//   gSNameReq the lesson-group naming dialog: the names and the number of
//             units it offers, the group and its mode (8 = a meeting)
#include <cstdint>
#include <string>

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
};
inline SNameReq gSNameReq;

}  // namespace hm
