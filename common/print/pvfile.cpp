/*
 * Builds the preview file's path afresh for each write and delete; an empty path stops both before
 * any file is touched.
 */
#include "common/print/pvfile.h"

#include "common/globals.h"
#include "platform/files.h"

namespace hm {

std::string fPreViewPath() {
  const std::string folder = fUserWorkFolder(kAppName);
  return folder.empty() ? "" : folder + kPreViewFile;
}

int fPreViewWrite(std::string_view utf8) {
  const std::string path = fPreViewPath();
  if (path.empty()) return kErrPathNotFound;
  return fWriteTextCp932NoFollow(path, utf8);
}

void sPreViewKill() {
  const std::string path = fPreViewPath();
  if (!path.empty()) (void)fKill(path);
}

}  // namespace hm
