#include "platform/qt/qt_settings.h"

#include <QDir>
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

}  // namespace

QtSettingsStore::QtSettingsStore(std::string root) : root_(std::move(root)) {}

QtSettingsStore::~QtSettingsStore() { sync(); }

QSettings& QtSettingsStore::file(const std::string& app) const {
  auto it = files_.find(app);
  if (it != files_.end()) return *it->second;
  QString base = root_.empty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                               : QString::fromStdString(root_);
  QString dir = base + QLatin1Char('/') + QString::fromUtf8(app);
  QDir().mkpath(dir);
  auto s = std::make_unique<QSettings>(dir + QStringLiteral("/settings.ini"), QSettings::IniFormat);
  QSettings& ref = *s;
  files_.emplace(app, std::move(s));
  return ref;
}

bool QtSettingsStore::read(const std::string& app, const std::string& section, const std::string& key,
                           std::string& value) const {
  QVariant v = file(app).value(folded(section, key));
  if (!v.isValid()) return false;
  value = v.toString().toStdString();
  return true;
}

void QtSettingsStore::write(const std::string& app, const std::string& section, const std::string& key,
                            const std::string& value) {
  file(app).setValue(folded(section, key), QString::fromUtf8(value));
}

void QtSettingsStore::remove(const std::string& app, const std::string& section, const std::string& key) {
  file(app).remove(folded(section, key));
}

void QtSettingsStore::sync() {
  for (auto& [app, s] : files_) s->sync();
}

}  // namespace hm
