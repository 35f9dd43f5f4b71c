#pragma once
// Bulk setting of lesson IDs: composes an ID from the chosen parts (names of
// class, room, subject and teacher, the group's own name, a typed text) in
// the order the user ticked them, and writes it into the targeted lessons or
// lesson-group member rows; or blanks IDs; or rewrites them through the
// before→after table. Every apply is one undo step, even when nothing changes.
#include <array>
#include <string>

namespace hm {

// Item indexes, as the check boxes are numbered in group mode. Lesson mode
// has no group-name item: its typed text is box 4 (see jidItemOfBoxJ).
enum JidItem : int { kJidClass = 0, kJidRoom, kJidLesson, kJidTeach, kJidSName, kJidText, kJidItems };

// What the dialog tells the engine.
struct JidState {
  int Mode = 0;    // 0 lessons, 1 lesson groups
  int Target = 0;  // the chosen Option1: 0..5, 8, 9
  // Order label of each item read as a number (0 = blank / not ticked).
  std::array<int, kJidItems> Order{};
  // Chosen name-form option of each item (its option index; -1 none).
  std::array<int, kJidItems> Form{0, 0, 0, 0, 0, -1};
  std::string Text;    // TextJ / TextS, as typed
  int LetterN = 3;     // group-name character count 1..9
  int Subject = 0;     // comboL's index (target 3)
  std::string TextT;   // ID of target 4
  int WorkJyuNo = -1;  // JIDJyuNo
  int WorkSJyuNo = 0;  // JIDSJyuNo
};

// The before→after table applied to a text, pair after pair (gOpt.JidPair).
std::string fAtoBHenkou(const std::string& text);

void sJIDSetJ(const JidState& st);
void sJIDSetS(const JidState& st);
// The preview text: the first non-empty composition, raw ("" for 5, 8, 9).
std::string sJIDPreViewJ(const JidState& st);
std::string sJIDPreViewS(const JidState& st);

// Group-wide class compression of one group ("1-123", "1-1、2-1").
std::string fJidClassList(int sjyuNo);

}  // namespace hm
