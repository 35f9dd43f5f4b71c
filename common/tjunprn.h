#pragma once
// The teacher order file ("先生順データ.txt" by default): line 1 the marker
// "TJunDATA:" and the number of teacher lines, then one line per position
// in ascending order, the position and the teacher's name, a negative
// position for a teacher listed but not chosen. Text in code page 932. The
// teacher target window writes and reads it here, with its own messages;
// the sort dialogs use common/tjunfile.h. The last file used is
// Recent \ TJFile.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hm {

struct TJunLine {
  int16_t pos = 0;   // negative: not chosen
  std::string name;  // trimmed
};

// The marker error: the file is no teacher order file.
inline constexpr int16_t kTJunNotOrderFile = 1099;

// Writes the marker line with count and the lines. On a failure the
// message (title "エラー", Retry where the disk may come back) is shown;
// 0 or the failure's number.
int16_t fTJunPrnSave(const std::string& path, int16_t count, const std::vector<TJunLine>& lines);
// Reads the file and hands each line announced by the marker line to each,
// in file order. A missing marker is refused before anything is handed on
// (1099, with Retry reading again); a file shorter than its count stops
// with the read-error message after the lines before. 0 or the number.
int16_t fTJunPrnLoad(const std::string& path, const std::function<void(const TJunLine&)>& each);

// The last teacher order file (Recent \ TJFile, "先生順データ.txt").
std::string fTJunPrnRecent();
void sTJunPrnRecentSET(const std::string& path);

}  // namespace hm
