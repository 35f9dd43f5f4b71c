#pragma once
// Bulk changes of the registered lessons that the main window's deletion
// commands make once the user has confirmed and the undo step is open. The
// callers rebuild the slot records afterwards.
//
//   sNokoriKomaDel  every unplaced piece is removed: the pieces behind it move
//                   forward (their block ids and block heads, being piece
//                   positions, lowered by one), a group's member-row marks
//                   move with them; a lesson or group left without a piece is
//                   removed (a lesson that had none too; a group without
//                   member rows stays as it is), the records behind it move
//                   forward and take their new numbers
//   sTeachAllClear  every lesson's and member row's teacher becomes 0; with
//                   keepPlaced false every piece goes off as well and becomes
//                   a normal piece
#include <cstdint>

namespace hm {

void sNokoriKomaDel();
void sTeachAllClear(bool keepPlaced);

}  // namespace hm
