#pragma once
// The two exports of the text output that keep their own line syntax:
//
// sGakujiOUT (kind 37): per day, period and chosen class (gPrnRun's class
// list) one line per placed piece of its lessons, then of its groups' member
// rows marked at the piece; each line the chosen fields of gOut's field
// choice in their columns, joined by "," without quotes, CR LF, no header.
// Nothing chosen gives "出力項目がひとつも指定されていません" before any
// dialog (in a preview, that text as the preview). Field 21 numbers the
// lessons first (sLessonSeqSET), so it never reads "00" for want of a run of
// the settings window. Its own error texts, with Retry where they say; the
// file is saved whole or left as it was.
//
// sKantanOUT (kind 36): the lessons and member rows of the chosen classes as
// an easy-setting file (".hmx": grade:subject:teacher:units:group:classes:ID),
// no message at the end. A half-width ":" inside a text would shift the
// fields for the reader: it is written as "：", with one notice per export.
// Its file errors get the text writers' messages; the save is atomic.
//
// Both write the preview file in a preview and hand it to the text-output
// window; the preview flag is 0 after every run. sGakujiOUT returns 0 or the
// number of the file error that ended it; sKantanOUT returns 0.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hm {

int16_t sGakujiOUT(const std::string& defaultName);
int16_t sKantanOUT(const std::string& defaultName);

// The export's lines for the chosen classes (record indexes, in output
// order), without file or message.
std::string fGakujiText(const std::vector<int>& classes);

// One export line of field texts 1..21 (index 0 unused) by gOut's choice.
std::string fGakujiLine(const std::array<std::string, 22>& fields);

}  // namespace hm
