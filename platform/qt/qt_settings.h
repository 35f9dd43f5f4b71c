#pragma once
// Persistent settings store: one INI file per application name in the user's
// configuration folder (~/.config/<app>/settings.ini). Sections and keys are
// stored folded to lower case, which gives the case-insensitive lookup the
// programs rely on. A settings path that is no regular file (a FIFO, a
// device, a folder) is never opened: the program runs on the defaults, its
// changes kept in memory, and the path is left as it is.
#include <map>
#include <memory>
#include <string>

#include "platform/settings.h"

class QObject;
class QSettings;

namespace hm {

class QtSettingsStore : public SettingsStore {
public:
  // root "" uses the standard configuration folder; tests pass a folder of their own.
  explicit QtSettingsStore(std::string root = "");
  ~QtSettingsStore() override;

  bool read(const std::string& app, const std::string& section, const std::string& key,
            std::string& value) const override;
  void write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override;
  void remove(const std::string& app, const std::string& section, const std::string& key) override;
  // Writes pending changes to disk (also done on destruction and by Qt on its
  // own), each only while its path is still a regular file or none.
  void sync();

private:
  struct AppFile {
    std::string path;
    std::unique_ptr<QSettings> file;  // null: the path was no file to open
    QObject* gate = nullptr;          // holds back Qt's own writes; a child of file
  };
  AppFile& entry(const std::string& app) const;
  std::string root_;
  mutable std::map<std::string, AppFile> files_;
  MemorySettingsStore held_;  // the settings of the applications without a file
};

}  // namespace hm
