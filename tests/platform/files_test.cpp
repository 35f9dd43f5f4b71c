#include "platform/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/platform/no_new_files.h"

namespace hm {
namespace {

// A fresh folder per test, removed afterwards.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/hm-files-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    ::chmod(dir_.c_str(), 0700);
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  // The number of a process that has ended ("" when none could be started).
  static std::string deadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    if (child < 0) return "";
    int status = 0;
    ::waitpid(child, &status, 0);
    return std::to_string(child);
  }
  // Entries in the folder, hidden ones (a leftover temporary file) included.
  int entries() const {
    int n = 0;
    DIR* d = ::opendir(dir_.c_str());
    while (dirent* e = ::readdir(d)) n += std::string(e->d_name) != "." && std::string(e->d_name) != "..";
    ::closedir(d);
    return n;
  }
  std::string dir_;
};

TEST(FileErrors, ErrnoMapping) {
  const std::pair<int, int> cases[] = {
      {0, 0},       {ENOENT, 53}, {ENOTDIR, 76}, {EACCES, 70},  {EPERM, 70},  {EROFS, 70},
      {ENOSPC, 61}, {EDQUOT, 61}, {EIO, 57},     {EISDIR, 75},  {EBUSY, 55},  {ETXTBSY, 55},
      {ENXIO, 68},  {ENODEV, 68}, {EAGAIN, 71},  {ENOMEDIUM, 71}, {ENAMETOOLONG, 75},
  };
  for (const auto& [e, want] : cases) EXPECT_EQ(fErrFromErrno(e), want) << e;
}

TEST_F(FilesTest, Cp932TextRoundTripsWithoutAddingLineEnds) {
  const std::string text = "時間割ⅩⅣ～○　①ｶﾞ\r\n";
  ASSERT_EQ(fWriteTextCp932(path("a.txt"), text), 0);
  std::string bytes;
  ASSERT_EQ(fReadBytes(path("a.txt"), bytes), 0);
  EXPECT_EQ(bytes, "\x8E\x9E\x8A\xD4\x8A\x84\x87\x5D\x87\x57\x81\x60\x81\x9B\x81\x40\x87\x40\xB6\xDE\r\n");
  std::string back;
  ASSERT_EQ(fReadTextCp932(path("a.txt"), back), 0);
  EXPECT_EQ(back, text);
  EXPECT_EQ(entries(), 1);  // no temporary file left behind
}

TEST_F(FilesTest, ReadErrors) {
  std::string s;
  EXPECT_EQ(fReadBytes(path("missing.txt"), s), 53);
  EXPECT_EQ(fReadBytes(path("nofolder/a.txt"), s), 76);
  put("file", "x");
  EXPECT_EQ(fReadBytes(path("file/a.txt"), s), 76);  // a file where a folder should be
  EXPECT_EQ(fReadBytes(dir_, s), 75);
  EXPECT_EQ(fReadTextCp932(path("missing.txt"), s), 53);
}

// Only regular files are read: a FIFO would block the open for ever and
// /dev/zero never ends. A file over the limit is refused before it is read
// (a sparse file stands for a huge one).
TEST_F(FilesTest, ReadTakesOnlyRegularFilesUpToTheLimit) {
  ASSERT_EQ(::mkfifo(path("fifo.hme").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", path("zero.hme").c_str()), 0);
  put("huge.hme", "");
  ASSERT_EQ(::truncate(path("huge.hme").c_str(), static_cast<off_t>(kMaxReadBytes + 1)), 0);
  put("limit.hme", "");
  ASSERT_EQ(::truncate(path("limit.hme").c_str(), 1 << 20), 0);
  std::string s = "old";
  EXPECT_EQ(fReadBytes(path("fifo.hme"), s), 75);
  EXPECT_EQ(fReadBytes(path("zero.hme"), s), 75);
  EXPECT_EQ(fReadTextCp932(path("huge.hme"), s), 7);
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(fReadBytes(path("limit.hme"), s), 0);
  EXPECT_EQ(s.size(), 1u << 20);
}

// A save that was killed leaves its temporary file; the next save of the
// same file removes it (and those of the earlier naming), and leaves those
// of other files and of saves still running.
TEST_F(FilesTest, SaveRemovesStaleTemporariesOfItsFile) {
  const std::string dead = deadPid(), live = std::to_string(::getppid());
  ASSERT_FALSE(dead.empty());
  put(".a.hme.hm-save-" + dead + "-1-5.tmp", "partial");
  put(".hm-save-" + dead + "-2-5.tmp", "partial");
  put(".a.hme.hm-save-" + live + "-1-5.tmp", "being written");
  put(".b.hme.hm-save-" + dead + "-1-5.tmp", "another file's");
  ASSERT_EQ(fWriteBytesAtomic(path("a.hme"), "new"), 0);
  EXPECT_FALSE(fFileExists(path(".a.hme.hm-save-" + dead + "-1-5.tmp")));
  EXPECT_FALSE(fFileExists(path(".hm-save-" + dead + "-2-5.tmp")));
  EXPECT_TRUE(fFileExists(path(".a.hme.hm-save-" + live + "-1-5.tmp")));
  EXPECT_TRUE(fFileExists(path(".b.hme.hm-save-" + dead + "-1-5.tmp")));
  EXPECT_EQ(entries(), 3);
}

// A print killed inside its write probe leaves the probe's empty file; the
// next probe or save of that name removes it. Only names of exactly the shape
// the program gives its own temporaries go, and only those of the file being
// written: a user's files that merely start alike stay, and so does the
// temporary of a save under way of a file whose name begins with this one's.
TEST_F(FilesTest, ProbeAndSaveRemoveStaleProbesOfTheirFile) {
  const std::string dead = deadPid(), live = std::to_string(::getppid());
  ASSERT_FALSE(dead.empty());
  const std::string go[] = {
      ".a.pdf.hm-probe-" + dead + "-1-5.tmp",
      ".a.pdf.hm-save-" + dead + "-12-345678.tmp",
      ".hm-save-" + dead + "-2-5.tmp",  // the earlier versions' name
  };
  const std::string stay[] = {
      ".a.pdf.hm-probe-" + live + "-1-5.tmp",  // a print under way
      ".a.pdf.hm-save-0-1-5.tmp",               // no process
      ".b.pdf.hm-probe-" + dead + "-1-5.tmp",  // another file's
      ".a.pdf.hm-probe-" + dead + "-my-notes.tmp",
      ".hm-save-" + dead + "-draft.tmp",
      ".a.pdf.hm-save-" + dead + "-.hm-save-" + live + "-1-1.tmp",  // a live save of "a.pdf.hm-save-DEAD-"
      ".a.pdf.hm-save-" + dead + "-1-5.tmp.hm-save-" + live + "-1-1.tmp",
      ".a.pdf.hm-save-" + dead + "-1-5-7.tmp",
      ".a.pdf.hm-save-" + dead + "-1-.tmp",
      ".a.pdf.hm-save-" + dead + "-1-5x.tmp",
      ".a.pdf.hm-save-0" + dead + "-1-5.tmp",
      ".a.pdf.hm-save-" + dead + "-1-5.tmp.bak",
      "a.pdf.hm-save-" + dead + "-1-5.tmp",
  };
  const std::pair<const char*, int (*)(const std::string&)> roads[] = {
      {"probe", fWriteProbe},
      {"save", [](const std::string& p) { return fWriteBytesAtomic(p, "%PDF"); }},
  };
  for (const auto& [road, run] : roads) {
    for (const std::string& n : go) put(n, "");
    for (const std::string& n : stay) put(n, "mine");
    ASSERT_EQ(run(path("a.pdf")), 0) << road;
    for (const std::string& n : go) EXPECT_FALSE(fFileExists(path(n))) << road << " " << n;
    for (const std::string& n : stay) EXPECT_TRUE(fFileExists(path(n))) << road << " " << n;
  }
}

// A save through a link keeps the link, also one whose file does not exist yet.
TEST_F(FilesTest, SaveThroughADanglingLinkWritesItsTarget) {
  ASSERT_EQ(::mkdir(path("real").c_str(), 0700), 0);
  ASSERT_EQ(::symlink("real/t.hme", path("link.hme").c_str()), 0);
  ASSERT_EQ(fWriteBytesAtomic(path("link.hme"), "new"), 0);
  struct stat st {};
  ASSERT_EQ(::lstat(path("link.hme").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  std::string s;
  ASSERT_EQ(fReadBytes(path("real/t.hme"), s), 0);
  EXPECT_EQ(s, "new");
}

// Our own working files replace a link planted at their name instead of
// writing where it points.
TEST_F(FilesTest, ANoFollowSaveReplacesTheLinkItself) {
  put("victim", "keep");
  ASSERT_EQ(::symlink(path("victim").c_str(), path("pv.txt").c_str()), 0);
  ASSERT_EQ(fWriteBytesAtomicNoFollow(path("pv.txt"), "new"), 0);
  struct stat st {};
  ASSERT_EQ(::lstat(path("pv.txt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  std::string s;
  ASSERT_EQ(fReadBytes(path("victim"), s), 0);
  EXPECT_EQ(s, "keep");
}

TEST_F(FilesTest, TheWorkFolderIsTheUsersOwnAndNoLink) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string keep = saved ? saved : "";
  ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
  EXPECT_EQ(fUserWorkFolder("app"), path("app") + "/");
  struct stat st {};
  ASSERT_EQ(::lstat(path("app").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::mkdir(path("elsewhere").c_str(), 0700), 0);
  ASSERT_EQ(::symlink(path("elsewhere").c_str(), path("linked").c_str()), 0);
  EXPECT_EQ(fUserWorkFolder("linked"), "");
  EXPECT_EQ(fUserWorkFolder("../x"), "");
  if (saved) ::setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
  else ::unsetenv("XDG_RUNTIME_DIR");
}

TEST_F(FilesTest, SaveKeepsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
  put("a.hme", "old");
  ASSERT_EQ(::chown(path("a.hme").c_str(), 4242, 4343), 0);
  ASSERT_EQ(::chmod(path("a.hme").c_str(), 0640), 0);
  ASSERT_EQ(fWriteBytesAtomic(path("a.hme"), "new"), 0);
  struct stat st {};
  ASSERT_EQ(::stat(path("a.hme").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4242u);
  EXPECT_EQ(st.st_gid, 4343u);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(FilesTest, PermissionDenied) {
  // sysfs refuses new files even to root.
  EXPECT_EQ(fWriteBytesAtomic("/sys/hm-save-test.txt", "x"), 70);
  ASSERT_EQ(::mkdir(path("ro").c_str(), 0700), 0);
  test::NoNewFilesIn ro(path("ro"));
  ASSERT_TRUE(ro.holds());
  EXPECT_EQ(fWriteBytesAtomic(path("ro/a.txt"), "x"), 70);
}

TEST_F(FilesTest, ALockedFileIsNotReplacedAndAnUnreadableOneNotRead) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write and read files whatever their mode";
  put("locked.txt", "old");
  ::chmod(path("locked.txt").c_str(), 0444);
  EXPECT_EQ(fWriteBytesAtomic(path("locked.txt"), "new"), 70);
  std::string s;
  ASSERT_EQ(fReadBytes(path("locked.txt"), s), 0);
  EXPECT_EQ(s, "old");
  put("secret", "x");
  ::chmod(path("secret").c_str(), 0);
  EXPECT_EQ(fReadBytes(path("secret"), s), 70);
}

TEST_F(FilesTest, FailedSavesLeaveTheOldFileIntact) {
  const std::string old = "old contents\r\n";
  put("a.txt", old);
  ::chmod(path("a.txt").c_str(), 0640);

  // The folder is missing, the target is a folder, the name ends in a slash.
  EXPECT_EQ(fWriteBytesAtomic(path("nofolder/a.txt"), "new"), 76);
  ASSERT_EQ(::mkdir(path("sub").c_str(), 0700), 0);
  EXPECT_EQ(fWriteBytesAtomic(path("sub"), "new"), 75);
  EXPECT_EQ(fWriteBytesAtomic(path("a.txt") + "/", "new"), 75);

  // The write itself fails half way: a file size limit works for root too.
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 4;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const int err = fWriteBytesAtomic(path("a.txt"), std::string(100000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(err, 61);

  std::string now;
  ASSERT_EQ(fReadBytes(path("a.txt"), now), 0);
  EXPECT_EQ(now, old);
  EXPECT_EQ(entries(), 2);  // a.txt and sub; no temporary file left

  // A successful save keeps the permissions of the file it replaces.
  ASSERT_EQ(fWriteBytesAtomic(path("a.txt"), "new"), 0);
  struct stat st {};
  ASSERT_EQ(::stat(path("a.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  ASSERT_EQ(fReadBytes(path("a.txt"), now), 0);
  EXPECT_EQ(now, "new");
}

TEST_F(FilesTest, ExistsTimeKill) {
  put("a.txt", "x");
  EXPECT_TRUE(fFileExists(path("a.txt")));
  EXPECT_FALSE(fFileExists(dir_));
  EXPECT_FALSE(fFileExists(path("b.txt")));
  EXPECT_TRUE(fFolderExists(dir_));
  EXPECT_FALSE(fFolderExists(path("a.txt")));
  std::time_t t = 0;
  EXPECT_TRUE(fFileTime(path("a.txt"), t));
  EXPECT_GT(t, 0);
  EXPECT_FALSE(fFileTime(path("b.txt"), t));
  EXPECT_EQ(fKill(path("a.txt")), 0);
  EXPECT_FALSE(fFileExists(path("a.txt")));
  EXPECT_EQ(fKill(path("a.txt")), 53);
  EXPECT_EQ(fKill(path("nofolder/a.txt")), 76);
  EXPECT_EQ(fKill(dir_), 75);
}

}  // namespace
}  // namespace hm
