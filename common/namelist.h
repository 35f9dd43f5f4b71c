#pragma once
// What the name boxes of every window show, without the boxes: the name list
// of classes, rooms, subjects or teachers (item i is record i, item 0 "未設定"),
// the distinct departments, subject groups and school duties, the grade
// names, and the full-width padding of aligned columns. The boxes themselves
// are filled by the window-side helpers (mainwin/combos.h).
#include <cstdint>
#include <string>
#include <vector>

namespace hm {

enum class NameKind { Class, Room, Lesson, Teach };

// The master list's change stamp that the boxes compare with their own.
int16_t fHenkouStamp(NameKind kind);

// "未設定" followed by the trimmed names of records 1..count; longest is the
// character count of the longest trimmed name.
std::vector<std::string> fNameListItems(NameKind kind, int& longest);
// Width of a name box in twips for the longest name; -1 keeps the designed width.
int fNameListWidth(int longest);

enum class DistinctKind { TeachComment, LessonComment, TeachKoumu };
// An empty entry, then record 1's trimmed text (even when empty), then each
// later non-empty text not yet listed; only the empty entry without records.
std::vector<std::string> fDistinctItems(DistinctKind kind);
// The tooltip for a box with n entries after the empty one.
std::string fDistinctTip(DistinctKind kind, int n);

// The 20 grade names (gNames.GakunenName, filled by sDataInit), and the
// position of a grade text among 1..19 (16 "ほか" when none equals it).
std::vector<std::string> fGakunenItems();
int fGakunenIndex(const std::string& grade);

// Lines of a drop-down list for n items: n + 1, at most 20.
int fComboLines(int itemCount);

// Trimmed name and display colour of a record. Kinds: 1 class, 2 room,
// 3 subject, 4 teacher, 5 lesson group. The colour is the record's own while
// its kind's name-colour switch is on, else black; an index outside the
// table gives "" and black.
std::string fMasterName(int kind, int idx);
int32_t fNameColor(int kind, int idx);

// The text padded with full-width blanks, cut to length characters and made
// full-width.
std::string fZenPad(const std::string& text, int length);

}  // namespace hm
