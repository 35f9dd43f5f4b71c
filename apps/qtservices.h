#pragma once
// What every program of the suite sets up the same way before its windows:
// the Japanese faces and classic control measures, Qt's own dialogs in
// Japanese, the program's window icon and the default title of its message
// boxes, and the platform services the logic reaches (settings, dialogs,
// printers, the message-loop turn, the busy pointer). The services are
// removed again when the object goes, after the windows that used them.
#include <QApplication>

#include "common/helpers.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/qt/app_icon.h"
#include "platform/qt/appfont.h"
#include "platform/qt/classic_style.h"
#include "platform/qt/message_loop.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_settings.h"
#include "platform/qt/screen_pointer.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace hm {

class QtAppServices {
public:
  // title: the program's name as its message boxes show it. It is not made
  // the application display name, which Qt would append to every caption.
  QtAppServices(QApplication& app, const char* title, AppIconKind icon) : dialogs_(title) {
    QApplication::setWindowIcon(fAppIcon(icon));
    sAppFontSET();
    sAppStyleSET();
    sQtJapaneseLoad(app);
    setSettingsStore(&settings_);
    setDialogService(&dialogs_);
    setPrinterService(&printers_);
    setDoEventsHook([] { sMessageLoopTurn(); });
    setHourglassHook([](bool busy) { sScreenPointerSET(busy ? 11 : 0); });
    setMousePointerHook([](int pointer) { sScreenPointerSET(pointer); });
  }
  ~QtAppServices() {
    setDoEventsHook(nullptr);
    setHourglassHook(nullptr);
    setMousePointerHook(nullptr);
    setPrinterService(nullptr);
    setDialogService(nullptr);
    setSettingsStore(nullptr);
  }
  QtAppServices(const QtAppServices&) = delete;
  QtAppServices& operator=(const QtAppServices&) = delete;

private:
  QtSettingsStore settings_;
  QtDialogs dialogs_;
  QtPrinters printers_;
};

}  // namespace hm
