#pragma once
// Persistent settings store: one INI file per application name in the user's
// configuration folder (~/.config/<app>/settings.ini). Sections and keys are
// stored folded to lower case, which gives the case-insensitive lookup the
// programs rely on.
#include <map>
#include <memory>
#include <string>

#include "platform/settings.h"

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
  // Writes pending changes to disk (also done on destruction and by Qt on its own).
  void sync();

private:
  QSettings& file(const std::string& app) const;
  std::string root_;
  mutable std::map<std::string, std::unique_ptr<QSettings>> files_;
};

}  // namespace hm
