/*
 * Keeps string settings in a replaceable store and turns them into numbers and booleans on the way
 * out. Each call looks up the current store afresh, so installing another takes effect at once.
 * The typed reads ask the store directly, because they must tell a missing key from a stored text.
 */
#include "platform/settings.h"

#include <cerrno>
#include <cstdlib>

#include "platform/text.h"

namespace hm {

namespace {

MemorySettingsStore& builtinStore() {
  static MemorySettingsStore store;
  return store;
}

// Not owned: an installed store has to outlive its use here, or be replaced first.
SettingsStore* g_store = nullptr;

// Changes A to Z only, so the bytes of multi-byte UTF-8 characters pass through untouched,
// whatever the locale.
std::string lowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

// The application name keeps its case: Demo, Win, Left gives Demo, win, left joined by separators.
std::string MemorySettingsStore::fold(const std::string& app, const std::string& section, const std::string& key) {
  // '\x1f' cannot occur in a section or key typed by a program, so it separates safely.
  return app + '\x1f' + lowerAscii(section) + '\x1f' + lowerAscii(key);
}

bool MemorySettingsStore::read(const std::string& app, const std::string& section, const std::string& key,
                               std::string& value) const {
  auto it = values_.find(fold(app, section, key));
  if (it == values_.end()) return false;
  value = it->second;
  return true;
}

void MemorySettingsStore::write(const std::string& app, const std::string& section, const std::string& key,
                                const std::string& value) {
  values_[fold(app, section, key)] = value;
}

void MemorySettingsStore::remove(const std::string& app, const std::string& section, const std::string& key) {
  if (!key.empty()) {
    values_.erase(fold(app, section, key));
    return;
  }
  // The empty key leaves a separator at the end of the prefix, so removing section "win" spares
  // "window". Sorted keys put the section's entries side by side, and the first mismatch ends the
  // loop.
  const std::string prefix = fold(app, section, "");
  auto it = values_.lower_bound(prefix);
  while (it != values_.end() && it->first.compare(0, prefix.size(), prefix) == 0) it = values_.erase(it);
}

SettingsStore& settingsStore() { return g_store ? *g_store : builtinStore(); }

void setSettingsStore(SettingsStore* store) { g_store = store; }

std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& def) {
  std::string v;
  return settingsStore().read(app, section, key, v) ? v : def;
}

void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                 const std::string& value) {
  settingsStore().write(app, section, key, value);
}

void DeleteSetting(const std::string& app, const std::string& section, const std::string& key) {
  settingsStore().remove(app, section, key);
}

int16_t GetSettingInt(const std::string& app, const std::string& section, const std::string& key, int16_t def) {
  std::string v;
  // Val alone would read "12abc" as 12 and "abc" as 0; the check turns both into def.
  if (!settingsStore().read(app, section, key, v) || !IsNumeric(v)) return def;
  int16_t out = def;
  // Halves round to even, so "2.5" gives 2, while "40000" is out of range and gives def.
  return CInt(Val(v), out) ? out : def;
}

int32_t GetSettingLong(const std::string& app, const std::string& section, const std::string& key, int32_t def) {
  std::string v;
  if (!settingsStore().read(app, section, key, v) || !IsNumeric(v)) return def;
  int32_t out = def;
  return CLng(Val(v), out) ? out : def;
}

bool GetSettingBool(const std::string& app, const std::string& section, const std::string& key, bool def) {
  std::string v;
  if (!settingsStore().read(app, section, key, v)) return def;
  // " TRUE " counts as true, since case and outer spaces are dropped first.
  const std::string t = lowerAscii(Trim(v));
  if (t == "true") return true;
  if (t == "false") return false;
  return IsNumeric(t) ? Val(t) != 0 : def;
}

void SaveSettingBool(const std::string& app, const std::string& section, const std::string& key, bool value) {
  // The numeric reads don't take these words as numbers and return their def.
  SaveSetting(app, section, key, value ? "True" : "False");
}

void SaveSettingInt(const std::string& app, const std::string& section, const std::string& key, long value) {
  SaveSetting(app, section, key, std::to_string(value));
}

}  // namespace hm
