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

void sRecentAdd(const std::string& path) {
  readCounts();
  if (path.empty()) return;
  SaveSetting(kAppName, "USER", "LastFile", path);
  gRecent.LastFile = path;
  std::string carry = path;
  for (int k = 1; k <= gRecent.RecentNum; ++k) {
    const std::string old = key(k);
    setKey(k, carry);
    if (old == path || old.empty()) return;
    carry = old;
  }
  // Every entry was another path.
  if (gRecent.RecentNum >= gRecent.RecentMax) return;  // the oldest drops out
  gRecent.RecentNum = static_cast<int16_t>(gRecent.RecentNum + 1);
  setKey(gRecent.RecentNum, carry);
  SaveSetting(kAppName, kSec, "Num", std::to_string(gRecent.RecentNum));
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
