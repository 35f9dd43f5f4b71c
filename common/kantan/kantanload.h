#pragma once
// sKantanLoad(path): replaces the easy-setting rows, the group names and the
// 担任/ダミー counters by a ".hmx" file; unknown subject and teacher names are
// added to the data. A failure is shown in a critical box: a file that cannot
// be opened leaves the table empty, a broken line stops the reading with the
// rows of the lines before it kept. The current folder is the same afterwards.
// A class split that names no class of its grade keeps its text and marks the
// row incomplete (it registers nothing, and a save writes the same text).
// The names met are indexed, and the slot records of the names added grown,
// once per read, so a read takes time in step with the length of the file.
#include <string>

namespace hm {

void sKantanLoad(const std::string& path);

}  // namespace hm
