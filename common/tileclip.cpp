#include "common/tileclip.h"

#include <algorithm>

namespace hm {

namespace {

template <class F>
void forMasterClips(F f) {
  f(gClip.C);
  f(gClip.R);
  f(gClip.L);
  f(gClip.T);
}

}  // namespace

void sClipFlagsClear() {
  forMasterClips([](auto& c) {
    c.Pending = 0;
    c.Cut = false;
    c.Refs.clear();
  });
  gClip.PendingSA = 0;
  gClip.CutJ = 0;
  gClip.CopiedRow = 0;
}

void sClipRefsDrop(ClipReferrer holder) {
  forMasterClips([holder](auto& c) {
    c.Refs.erase(std::remove_if(c.Refs.begin(), c.Refs.end(), [holder](const ClipRef& r) { return r.Kind == holder; }),
                 c.Refs.end());
  });
}

void sClipRefsDropAll() {
  forMasterClips([](auto& c) { c.Refs.clear(); });
}

}  // namespace hm
