#pragma once
// Carries paper, orientation and bin into the current printer object. The
// machine's printer defaults stay as they are: only this process's job takes
// the values, and a value the printer refuses is skipped.
#include <string>

#include "platform/printer.h"

namespace hm {

// The printer handled last and whether its notice was shown.
struct OrientState {
  std::string LastName;  // trimmed
  bool Noticed = false;
};
inline OrientState gOrient;

// Applies a device record: duplex, paper, the set's bin, orientation and
// copies. A current printer that cannot be found shows once per printer
// "プリンタの用紙サイズなどを変更する権限を取得できません。…".
void sOrientDevMode(const DeviceSettings& dev);
// Applies the set's paper and bin with the printer's own duplex and copies;
// the orientation stays.
void sOrientStored();

}  // namespace hm
