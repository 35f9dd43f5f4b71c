#pragma once
// The new-timetable form frmsinki without its window: the frame being edited
// (school name, timetable name, school kinds, counts of days and periods with
// their labels, lunch break, band switch and the working school week) and the
// rules that act on it while the form is open. Applying or discarding the
// frame when the form closes is sinkiapply.h.
//
// The window keeps one SinkiForm, mirrors it into its controls and calls the
// procedures below from its event procedures; every rule lives here, so it
// runs headless under scripted dialogs.
#include <array>
#include <cstdint>
#include <string>

#include "common/guideflags.h"
#include "common/records.h"

namespace hm {

// Purpose of the form (gFileCmd.SinkiMode).
enum SinkiModeValue : int16_t { kSinkiNew = 0, kSinkiChange = 1, kSinkiExam = 2 };

// Exit codes of the form: open, 終　了, キャンセル, and the answers Yes / No
// of the closing question.
enum SinkiExit : int16_t { kSinkiExitOpen = 1, kSinkiExitEnd = 0, kSinkiExitCancel = 2, kSinkiExitYes = 6,
                           kSinkiExitNo = 7 };

// The lunch options: the lunch break follows period 3, 4, 5 or 8.
inline constexpr std::array<int16_t, 4> kLunchOptions = {3, 4, 5, 8};

struct SinkiForm {
  int16_t Mode = kSinkiNew;
  int16_t ExitCode = kSinkiExitOpen;
  int16_t SavedItteMode = 0;
  int16_t AppStateAtOpen = 0;

  std::string SchoolName;            // Text1(0)
  std::string JikanName;             // Text1(1)
  std::array<int16_t, 5> Kind{};     // Check1(0..4): 小 中 高 専 大
  std::array<std::string, 2> Count;  // Text2(0) days, Text2(1) periods, as typed
  bool ObiChecked = false;           // CheckObi
  bool ObiEnabled = false;
  int16_t Lunch = 0;                 // selected lunch option 3, 4, 5 or 8; 0 none
  std::array<bool, 9> LunchEnabled{};  // by option number

  std::array<std::string, 15> Youbi;  // [0] the day count as typed, [1..12] labels
  std::array<std::string, 17> Jigen;  // [0] the period count as typed, [1..16] labels
  // Slot cells (d, p >= 1) hold 0, 1, 9, 17 or 57; header (d, 0) / (0, p) is 1
  // once the day / period has been filled.
  SlotGrid Week;

  bool GuideQueued = false;  // the load queued the form's guide
};

// The load of the form in f.Mode: fields from the settings (new timetable) or
// from the frame in memory, the entry checks, the working school week, the
// guide queue, the caution of mode 1; BusyState 1, AppState 1 in mode 0; the
// undo memory emptied and off until the form closes (sinkiapply.h).
void sSinkiLoad(SinkiForm& f);

// The entry check of the day box (index 0) or the period box (1): the text
// is made half-width and must be a number whose whole value (halves to the
// even number) is 1..12 days or 1..16 periods. A refused entry is said in a
// message and the box gets back the count of the frame in memory: false.
// An accepted one fills the days or periods not yet filled, gives empty
// labels their default and becomes label 0; the period box then applies the
// lunch rule.
bool fSinkiCountCHK(SinkiForm& f, int index);

// The whole number a count box stands for (0 when it is no count).
int fSinkiDays(const SinkiForm& f);
int fSinkiPeriods(const SinkiForm& f);

// Lunch options: option n is enabled exactly when the periods are more than
// n; an option that becomes disabled is unselected.
void sSinkiLunchRule(SinkiForm& f);

// School kinds changed: the band box is enabled for 中学校 alone; otherwise it
// is unticked (running the band switch when that changes its tick) and
// disabled. True when the band switch ran.
bool fSinkiKindRule(SinkiForm& f);

// Band switch: ObiChecked was just changed. Sets OBIFLG, ONAJI and OPTMAX by
// the tick, limits the band number to the periods, enables or disables the
// lunch options and writes the three values to the settings at once.
void sSinkiObiSwitch(SinkiForm& f);

// The slot under a point of the school-week picture (x, y inside a picture
// of w × h twips): false when it is no slot of the current counts.
bool fSinkiSlotAt(const SinkiForm& f, double x, double y, double w, double h, int& day, int& period);
// A click on slot (day, period): the left button (1) steps 0 → 1 → 9 → 17 →
// 57 → 0, the right button (2) the other way; other codes and buttons change
// nothing. True when the code changed.
bool fSinkiClick(SinkiForm& f, int day, int period, int button);

// The summaries next to 曜日設定 and 時限設定: the first character of each
// day label / each trimmed period label, joined by ","; "" when the count is
// no count.
std::string fSinkiYoubiSummary(const SinkiForm& f);
std::string fSinkiJigenSummary(const SinkiForm& f);

// A typed character of the name boxes as it arrives: an ASCII double quote
// becomes an apostrophe, "”" becomes "’".
std::string fSinkiNameChar(const std::string& ch);

}  // namespace hm
