#pragma once
// Per-user settings addressed by application, section and key, with string
// values. Section and key names are case-insensitive. The logic reaches the
// store only through GetSetting/SaveSetting/DeleteSetting; the program installs
// a persistent store at start-up, tests an in-memory one.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace hm {

class SettingsStore {
public:
  virtual ~SettingsStore() = default;
  // Returns true and sets value when the key exists.
  virtual bool read(const std::string& app, const std::string& section, const std::string& key,
                    std::string& value) const = 0;
  virtual void write(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) = 0;
  // An empty key removes the whole section.
  virtual void remove(const std::string& app, const std::string& section, const std::string& key) = 0;
};

// Keeps everything in memory; the default store until the program installs another.
class MemorySettingsStore : public SettingsStore {
public:
  bool read(const std::string& app, const std::string& section, const std::string& key,
            std::string& value) const override;
  void write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override;
  void remove(const std::string& app, const std::string& section, const std::string& key) override;
  void clear() { values_.clear(); }
  std::size_t size() const { return values_.size(); }

private:
  static std::string fold(const std::string& app, const std::string& section, const std::string& key);
  std::map<std::string, std::string> values_;
};

// The store in use (never null). Installing a store does not take ownership.
SettingsStore& settingsStore();
void setSettingsStore(SettingsStore* store);  // nullptr restores the built-in memory store

std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& def = "");
void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value);
void DeleteSetting(const std::string& app, const std::string& section, const std::string& key = "");

// Numeric reads: a missing key or a value that is not a number in range leaves def.
int16_t GetSettingInt(const std::string& app, const std::string& section, const std::string& key, int16_t def);
int32_t GetSettingLong(const std::string& app, const std::string& section, const std::string& key, int32_t def);
void SaveSettingInt(const std::string& app, const std::string& section, const std::string& key, long value);
// Booleans are kept as "True"/"False"; a number reads as its truth. A missing
// key or any other text leaves def.
bool GetSettingBool(const std::string& app, const std::string& section, const std::string& key, bool def);
void SaveSettingBool(const std::string& app, const std::string& section, const std::string& key, bool value);

}  // namespace hm
