#pragma once
// Severity of a placed piece (駒の評価): how poor its place is under the
// options and the settings of its teacher, class, subject and room, even when
// it breaks no hard rule. Severity 0 none, 4..6 medium (yellow frame), 7..9
// heavy (red frame); a piece above 6 is a red piece (赤駒). The grid views and
// detail sheets rate every drawn piece on each repaint, so a rating reads the
// records in place and allocates nothing. Nothing is changed but the result.
//
// The request is a KomaNode: Kind (read by the band part), Idx, BlockHead (the
// block id b), KomaNo (the rated piece) and TDay / TPeriod (its position).
// The block length is counted from the record.
//
// A lesson (or member row) without a teacher or room shares nothing with
// other such lessons: the teacher rules and the room capacity are not rated
// for it. A member row of a group without class, room, subject or teacher
// ends the group rating with 99, the raises made so far kept.
#include <array>
#include <cstdint>

#include "engine/base/search_nodes.h"

namespace hm {

// Word 0 the severity, words 1..10 flags of the conditions found.
struct HyokaRec {
  std::array<int16_t, 11> w{};
};
enum HyokaWord : int {
  kHyokaSeverity = 0,
  kHyokaAbc = 1,         // subjects that may not meet on one day
  kHyokaOnaji = 2,       // same subject on the same day
  kHyokaDayMax = 3,      // teacher's daily limit
  kHyokaAki = 4,         // teacher's free periods
  kHyokaRenzoku = 5,     // teacher's run of consecutive periods
  kHyokaObi = 6,         // band interval
  kHyokaSamePeriod = 7,  // same period on several days
  kHyokaRenjitsu = 8,    // two pieces on consecutive days
};
constexpr int kAkagomaSeverity = 6;  // above this a piece is red

// Rate a piece of a lesson / lesson group. Returns 99, or 11 when the subject
// is forbidden at the rated period, or 10 when the teacher is forbidden in
// one of the block's periods (the callers keep it and use nothing more).
int16_t subKomaHyokaJ(const KomaNode& req, HyokaRec& res);
int16_t subKomaHyokaS(const KomaNode& req, HyokaRec& res);

// The severity (word 0) of piece koma of block blockId of a lesson (kind 1)
// or lesson group (kind 2), rated at (day, period) as a block of one: what
// the grid views and detail sheets frame yellow or red.
int16_t fKomaHyokaAt(int16_t kind, int16_t idx, int16_t blockId, int16_t koma, int16_t day, int16_t period);

// Raises severity v by one condition of level 1, 4 or 7: below L - 1 it
// becomes L, up to L + 1 it goes up by one, above that it stays. A negative
// severity or another level leaves v.
int16_t subKomaHyokaUp(int16_t v, int16_t level);

// Band interval (OBIFLG): 7, with word 6 set and the severity raised, when
// another block of the same lesson (group) lies within OBIFLG lesson cells
// before or after the piece along the ring of the week; else 0.
int16_t subKomaHyokaObi(const KomaNode& req, HyokaRec& res);

// Red pieces of the whole timetable, rating the first piece of every block
// (placed or not); 0 throughout while the band timetable is on.
int16_t subAkagomaCount(int16_t& lessonRed, int16_t& groupRed);

}  // namespace hm
