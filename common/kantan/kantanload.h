#pragma once
// sKantanLoad(path): replaces the easy-setting rows, the group names and the
// 担任/ダミー counters by a ".hmx" file; unknown subject and teacher names are
// added to the data. A failure is shown in a critical box: a file that cannot
// be opened leaves the table empty, a broken line stops the reading with the
// rows of the lines before it kept. The current folder is the same afterwards.
#include <string>

namespace hm {

void sKantanLoad(const std::string& path);

}  // namespace hm
