// Entry point of harumoai_OB.
#include <QApplication>

#include "apps/cmdline.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::string path = hm::fCommandPath(argc, argv);
  (void)path;  // opened by the main window once it exists
  return 0;
}
