/*
 * Sizes the tables in gNen, dropping their earlier contents; the extra element makes the highest
 * index, 366 or 600, valid beside element 0.
 */
#include "annual/core/nendata.h"

namespace hm {

void subNenTableInit() {
  NenData& n = gNen;
  n.ttCls.assign(kNenTtMax + 1, NenMasterRec{});
  n.ttSubject.assign(kNenTtMax + 1, NenMasterRec{});
  n.ttTeacher.assign(kNenTtMax + 1, NenMasterRec{});
  n.ttFourth.assign(kNenTtMax + 1, NenMasterRec{});
  n.ttGroups.assign(kNenTtMax + 1, NenJyugyoRec{});
  n.calendarWork.assign(kNenDayMax + 1, NenDayRec{});
  n.jissekiWork.assign(kNenDayMax + 1, JissekiDayRec{});
}

void sNenRecordClear() {
  gNen.calendar.assign(kNenDayMax + 1, NenDayRec{});
  gNen.jisseki.assign(kNenDayMax + 1, JissekiDayRec{});
}

}  // namespace hm
