#pragma once
// Automatic backup: the whole timetable in the layout of the timetable file,
// written to a fixed file (settings OPTION SAVEPATH) without touching the
// current file name, the modified state or the options. The main window's
// timer runs it every SAVEAUTO minutes; the print settings and the red-piece
// swap run it before they start.
//
// Like a save, the backup replaces its file only once the new one is
// complete. It does not run while a long run or tile painting is under way
// (BusyState), while another backup runs, or while a timetable file is being
// read (the data are half there then).
#include <functional>
#include <string>

namespace hm {

void sAutoBackup();

// SAVEPATH, or the application folder (USER AplPath, "./" when missing)
// followed by "自動バックアップ.hme".
std::string fAutoBackupPath();

// True while a backup runs (its message box may be open).
bool fAutoBackupBusy();

// The main window shows "自動バックアップ中" in the caption of its File menu
// while a backup runs and "ファイル(&F)" again afterwards.
void setAutoBackupCaptionHook(std::function<void(const std::string& caption)> hook);

}  // namespace hm
