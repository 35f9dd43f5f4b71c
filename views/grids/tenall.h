#pragma once
// views/grids/ owns the three grid windows (ＡＩ一覧表示, 補助一覧表示, 関連情報の一覧表示):
// their one cell drawer (this header), layouts, pointer handling, control band,
// shared column maps, the icon-strip cells they draw and the mark legend.
//
// The drawing side of the overview grid ＡＩ一覧表示 (frmTenall2), kept apart
// from its window so that it draws on any DrawSurface:
//
//   Disp1(i, j, mark)  one cell of the grid Pic1: corner, row header, column
//                      header or a body cell with its piece, background, masks,
//                      change and severity frames, drag marks, texts and frames
//   Disp0(start)       the remaining-piece strip Pic3
//   Disp2(c, row)      one column of the auxiliary strip Pic2
//   sHojoReDisp(row)   the whole auxiliary strip for a row
//   fPic1TipText       the tooltip of the grid cell under the pointer (it
//                      also brings the related rows into the auxiliary strip)
//
// TenallVars are the window-level variables. They outlive the window (one
// instance, gTenall), so that a window closed and opened again in one run of
// the program starts from where it was. Drawing reads the global data in
// place and changes nothing in it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/namelist.h"
#include "common/records.h"
#include "platform/color.h"
#include "platform/qt/draw_surface.h"

namespace hm {

// Colours both the cells and the strips of the overview grid use.
inline constexpr int32_t kTenallBlack = RGB(0, 0, 0);
inline constexpr int32_t kTenallLight = RGB(240, 240, 240);
inline constexpr int32_t kTenallDarkGrey = RGB(128, 128, 128);
inline constexpr int32_t kTenallMaskRed = RGB(255, 0, 0);
inline constexpr int32_t kTenallBlue = RGB(0, 0, 255);

struct TenallSlot;

// View kinds (Option1).
// View kinds (Option1); a row of the related-information grid may also be a
// subject row.
enum : int16_t { kTenallTeach = 0, kTenallClass = 1, kTenallRoom = 2, kTenallSubject = 3 };

struct RoomRow {
  int16_t Room = 0;  // element 0: the number of room rows
  int16_t Lane = 0;  // use number 1..capacity
};

struct TenallVars {
  int16_t ViewKind = kTenallClass;
  // Shown items Check1(0..3): 先生名, 科目(選択)名, 授業ID, 教室名.
  std::array<int16_t, 4> Check1{1, 1, 0, 0};

  int32_t Xstart = 1, Ystart = 1;   // first slot column and row shown
  int32_t Xdiff = 600, Ydiff = 600; // cell width and height (twips)
  int32_t iXdiff = 0, jYdiff = 0;   // top left of the cell being drawn
  int16_t aida = 24;                // gap between cells
  int16_t XMAX = 12, YMAX = 8;      // slot columns and grid rows shown
  int16_t Hiritu = 4;               // cell shape: Xdiff / Ydiff × 5
  int16_t iLcnt = 2;                // ticked shown items = text lines of a cell
  int16_t iYokoFLG = 0;             // 横幅一杯
  int16_t iZentaiFLG = 0;           // 全体表示 on (-1) or off
  int16_t iSizeSEL = 1;             // screen design 1..4
  std::string sSizeNo;              // its suffix; "" until a design was chosen
  int16_t iNokoriDisp = 10, Nstart = 1;
  // Character size ratio of a window with its own (the auxiliary grid's
  // FontRatiov2); 0 takes the overview grid's.
  int16_t OwnFontRatio = 0;
  // Drawn for the auxiliary grid: no auxiliary strip to fill, and an empty
  // room seat has no tooltip.
  bool Aux = false;
  // Drawn for the related-information grid (with Aux): the rows are the
  // related items KanrenRows[1..KanrenRowCnt], each a class, room, subject or
  // teacher of its own; element 0 stands for the header row.
  bool Related = false;
  std::vector<KanrenRec> KanrenRows{KanrenRec{}};
  int16_t KanrenRowCnt = 0;

  std::array<int16_t, 9> HojoRows{};  // recent rows of the auxiliary strip
  int16_t iLastHojoRow = 0;
  std::vector<RoomRow> RoomRows{RoomRow{}};

  // The piece being drawn (0 = none); siKind 1 lesson, 2 lesson group.
  int16_t siClass = 0, siRoom = 0, siLesson = 0, siTeach = 0, siKind = 0, siJyugyo = 0, siSJyugyo = 0;

  // A drag has given the grid (DragIconSet) or the remaining strip
  // (StripDragIconSet) one of the drag icons; from then on the drag marks
  // follow GrabInfo alone (fDragMarksShown).
  bool DragIconSet = false;
  bool StripDragIconSet = false;
  int16_t iDropCol = 0, iDropRow = 0;  // cell under the pointer

  bool TipShown = false;     // the opening tip was shown in this run
  bool GuideQueued = false;  // the beginner guide was queued in this run
};
inline TenallVars gTenall;

// Whether a grid over v draws the marks of a drag: the overview grid once its
// grid or its strip has carried a drag icon, the auxiliary grid once its own
// grid or the overview grid's strip has.
inline bool fDragMarksShown(const TenallVars& v) {
  return v.DragIconSet || (v.Aux ? gTenall.StripDragIconSet : v.StripDragIconSet);
}

class TenallGrid {
public:
  TenallGrid(TenallVars& vars, DrawSurface& pic1, DrawSurface& pic2, DrawSurface& pic3)
      : v_(vars), pic1_(pic1), pic2_(pic2), pic3_(pic3) {}

  // Rows of the current view: teachers, classes or room rows.
  int rowCount() const;
  // Builds RoomRows: one row per unit of each room's capacity, in room order.
  void sRoomRowsSET();
  void siCRLTJSClear();
  // Character size of the grid's texts.
  double fStdFont() const;

  void Disp1(int i, int j, int mark);
  // Every cell of grid columns 0..XMAX and rows 0..YMAX, column by column.
  void sGridDisp();
  void Disp0(int start);
  void Disp2(int c, int row);
  // Paints the strip for row (0 = the row painted last). With force false it
  // skips the painting when the strip would show what it shows already.
  void sHojoReDisp(int row, bool force = true);
  // Clears the strip and forgets its rows (the layout pass).
  void sHojoClear();

  // List position of the remaining piece taken off last (0 = none).
  int fNokoriLastFind() const;

  // Tooltip of grid cell (iDropCol, iDropRow); brings the related rows of the
  // cell's pieces to the front of the auxiliary strip and paints it.
  std::string fPic1TipText();
  // Tooltip of the remaining-piece list entry pos ("" beyond the last).
  std::string fNokoriTipText(int pos) const;

  // Room-change guide mark of grid cell (c, r) for the grabbed piece: only in
  // the room view, and 0 outside the week's columns and the room rows.
  int fDGuideMark(int c, int r, int kind, int index) const;
  // Drag preview: the rows that show the grabbed piece, every column, with
  // the verdicts of its drag; in the room view with the guide on, every row
  // with its guide marks.
  // The related-information grid redraws the press row (pressRow, a screen
  // row), and every row when the piece was grabbed in a room row with the
  // guide on.
  void sDragPreview(int pressRow = 0);

private:
  // Tooltip of a subject row of the related-information grid at (d, p).
  std::string subjectTip(int e, int d, int p) const;
  void sTipKomaGET(const TenallSlot& s, int mode, int16_t& cls, int16_t& room, int16_t& subject, int16_t& teach,
                   int16_t& lesson, int16_t& group);
  // A text line of a piece's tile: where it stands and its size.
  struct CellLine {
    std::string text;
    int32_t color;
    double x, y, size;
  };
  std::vector<CellLine> cellLines(int member, int first, int view);
  // Plates of the tile's face under the lines, before the marks are drawn.
  void cellPlates(int backCell, const std::vector<CellLine>& lines);
  void cellTexts(int i, int j, int d, int p, int r, int f, const std::vector<CellLine>& lines);
  // Item box of the piece in the si* fields (0 teacher or class, 1 subject
  // or the group's label, 3 room or class, 2 lesson ID) with its colour.
  struct ItemText {
    std::string text;
    int32_t color;
  };
  ItemText itemText(int box, bool classFirst, bool classAsRoom, int member,
                    const std::function<std::string()>& groupLabel) const;
  void rowHeader(int r);
  // Row label of the related-information grid: name and kind of the item.
  void relatedHeader(int r);
  void colHeader(int i, int d, int p, int f);
  void stripTexts(double x, double y, int day, int period, int member);
  void stripName(int v, int r);

  TenallVars& v_;
  DrawSurface& pic1_;
  DrawSurface& pic2_;
  DrawSurface& pic3_;
  // What the auxiliary strip shows now, to skip repaints that change nothing.
  struct HojoShown {
    std::array<int16_t, 9> rows{};
    int32_t xstart = -1;
    int xmax = -1, view = -1, lines = -1;
    bool valid = false;
  } hojoShown_;
};

}  // namespace hm
