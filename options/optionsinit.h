#pragma once
// Registers the option windows with the main window's opener: the placement
// option window frmOption. The program calls it once at start, after
// sMainwinInit.
namespace hm {

void sOptionsInit();

}  // namespace hm
