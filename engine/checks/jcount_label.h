#pragma once
// The load labels of the lesson editors: for the current lesson's teacher
// and class, the name caption (red when the count routine finds more pieces
// than the entity can hold) and the pieces against the slots they need.
#include <cstdint>
#include <string>

namespace hm {

struct JCountLabel {
  std::string caption;  // "<name>先生の授業" / "<name> の授業"; empty when unset or unknown
  std::string count;    // " 5 /  7": lesson pieces and slots needed, each with its leading blank
  bool red = false;
};

JCountLabel fTeaJCountLabel(int16_t teacher);
JCountLabel fClsJCountLabel(int16_t cls);

}  // namespace hm
