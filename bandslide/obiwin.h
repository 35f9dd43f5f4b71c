#pragma once
// The band-slide tool's main window mdi2010 and its status window 時間割情報
// (frmAutoReport, the tool's edition), with the start procedure Main.
#include <QGroupBox>
#include <QLabel>
#include <array>
#include <string>

#include "platform/qt/form.h"
#include "platform/qt/form_timer.h"
#include "platform/qt/mdi_form.h"
#include "platform/qt/menus.h"

namespace hm::obi {

class mdi2010 : public MdiForm {
  Q_OBJECT
public:
  mdi2010();
  ~mdi2010() override;
  static mdi2010* instance();

  MenuItem& menu(const std::string& name) const { return menus()[name]; }
  void subMenuSET();
  void subRecentLoad();
  void menuOpen_Click();
  void menuRecent_Click(int index);
  // True when a file was written.
  // The dialog offers `proposed` when given (sObiSaveAs).
  bool menuSaveAs_Click(const std::string& proposed = {});
  void menuEnd_Click();
  void menuSettei_Click();
  void menuView_Click();
  void menuHelpA_Click();
  void menuClassJM_Click(int index);
  void showStatus();

protected:
  void MDIForm_Unload(int& cancel) override;

private:
  void buildMenus();
  void afterRead();
};

class frmAutoReportObi : public Form {
  Q_OBJECT
public:
  frmAutoReportObi();
  void Form_Paint();
  void Timer1_Timer();

  QGroupBox *Frame1, *Frame2, *Frame3;
  std::array<QLabel*, 3> Label1{};
  std::array<QLabel*, 6> Label2{};
  std::array<QLabel*, 3> Label3{};
  FormTimer Timer1;

protected:
  void Form_Unload(int& cancel) override;
  void Form_Resize() override;
};

// Registers the tool's windows.
void sObiWinInit();
// The start procedure: the data reset, the command line's file, the windows.
// False when the user closed the main window while the program started: its
// close has run and the program ends there, before its message loop (which
// the close could not end yet).
bool Main(const std::string& commandLine);

}  // namespace hm::obi
