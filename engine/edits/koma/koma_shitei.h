#pragma once
// Bulk changes of the state of placed pieces: fixing, unfixing and taking
// off, for one lesson or lesson group at a time, and the two single-piece
// sweeps over every lesson. The callers open the undo step before and
// rebuild the slot records (sKomaGridSET) after; these only change the
// records.
//
// A take-off works on whole blocks: a block with a masked or fixed piece
// stays where it is as a whole, so that no block is ever left half on the
// timetable. A piece is masked when the proposal mask is on and marks its
// slot (only a piece at a slot), or when the teacher, class or subject mask
// switch is on and the lesson's entity (for a group: that of any member row
// taking part in the piece) carries the mask flag.
#include <cstdint>
#include <string>

namespace hm {

// Which operation the lesson-group chooser serves (3..6, as ShiteiOp and 6 place).
inline int16_t SChoiceMode = 0;

enum class ShiteiOp : int16_t { Fix = 3, Unfix = 4, TakeOff = 5 };

// What a take-off met and kept.
struct HazusiMet {
  bool masked = false;
  bool fixed = false;
  bool other = false;  // 単駒すべて駒はずし: a block piece, a fixed piece or an unplaced block piece
};

// True when piece j of lesson (kind 1) or group (kind 2) idx is masked.
bool fKomaMasked(int kind, int idx, int j);

// Fix (10..13 → 20..23, 30..33 → 40..43), unfix (the reverse) or take off
// the placed pieces of one lesson / lesson group.
void sShiteiJyu(int16_t lesson, ShiteiOp op, HazusiMet& met);
void sShiteiSJyu(int16_t group, ShiteiOp op, HazusiMet& met);

// The message of a take-off that kept pieces (none when it kept nothing); the
// chosen-lesson commands word it a little differently from 全駒はずし (all).
void sHazusiMsg(const HazusiMet& met, bool all);

// Places the chosen pieces by a continue run limited to them (limit 1 the
// chosen lessons and lesson groups, 2 the chosen lesson groups); prefix is
// put before "時間割を作成します" in the time-limit dialog.
void sShiteiRun(int16_t limit, const std::string& prefix);

// 単駒すべて駒はずし: every lesson's placed single normal pieces (state 10)
// that are not masked go off.
void sTanKomaHazusi(HazusiMet& met);
// 単駒すべて確定解除: every lesson's placed fixed single pieces (state 20)
// become normal.
void sTanKomaKaijo();

}  // namespace hm
