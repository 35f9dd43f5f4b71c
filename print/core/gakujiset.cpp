/*
 * Holds the choice and order of the export fields: captions and places for the window, and the
 * path between gOut, a PrnJunModel and the saved settings. fGakujiModel builds the model from
 * gOut, a preset replaces its contents, and sGakujiModelStore writes it back. sGakujiChoiceSave
 * reads gOut, not the model, so the store has to come first.
 */
#include "print/core/gakujiset.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/print/prnsettings.h"
#include "platform/settings.h"

namespace hm {

static_assert(kGakujiFieldCount == kGakujiFields, "the window shows every export field");

const char* fGakujiCaption(int k) {
  static const char* const kCaptions[] = {"",           "曜日(1文字)", "曜日",        "時限",          "授業ＩＤ",
                                          "クラス名称", "教室名称",    "科目名称",    "先生名称",      "クラス略称1",
                                          "教室略称1",  "科目略称1",   "先生略称1",   "クラス略称2",   "教室略称2",
                                          "科目略称2",  "先生略称2",   "選択授業名",  "選択授業略称1", "選択授業略称２",
                                          "連続時限数", "科目略称１＋通番"};
  // The bound is the field count, not the table's length, so a new field needs its caption here
  // too.
  return k >= 1 && k <= kGakujiFieldCount ? kCaptions[k] : "";
}

GakujiPlace fGakujiPlace(int k) {
  // Columns of fields: 1-4; 5-8, 17, 20; 9-12, 18, 21; 13-16, 19.
  static const int kColumns[4][6] = {
      {1, 2, 3, 4, 0, 0}, {5, 6, 7, 8, 17, 20}, {9, 10, 11, 12, 18, 21}, {13, 14, 15, 16, 19, 0}};
  // The row and column give the place: field 17 is in column 1, row 4, so left is 2520 and top
  // 1680. Zeros in the table are fillers for shorter columns.
  GakujiPlace p;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 6; ++r)
      if (kColumns[c][r] == k) {
        p.left = 600 + 1920.0 * c;
        p.top = 240 + 360.0 * r;
      }
  p.width = k == 19 ? 1600 : k == 21 ? 1776 : k == 18 ? 1400 : 1300;
  return p;
}

PrnJunModel fGakujiModel() {
  std::vector<int16_t> stored(kGakujiFieldCount + 1, 0);
  // A position left behind by an unselected field is ignored; 0 stands for not chosen.
  for (int k = 1; k <= kGakujiFieldCount; ++k)
    if (gOut.GakujiSel[static_cast<std::size_t>(k)] == 1) stored[static_cast<std::size_t>(k)] = gOut.GakujiPos[static_cast<std::size_t>(k)];
  PrnJunModel m;
  m.sInit(stored);
  return m;
}

void sGakujiModelStore(const PrnJunModel& m) {
  for (int k = 1; k <= kGakujiFieldCount; ++k) {
    gOut.GakujiPos[static_cast<std::size_t>(k)] = m.number(k);
    gOut.GakujiSel[static_cast<std::size_t>(k)] = m.chosen(k) ? 1 : 0;
  }
  gOut.GakujiCnt = m.max();
}

void sGakujiPreset(PrnJunModel& m, int which) {
  static const std::vector<int> kOne = {1, 3, 4, 5, 6, 7, 8};
  static const std::vector<int> kTwo = {1, 3, 4, 5, 9, 6, 10, 7, 11, 8, 12};
  const std::vector<int>& fields = which == 2 ? kTwo : kOne;
  std::vector<int16_t> stored(kGakujiFieldCount + 1, 0);
  // The list order becomes the position: field 9, fifth in kTwo, gets 5. gOut keeps the old choice
  // until the model is stored.
  for (std::size_t i = 0; i < fields.size(); ++i) stored[static_cast<std::size_t>(fields[i])] = static_cast<int16_t>(i + 1);
  m.sInit(stored);
}

void sGakujiChoiceSave() {
  const std::string sec = "GAKUJI" + gOut.gstrCSVReg;
  for (int k = 1; k <= kGakujiFieldCount; ++k) {
    // Selection and position are saved as one number, 0 for an unselected field or a negative
    // position.
    const int16_t n = gOut.GakujiSel[static_cast<std::size_t>(k)] == 1 ? gOut.GakujiPos[static_cast<std::size_t>(k)] : 0;
    SaveSetting(kAppName, sec, std::to_string(k), std::to_string(std::max<int16_t>(n, 0)));
  }
  const int r = gOut.GakujiRenzoku;
  // A non-negative value is written with a leading blank, as Str does: 1 becomes " 1".
  SaveSetting(kAppName, sec, "RENZOKU", (r >= 0 ? " " : "") + std::to_string(r));
}

// Changes memory and the saved setting together, so this choice needs no separate save.
void sTxtKindSET(int16_t kind) {
  gTxtSet.CSVBANGO = kind;
  SaveSetting(kAppName, "CSVOUT" + gOut.gstrCSVReg, "CSVBANGO", std::to_string(kind));
}

}  // namespace hm
