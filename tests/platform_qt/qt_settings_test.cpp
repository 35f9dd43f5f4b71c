#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_settings.h"
#include "tests/platform_qt/qt_app.h"

namespace hm {
namespace {

TEST(QtSettingsStoreTest, PersistsPerApplicationAndFoldsCase) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    QtSettingsStore s(dir.path().toStdString());
    s.write("devidada2018", "Recent", "File1", "/tmp/時間割.hme");
    s.write("devidada2018", "OPTION", "SIKO", "6");
  }
  QtSettingsStore s(dir.path().toStdString());
  std::string v;
  ASSERT_TRUE(s.read("devidada2018", "recent", "FILE1", v));
  EXPECT_EQ(v, "/tmp/時間割.hme");
  EXPECT_FALSE(s.read("harumonen", "OPTION", "SIKO", v));
  s.remove("devidada2018", "RECENT", "");
  EXPECT_FALSE(s.read("devidada2018", "Recent", "File1", v));
  EXPECT_TRUE(s.read("devidada2018", "option", "siko", v));
}

// A settings path that is no regular file is never opened (the open of a
// FIFO would wait for ever): the program runs on the defaults, its changes
// kept for the session, and the path is left as it was, also when it became
// a FIFO while the program ran (Qt's own write when the event loop turns
// and the store's at the end). Each case runs in a child that a blocked
// open cannot keep: the alarm ends it.
TEST(QtSettingsStoreTest, APathThatIsNoFileIsLeftAlone) {
  test::ensureQtApp();
  enum Kind { kFifo, kLinkToFifo, kFolder, kFifoLater };
  for (const Kind kind : {kFifo, kLinkToFifo, kFolder, kFifoLater}) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/devidada2018";
    const std::string ini = folder + "/settings.ini";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    if (kind == kFifo) {
      ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0);
    } else if (kind == kLinkToFifo) {
      ASSERT_EQ(::mkfifo((folder + "/pipe").c_str(), 0600), 0);
      ASSERT_EQ(::symlink("pipe", ini.c_str()), 0);
    } else if (kind == kFolder) {
      ASSERT_EQ(::mkdir(ini.c_str(), 0700), 0);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(5);
      // The store goes before the child ends: its destruction writes too.
      const auto run = [&]() -> int {
        QtSettingsStore s(dir.path().toStdString());
        std::string v;
        if (kind == kFifoLater) {
          s.write("devidada2018", "Rect", "Top", "100");
          s.sync();
          if (::unlink(ini.c_str()) != 0 || ::mkfifo(ini.c_str(), 0600) != 0) return 3;
        } else if (s.read("devidada2018", "Rect", "Top", v)) {
          return 1;
        }
        s.write("devidada2018", "Rect", "Top", "200");
        QCoreApplication::processEvents();
        if (!s.read("devidada2018", "RECT", "top", v) || v != "200") return 2;
        s.write("harumonen", "USER", "Help", "x");  // another program's file is written as ever
        s.sync();
        return 0;
      };
      ::_exit(run());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "case " << kind << (WIFSIGNALED(status) ? ": blocked" : ": wrong value");
    struct stat st {};
    ASSERT_EQ(::stat(ini.c_str(), &st), 0) << kind;
    EXPECT_EQ(S_ISFIFO(st.st_mode), kind != kFolder) << kind;
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("harumonen/settings.ini")))) << kind;
  }
}

// A lock file left beside the settings file by a program that ended in the
// middle of a write (empty: it ended before the lock named its owner; or
// naming its process id, which a living program of the same name has taken
// since) holds no later start: the next write goes through at once. A lock
// a living writer keeps locked is left to it. Each case runs in a child
// that a held write cannot keep: the alarm ends it.
TEST(QtSettingsStoreTest, ALockLeftByAnEndedWriteHoldsNoLaterStart) {
  test::ensureQtApp();
  enum Kind { kEmpty, kIdTaken, kHeld };
  for (const Kind kind : {kEmpty, kIdTaken, kHeld}) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/devidada2018";
    const std::string lock = folder + "/settings.ini.lock";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    if (kind == kIdTaken) {
      const std::string owner = std::to_string(::getpid()) + "\n" + QCoreApplication::applicationName().toStdString() +
                                "\n" + QSysInfo::machineHostName().toStdString() + "\n";
      ASSERT_EQ(::write(fd, owner.data(), owner.size()), static_cast<ssize_t>(owner.size()));
    }
    if (kind == kHeld) {
      ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(5);
      QtSettingsStore s(dir.path().toStdString());
      std::string v;
      s.read("devidada2018", "Rect", "Top", v);
      // (a held lock's store ends without its closing write, which waits for the holder)
      if (kind == kHeld) ::_exit(::access(lock.c_str(), F_OK) == 0 ? 0 : 1);
      s.write("devidada2018", "Rect", "Top", "300");
      s.sync();
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(fd);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "case " << kind << (WIFSIGNALED(status) ? ": the write waited for the lock" : ": the held lock went");
    if (kind == kHeld) continue;
    EXPECT_FALSE(QFile::exists(QFile::decodeName(lock.c_str()))) << kind;
    QtSettingsStore s(dir.path().toStdString());
    std::string v;
    EXPECT_TRUE(s.read("devidada2018", "RECT", "top", v) && v == "300") << kind;
  }
}

// A lock left by a writer killed in its write, while another program runs
// on the same file with it open already, holds that program's next write
// no more than a moment: killed before its lock named its owner (the lock
// empty) or after. Each case runs in a child that a held write cannot keep:
// the alarm ends it (Qt alone waits half a minute for the empty one).
TEST(QtSettingsStoreTest, ALockLeftByAKilledWriterHoldsNoRunningStore) {
  test::ensureQtApp();
  enum Kind { kKilledUnnamed, kKilledNamed };
  for (const Kind kind : {kKilledUnnamed, kKilledNamed}) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string lock = QFile::encodeName(dir.path()).toStdString() + "/devidada2018/settings.ini.lock";
    const pid_t runner = ::fork();
    ASSERT_GE(runner, 0);
    if (runner == 0) {
      ::alarm(8);
      QtSettingsStore s(dir.path().toStdString());
      s.write("devidada2018", "Rect", "Top", "100");
      s.sync();
      const pid_t writer = ::fork();
      if (writer == 0) {
        if (kind == kKilledNamed) {
          QLockFile l(QFile::decodeName(lock.c_str()));
          if (l.lock()) ::raise(SIGKILL);
          ::_exit(4);
        }
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL, 0644);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::raise(SIGKILL);
        ::_exit(4);
      }
      int status = 0;
      if (writer < 0 || ::waitpid(writer, &status, 0) != writer || !WIFSIGNALED(status)) ::_exit(3);
      if (::access(lock.c_str(), F_OK) != 0) ::_exit(3);
      s.write("devidada2018", "Rect", "Top", "300");
      s.sync();
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(runner, &status, 0), runner);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "case " << kind << (WIFSIGNALED(status) ? ": the write waited for the lock" : ": no lock was left");
    QtSettingsStore s(dir.path().toStdString());
    std::string v;
    EXPECT_TRUE(s.read("devidada2018", "RECT", "top", v) && v == "300") << kind << " read " << v;
  }
}

// A lock a living writer holds through its write, however long, is never
// removed: the store's write waits for its holder and goes through after.
// The holder looks at its lock file all the while.
TEST(QtSettingsStoreTest, ALockALivingWriterHoldsIsKeptAndWaitedFor) {
  test::ensureQtApp();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/devidada2018";
  const std::string lock = folder + "/settings.ini.lock";
  const std::string released = folder + "/released";
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    ::alarm(20);
    QLockFile l(QFile::decodeName(lock.c_str()));
    if (!l.tryLock(0)) ::_exit(4);
    struct stat held {};
    ::stat(lock.c_str(), &held);
    (void)!::write(ready[1], "x", 1);
    // Longer than a left-over lock is given, and than the store's own look.
    for (int i = 0; i < 25; ++i) {
      struct stat now {};
      if (::stat(lock.c_str(), &now) != 0 || now.st_ino != held.st_ino) ::_exit(1);
      ::usleep(100 * 1000);
    }
    const int f = ::creat(released.c_str(), 0644);
    if (f >= 0) ::close(f);
    l.unlock();
    ::_exit(0);
  }
  ::close(ready[1]);
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ::close(ready[0]);
  {
    QtSettingsStore s(dir.path().toStdString());
    s.write("devidada2018", "Rect", "Top", "300");
    s.sync();
    EXPECT_EQ(::access(released.c_str(), F_OK), 0) << "the write went through before the holder let go";
  }
  int status = 0;
  ASSERT_EQ(::waitpid(holder, &status, 0), holder);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the holder's lock went while it held it";
  QtSettingsStore s(dir.path().toStdString());
  std::string v;
  EXPECT_TRUE(s.read("devidada2018", "RECT", "top", v) && v == "300") << "read " << v;
}

// A description that already names its patterns is shown as it stands, not
// with them twice ("時間割データ (*.hme) (*.hme)").
TEST(QtDialogsTest, FileFilterBecomesQtFilter) {
  EXPECT_EQ(qtFileFilter("時間割データ (*.hme)|*.hme"), "時間割データ (*.hme)");
  EXPECT_EQ(qtFileFilter("時間割ファイル(*.hme)|*.hme|すべて|*.*"), "時間割ファイル(*.hme);;すべて (*.*)");
  EXPECT_EQ(qtFileFilter("旧形式|*.hmd;*.hme"), "旧形式 (*.hmd *.hme)");
  EXPECT_EQ(qtFileFilter("テキスト (*.csv)|*.txt"), "テキスト (*.csv) (*.txt)");
}

}  // namespace
}  // namespace hm
