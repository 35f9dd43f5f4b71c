#pragma once
// The school-administration export settings (fmdcPrnSettei3) without their
// widgets: the 21 fields' captions and places, the choice of gOut as an
// ordered check list, the two ready-made choices, and the choice written to
// the settings store ("GAKUJI" + the text-output set) on every close.
#include <array>
#include <cstdint>

#include "common/prnjun.h"

namespace hm {

inline constexpr int kGakujiFieldCount = 21;

// Caption of field k (1..21), "" outside.
const char* fGakujiCaption(int k);

// Place of field k's check box (twips): left and top inside the frame, its
// width; the number box stands 480 to its left.
struct GakujiPlace {
  double left = 0, top = 0, width = 1300;
};
GakujiPlace fGakujiPlace(int k);

// gOut's field choice as a check list; and back (the count the highest
// number handed out).
PrnJunModel fGakujiModel();
void sGakujiModelStore(const PrnJunModel& m);

// Installs ready-made choice 1 (fields 1, 3-8) or 2 (eleven fields).
void sGakujiPreset(PrnJunModel& m, int which);

// Writes gOut's choice under "GAKUJI" + the active text-output set: keys
// "1".."21" the number ("0" for none) and RENZOKU with its leading blank.
void sGakujiChoiceSave();

// The text-output kind picked last (CSVBANGO of the active text-output set).
void sTxtKindSET(int16_t kind);

}  // namespace hm
