#pragma once
// Registers the windows of the new-timetable set-up with the main window's
// opener: the frame form frmsinki, the name set-up choice frmSetteiWZS, the
// name set-ups frmSetteiWZ, frmSetteiWZ1a, frmSetteiWZ1b and the name import
// frmMeisyoAdd, and the school-event wizard frmSetteiWZ3.
// The program calls it once at start, after sMainwinInit.
namespace hm {

void sSetupInit();

}  // namespace hm
