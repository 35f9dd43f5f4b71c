#pragma once
// Numbered option sets in the settings store and the lesson-ID replacement
// pairs.
//
// Section "OPTION" + n (n = gstrOptReg, "0".."4") keeps 24 placement options
// and the set's title SetteiName; section OPTION keeps the options in force.
// OPTMASK is stored in the settings as fMaskToSetting() text (gridtext.h), in
// the set sections and in OPTION alike; every writer of that key uses it.
#include <array>
#include <cstdint>

namespace hm {

// The 24 keys of a set, in the order they are stored and loaded.
inline constexpr std::array<const char*, 24> kOptSetKeys = {
    "SIKO",     "ONAJI",    "ONAJIJS",    "ONAJIJSEN", "ABC",   "NOTNDM", "OPTMAX",  "OPTREN",
    "OPTRENBRK", "OPT1JKN", "OPT1JKI",    "OPTGOZEN",  "OPTTCLSREN", "OPTYOKO", "OPTMASK", "OPTMASKT",
    "SMASK",    "OBIFLG",   "NIDOBI",     "OSIDASI",   "OSIDASIR", "TEIAN", "OPTCHOU", "OPTTRYLIMIT"};

// Writes the 24 set keys in force into "OPTION" + gstrOptReg.
void sOptSetSave();
// Loads the 24 keys and SetteiName from "OPTION" + gstrOptReg (a missing key
// keeps the value in force, a missing OPTMASK empties the mask), then writes
// all but NOTNDM into OPTION. With set "4" current it applies the release
// (sOptZenKaijo) and writes nothing.
void sOptSetLoad();
// Releases the options in memory only (set "4"): the check boxes go off, the
// numbers stay; OPTION is not written.
void sOptZenKaijo();

// Lesson-ID pairs of section OPTJID (AtoBMAX, strA<i>, strB<i>).
void sJIDOptLoad();
void sJIDOptSave();

}  // namespace hm
