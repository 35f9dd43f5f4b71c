#pragma once
// Window helpers of harumonen: centring, closing the working windows, the
// record-present menu step, the main window's file dialogs, and the start-up
// that registers the windows and connects the file operations to them.
#include <string>

namespace hm {

class Form;

namespace nen {

// Centres a window at 0.97 of the height of what holds it (the main window's
// client area for a child window, else the screen), with the hourglass
// around.
void subNenFormCenter(Form& form);
// Unloads every window but the main window and the status window (and, with
// keepThroughQuestion, 印刷設定 and the month view, which the main close's
// question leaves as they were on キャンセル); false when one of them refused
// to close (the caller's command stops).
bool subNenFormAllUnload(bool keepThroughQuestion = false);
// True while subNenFormAllUnload closes the windows.
bool fNenFormsAllClosing();
// The main window's menus and toolbar for an open record.
void subNenMenuEnable();
// The main window's dialogs of the annual files: kind 1 a timetable, 2 a
// record or plan to open, 11 a record to save under. "" when cancelled.
std::string fncNenkanFileDlg(int kind);
// Registers harumonen's windows and hooks the file operations to them.
void sNenWinInit();
// Main: the tables, the main window (which opens the command line), then the
// start-up dialog. False when the user closed the main window while the
// program started: its close has run and the program ends there, before its
// message loop (which the close could not end yet).
bool Main(const std::string& commandLine);

}  // namespace nen
}  // namespace hm
