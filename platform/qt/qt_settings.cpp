#include "platform/qt/qt_settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLockFile>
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

// Qt's write of a settings file takes the lock file beside it, and a
// program that ended in the middle of that write (killed, the power gone)
// leaves it behind. One naming an ended process Qt clears at once; one left
// empty, by a writer that ended before it named its owner, it holds for half
// a minute, and every program running on that file sleeps so long in its
// next write, its window up and not answering. A writer locks its lock file
// (flock) from the moment it makes it and names itself straight after, so
// an empty one nobody locks for a second is left over. Before each write a
// lock of our own, with that stale time, lets Qt clear a left-over lock and
// is let go at once; a lock a living writer keeps locked Qt never removes,
// and the write waits for its holder.
constexpr int kLeftLockMs = 1000;

void sStaleLockClear(const std::string& path) {
  QLockFile probe(QFile::decodeName((path + ".lock").c_str()));
  probe.setStaleLockTime(kLeftLockMs);
  if (probe.tryLock(2 * kLeftLockMs)) probe.unlock();
}

// Qt writes a QSettings' changes on its own when the event loop next turns;
// the gate holds that write back while the path is no file to write (one put
// there while the program ran), and for good once the store has let go. It
// knows whether changes wait, so that only a write clears a left-over lock.
class SyncGate final : public QObject {
public:
  SyncGate(std::string path, QObject* settings) : QObject(settings), path_(std::move(path)) {
    settings->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::UpdateRequest) return false;
    if (closed || !fSettingsPathFit(path_)) return true;
    sBeforeWrite();
    return false;
  }
  // Called before each write of the file, by Qt or by the store.
  void sBeforeWrite() {
    if (changed) sStaleLockClear(path_);
    changed = false;
  }
  bool closed = false;
  bool changed = false;  // changes wait for the next write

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
  if (f.file) {
    f.file->setValue(folded(section, key), QString::fromUtf8(value));
    static_cast<SyncGate*>(f.gate)->changed = true;
  } else
    held_.write(app, section, key, value);
}

void QtSettingsStore::remove(const std::string& app, const std::string& section, const std::string& key) {
  AppFile& f = entry(app);
  if (f.file) {
    f.file->remove(folded(section, key));
    static_cast<SyncGate*>(f.gate)->changed = true;
  } else
    held_.remove(app, section, key);
}

void QtSettingsStore::sync() {
  for (auto& [app, f] : files_)
    if (f.file && fSettingsPathFit(f.path)) {
      static_cast<SyncGate*>(f.gate)->sBeforeWrite();
      f.file->sync();
    }
}

}  // namespace hm
