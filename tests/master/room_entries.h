#pragma once
// The three entries of a room that the room sheet stores as their boxes are
// left (capacity, person in charge, comment), trimmed: from the record and
// from the sheet's boxes, for the tests that type them and step the rooms.
#include <array>
#include <string>

#include "common/globals.h"
#include "master/frmsheet.h"
#include "platform/text.h"

namespace hm::test {

using RoomEntries = std::array<std::string, 3>;

inline RoomEntries fRoomEntries(int room) {
  const RoomRec& rec = gData.RoomTbl[room];
  return {Trim(Str(rec.Syuyou)), Trim(rec.Tantou), Trim(rec.Comment)};
}

inline RoomEntries fRoomBoxes(const frmSheetS& r) {
  return {Trim(r.Text2->text().toStdString()), Trim(r.Text1[0]->text().toStdString()),
          Trim(r.Text1[2]->text().toStdString())};
}

// Which of the three a box of the sheet holds.
inline int fRoomEntryOf(const frmSheetS& r, const QLineEdit* box) { return box == r.Text2 ? 0 : box == r.Text1[0] ? 1 : 2; }

}  // namespace hm::test
