#pragma once
// The number of units (単位数) of a lesson or a lesson group, as the lesson table's unit box
// sets it: the box's text read as a count, and the lesson's 32 piece slots
// rewritten for the new count. The one lesson edit that creates and removes
// pieces; blocks are never re-formed, so a count that cuts a block leaves its
// first pieces as they were.
#include <cstdint>
#include <string_view>

namespace hm {

// The count the box stands for: its list entry when one is chosen (index
// 0..32), else its typed text: full-width characters read as half-width, the
// leading number (sign, digits, decimal point; blanks skipped; none reads 0)
// rounded half to even, below 1 → 0, above 32 → 32.
int16_t fTaniRead(int listIndex, std::string_view text);

// Rewrites lesson jyu's piece slots for newCount (0..32): pieces beyond it
// give their slot of the lesson's own grid back to the school week and are
// cleared; new pieces are unplaced normal singles; the marks follow. No undo
// bookkeeping, no rebuild.
void sJyuTaniSET(int16_t jyu, int16_t newCount);

// The whole commit: nothing when newCount equals the lesson's count;
// otherwise one new undo step with the lesson's snapshot, the rewrite, and
// the rebuild of the derived slot records when the count went down. Returns
// true when the lesson changed.
bool sJyuTaniCHG(int16_t jyu, int16_t newCount);

// The same for lesson group g: new pieces are unplaced normal group singles
// and the marks of every member row follow.
void sSJyuTaniSET(int16_t g, int16_t newCount);

// The group's commit: leaving the box with an entry chosen (or text typed)
// is always one undo step with the group's snapshot, even when the count
// stays; the derived slot records are rebuilt when it went down. False, and
// nothing done, without a valid group.
bool sSJyuTaniCHG(int16_t g, int16_t newCount);

}  // namespace hm
