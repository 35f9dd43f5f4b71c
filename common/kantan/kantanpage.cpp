/*
 * Replaces one grade's stored rows by the edited ones, working out units and block length anew
 * from the units text.
 */
#include "common/kantan/kantanpage.h"

#include <algorithm>

#include "common/kantan/kantan.h"
#include "common/kantan/kantanrow.h"
#include "platform/text.h"

namespace hm {

void sKantanPageStore(int16_t g, const std::vector<KantanPageRow>& grid) {
  std::vector<KantanNRec>& rows = gKantanN.KantanN;
  std::erase_if(rows, [g](const KantanNRec& r) { return r.Gakunen == g; });
  for (const KantanPageRow& p : grid) {
    KantanNRec r;
    r.Gakunen = g;
    r.Lesson = p.Lesson;
    r.Teach = p.Teach;
    // Also fills r.TaniText, which the block length on the next line needs.
    r.Tani = fKantanTani(Trim(p.TaniText), r.TaniText);
    r.BlockLen = fKantanBlockLen(r.Tani, r.TaniText);
    r.SNo = p.SNo;
    r.ClassBun = p.ClassBun;
    r.Jid = p.Jid;
    rows.push_back(std::move(r));
  }
}

}  // namespace hm
