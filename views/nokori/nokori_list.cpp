/*
 * Keeps a separate copy of the global remaining-piece list, so that sorting it leaves
 * gData.NokoriList in its own order. Entry 0 carries the count and the pieces start at 1; the
 * other functions take their range from fNokoriViewCount.
 */
#include "views/nokori/nokori_list.h"

#include <algorithm>
#include <utility>

#include "common/globals.h"
#include "common/komagrid.h"
#include "platform/text.h"
#include "views/grids/tenall.h"

namespace hm {

// The stored count is held to the entries present: an Idx of 9 in a vector of 5 gives 4, a
// negative one 0.
int fNokoriViewCount(const NokoriView& view) {
  return view.empty() ? 0 : std::clamp<int>(view[0].Idx, 0, static_cast<int>(view.size()) - 1);
}

void sNokoriViewSET(NokoriView& view) {
  sNokoriListSET();
  const auto& l = gData.NokoriList;
  const int count = l.empty() ? 0 : std::clamp<int>(l[0].Idx, 0, static_cast<int>(l.size()) - 1);
  view.assign(l.begin(), l.begin() + count + 1);
  if (view.empty()) view.resize(1);
  view[0].Idx = static_cast<int16_t>(count);
  view.resize(count + 2);  // count + 2 entries, as the window keeps it
}

void sNokoriSort(NokoriView& view, int key) {
  const int count = fNokoriViewCount(view);
  if (count < 2 || key < 1 || key > 4) return;
  // Pairs compare by their first member, then the second: under key 1, class 2 with subject 7
  // comes before class 3 with subject 1.
  auto keys = [key](const NokoriRec& e) -> std::pair<int, int> {
    switch (key) {
      case 1: return {e.Class, e.Lesson};
      case 2: return {e.Room, e.Teach};
      case 3: return {e.Lesson, e.Class};
      default: return {e.Teach, e.Class};
    }
  };
  // Adjacent exchanges: a later entry with the smaller keys moves up, equal ones keep their order.
  std::stable_sort(view.begin() + 1, view.begin() + count + 1,
                   [&](const NokoriRec& a, const NokoriRec& b) { return keys(a) < keys(b); });
}

std::array<std::string, 9> fNokoriRowText(const NokoriRec& e, int row) {
  const TimetableData& d = gData;
  std::array<std::string, 9> t;
  t[0] = std::to_string(row);
  // Kind decides what Idx points into: master table 5 for a group, otherwise JyugyoTbl, where an
  // index out of range leaves the text blank.
  const bool group = e.Kind == 1;
  if (group) t[1] = fMasterName(5, e.Idx);
  else if (e.Idx >= 0 && e.Idx < static_cast<int>(d.JyugyoTbl.size())) t[1] = Trim(d.JyugyoTbl[e.Idx].Jid);
  t[2] = group ? "選択" : "";
  // A BlockLen of 3 shows a wide 3 followed by 連; 1 leaves the column blank.
  t[3] = e.BlockLen >= 2 ? toWide(std::to_string(e.BlockLen)) + "連" : "";
  t[4] = fMasterName(1, e.Class);
  t[5] = fMasterName(2, e.Room);
  t[6] = fMasterName(3, e.Lesson);
  t[7] = fMasterName(4, e.Teach);
  return t;
}

}  // namespace hm
