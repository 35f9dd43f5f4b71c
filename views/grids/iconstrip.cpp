/*
 * Picks the icon-strip cell for a verdict code; modes 2 and 5 select other cells for some codes,
 * and a code outside the table is returned unchanged as its own cell number.
 */
#include "views/grids/iconstrip.h"

#include "engine/checks/tilezoku.h"

namespace hm {

int fVerdictCell(int code, int mode, int osidasi, bool aux) {
  const bool moving = mode == 2 || mode == 5;
  switch (code) {
    case 0: return 10;
    case 10: case 11: return 33;
    case 20: case 22: return moving ? 18 : 26;
    case 21: return 25;
    case 24: return moving ? 22 : 25;
    case 25: return 6;
    // A nonzero osidasi gives 3 in modes 2 and 5 too.
    case 27: return moving && osidasi == 0 ? 18 : 3;
    case 30: case 31: case 32: case 33: case 36: case 37: case 38: case 39: case 40: case 42: return 34;
    case 35: return 35;
    case 51: case 52: case 53: return 24;
    case 54: return aux ? 24 : 54;
    case 62: case 63: return 5;
    case 99: return 0;
    default: return code;
  }
}

}  // namespace hm
