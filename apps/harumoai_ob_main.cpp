// Entry point of harumoai_OB.
#include <QApplication>

#include "apps/cmdline.h"
#include "bandslide/obiwin.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/qt/appfont.h"
#include "platform/qt/classic_style.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_settings.h"
#include "platform/runtime.h"
#include "platform/settings.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("harumoai_OB"));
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
  hm::obi::sObiWinInit();
  hm::obi::Main(hm::fCommandRaw(argc, argv));
  const int rc = app.exec();
  hm::setDoEventsHook(nullptr);
  hm::setHourglassHook(nullptr);
  hm::setPrinterService(nullptr);
  hm::setDialogService(nullptr);
  hm::setSettingsStore(nullptr);
  return rc;
}
