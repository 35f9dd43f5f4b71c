#pragma once
// sCrLfCut: a text made fit for one line. Every CR and every LF becomes one
// blank, then the blanks at both ends go. Used on typed names and lesson IDs
// and on every name the timetable file flattens.
#include <string>
#include <string_view>

namespace hm {

std::string sCrLfCut(std::string_view text);

}  // namespace hm
