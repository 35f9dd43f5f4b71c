#pragma once
// A folder that takes no new files for a scope, to root too: the folder made
// read-only, and this thread's override of file modes dropped (a thread of a
// process without that override only loses the write permission).
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

namespace hm::test {

class NoNewFilesIn {
public:
  explicit NoNewFilesIn(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::syscall(SYS_capget, &head_, kept_) != 0) return;
    __user_cap_data_struct less[2] = {kept_[0], kept_[1]};
    less[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    dropped_ = ::syscall(SYS_capset, &head_, less) == 0;
  }
  ~NoNewFilesIn() { lift(); }
  NoNewFilesIn(const NoNewFilesIn&) = delete;
  NoNewFilesIn& operator=(const NoNewFilesIn&) = delete;

  // The folder takes files again.
  void lift() {
    if (dropped_) ::syscall(SYS_capset, &head_, kept_);
    dropped_ = false;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
  }
  // True when a new file cannot be made there.
  bool holds() const {
    const std::string probe = (folder_ / "probe").string();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
  }

private:
  std::filesystem::path folder_;
  __user_cap_header_struct head_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct kept_[2]{};
  bool dropped_ = false;
};

}  // namespace hm::test
