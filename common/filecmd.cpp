#include "common/filecmd.h"

#include <cctype>
#include <cstring>

namespace hm {

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

std::string fHmdToHme(const std::string& name) {
  const size_t dot = name.find('.');
  return (dot == std::string::npos ? name : name.substr(0, dot)) + ".hme";
}

bool fNameEndsCI(const std::string& name, const char* ext) {
  const size_t n = std::strlen(ext);
  if (name.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (lower(name[name.size() - n + i]) != lower(ext[i])) return false;
  return true;
}

}  // namespace hm
