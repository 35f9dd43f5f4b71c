// Entry point of harumonen.
#include <QApplication>

#include "apps/cmdline.h"
#include "platform/qt/appfont.h"
#include "platform/qt/classic_style.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  hm::sAppFontSET();
  hm::sAppStyleSET();
  hm::sQtJapaneseLoad(app);
  const std::string path = hm::fCommandPath(argc, argv);
  (void)path;  // opened by the main window once it exists
  return 0;
}
