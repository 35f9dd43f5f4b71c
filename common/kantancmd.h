#pragma once
// The commands of the 設定と表示 menu that work on the timetable as a whole,
// without the menu: the set-up wizards, 授業の簡単設定,
// 試験時間割の作成, 年度変更, 基本設定変更 and 時間割名変更, and what the
// timetable-name dialog does with its answer. Most close every child window
// first and hand over to a window of another subsystem, shown by name
// (platform/forms.h); a window not built yet is skipped and the command ends
// quietly.
#include <cstdint>
#include <string>

namespace hm {

struct KantanState {
  // The first class the exam timetable adds: the class count + 1 when
  // 試験時間割の作成 starts.
  int16_t TestClassTop = 0;
};
inline KantanState gKantan;

// 簡単設定, エクセル出力からの簡単設定, 時間割ファイルからの簡単設定: the wizard
// window, once only the main window is left (it disables the main window while
// it is open); 行事の簡単設定 (closeAll false) closes nothing first and is
// shown modal.
void sKantanWizard(const std::string& wizard, bool closeAll);
// 授業の簡単設定.
void sKantanJyugyo();
// 試験時間割の作成.
void sKantanTest();
// 年度変更(持ち上がり）: the year change (common/names/nendo.h) runs with the
// undo history off and every other window closed; the slot grids are rebuilt
// and the views refreshed afterwards, also after a stop.
void sKantanNendo();
// 基本設定変更 (basic true) and 時間割名変更: busy while the dialog is open.
void sJNameOpen(bool basic);

// The timetable-name dialog. Its load: a run time limit of 0 or less
// becomes 180 seconds.
void sJNameLoad();
// The name as typed, fit for the file: double quotes become single quotes
// (the file quotes its texts), line breaks blanks.
std::string fJNameFit(const std::string& typed);
// Takes the typed name; a changed name marks the data as modified, so the
// save question at the end does not lose it.
void sJNameTake(const std::string& typed);
// The dialog closed: no longer busy, the status window shown again.
void sJNameClosed();

}  // namespace hm
