#pragma once
// The load labels of the lesson editors: for the current lesson's teacher
// and class, the name caption (red when the count routine finds more pieces
// than the entity can hold) and the pieces against the slots they need.
#include <cstdint>
#include <string>

namespace hm {

struct JCountLabel {
  std::string caption;  // "<name>先生の授業" / "<name> の授業"; empty when unset or unknown
  std::string count;    // " 5 /  7": pieces (lesson or group) and slots needed, each with its leading blank
  bool red = false;
};

// The lesson table counts the lesson pieces; the group editor (groups true)
// counts the group pieces.
JCountLabel fTeaJCountLabel(int16_t teacher, bool groups = false);
JCountLabel fClsJCountLabel(int16_t cls, bool groups = false);

}  // namespace hm
