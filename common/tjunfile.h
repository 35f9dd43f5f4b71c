#pragma once
// The teacher order file (先生順データ.txt): a text file in code page 932,
// CR LF lines, line 1 `"TJunDATA:",n`, then n lines `p,"name"` in position
// order with the name shown at position p. The teacher order dialog writes
// p = 1 .. n; the print target window writes -p for a teacher listed but not
// chosen. Both read and write it here and share its remembered path
// (section Recent, key TJFile); each shows the failure in its own way
// around fTJunErrorBox.
//
// Reading stops at the first item it cannot take and returns its error
// number with the pairs before it: 1099 a file that is no teacher order file
// (no pairs), 62 fewer lines than line 1 says, 6 a position outside the
// 16-bit range. Positions may be negative (the print window marks teachers it
// does not print so); the readers use the absolute value.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"

namespace hm {

inline constexpr const char* kTJunDefaultName = "先生順データ.txt";

struct TJunPair {
  int16_t Pos = 0;
  std::string Name;
};

// A name as the file holds it: a double quote, which would end the field
// early, as the full-width "＂" (as the timetable file writes it), then
// trimmed. Names read come back in this form; a reader finds its entity by
// comparing the entity's name in this form.
std::string fTJunName(std::string_view name);

// The text of a file with the lines in the order given (UTF-8, CR LF), the
// names in their file form. The names overload numbers them 1 .. n.
std::string fTJunText(const std::vector<TJunPair>& pairs);
std::string fTJunText(const std::vector<std::string>& names);
// Written whole or not at all: a failed save leaves the previous file as it
// was. 0 or the error number.
int fTJunSave(const std::string& path, const std::vector<TJunPair>& pairs);
int fTJunSave(const std::string& path, const std::vector<std::string>& names);
// Names come back in their file form (fTJunName).
int fTJunParse(const std::string& utf8, std::vector<TJunPair>& pairs);
int fTJunRead(const std::string& path, std::vector<TJunPair>& pairs);

// The error box of a failed save or read, titled "エラー" with the
// exclamation icon; Retry or Cancel for the errors worth another try
// (68, 71, 70 when saving, 1099 when reading), else OK.
MsgAnswer fTJunErrorBox(int err, bool saving);

// The stored path (default 先生順データ.txt) and storing a path after a
// save or read that succeeded.
std::string fTJunLastPath();
void sTJunLastPathSET(const std::string& path);

}  // namespace hm
