// The grid's cells, properties and change events; geometry, painting and
// input are in flex_grid_view.cpp.
#include "platform/qt/flex_grid.h"

#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QScrollBar>
#include <algorithm>

#include "platform/qt/color.h"
#include "platform/qt/twips.h"

namespace hm {

// The fixed and selection colours come from the palette as it is at construction; a later palette
// change does not reach them through this code.
FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent) {
  back_ = ColorWhite;
  fore_ = ColorBlack;
  backFixed_ = fromQColor(palette().color(QPalette::Button));
  foreFixed_ = fromQColor(palette().color(QPalette::ButtonText));
  backSel_ = fromQColor(palette().color(QPalette::Highlight));
  foreSel_ = fromQColor(palette().color(QPalette::HighlightedText));
  backBkg_ = RGB(128, 128, 128);
  gridColor_ = RGB(192, 192, 192);
  gridColorFixed_ = RGB(128, 128, 128);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  // The counts passed are the ones already held, so this takes the resize branch of reshape and
  // gives the cell and size arrays their first length.
  reshape(rows_, cols_);
  // The scroll bars drive the view through setTopRow and setLeftCol, so a move of the user's is
  // clamped and fires Scroll like a call. While settingScroll_ is on, a value change is not taken
  // as such a move.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    if (!settingScroll_) setTopRow(v);
  });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    if (!settingScroll_) setLeftCol(v);
  });
  updateScrollBars();
}

FlexGrid::~FlexGrid() = default;

// ---- model ----

FlexGrid::Cell* FlexGrid::cell(int r, int c) {
  // Cells lie row by row: with 5 columns, cell (2, 3) is at 2 * 5 + 3 = 13. The cast comes before
  // the product so that it is not computed in int. The pointer is good only until the next
  // reshape, which may move the cells.
  return validCell(r, c) ? &cells_[static_cast<std::size_t>(r) * cols_ + c] : nullptr;
}

const FlexGrid::Cell* FlexGrid::cell(int r, int c) const {
  return validCell(r, c) ? &cells_[static_cast<std::size_t>(r) * cols_ + c] : nullptr;
}

// Keeps the cells that lie in both the old and the new shape; new ones start as default cells. The
// fixed counts are not touched, so callers refuse a size below them first.
void FlexGrid::reshape(int rows, int cols) {
  if (cols == cols_) {
    cells_.resize(static_cast<std::size_t>(rows) * cols);
  } else {
    // Another column count changes every later row's offset, so the cells are moved one by one:
    // going from 3 to 5 columns, cell (1, 2) goes from index 5 to index 7. rows_ and cols_ must
    // still hold the old shape here.
    std::vector<Cell> next(static_cast<std::size_t>(rows) * cols);
    const int keepR = std::min(rows, rows_), keepC = std::min(cols, cols_);
    for (int r = 0; r < keepR; ++r)
      for (int c = 0; c < keepC; ++c)
        next[static_cast<std::size_t>(r) * cols + c] = std::move(cells_[static_cast<std::size_t>(r) * cols_ + c]);
    cells_ = std::move(next);
  }
  rows_ = rows;
  cols_ = cols;
  // New rows and columns get -1, which means no size or alignment of their own. The positions are
  // clamped last, since that reads the new counts.
  rowHeight_.resize(rows, -1);
  mergeRow_.resize(rows, false);
  colWidth_.resize(cols, -1);
  colAlign_.resize(cols, -1);
  mergeCol_.resize(cols, false);
  clampPositions();
}

// Brings the current cell, the selection end and the scroll position back into the grid without
// firing an event. The lowest row is the first one that is not fixed, or the last row when all are
// fixed: 10 rows with 1 fixed give 1 to 9, 2 rows both fixed give 1 to 1. An empty grid gives 0,
// which cell() then answers with null.
void FlexGrid::clampPositions() {
  auto clampTo = [](int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); };
  const int rLo = fixedRows_ < rows_ ? fixedRows_ : std::max(0, rows_ - 1);
  const int rHi = std::max(0, rows_ - 1);
  const int cLo = fixedCols_ < cols_ ? fixedCols_ : std::max(0, cols_ - 1);
  const int cHi = std::max(0, cols_ - 1);
  row_ = clampTo(row_, rLo, rHi);
  rowSel_ = clampTo(rowSel_, rLo, rHi);
  col_ = clampTo(col_, cLo, cHi);
  colSel_ = clampTo(colSel_, cLo, cHi);
  // The outer max keeps the upper bound from falling below the lower one when maxTopRow() is less
  // than the first scrolling row.
  topRow_ = clampTo(topRow_, rLo, std::max(rLo, maxTopRow()));
  leftCol_ = clampTo(leftCol_, cLo, std::max(cLo, maxLeftCol()));
}

void FlexGrid::changed() {
  if (redraw_) viewport()->update();
}

void FlexGrid::layoutChanged() {
  // With redraw off the scroll bars go stale too; setRedraw(true) brings them up to date.
  if (!redraw_) return;
  updateScrollBars();
  viewport()->update();
}

// Every setter of the current cell's text or format goes through here: it writes one cell, or the
// whole selection under FillRepeat. The getters read the current cell alone.
template <class F>
void FlexGrid::forTargetCells(F f) {
  if (FillStyle != FillRepeat) {
    if (Cell* x = cell(row_, col_)) f(*x);
    return;
  }
  // The selection end may lie above or left of the current cell: row 5 with selection end 2 covers
  // rows 2 to 5.
  const int r0 = std::min(row_, rowSel_), r1 = std::max(row_, rowSel_);
  const int c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      if (Cell* x = cell(r, c)) f(*x);
}

void FlexGrid::fire(const std::function<void()>& ev) {
  if (ev) {
    auto procedure = ev;  // the event may replace its own handler
    procedure();
  }
}

// ---- shape ----

void FlexGrid::setRows(int n) {
  if (n < fixedRows_ || n < 0 || n == rows_) return;
  reshape(n, cols_);
  layoutChanged();
}

void FlexGrid::setCols(int n) {
  if (n < fixedCols_ || n < 0 || n == cols_) return;
  reshape(rows_, n);
  layoutChanged();
}

// All rows may be fixed, as n may equal rows_; clampPositions then puts the current cell on the
// last row.
void FlexGrid::setFixedRows(int n) {
  if (n < 0 || n > rows_) return;
  fixedRows_ = n;
  clampPositions();
  layoutChanged();
}

void FlexGrid::setFixedCols(int n) {
  if (n < 0 || n > cols_) return;
  fixedCols_ = n;
  clampPositions();
  layoutChanged();
}

// ---- sizes ----

double FlexGrid::ColWidth(int c) const {
  if (c < 0 || c >= cols_) return 0;
  // A negative stored width means none was set, so the width in use is converted back from pixels.
  // A stored 0 is a real width and comes back as 0.
  return colWidth_[c] < 0 ? Twips::fromPixels(colPx(c)) : colWidth_[c];
}

void FlexGrid::setColWidth(int c, double twips) {
  // Rounds to whole twips, 100.5 to 101; any negative width returns the column to its default.
  // Column -1 sets all the present columns, but columns added later start at the default again.
  const int v = twips < 0 ? -1 : static_cast<int>(twips + 0.5);
  if (c == -1) {
    std::fill(colWidth_.begin(), colWidth_.end(), v);
  } else if (c >= 0 && c < cols_) {
    colWidth_[c] = v;
  } else {
    return;
  }
  clampPositions();
  layoutChanged();
}

double FlexGrid::RowHeight(int r) const {
  if (r < 0 || r >= rows_) return 0;
  return rowHeight_[r] < 0 ? Twips::fromPixels(rowPx(r)) : rowHeight_[r];
}

void FlexGrid::setRowHeight(int r, double twips) {
  const int v = twips < 0 ? -1 : static_cast<int>(twips + 0.5);
  if (r == -1) {
    std::fill(rowHeight_.begin(), rowHeight_.end(), v);
  } else if (r >= 0 && r < rows_) {
    rowHeight_[r] = v;
  } else {
    return;
  }
  clampPositions();
  layoutChanged();
}

// ---- texts ----

std::string FlexGrid::TextMatrix(int r, int c) const {
  const Cell* x = cell(r, c);
  return x ? x->text : std::string();
}

void FlexGrid::setTextMatrix(int r, int c, const std::string& text) {
  if (Cell* x = cell(r, c)) {
    x->text = text;
    changed();
  }
}

std::string FlexGrid::Text() const { return TextMatrix(row_, col_); }

void FlexGrid::setText(const std::string& text) {
  forTargetCells([&](Cell& x) { x.text = text; });
  changed();
}

// Drops each cell's formatting along with its text. Sizes, column alignments, merge flags, the
// current cell and the selection stay.
void FlexGrid::Clear() {
  for (Cell& x : cells_) x = Cell{};
  changed();
}

// ---- current cell and selection ----

void FlexGrid::moveCurrent(int r, int c, bool extend, bool fromUser) {
  (void)fromUser;
  if (!validCell(r, c)) return;
  if (extend) {
    setSelectionEnd(r, c);
    return;
  }
  // Both flags are taken before row_ and col_ change. LeaveCell fires while the old cell is still
  // current, the other events once the new one is. With (2, 1) current and the selection reaching
  // (4, 1), a move to (2, 1) only shrinks the selection, so SelChange fires alone.
  const bool cellChanged = r != row_ || c != col_;
  const bool selChanged = cellChanged || rowSel_ != r || colSel_ != c;
  if (cellChanged) fire(LeaveCell);
  row_ = rowSel_ = r;
  col_ = colSel_ = c;
  changed();
  if (cellChanged) {
    fire(EnterCell);
    fire(RowColChange);
  }
  if (selChanged) fire(SelChange);
}

// Moves only the far end of the selection; the current cell stays as its anchor, and no cell event
// fires.
void FlexGrid::setSelectionEnd(int r, int c) {
  if (!validCell(r, c) || (r == rowSel_ && c == colSel_)) return;
  rowSel_ = r;
  colSel_ = c;
  changed();
  fire(SelChange);
}

// Setting the row or the column shrinks the selection to one cell, so a caller selecting a range
// sets these before RowSel and ColSel. Each call is a move with its own events.
void FlexGrid::setRow(int r) { moveCurrent(r, col_, false, false); }
void FlexGrid::setCol(int c) { moveCurrent(row_, c, false, false); }
void FlexGrid::setRowSel(int r) { setSelectionEnd(r, colSel_); }
void FlexGrid::setColSel(int c) { setSelectionEnd(rowSel_, c); }

void FlexGrid::setTopRow(int r) {
  if (r < 0 || r >= rows_) return;
  // With 10 rows, 1 fixed and maxTopRow() at 6, a request for 8 gives 6 and one for 0 gives 1.
  // When all rows are fixed the result equals rows_, and the next line drops it. Scroll fires only
  // if the top row really changes.
  r = std::max(fixedRows_, std::min(r, std::max(fixedRows_, maxTopRow())));
  if (r >= rows_ || r == topRow_) return;
  topRow_ = r;
  layoutChanged();
  fire(Scroll);
}

void FlexGrid::setLeftCol(int c) {
  if (c < 0 || c >= cols_) return;
  c = std::max(fixedCols_, std::min(c, std::max(fixedCols_, maxLeftCol())));
  if (c >= cols_ || c == leftCol_) return;
  leftCol_ = c;
  layoutChanged();
  fire(Scroll);
}

bool FlexGrid::inSelection(int r, int c) const {
  return r >= std::min(row_, rowSel_) && r <= std::max(row_, rowSel_) && c >= std::min(col_, colSel_) &&
         c <= std::max(col_, colSel_);
}

// ---- formatting ----

int32_t FlexGrid::CellBackColor() const {
  const Cell* x = cell(row_, col_);
  return x ? x->back : -1;
}

void FlexGrid::setCellBackColor(int32_t color) {
  forTargetCells([&](Cell& x) { x.back = color; });
  changed();
}

int32_t FlexGrid::CellForeColor() const {
  const Cell* x = cell(row_, col_);
  return x ? x->fore : -1;
}

void FlexGrid::setCellForeColor(int32_t color) {
  forTargetCells([&](Cell& x) { x.fore = color; });
  changed();
}

int FlexGrid::CellAlignment() const { return alignmentOf(row_, col_); }

void FlexGrid::setCellAlignment(int alignment) {
  // A negative value is refused, so this cannot hand a cell back to its column's alignment; Clear
  // does that.
  if (alignment < 0 || alignment > AlignGeneral) return;
  forTargetCells([&](Cell& x) { x.align = static_cast<int8_t>(alignment); });
  changed();
}

bool FlexGrid::CellFontBold() const {
  const Cell* x = cell(row_, col_);
  return x && x->bold;
}

void FlexGrid::setCellFontBold(bool bold) {
  forTargetCells([&](Cell& x) { x.bold = bold; });
  changed();
}

int FlexGrid::ColAlignment(int c) const {
  if (c < 0 || c >= cols_) return AlignGeneral;
  return colAlign_[c] < 0 ? static_cast<int>(AlignGeneral) : static_cast<int>(colAlign_[c]);
}

void FlexGrid::setColAlignment(int c, int alignment) {
  if (alignment < 0 || alignment > AlignGeneral) return;
  if (c == -1)
    std::fill(colAlign_.begin(), colAlign_.end(), static_cast<int8_t>(alignment));
  else if (c >= 0 && c < cols_)
    colAlign_[c] = static_cast<int8_t>(alignment);
  changed();
}

// The cell's own alignment wins, then its column's, then AlignGeneral. A negative value at either
// level passes the question on.
int FlexGrid::alignmentOf(int r, int c) const {
  const Cell* x = cell(r, c);
  if (x && x->align >= 0) return x->align;
  return ColAlignment(c);
}

void FlexGrid::setBackColor(int32_t c) { back_ = c; changed(); }
void FlexGrid::setForeColor(int32_t c) { fore_ = c; changed(); }
void FlexGrid::setBackColorFixed(int32_t c) { backFixed_ = c; changed(); }
void FlexGrid::setBackColorSel(int32_t c) { backSel_ = c; changed(); }
void FlexGrid::setForeColorSel(int32_t c) { foreSel_ = c; changed(); }
void FlexGrid::setBackColorBkg(int32_t c) { backBkg_ = c; changed(); }
void FlexGrid::setGridColor(int32_t c) { gridColor_ = c; changed(); }

double FlexGrid::FontSize() const { return font().pointSizeF(); }

void FlexGrid::setFontSize(double points) {
  if (points <= 0) return;
  QFont f = font();
  f.setPointSizeF(points);
  setFont(f);
  clampPositions();
  layoutChanged();
}

std::string FlexGrid::FontName() const { return font().family().toStdString(); }

void FlexGrid::setFontName(const std::string& name) {
  QFont f = font();
  f.setFamily(QString::fromStdString(name));
  setFont(f);
  clampPositions();
  layoutChanged();
}

bool FlexGrid::MergeRow(int r) const { return r >= 0 && r < rows_ && mergeRow_[r]; }

void FlexGrid::setMergeRow(int r, bool on) {
  if (r < 0 || r >= rows_) return;
  mergeRow_[r] = on;
  changed();
}

bool FlexGrid::MergeCol(int c) const { return c >= 0 && c < cols_ && mergeCol_[c]; }

void FlexGrid::setMergeCol(int c, bool on) {
  if (c < 0 || c >= cols_) return;
  mergeCol_[c] = on;
  changed();
}

// While off, cells still change and events still fire; only repaints and scroll bar updates wait.
// Calls are not counted, so one call with true ends any number with false.
void FlexGrid::setRedraw(bool on) {
  redraw_ = on;
  if (on) {
    clampPositions();
    layoutChanged();
  }
}

void FlexGrid::setToolTipText(const std::string& text) { setToolTip(QString::fromStdString(text)); }

// Only widens, never narrows: a longest text of 60 px needs 65, so a 50 px column grows and an 80
// px one stays. Fixed rows count as well.
void sColumnsToTexts(FlexGrid& g) {
  const QFontMetrics fm(g.font());
  for (int c = 0; c < g.Cols(); ++c) {
    // A column of width 0 is hidden and must not reappear because it holds text.
    if (g.ColWidth(c) <= 0) continue;
    int need = 0;
    for (int r = 0; r < g.Rows(); ++r) {
      const QString t = QString::fromStdString(g.TextMatrix(r, c));
      // Trailing spaces are left out of the measure, so a text of spaces alone asks for no width.
      qsizetype n = t.size();
      while (n > 0 && t[n - 1].isSpace()) --n;
      need = std::max(need, fm.horizontalAdvance(t.left(n)));
    }
    // The cell keeps 2 px before its text and 3 px after it.
    const double twips = Twips::fromPixels(need + 5);
    if (need > 0 && twips > g.ColWidth(c)) g.setColWidth(c, twips);
  }
}

}  // namespace hm
