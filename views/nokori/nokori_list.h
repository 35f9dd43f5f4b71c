#pragma once
// The remaining-pieces window's own copy of the remaining-piece list, its
// sort and the texts of its rows (Qt-free).
//
//   NokoriView      entries 0..count; entry 0 holds the count in Idx
//   sNokoriViewSET  rebuilds the global list and copies it
//   sNokoriSort     stable sort by master indices: 1 class, subject;
//                   2 room, teacher; 3 subject, class; 4 teacher, class;
//                   0 keeps the list order
//   fNokoriRowText  the nine columns of a grid row
#include <array>
#include <string>
#include <vector>

#include "common/records.h"

namespace hm {

using NokoriView = std::vector<NokoriRec>;

int fNokoriViewCount(const NokoriView& view);
void sNokoriViewSET(NokoriView& view);
void sNokoriSort(NokoriView& view, int key);
std::array<std::string, 9> fNokoriRowText(const NokoriRec& e, int row);

}  // namespace hm
