#pragma once
// Closing the new-timetable form: the frame entered (sinkiform.h) is applied
// to the timetable data or discarded.
//
//   new timetable (mode 0)   empty data with the new frame
//   basic settings (mode 1)  every record adapted to the new school week;
//                            pieces that lost their slot become remaining
//                            pieces, fixed ones unfixed
//   exam frame (mode 2)      every piece taken off, a class and a room
//                            "<grade>試験時間割" per grade with classes, the
//                            lessons and groups moved to gShiken's copies
//
// In every case the undo memory is emptied and its mode restored; nothing of
// the frame can be undone. What follows (the next window, the caption of the
// main window) is the window's: the result says what happened.
#include "common/sinkiform.h"

namespace hm {

enum class SinkiClose { Stay, Discarded, Applied };

// The unload of the form by its exit code: 1 asks the closing question
// (Cancel: Stay, the exit code back at 1, the undo mode back as saved and
// the undo memory untouched), 2 and 7 discard (AppState as it was at
// opening, BusyState 0), 0 and 6 apply; both empty the undo memory.
SinkiClose fSinkiUnload(SinkiForm& f);

// Applies the frame in f.Mode to the global data and the settings.
void sSinkiApply(SinkiForm& f);

// Mode 2 only: per grade its classes and, unless one exists, a new exam class
// and room; then called by sSinkiApply.
void sShikenGakunenSET();

// Copies lessons and lesson groups 1..count into gShiken's MotoJyugyo and
// MotoSJyugyo and sets both counts to 0; the records stay in place.
void sMotoJyugyoSET();

}  // namespace hm
