#pragma once
// The header dates window 日付の設定 (frmDateSet) without its widgets: the
// day offsets of the school week, the first date asked for, the three
// formats, the working copy, cell edits and the three ways to close. The
// edited set is the print set's (DATE, DATEs) or the text set's by
// gPrnWin.DateSel.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hm {

struct YMD {
  int y = 0, m = 0, d = 0;
  bool operator==(const YMD&) const = default;
};

// Offsets in days from the first date of days 1..labels.size() (index 0 =
// day 1): each day's first character is looked up in the labels up to it;
// a repeated day falls into the next week.
std::vector<int> fDateOffsets(const std::vector<std::string>& labels);
// The Monday on or after a date.
YMD fDateNextMonday(YMD today);
// A date typed as yyyy/mm/dd (also with "-" or ".", or 年月日); false when it
// is none.
bool fDateParse(const std::string& text, YMD& out);
YMD fDateAdd(YMD date, int days);
// 0 Sunday .. 6 Saturday.
int fDateWeekday(YMD date);
// Format k: 0 " d", 1 " d (aaa)", 2 " m/d (aaa)"; aaa the one-character
// weekday 日月火水木金土, whatever the machine's locale.
std::string fDateFormat(YMD date, int k);
std::string fDateText(YMD date);  // "yyyy/mm/dd"

// Close modes.
enum : int16_t { kDateCloseStore = 0, kDateCloseDiscard = 2 };

struct DateSetModel {
  std::array<std::string, 15> work;  // the working copy, 0 the day count
  std::array<std::string, 13> grid;  // right grid rows 1..days
  int16_t mode = kDateCloseStore;
  int days = 0;
};

// The edited set's texts.
std::array<std::string, 15>& fDateSetTexts();

// Opening: the working copy from the stored texts (the text set falls back
// on the print set's), or the day labels.
void sDateSetLoad(DateSetModel& m);
// True when the opening runs the easy setting at once (the text set's first
// text is empty).
bool fDateSetAskAtLoad();
// The easy setting with format k: asks for the first date (proposing the
// next Monday of today); false when nothing changed.
bool sDateSetEasy(DateSetModel& m, int k);
// A cell edit stored: the grid row and the edited set's text at once.
void sDateSetCellStore(DateSetModel& m, int row, const std::string& text);
// 設定終了 (and the title-bar close): the grid into the working copy.
void sDateSetGridTake(DateSetModel& m);
// 基本設定に戻して終了: the grid and the working copy emptied; for the
// text set its date option goes off here (the print set's goes off through
// the titles window's box).
void sDateSetReset(DateSetModel& m);
// The close: with mode store, working copy elements 0..12 into the set.
void sDateSetClose(const DateSetModel& m);

// Every open window that shows a date switch (曜日欄に日付も出力する and its
// 日付設定 button; the windows publish DateSwitchShow) shows it as its set
// holds it. Called after each change of a switch, so that a window showing
// it follows a change made elsewhere at once: the date window's reset, the
// tick of another window of the same set.
void sDateSwitchesShow();

}  // namespace hm
