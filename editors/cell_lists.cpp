/*
 * Fills the combo of one grid column from that column's master list, with a second, forced fill
 * when the first leaves it short.
 */
#include "editors/cell_lists.h"

#include "common/globals.h"
#include "engine/edits/jyugyo_cell.h"
#include "mainwin/combos.h"

namespace hm {

void sCellListFill(CellCombo& box, int col, int16_t& stamp) {
  const TimetableData& d = gData;
  const int count = col == kJyuColTeach ? d.TeachCnt : col == kJyuColLesson ? d.LessonCnt
                  : col == kJyuColClass ? d.ClassCnt : d.RoomCnt;
  for (int pass = 0; pass < 2; ++pass) {
    if (col == kJyuColTeach) sComboTeachSET(box, stamp);
    else if (col == kJyuColLesson) sComboLessonSET(box, stamp);
    else if (col == kJyuColClass) sComboClassSET(box, stamp);
    else sComboRoomSET(box, stamp);
    // Complete means at least one entry more than the master has: for 10 teachers 11 entries pass,
    // 10 do not.
    if (box.count() > count) break;
    stamp = -1;  // an incomplete list: fill it whole
  }
}

}  // namespace hm
