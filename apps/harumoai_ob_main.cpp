// Entry point of harumoai_OB.
#include <QApplication>

#include "apps/cmdline.h"
#include "apps/qtservices.h"
#include "bandslide/obiwin.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("harumoai_OB"));
  hm::QtAppServices services(app);
  hm::obi::sObiWinInit();
  hm::obi::Main(hm::fCommandRaw(argc, argv));
  return app.exec();
}
