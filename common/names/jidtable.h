#pragma once
// The lesson-ID correspondence file of the lesson-ID dialog: one line per
// entry, before-texts and the after-text separated by "=" (or "＝"), so that
// A=B=C turns both A and B into C. Tabs, commas, "、", colons, semicolons
// (either width) and double quotes (ASCII and curly) become blanks before a
// line is cut; a line gives at most four pairs, the fifth part keeping the
// rest of the line. The table is gOpt.JidPair / gOpt.AtoBMAX.
//
// JIDTableGET asks for a file (text input dialog) and appends its pairs
// after the rows in use; a line is taken only while fewer than 30 rows are in
// use (one notice the first time one is not), so at most 33 rows result.
// JIDTablePUT asks for a file (text output dialog) and writes rows 1..AtoBMAX
// as "before=after", trimmed. A cancelled dialog does nothing; failures are
// shown in critical boxes; the current folder is the same afterwards.
namespace hm {

// false when the file dialog was cancelled (the table is then untouched).
bool JIDTableGET();
void JIDTablePUT();

}  // namespace hm
