#include "common/filecmd.h"

#include <cctype>
#include <cstring>

#include "common/globals.h"

namespace hm {

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

std::string fHmdToHme(const std::string& name) {
  // Only the file's own name counts: a full stop in a folder in front of it
  // is no extension, nor is one that begins the name (".old" has none).
  const size_t slash = name.find_last_of('/');
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = name.find_last_of('.');
  if (dot == std::string::npos || dot <= start) return name + ".hme";
  return name.substr(0, dot) + ".hme";
}

void sOldFormatRename(TimetableData& d) {
  d.DataName = fHmdToHme(d.DataName);
  gFileCmd.NewNamePath = d.DataFolder + d.DataName;
}

bool fNameEndsCI(const std::string& name, const char* ext) {
  const size_t n = std::strlen(ext);
  if (name.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (lower(name[name.size() - n + i]) != lower(ext[i])) return false;
  return true;
}

}  // namespace hm
