#pragma once
// The lesson-ID correspondence file of the lesson-ID dialog: one line per
// entry, before-texts and the after-text separated by "=" (or "＝"), so that
// A=B=C turns both A and B into C. Tabs, commas, "、", colons, semicolons
// (either width) and double quotes (ASCII and curly) become blanks before a
// line is cut; every "=" separates, the last part being the after-text of all
// the others (so no text read holds "=", and a table read is written back as
// lines that read as the same table). The table is gOpt.JidPair /
// gOpt.AtoBMAX.
//
// JIDTableGET asks for a file (text input dialog) and appends its pairs
// after the rows in use; a line is taken only while fewer than 30 rows are in
// use and fills the table at most to its 30th row, so that what it reads its
// save writes and the next read takes back whole (one notice the first time
// something is left out).
// JIDTablePUT asks for a file (text output dialog) and writes rows 1..AtoBMAX
// as "before=after", trimmed. A cancelled dialog does nothing; failures are
// shown in critical boxes; the current folder is the same afterwards.
namespace hm {

// false when the file dialog was cancelled (the table is then untouched).
bool JIDTableGET();
void JIDTablePUT();

}  // namespace hm
