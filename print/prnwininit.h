#pragma once
// Registers the print windows by class name (fmdcPrnSettei, frmPreView,
// fmdcPrnSetteiT, frmDateSet and the target windows).
namespace hm {

void sPrnWinInit();

}  // namespace hm
