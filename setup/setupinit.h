#pragma once
// Registers the windows of the new-timetable set-up with the main window's
// opener: the frame form frmsinki and the name set-up choice frmSetteiWZS.
// The program calls it once at start, after sMainwinInit.
namespace hm {

void sSetupInit();

}  // namespace hm
