#pragma once
// Checks around the easy settings of names and lessons.
//
// sJyugyoRefCHK: after a name set-up that kept the lessons, references past
// the end of a master list become 0, and every lesson or lesson group that is
// then incomplete (class or subject 0; room or teacher 0 while lessons
// without them are not placed, GCSFLG2 / GCSFLG) has its pieces taken off the
// timetable, fixed ones unfixed. The caller rebuilds the derived slot records.
//
// fKantanClassCHK(text, grade, join): checks and normalises a class split
// such as "1,2,3" (one lesson per class) or "1-2,3-4" (with join: classes
// taking one lesson group together); positions count the classes of the
// grade (a GakunenName index) in list order. Without join every "-" becomes
// ",". A part that is no position of the grade is removed. Result 0 accepted
// (empty items dropped), 2 corrected, 9 nothing left; text holds the
// normalised form, trimmed. KantanClassBun keeps the parsed items as they stood before
// empty items were dropped: record 0 [0] = number of items, record k [0] =
// number of parts of item k, [1..32] their positions (0 for a removed part).
//
// fJyufukuCHK: counts the lesson pairs of one class and subject with the
// same number of pieces, and each lesson against a lesson-group member row of
// that class and subject in a group of that number of pieces, appending one
// line per suspect to the creation log text.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hm {

using KantanClassItem = std::array<int16_t, 33>;
inline std::vector<KantanClassItem> KantanClassBun;

void sJyugyoRefCHK();
int16_t fKantanClassCHK(std::string& text, int16_t grade, int16_t join);
int16_t fJyufukuCHK();

}  // namespace hm
