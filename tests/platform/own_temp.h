#pragma once
// A name in the system's temporary folder that is this test process's own:
// two runs of the tests at once on one machine (two checkouts) never meet
// there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace hm::test {

inline std::filesystem::path fOwnTempPath(const std::string& name) {
  return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
}

// The running test's suite and name, as one file name: a fixture that makes
// a folder per test names it so.
inline std::string fRunningTestName() {
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string n = t ? std::string(t->test_suite_name()) + "." + t->name() : "test";
  std::replace(n.begin(), n.end(), '/', '_');
  return n;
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
