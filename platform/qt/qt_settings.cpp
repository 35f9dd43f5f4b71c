#include "platform/qt/qt_settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include <QDir>
#include <QEvent>
#include <QSettings>
#include <QStandardPaths>

namespace hm {

namespace {

QString folded(const std::string& section, const std::string& key) {
  // '/' would start a sub-group in QSettings; it never occurs in our names but
  // is replaced so a stray one cannot reach another section.
  QString s = QString::fromUtf8(section).toLower().replace(QLatin1Char('/'), QLatin1Char('_'));
  if (key.empty()) return s;
  return s + QLatin1Char('/') + QString::fromUtf8(key).toLower().replace(QLatin1Char('/'), QLatin1Char('_'));
}

// Whether QSettings may open the path: a regular file (also through a link),
// or nothing yet, which the first write creates. The open of a FIFO waits for
// a writer for ever, and a save would replace it or a device by a file.
bool fSettingsPathFit(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode);
}

// The lock file beside a settings file when no process keeps it locked: its
// inode, else 0 (none there, or held).
ino_t fUnheldLock(const std::string& lock) {
  const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat st {};
  const bool unheld = ::fstat(fd, &st) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return unheld ? st.st_ino : 0;
}

// A program that ends in the middle of its settings write (killed, the
// power gone) leaves the write's lock file behind, empty when it ended
// before the lock named its owner. Qt then holds every later write, the
// next start's first among them, until the lock is half a minute old: that
// start shows no window so long. A writer keeps its lock locked from the
// moment it makes it, so one that nobody keeps locked now and a moment
// later is left over: it goes before the store opens the file.
void sLeftLockClear(const std::string& path) {
  const std::string lock = path + ".lock";
  const ino_t seen = fUnheldLock(lock);
  if (seen == 0) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (fUnheldLock(lock) == seen) ::unlink(lock.c_str());
}

// Qt writes a QSettings' changes on its own when the event loop next turns;
// the gate holds that write back while the path is no file to write (one put
// there while the program ran), and for good once the store has let go.
class SyncGate final : public QObject {
public:
  SyncGate(std::string path, QObject* settings) : QObject(settings), path_(std::move(path)) {
    settings->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    return e->type() == QEvent::UpdateRequest && (closed || !fSettingsPathFit(path_));
  }
  bool closed = false;

private:
  std::string path_;
};

}  // namespace

QtSettingsStore::QtSettingsStore(std::string root) : root_(std::move(root)) {}

QtSettingsStore::~QtSettingsStore() {
  sync();
  // A QSettings writes what it still holds when it is destroyed; one whose
  // path is no file to write is kept, closed, until the process ends.
  static auto* const kept = new std::vector<std::unique_ptr<QSettings>>;
  for (auto& [app, f] : files_) {
    if (!f.file || fSettingsPathFit(f.path)) continue;
    static_cast<SyncGate*>(f.gate)->closed = true;
    kept->push_back(std::move(f.file));
  }
}

QtSettingsStore::AppFile& QtSettingsStore::entry(const std::string& app) const {
  auto it = files_.find(app);
  if (it != files_.end()) return it->second;
  QString base = root_.empty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               : QString::fromStdString(root_);
  QString dir = base + QLatin1Char('/') + QString::fromUtf8(app);
  QDir().mkpath(dir);
  const QString path = dir + QStringLiteral("/settings.ini");
  AppFile f{QFile::encodeName(path).toStdString(), nullptr, nullptr};
  if (fSettingsPathFit(f.path)) {
    sLeftLockClear(f.path);
    f.file = std::make_unique<QSettings>(path, QSettings::IniFormat);
    f.gate = new SyncGate(f.path, f.file.get());
  }
  return files_.emplace(app, std::move(f)).first->second;
}

bool QtSettingsStore::read(const std::string& app, const std::string& section, const std::string& key,
                           std::string& value) const {
  AppFile& f = entry(app);
  if (!f.file) return held_.read(app, section, key, value);
  QVariant v = f.file->value(folded(section, key));
  if (!v.isValid()) return false;
  value = v.toString().toStdString();
  return true;
}

void QtSettingsStore::write(const std::string& app, const std::string& section, const std::string& key,
                            const std::string& value) {
  AppFile& f = entry(app);
  if (f.file)
    f.file->setValue(folded(section, key), QString::fromUtf8(value));
  else
    held_.write(app, section, key, value);
}

void QtSettingsStore::remove(const std::string& app, const std::string& section, const std::string& key) {
  AppFile& f = entry(app);
  if (f.file)
    f.file->remove(folded(section, key));
  else
    held_.remove(app, section, key);
}

void QtSettingsStore::sync() {
  for (auto& [app, f] : files_)
    if (f.file && fSettingsPathFit(f.path)) f.file->sync();
}

}  // namespace hm
