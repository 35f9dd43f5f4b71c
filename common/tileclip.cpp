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

void sClipRenumber(ClipMaster kind, const std::function<int16_t(int)>& map) {
  TileClipSet& c = gClip;
  auto field = [kind](auto& x) -> int16_t& {
    return kind == ClipMaster::Class ? x.Class : kind == ClipMaster::Room ? x.Room
                                              : kind == ClipMaster::Subject ? x.Lesson : x.Teach;
  };
  field(c.J) = map(field(c.J));
  field(c.Row) = map(field(c.Row));
  for (int r = 1; r <= std::min<int>(c.SA.RowCnt, kMaxSRows); ++r) field(c.SA.Rows[r]) = map(field(c.SA.Rows[r]));
  auto own = [&map](auto& clip) {
    if (!clip.Cut) clip.Rec.No = map(clip.Rec.No);
  };
  switch (kind) {
    case ClipMaster::Class:
      c.T.Rec.HomeClass = map(c.T.Rec.HomeClass);
      own(c.C);
      break;
    case ClipMaster::Room:
      c.C.Rec.HomeRoom = map(c.C.Rec.HomeRoom);
      c.L.Rec.UseRoom = map(c.L.Rec.UseRoom);
      own(c.R);
      break;
    case ClipMaster::Subject: own(c.L); break;
    case ClipMaster::Teacher: own(c.T); break;
  }
}

void sClipRefsDropAll() {
  forMasterClips([](auto& c) { c.Refs.clear(); });
}

}  // namespace hm
