#pragma once
// A name in the system's temporary folder that is this test process's own:
// two runs of the tests at once on one machine (two checkouts) never meet
// there.
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace hm::test {

inline std::filesystem::path fOwnTempPath(const std::string& name) {
  return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
}

// A folder of that name, made empty and removed with the object.
class OwnTempDir {
public:
  explicit OwnTempDir(const std::string& name) : path_(fOwnTempPath(name)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~OwnTempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  OwnTempDir(const OwnTempDir&) = delete;
  OwnTempDir& operator=(const OwnTempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

}  // namespace hm::test
