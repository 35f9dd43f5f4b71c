#pragma once
// sCrLfCut: a text made fit for one line. Every CR and every LF becomes one
// blank, then the blanks at both ends go. Used on typed names and lesson IDs
// and on every name the timetable file flattens. fQuoteReplace: a text made
// fit to stand between the file's double quotes.
#include <string>
#include <string_view>

namespace hm {

std::string sCrLfCut(std::string_view text);

// Texts go to the timetable file inside double quotes, so a typed or pasted
// text loses its double quotes: '"' becomes "'" and the full-width right
// double quotation mark "”" the full-width right single quotation mark "’".
std::string fQuoteReplace(std::string_view text);

}  // namespace hm
