#pragma once
// The status window 時間割情報 without the window: the texts of its thirteen
// lines, the hold of the incomplete-piece warning and the heartbeat's tick
// counters, which the adjustment search and the creation runs measure their
// time in.
#include <array>
#include <cstdint>
#include <string>

namespace hm {

struct StatusState {
  // Advanced by one on every heartbeat tick while the status window exists;
  // never reset here (the proposal search and the creation runs reset them).
  int32_t SearchTickCount = 0;
  int32_t RunTickCount = 0;
  int16_t JohoFlag = 0;   // -1 while the status window exists
  int16_t NokoriHold = 0; // hold of the incomplete-piece warning; 0 = may show
  int16_t TeianState = 0; // 2 while the proposal window is open, 1 right after it closed
  int16_t InfoView = 0;   // -1 while the status window is switched on (情報表示 ticked)
};
inline StatusState gStatus;

inline constexpr int32_t kReportRed = 240;  // RGB(240, 0, 0)

struct ReportLines {
  std::string caption;
  std::array<std::string, 3> label1;  // file, timetable name, last save
  std::array<std::string, 7> label2;  // frame, classes, rooms, subjects, teachers, lessons, masks
  std::array<bool, 7> label2Red{};
  std::array<std::string, 3> label3;  // piece blocks, 状況１, 状況２
};

// Builds every line from the shared data (and moves NokoriHold; rebuilds the
// remaining-piece list when its count is stale). jyugyoMenuOn: whether the
// main window's menu 授業 is enabled; backupRunning: whether the File menu
// reads "自動バックアップ中".
ReportLines fReportLines(bool jyugyoMenuOn, bool backupRunning);

// The file, timetable-name and last-save lines.
std::array<std::string, 3> fReportFileLines();

// The 状況２ line alone.
std::string fJyokyo2();

// "##" and "##,##0" as the status lines format numbers ("" for "##" and 0).
std::string fFmtHash(long n);
std::string fFmtGrouped(long n);

}  // namespace hm
