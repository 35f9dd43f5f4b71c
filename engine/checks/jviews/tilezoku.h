#pragma once
// What a master tile shows, without drawing it: the name line, the text rows
// of the attribute view (属性表示) and the teacher's condition view, and the
// icon-strip cell of each slot of the week grid. The tile list draws these
// (master/); they read the records and change nothing, so painting a tile
// never edits the data.
//
// Positions are twips inside the tile; u = TileScale twips. Colours are
// 0x00BBGGRR; a row's colour is final (the name's pen colour already applied).
#include <cstdint>
#include <string>
#include <vector>

namespace hm {

enum class TileKind : int8_t { Class, Room, Subject, Teacher };

struct TileRow {
  double x = 0, y = 0;
  double fontScale = 1;  // × TileScale points
  std::string text;
  int32_t color = 0;
};

// Records of the kind (its count).
int fTileCount(TileKind k);
// The trimmed name of record i, "" outside 1..count.
std::string fTileName(TileKind k, int i);
// The name's pen: the record's colour while the kind's colour switch is on,
// else black.
int32_t fTileNameColor(TileKind k, int i);

// The attribute view of record i (teacher: the condition view when cond),
// rows in drawing order; empty texts are left out. The used room of a subject
// that names no room reads "普通教室" and stays as it is.
std::vector<TileRow> fTileZokuRows(TileKind k, int i, double scale, bool cond);

// The lesson-hour total: form A " 28 H" (unit " H" or " h"), red above 0,
// blue below, else pen; form B "26h (20+6)", red above 0, else pen.
TileRow fTileTotalA(int16_t needed, int16_t result, const char* unit, int32_t pen);
TileRow fTileTotalB(int16_t needed, int16_t basic, int16_t group, int16_t result, int32_t pen);

// The strip cell of a week-grid slot: the record's own code (teacher 90/91
// → 41, subject → 33, 99 → 49 for both) unless the first piece's KomaStat
// overrides it. A value outside 0..63 draws nothing.
int fTileCell(TileKind k, int code, int stat);
// The strip cell of a placed piece's KomaStat (10..43), -1 for any other value.
int fKomaStatCell(int stat);

}  // namespace hm
