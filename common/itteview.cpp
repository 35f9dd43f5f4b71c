#include "common/itteview.h"

namespace hm {

int16_t fItteHenkouCHK(int16_t, int16_t, int16_t, int16_t, int16_t) { return 0; }

}  // namespace hm
