#pragma once
// The lesson-group tile list (選択・合同・展開・ＴＴ授業一覧) without its window:
// the size of a tile and its scale, zooming, what a tile shows (the pink
// background of an incomplete group, the attribute texts per member row, the
// cells of the miniature week grid), 追加 of a group, the name search and
// the automatic group colours.
//
// The page itself (columns, rows, positions, paging and the alignment of the
// first tile) is the master lists' arithmetic of common/tilelayout; a group
// tile only has its own scale f: one day column is (60 + 35 × wide) × f
// twips wide, one period 40 × f high, the name line 40 × (f + 1).
#include <cstdint>
#include <string>
#include <vector>

#include "common/tilelayout.h"
#include "engine/checks/jviews/tilezoku.h"

namespace hm {

// Default size (days × 300, + 175 × days for wide tiles, by periods × 130 +
// 130), also when either stored size is 0 or less: a tile of no size would
// give a scale of 0 and divide by it.
void sSenTileSize(int32_t& width, int32_t& height, int days, int periods, int wide);

// The page of the tile list: the master lists' page with the group tile's
// scale and week-grid measures.
void sSenPageLayout(TilePage& pg, double& winW, double& winH, int32_t tileW, int32_t tileH, int days,
                    int periods, int wide, int count);

// 拡大 / 縮小: the scale moves by 1 below 10 and by 2 from 10 on, and the
// tile takes the size of the new scale. 拡大 needs a main window wider than
// days × 40 + tile width, 縮小 a scale above 2. False when nothing changed.
bool sSenZoomIn(TilePage& pg, int32_t& tileW, int32_t& tileH, int days, int periods, int wide, double mainWidth);
bool sSenZoomOut(TilePage& pg, int32_t& tileW, int32_t& tileH, int days, int periods, int wide);
// 横長タイルで表示 switched: the tile width of the scale (the height stays).
int32_t fSenWideWidth(double f, int days, int wide);

// A member row with a reference that is 0 or beyond its master makes the
// tile pink.
inline constexpr int32_t kSenPink = 0xFFC0FF;
bool fSenTilePink(int g);
// The name line's colour: the group's colour while the group switch is on.
int32_t fSenNameColor(int g);

// The attribute texts of group g: "単位数：", the number of pieces and the
// lesson type, then per member row the shown items (gUi.SentakuAShow) in the
// order 授業ＩＤ, 先生, 科目, クラス, 教室, each cut to the column's width.
// width is the tile's width in twips.
std::vector<TileRow> fSenZokuRows(int g, double f, double width);
// Full-width characters an item text may take with n items shown.
int fSenTextWidth(int n, int wide);

// The strip cell of day d, period p in the week-grid design: the school
// week's value, or the state of the group's piece placed there (the last one
// wins; none while the group has no member rows).
int fSenGridCell(int g, int day, int period);

// 追加: one undo step (holding "no group yet") and the modified flag; group
// count + 1 from the empty template, named "選択" + Str(count), one unplaced
// single piece, no member rows. The registration request is filled for the
// new group in mode new. Returns the group.
int16_t sSentakuAdd();

// 検 索: the first group whose trimmed name contains the trimmed text (exact
// comparison), 0 when none. A text of blanks alone finds the first group
// with a name.
int fSentakuFind(const std::string& text);
inline constexpr const char* kSenFindPrompt =
    "検索する選択授業名を入力してください\r\r"
    "選択授業名に検索文字列が含まれている最初に見つけた選択合同展開TT授業を選択し選択授業設定ウインドウを開きます";
std::string fSentakuNotFound(const std::string& typed);

// True when groups exist and none has a colour (the question is asked then).
bool fSenColorAsk();
// The automatic colours of the groups. They are stored in the timetable
// file, so the data counts as changed.
void sSenColorAuto();

}  // namespace hm
