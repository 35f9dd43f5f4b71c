#pragma once
// Registers the print windows by class name (fmdcPrnSettei, frmPreView,
// fmdcPrnSetteiT, frmDateSet and the target windows of teachers, classes
// and rooms fmdcPrnFrm1, fmdcPrnFrm2, fmdcPrnFrm5).
namespace hm {

void sPrnWinInit();

}  // namespace hm
