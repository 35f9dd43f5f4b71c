#pragma once
// Window helpers every window calls: centring a window a little above the
// middle of the screen, and opening the help file.
#include <cstdint>

namespace hm {

class Form;
class MdiForm;

// Top = (screen height × 0.85) \ 2 − height \ 2, Left = screen width \ 2 −
// width \ 2 (twips, integer halves), with the hourglass on meanwhile; a
// child window is centred in the main window's client area instead (its
// whole height: the 0.85 leaves room for a task bar on the screen).
void sFormPosSET(Form& form);
void sFormPosSET(MdiForm& form);
// A dialog whose place no layout gives stands centred over the main window
// (on the screen when there is none), kept inside the screen once shown.
void sFormPosOverMain(Form& form);

// Opens the running program's help file in the application folder at a
// topic (0 = contents): the builder's "devidada2018.hlp", reporting
// "ヘルプを開くことができません" when that fails; in the band-slide tool its
// own "harumonen.hlp", reporting nothing.
void sHelpDisp(int16_t context);

}  // namespace hm
