#pragma once
// The Japanese names of paper codes, shown beside the printer's name and
// stored as the form name when none is stored.
#include <cstdint>
#include <string>

namespace hm {

// The name of a paper code; "ユーザー定義のサイズ" for a code not in the table.
std::string prnPaperName(int16_t code);

}  // namespace hm
