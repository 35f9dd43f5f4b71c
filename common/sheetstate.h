#pragma once
// Detail-sheet states of classes, rooms, subjects and teachers (SheetMode):
// tens digit 1 hides the sheet's upper part, units digit 1 is the adjustment
// mode (手直しモード), 0 the settings mode. These switch many records at once;
// each sets DataChanged first, also when it then changes nothing. Element 0
// of a table is never changed.
#include <cstdint>
#include <string_view>

#include "common/records.h"

namespace hm {

// The record index a newly created class, room, teacher or subject sheet shows; the
// opener sets it before it creates the sheet.
inline int16_t SheetClassNo = 0, SheetRoomNo = 0, SheetTeachNo = 0, SheetLessonNo = 0;

// The grid copy buffers of 複写 and 貼付, one per kind and shared by every open
// sheet of that kind; gUi.SheetCopiedC ... say whether one was filled since
// the data were created (sDataInit clears them).
inline SlotGrid SheetCopyC, SheetCopyR, SheetCopyL, SheetCopyT;

// Tens digit of value = new hide digit, units digit = new mode digit; a digit
// other than 0 or 1 leaves that digit alone. kind "C", "R", "L", "T" or ""
// (all four); any other kind changes nothing.
void sSyousaiModeSET(int16_t value, std::string_view kind);
// 10 hides, 0 shows the upper part of every sheet; other values do nothing.
void sSyousaiKakusuALL(int16_t value);
// 1 adjustment mode, 0 settings mode for every sheet; other values do nothing.
void sSyousaiTenaosiALL(int16_t value);

}  // namespace hm
