/*
 * Lays out the supervisor dialog's teacher buttons, rates each teacher for the requested slot and
 * records the chosen one. fJisyuLayout must run first, as the button positions are computed from
 * its rows and columns per page. The rating only reads the timetable; sJisyuSelApply changes it by
 * handing the request to sJisyuKantokuSET.
 */
#include "engine/edits/koma/jisyu_sel.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/occupancy.h"
#include "engine/checks/slot/jisyutea.h"
#include "platform/runtime.h"

namespace hm {

int16_t fFontRatioT(int stored) { return stored == 7 || stored == 13 ? static_cast<int16_t>(stored) : int16_t{10}; }

JisyuLayout fJisyuLayout(int count, int size, double maxWidth) {
  JisyuLayout l;
  size = fFontRatioT(size);
  // Size 10 gives 20 rows of column width 1700, size 7 gives 26 rows and size 13 gives 14.
  l.R = 40 - 2 * size;
  l.colW = 1700.0 * 20 / l.R;
  const int cols = count / l.R + 1;
  if (count < 17) {
    l.width = 6668;
    l.height = 5600;
  } else {
    l.width = cols * l.colW + 1668;
    l.height = 6600;
  }
  if (!(maxWidth > l.width)) {
    l.width = std::floor((maxWidth - 1668) / 1600) * l.colW + 1668;
    l.pages = l.width > 0 ? static_cast<int>(std::floor((cols * l.colW + 1668) / l.width + 1)) : 1;
    l.topLeft = true;
  }
  // Counted before the width is raised to 6668: 18 teachers at size 10 have width 3368 and so one
  // column. At least 1, because the button positions divide by P.
  l.C = std::max(1, static_cast<int>(std::floor((l.width - 1668) / 1700 * 10 / size)));
  l.P = l.C * l.R;
  if (l.width < 6668) l.width = 6668;
  return l;
}

// Positions repeat on every page. With R = 20 and P = 40, teacher 22 is at top 1000, and teacher
// 41 is back at 750 like teacher 1.
double fJisyuTop(const JisyuLayout& l, int t) {
  const int i = t - 1;
  return 750 + ((i % l.P) % l.R) * 250.0 / l.R * 20;
}

double fJisyuLeft(const JisyuLayout& l, int size, int t) {
  const int i = t - 1;
  const int r = size == 7 ? l.R - 1 : l.R;
  return 700 + ((i % l.P) / l.R) * 1700.0 / r * 20;
}

int16_t UkemotiCHK(const JisyuReqRec& q, int t) {
  const TimetableData& d = gData;
  if (q.Teach != 0) {
    const int n = std::min<int>(d.JyugyoCnt, static_cast<int>(d.JyugyoTbl.size()) - 1);
    for (int j = 1; j <= n; ++j)
      if (d.JyugyoTbl[j].Teach == t && d.JyugyoTbl[j].Class == q.Class) return 1;
  }
  if (t == 0) return 0;
  const int ng = std::min<int>(d.SJyugyoCnt, static_cast<int>(d.SJyugyoTbl.size()) - 1);
  for (int g = 1; g <= ng; ++g) {
    const SJyugyoRec& s = d.SJyugyoTbl[g];
    const int rows = std::clamp<int>(s.RowCnt, 0, kMaxSRows);
    for (int m = 1; m <= rows; ++m) {
      if (s.Rows[m].Teach != t) continue;
      // In a group of up to six rows the class may stand on any row; in a larger one it must be on
      // the teacher's own row.
      if (rows <= 6) {
        for (int k = 1; k <= rows; ++k)
          if (s.Rows[k].Class == q.Class) return 1;
      } else if (s.Rows[m].Class == q.Class) {
        return 1;
      }
    }
  }
  return 0;
}

JisyuCategory fJisyuCategory(const JisyuReqRec& q, int t) {
  const TimetableData& d = gData;
  JisyuCategory c;
  const bool slot = q.Day >= 1 && q.Day <= kMaxDays && q.Period >= 1 && q.Period <= kMaxPeriods;
  if (t < 1 || t >= static_cast<int>(d.TeachTbl.size()) || !slot) {
    c.enabled = false;
    c.tip = "不可";
    return c;
  }
  const SlotRef ref = fSlotRef(4, t, slotIndex(q.Day, q.Period));
  if ((ref && ref.slot->SlotCnt >= 1) || d.TeachTbl[t].Grid.at(q.Day, q.Period) >= 2) {
    c.enabled = false;
    c.tip = "不可";
    return c;
  }
  const bool has = UkemotiCHK(q, t) == 1;
  // Exceeding the hours only changes colour and tip; the teacher can still be chosen.
  const bool exceeds = chkJisyuTea(static_cast<int16_t>(t), q.Day, q.Period) != 0;
  if (has && !exceeds) {
    c.color = 0x80C000;
    c.tip = "可・対象クラスの受け持ちあり";
  } else if (has) {
    c.color = 0x10C0FF;
    c.tip = "対象クラスの受け持ちあり・オプションの指定時数を超過";
  } else if (exceeds) {
    c.color = 0x0000FF;
    c.tip = "オプションの指定時数を超過";
  } else {
    c.tip = "可";
  }
  return c;
}

void sJisyuSelApply(const JisyuReqRec& q, int16_t t) {
  // Must live until the function ends: the item change inside the call judges the slot with these
  // options off, and the destructor restores them after DoEvents.
  JisyuOptionsOff off;
  JisyuReq = q;
  JisyuReq.Kantoku = t;
  sJisyuKantokuSET();
  DoEvents();
}

}  // namespace hm
