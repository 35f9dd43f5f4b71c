#pragma once
// Homeroom teachers: the 担任 text of a class, rebuilt from the teachers'
// HomeClass, and the subjects that count as homeroom-type (LHR, moral
// education, integrated studies ...).
#include <cstdint>
#include <string_view>

namespace hm {

// Sets ClassTbl[cls].Tannin to the trimmed names of the teachers whose
// HomeClass is cls, in teacher order, joined by "、" ("" when none).
void sTanninStrSET(int16_t& cls);

// True when the subject's trimmed name is one of the homeroom-type names
// (full-width and half-width forms are different names).
bool fTanninKamoku(int16_t subject);
bool fTanninKamokuName(std::string_view name);

}  // namespace hm
