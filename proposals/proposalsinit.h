#pragma once
// Registers the proposal windows with the window factory (提案の表示 frmTEIAN,
// 押し出す授業の指定 frmRSel) and makes frmRSel the engine's room push-out
// chooser. The program calls it once at start, after sMainwinInit.
namespace hm {

void sProposalsInit();

}  // namespace hm
