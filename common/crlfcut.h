#pragma once
// sCrLfCut: a text made fit for one line. Every CR and every LF becomes one
// blank, then the blanks at both ends go. Used on typed names and lesson IDs
// and on every name the timetable file flattens. fQuoteReplace: a text made
// fit to stand between the file's double quotes. fQuoteWide: a double quote
// kept out of a text the way the files that quote their texts keep it.
#include <string>
#include <string_view>

namespace hm {

std::string sCrLfCut(std::string_view text);

// Texts go to the timetable file inside double quotes, so a typed or pasted
// text loses its double quotes: '"' becomes "'" and the full-width right
// double quotation mark "”" the full-width right single quotation mark "’".
std::string fQuoteReplace(std::string_view text);

// A double quote inside a text becomes the full-width "＂", as the timetable
// file, the annual record and the teacher-order file write it: the text can
// then stand between double quotes in any file the program writes.
std::string fQuoteWide(std::string_view text);

}  // namespace hm
