// Entry point of devidada2018.
#include <QApplication>
#include <QCursor>
#include <memory>

#include "apps/cmdline.h"
#include "editors/editorsinit.h"
#include "common/globals.h"
#include "mainwin/mainstart.h"
#include "mainwin/mdi2018.h"
#include "mainwin/qtrunui.h"
#include "master/frmmastera.h"
#include "options/optionsinit.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/qt/appfont.h"
#include "platform/qt/classic_style.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_settings.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "print/prnwininit.h"
#include "proposals/proposalsinit.h"
#include "setup/setupinit.h"
#include "views/viewsinit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QString::fromUtf8("ハルモのルカノ時間割"));
  QApplication::setQuitOnLastWindowClosed(false);
  hm::sAppFontSET();
  hm::sAppStyleSET();
  hm::sQtJapaneseLoad(app);

  hm::QtSettingsStore settings;
  hm::setSettingsStore(&settings);
  hm::QtDialogs dialogs;
  hm::setDialogService(&dialogs);
  hm::QtPrinters printers;
  hm::setPrinterService(&printers);
  hm::setDoEventsHook([] { QApplication::processEvents(); });
  hm::setHourglassHook([](bool busy) {
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  });
  hm::sMainwinInit();
  hm::sViewsInit();
  hm::sSetupInit();
  hm::sEditorsInit();
  hm::sOptionsInit();
  hm::sProposalsInit();
  hm::sMasterInit();
  hm::sPrnWinInit();

  int rc = 0;
  if (hm::sMainStart(hm::fCommandPath(argc, argv))) rc = app.exec();

  std::unique_ptr<hm::mdi2018> main(hm::mdi2018::instance());
  hm::setDoEventsHook(nullptr);
  hm::setHourglassHook(nullptr);
  hm::setPrinterService(nullptr);
  hm::setDialogService(nullptr);
  hm::setSettingsStore(nullptr);
  return rc;
}
