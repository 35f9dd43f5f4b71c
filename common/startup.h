#pragma once
// Start-up of the timetable builder, the parts without windows: loading the
// ordinary settings (sections USER and OPTION) and the names the start-up
// gives a file named on the command line.
#include <functional>
#include <string>

namespace hm {

// Loads the ordinary settings into gOpt, gUndo, gOut, gData.AplPath and
// gData.HiruYasumi, then the options of the current option set. A missing key,
// or one that is not a number, leaves the value as it was. mainWindowLoad runs
// right after the campus-set switches (GCSFLG .. OPTMASKL) are read: the main
// window is created at that point, before the rest is read. Only reads, except
// that a released option set ("4") is replaced by the previous one and that
// choice is stored.
void sSettingsLoad(const std::function<void()>& mainWindowLoad = {});

// The command line taken as a path: trimmed, a leading double quote made a
// blank, a trailing one dropped, trimmed again.
std::string fStartPath(const std::string& commandLine);

// True when the name's last three characters, lower-cased, are "hme".
bool fIsHmeName(const std::string& name);

// The caption prefix of the main window.
inline constexpr const char* kMainCaption = "ハルモのルカノ時間割 2018 Pro ";

}  // namespace hm
