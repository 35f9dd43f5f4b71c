#pragma once
// The grabbed piece of the grid views and the target selection (対象).
//
// KomaInfo describes a piece the user presses, drags, drops or opens a pop-up
// menu on: where it sits, its lesson or lesson group, and the class, room,
// subject and teacher it stands for in the row it was taken from. The views
// fill it on a mouse press and keep copies for the drop and the pop-up
// commands.
//
// The target selection is gData.TaisyoSelC / R / L / T: element e (1..count)
// is 1 when entity e is selected, element 0 the number selected (0 after a
// cancel). A reference of 0 (no room, no teacher) is never selected.
#include <cstdint>
#include <vector>

namespace hm {

struct KomaInfo {
  int16_t Period = 0;
  int16_t Day = 0;
  int16_t Kind = 0;       // 0 nothing, 1 lesson, 2 lesson group
  int32_t Index = 0;      // lesson or lesson-group index
  int16_t FirstKoma = 0;  // first piece of the block (KomaSlotNo::FirstKoma)
  int16_t KomaHead = 0;   // the piece at the grabbed cell (KomaSlot::SlotHead)
  int16_t BlockLen = 0;   // filled by the views
  int16_t RowAxis = 0;    // row taken from: 0 teacher, 1 class, 2 room
  int32_t Teach = 0;
  int32_t Class = 0;
  int32_t Lesson = 0;  // subject
  int32_t Room = 0;
  int16_t RoomLane = 1;  // line of the room row in the room view, 1..capacity
  int16_t KomaStat = 0;
  int16_t Shift = 0;       // Shift, Ctrl and Alt at the mouse press
  int16_t SRow = 0;        // member row 0..50 of a lesson group
  int16_t KanrenKind = 0;  // related-information row: 1 class, 2 room, 3 subject, 4 teacher
};

// The piece records of the grid windows, one each for the process:
//   GrabInfo   the grabbed piece, the source of a drag (grabbed while its
//              teacher or class is not 0)
//   DropInfo   the drop target
//   ClickInfo  the piece under the last mouse press; the pop-up commands act on it
//   SelInfo    the selected piece, which the grids and strips frame
inline KomaInfo GrabInfo, DropInfo, ClickInfo, SelInfo;

// Clears index, references, row axis, piece state, shift state and related
// kind, and sets room lane 1. Position, kind, block fields and member row stay.
void sKomaInfoCLR(KomaInfo& info);
// From the lesson named by info.Index: its references, room lane 1, kind 1.
void sKomaInfoJyu(KomaInfo& info);
// From member row `row` of the lesson group named by info.Index: its
// references, room lane 1, member row = row, kind 2.
void sKomaInfoSJyu(KomaInfo& info, int16_t row);

// 1 when the lesson's class, subject, room and teacher are all selected.
int16_t fJyuTaisyoCHK(int jyu);
// 1 when some member row (0..RowCnt) has a selected class, some row a selected
// room, some row a selected subject and some row a selected teacher.
int16_t fSJyuTaisyoCHK(int sjyu);
// Selects entities 1..n of one selection and sets its count to n.
void sTaisyoAllSET(std::vector<int16_t>& sel, int n);

}  // namespace hm
