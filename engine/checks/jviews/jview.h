#pragma once
// The lesson views per class, teacher, subject and room without their windows:
// the kinds and what differs between them, the line counts, the lines of the
// detail grids, the look of the tiles by the load count, the total texts and
// the stored sizes of the detail windows.
//
// Detail grid columns: 0 lesson ID, 1 group name, 2..4 the three other
// references, 5 units, 6 "JJ" (lesson index, or member-row number), 7 "SS"
// (group index; empty on a lesson line). Numbers carry the sign blank (" 3").
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/globals.h"

namespace hm {

enum class JKind { Class, Teach, Lesson, Room };

// Window names, captions and settings of a kind.
struct JKindInfo {
  const char* tiles;       // frmClassJA
  const char* detail;      // frmClassJS
  const char* label;       // lblClass
  const char* tileCaption; // "クラス別の授業"
  const char* detailCaption;  // "クラスの詳細"
  const char* suffix;      // " クラス" behind a tile's name
  const char* sizeSection; // "CSIZE"
  std::array<const char*, 3> heads;  // headers of columns 2..4
  std::array<int16_t, 3> items;      // item codes (1 class, 2 room, 3 subject, 4 teacher) of columns 2..4
  ViewKind view;           // stored tile geometry
  int guideTiles;          // shown-once flags of the beginner guides
  int guideDetail;
};
const JKindInfo& fJKindInfo(JKind kind);

// The count of the master list an item code (1 class, 2 room, 3 subject,
// 4 teacher) refers to; 0 for other codes.
int16_t fJItemCount(int16_t item);

// The entity count of a kind, and its record's trimmed name ("" outside 1..count).
int16_t fJKindCount(JKind kind);
std::string fJKindName(JKind kind, int index);

// Index a new detail window of the kind reads when it loads.
int32_t& fJOpenNo(JKind kind);

// Lessons plus lesson-group member rows that take part with the entity,
// whatever their marks; 0 for index 0. The lesson-settings prints count
// their lines with them too.
int16_t fncClsJCount(int16_t cls);
int16_t fncTeaJCount(int16_t tea);
int16_t fncLsnJCount(int16_t lsn);
int16_t fncRomJCount(int16_t rom);
int16_t fncJCount(JKind kind, int16_t index);

// The load count of the kind (subClsJCount...): needed and usable periods,
// result needed − usable.
struct JLoad {
  int16_t basic = 0, group = 0, needed = 0, avail = 0, result = 0;
};
JLoad fJLoad(JKind kind, int16_t index);

// A lesson group is incomplete while one of its member rows lacks a class,
// room, subject or teacher, or names one beyond its master list.
bool fSJyuIncomplete(int16_t g);

// Cell colours of the detail grid (0x00BBGGRR); kJColorGrid leaves the grid's own.
inline constexpr int32_t kJColorMember = 0xC0FFFF;
inline constexpr int32_t kJColorPink = 0xFFC0FF;
inline constexpr int32_t kJColorName = 0xFFFFFF;
inline constexpr int32_t kJColorLesson = 0xF0F0F0;
inline constexpr int32_t kJColorWindow = static_cast<int32_t>(0x80000005);
inline constexpr int32_t kJColorGrid = -1;

struct JCell {
  std::string text;
  int32_t back = kJColorGrid;
};
using JRow = std::array<JCell, 8>;

// The lines of an entity's detail grid: member lines of the groups in group
// order (single-line mode: the entity's own member rows; multi-line mode,
// any non-zero SVIEWFLG: every member row of each group it takes part in),
// then the lesson lines in lesson order.
// The room window marks an incomplete group on column 0 of a single line
// (column 1 in multi-line mode), where the others always mark column 1.
// The band-slide tool's earlier form (early): single lines only, no
// incompleteness, no 未設定 and no colours in columns 2 to 4.
std::vector<JRow> fJViewRows(JKind kind, int16_t entity, bool multiLine, bool early = false);

// " 3" from a line's JJ / SS text; 0 for an empty or non-number text.
int16_t fJCellNo(const std::string& text);

// Tile look by the load count.
struct JTileLook {
  int32_t back = 0xE0E0E0;
  std::string tip;  // empty: the template's tooltip
};
// The earlier form colours a teacher pink exactly when the result is above 0
// and sets no tooltip.
JTileLook fJTileLook(JKind kind, const JLoad& load, int days, int periods, bool early = false);
// "合計:  32  時間" (the number as a list prints it) and "合計  32 時間".
std::string fJTileTotal(int needed);
std::string fJDetailTotal(int needed);
// Colour of the detail total: red above 0, blue below 0 (class and room),
// else the button-text colour (-1).
int32_t fJDetailTotalColor(JKind kind, int result);

// Detail window size as stored ("MeW" / "MeH" of the kind's section):
// below 5860 wide becomes 5860, below 4000 high becomes 4720.
struct JDetailSize {
  int32_t width = 5860, height = 4720;
  std::array<int32_t, 8> colW{900, 900, 900, 900, 900, 900, 0, 0};
};
JDetailSize fJDetailSizeLoad(JKind kind, int32_t currentHeight);
void sJDetailSizeSave(JKind kind, const JDetailSize& size);

// The breakdown switch of the detail grids, kept under OPTION/SVIEWFLG.
void sJViewFlagSET(bool multiLine);

// Beginner-guide texts of the tile and detail windows (paragraphs joined by
// two carriage returns).
std::string fJTileGuide(JKind kind);
std::string fJDetailGuide(JKind kind);
// The room detail windows' guide while the room is over capacity (two
// texts, queued once, after which the introduction is no longer queued).
std::vector<std::string> fJRoomOverGuide();
inline constexpr int16_t kJRoomOverGuided = 2;

}  // namespace hm
