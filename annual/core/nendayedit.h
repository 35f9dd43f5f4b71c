#pragma once
// The day window's work without the window: the marks of a day being edited,
// the lesson-length cycle, clearing all, the event fill, the closing routine
// that saves the day into the record, and the step to the previous or next
// day. The window shows the working copies and calls these.
#include <string>

namespace hm {

struct NenDayEdit {
  int day = 0;
  bool modified = false;  // changes to save
  bool clear = true;      // saving empties the day's lesson records
  int closeMode = 0;      // 0 ask, 1 save, 2 discard
};

// Opening steps of day d: the record's day copied into the working copy, band
// numbered when its counter in the record is 0, the day statuses and the
// caption prefix; the marks as on load.
void sNenDayOpen(NenDayEdit& ed, int d);

// "変更": 0 or 10 → 9 → 6 → 5 → 3 → 0 in the working calendar; other codes
// stay. The label text of the code ("45分授業", "通常授業"); "" for a code the
// label does not show.
void sNenLengthCycle(int d);
std::string fNenLengthLabel(int code);

// "取込み全削除": every subject and teacher of the working day emptied.
void sNenDayClearAll(NenDayEdit& ed);

// The event subject (the day's trimmed event name, "行事" when empty), found
// or appended, put into the empty subject cells of event periods pa..pb for
// classes ca..cb. `clearFirst` empties those periods' cells of the range first
// ("行事の設定").
void sNenGyojiSET(NenDayEdit& ed, int pa, int pb, int ca, int cb, bool clearFirst = false);

// The event subject of day d in the working calendar, appended when missing.
int fNenEventSubject(int d);

// The closing routine; `memo` is the memo box's text. False when the user
// answered Cancel at the question: nothing is saved or discarded, the window
// stays open with its entries (No discards them).
bool sNenDayClose(NenDayEdit& ed, const std::string& memo);

// "▲"/"▼": the closing routine, then the previous or next day (day 366
// only when it exists), opened afresh. False when Cancel at the question
// keeps the day shown as it is.
bool sNenDayStep(NenDayEdit& ed, bool next, const std::string& memo);

}  // namespace hm
