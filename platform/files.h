#pragma once
// File access with the classic error numbers the logic reports:
// 7 out of memory (also a file larger than any the program reads), 53 file not found, 55 already open, 57 device I/O error, 61 disk full,
// 62 input past end of file, 68 device unavailable, 70 permission denied,
// 71 disk not ready, 75 path/file access error, 76 path not found.
// Every function returns 0 on success or one of these numbers.
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace hm {

enum FileErr : int {
  kErrNone = 0,
  kErrOutOfMemory = 7,
  kErrFileNotFound = 53,
  kErrFileOpen = 55,
  kErrDeviceIO = 57,
  kErrDiskFull = 61,
  kErrPastEnd = 62,
  kErrDeviceUnavailable = 68,
  kErrPermission = 70,
  kErrDiskNotReady = 71,
  kErrPathAccess = 75,
  kErrPathNotFound = 76,
};

// Maps an operating-system errno onto the numbers above.
int fErrFromErrno(int e);

// The largest file the readers take. The largest timetable the program can
// hold in practice (a thousand each of classes, rooms, subjects and teachers
// with every slot of the week full, and the lessons and groups to fill them)
// writes well under 200 MB; a larger file is refused (7) before it is read.
constexpr uint64_t kMaxReadBytes = uint64_t{512} << 20;

// Reads a regular file whole. Folders, FIFOs and devices give 75, a file
// over kMaxReadBytes or a failed allocation 7.
int fReadBytes(const std::string& path, std::string& bytes);
// Reads a CP932 file and returns UTF-8 (7 when the conversion fails). A byte
// that is no CP932 character reads as "?", as a save writes it back.
int fReadTextCp932(const std::string& path, std::string& utf8);

// Writes to a temporary file in the same folder and renames it over path only
// when everything was written, so a failure leaves the previous file intact.
// The new file keeps the old one's permissions and, where this user may, its
// owner and group. A symbolic link is kept and the file it names is written
// (created when the link dangles). A file with several hard links gets a new
// inode under this name: its other names keep the previous contents. A
// temporary or a write probe (below) left by a process that was killed is
// removed at the next save or probe of the same file.
int fWriteBytesAtomic(const std::string& path, std::string_view bytes);
int fWriteTextCp932(const std::string& path, std::string_view utf8);
// The same, but a symbolic link at path is replaced by the new file instead
// of being followed: for files of our own in a folder of our own, where a
// link can only have been put there by someone else.
int fWriteBytesAtomicNoFollow(const std::string& path, std::string_view bytes);
int fWriteTextCp932NoFollow(const std::string& path, std::string_view utf8);

// The per-user folder for the program's own working files, ending in "/":
// $XDG_RUNTIME_DIR/<app>, else $XDG_CACHE_HOME/<app> or ~/.cache/<app>,
// created with access for this user alone. A name there that is a link or
// no folder of this user is refused: "" then, and "" when nothing can be
// created.
std::string fUserWorkFolder(const std::string& appName);

// True for an existing regular file (false for folders).
bool fFileExists(const std::string& path);
bool fFolderExists(const std::string& path);
// Last-modified time; false when the file does not exist.
bool fFileTime(const std::string& path, std::time_t& t);
// Deletes a file; 0 or an error number.
int fKill(const std::string& path);

// Whether a file could be written at path, found without touching anything
// there: a new file of a name nobody else uses is created exclusively in
// path's folder, closed and removed again; what a killed save or probe of
// the same name left there goes first. A path naming a folder fails (75).
// 0 or an error number.
int fWriteProbe(const std::string& path);

// Notes the process's current folder and makes it current again when the
// scope ends, whatever happened in between (a reader that fails half-way, a
// file dialog that moved it).
class ScopedCurDir {
public:
  ScopedCurDir();
  ~ScopedCurDir();
  ScopedCurDir(const ScopedCurDir&) = delete;
  ScopedCurDir& operator=(const ScopedCurDir&) = delete;

private:
  std::string saved_;  // "" when the folder could not be read
};

}  // namespace hm
