// Entry point of harumoai_OB.
#include <QApplication>

#include "apps/cmdline.h"
#include "apps/qtservices.h"
#include "bandslide/obiwin.h"

// Initialises the window module after the services are installed, then enters the event loop only
// if Main returns true.
int main(int argc, char** argv) {
  hm::HmApplication app(argc, argv);
  hm::QtAppServices services(app, "harumoai_OB", hm::AppIconKind::BandSlide);
  hm::obi::sObiWinInit();
  if (!hm::obi::Main(hm::fCommandRaw(argc, argv))) return 0;
  return app.exec();
}
