#pragma once
// Points the user's work folder (and with it the text preview file) at a
// fresh temporary folder for the life of the object, so tests never touch
// the real one.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

namespace hm {

class ScopedWorkFolder {
public:
  ScopedWorkFolder() {
    if (const char* v = std::getenv("XDG_RUNTIME_DIR")) saved_ = v;
    root_ = std::filesystem::temp_directory_path() /
            ("hm-work-" + std::to_string(::getpid()) + "-" + std::to_string(++serial()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    ::setenv("XDG_RUNTIME_DIR", root_.c_str(), 1);
  }
  ~ScopedWorkFolder() {
    if (saved_) ::setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  ScopedWorkFolder(const ScopedWorkFolder&) = delete;
  ScopedWorkFolder& operator=(const ScopedWorkFolder&) = delete;
  const std::filesystem::path& root() const { return root_; }

private:
  static int& serial() {
    static int n = 0;
    return n;
  }
  std::filesystem::path root_;
  std::optional<std::string> saved_;
};

}  // namespace hm
