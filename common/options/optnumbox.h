#pragma once
// The number boxes of the placement option window: Text1JKN (free periods a
// day), TextDAY (lessons a day), TextRen (lessons in a row), TextObi (band
// periods to leave) and TextTRY (proposal time limit). Each shows the
// magnitude of its switch option; leaving it or Enter checks the text.
#include "common/options/optform.h"

namespace hm {

enum OptBox : int { kBox1JKN, kBoxDAY, kBoxRen, kBoxObi, kBoxTRY, kOptBoxCount };

enum class OptBoxResult { Skipped, Refused, Stored };

// The check of box b's text in f.BoxText: made half-width and written back;
// not a number, or a number outside the box's range as typed, is refused
// with a message titled "入力エラー" and the option keeps its value (the
// caller selects the text and gives the box the focus). Otherwise the option
// takes the number rounded half to even, with the sign of its check box;
// the option's key is written at once. Disabled TextRen and TextTRY are skipped.
OptBoxResult fOptBoxCHK(OptForm& f, OptBox b);

// Esc in box b: the box shows the option's magnitude again. Returns the
// check box that takes the focus.
OptCtl fOptBoxEsc(OptForm& f, OptBox b);

}  // namespace hm
