#pragma once
// A click in the fixed-lesson window of the lesson table: on a free lesson
// slot a block of the lesson is fixed there (after the checks and the
// user's answers), on an unfixed piece of the lesson its block is taken off,
// on a fixed piece its block is released where it lies. Each change is one
// undo step; refusals and Cancel change nothing.
#include <cstdint>

namespace hm {

struct KakuteiClick {
  bool changed = false;   // the lesson changed: its row is to be redrawn
  bool moveOn = false;    // the cursor goes to nextCol and the grid takes the focus
  int16_t nextCol = 0;    // the grid column of the block after this one
  bool repaint = false;   // the table (and the window) is to be drawn again
};

// Homeroom subjects: trimmed name exactly "LHR", "ＬＨＲ", "学活" or "がっかつ".
bool fHomeroomSubject(int16_t subject);

// The click on slot (day, period), inside the week, of lesson jyu (1..count,
// with pieces) while grid column curCol is current. Messages and questions go
// through the dialog service.
KakuteiClick sKakuteiClick(int16_t jyu, int curCol, int day, int period);

// The same click in the fixed-lesson window of the group editor, on a block
// of lesson group g: its checks run over the member rows taking part, a
// check result of 30 is waived on an LHR slot while the block fits in the
// day, the room question lists the full rooms. Cancel leaves repaint false;
// every other way the caller rebuilds and refreshes every view.
KakuteiClick sKakuteiClickSJ(int16_t g, int curCol, int day, int period);

}  // namespace hm
