#pragma once
// Registers the lesson editors with the main window's opener (授業の設定
// frmJyugyo). The program calls it once at start, after sMainwinInit.
namespace hm {

void sEditorsInit();

}  // namespace hm
