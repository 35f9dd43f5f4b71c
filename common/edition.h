#pragma once
// Which program runs the shared data and timetable files: the timetable
// builder, or the band-slide tool, which carries an earlier edition of them.
// The tool keeps shorter texts (short names of 8 and 4 characters, one member
// text of 16), has no option sets and no backup, keeps what it reads as it is
// (own numbers, homeroom texts, an empty lesson type), refuses a file of
// another version with the format error, and writes "dummy" where the builder
// writes its lesson-ID options.
#include <functional>

namespace hm {

struct Edition {
  bool tool = false;
  // The program's data reset before a read; the builder's sDataInit when empty.
  std::function<void()> dataInit;
  // The program's mark of a user's change to what the file holds, beside
  // DataChanged (the tool's views set DataChanged as they open, so the tool
  // asks by a mark of its own).
  std::function<void()> fileChanged;
};

inline Edition gEdition;

// The tool's text widths (characters).
inline constexpr int kToolRyaku1 = 8, kToolRyaku2 = 4, kToolRowText = 16;

}  // namespace hm
