#pragma once
// What the class, room, teacher and subject lists share, for their two
// layouts: the kind of a list (items, titles, slot records), the sizes of a
// run, the name cell and the cell of one slot. Internal to the list prints.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/print/prnsettings.h"
#include "common/records.h"
#include "platform/printer.h"

namespace hm {

class PrnFrame;

struct PrnListKind {
  int entity;                   // kPrnClass, kPrnRoom, kPrnTeach or kPrnLesson
  const ItemOrder* order;       // the item lines of the print set
  std::array<int, 5> item;      // entity kind of items 1, 2 and 4 (3 is the lesson ID)
  const char* title;            // with the blanks of the periods-across form
  const char* titleTate;
  const char* word;             // the heading of the name column, or its blank
  const char* blank;
  bool wordScaled;              // the heading at size ÷ 3.1 × min(Letters, 5)
  bool teacher;                 // totals, the teacher fits and counts
  const KomaSlotRows* slots;
  const KomaSlotNoRows* slotNos;
  void (*mark)(int16_t first);
};

const PrnListKind& fPrnListKind(int entity);

// The sizes of a run, from the print set and gPrnRun.
struct PrnListSize {
  int n = 1;       // item lines, at least 1
  int P = 0;       // periods
  int days = 0;    // days of the week
  double L = 0;    // text row (RowHeight)
  double C = 0;    // character column (ColUnit)
  double W = 0;    // column width
  double H = 0;    // row height
  int letters = 1;
};
PrnListSize fPrnListSize(const PrnListKind& k);
// The entities of the kind's target list.
const std::vector<int16_t>& fPrnListTargets(const PrnListKind& k);
int fPrnListCount(const PrnListKind& k);
// Entities a page holds: ListEntities for teachers, else ListPerPage.
int fPrnListCapacity(const PrnListKind& k);
// After a page set-up: the font of the fitted size and the text row and
// column unit with the fraction of the size dropped.
void sPrnListFont(PrintTarget& t);

// The start of a run: the fit when the print set asks for one (count
// entities), the page set-up with the fitted font, the hourglass, and the
// teacher totals. False when the page set-up failed.
// items: the item lines to fit, when not the kind's own.
bool fPrnListStart(PrnFrame& f, PrintTarget& t, const PrnListKind& k, bool tate, int count, int items = -1);
// The page break before list position i: the next page set up, the row
// marks from i and the head. stopped: a preview has its page. False: end.
bool fPrnListBreak(PrnFrame& f, PrintTarget& t, void (*mark)(int16_t), int i, const std::function<int()>& head,
                   bool& stopped);

// The name (by RyakuM) at (x, yName), moved down 20 twips per point a long
// name shrinks, and with more than one item line the second line at
// (xSecond, ySecond); in the entity's colour, black afterwards.
bool fPrnListName(PrnFrame& f, PrintTarget& t, const PrnListKind& k, int e, const PrnListSize& z, double x,
                  double yName, double ySecond, double xSecond = -1);
// A teacher's total at (x, y) in black: with one item line the sum, else the
// counted slots and below them "+" the not-counted ones, when there are any.
bool fPrnListTotal(PrnFrame& f, PrintTarget& t, int teacher, const PrnListSize& z, double x, double y);
// The cell of entity e at day d, period p with its top-left corner (x, y):
// the first entry's items, the changed marking, the star and the diagonal.
// blackId: the lesson ID in black (the teacher rows of the class-and-teacher list).
bool fPrnListCell(PrnFrame& f, PrintTarget& t, const PrnListKind& k, int e, int d, int p, const PrnListSize& z,
                  double x, double y, bool blackId = false);
// The cell of an all-details row: the fetched item on lines 1..lines at
// (x + 30, or + 20 for item leftItem), the changed marking, the star, and
// the black diagonal where the row entity e has no frame or is forbidden.
struct AllItemRec;
bool fPrnListItemCell(PrnFrame& f, PrintTarget& t, const PrnListKind& k, int e, const AllItemRec& item, int lines,
                      int d, int p, const PrnListSize& z, double x, double y, int leftItem = 0);
// The title line and the page number of a list page at (2 × C, 0).
int fPrnListTitle(PrintTarget& t, const std::string& title, const PrnListSize& z);
// The teacher lists' warning that the fitted font cannot hold every
// teacher on one page, once per process and layout.
void sPrnListSizeWarn(int16_t& flag, int teachers, int capacity);

}  // namespace hm
