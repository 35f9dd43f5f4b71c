#pragma once
// Undo history (一手戻し): seven stacks of remembered records, one per kind
// in the order of UndoStackKind (options, classes, rooms, subjects, teachers,
// lesson groups, lessons). Counters, mode, limits and change stamps live in
// gUndo (globals.h); the stacks themselves live in this module.
//
// Every edit runs:
//   sItteStepOpen();           // new step: ItteStep and ItteDepth + 1
//   sItteKiokuJyu(idx); ...    // old state of every record it will change
//   ... change the records ...
//   sKomaGridSET(); refresh the views
// Pushes made before the next sItteStepOpen belong to the same step; one
// record may be pushed several times, undo brings back its first state.
//
// sItteModosu undoes the newest step, sItteModosiUndo redoes an undone one;
// both rebuild the derived slot records afterwards. Undo never changes the
// SheetMode of classes, rooms, subjects and teachers.
//
// To clear the history whatever the mode (file read, new timetable, menu
// 記憶のクリア) set ItteMode to 0 around sItteKiokuClear.
#include <cstdint>
#include <functional>

#include "common/globals.h"
#include "common/records.h"

namespace hm {

// One remembered record. Index = Count + 1 marks a record that did not exist
// at the push (Rec then holds an empty record). Master kinds also keep the
// record's derived slot records.
template <class R>
struct ItteEntry {
  int32_t Step = 0;   // ItteStep at the push
  int32_t Count = 0;  // the kind's count at the push (after an undo: the count it replaced)
  int32_t Index = 0;  // 1 .. Count + 1
  R Rec{};
};

template <class R>
struct ItteMasterEntry : ItteEntry<R> {
  KomaSlotRow Slot{};
  KomaSlotNoRow SlotNo{};
};

// One remembered state of the placement options that the history covers.
struct ItteOptEntry {
  int32_t Step = 0;
  int16_t AbcRows = 0;                                // AbcCnt
  std::array<std::array<int32_t, 4>, kAbcRows + 1> AbcTable{};  // AbcMark, A, B, C
  int16_t SIKO = 0, ABC = 0, ONAJI = 0, OBIFLG = 0, OPTMAX = 0, OPTREN = 0, OPTRENBRK = 0, OPTDBLV = 0,
          OPTGOZEN = 0, OPTYOKO = 0, OPTTCLSREN = 0;
  SlotGrid OptMask;
};

// Empties every stack and reserves its starting room (10 entries, 50 for
// lessons). Goes with sDataInit, which resets the limits.
void sItteInit();

// Opens a new step: ItteStep and ItteDepth + 1, DataChanged = 1. Steps that
// were undone can no longer be redone once a new step is opened.
void sItteStepOpen();

// Pushes. index 0 (or negative): every record 1..count; 1..count: that
// record; count + 1 (or more): the record about to be added. Each sets
// DataChanged, the master pushes raise their change stamp, in every mode.
void sItteKiokuOpt();
void sItteKiokuCls(int32_t index);
void sItteKiokuRoom(int32_t index);
void sItteKiokuLes(int32_t index);   // subjects
void sItteKiokuTea(int32_t index);
void sItteKiokuSJyu(int32_t index);  // lesson groups
void sItteKiokuJyu(int32_t index);   // lessons

// ItteMode 0: empties the history and sets ItteStep and ItteDepth to 0.
// Otherwise: forgets the oldest remembered step.
void sItteKiokuClear();

// Undo one step (一手戻す) / redo one undone step (一手戻しUndo). Silently
// nothing when there is nothing to undo or redo.
void sItteModosu();
void sItteModosiUndo();

// Stack reading for the change marks and the remaining-piece list.
int32_t fItteTop(UndoStackKind kind);
int32_t fItteRedoTop(UndoStackKind kind);
// Entries 1..fItteTop of the lesson and lesson-group stacks (i in range).
const ItteEntry<JyugyoRec>& fItteJyuEntry(int32_t i);
const ItteEntry<SJyugyoRec>& fItteSJyuEntry(int32_t i);
// Highest Step among the remembered entries 1..ItteTop of the kind whose
// Index is index; 0 when there is none or ItteMode is 0.
int32_t fItteLastStep(UndoStackKind kind, int32_t index);

// Raises a change stamp: + 1, and 1 after 10000.
void sHenkouStampUp(int16_t& stamp);

// The main window connects its items 一手戻す and 記憶のクリア, whose
// Enabled state the history sets (true after a push, false after forgetting,
// clearing, and undo or redo down to no remembered step).
void setItteMenuHook(std::function<void(bool enabled)> hook);
// Called after every change of what can be undone or redone: a push, a step
// opened, an undo, a redo, a forgetting and a clearing.
void setItteChangeHook(std::function<void()> hook);

// Test seams: a hook that makes storage for a kind fail as if memory ran out
// (the sizing of its stack at a push, the enlarging of its tables at undo and
// redo), and the reset of the process-wide failure state (failure counters
// and the remembered Yes to the memory question).
void setItteAllocFailHook(std::function<bool(UndoStackKind kind)> hook);
void sItteFailStateReset();

}  // namespace hm
