#pragma once
// Text handling shared by the readers of name files, the lesson-ID
// correspondence file and "gakuji.ini": cutting a file into lines, the blanking
// of tabs and quote marks, splitting at commas of either width, the number
// fields, and where the name files shipped with the program are found.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

// The lines of a text: CR LF, a lone CR and a lone LF each end a line; a
// final line without an ending counts, an ending at the very end adds none.
std::vector<std::string> fTextLines(std::string_view text);

// Turns every occurrence of each mark in turn into one blank, trimming the
// line (ASCII blanks at both ends) after each mark.
std::string fBlankMarks(std::string_view line, std::initializer_list<std::string_view> marks);

// A line of a name file made ready for splitting: tabs, ASCII double quotes
// and the right and left curly double quotes become blanks, in that order.
std::string fNameLineNorm(std::string_view line);

// Cuts at "," and at the full-width "，" into at most maxFields fields, the
// last keeping the rest of the line; maxFields <= 0 cuts at every comma. An
// empty line gives no field.
std::vector<std::string> fNameLineSplit(std::string_view line, int maxFields);

// The fields of one line of a name file, as the name readers take them: the
// line made ready (fNameLineNorm) and cut (fNameLineSplit), no field for a
// line that is empty then. A field written the way a spreadsheet writes a
// text holding a comma or a double quote ("a,b" or "a ""b""") keeps its
// commas and its quotes (one full-width "＂" for each doubled pair, as the
// program keeps a quote out of every name) and loses the quotes around it;
// every other quote mark is still a blank, so lines without such a field read
// as they always did.
std::vector<std::string> fNameLineFields(std::string_view raw, int maxFields);

// A text field as the name writers put it: a text holding a comma of either
// width or a double quote between double quotes, its quotes doubled, so that
// fNameLineFields gives it back whole; any other text as it stands.
std::string fNameFieldText(std::string_view text);

// A number field: blanks around it are ignored and commas of either width
// inside or after its digits are skipped ("12345," is 12345). False for an
// empty field, a field that is no number and a value outside the range.
bool fNameNumber32(std::string_view field, int32_t& value);
bool fNameNumber16(std::string_view field, int16_t& value);

// The folder the installed subject-name sets and the special-room list are
// looked up in after the application folder; ends in its separator.
extern std::string NameDataDir;

// Where a shipped name file is read from: the application folder when the file
// is there, else the installed data folder when it is there, else the
// application folder (so that a message names the folder the user knows).
std::string fNameDataPath(const std::string& fileName);

}  // namespace hm
