#pragma once
// Registers the windows of the overview grid with the main window's opener
// (ＡＩ一覧表示 frmTenall2, the remaining pieces frmNOKORI, the mark legend
// frmMark) and lets these windows open the windows of other subsystems the
// standard way. The program calls it once at start, after sMainwinInit.
namespace hm {

void sViewsInit();

}  // namespace hm
