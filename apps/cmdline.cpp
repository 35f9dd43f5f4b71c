#include "apps/cmdline.h"

#include "platform/text.h"

namespace hm {

std::string fCommandRaw(int argc, char** argv) {
  // The classic command line arrives as one text; a path with blanks that was
  // not quoted is split by the shell, so the arguments are joined again.
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

std::string fCommandPath(int argc, char** argv) {
  std::string line = Trim(fCommandRaw(argc, argv));
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
  else if (!line.empty() && line.front() == '"') line = line.substr(1);
  return line;
}

}  // namespace hm
