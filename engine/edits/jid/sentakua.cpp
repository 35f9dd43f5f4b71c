/*
 * Works out how large the lesson-group tiles are and what each one shows, reading groups from
 * gData and display choices from gUi and gOpt. Size and scale depend on each other: the page
 * layout derives the scale from the tile size, while zooming derives the size from a new scale, so
 * the layout has to run again after a zoom to refresh the grid measures. The display functions
 * take a group number and answer an invalid one with a neutral result. Adding a group and
 * colouring automatically change stored data.
 */
#include "engine/edits/jid/sentakua.h"

#include <algorithm>
#include <cmath>

#include "common/celltext.h"
#include "common/dlgreq.h"
#include "common/globals.h"
#include "common/itte.h"
#include "common/names/namecolor.h"
#include "engine/edits/lessons/sjyugyo_edit.h"
#include "platform/text.h"

namespace hm {

namespace {

// The height counts one period more than the grid has, which leaves room for the name line. With f
// = 5, 5 days, 6 periods and wide = 0 the tile is 1500 by 1400. sSenPageLayout gets the 5 back
// from the width, because the height would give 1400 / 240 = 5.83 and the smaller value wins.
void zoomSize(double f, int32_t& tileW, int32_t& tileH, int days, int periods, int wide) {
  tileW = fTileRound(f * days * 60 + f * wide * days * 35);
  tileH = fTileRound(periods * 40 * f + 40 * f);
}

// Checks the stored count and the real table size, so a count larger than the table cannot index
// past its end.
const SJyugyoRec* groupOf(int g) {
  const TimetableData& d = gData;
  if (g < 1 || g > d.SJyugyoCnt || g >= static_cast<int>(d.SJyugyoTbl.size())) return nullptr;
  return &d.SJyugyoTbl[g];
}

template <class T>
bool inMaster(const std::vector<T>& tbl, int cnt, int i) {
  return i >= 1 && i <= cnt && i < static_cast<int>(tbl.size());
}

// The colour of record i of a master, black beyond the table.
template <class T>
int32_t colorAt(const std::vector<T>& tbl, int cnt, int i) {
  // Index 0 is accepted here, unlike in inMaster, and yields the colour held by record 0.
  return i >= 0 && i <= cnt && i < static_cast<int>(tbl.size()) ? tbl[i].Color : 0;
}

// The strip cell of a piece state; -1 leaves the cell as it is.
int cellOfStat(int stat) {
  if (stat == 90 || stat == 91) return 41;
  if (stat == 99) return 49;
  return fKomaStatCell(stat);
}

}  // namespace

void sSenTileSize(int32_t& width, int32_t& height, int days, int periods, int wide) {
  // One unusable dimension replaces both, so a stored width is lost when the height is 0.
  if (width > 0 && height > 0) return;
  width = days * 300 + wide * 175 * days;
  height = periods * 130 + 130;
}

void sSenPageLayout(TilePage& pg, double& winW, double& winH, int32_t tileW, int32_t tileH, int days,
                    int periods, int wide, int count) {
  sTilePageLayout(pg, winW, winH, tileW, tileH, days, periods, count);
  // Raised to 1 only after the shared layout has had the original values; the divisions below need
  // them nonzero.
  days = std::max(days, 1);
  periods = std::max(periods, 1);
  // The smaller ratio keeps the grid inside the tile both ways: 1500 by 910 with 5 days, 6 periods
  // and wide = 0 gives min(5, 3.79) = 3.79.
  const double f = std::min(tileW / ((60.0 + 35.0 * wide) * days), tileH / (40.0 * periods));
  pg.TileScale = f;
  pg.GridTop = (f + 1) * 40;
  pg.CellWidth = fTileRound(static_cast<double>(tileW) / days * 0.8);
  pg.DayStep = fTileRound((tileW - 20.0) / days);
  pg.CellHeight = fTileRound((tileH - pg.GridTop) / periods * 0.8);
  pg.PeriodStep = fTileRound((tileH - pg.GridTop - 20) / periods);
}

bool sSenZoomIn(TilePage& pg, int32_t& tileW, int32_t& tileH, int days, int periods, int wide, double mainWidth) {
  if (!(mainWidth > days * 40 + tileW)) return false;
  // The step depends on the scale before the change: 9 grows to 10 and then 12, while 10 shrinks
  // to 8, so zooming in and out need not retrace the same sizes.
  pg.TileScale += pg.TileScale < 10 ? 1 : 2;
  zoomSize(pg.TileScale, tileW, tileH, days, periods, wide);
  return true;
}

bool sSenZoomOut(TilePage& pg, int32_t& tileW, int32_t& tileH, int days, int periods, int wide) {
  if (pg.TileScale <= 2) return false;
  pg.TileScale -= pg.TileScale < 10 ? 1 : 2;
  zoomSize(pg.TileScale, tileW, tileH, days, periods, wide);
  return true;
}

int32_t fSenWideWidth(double f, int days, int wide) { return fTileRound(f * days * wide * 35 + f * days * 60); }

// A group without member rows is not pink, since there is no row whose references could fail.
bool fSenTilePink(int g) {
  const SJyugyoRec* s = groupOf(g);
  if (!s) return false;
  const TimetableData& d = gData;
  const int rows = std::clamp<int>(s->RowCnt, 0, kMaxSRows);
  for (int r = 1; r <= rows; ++r) {
    const SRow& row = s->Rows[r];
    if (!inMaster(d.ClassTbl, d.ClassCnt, row.Class) || !inMaster(d.RoomTbl, d.RoomCnt, row.Room) ||
        !inMaster(d.LessonTbl, d.LessonCnt, row.Lesson) || !inMaster(d.TeachTbl, d.TeachCnt, row.Teach))
      return true;
  }
  return false;
}

int32_t fSenNameColor(int g) {
  const SJyugyoRec* s = groupOf(g);
  return s && gData.UseColorS != 0 ? s->Color : 0;
}

int fSenTextWidth(int n, int wide) {
  switch (n) {
    case 1: return 15;
    case 2: return 8 + 2 * wide;
    case 3: return 5 + 2 * wide;
    case 4: return 4 + 2 * wide;
    default: return 3 + 2 * wide;
  }
}

std::vector<TileRow> fSenZokuRows(int g, double f, double width) {
  std::vector<TileRow> out;
  const SJyugyoRec* s = groupOf(g);
  if (!s) return out;
  const TimetableData& d = gData;
  const UiState& u = gUi;
  const int32_t pen = fSenNameColor(g);
  out.push_back({10, 45 * f, 1, "単位数：", pen});
  // The count stands on the line of 単位数： clear of the name's letters above.
  out.push_back({70 * f, 40 * f, 1.7, std::to_string(s->KomaCnt), pen});
  out.push_back({120 * f, 40 * f, 1.3, Trim(s->TextA[0].view()), pen});
  // SentakuAShow[0] is the number of columns; entries 1 to 5 switch the single items. The clamp
  // also keeps the division below from meeting 0.
  const int n = std::clamp<int>(u.SentakuAShow[0], 1, 5);
  const double colW = fTileRound((width - 20) / n);
  const int w = fSenTextWidth(n, gOpt.SWIDE != 0 ? 1 : 0);
  auto cut = [w](const std::string& t) { return fncMojiLine(t, w, 1); };
  const bool nameColor[] = {d.UseColorT != 0, d.UseColorL != 0, d.UseColorC != 0, d.UseColorR != 0};
  const int rows = std::clamp<int>(s->RowCnt, 0, kMaxSRows);
  for (int r = 1; r <= rows; ++r) {
    const SRow& row = s->Rows[r];
    // Row 1 stands at 70 × f and each further row 25 × f lower, clear of the 単位数： line.
    const double y = 25 * f * (r + 1) + 20 * f;
    int c = 0;
    // The column advances only when a text is really put, so a hidden item, or one whose reference
    // is not in its master, leaves no gap and the later items move left.
    auto put = [&](const std::string& text, int32_t color) {
      out.push_back({10 * f + colW * c, y, 1, cut(text), color});
      ++c;
    };
    if (u.SentakuAShow[1] == 1) {
      int32_t color = 0;
      switch (gOpt.JidColorSrc) {
        case 0: color = 0; break;
        case 1: color = colorAt(d.ClassTbl, d.ClassCnt, row.Class); break;
        case 2: color = colorAt(d.RoomTbl, d.RoomCnt, row.Room); break;
        case 3: color = colorAt(d.LessonTbl, d.LessonCnt, row.Lesson); break;
        case 4: color = colorAt(d.TeachTbl, d.TeachCnt, row.Teach); break;
        default: color = s->Color; break;
      }
      put(s->TextA[r].str(), color);
    }
    if (u.SentakuAShow[2] == 1 && inMaster(d.TeachTbl, d.TeachCnt, row.Teach))
      put(d.TeachTbl[row.Teach].Name.str(), nameColor[0] ? d.TeachTbl[row.Teach].Color : 0);
    if (u.SentakuAShow[3] == 1 && inMaster(d.LessonTbl, d.LessonCnt, row.Lesson))
      put(d.LessonTbl[row.Lesson].Name.str(), nameColor[1] ? d.LessonTbl[row.Lesson].Color : 0);
    if (u.SentakuAShow[4] == 1 && inMaster(d.ClassTbl, d.ClassCnt, row.Class))
      put(d.ClassTbl[row.Class].Name.str(), nameColor[2] ? d.ClassTbl[row.Class].Color : 0);
    if (u.SentakuAShow[5] == 1 && inMaster(d.RoomTbl, d.RoomCnt, row.Room))
      put(d.RoomTbl[row.Room].Name.str(), nameColor[3] ? d.RoomTbl[row.Room].Color : 0);
  }
  return out;
}

int fSenGridCell(int g, int day, int period) {
  const SJyugyoRec* s = groupOf(g);
  const TimetableData& d = gData;
  // Read before the group is checked, so day and period must be valid for the grid even when g is
  // not.
  int image = d.SchoolGrid.at(day, period);
  if (!s || s->RowCnt < 1) return image;
  const int pieces = std::clamp<int>(s->KomaCnt, 0, kMaxKoma);
  for (int j = 1; j <= pieces; ++j)
    if (s->Day[j] == day && s->Period[j] == period) {
      // A negative cell keeps what is already there, be it the school week's value or an earlier
      // piece's state.
      const int cell = cellOfStat(s->Stat[j]);
      if (cell >= 0) image = cell;
    }
  return image;
}

int16_t sSentakuAdd() {
  // The group editor's 追加登録, but the list leaves the short names empty
  // for the registration to fill.
  const int16_t g = sSJyuAdd();
  // Taken after sSJyuAdd, because a reference from before would dangle if the call made the table
  // grow.
  SJyugyoRec& s = gData.SJyugyoTbl[g];
  s.Ryaku1 = "";
  s.Ryaku2 = "";
  gSNameReq.Name = Trim(s.Name.view());
  gSNameReq.Ryaku1 = "";
  gSNameReq.Ryaku2 = "";
  // A unit count still in range from an earlier request is kept; anything else becomes 4.
  if (gSNameReq.Tani < 1 || gSNameReq.Tani > kMaxKoma) gSNameReq.Tani = 4;
  gSNameReq.Group = g;
  gSNameReq.Mode = 0;
  gSNameReq.Result = 0;
  return g;
}

int fSentakuFind(const std::string& text) {
  const std::string want = Trim(text);
  const TimetableData& d = gData;
  for (int i = 1; i <= d.SJyugyoCnt && i < static_cast<int>(d.SJyugyoTbl.size()); ++i) {
    // A text trimmed to nothing is contained in every name but an empty one.
    const std::string name = Trim(d.SJyugyoTbl[i].Name.view());
    // The lowest group number wins, not the closest name: searching 選択1 stops at 選択10 if that
    // group comes first.
    if (!name.empty() && name.find(want) != std::string::npos) return i;
  }
  return 0;
}

std::string fSentakuNotFound(const std::string& typed) {
  return "[" + typed + "]を含む選択合同展開TT授業が見つかりませんでした";
}

bool fSenColorAsk() {
  const TimetableData& d = gData;
  // Without this test an empty list would fall through the loop and answer true.
  if (d.SJyugyoCnt < 1) return false;
  for (int i = 1; i <= d.SJyugyoCnt && i < static_cast<int>(d.SJyugyoTbl.size()); ++i)
    if (d.SJyugyoTbl[i].Color != 0) return false;
  return true;
}

void sSenColorAuto() {
  sColorAutoSJyu();
  gData.DataChanged = 1;
}

}  // namespace hm
