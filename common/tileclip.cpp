/*
 * Keeps the record numbers inside the process-wide copy buffers in step with the tables while
 * records are renumbered, undone or redone. Every rewrite goes through sClipRenumber, which takes
 * a function from old to new number. Renumberings leave their tables in a static list tagged with
 * the undo step, and sClipFollowStep replays them backwards or forwards. Where a changed kind has
 * no table, it compares the names taken before the step with those in gData afterwards, so it must
 * run once the step is complete.
 */
#include "common/tileclip.h"

#include <algorithm>
#include <new>
#include <utility>

#include "common/globals.h"
#include "platform/text.h"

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
  // What the buffers name belongs to the data they were filled from.
  auto none = [](auto& x) { x.Class = x.Room = x.Lesson = x.Teach = 0; };
  none(gClip.J);
  none(gClip.Row);
  // Covers the whole row array, beyond RowCnt too, so no leftover row keeps a number of the old
  // data.
  for (SRow& r : gClip.SA.Rows) none(r);
  gClip.C.Rec.HomeRoom = 0;
  gClip.L.Rec.UseRoom = 0;
  gClip.T.Rec.HomeClass = 0;
}

void sClipRefsDrop(ClipReferrer holder) {
  forMasterClips([holder](auto& c) {
    c.Refs.erase(std::remove_if(c.Refs.begin(), c.Refs.end(), [holder](const ClipRef& r) { return r.Kind == holder; }),
                 c.Refs.end());
  });
}

void sClipRenumber(ClipMaster kind, const std::function<int16_t(int)>& map) {
  TileClipSet& c = gClip;
  // Returns a reference to the one field the kind selects, so the same expression reads the old
  // number and stores the new one.
  auto field = [kind](auto& x) -> int16_t& {
    return kind == ClipMaster::Class ? x.Class : kind == ClipMaster::Room ? x.Room
                                              : kind == ClipMaster::Subject ? x.Lesson : x.Teach;
  };
  field(c.J) = map(field(c.J));
  field(c.Row) = map(field(c.Row));
  for (int r = 1; r <= std::min<int>(c.SA.RowCnt, kMaxSRows); ++r) field(c.SA.Rows[r]) = map(field(c.SA.Rows[r]));
  auto own = [&map](auto& clip) {
    // A cut record has already left its table, so its own number has no position to follow.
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

namespace {

struct NoMap {
  int32_t Step = 0;
  ClipMaster Kind = ClipMaster::Class;
  std::vector<int16_t> Before;  // [position] = own number before the numbering
};

std::vector<NoMap>& noMaps() {
  static std::vector<NoMap> maps;
  return maps;
}

// Entry 0 stays empty so that the index equals the record number. The count is limited to what the
// table really holds.
template <class R>
std::vector<std::string> namesOf(const std::vector<R>& tbl, int16_t count) {
  const int n = std::clamp<int>(count, 0, static_cast<int>(tbl.size()) - 1);
  std::vector<std::string> v(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) v[i] = Trim(tbl[i].Name.view());
  return v;
}

}  // namespace

void sClipNoMapKeep(ClipMaster kind, int32_t step, std::vector<int16_t> before) {
  // Only later steps are dropped. Tables already kept for this same step stay, since one step may
  // renumber several times, and their order in the list is the order in which they happened.
  sClipNoMapsDropFrom(step + 1);
  try {
    noMaps().push_back({step, kind, std::move(before)});
  } catch (const std::bad_alloc&) {
    // Without its table the step keeps references where the names match.
  }
}

void sClipNoMapsDropFrom(int32_t step) {
  std::erase_if(noMaps(), [step](const NoMap& m) { return m.Step >= step; });
}

void sClipNoMapsDropUpTo(int32_t step) {
  std::erase_if(noMaps(), [step](const NoMap& m) { return m.Step <= step; });
}

ClipNames fClipNamesTake() {
  const TimetableData& d = gData;
  return {namesOf(d.ClassTbl, d.ClassCnt), namesOf(d.RoomTbl, d.RoomCnt), namesOf(d.LessonTbl, d.LessonCnt),
          namesOf(d.TeachTbl, d.TeachCnt)};
}

void sClipFollowStep(int32_t step, bool redo, const ClipNames& before, const std::array<bool, 4>& changed) {
  const ClipNames after = fClipNamesTake();
  for (std::size_t ki = 0; ki < before.size(); ++ki) {
    const auto kind = static_cast<ClipMaster>(ki);
    std::vector<const NoMap*> maps;
    for (const NoMap& m : noMaps())
      if (m.Step == step && m.Kind == kind) maps.push_back(&m);
    // Example: Before = {-, 3, 1, 2} says position 1 held old number 3. Undo turns a reference to
    // 1 into 3. Redo inverts the table first, so 3 becomes 1 again. An entry below 1 had no
    // earlier number, and a reference to it becomes 0.
    if (!maps.empty() && !redo) {
      // Back through the step's renumberings, the last first: position → old number.
      for (auto it = maps.rbegin(); it != maps.rend(); ++it) {
        const std::vector<int16_t>& b = (*it)->Before;
        sClipRenumber(kind, [&b](int r) -> int16_t {
          return r >= 1 && r < static_cast<int>(b.size()) && b[r] >= 1 ? b[r] : int16_t{0};
        });
      }
    } else if (!maps.empty()) {
      // Redo applies the tables in the order they were made, because each one takes the numbers
      // its predecessor produced. An old number that no position claims maps to 0.
      for (const NoMap* m : maps) {
        // Old number → position; of two records with one number the later
        // position wins, as in the renumbering itself.
        std::vector<int16_t> to;
        for (int p = 1; p < static_cast<int>(m->Before.size()); ++p) {
          const int o = m->Before[p];
          if (o < 1) continue;
          if (o >= static_cast<int>(to.size())) to.resize(static_cast<std::size_t>(o) + 1, 0);
          to[o] = static_cast<int16_t>(p);
        }
        sClipRenumber(kind, [&to](int o) -> int16_t {
          return o >= 1 && o < static_cast<int>(to.size()) ? to[o] : int16_t{0};
        });
      }
    } else if (changed[ki]) {
      // Without a table nothing tells where a record moved, so only the same position is compared.
      // A reference to 5 stays 5 if name 5 is unchanged and otherwise becomes 0, even if that name
      // now stands at 6.
      const std::vector<std::string>& b = before[ki];
      const std::vector<std::string>& a = after[ki];
      sClipRenumber(kind, [&b, &a](int r) -> int16_t {
        const bool same = r >= 1 && r < static_cast<int>(b.size()) && r < static_cast<int>(a.size()) && a[r] == b[r];
        return same ? static_cast<int16_t>(r) : int16_t{0};
      });
    }
  }
}

}  // namespace hm
