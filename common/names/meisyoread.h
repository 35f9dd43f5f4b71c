#pragma once
// The reading step of the name set-ups and of the name import: the lists of
// classes, rooms, subjects and teachers filled from the sources chosen in
// their windows.
//
//   wizard (frmSetteiWZ)   classes with their rooms, subjects, teachers, each
//                          generated / from the subject-name sets, from a
//                          timetable file (.hme by the section reader, any
//                          other name by the older-format reader) or from a
//                          name text file; a kind left for later adds its bit
//                          to the later mask (1, 2, 4)
//   spreadsheet output (1a) the ticked kinds from name text files; the home
//                          rooms come from the class file while classes are
//                          read and ｢ﾎｰﾑﾙｰﾑ教室をクラスから読み込む｣ is ticked
//   timetable file (1b)    the ticked kinds from current-format files
//   import (frmMeisyoAdd)  one kind appended to its list, as one undo step
//
// A kind is replaced only by a read that succeeded: when its reader fails
// (after its own message) the kind is put back as it stood, and the step goes
// on with the next kind. Names read without colours are coloured. The
// homeroom-teacher texts of the classes are rebuilt after the reading.
#include <array>
#include <cstdint>
#include <string>

#include "common/names/setteiwz.h"

namespace hm {

// True when the path names a current-format timetable file: its last three
// letters are those of ".hme" in any case.
bool fJikanFileNew(const std::string& path);

void subMeisyoSETWZ(SetteiWZ& w);
void subMeisyoSET1a(const SetteiWZ1& w);
void subMeisyoSET1b(const SetteiWZ1& w);

// The import of frmMeisyoAdd: kind word "クラス", "教室", "科目" or "先生";
// source 1 timetable file, 2 text file. Opens one undo step holding the
// kind's records (and the rooms, when a class import adds rooms) only when
// the read succeeded; a failed read adds nothing and opens no step. True when
// names were imported.
bool fMeisyoAdd(const std::string& kindWord, int16_t source, const std::string& path);

}  // namespace hm
