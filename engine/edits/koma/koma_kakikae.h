#pragma once
// 駒書き換え: one placed piece gets another teacher, subject, room or class.
// The piece is first separated from the rest of its lesson: a lesson's block
// becomes a lesson of its own (the whole lesson when the block is all of it),
// a lesson group's piece gets a member row of its own that alone takes part
// in the clicked piece. The changes then go through the item changes of the
// lesson editors with ABC, the proposal mask, the teacher mask, ONAJI,
// OPTMAX, OPTREN and OPT1JKN off, as one undo step. The separated lesson's
// ID (a new row's first text) becomes "変更:" + the old one, cut to 16.
#include <cstdint>

#include "engine/base/komainfo.h"

namespace hm {

// The four chosen values (1..count each) for the grabbed piece.
struct KakikaeChoice {
  int16_t Teach = 0, Lesson = 0, Room = 0, Class = 0;
};

enum class KakikaeResult { Done, TooManyRows, Invalid };

// Carries the rewrite out for the piece named by grab. A group with 40 member
// rows or more is refused with its message and nothing changes.
KakikaeResult sKomaKakikae(const KomaInfo& grab, const KakikaeChoice& to);

// Whether the choice equals the piece's own values (the rewrite then only
// separates the piece).
bool fKakikaeSame(const KomaInfo& grab, const KakikaeChoice& to);

}  // namespace hm
