#pragma once
// The pieces every printed cell, list cell and lesson-settings line is made
// of, shared with the text and HTML writers: the cell texts of
// common/celltext.h (wrapping, compressed class lists), the fixed mark,
// small text, HTML colours, the member names of a lesson group and the
// colour setters.
#include <cstdint>
#include <string>

#include "common/celltext.h"
#include "common/records.h"
#include "platform/printer.h"

namespace hm {

// "☆" for a fixed piece (20..23, 40..43) while PRNStar is on, else "".
std::string prnStarMark(int stat);
// Prints text at size ÷ 2.25 without ending the line and empties it.
int prnSmallText(PrintTarget& target, std::string& text);
// Prints a line of a cell at the pen, set into what the cell has left up to
// kPrnCellInset before its right rule at cellRight: smaller down to 7 pt on
// the paper, then cut at its end (fFontToFit); the blanks it ends in need no
// room. The font size is given back after. Body, header, title and label
// cells alike; a title or heading with no rule to its right has the room up
// to the next text on its line or to the page's edge.
int prnCellText(PrintTarget& target, const std::string& text, double cellRight, PrintEnd end = PrintEnd::NewLine);
inline constexpr double kPrnCellInset = 10;
// The right edge of the printable area: the room of a title or heading with
// nothing after it on its line.
inline double fPrnPageRight(const PrintTarget& t) { return t.ScaleLeft + t.ScaleWidth(); }
// "\"#RRGGBB\"" of a colour 0x00BBGGRR.
std::string htmColorCode(int32_t color);

// The name of an entity (kind 1 teacher .. 4 room, 5 lesson group) in the
// form ryaku picks (0 name, 1 short name 1, 2 short name 2; any other value
// the name), trimmed; "" for an index outside the table.
std::string fPrnEntityName(int kind, int index, int ryaku);

// Prints the item names (item kind 1..4) of the member rows of group that
// take part in piece, in the group's colour, as one line (or two smaller
// ones with Senflg 1); rowKind and rowEntity say whose sheet or list row is
// being printed. lineHeight is not used.
int prnSenUchiwake(PrintTarget& target, int lineHeight, int group, int itemKind, int piece, int rowKind,
                   int rowEntity);

// The fore colour for a name: the record's colour while its switch is
// exactly 1 and the index is not above the count, else black. A negative
// index leaves the colour as it was.
void prnColorCls(PrintTarget& target, int index);
void prnColorRom(PrintTarget& target, int index);
void prnColorLsn(PrintTarget& target, int index);
void prnColorSen(PrintTarget& target, int index);
void prnColorTea(PrintTarget& target, int index);
// The colour setter of an entity kind (1 teacher .. 4 room).
void prnColorOf(PrintTarget& target, int kind, int index);
// The field of a member row for an entity kind (1 teacher .. 4 room).
int fSRowField(const SRow& row, int kind);
// The field of a member row that a row kind compares with the row's entity
// (1 class, 2 room, 3 subject, 4 teacher); -1, which no entity has, for any
// other kind.
int fSRowOfRowKind(const SRow& row, int rowKind);
// The lesson and the lesson group of an index, or null outside their tables.
const JyugyoRec* fPrnLessonAt(int index);
const SJyugyoRec* fPrnGroupAt(int index);

// The fore colour of a lesson-ID text by JidColorSrc: 0 black, 1 class,
// 2 room, 3 subject, 4 teacher colour. An index outside the table or any
// other source leaves the colour as it was.
void prnColorCell(PrintTarget& target, int cls, int room, int subject, int teacher);

}  // namespace hm
