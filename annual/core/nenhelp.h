#pragma once
// Small helpers every part of harumonen calls: the nested hourglass, the
// file test, the output-file dialog, help, the labels of timetable days and
// periods, the text wrap of the calendar cells and the repair of slot texts.
#include <cstdint>
#include <string>
#include <string_view>

namespace hm {

// 11 raises the hourglass count, 0 lowers it (never below 0); after either the
// pointer is the hourglass while the count is above 0, else the default. Any
// other code shows that pointer and leaves the count alone.
void subNenPointer(int16_t code);

// True when the file opens for reading; one trailing separator is removed
// first, and a folder counts as missing. Never fails.
bool fncNenFileExist(std::string_view path);

// The save dialog of a text output file (kind 19, the only one in use), with
// `fileName` preset. "" when cancelled.
std::string subNenFileDlg(int16_t kind, const std::string& fileName = "");

// The question of a window that takes its entries as it closes, asked with
// はい, いいえ and キャンセル: 1 take them (はい), 2 close without them (いいえ),
// 0 keep the window open with the entries as they are (キャンセル).
int fNenCloseAsk(const std::string& question, const std::string& title);

// Opens "harumonen.hlp" from the folder kept by the timetable builder's
// settings at a topic (0 = contents).
void subNenHelp(int16_t topic);

// "月曜日" … "日曜日" for the timetable day of a slot code, "月曜(2)" for the
// second Monday of the school week; three blanks for an unknown weekday.
std::string fncNenYoubiName(int slotCode);
// "１時限" … "８時限" by slot code mod 8; "－時限" for a negative remainder.
std::string fncNenJigenName(int slotCode);
// Line n (from 1) of the trimmed text wrapped to `width` full-width
// characters (a half-width character counts a half); "" when there is none.
std::string fncNenMojiLine(std::string_view text, double width, int n);
// A 96-character slot text of the school week: blanks and other characters
// than "0"/"1" become "1" inside the week's days and periods, else "0".
std::string fncNenSlotPad(std::string_view text);
// The same for a week of the given shape.
std::string fncNenSlotPad(std::string_view text, int days, int periods);

// Settings of harumonen: the print font and margins and the band default.
void subNenSettingLoad();
void subNenSettingSave();

}  // namespace hm
