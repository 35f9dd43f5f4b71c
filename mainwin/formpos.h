#pragma once
// Window helpers every window calls: centring a window a little above the
// middle of the screen, and opening the help file.
#include <cstdint>

namespace hm {

class Form;
class MdiForm;

// Top = (screen height × 0.85) \ 2 − height \ 2, Left = screen width \ 2 −
// width \ 2 (twips, integer halves), with the hourglass on meanwhile.
void sFormPosSET(Form& form);
void sFormPosSET(MdiForm& form);

// Opens "devidada2018.hlp" in the application folder at a topic (0 =
// contents); reports "ヘルプを開くことができません" when that fails.
void sHelpDisp(int16_t context);

}  // namespace hm
