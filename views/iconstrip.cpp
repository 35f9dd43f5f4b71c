/*
 * Two plain lookups from a state or a verdict code to a cell number of the strip; a code without
 * an entry comes back unchanged, so its range is the caller's concern.
 */
#include "views/iconstrip.h"

namespace hm {

int fBackCell(int state) {
  switch (state) {
    case 10: return 2;
    case 11: case 12: case 13: return 58;
    case 20: return 6;
    case 21: case 22: case 23: return 62;
    case 30: return 3;
    case 31: case 32: case 33: return 59;
    case 40: return 4;
    case 41: case 42: case 43: return 60;
    case 90: case 91: return 41;
    case 99: return 49;
    default: return state;  // 0, 1, 9, 17, 57 are their own cells
  }
}

int fVerdictCell(int code, int mode, int osidasi) {
  // The mode matters only for codes 20, 22, 24 and 27: code 20 gives 18 in modes 2 and 5, and 26
  // in others.
  const bool moving = mode == 2 || mode == 5;
  switch (code) {
    case 0: return 10;
    case 10: case 11: return 33;
    case 20: case 22: return moving ? 18 : 26;
    case 21: return 25;
    case 24: return moving ? 22 : 25;
    case 25: return 6;
    case 27: return moving && osidasi == 0 ? 18 : 3;
    case 30: case 31: case 32: case 33: case 36: case 37: case 38: case 39: case 40: case 42: return 34;
    case 35: return 35;
    case 51: case 52: case 53: return 24;
    case 62: case 63: return 5;
    case 99: return 0;
    default: return code;
  }
}

}  // namespace hm
