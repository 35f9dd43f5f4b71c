/*
 * Keeps the recent list as numbered keys in the settings store and reorders it by carrying one
 * value from slot to slot. The functions for this application reread the counts into gRecent
 * before they work, so the store stays the authority; fRecentPaths and fRecentPush take an
 * application name and leave gRecent alone.
 */
#include "common/recent.h"

#include "common/globals.h"
#include "platform/dialogs.h"
#include "platform/settings.h"

namespace hm {

namespace {

constexpr const char* kSec = "Recent";

std::string key(int k) { return GetSetting(kAppName, kSec, std::to_string(k), ""); }
void setKey(int k, const std::string& v) { SaveSetting(kAppName, kSec, std::to_string(k), v); }

void readCounts() {
  gRecent.RecentNum = GetSettingInt(kAppName, kSec, "Num", 0);
  gRecent.RecentMax = GetSettingInt(kAppName, kSec, "Max", 12);
}

}  // namespace

std::vector<std::string> fRecentList() {
  readCounts();
  std::vector<std::string> out;
  for (int k = 1; k <= gRecent.RecentNum; ++k) out.push_back(key(k));
  return out;
}

std::vector<std::string> fRecentPaths(const std::string& app) {
  std::vector<std::string> out;
  const int num = GetSettingInt(app, kSec, "Num", 0);
  for (int k = 1; k <= num; ++k) out.push_back(GetSetting(app, kSec, std::to_string(k), ""));
  return out;
}

int16_t fRecentPush(const std::string& app, const std::string& path, int16_t defaultMax) {
  int16_t num = GetSettingInt(app, kSec, "Num", 0);
  const int16_t max = GetSettingInt(app, kSec, "Max", defaultMax);
  if (path.empty()) return num;
  std::string carry = path;
  // Pushing B onto A, B, C writes B to slot 1 and A to slot 2, then stops because slot 2 held B; C
  // is not touched. An empty slot also ends the shift, as it takes up the carried entry.
  for (int k = 1; k <= num; ++k) {
    const std::string old = GetSetting(app, kSec, std::to_string(k), "");
    SaveSetting(app, kSec, std::to_string(k), carry);
    if (old == path || old.empty()) return num;
    carry = old;
  }
  // Every entry was another path; when the list is full the oldest drops out.
  if (num >= max) return num;
  ++num;
  // The entry is written before Num, so the count does not cover a slot that is still unwritten.
  SaveSetting(app, kSec, std::to_string(num), carry);
  SaveSetting(app, kSec, "Num", std::to_string(num));
  return num;
}

void sRecentAdd(const std::string& path) {
  readCounts();
  if (path.empty()) return;
  SaveSetting(kAppName, "USER", "LastFile", path);
  gRecent.LastFile = path;
  gRecent.RecentNum = fRecentPush(kAppName, path, 12);
}

bool sRecentDel(const std::string& path) {
  readCounts();
  if (path.empty()) return false;
  if (MsgBox(path + "を最近扱ったファイルリストから削除しますか", MsgButtons::YesNo, MsgIcon::None, "削除の確認") !=
      MsgAnswer::Yes)
    return false;
  if (GetSetting(kAppName, "USER", "LastFile", "") == path) {
    SaveSetting(kAppName, "USER", "LastFile", "");
    gRecent.LastFile.clear();
  }
  if (gRecent.RecentNum <= 1) {
    SaveSetting(kAppName, kSec, "Num", "0");
    setKey(1, "");
    gRecent.RecentNum = 0;
    return true;
  }
  // The shift runs upwards from the end. Removing B from A, B, C, D clears slot 4 and sets Num to
  // 3, then puts D in slot 3 and C in slot 2; now B is the carried value and the loop stops,
  // leaving A in place.
  std::string carry = key(gRecent.RecentNum);
  setKey(gRecent.RecentNum, "");
  gRecent.RecentNum = static_cast<int16_t>(gRecent.RecentNum - 1);
  SaveSetting(kAppName, kSec, "Num", std::to_string(gRecent.RecentNum));
  for (int k = gRecent.RecentNum; k >= 1 && carry != path; --k) {
    const std::string old = key(k);
    setKey(k, carry);
    carry = old;
  }
  return true;
}

}  // namespace hm
