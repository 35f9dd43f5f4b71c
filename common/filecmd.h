#pragma once
// What the File menu's commands share with the windows they start: the
// easy-setting file that 開く hands to 授業の簡単設定, and the purpose the
// new-timetable form is opened for; and the name an older-format file takes
// once read, so that the next save writes the current format.
#include <cstdint>
#include <string>

namespace hm {

struct TimetableData;

struct FileCmdState {
  std::string KantanFile;  // full path of the .hmx file 授業の簡単設定 reads ("" none)
  int16_t SinkiMode = 0;   // purpose of the new-timetable form: 0 new, 1 basic settings, 2 exam frame
  // The current-format path an older-format file was renamed to, until a save
  // has written it ("" none): the name may be another timetable's.
  std::string NewNamePath;
};
inline FileCmdState gFileCmd;

// An older-format name in the current format: only its extension changes.
// Everything up to the name's last full stop stays and ".hme" takes the place
// of what follows ("school.v2.hmd" -> "school.v2.hme", "a.b.old" ->
// "a.b.hme"); a name without an extension gains ".hme" (a full stop that
// begins the name, or one in a folder in front of it, starts none). Every
// road that reads an older-format file as the timetable renames it so: the
// new name always ends in ".hme" and is read back as the current format, and
// names differing before the extension stay different.
std::string fHmdToHme(const std::string& name);

// After an older-format read: DataName takes its current-format name, which
// is remembered as not yet written (NewNamePath).
void sOldFormatRename(TimetableData& d);

// True when the last three characters of the name are the letters (ASCII,
// any case) of ext ("hme", "hmx").
bool fNameEndsCI(const std::string& name, const char* ext);

}  // namespace hm
