// Entry point of harumonen.
#include <QApplication>

#include "annual/nenwin.h"
#include "apps/cmdline.h"
#include "apps/qtservices.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QString::fromUtf8("ハルモのルカノ時間割 年間実績"));
  hm::QtAppServices services(app);
  hm::nen::sNenWinInit();
  hm::nen::Main(hm::fCommandRaw(argc, argv));
  return app.exec();
}
