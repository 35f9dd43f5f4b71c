#pragma once
// Registers the print windows by class name.
namespace hm {

// The print settings, their targets (fmdcPrnFrm1, 2, 3, 5, 6 and 12), the
// preview and the date window: the print windows both programs have.
void sPrnTargetInit();

// The builder's: those of sPrnTargetInit, the remaining-piece print
// fmdcNokoriPrn, the text output windows fmdcPrnSettei1 to 3 and the title
// and memo window fmdcPrnSetteiT.
void sPrnWinInit();

}  // namespace hm
