#pragma once
// The grid control of the lists and editors: Rows × Cols text cells, the
// first FixedRows rows and FixedCols columns fixed as headers that do not
// scroll, scrolling by whole rows and columns (TopRow, LeftCol), a current
// cell (Row, Col; drawn with a dotted focus frame while the grid has the
// keys) and a selected range up to (RowSel, ColSel), per-cell
// colours and alignment, widths and heights in twips (a width of 0 hides a
// column), simple merging of equal neighbouring texts, and the classic
// events. Setting Row or Col collapses the selection onto the current cell
// and runs the change events, from code as from the user. A property set to
// a row or column outside the grid is ignored; reads outside give "" or 0.
// A key typed while the handlers of the one before still run waits for
// them: every key is taken, in order, however fast it comes.
//
// The cells are kept in a flat table and painted directly, so filling 2000
// rows with Redraw off costs no more than storing the texts.
#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/focus_back.h"

namespace hm {

// Cell alignments, numbered as the classic control numbers them.
enum : int {
  AlignLeftTop = 0, AlignLeftCenter = 1, AlignLeftBottom = 2,
  AlignCenterTop = 3, AlignCenterCenter = 4, AlignCenterBottom = 5,
  AlignRightTop = 6, AlignRightCenter = 7, AlignRightBottom = 8,
  AlignGeneral = 9,  // numbers right, other text left, centred vertically
};

// FillStyle: cell formatting goes to the current cell or the whole selection.
constexpr int FillSingle = 0;
constexpr int FillRepeat = 1;

class FlexGrid : public QAbstractScrollArea {
  Q_OBJECT
public:
  explicit FlexGrid(QWidget* parent = nullptr);
  ~FlexGrid() override;

  // ---- shape ----
  int Rows() const { return rows_; }
  void setRows(int n);
  int Cols() const { return cols_; }
  void setCols(int n);
  int FixedRows() const { return fixedRows_; }
  void setFixedRows(int n);
  int FixedCols() const { return fixedCols_; }
  void setFixedCols(int n);

  // ---- sizes, twips ----
  double ColWidth(int c) const;
  void setColWidth(int c, double twips);  // 0 hides; below 0 the default
  double RowHeight(int r) const;
  void setRowHeight(int r, double twips);  // 0 hides; below 0 the default

  // ---- texts ----
  std::string TextMatrix(int r, int c) const;
  void setTextMatrix(int r, int c, const std::string& text);
  std::string Text() const;  // the current cell
  void setText(const std::string& text);  // the current cell, or the selection with FillRepeat
  void Clear();  // every text and cell format; sizes stay

  // ---- current cell, selection, scrolling ----
  int Row() const { return row_; }
  void setRow(int r);
  int Col() const { return col_; }
  void setCol(int c);
  int RowSel() const { return rowSel_; }
  void setRowSel(int r);
  int ColSel() const { return colSel_; }
  void setColSel(int c);
  int TopRow() const { return topRow_; }
  void setTopRow(int r);
  int LeftCol() const { return leftCol_; }
  void setLeftCol(int c);
  // The cell under the mouse at the last mouse event.
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }
  // The current cell's place inside the control, twips.
  double CellLeft() const;
  double CellTop() const;
  double CellWidth() const;
  double CellHeight() const;
  bool RowIsVisible(int r) const;
  bool ColIsVisible(int c) const;
  void setToolTipText(const std::string& text);

  // ---- formatting ----
  int FillStyle = FillSingle;
  int32_t CellBackColor() const;  // -1 when the cell has none of its own
  void setCellBackColor(int32_t color);
  int32_t CellForeColor() const;
  void setCellForeColor(int32_t color);
  int CellAlignment() const;
  void setCellAlignment(int alignment);
  bool CellFontBold() const;
  void setCellFontBold(bool bold);
  int ColAlignment(int c) const;
  void setColAlignment(int c, int alignment);

  int32_t BackColor() const { return back_; }
  void setBackColor(int32_t c);
  int32_t ForeColor() const { return fore_; }
  void setForeColor(int32_t c);
  int32_t BackColorFixed() const { return backFixed_; }
  void setBackColorFixed(int32_t c);
  int32_t BackColorSel() const { return backSel_; }
  void setBackColorSel(int32_t c);
  int32_t ForeColorSel() const { return foreSel_; }
  void setForeColorSel(int32_t c);
  int32_t BackColorBkg() const { return backBkg_; }
  void setBackColorBkg(int32_t c);
  int32_t GridColor() const { return gridColor_; }
  void setGridColor(int32_t c);

  double FontSize() const;
  void setFontSize(double points);
  std::string FontName() const;
  void setFontName(const std::string& name);

  // ---- merging: 0 never, any other value merges equal neighbouring texts
  // of the rows and columns marked for it ----
  int MergeCells = 0;
  bool MergeRow(int r) const;
  void setMergeRow(int r, bool on);
  bool MergeCol(int c) const;
  void setMergeCol(int c, bool on);

  // ---- painting ----
  bool Redraw() const { return redraw_; }
  void setRedraw(bool on);

  // ---- events ----
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void()> RowColChange;
  std::function<void()> EnterCell;
  std::function<void()> LeaveCell;
  std::function<void()> SelChange;
  std::function<void()> Scroll;
  std::function<void(int button, int shift, double x, double y)> MouseDown;
  std::function<void(int button, int shift, double x, double y)> MouseMove;
  std::function<void(int button, int shift, double x, double y)> MouseUp;
  std::function<void(int& keyCode, int shift)> KeyDown;
  std::function<void(int& keyAscii)> KeyPress;

  // The cell at a point of the viewport (pixels); false outside the cells.
  bool cellAt(QPoint viewportPos, int& r, int& c) const;
  // A cell's rectangle in viewport pixels (empty when hidden or scrolled away).
  QRect cellRect(int r, int c) const;

protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyTaken(QKeyEvent* e);
  void wheelEvent(QWheelEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

private:
  struct Cell {
    std::string text;
    int32_t back = -1;
    int32_t fore = -1;
    int8_t align = -1;
    bool bold = false;
  };

  // model
  Cell* cell(int r, int c);
  const Cell* cell(int r, int c) const;
  bool validCell(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }
  void reshape(int rows, int cols);
  template <class F> void forTargetCells(F f);
  void changed();           // repaint unless Redraw is off
  void layoutChanged();     // scroll ranges and repaint unless Redraw is off

  // current cell and events
  void moveCurrent(int r, int c, bool extend, bool fromUser);
  void setSelectionEnd(int r, int c);
  void fire(const std::function<void()>& ev);
  void clampPositions();

  // geometry (pixels)
  int colPx(int c) const;
  int rowPx(int r) const;
  int fixedWidthPx() const;
  int fixedHeightPx() const;
  int maxTopRow() const;
  int maxLeftCol() const;
  int lastVisibleRow() const;
  void updateScrollBars();
  void ensureVisible(int r, int c);
  int nextVisibleCol(int c, int step) const;
  int nextVisibleRow(int r, int step) const;

  // painting
  void paintCell(class QPainter& p, int r, int c, const QRect& rect, bool selected) const;
  bool inSelection(int r, int c) const;
  int alignmentOf(int r, int c) const;
  int defaultRowPx() const;
  int rowAtY(int y) const;  // -1 outside the rows
  int colAtX(int x) const;
  void trackMouse(QPoint pos);
  void dragTo(QPoint pos);

  int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1;
  std::vector<Cell> cells_;
  std::vector<int> colWidth_;   // twips, -1 default
  std::vector<int> rowHeight_;  // twips, -1 default
  std::vector<int8_t> colAlign_;
  std::vector<bool> mergeRow_, mergeCol_;
  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  int topRow_ = 1, leftCol_ = 1;
  int mouseRow_ = 0, mouseCol_ = 0;
  bool redraw_ = true;
  bool settingScroll_ = false;
  bool dragging_ = false;
  bool afterDblClick_ = false;
  FocusBack focusBack_;
  // Keys come while the handlers of an earlier one run, in the order typed.
  std::deque<std::unique_ptr<QKeyEvent>> typedAhead_;
  int keyDepth_ = 0;
  bool draining_ = false;
  int32_t back_, fore_, backFixed_, foreFixed_, backSel_, foreSel_, backBkg_, gridColor_, gridColorFixed_;
};

// Widens each shown column of the grid to its widest text (cells pad their
// figures and names with blanks at the end, which take no room): names and
// headers of a school's own are longer than the layout's widths foresee. A
// column is never made narrower.
void sColumnsToTexts(FlexGrid& g);

}  // namespace hm
