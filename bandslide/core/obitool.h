#pragma once
// The band-slide tool's own state and the logic of its start-up, main window
// and status window without their windows: the band-slide settings of the
// section OBI, the tool's data reset, the reading of a timetable as the tool
// does it (current format by name, every other name by the old reader, then
// renamed to .hme), Save As, the menu states and the status lines.
#include <array>
#include <cstdint>
#include <string>

namespace hm {

// The band-slide settings (section OBI): the start band, the new week's days
// and periods, six rows of fixed slots and two event rows.
struct ObiSettings {
  int16_t Start = 1, Day = 5, Hour = 6;
  std::array<int16_t, 7> FD{}, FH{};  // [1..6]
  std::array<std::string, 7> FJ;
  std::array<int16_t, 3> GD{};  // [1..2]
  std::array<std::string, 3> GJ;
};

struct ObiToolState {
  // 0 unchanged, 1 changed, 2 saved by Save As.
  int16_t EditState = 0;
  // A change to what the file holds made in a shared window (the tile lists'
  // 名称にカラーを使用): asked for before it is lost, as EditState is, while
  // the slide stays offered and the status lines stay as they were.
  bool fileChanged = false;
  // The text of the last whole-timetable operation.
  std::string ActionText;
  // False from a failed read until a read succeeds: nothing to slide or save.
  bool readOk = false;
  bool statusOn = false;  // the status window is open
  // The incomplete-lesson warning's alternation: 0 or 2.
  int16_t statusAlt = 0;
  bool guardOpen = false, guardRecent = false, guardSave = false;
  // The slide is under way (it yields while it appends records): no other
  // command may change or replace the timetable meanwhile.
  bool sliding = false;
  ObiSettings obi;
};
inline ObiToolState gObi;

inline constexpr const char* kObiCaptionPrefix = "ハルモのルカノ時間割  帯スライドツール ";

// Makes the shared data and files the tool's edition (for the process).
void sObiEditionSET();
// Reads the OBI keys (defaults Start 1, Day 5, Hour 6, empty rows).
void sObiSettingsLoad();
// Empties the data and loads the settings the tool needs.
void sDataInitObi();

// The caption: the prefix and the current file name.
std::string fObiCaption();
// The command line's path: trimmed, a leading quote made a blank, a trailing
// one cut off, trimmed again.
std::string fObiCommandPath(const std::string& commandLine);
// Whether a name is read as the current format (".hme" in any case).
bool fObiIsHme(const std::string& name);

// Reads folder + name after the data reset: the current format by name,
// every other name by the old reader (renamed and noticed on success,
// EditState 1 either way). After a failure the data are empty again. 0 on
// success.
int sObiRead(const std::string& folder, const std::string& name);

// Whether the timetable holds anything not yet written: EditState or a
// change made in a shared window.
bool fObiChanged();
// The save question before an open, a recent entry or the end; false when
// the command must stop (Cancel where offered, or a Yes whose Save As did not
// write).
bool fObiSaveQuestion(const char* title, bool withCancel);
// Save As: the no-data message, the dialog, the writer; the recent list gets
// the written path only. True when a file was written. The dialog offers
// `proposed` when given, else the file's own name; the file takes the name
// only once it is written under it.
bool sObiSaveAs(const std::string& proposed = {});

// The enabled states of the main window's items.
struct ObiMenus {
  bool saveAs = false, print = false, slide = false, view = false, window = false;
};
ObiMenus fObiMenus(int16_t appState);

// The status window's lines.
struct ObiReportLines {
  std::array<std::string, 3> label1;
  std::array<std::string, 6> label2;
  std::array<std::string, 3> label3;
};
// Builds every line and moves the alternation flag.
ObiReportLines fObiReportLines();
// The 状況２ line alone.
std::string fObiJoukyou2();

}  // namespace hm
