#pragma once
// The ordered check lists: one entry (SenItem) per master record with its
// check-order position, the pick lists of the open dialogs (SenWorkT teachers,
// SenWorkL subjects, SenWorkC classes; element i = record i) and the ordered
// choices the dialogs leave (SenListT teachers, SenListC classes; element 0's
// ItemNo = the count, element k = the record at position k).
//
// The numbering keeps the ticked entries at positions 1..N, each once:
//   sSenTick       ticked: a new entry takes N + 1, one with a position keeps it
//   subJunTsume    unticked: later positions close up
//   fSenJunType    a position typed into an entry's number box
//   fSenOrdered    the ordered choice at closing
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/junlist.h"  // SenItem

namespace hm {

struct SenState {
  std::vector<SenItem> SenWorkT, SenWorkL, SenWorkC;
  std::vector<SenItem> SenListT, SenListC;
};
inline SenState gSen;

// Each does nothing for an i outside 1..size - 1; n is the running counter N.
void sSenTick(std::vector<SenItem>& w, int16_t& n, int i);
void subJunTsume(std::vector<SenItem>& w, int16_t& n, int i);
// Moves ticked entry i to position p, the others between closing up.
void subJunIdou(std::vector<SenItem>& w, int i, int p);
// The text of entry i's number box as it is left: full-width digits read as
// half-width, empty unticks (result 0), else the leading number clamped to
// 1..N and rounded (halves to even) becomes the entry's position (returned).
int16_t fSenJunType(std::vector<SenItem>& w, int16_t& n, int i, std::string_view text);

// Elements 0..size - 1: element k (1..count) the first entry in record order
// whose position is k, its Item the record number; element 0's Item = count;
// a position nobody holds leaves its element empty.
std::vector<SenItem> fSenOrdered(const std::vector<SenItem>& w, int count, int size);

}  // namespace hm
