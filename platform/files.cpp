#include "platform/files.h"

#include "platform/text.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <sys/stat.h>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <new>
#include <unistd.h>

namespace hm {
namespace {

// "a/b/c.txt" -> "a/b"; "c.txt" -> "."; "/c.txt" -> "/".
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// ENOENT means "file not found" when the folder is there and "path not found"
// when it is not.
int pathErr(const std::string& path, int e) {
  if (e == ENOENT && !fFolderExists(folderOf(path))) return kErrPathNotFound;
  return fErrFromErrno(e);
}

int closeFd(int fd) {
  // A failing close can be the first report of a failed write on some file
  // systems; EINTR leaves the descriptor closed on Linux, so no retry.
  if (::close(fd) != 0 && errno != EINTR) return errno;
  return 0;
}

// Writes everything or returns the errno of the failure.
int writeAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return ENOSPC;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return 0;
}

// Temporary files of a save are named after their target, so that a save
// can tell its own leftovers from other files: ".NAME.hm-save-PID-N-T.tmp";
// the write probe's files likewise: ".NAME.hm-probe-PID-N-T.tmp". Earlier
// versions wrote ".hm-save-PID-N-T.tmp".
constexpr std::size_t kTempNameKeep = 160;  // bytes of the target's name kept, within NAME_MAX
constexpr const char* kTempTag = ".hm-save-";
constexpr const char* kProbeTag = ".hm-probe-";
constexpr const char* kTempTail = ".tmp";

std::string baseOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string tempPrefix(const std::string& target, const char* tag) {
  std::string name = baseOf(target);
  if (name.size() > kTempNameKeep) name.resize(kTempNameKeep);
  return "." + name + tag;
}

// Opens a new file next to the target under a name nobody else uses. The mode
// 0666 lets the umask decide the permissions, as for any newly saved file.
int openTemp(const std::string& folder, const std::string& prefix, std::string& tempPath, int& fd) {
  static std::atomic<unsigned> counter{0};
  const auto pid = static_cast<unsigned long>(::getpid());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto tick = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    tempPath = folder + "/" + prefix + std::to_string(pid) + "-" + std::to_string(++counter) + "-" +
               std::to_string(tick % 1000000007ULL) + kTempTail;
    fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return 0;
    if (errno != EEXIST && errno != EINTR) return errno;
  }
  return EEXIST;
}

// Reads at s[at] one number as openTemp writes it: decimal digits without a
// sign or a leading zero, at most maxDigits of them.
bool takeNumber(const std::string& s, std::size_t& at, std::size_t maxDigits, unsigned long long& value) {
  std::size_t end = at;
  while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
  const std::size_t n = end - at;
  if (n == 0 || n > maxDigits || (n > 1 && s[at] == '0')) return false;
  value = std::stoull(s.substr(at, n));
  at = end;
  return true;
}

// The process number of a temporary whose name is exactly prefix + "PID-N-T"
// + ".tmp", as openTemp makes it; 0 for any other name (a user's own file that
// merely starts alike, or the temporary of another file whose name begins
// with this one's).
pid_t tempOwner(const std::string& name, const std::string& prefix) {
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  std::size_t at = prefix.size();
  unsigned long long pid = 0, n = 0, tick = 0;
  if (!takeNumber(name, at, 9, pid) || at >= name.size() || name[at++] != '-') return 0;
  if (!takeNumber(name, at, 10, n) || at >= name.size() || name[at++] != '-') return 0;
  if (!takeNumber(name, at, 10, tick)) return 0;
  if (name.compare(at, std::string::npos, kTempTail) != 0) return 0;
  return static_cast<pid_t>(pid);
}

// A temporary of a save or a probe whose process was killed stays behind;
// the next save or probe of the same name removes it, and the earlier
// versions' save temporaries (named after no file) with it. One whose process
// still runs belongs to a save or print under way (another instance of the
// program) and is left alone. Process 0 stands for no process: kill answers
// for the caller's group, so such a name is kept too.
void removeStaleTemps(const std::string& folder, const std::string& target) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const std::string prefixes[] = {tempPrefix(target, kTempTag), tempPrefix(target, kProbeTag), kTempTag};
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    pid_t pid = 0;
    for (const std::string& prefix : prefixes)
      if ((pid = tempOwner(name, prefix)) != 0) break;
    if (pid == 0) continue;
    if (pid == ::getpid()) continue;  // a save of ours that failed has removed its file already
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
    (void)::unlinkat(::dirfd(dir), name.c_str(), 0);
  }
  ::closedir(dir);
}

// A save through a symbolic link updates the file it points at and keeps the
// link, also when that file does not exist yet (a dangling link).
std::string resolveTarget(const std::string& path) {
  std::string cur = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(cur.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return cur;
    char buf[PATH_MAX];
    const ssize_t n = ::readlink(cur.c_str(), buf, sizeof buf - 1);
    if (n <= 0) return cur;
    std::string next(buf, static_cast<size_t>(n));
    if (next[0] != '/') next = folderOf(cur) + "/" + next;
    cur = next;
  }
  return cur;  // a loop of links: the open fails with its own error
}

}  // namespace

int fErrFromErrno(int e) {
  switch (e) {
    case 0:
      return kErrNone;
    case ENOENT:
      return kErrFileNotFound;
    case ENOTDIR:
      return kErrPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return kErrPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kErrDiskFull;
    case EIO:
      return kErrDeviceIO;
    case EBUSY:
    case ETXTBSY:
      return kErrFileOpen;
    case ENXIO:
    case ENODEV:
      return kErrDeviceUnavailable;
    case EAGAIN:
    case ENOMEDIUM:
      return kErrDiskNotReady;
    default:
      // EISDIR, ENAMETOOLONG, ELOOP, EINVAL, EMFILE, ...
      return kErrPathAccess;
  }
}

int fReadBytes(const std::string& path, std::string& bytes) {
  bytes.clear();
  if (path.empty()) return kErrPathAccess;
  // Folders, FIFOs, sockets and devices (/dev/zero never ends) are no files
  // to read: refused before the open (a socket or a terminal fails there
  // with errors that offer Retry), and again after it, as the file may have
  // been replaced meanwhile. Without O_NONBLOCK the open of a FIFO would
  // wait for a writer for ever.
  struct stat pre {};
  if (::stat(path.c_str(), &pre) == 0 && !S_ISREG(pre.st_mode)) return kErrPathAccess;
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return pathErr(path, errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int e = errno;
    ::close(fd);
    return fErrFromErrno(e);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return kErrPathAccess;
  }
  const auto size = static_cast<uint64_t>(st.st_size);
  if (size > kMaxReadBytes) {
    ::close(fd);
    return kErrOutOfMemory;
  }
  try {
    bytes.reserve(static_cast<size_t>(size));
    char buf[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0) {
        if (errno == EINTR || errno == EAGAIN) continue;
        const int e = errno;
        ::close(fd);
        bytes.clear();
        return fErrFromErrno(e);
      }
      if (n == 0) break;
      // A file that grows while it is read stops at the same limit.
      if (bytes.size() + static_cast<uint64_t>(n) > kMaxReadBytes) {
        ::close(fd);
        bytes.clear();
        return kErrOutOfMemory;
      }
      bytes.append(buf, static_cast<size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    ::close(fd);
    std::string().swap(bytes);
    return kErrOutOfMemory;
  }
  ::close(fd);
  return kErrNone;
}

int fReadTextCp932(const std::string& path, std::string& utf8) {
  utf8.clear();
  std::string bytes;
  const int err = fReadBytes(path, bytes);
  if (err != kErrNone) return err;
  try {
    utf8 = fromCp932(bytes);
  } catch (const std::bad_alloc&) {
    utf8.clear();
    return kErrOutOfMemory;
  }
  // An invalid byte still gives a character, so only a failed conversion
  // turns a text into nothing.
  if (!bytes.empty() && utf8.empty()) return kErrOutOfMemory;
  // That character (U+FFFD) is one CP932 cannot hold, written back as "?":
  // it reads as "?" right away, so a text reads as it will be saved.
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::size_t out = 0;
  for (std::size_t in = 0; in < utf8.size();) {
    if (utf8.compare(in, kReplacement.size(), kReplacement) == 0) {
      utf8[out++] = '?';
      in += kReplacement.size();
    } else {
      utf8[out++] = utf8[in++];
    }
  }
  utf8.resize(out);
  return kErrNone;
}

namespace {

int writeAtomic(const std::string& path, std::string_view bytes, bool followLinks) {
  if (path.empty() || path.back() == '/') return kErrPathAccess;
  const std::string target = followLinks ? resolveTarget(path) : path;
  struct stat old {};
  const bool hadOld = ::stat(target.c_str(), &old) == 0;
  if (hadOld && S_ISDIR(old.st_mode)) return kErrPathAccess;
  // A rename would replace a write-protected file without asking; refuse as a
  // direct write would.
  if (hadOld && ::access(target.c_str(), W_OK) != 0) return pathErr(target, errno);

  const std::string folder = folderOf(target);
  removeStaleTemps(folder, target);
  std::string temp;
  int fd = -1;
  int e = openTemp(folder, tempPrefix(target, kTempTag), temp, fd);
  if (e != 0) return e == ENOENT ? kErrPathNotFound : fErrFromErrno(e);

  // Keep the owner, group and permissions of the file being replaced, as far
  // as this user may (root may keep any owner; others keep a group of their
  // own). The owner goes first: a change of owner clears set-id bits.
  if (hadOld) {
    (void)::fchown(fd, old.st_uid, old.st_gid);
    (void)::fchmod(fd, old.st_mode & 07777);
  }
  e = writeAll(fd, bytes);
  if (e == 0 && ::fsync(fd) != 0) e = errno;
  const int ce = closeFd(fd);
  if (e == 0) e = ce;
  if (e == 0 && ::rename(temp.c_str(), target.c_str()) != 0) e = errno;
  if (e != 0) {
    ::unlink(temp.c_str());
    return fErrFromErrno(e);
  }
  // Make the rename itself durable; a failure here does not undo the save.
  const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    (void)::fsync(dfd);
    ::close(dfd);
  }
  return kErrNone;
}

}  // namespace

int fWriteBytesAtomic(const std::string& path, std::string_view bytes) { return writeAtomic(path, bytes, true); }

int fWriteBytesAtomicNoFollow(const std::string& path, std::string_view bytes) {
  return writeAtomic(path, bytes, false);
}

int fWriteTextCp932(const std::string& path, std::string_view utf8) {
  // Characters CP932 cannot hold are written as "?"; a caller that must know
  // checks the text with cp932Encode first.
  return fWriteBytesAtomic(path, toCp932(utf8));
}

int fWriteTextCp932NoFollow(const std::string& path, std::string_view utf8) {
  return fWriteBytesAtomicNoFollow(path, toCp932(utf8));
}

namespace {

// A folder of this user alone at path, made when missing; false for a link,
// a file, or a folder of someone else.
bool ownFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  if ((st.st_mode & 077) != 0 && ::chmod(path.c_str(), 0700) != 0) return false;
  return true;
}

std::string envFolder(const char* name) {
  const char* v = std::getenv(name);
  if (!v || v[0] != '/') return "";
  std::string s = v;
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return fFolderExists(s) ? s : "";
}

}  // namespace

std::string fUserWorkFolder(const std::string& appName) {
  if (appName.empty() || appName.find('/') != std::string::npos) return "";
  std::string base = envFolder("XDG_RUNTIME_DIR");
  if (base.empty()) {
    base = envFolder("XDG_CACHE_HOME");
    if (base.empty()) {
      const std::string home = envFolder("HOME");
      if (home.empty()) return "";
      base = home + "/.cache";
      if (::mkdir(base.c_str(), 0700) != 0 && errno != EEXIST) return "";
    }
  }
  const std::string folder = base + "/" + appName;
  return ownFolder(folder) ? folder + "/" : "";
}

bool fFileExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool fFolderExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool fFileTime(const std::string& path, std::time_t& t) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
  t = st.st_mtime;
  return true;
}

int fWriteProbe(const std::string& path) {
  if (path.empty() || fFolderExists(path)) return kErrPathAccess;
  const std::string folder = folderOf(path);
  std::string probe;
  int fd = -1;
  removeStaleTemps(folder, path);
  const int e = openTemp(folder, tempPrefix(path, kProbeTag), probe, fd);
  if (e != 0) return e == ENOENT ? kErrPathNotFound : fErrFromErrno(e);
  const int ce = closeFd(fd);
  if (::unlink(probe.c_str()) != 0) return fErrFromErrno(errno);
  return ce == 0 ? kErrNone : fErrFromErrno(ce);
}

int fKill(const std::string& path) {
  if (path.empty()) return kErrPathAccess;
  if (::unlink(path.c_str()) != 0) {
    const int e = errno;
    if (e == EISDIR || (e == EPERM && fFolderExists(path))) return kErrPathAccess;
    return pathErr(path, e);
  }
  return kErrNone;
}

ScopedCurDir::ScopedCurDir() {
  std::error_code ec;
  const auto p = std::filesystem::current_path(ec);
  if (!ec) saved_ = p.string();
}

ScopedCurDir::~ScopedCurDir() {
  if (saved_.empty()) return;
  std::error_code ec;
  std::filesystem::current_path(saved_, ec);
}

}  // namespace hm
