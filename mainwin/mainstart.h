#pragma once
// The start of the timetable builder with its windows: settings, main window,
// empty data, the file named on the command line, the status window and the
// start-up dialog.
#include <cstdint>
#include <string>

namespace hm {

class mdi2018;

// Runs the start-up. Returns false when the program is to end at once (an
// older-format file on the command line could not be read, or the user closed
// the main window while the program started: its close has run, and could not
// end the message loop, which runs only after this); the main window
// (mdi2018::instance()) is shown otherwise.
bool sMainStart(const std::string& commandLine);
// The entries the start-up shows that the menus' design hides.
void sStartMenusShow(mdi2018& main);

// Reads the timetable file at path as the start-up and the start-up dialog
// do: folder, name and path of the open file set, the current format by the
// name's last three letters "hme", any other name in the older format. A
// current-format file read joins the recent list and names the caption; a
// failed one leaves "（エラー）" in the caption and no open file. An
// older-format file read gets a name ending in "e", the notice about the new
// format and the modified mark. Returns the reader's result; oldFormat tells
// which reader ran.
int sNamedFileRead(mdi2018& main, const std::string& path, bool& oldFormat);

}  // namespace hm
