// Entry point of harumonen.
#include <QApplication>

#include "annual/nenwin.h"
#include "apps/cmdline.h"
#include "apps/qtservices.h"

// Readies the services before any window code, hands the raw command line to Main and quits when
// it returns false.
int main(int argc, char** argv) {
  hm::HmApplication app(argc, argv);
  hm::QtAppServices services(app, "ハルモのルカノ時間割 年間実績", hm::AppIconKind::Annual);
  hm::nen::sNenWinInit();
  if (!hm::nen::Main(hm::fCommandRaw(argc, argv))) return 0;
  return app.exec();
}
