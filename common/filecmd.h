#pragma once
// What the File menu's commands share with the windows they start: the
// easy-setting file that 開く hands to 授業の簡単設定, and the purpose the
// new-timetable form is opened for; and the name an older-format file takes
// once read, so that the next save writes the current format.
#include <cstdint>
#include <string>

namespace hm {

struct FileCmdState {
  std::string KantanFile;  // full path of the .hmx file 授業の簡単設定 reads ("" none)
  int16_t SinkiMode = 0;   // purpose of the new-timetable form: 0 new, 1 basic settings, 2 exam frame
};
inline FileCmdState gFileCmd;

// An older-format name in the current format: everything from its first
// full stop becomes ".hme" (a name without one gains ".hme"). Only the
// extension changes: an "hmd" elsewhere in the name ("hmd_x.hmd") stays,
// so the name always ends in ".hme" and is read back as the current format.
std::string fHmdToHme(const std::string& name);

// True when the last three characters of the name are the letters (ASCII,
// any case) of ext ("hme", "hmx").
bool fNameEndsCI(const std::string& name, const char* ext);

}  // namespace hm
