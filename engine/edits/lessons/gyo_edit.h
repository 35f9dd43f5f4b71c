#pragma once
// The row edit (行編集): four dialogs in turn change the teacher, the subject,
// the class and the room of one lesson or one member row of a lesson group.
// The context menu's handler opens the undo step, pushes the record, fills
// gRowEdit (common/dlgreq.h) and shows the teacher dialog; each dialog,
// closing, applies its item here and opens the next one.
#include <cstdint>

namespace hm {

struct GyoEditStep {
  const char* form;       // the dialog's window name
  const char* caption;
  const char* what;       // the entity in the dialog's texts (先生, 科目, ...)
  int16_t item;           // 4 teacher, 3 subject, 1 class, 2 room
  const char* next;       // the next step's dialog, or nullptr
  const char* okCaption;  // button 0
  const char* tip;        // tooltip of buttons 0 and 2
  const char* cancelAsk;  // the question of ｷｬﾝｾﾙ (Yes/No, "行編集")
  const char* emptyMsg;   // nothing chosen (OK, "対象を選択してください")
};
inline constexpr int kGyoEditSteps = 4;
extern const GyoEditStep kGyoEditStep[kGyoEditSteps];
inline constexpr const char* kGyoEditAskTitle = "行編集";
inline constexpr const char* kGyoEditEmptyTitle = "対象を選択してください";

// The row's present value of an item, or -1 when the row no longer exists.
int16_t fGyoEditCurrent(int16_t item);
// The item in gRowEdit's work record.
int16_t& fGyoEditItem(int16_t item);
// Takes the row's present value of the item into the work record, so that a
// step offers what the row holds now (a class change may have moved the
// room). A row that is gone leaves the work record as it is.
void sGyoEditTakeCurrent(int16_t item);
// Applies the work record's item to the row and carries it through the
// row's placed pieces, then marks the editor's rows for redrawing, rebuilds
// the slot records and refreshes every open view. No undo push: the change
// belongs to the step of the 行編集 handler.
void sGyoEditApply(int16_t item);

}  // namespace hm
