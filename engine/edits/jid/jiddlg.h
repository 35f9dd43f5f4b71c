#pragma once
// The rules of the lesson-ID dialog that need no window: the order numbers
// given to the ticked items, the character count of the group-name forms and
// the edits of the before→after table (gOpt.JidPair, saved at every edit).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

// Order bookkeeping of one mode: [0] the number of ticked items, [k + 1] the
// order number of item k (0 while unticked).
struct JidOrder {
  std::vector<int> N;
  explicit JidOrder(int items) : N(items + 1, 0) {}
  int of(int k) const { return N[k + 1]; }
  // Label text of item k: its number, or "" while it has none.
  std::string label(int k) const { return N[k + 1] > 0 ? std::to_string(N[k + 1]) : std::string(); }
  // A tick gives the next number (when the item has none); an untick frees
  // the item's number and closes the gap.
  void click(int k, bool ticked);
};

// The typed character count: narrowed, trimmed, an unsigned decimal number
// rounding (halves to even) to 1..9; nullopt otherwise.
std::optional<int> fLetterNParse(std::string_view text);
inline constexpr const char* kLetterNMsg = "文字数は１～９の範囲で指定してください";

// The table edits. Add refuses (with its message) once 31 pairs are held; a
// before-text already present takes the new after-text.
inline constexpr int kAtoBAddMax = 31;
bool fAtoBAdd(const std::string& before, const std::string& after);
// Pair r (1..count) removed, the following ones moved up.
void fAtoBDeleteRow(int r);
void fAtoBClearAll();
// Replaces the table by the pairs of a file the user picks; a cancelled file
// dialog keeps the table as it was.
void fAtoBReadFile();

}  // namespace hm
