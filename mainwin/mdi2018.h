#pragma once
// The main window of the timetable builder: the multiple-document frame with
// the menu bar and the pop-up menus the other windows show, the common
// dialog and the auto-backup timer (the icon strip is platform/qt/icon_strip.h).
//
// The code is split by what it does:
//   mdi2018.cpp        load, close, resize, timer, window menu
//   mdi2018_menus.cpp  the menu tree and the menu states
//   mdi2018_file.cpp   File menu: open, save, recent list, auto-backup, end
//   mdi2018_make.cpp   creation runs and the lesson check
//   mdi2018_koma.cpp   fix, unfix, place and take off in bulk
//   mdi2018_del.cpp    deleting registered lessons, the teacher column
//   mdi2018_view.cpp   window-opening and view commands
//   mdi2018_itte.cpp   the undo menu
//   mdi2018_edit.cpp   list-editing pop-up menus, timetable-level commands
//   mdi2018_pop.cpp    the overview pop-up menus
// Commands of later subsystems attach to their entries through menus().
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/qt/form_timer.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/menus.h"

namespace hm {

// The program's version (バージョン and the ヘルプ menu).
inline constexpr std::array<int, 3> kVersion = {1, 0, 0};

// What a command of the menus does to the timetable (MenuItem::Kind). It
// decides, in one place (mdi2018::fCommandAllowed), what the command may do
// while a run holds the tables: a creation, continue or red-piece run, the
// lesson check, the remaining-piece runs, from a creation command's first
// step to its last. A run works on the tables in place and may leave a block
// half-moved while it yields; a command that replaced or rewrote them would
// pull them from under it, and the run's end would then be reported on, and
// applied to, a timetable it was not started on.
enum CommandKind : int {
  kCmdAny = 0,     // reads or shows, sets a view, or decides for itself (the saves wait for the run)
  kCmdEdits,       // replaces, clears or rewrites the tables, or opens a window that edits them:
                   // refused with the busy message
  kCmdEditsQuiet,  // the same, refused without a word (一手戻す, 一手戻しUndo and their Ctrl+Z, Ctrl+Y)
  kCmdEnds,        // 終了: asks the run to stop and ends once it has ended, as the close does
};

class mdi2018 : public MdiForm {
  Q_OBJECT
public:
  // Creating the window runs its load.
  mdi2018();
  ~mdi2018() override;
  // The main window while it exists, else null.
  static mdi2018* instance();

  MenuItem& menu(const std::string& name) const { return menus()[name]; }

  // Menu states from AppState (and the undo state when a timetable is loaded).
  void subMenuSET();

  // Menu-opening handlers.
  void menuFile_Click();
  void menuSettei_Click();
  void menuMake_Click();
  void menuHelpA_Click();
  void menuOption_Click();
  void menuItte_Click();

  // File menu. menuSaveAs_Click returns true when the timetable was written.
  void subRecentLoad();
  void subRecentAdd(const std::string& path);
  void subRecentDel(const std::string& path);
  void menuShinki_Click();
  void menuOpen_Click();
  void menuSave_Click();
  bool menuSaveAs_Click();
  void menuSaveAuto_Click();
  void menuRecent_Click(int index);
  void menuEnd_Click();

  // Creation runs: the menu index is the driver's argument.
  void menuSMake_Click();
  void menuSMake2_Click(int index);
  void menuDMake_Click(int index);
  void menuSMake4_Click();

  // Fixing, unfixing, placing and taking off in bulk; modes 3 fix, 4 unfix,
  // 5 take off, 6 place, on the target selection or the chosen lesson groups.
  void menuHAZUSHIZ_Click();
  void menuHAZUSHIT_Click();
  void menuHAZUSHIDH_Click();
  void menuSHITEIA_Click();
  void menuSHITEIB_Click();
  void menuSHITEIC_Click();
  void subSHITEIJyugyo(int16_t mode);
  void subSHITEISJyugyo(int16_t mode);

  // Deleting registered lessons, unit counts, the teacher column.
  void menuJugyoDelNokori_Click();
  void menuJugyoDel_Click();
  void menuJugyoDel2_Click();
  void menuJugyoDel3_Click();
  void menuJugyoDelS_Click();
  void menuJugyoDelJ_Click();
  void menuJugyoJisuJ_Click();
  void menuJugyoJisuS_Click();
  void menuJugyoTTDel_Click();

  // Undo menu.
  void menuItteModosi_Click();
  void menuItteModosiUndo_Click();
  void menuIttecls_Click();
  void menuItteLittle_Click();
  void menuItteNot_Click();
  void menuItteView_Click();
  void menuItteViewAll_Click();

  // Window-opening and view commands.
  void menuCJyugyo_Click();
  void menuRJyugyo_Click();
  void menuLJyugyo_Click();
  void menuTJyugyo_Click();
  void menuView_Click();
  void menuMKHelp_Click();
  void menuVER_Click();

  // Auto-backup tick and the window menu.
  void Timer1_Timer();
  void windowitem_Click(int index);

  // Keep a maximised child window maximised while the status window is re-shown.
  void subMaxFormGET();
  void subMaxFormSET();

  FormTimer Timer1;
  int32_t SaveAutoCnt = 0;  // ticks up to SAVEAUTO × 10, beyond 16 bits

protected:
  void MDIForm_Unload(int& cancel) override;
  void MDIForm_Resize() override;
  // A click on the empty frame brings the main window forward.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Esc during a run is its stop request also where the keys reach the main
  // window: a child window opened by the run may leave none of its controls
  // with the focus.
  void keyPressEvent(QKeyEvent* event) override;

private:
  // "駒入れの作業中は他の操作を行わないでください" while a run is busy.
  static void busyMessage();
  void buildMenus();
  // The kind of every command that is not kCmdAny; the gate of the menus.
  void commandKindsSET();
  // Whether a chosen command may run now; a refused one has said why.
  bool fCommandAllowed(const MenuItem& item);
  // The answer of the edit gate (platform/forms.h) this window sets: false,
  // after the busy message, while a run holds the tables.
  bool fEditsAllowed();
  // A run holds the tables (also between a creation command's steps around it).
  bool fRunHolds() const;
  void connectCommands();
  void connectViewCommands();
  void connectItteCommands();
  // 一手戻す and 一手戻しUndo as the history stands, so that their shortcuts
  // work whenever there is a step to undo or redo.
  void itteItemsSET();
  void connectFileCommands();
  void connectMakeCommands();
  void connectKomaCommands();
  void connectDelCommands();
  void connectEditCommands();
  void connectPopCommands();
  // One creation command: family (SakuseiFamily), driver argument; the result.
  int16_t fSakuseiRun(int family, int16_t arg);
  void publishProcedures();
  void syncRecentMenu();
  void menuClassJM_Click(int index);
  void tileList(const char* window, const char* kind, int16_t mode);

  // Work asked for while a run was active, done once it has ended: the data
  // may stand half-moved inside a search until then.
  void sRunEnded();
  bool closePending_ = false;
  bool endPending_ = false;  // 終了 chosen during a run
  bool savePending_ = false;
  bool saveAsPending_ = false;
  bool runCommand_ = false;  // a creation command is between its opening and its closing steps

  std::string maxName_;
  int maxState_ = 0;
};

}  // namespace hm
