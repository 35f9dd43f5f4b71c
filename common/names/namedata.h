#pragma once
// Where a program finds the name files shipped with it.
#include <string>

namespace hm {

// The folder of the shipped subject-name sets and special-room list for a
// program in programFolder: beside it (the build tree), else the data folder
// of the installation it is part of, wherever that was moved, else
// NameDataDir as it stands (the configured installation). Ends in its
// separator. The program makes it NameDataDir at start.
std::string fNameDataDirFind(const std::string& programFolder);

}  // namespace hm
