#pragma once
// The one file dialog of the program and the path splitter the file commands
// use.
//
// fFileDlg(mode, name, folder) shows the open or save dialog configured for
// one kind of file (the mode table is in filedlg.cpp) with name as the initial
// file name, and returns the chosen path, "" when cancelled or when the mode
// is unknown (then no dialog shows). It leaves the chosen file's folder and
// name in gDlg. The dialog starts in folder when one is given, else in the
// platform dialog's own.
//
// sPathDivide(path, folder, name) splits at the last "\", "/" or ":"; the
// folder keeps its separator. A path without one gives the current folder
// (with a separator appended) and the trimmed path as name.
#include <cstdint>
#include <string>

namespace hm {

struct FileDlgState {
  std::string DlgFolder;  // folder of the last choice, with its separator; after a cancel the current folder
  std::string DlgName;    // name of the last choice; after a cancel the name passed in
};
inline FileDlgState gDlg;

std::string fFileDlg(int16_t mode, const std::string& name, const std::string& folder = "");
void sPathDivide(const std::string& path, std::string& folder, std::string& name);

// The process's current folder as the platform reports it (no separator added).
std::string fCurDir();
// The folder with this platform's separator appended unless it already ends in one.
std::string fWithSep(const std::string& folder);

}  // namespace hm
