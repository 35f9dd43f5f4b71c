// Entry point of devidada2018.
#include <QApplication>
#include <QCursor>
#include <memory>

#include "apps/cmdline.h"
#include "apps/qtservices.h"
#include "editors/editorsinit.h"
#include "common/globals.h"
#include "common/names/namedata.h"
#include "common/names/nametext.h"
#include "mainwin/mainstart.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "master/frmmastera.h"
#include "options/optionsinit.h"
#include "print/prnwininit.h"
#include "proposals/proposalsinit.h"
#include "setup/setupinit.h"
#include "views/viewsinit.h"

int main(int argc, char** argv) {
  hm::HmApplication app(argc, argv);
  // Closing the last window does not end the event loop, so the program has to quit explicitly.
  QApplication::setQuitOnLastWindowClosed(false);
  hm::QtAppServices services(app, "ハルモのルカノ時間割", hm::AppIconKind::Timetable);
  // The application directory is available only once the application object exists.
  hm::NameDataDir = hm::fNameDataDirFind(QCoreApplication::applicationDirPath().toStdString());
  hm::sMainwinInit();
  hm::sViewsInit();
  hm::sSetupInit();
  hm::sEditorsInit();
  hm::sOptionsInit();
  hm::sProposalsInit();
  hm::sMasterInit();
  hm::sPrnWinInit();

  int rc = 0;
  // When the start fails the event loop is never entered and the exit code stays 0.
  if (hm::sMainStart(hm::fCommandPath(argc, argv))) rc = app.exec();

  // Declared last, so the main window is deleted before services and app.
  std::unique_ptr<hm::mdi2018> main(hm::mdi2018::instance());
  return rc;
}
