#pragma once
// Command line of the three programs: one optional path, surrounding double
// quotes removed.
#include <string>

namespace hm {

// The joined arguments after the program name, blanks trimmed and one pair of
// surrounding double quotes removed; "" when there are none.
std::string fCommandPath(int argc, char** argv);
// The arguments after the program name joined by blanks, as they stand.
std::string fCommandRaw(int argc, char** argv);

}  // namespace hm
