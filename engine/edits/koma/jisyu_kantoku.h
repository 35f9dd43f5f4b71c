#pragma once
// Self-study supervision (自習監督) and cover (補充): another teacher takes a
// class's period. The pop-up command 自習監督を設定 fills JisyuReq from the
// grabbed piece; the supervisor dialog stores the supervisor, switches off
// the proposal mask, the teacher mask and the options ABC, ONAJI, OPTMAX,
// OPTREN and OPT1JKN around the call (so the piece is judged at its slot by
// the hard rules only) and restores them.
//
// sJisyuKantokuSET records the supervision as one undo step:
//   an empty cell       a new one-period lesson 補充 of the subject 自習監督
//                       (created when missing) for the cell's class, taught
//                       by the supervisor;
//   a lesson piece      the clicked block becomes a lesson of its own, taught
//                       by the supervisor, its lesson ID "補:" + the old ID;
//   a group piece       a new member row, a copy of the clicked row that takes
//                       part only in the clicked block, taught by the
//                       supervisor, its first text "補:" + the clicked row's;
//                       the clicked row no longer takes part in that block.
// A supervisor who cannot take the piece at its slot leaves it a remaining
// piece (the item change judges it); the new lesson or row remains. A group
// that already has 40 member rows is refused with a message and nothing
// changes. Ends with JisyuReq cleared, the rebuild and the refresh of every
// open view.
#include <cstdint>

namespace hm {

struct JisyuReqRec {
  int16_t Class = 0;
  int16_t Room = 0;
  int16_t Lesson = 0;     // subject
  int16_t Teach = 0;      // the teacher who is away
  int16_t Kantoku = 0;    // the supervisor
  int16_t Period = 0;     // period of the block's first piece
  int16_t Day = 0;
  int16_t Kind = 0;       // 0 empty cell, 1 lesson piece, other lesson-group piece
  int16_t SRow = 0;       // member row of a lesson group
  int16_t Index = 0;      // lesson or lesson group
  int16_t FirstKoma = 0;  // first piece of the clicked block
  int16_t KomaHead = 0;   // the clicked piece
  int16_t KomaStat = 0;
};
inline JisyuReqRec JisyuReq;

// Names of the supervision subject; a subject named either is used.
inline constexpr const char* kJisyuSubject = "自習監督";
inline constexpr const char* kJisyuSubjectAlt = "補充";

void sJisyuKantokuSET();

// Switches off, for its life, the options the supervision and the piece
// rewrite ignore: ABC, the proposal mask's switch, OPTMASKT, ONAJI, OPTMAX,
// OPTREN and OPT1JKN; puts them back on every way out.
class JisyuOptionsOff {
public:
  JisyuOptionsOff();
  ~JisyuOptionsOff();
  JisyuOptionsOff(const JisyuOptionsOff&) = delete;
  JisyuOptionsOff& operator=(const JisyuOptionsOff&) = delete;

private:
  int16_t abc_, mask_, maskT_, onaji_, max_, ren_, jkn_;
};

}  // namespace hm
