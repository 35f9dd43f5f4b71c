#pragma once
// The remaining-pieces print (kind 6): one row per entry of the remaining-
// piece list in the order the order dialog left it, with lesson ID, lesson
// group, teacher, subject, class and room, and the remaining-piece total.
#include <cstdint>

#include "platform/printer.h"

namespace hm {

void prnNOKORI(PrintTarget& target, int16_t page);

}  // namespace hm
