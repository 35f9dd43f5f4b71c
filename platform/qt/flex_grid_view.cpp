// The grid's geometry, painting, scrolling and user input.
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "platform/qt/color.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/input_codes.h"
#include "platform/qt/twips.h"

namespace hm {
namespace {

// Stands in for the stored -1 of a column without a width of its own; colPx() applies it.
constexpr int kDefaultColTwips = 960;
constexpr int kMinRowTwips = 240;

// One shown row or column during a paint. Hidden ones get no Span, so two entries next to each
// other in the list touch on the screen even when their indexes are not consecutive.
struct Span {
  int index;
  int pos;   // pixels from the viewport edge
  int size;  // pixels
};

// Needs at least one digit and nothing but digits, blanks, signs, points and commas: "-1,250.00 "
// passes, "12a" and a lone "-" do not. The order of the characters is not checked, so "1-2" counts
// as a number too.
bool looksNumeric(const std::string& s) {
  if (s.empty()) return false;
  bool digit = false;
  for (char ch : s) {
    if (ch >= '0' && ch <= '9')
      digit = true;
    else if (ch != ' ' && ch != '-' && ch != '+' && ch != '.' && ch != ',')
      return false;
  }
  return digit;
}

// AlignGeneral is first settled by the text. The other codes run in threes: the group gives the
// horizontal side, the remainder by 3 the vertical one. Code 7 lies above 5, so right, and 7 % 3 =
// 1, so centred vertically.
Qt::Alignment qtAlignment(int a, const std::string& text) {
  if (a == AlignGeneral) a = looksNumeric(text) ? AlignRightCenter : AlignLeftCenter;
  Qt::Alignment h = a <= 2 ? Qt::AlignLeft : a <= 5 ? Qt::AlignHCenter : Qt::AlignRight;
  const int v = a % 3;
  return h | (v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
}

}  // namespace

// ---- geometry ----

int FlexGrid::defaultRowPx() const {
  // The font's height plus two pixels is the lower bound, so default rows grow with a larger font
  // instead of cutting its letters.
  return std::max(Twips::toPixels(kMinRowTwips), fontMetrics().height() + 2);
}

// An index outside the grid measures 0, which lets the summing loops and key handling call this
// without a check. A stored width below 0 means the default; a stored 0 stays 0 and hides the
// column.
int FlexGrid::colPx(int c) const {
  if (c < 0 || c >= cols_) return 0;
  return colWidth_[c] < 0 ? Twips::toPixels(kDefaultColTwips) : Twips::toPixels(colWidth_[c]);
}

int FlexGrid::rowPx(int r) const {
  if (r < 0 || r >= rows_) return 0;
  return rowHeight_[r] < 0 ? defaultRowPx() : Twips::toPixels(rowHeight_[r]);
}

int FlexGrid::fixedWidthPx() const {
  int w = 0;
  for (int c = 0; c < fixedCols_; ++c) w += colPx(c);
  return w;
}

int FlexGrid::fixedHeightPx() const {
  int h = 0;
  for (int r = 0; r < fixedRows_; ++r) h += rowPx(r);
  return h;
}

int FlexGrid::maxTopRow() const {
  // The highest first row that still leaves the last row in view.
  const int room = viewport()->height() - fixedHeightPx();
  // Walks up from the last row, adding heights while they fit. With 20 rows of 20 pixels, one of
  // them fixed, and room for 100, rows 19 to 15 use exactly 100 and row 14 would make 120, so the
  // result is 15.
  int top = rows_ - 1, used = 0;
  for (int r = rows_ - 1; r >= fixedRows_; --r) {
    used += rowPx(r);
    // The last row is accepted even when it is taller than the room; otherwise a very low window
    // could never scroll to it.
    if (used > room && r < rows_ - 1) break;
    top = r;
  }
  // With nothing but fixed rows the loop does not run, and the result is fixedRows_, one past the
  // last row.
  return std::max(fixedRows_, top);
}

int FlexGrid::maxLeftCol() const {
  const int room = viewport()->width() - fixedWidthPx();
  int left = cols_ - 1, used = 0;
  for (int c = cols_ - 1; c >= fixedCols_; --c) {
    used += colPx(c);
    if (used > room && c < cols_ - 1) break;
    left = c;
  }
  return std::max(fixedCols_, left);
}

// Counts only rows that fit completely: with a 20 pixel header, 20 pixel rows, topRow_ 1 and a
// height of 110, row 4 ends at 100 and row 5 at 120, so the answer is 4. topRow_ itself is the
// answer when not even that row fits.
int FlexGrid::lastVisibleRow() const {
  int y = fixedHeightPx(), r = topRow_;
  const int h = viewport()->height();
  int last = topRow_;
  for (; r < rows_ && y < h; ++r) {
    y += rowPx(r);
    if (y <= h) last = r;
  }
  return last;
}

// The bars count whole rows and columns, not pixels, so their values are topRow_ and leftCol_
// directly. The range has to be set before the value, because a QScrollBar clamps its value to the
// range it has at that moment. settingScroll_ marks the changes made here as the grid's own.
void FlexGrid::updateScrollBars() {
  settingScroll_ = true;
  QScrollBar* v = verticalScrollBar();
  v->setRange(std::min(fixedRows_, rows_ - 1 < 0 ? 0 : rows_ - 1), std::max(fixedRows_, maxTopRow()));
  v->setPageStep(std::max(1, lastVisibleRow() - topRow_ + 1));
  v->setValue(topRow_);
  QScrollBar* hb = horizontalScrollBar();
  hb->setRange(std::min(fixedCols_, cols_ - 1 < 0 ? 0 : cols_ - 1), std::max(fixedCols_, maxLeftCol()));
  hb->setPageStep(1);
  hb->setValue(leftCol_);
  settingScroll_ = false;
}

// The distances are not needed: paintEvent() draws everything anew from topRow_ and leftCol_.
void FlexGrid::scrollContentsBy(int, int) { viewport()->update(); }

// Fixed cells are measured from the viewport's edge, the others from the end of the fixed area. A
// cell scrolled off at the top or left gets a rectangle counted backwards, not an empty one: with
// a 20 pixel header, 20 pixel rows and topRow_ 5, row 3 lies at 20 - 40 = -20. Callers that draw
// must check for that.
QRect FlexGrid::cellRect(int r, int c) const {
  if (!validCell(r, c)) return QRect();
  int x = 0, y = 0;
  if (c < fixedCols_) {
    for (int k = 0; k < c; ++k) x += colPx(k);
  } else {
    x = fixedWidthPx();
    if (c >= leftCol_)
      for (int k = leftCol_; k < c; ++k) x += colPx(k);
    else
      for (int k = c; k < leftCol_; ++k) x -= colPx(k);
  }
  if (r < fixedRows_) {
    for (int k = 0; k < r; ++k) y += rowPx(k);
  } else {
    y = fixedHeightPx();
    if (r >= topRow_)
      for (int k = topRow_; k < r; ++k) y += rowPx(k);
    else
      for (int k = r; k < topRow_; ++k) y -= rowPx(k);
  }
  return QRect(x, y, colPx(c), rowPx(r));
}

// Adds up the heights in the order shown on the screen, fixed rows first, then from topRow_ on. A
// hidden row adds nothing to the edge, so it can never be the one hit.
int FlexGrid::rowAtY(int y) const {
  if (y < 0) return -1;
  int edge = 0;
  for (int k = 0; k < fixedRows_; ++k)
    if (y < (edge += rowPx(k))) return k;
  for (int k = topRow_; k < rows_; ++k)
    if (y < (edge += rowPx(k))) return k;
  return -1;
}

int FlexGrid::colAtX(int x) const {
  if (x < 0) return -1;
  int edge = 0;
  for (int k = 0; k < fixedCols_; ++k)
    if (x < (edge += colPx(k))) return k;
  for (int k = leftCol_; k < cols_; ++k)
    if (x < (edge += colPx(k))) return k;
  return -1;
}

// r and c are written only on success; on false they keep what the caller had in them.
bool FlexGrid::cellAt(QPoint p, int& r, int& c) const {
  const int rr = rowAtY(p.y()), cc = colAtX(p.x());
  if (rr < 0 || cc < 0) return false;
  r = rr;
  c = cc;
  return true;
}

// cellRect() counts from the viewport, so the viewport's own offset is added to give a place
// inside the whole control.
double FlexGrid::CellLeft() const {
  return Twips::fromPixels(viewport()->geometry().left() + cellRect(row_, col_).left());
}
double FlexGrid::CellTop() const {
  return Twips::fromPixels(viewport()->geometry().top() + cellRect(row_, col_).top());
}
double FlexGrid::CellWidth() const { return Twips::fromPixels(colPx(col_)); }
double FlexGrid::CellHeight() const { return Twips::fromPixels(rowPx(row_)); }

bool FlexGrid::RowIsVisible(int r) const {
  if (r < 0 || r >= rows_) return false;
  if (r < fixedRows_) return true;
  // A row cut off by the lower edge still counts here, unlike in lastVisibleRow(). The column only
  // serves to get a valid rectangle; the clamping keeps it inside the grid when all columns are
  // fixed.
  return r >= topRow_ && cellRect(r, std::max(0, std::min(fixedCols_, cols_ - 1))).top() < viewport()->height();
}

bool FlexGrid::ColIsVisible(int c) const {
  if (c < 0 || c >= cols_) return false;
  if (c < fixedCols_) return true;
  return c >= leftCol_ && cellRect(std::max(0, std::min(fixedRows_, rows_ - 1)), c).left() < viewport()->width();
}

void FlexGrid::ensureVisible(int r, int c) {
  if (r >= fixedRows_) {
    if (r < topRow_) {
      setTopRow(r);
    } else if (r > lastVisibleRow()) {
      // One scroll to the row, not one per row passed: a window's scroll
      // handling sees only the view the keys leave, with their row in it.
      const int was = topRow_, most = maxTopRow();
      while (r > lastVisibleRow() && topRow_ < most) ++topRow_;
      // The loop moved topRow_ itself because lastVisibleRow() measures from it. The old value is
      // put back first, so that setTopRow() sees one change from the old position to the final
      // one.
      const int top = topRow_;
      topRow_ = was;
      setTopRow(top);
    }
  }
  if (c >= fixedCols_) {
    if (c < leftCol_) {
      setLeftCol(c);
    } else {
      while (cellRect(r, c).right() >= viewport()->width() && leftCol_ < maxLeftCol()) {
        const int before = leftCol_;
        setLeftCol(leftCol_ + 1);
        // Without this the loop would not end if setLeftCol() left the position as it was.
        if (leftCol_ == before) break;
      }
    }
  }
}

// Steps over hidden columns and gives back c itself when there is none further on, so an arrow key
// at the edge stays put. c may lie one outside the scrolling columns, which is how Home and End
// search from the border inwards.
int FlexGrid::nextVisibleCol(int c, int step) const {
  for (int k = c + step; k >= fixedCols_ && k < cols_; k += step)
    if (colPx(k) > 0) return k;
  return c;
}

int FlexGrid::nextVisibleRow(int r, int step) const {
  for (int k = r + step; k >= fixedRows_ && k < rows_; k += step)
    if (rowPx(k) > 0) return k;
  return r;
}

// ---- painting ----

void FlexGrid::paintCell(QPainter& p, int r, int c, const QRect& rect, bool selected) const {
  const Cell* x = cell(r, c);
  const bool fixed = r < fixedRows_ || c < fixedCols_;
  int32_t bg = fixed ? backFixed_ : back_;
  int32_t fg = fixed ? foreFixed_ : fore_;
  // A colour of the cell's own goes before the grid's colours, and the selection below goes before
  // both.
  if (x && x->back >= 0) bg = x->back;
  if (x && x->fore >= 0) fg = x->fore;
  if (selected) {
    bg = backSel_;
    fg = foreSel_;
  }
  p.fillRect(rect, toQColor(bg));
  p.setPen(toQColor(fixed ? gridColorFixed_ : gridColor_));
  // Only the right and bottom edges are drawn; the neighbours' lines close the other two sides, so
  // lines between cells stay one pixel wide.
  p.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
  p.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
  if (!x || x->text.empty()) return;
  const QString text = QString::fromStdString(x->text);
  if (x->bold) {
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
  }
  p.setPen(toQColor(fg));
  p.drawText(rect.adjusted(2, 0, -3, -1), static_cast<int>(qtAlignment(alignmentOf(r, c), x->text)), text);
  // The painter is shared by all cells of the paint, so the bold font must not stay for the next
  // one.
  if (x->bold) p.setFont(font());
}

// Works only through the rows and columns in view, so the cost of a paint depends on the window's
// size and not on the number of rows.
void FlexGrid::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.setFont(font());
  const int W = viewport()->width(), H = viewport()->height();
  p.fillRect(viewport()->rect(), toQColor(backBkg_));

  // The rows and columns in view: the fixed ones, then the scrolled ones.
  auto spans = [](int fixedCount, int first, int count, int limit, auto sizeOf) {
    // The limit is tested against the start of an item, so one that is cut off by the edge is
    // still included. With a fixed column of 50 pixels, a hidden one and one of 80, the list holds
    // column 0 at 0 and column 2 at 50.
    std::vector<Span> out;
    int pos = 0;
    for (int k = 0; k < fixedCount && pos < limit; ++k) {
      const int s = sizeOf(k);
      if (s > 0) out.push_back({k, pos, s});
      pos += s;
    }
    for (int k = first; k < count && pos < limit; ++k) {
      const int s = sizeOf(k);
      if (s > 0) out.push_back({k, pos, s});
      pos += s;
    }
    return out;
  };
  const std::vector<Span> rs = spans(fixedRows_, topRow_, rows_, H, [this](int k) { return rowPx(k); });
  const std::vector<Span> cs = spans(fixedCols_, leftCol_, cols_, W, [this](int k) { return colPx(k); });
  const bool merging = MergeCells != 0;
  // Keeps a header from merging with a scrolling cell that happens to have the same text.
  auto sameRegion = [](int a, int b, int fixedCount) { return (a < fixedCount) == (b < fixedCount); };

  for (std::size_t i = 0; i < rs.size(); ++i) {
    const int r = rs[i].index;
    for (std::size_t j = 0; j < cs.size(); ++j) {
      const int c = cs[j].index;
      QRect rect(cs[j].pos, rs[i].pos, cs[j].size, rs[i].size);
      if (merging) {
        // The first cell of a run in view paints the whole run and the later ones are skipped.
        // Since the comparison goes by the spans in view, a run whose beginning is scrolled away
        // is painted by its first cell still showing. A row marked for merging goes before a
        // marked column.
        const std::string& t = cell(r, c)->text;
        if (mergeRow_[r] && !t.empty()) {
          if (j > 0 && sameRegion(cs[j - 1].index, c, fixedCols_) && cell(r, cs[j - 1].index)->text == t) continue;
          for (std::size_t k = j + 1;
               k < cs.size() && sameRegion(cs[k].index, c, fixedCols_) && cell(r, cs[k].index)->text == t; ++k)
            rect.setRight(cs[k].pos + cs[k].size - 1);
        } else if (mergeCol_[c] && !t.empty()) {
          if (i > 0 && sameRegion(rs[i - 1].index, r, fixedRows_) && cell(rs[i - 1].index, c)->text == t) continue;
          for (std::size_t k = i + 1;
               k < rs.size() && sameRegion(rs[k].index, r, fixedRows_) && cell(rs[k].index, c)->text == t; ++k)
            rect.setBottom(rs[k].pos + rs[k].size - 1);
        }
      }
      // The current cell keeps its normal colours inside the selection, which sets it apart. A
      // merged run takes the state of the cell that paints it.
      const bool selected = r >= fixedRows_ && c >= fixedCols_ && inSelection(r, c) && !(r == row_ && c == col_);
      paintCell(p, r, c, rect, selected);
    }
  }
  // The current cell carries the focus frame while the grid has the keys:
  // drawn without them it would tell the user that the next key walks the
  // grid when it goes to a button.
  if (hasFocus() && row_ >= fixedRows_ && col_ >= fixedCols_ && validCell(row_, col_)) {
    const QRect cur = cellRect(row_, col_);
    // A current cell scrolled away lies behind the headers or beyond them; its frame must not be
    // drawn over them.
    if (!cur.isEmpty() && cur.bottom() >= fixedHeightPx() && cur.right() >= fixedWidthPx()) {
      QPen pen(toQColor(fore_));
      pen.setStyle(Qt::DotLine);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      // With a one pixel pen drawRect() covers one pixel more than the rectangle's width. A cell
      // from 50 to 129 is framed from 50 to 128, which leaves the grid line at 129 alone.
      p.drawRect(cur.adjusted(0, 0, -2, -2));
    }
  }
}

void FlexGrid::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  // The positions come first, as the scroll bars take their values from them.
  clampPositions();
  updateScrollBars();
}

// ---- input ----

void FlexGrid::trackMouse(QPoint pos) {
  // Beyond the last row or column the last one counts.
  const int r = rowAtY(pos.y()), c = colAtX(pos.x());
  // A point above or left of the cells gives 0, and so does a grid without rows.
  mouseRow_ = r >= 0 ? r : pos.y() < 0 ? 0 : std::max(0, rows_ - 1);
  mouseCol_ = c >= 0 ? c : pos.x() < 0 ? 0 : std::max(0, cols_ - 1);
}

// Runs once for each mouse move, so a drag outside scrolls by one row or column per move event.
void FlexGrid::dragTo(QPoint pos) {
  // Scroll a step when the pointer leaves the scrolling area during a drag.
  if (pos.y() >= viewport()->height())
    setTopRow(topRow_ + 1);
  else if (pos.y() < fixedHeightPx() && topRow_ > fixedRows_)
    setTopRow(topRow_ - 1);
  if (pos.x() >= viewport()->width())
    setLeftCol(leftCol_ + 1);
  else if (pos.x() < fixedWidthPx() && leftCol_ > fixedCols_)
    setLeftCol(leftCol_ - 1);
  // Measured after the scrolling, with the pointer pulled back into the scrolling area, so the
  // selection grows to the row or column just brought in. Empty space after the last cell gives -1
  // and counts as the last row or column.
  int r = rowAtY(std::max(fixedHeightPx(), std::min(pos.y(), viewport()->height() - 1)));
  int c = colAtX(std::max(fixedWidthPx(), std::min(pos.x(), viewport()->width() - 1)));
  if (r < 0) r = rows_ - 1;
  if (c < 0) c = cols_ - 1;
  if (r >= fixedRows_ && c >= fixedCols_) setSelectionEnd(r, c);
}

// The current cell moves before MouseDown runs, so the handler already finds the new Row and Col.
// A press on a header or on empty space moves nothing and starts no drag, but is still reported.
void FlexGrid::mousePressEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  trackMouse(pos);
  int r = 0, c = 0;
  if (e->button() == Qt::LeftButton && cellAt(pos, r, c) && r >= fixedRows_ && c >= fixedCols_) {
    const bool extend = e->modifiers() & Qt::ShiftModifier;
    moveCurrent(r, c, extend, true);
    dragging_ = true;
  }
  if (MouseDown)
    MouseDown(mouseButtonCode(e->button()), shiftCode(e->modifiers()), Twips::fromPixelsF(pos.x()),
              Twips::fromPixelsF(pos.y()));
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  trackMouse(pos);
  if (dragging_ && (e->buttons() & Qt::LeftButton)) dragTo(pos);
  if (MouseMove)
    MouseMove(mouseButtonsCode(e->buttons()), shiftCode(e->modifiers()), Twips::fromPixelsF(pos.x()),
              Twips::fromPixelsF(pos.y()));
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  trackMouse(pos);
  dragging_ = false;
  if (MouseUp)
    MouseUp(mouseButtonCode(e->button()), shiftCode(e->modifiers()), Twips::fromPixelsF(pos.x()),
            Twips::fromPixelsF(pos.y()));
  // Qt sends press, release, double click, release. The first release fires Click; the second
  // finds the flag set and does not. The flag is cleared before Click runs, so nothing the handler
  // does can meet an old value.
  const bool afterDouble = afterDblClick_;
  afterDblClick_ = false;
  if (e->button() == Qt::LeftButton && !afterDouble) fire(Click);
}

// Qt sends this in place of the second press, so MouseDown is not called for it and the current
// cell stays where the first press put it.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  trackMouse(e->position().toPoint());
  afterDblClick_ = true;
  if (e->button() == Qt::LeftButton) fire(DblClick);
}

void FlexGrid::wheelEvent(QWheelEvent* e) {
  // One usual wheel notch is 120, turned into three rows: a delta of -240 gives -2 steps, six rows
  // further down.
  const int steps = e->angleDelta().y() / 120;
  if (steps != 0) setTopRow(std::max(fixedRows_, topRow_ - 3 * steps));
  e->accept();
}

// A key that comes while the grid's handlers for an earlier one still run
// (a window that repaints its table, refreshes its other views and turns the
// loop on a row change) waits its turn: each goes on from where the one
// before left the current cell, and none lands while the grid is being
// redrawn with its events muted.
void FlexGrid::keyPressEvent(QKeyEvent* e) {
  if (keyDepth_ > 0) {
    // Qt's event is valid only during this call, so a copy is kept for later.
    typedAhead_.push_back(std::make_unique<QKeyEvent>(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(),
                                                      e->count()));
    e->accept();
    return;
  }
  // A handler may delete the grid, by closing its window for instance. After every call that runs
  // handlers the pointer is checked before a member is touched again.
  QPointer<FlexGrid> self(this);
  ++keyDepth_;
  keyTaken(e);
  if (!self) return;
  --keyDepth_;
  // A key sent by the loop below comes back into this function with keyDepth_ at 0. It is handled
  // and returns here, and the outer loop takes the next one; so the order holds and the calls do
  // not nest deeper with each waiting key.
  if (draining_) return;
  draining_ = true;
  while (self && !typedAhead_.empty()) {
    // Taken out of the queue before it is sent, because keys arriving meanwhile are added at the
    // end: if D is typed while B runs, it follows C.
    std::unique_ptr<QKeyEvent> k = std::move(typedAhead_.front());
    typedAhead_.pop_front();
    // To the control that has the keys now, as the window would have sent
    // it (the editor an earlier Return opened, say), else to the grid.
    QWidget* to = QApplication::focusWidget();
    QCoreApplication::sendEvent(to && to->window() == window() ? to : this, k.get());
  }
  if (self) draining_ = false;
}

void FlexGrid::keyTaken(QKeyEvent* e) {
  // Return and Esc go on to the window's buttons unless the grid answers keys.
  if (!KeyDown && !KeyPress && fReturnOrEsc(e)) return QAbstractScrollArea::keyPressEvent(e);
  const int shift = shiftCode(e->modifiers());
  // KeyDown gets the code by reference. A handler that sets it to 0 stops the movement, and one
  // that sets another code moves by that one.
  int code = keyCode(e);
  if (KeyDown && code != 0) KeyDown(code, shift);
  const bool extend = shift & 1;
  // Extending goes on from the moving end of the selection, otherwise from the current cell.
  int r = extend ? rowSel_ : row_, c = extend ? colSel_ : col_;
  bool nav = true;
  switch (code) {
    case KeyCodeUp: r = nextVisibleRow(r, -1); break;
    case KeyCodeDown: r = nextVisibleRow(r, 1); break;
    case KeyCodeLeft: c = nextVisibleCol(c, -1); break;
    case KeyCodeRight: c = nextVisibleCol(c, 1); break;
    case KeyCodePageUp: {
      // One less than the number of rows in full view, so a row of the old page stays as a link:
      // with rows 5 to 14 in view the step is 9. It is at least 1, so the key still moves in a
      // very low grid.
      const int page = std::max(1, lastVisibleRow() - topRow_);
      r = std::max(fixedRows_, r - page);
      break;
    }
    case KeyCodePageDown: {
      const int page = std::max(1, lastVisibleRow() - topRow_);
      r = std::min(rows_ - 1, r + page);
      break;
    }
    case KeyCodeHome:
      // The search starts one before the first scrolling column. If all of them are hidden it
      // returns that start, which the check after the switch rejects; End does the same from
      // cols_.
      if (shift & 2) r = fixedRows_; else c = nextVisibleCol(fixedCols_ - 1, 1);
      break;
    case KeyCodeEnd:
      if (shift & 2) r = rows_ - 1; else c = nextVisibleCol(cols_, -1);
      break;
    default: nav = false; break;
  }
  // Also keeps the current cell off the headers when the grid has no scrolling rows or columns.
  if (nav && validCell(r, c) && r >= fixedRows_ && c >= fixedCols_) {
    moveCurrent(r, c, extend, true);
    ensureVisible(r, c);
  }
  int ascii = keyAscii(e);
  if (KeyPress && ascii != 0 && !nav) KeyPress(ascii);
  // A key with no character that neither moves nor was swallowed goes on to
  // the window (F1 asks for its help there).
  if (ascii == 0 && !nav && (!KeyDown || code != 0)) e->ignore();
  else e->accept();
}

void FlexGrid::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  // The focus frame depends on hasFocus(), so gaining or losing the keys needs a repaint.
  viewport()->update();
}

// A grid hidden or disabled for a moment while it is refilled keeps the
// focus, as the classic grid does.
void FlexGrid::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  viewport()->update();
  focusBack_.lost(this, e->reason(), QApplication::focusWidget());
}

void FlexGrid::changeEvent(QEvent* e) {
  QAbstractScrollArea::changeEvent(e);
  // Qt sends EnabledChange for disabling as well as enabling, so back() is called in both cases.
  if (e->type() == QEvent::EnabledChange) focusBack_.back();
}

void FlexGrid::showEvent(QShowEvent* e) {
  QAbstractScrollArea::showEvent(e);
  focusBack_.back();
}

}  // namespace hm
